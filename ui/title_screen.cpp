// The title screen: a photograph with the program's title over it, shown from the first
// activation of the window for 8000 ms; then the menu, the brand strip and the mode pictures
// take its place for the rest of the run.

#include <QLabel>
#include <QTimer>

#include "toolkit/clickable_label.h"
#include "toolkit/tracking_label.h"
#include "ui/main_window.h"
#include "ui/window_pictures.h"
#include "ui/window_style.h"

namespace {

constexpr ControlRect kTitulImRect{235, 75, 338, 431};
constexpr ControlRect kTitulLabRect{235, 145, 338, 305};
constexpr int kTitleMilliseconds = 8000;

constexpr const char* kTitle =
    "ПРОГРАММА РАСЧЕТОВ\n\nТЕПЛОВОЙ ИЗОЛЯЦИИ\n\nС ПРИМЕНЕНИЕМ\n\nМИНЕРАЛОВАТНЫХ\n\nМАТОВ <<ЛАВИОР>>";

}  // namespace

void TForm1::CreateTitleScreen() {
  Titul_Im = new QLabel(this);
  NameControl(Titul_Im, "Titul_Im");
  PlaceControl(Titul_Im, kTitulImRect);
  Titul_Im->setPixmap(WindowPicture("titul.jpg", Titul_Im->size()));

  Titul_Lab = new QLabel(this);  // transparent: the photograph shows around the letters
  NameControl(Titul_Lab, "Titul_Lab");
  PlaceControl(Titul_Lab, kTitulLabRect);
  Titul_Lab->setAlignment(Qt::AlignCenter);
  Titul_Lab->setTextFormat(Qt::PlainText);
  Titul_Lab->setFont(WindowFont(27, true));
  SetTextColour(Titul_Lab, Qt::white);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kTitleMilliseconds);
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

// The window is activated again after every dialog, message box or switch between programs;
// only the first activation starts the title.
void TForm1::FormActivate() {
  if (IntroShown != 0) return;
  Titul_Lab->setText(QString::fromUtf8(kTitle));
  Timer1->start();
  IntroShown = 1;
}

void TForm1::Timer1Timer() {
  IntroShown = 1;
  Timer1->stop();
  Titul_Lab->hide();
  Titul_Im->hide();
  for (const MenuItemSpec& row : MenuTable) {
    if (row.shownFromStart) continue;
    lamps_[static_cast<std::size_t>(row.item - 1)]->show();
    menuLabels_[static_cast<std::size_t>(row.item - 1)]->show();
  }
  Panel26->show();
  for (ClickableLabel* picture : modePictures_) picture->show();
}
