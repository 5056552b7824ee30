// The menu on the left: five labels with indicator lamps, the hover highlight that lifts a
// label over a grey shadow and lights its lamp, and the mode pictures below it.

#include "ui/main_menu.h"

#include <algorithm>

#include <QKeySequence>
#include <QLabel>
#include <QShortcut>

#include "engine/mode_titles.h"
#include "toolkit/accessible_controls.h"

#include "toolkit/clickable_label.h"
#include "toolkit/control_properties.h"
#include "toolkit/tracking_label.h"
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
  MarkAsDecoration(lamp);
  lamp->hide();
  return lamp;
}

std::size_t IndexOf(int item) {
  return static_cast<std::size_t>(item - 1);
}

}  // namespace

MainMenu::MainMenu(QWidget* window) : QObject(window) {
  CreateMenu(window);
  CreateModePictures(window);
  Connect();
  CreateShortcuts(window);
  for (int item = 1; item <= kMenuItemCount; ++item) SetLamp(item, Dark_Ind);
}

TrackingLabel* MainMenu::MenuLabel(int item) const {
  return menuLabels_[IndexOf(item)];
}

QLabel* MainMenu::Lamp(int item) const {
  return lamps_[IndexOf(item)];
}

void MainMenu::CreateMenu(QWidget* window) {
  Dark_Ind = MakeLampSource(window, "Dark_Ind", "dark_ind.jpg");
  Light_Ind = MakeLampSource(window, "Light_Ind", "light_ind.jpg");

  // Made before the labels, so that a lifted label is painted over its shadow.
  Shadow_Lab = new QLabel(window);
  NameControl(Shadow_Lab, "Shadow_Lab");
  StyleMenuText(Shadow_Lab, kShadowGrey);
  MarkAsDecoration(Shadow_Lab);
  Shadow_Lab->hide();

  for (const MenuItemRow& row : MenuTable) {
    auto* lamp = new QLabel(window);
    NameControl(lamp, row.lampName);
    PlaceControl(lamp, {row.lampLeft, row.lampTop, kLampSide, kLampSide});
    lamp->setVisible(row.shownFromStart);
    MarkAsDecoration(lamp);
    lamps_[IndexOf(row.item)] = lamp;
  }
  for (const MenuItemRow& row : MenuTable) {
    auto* label = new TrackingLabel(window);
    NameControl(label, row.labelName);
    PlaceControl(label, row.label);
    StyleMenuText(label, kMaroon);
    label->setText(QString::fromUtf8(row.caption));
    label->setVisible(row.shownFromStart);
    label->SetKeyboardActivation(true);
    PresentAsButton(label);  // read as its caption
    menuLabels_[IndexOf(row.item)] = label;
  }
}

void MainMenu::CreateModePictures(QWidget* window) {
  for (std::size_t i = 0; i < ModePictureTable.size(); ++i) {
    const ModePictureRow& row = ModePictureTable[i];
    auto* picture = new ClickableLabel(window);
    NameControl(picture, row.name);
    PlaceControl(picture, row.rect);
    picture->setPixmap(ModePicture(row.mode, picture->size()));
    SetHint(picture, QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kModePictureHint),
                                                   QString::fromLatin1(row.shortcut)));
    SetShowHint(picture, true);
    picture->SetKeyboardActivation(true);
    PresentAsButton(picture, QString::fromUtf8(ModeTitles[static_cast<std::size_t>(row.mode)]).simplified());
    picture->setAccessibleDescription(QStringLiteral("%1, режим %2 (%3)")
                                          .arg(QString::fromUtf8(kModePictureHint))
                                          .arg(row.mode)
                                          .arg(row.shortcut));
    picture->hide();  // until the title screen ends
    modePictures_[i] = picture;
  }
}

void MainMenu::Connect() {
  for (const MenuItemRow& row : MenuTable) {
    TrackingLabel* label = MenuLabel(row.item);
    const int item = row.item;
    connect(label, &TrackingLabel::mouseMoved, this, [this, item] { LabelMouseMove(item); });
    connect(label, &ClickableLabel::clicked, this, [this, &row] { LabelClick(row); });
  }
  for (std::size_t i = 0; i < ModePictureTable.size(); ++i) {
    const int mode = ModePictureTable[i].mode;
    connect(modePictures_[i], &ClickableLabel::clicked, this, [this, mode] { emit modeChosen(mode); });
  }
}

// A key does what a click does, and only where a click could: nothing on a hidden item.
void MainMenu::CreateShortcuts(QWidget* window) {
  const auto clickIfShown = [this, window](ClickableLabel* label, const char* key, bool opensWorkArea) {
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key)), window);
    connect(shortcut, &QShortcut::activated, this, [this, label, opensWorkArea] {
      if (!label->isVisible()) return;
      label->Click();
      if (opensWorkArea) emit workAreaChosenByKey();
    });
  };
  for (const MenuItemRow& row : MenuTable)
    clickIfShown(MenuLabel(row.item), row.shortcut, row.command == MenuCommand::ShowPage);
  for (std::size_t i = 0; i < ModePictureTable.size(); ++i)
    clickIfShown(modePictures_[i], ModePictureTable[i].shortcut, true);
}

QList<QWidget*> MainMenu::PictureTabStops() const {
  QList<QWidget*> byMode(kModePictureCount);
  for (std::size_t i = 0; i < ModePictureTable.size(); ++i)
    byMode[ModePictureTable[i].mode - 1] = modePictures_[i];
  return byMode;
}

QList<QWidget*> MainMenu::ItemTabStops() const {
  std::array<TrackingLabel*, kMenuItemCount> byTop = menuLabels_;
  std::ranges::sort(byTop, {}, [](const TrackingLabel* label) { return label->y(); });
  return {byTop.begin(), byTop.end()};
}

void MainMenu::LabelClick(const MenuItemRow& row) {
  switch (row.command) {
    case MenuCommand::ShowPage: emit pageChosen(row.page, QString::fromUtf8(row.caption)); break;
    case MenuCommand::OpenHelp: emit helpChosen(); break;
    case MenuCommand::EndProgram: emit exitChosen(); break;
  }
}

void MainMenu::ShowCurrentMode(int mode) {
  for (std::size_t i = 0; i < ModePictureTable.size(); ++i)
    SetButtonPressed(modePictures_[i], ModePictureTable[i].mode == mode);
}

void MainMenu::ShowAfterTitle() {
  for (const MenuItemRow& row : MenuTable) {
    if (row.shownFromStart) continue;
    Lamp(row.item)->show();
    MenuLabel(row.item)->show();
  }
  for (ClickableLabel* picture : modePictures_) picture->show();
}

void MainMenu::SetLamp(int item, const QLabel* source) {
  Lamp(item)->setPixmap(source->pixmap());
}

void MainMenu::MoveMenuLabel(int item, int dx, int dy) {
  TrackingLabel* label = MenuLabel(item);
  label->move(label->x() + dx, label->y() + dy);
}

// Only one item is highlighted at a time: moving straight from one item onto another leaves
// the first one lifted until the pointer crosses the background.
void MainMenu::LabelMouseMove(int item) {
  if (HoverItem != 0) return;
  HoverItem = item;
  SetLamp(item, Light_Ind);
  MoveMenuLabel(item, 0, -kLift);
  MoveMenuLabel(item, -kLift, 0);

  const TrackingLabel* label = MenuLabel(item);
  Shadow_Lab->setText(label->text());
  Shadow_Lab->adjustSize();  // its height follows the text
  Shadow_Lab->move(label->x() + kShadowOffset, label->y() + kShadowOffset);
  Shadow_Lab->resize(label->width(), Shadow_Lab->height());
  Shadow_Lab->show();
}

void MainMenu::EndHighlight() {
  if (HoverItem == 0) return;
  MoveMenuLabel(HoverItem, 0, kLift);
  MoveMenuLabel(HoverItem, kLift, 0);
  SetLamp(HoverItem, Dark_Ind);
  Shadow_Lab->hide();
  HoverItem = 0;
}
