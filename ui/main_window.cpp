#include "ui/main_window.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "toolkit/clickable_label.h"
#include "toolkit/control_properties.h"
#include "toolkit/edit_box.h"
#include "toolkit/pick_list.h"
#include "ui/pick_list_items.h"
#include "ui/window_style.h"

namespace {

constexpr int kClientWidth = 792;
constexpr int kClientHeight = 573;

constexpr ControlRect kHeadLabRect{408, 8, 377, 65};
constexpr ControlRect kButton2Rect{416, 485, 257, 25};
constexpr ControlRect kRepButtonRect{678, 485, 105, 25};
constexpr ControlRect kResPanRect{416, 517, 365, 22};
constexpr int kPickListWidth = 57;
constexpr int kPickListHeight = 23;
constexpr int kPickListItemHeight = 15;

QLabel* MakeLabel(QWidget* parent, const char* name, const ControlRect& rect, const QFont& font,
                  const QColor& colour, Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  NameControl(label, name);
  PlaceControl(label, rect);
  label->setFont(font);
  SetTextColour(label, colour);
  label->setAlignment(alignment);
  label->setTextFormat(Qt::PlainText);
  label->hide();
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const ControlRect& rect, const char* caption) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  NameControl(button, name);
  PlaceControl(button, rect);
  button->setFont(WindowFont(13, true));
  button->hide();
  return button;
}

QComboBox* MakePickList(QWidget* parent, const char* name) {
  auto* list = new PickList(kPickListItemHeight, parent);
  NameControl(list, name);
  list->resize(kPickListWidth, kPickListHeight);
  list->setFont(WindowFont(12, true));
  list->hide();
  return list;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  NameControl(this, "Form1");
  setWindowTitle(QStringLiteral("Программа тепловых расчетов"));
  setFixedSize(kClientWidth, kClientHeight);
  QPalette ground = palette();
  ground.setColor(QPalette::Window, ground.color(QPalette::Button));  // button face
  setPalette(ground);
  setAutoFillBackground(true);

  // Creation order is drawing order: the background at the bottom, the work area on top.
  CreateDecoration();
  CreateMenu();
  CreateModePictures();
  CreateTitleScreen();
  CreateFields();
  CreateScreenControls();
  CreateToggles();
  CreatePickLists();
  CreateInfoPages();
  ConnectHandlers();
  FormCreate();
}

void TForm1::FormCreate() {
  // PanelOf and EditOf were filled as the fields were made.
  for (const char* diameter : PipeDiameters) DiaList->addItem(QString::fromUtf8(diameter));
  for (int item = 1; item <= kMenuItemCount; ++item) SetLamp(item, Dark_Ind);
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
  if (!centred_ && screen() != nullptr) {
    centred_ = true;
    QRect frame(QPoint(0, 0), frameGeometry().size());  // the whole window, frame included
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
  }
  QWidget::showEvent(event);
  // Where the platform does not activate windows the title must still start, before the
  // first paint; FormActivate runs its steps only once.
  FormActivate();
}

void TForm1::CreateScreenControls() {
  Head_Lab = MakeLabel(this, "Head_Lab", kHeadLabRect, WindowFont(16, true), kMaroon, Qt::AlignCenter);
  Head_Lab->setWordWrap(true);
  Head_Lab->show();  // empty until a mode screen or a page names itself; transparent, so unseen

  Button2 = MakeButton(this, "Button2", kButton2Rect, "Расчет толщины тепловой изоляции");
  RepButton = MakeButton(this, "RepButton", kRepButtonRect, "Печать отчета");

  Res_Pan = MakeLabel(this, "Res_Pan", kResPanRect, WindowFont(16, true), kRed, Qt::AlignCenter);
  Res_Pan->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void TForm1::CreateToggles() {
  for (std::size_t i = 0; i < kToggleCount; ++i) {
    const ToggleSpec& row = ToggleTable[i];
    auto* panel = new QFrame(this);
    NameControl(panel, row.panelName);
    PlaceControl(panel, row.panel);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->hide();

    auto* label = new ClickableLabel(panel);
    NameControl(label, row.labelName);
    PlaceControl(label, row.label);
    label->setFont(WindowFont(15, true));
    SetTextColour(label, kMaroon);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(row.wordWrap);
    label->setText(QString::fromUtf8(row.textFor0));
    SetTag(label, 0);

    togglePanels_[i] = panel;
    toggleLabels_[i] = label;
  }
}

void TForm1::CreatePickLists() {
  DiaList = MakePickList(this, "DiaList");  // filled by FormCreate
  TempList = MakePickList(this, "TempList");
  for (const char* temperature : SupplyTemperatures) TempList->addItem(QString::fromUtf8(temperature));
}

void TForm1::CreateModePictures() {
  for (std::size_t i = 0; i < ModePictureTable.size(); ++i) {
    const ModePictureSpec& row = ModePictureTable[i];
    auto* picture = new ClickableLabel(this);
    NameControl(picture, row.name);
    PlaceControl(picture, row.rect);
    picture->setPixmap(ModePicture(row.mode, picture->size()));
    SetHint(picture, QString::fromUtf8(kModePictureHint));
    SetShowHint(picture, true);
    picture->hide();  // until the title screen ends
    modePictures_[i] = picture;
  }
}

void TForm1::ConnectHandlers() {
  for (std::size_t i = 0; i < ModePictureTable.size(); ++i) {
    const int mode = ModePictureTable[i].mode;
    connect(modePictures_[i], &ClickableLabel::clicked, this, [this, mode] { RegimClick(mode); });
  }
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(RepButton, &QPushButton::clicked, this, &TForm1::RepButtonClick);
  connect(ToggleLabel(Toggle::Object), &ClickableLabel::clicked, this, &TForm1::Con_LabClick);
  connect(ToggleLabel(Toggle::Location), &ClickableLabel::clicked, this, &TForm1::Stat_LabClick);
  connect(ToggleLabel(Toggle::Covering), &ClickableLabel::clicked, this, &TForm1::Type_LabClick);
  connect(ToggleLabel(Toggle::Hours), &ClickableLabel::clicked, this, &TForm1::TimeLabClick);
  connect(EditOf[slot::CoolantTemp], &EditBox::keyReleased, this, &TForm1::Edit4KeyUp);
  connect(EditOf[slot::PipeDiameter], &EditBox::clicked, this, &TForm1::Edit3Click);
  connect(EditOf[slot::ChannelPipeDiameter], &EditBox::clicked, this, &TForm1::Edit23Click);
  connect(EditOf[slot::SupplyTemp], &EditBox::clicked, this, &TForm1::Edit24Click);
  connect(DiaList, &QComboBox::activated, this, &TForm1::DiaListClick);
  connect(TempList, &QComboBox::activated, this, &TForm1::TempListClick);
  ConnectMenuHandlers();
}
