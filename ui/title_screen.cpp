/*
 * Builds a picture and a label over it, fills in the text at the first FormActivate, and when the
 * timer runs out hides both and emits ended(). IntroShown links the steps: once it is 1, later
 * activations return at once, so the timer is not started again.
 */
#include "ui/title_screen.h"

#include <QLabel>
#include <QTimer>

#include "report/maker_details.h"
#include "toolkit/accessible_controls.h"
#include "ui/window_pictures.h"
#include "ui/window_style.h"

namespace {

constexpr ControlRect kTitulImRect{235, 75, 338, 431};
// Lies within the picture: 145 to 450 vertically, against 75 to 506.
constexpr ControlRect kTitulLabRect{235, 145, 338, 305};
constexpr int kTitleMilliseconds = 8000;

QString TitleText() {
  return QStringLiteral(
             "ПРОГРАММА РАСЧЕТОВ\n\nТЕПЛОВОЙ ИЗОЛЯЦИИ\n\nС ПРИМЕНЕНИЕМ\n\nМИНЕРАЛОВАТНЫХ\n\nМАТОВ <<") +
         QString::fromUtf8(maker_details::kProductBrand) + QStringLiteral(">>");
}

}  // namespace

TitleScreen::TitleScreen(QWidget* window) : QObject(window) {
  Titul_Im = new QLabel(window);
  NameControl(Titul_Im, "Titul_Im");
  MarkAsDecoration(Titul_Im);
  PlaceControl(Titul_Im, kTitulImRect);
  // Needs PlaceControl first, since size() must already be the final 338 by 431.
  Titul_Im->setPixmap(WindowPicture("titul.jpg", Titul_Im->size()));

  // Created after the picture, because later siblings stack above earlier ones.
  Titul_Lab = new QLabel(window);  // transparent: the photograph shows around the letters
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
  connect(Timer1, &QTimer::timeout, this, &TitleScreen::Timer1Timer);
}

void TitleScreen::FormActivate() {
  if (IntroShown != 0) return;
  Titul_Lab->setText(TitleText());
  Timer1->start();
  IntroShown = 1;
}

void TitleScreen::Timer1Timer() {
  IntroShown = 1;
  Timer1->stop();
  Titul_Lab->hide();
  Titul_Im->hide();
  emit ended();
}
