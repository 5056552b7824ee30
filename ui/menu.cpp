// The menu on the left: five labels with indicator lamps, the hover highlight that lifts a
// label over a grey shadow and lights its lamp, and the help and exit commands.

#include <QLabel>

#include "toolkit/help_viewer.h"
#include "report/printer_setup.h"
#include "toolkit/process_exit.h"
#include "toolkit/tracking_label.h"
#include "ui/main_window.h"
#include "ui/window_pictures.h"
#include "ui/window_style.h"

namespace {

constexpr int kLift = 2;          // a highlighted label moves up and left by this much
constexpr int kShadowOffset = 4;  // the shadow, from the lifted label
constexpr ControlRect kLampSource{0, 0, kLampSide, kLampSide};  // never shown, so anywhere
const QColor kShadowGrey{0x80, 0x80, 0x80};

// "Arial Black" of the menu: not installed here, so Liberation Sans at its heaviest weight
// (the bold face, which the font has as its heaviest).
QFont MenuFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(19);
  font.setWeight(QFont::Black);
  return font;
}

// Right-justified at the top, as the menu's labels draw their text; transparent.
void StyleMenuText(QLabel* label, const QColor& colour) {
  label->setFont(MenuFont());
  SetTextColour(label, colour);
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  label->setTextFormat(Qt::PlainText);
}

QLabel* MakeLampSource(QWidget* parent, const char* name, const char* picture) {
  auto* lamp = new QLabel(parent);
  NameControl(lamp, name);
  PlaceControl(lamp, kLampSource);
  lamp->setPixmap(WindowPicture(picture, {kLampSide, kLampSide}));
  lamp->hide();
  return lamp;
}

std::size_t IndexOf(int item) {
  return static_cast<std::size_t>(item - 1);
}

}  // namespace

void TForm1::CreateMenu() {
  Dark_Ind = MakeLampSource(this, "Dark_Ind", "dark_ind.jpg");
  Light_Ind = MakeLampSource(this, "Light_Ind", "light_ind.jpg");

  // Made before the labels, so that a lifted label is painted over its shadow.
  Shadow_Lab = new QLabel(this);
  NameControl(Shadow_Lab, "Shadow_Lab");
  StyleMenuText(Shadow_Lab, kShadowGrey);
  Shadow_Lab->hide();

  for (const MenuItemSpec& row : MenuTable) {
    auto* lamp = new QLabel(this);
    NameControl(lamp, row.lampName);
    PlaceControl(lamp, {row.lampLeft, row.lampTop, kLampSide, kLampSide});
    lamp->setVisible(row.shownFromStart);
    lamps_[IndexOf(row.item)] = lamp;
  }
  for (const MenuItemSpec& row : MenuTable) {
    auto* label = new TrackingLabel(this);
    NameControl(label, row.labelName);
    PlaceControl(label, row.label);
    StyleMenuText(label, kMaroon);
    label->setText(QString::fromUtf8(row.caption));
    label->setVisible(row.shownFromStart);
    menuLabels_[IndexOf(row.item)] = label;
  }
}

void TForm1::ConnectMenuHandlers() {
  for (const MenuItemSpec& row : MenuTable) {
    TrackingLabel* label = menuLabels_[IndexOf(row.item)];
    const int item = row.item;
    connect(label, &TrackingLabel::mouseMoved, this, [this, item] { LabelMouseMove(item); });
    switch (row.command) {
      case MenuCommand::ShowPage: {
        const int page = row.page;
        connect(label, &ClickableLabel::clicked, this, [this, page] { PageLabelClick(page); });
        break;
      }
      case MenuCommand::OpenHelp:
        connect(label, &ClickableLabel::clicked, this, &TForm1::Label5Click);
        break;
      case MenuCommand::EndProgram:
        connect(label, &ClickableLabel::clicked, this, &TForm1::Label4Click);
        break;
    }
  }
  connect(Fon_Image, &TrackingLabel::mouseMoved, this, &TForm1::Fon_ImageMouseMove);
}

void TForm1::SetLamp(int item, const QLabel* source) {
  lamps_[IndexOf(item)]->setPixmap(source->pixmap());
}

void TForm1::MoveMenuLabel(int item, int dx, int dy) {
  TrackingLabel* label = menuLabels_[IndexOf(item)];
  label->move(label->x() + dx, label->y() + dy);
}

// Only one item is highlighted at a time: moving straight from one item onto another leaves
// the first one lifted until the pointer crosses the background.
void TForm1::LabelMouseMove(int item) {
  if (HoverItem != 0) return;
  HoverItem = item;
  SetLamp(item, Light_Ind);
  MoveMenuLabel(item, 0, -kLift);
  MoveMenuLabel(item, -kLift, 0);

  const TrackingLabel* label = menuLabels_[IndexOf(item)];
  Shadow_Lab->setText(label->text());
  Shadow_Lab->adjustSize();  // its height follows the text
  Shadow_Lab->move(label->x() + kShadowOffset, label->y() + kShadowOffset);
  Shadow_Lab->resize(label->width(), Shadow_Lab->height());
  Shadow_Lab->show();
}

void TForm1::Fon_ImageMouseMove() {
  if (HoverItem == 0) return;
  MoveMenuLabel(HoverItem, 0, kLift);
  MoveMenuLabel(HoverItem, kLift, 0);
  SetLamp(HoverItem, Dark_Ind);
  Shadow_Lab->hide();
  HoverItem = 0;
}

void TForm1::Label5Click() {
  ShowHelpContents(this, ApplicationHelpFile(), DefaultPrintFolder());
}

void TForm1::Label4Click() {
  EndProcessNow();
}
