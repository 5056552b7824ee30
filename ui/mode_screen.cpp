// The screen of a mode: its fields built from the field table and placed when the mode's picture
// is clicked, the calculate button with the result line, the option toggles that flip one flag
// of the current mode, and the pick lists that write their choice into a read-only field.
// Nothing here but the calculate button touches a parameter set.

#include "ui/mode_screen.h"

#include <algorithm>
#include <limits>

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "engine/mode_titles.h"
#include "fields/mode_rules.h"
#include "toolkit/accessible_controls.h"
#include "toolkit/clickable_label.h"
#include "toolkit/control_properties.h"
#include "toolkit/copyable_text.h"
#include "toolkit/edit_box.h"
#include "toolkit/pick_list.h"
#include "ui/pick_list_items.h"
#include "ui/selection_while_focused.h"
#include "ui/surface_hint.h"
#include "ui/window_style.h"

namespace {

constexpr ControlRect kHeadLabRect{408, 8, 377, 65};
constexpr ControlRect kButton2Rect{416, 485, 257, 25};
constexpr ControlRect kRepButtonRect{678, 485, 105, 25};
constexpr ControlRect kResPanRect{416, 517, 365, 22};
constexpr ControlRect kRecordButtonRect{678, 546, 105, 22};  // the free strip under the result line
constexpr int kPickListWidth = 57;
constexpr int kPickListHeight = 23;
constexpr int kPickListItemHeight = 15;

QLabel* MakeLabel(QWidget* parent, const char* name, const ControlRect& rect, const QColor& colour) {
  auto* label = new QLabel(parent);
  NameControl(label, name);
  PlaceControl(label, rect);
  label->setFont(WindowFont(16, true));
  SetTextColour(label, colour);
  label->setAlignment(Qt::AlignCenter);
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
  // The keyboard opens a list from its field, so Tab never stops on a list lying over one.
  list->setFocusPolicy(Qt::NoFocus);
  list->hide();
  return list;
}

// What a field is called aloud: its caption without the blanks around it and the closing "=".
QString SpokenCaption(const char* caption) {
  QString name = QString::fromUtf8(caption).trimmed();
  if (name.endsWith(u'=')) name.chop(1);
  return name.trimmed();
}

bool IsPlainKey(const QKeyEvent* event, std::initializer_list<int> keys) {
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  return std::ranges::find(keys, event->key()) != keys.end();
}

bool OpensPickList(const QKeyEvent* event) {
  if (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier) return true;
  return IsPlainKey(event, {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter});
}

// Placed at 0, 0 until a mode screen gives the panel its place.
QLabel* MakeFieldPanel(QWidget* parent, const FieldRow& row) {
  auto* panel = new QLabel(QString::fromUtf8(row.caption), parent);
  NameControl(panel, ("Panel" + std::to_string(row.slot)).c_str());
  panel->setGeometry(0, 0, row.panelWidth, kFieldPanelHeight);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  panel->setTextFormat(Qt::PlainText);
  panel->setFont(WindowFont(12, true));
  SetTextColour(panel, kBlack);
  panel->hide();
  return panel;
}

EditBox* MakeFieldEdit(QLabel* panel, const FieldRow& row) {
  auto* edit = new EditBox(QString::fromUtf8(row.initialText), panel);
  NameControl(edit, ("Edit" + std::to_string(row.slot)).c_str());
  edit->setGeometry(row.editLeft, kEditTop, row.editWidth, kEditCreatedHeight);
  edit->setMaxLength(std::numeric_limits<int>::max());  // no length limit
  edit->setReadOnly(row.readOnly);
  const QString name = SpokenCaption(row.caption);
  panel->setAccessibleName(name);
  edit->setAccessibleName(name);
  panel->setBuddy(edit);  // the caption labels its field for assistive tools
  return edit;
}

void GiveAlwaysShownHint(QWidget* control, const char* hint) {
  SetHint(control, QString::fromUtf8(hint));
  SetShowHint(control, true);
}

std::size_t Index(int slot) {
  return static_cast<std::size_t>(slot);
}

}  // namespace

// Creation order is drawing order: fields, buttons and result line, toggles, then the lists on top.
ModeScreen::ModeScreen(QWidget* window, CalcEngine& engine, CalcDisplay& display)
    : QObject(window), engine_(engine), display_(display) {
  CreateFields(window);
  CreateButtonsAndResultLine(window);
  CreateToggles(window);
  CreatePickLists(window);
  Connect();
  MakeKeyboardUsable();
}

void ModeScreen::MakeKeyboardUsable() {
  for (const FieldRow& row : FieldTable) EditOf[Index(row.slot)]->installEventFilter(this);
  for (ClickableLabel* label : toggleLabels_) label->SetKeyboardActivation(true);
  MakeTextCopyable(Res_Pan);
  SelectableWhileFocused(Res_Pan);
  for (QComboBox* list : {DiaList, TempList}) list->view()->window()->installEventFilter(this);
}

QList<QWidget*> ModeScreen::TabStops() const {
  const int mode = engine_.CurMode;
  std::array<const FieldRow*, kFieldCount> fields{};
  std::ranges::transform(FieldTable, fields.begin(), [](const FieldRow& row) { return &row; });
  // Top to bottom on this screen; the fields it does not show go last.
  std::ranges::stable_sort(fields, {}, [mode](const FieldRow* row) {
    const Placement* place = PlacementOf(mode, row->slot);
    return place != nullptr ? place->top : std::numeric_limits<int>::max();
  });
  QList<QWidget*> stops;
  for (const FieldRow* row : fields) stops.append(EditOf[Index(row->slot)]);
  for (ClickableLabel* label : toggleLabels_) stops.append(label);
  stops.append(Button2);
  stops.append(RepButton);
  stops.append(RecordButton);
  stops.append(Res_Pan);
  return stops;
}

bool ModeScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide) {
    for (QComboBox* list : {DiaList, TempList}) {
      if (watched == list->view()->window()) ClosePickListOpenedByKey(list);
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  for (const FieldRow& row : FieldTable) {
    if (watched != EditOf[Index(row.slot)]) continue;
    if (row.pickList != FieldList::None) {
      if (!OpensPickList(key)) return false;
      pickListOpenedByKey_ = true;
      EditClick(row.slot);
      return true;
    }
    if (!IsPlainKey(key, {Qt::Key_Return, Qt::Key_Enter})) return false;
    Button2Click();
    return true;
  }
  return false;
}

// A list the keyboard opened and closed without a choice goes, as a choice makes it go, so it
// does not lie over the field the keys come back to. One opened by the mouse stays.
void ModeScreen::ClosePickListOpenedByKey(QComboBox* list) {
  if (!pickListOpenedByKey_) return;
  pickListOpenedByKey_ = false;
  list->hide();
}

void ModeScreen::CreateFields(QWidget* window) {
  for (const FieldRow& row : FieldTable) {
    QLabel* panel = MakeFieldPanel(window, row);
    EditBox* edit = MakeFieldEdit(panel, row);
    if (row.hint != nullptr) {
      GiveAlwaysShownHint(panel, row.hint);
      GiveAlwaysShownHint(edit, row.hint);
    }
    PanelOf[Index(row.slot)] = panel;
    EditOf[Index(row.slot)] = edit;
  }
}

void ModeScreen::CreateButtonsAndResultLine(QWidget* window) {
  Head_Lab = MakeLabel(window, "Head_Lab", kHeadLabRect, kMaroon);
  Head_Lab->setWordWrap(true);
  Head_Lab->show();  // empty until a mode screen or a page names itself; transparent, so unseen

  Button2 = MakeButton(window, "Button2", kButton2Rect, "Расчет толщины тепловой изоляции");
  RepButton = MakeButton(window, "RepButton", kRepButtonRect, "Печать отчета");

  Res_Pan = MakeLabel(window, "Res_Pan", kResPanRect, kRed);
  Res_Pan->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  RecordButton = MakeButton(window, "RecordButton", kRecordButtonRect, "Ход расчета");
}

void ModeScreen::CreateToggles(QWidget* window) {
  for (std::size_t i = 0; i < kToggleCount; ++i) {
    const ToggleRow& row = ToggleTable[i];
    auto* panel = new QFrame(window);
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
    PresentAsToggle(label, false);  // read as its caption, checked when the caption says the 1 state

    togglePanels_[i] = panel;
    toggleLabels_[i] = label;
  }
}

void ModeScreen::CreatePickLists(QWidget* window) {
  DiaList = MakePickList(window, "DiaList");
  for (const char* diameter : PipeDiameters) DiaList->addItem(QString::fromUtf8(diameter));
  TempList = MakePickList(window, "TempList");
  for (const char* temperature : SupplyTemperatures) TempList->addItem(QString::fromUtf8(temperature));
}

void ModeScreen::Connect() {
  connect(Button2, &QPushButton::clicked, this, &ModeScreen::Button2Click);
  connect(RepButton, &QPushButton::clicked, this, &ModeScreen::printRequested);
  connect(RecordButton, &QPushButton::clicked, this, &ModeScreen::recordRequested);
  connect(ToggleLabel(Toggle::Object), &ClickableLabel::clicked, this, &ModeScreen::Con_LabClick);
  connect(ToggleLabel(Toggle::Location), &ClickableLabel::clicked, this, &ModeScreen::Stat_LabClick);
  connect(ToggleLabel(Toggle::Covering), &ClickableLabel::clicked, this, &ModeScreen::Type_LabClick);
  connect(ToggleLabel(Toggle::Hours), &ClickableLabel::clicked, this, &ModeScreen::TimeLabClick);
  connect(EditOf[slot::CoolantTemp], &EditBox::keyReleased, this, &ModeScreen::Edit4KeyUp);
  for (const FieldRow& row : FieldTable) {
    if (row.pickList == FieldList::None) continue;
    const int slot = row.slot;
    connect(EditOf[Index(slot)], &EditBox::clicked, this, [this, slot] { EditClick(slot); });
  }
  connect(DiaList, &QComboBox::activated, this, &ModeScreen::DiaListClick);
  connect(TempList, &QComboBox::activated, this, &ModeScreen::TempListClick);
}

// --- Screens ---------------------------------------------------------------------------------

void ModeScreen::SetHeading(const QString& heading) {
  Head_Lab->setText(heading);
  Head_Lab->setAccessibleName(heading.simplified());  // read as one line, as it is printed
}

QString ModeScreen::RecommendedHint() const {
  return QString::fromUtf8(RecommendedSurfaceHint(engine_, FieldText(slot::CoolantTemp)));
}

void ModeScreen::SetSurfaceHint(const QString& hint) {
  SetHint(PanelOf[slot::SurfaceTemp], hint);
  SetHint(EditOf[slot::SurfaceTemp], hint);
}

void ModeScreen::Setup() {
  const int mode = engine_.CurMode;
  const auto row = static_cast<std::size_t>(mode);

  const bool surfaceHintShown = mode == kSurfaceMode;
  SetShowHint(PanelOf[slot::SurfaceTemp], surfaceHintShown);
  SetShowHint(EditOf[slot::SurfaceTemp], surfaceHintShown);
  if (surfaceHintShown) SetSurfaceHint(RecommendedHint());

  SetHeading(QString::fromUtf8(ModeTitles[row]));

  for (const FieldRow& field : FieldTable) {
    const auto i = Index(field.slot);
    if (const Placement* place = PlacementOf(mode, field.slot)) {
      PanelOf[i]->move(place->left, place->top);
      PanelOf[i]->show();
      EditOf[i]->resize(EditOf[i]->width(), kEditPlacedHeight);
    } else {
      PanelOf[i]->hide();
    }
  }

  RepButton->show();
  Button2->show();
  Res_Pan->show();
  RecordButton->show();

  // The tags follow the flags in every mode, also where the toggles stay hidden.
  for (Toggle toggle : {Toggle::Object, Toggle::Location, Toggle::Covering}) {
    SetTag(ToggleLabel(toggle), OptionFlag(engine_, ToggleOf(toggle).option, mode));
  }
  const bool optionsShown = ShowsObjectOptions(mode);
  for (Toggle toggle : {Toggle::Location, Toggle::Object, Toggle::Covering}) {
    TogglePanel(toggle)->setVisible(optionsShown);
    if (optionsShown) ShowToggleState(toggle, OptionFlag(engine_, ToggleOf(toggle).option, mode));
  }
  if (optionsShown) PanelOf[slot::PipeDiameter]->setVisible(engine_.IsPipe[row] == 1);

  TogglePanel(Toggle::Hours)->setVisible(ShowsHoursOption(mode));
  if (ShowsHoursOption(mode)) ShowToggleState(Toggle::Hours, engine_.LongService[row]);

  const auto& diameters = DiametersOfMode(mode);
  for (std::size_t item = 0; item < diameters.size(); ++item) {
    DiaList->setItemText(static_cast<int>(item), QString::fromUtf8(diameters[item]));
  }

  if (engine_.Computed[row] == 1) {
    ShowStoredValues(
        engine_, formats_, [this](int slot, const std::string& text) { SetFieldText(slot, text); }, display_);
  } else {
    display_.ShowThickness(0.0);
  }
}

// The pick lists stay where they are: one opened and not used is still there afterwards.
void ModeScreen::Hide() {
  for (const FieldRow& field : FieldTable) PanelOf[Index(field.slot)]->hide();
  Button2->hide();
  RepButton->hide();
  Res_Pan->hide();
  RecordButton->hide();
  for (QFrame* panel : togglePanels_) panel->hide();
}

bool ModeScreen::IsShown() const {
  return !Button2->isHidden();
}

// --- Calculation -----------------------------------------------------------------------------

std::string ModeScreen::FieldText(int slot) const {
  return EditOf[Index(slot)]->text().toStdString();
}

void ModeScreen::SetFieldText(int slot, const std::string& text) {
  EditOf[Index(slot)]->setText(QString::fromStdString(text));
}

void ModeScreen::Button2Click() {
  CalculateCommand(
      engine_, formats_, [this](int slot) { return FieldText(slot); },
      [this](int slot, const std::string& text) { SetFieldText(slot, text); }, display_);
}

void ModeScreen::ShowThickness(double thickness) {
  Res_Pan->setText(QString::fromStdString(ThicknessLine(thickness)));
}

// --- Toggles ---------------------------------------------------------------------------------

void ModeScreen::ShowToggleState(Toggle toggle, int state) {
  ClickableLabel* label = ToggleLabel(toggle);
  SetTag(label, state);
  label->setText(QString::fromUtf8(ToggleText(ToggleOf(toggle), state)));
  SetToggleChecked(label, state == 1);
}

int ModeScreen::FlipToggle(Toggle toggle) {
  const int state = TagOf(ToggleLabel(toggle)) == 1 ? 0 : 1;
  ShowToggleState(toggle, state);
  return state;
}

void ModeScreen::StoreToggle(Toggle toggle) {
  OptionFlag(engine_, ToggleOf(toggle).option, engine_.CurMode) = TagOf(ToggleLabel(toggle));
}

void ModeScreen::Con_LabClick() {
  const int isPipe = FlipToggle(Toggle::Object);
  PanelOf[slot::PipeDiameter]->setVisible(isPipe == 1);
  StoreToggle(Toggle::Object);
}

// The hint updates below are made in every mode; they show only in mode 3, whose screen sets
// the hint afresh each time it is built.
void ModeScreen::Stat_LabClick() {
  if (OptionIsFixed(ModeOption::Location, engine_.CurMode)) {
    SetTag(ToggleLabel(Toggle::Location), 1);
    return;
  }
  const int indoor = FlipToggle(Toggle::Location);
  const char* hint = indoor == 1 ? IndoorSurfaceHint(FieldText(slot::CoolantTemp))
                                 : OutdoorSurfaceHint(engine_.MetalCover[kSurfaceMode]);
  SetSurfaceHint(QString::fromUtf8(hint));
  StoreToggle(Toggle::Location);
}

void ModeScreen::Type_LabClick() {
  const int metal = FlipToggle(Toggle::Covering);
  if (engine_.Indoor[kSurfaceMode] == 0) SetSurfaceHint(QString::fromUtf8(OutdoorSurfaceHint(metal)));
  StoreToggle(Toggle::Covering);
}

void ModeScreen::TimeLabClick() {
  FlipToggle(Toggle::Hours);
  StoreToggle(Toggle::Hours);
}

void ModeScreen::Edit4KeyUp() {
  if (engine_.Flag(engine_.Indoor) == 0) return;
  SetSurfaceHint(QString::fromUtf8(IndoorSurfaceHint(FieldText(slot::CoolantTemp))));
}

// --- Pick lists ------------------------------------------------------------------------------

// The list lies over the field's edit box and drops down at once, so the user can pick.
void ModeScreen::OpenPickList(QComboBox* list, int slot) {
  const auto i = Index(slot);
  list->move(PanelOf[i]->x() + EditOf[i]->x(), PanelOf[i]->y() + 1);
  list->show();
  list->raise();
  list->showPopup();
}

void ModeScreen::EditClick(int slot) {
  if (FindField(slot)->pickList == FieldList::Diameters) {
    PickTarget = slot;
    OpenPickList(DiaList, slot);
  } else {
    TempTarget = slot;
    OpenPickList(TempList, slot);
  }
}

// A choice still writes into the field the list was opened for, whatever screen is current.
void ModeScreen::DiaListClick(int index) {
  if (PickTarget != 0) SetFieldText(PickTarget, DiaList->itemText(index).toStdString());
  DiaList->hide();
}

void ModeScreen::TempListClick(int index) {
  if (TempTarget != 0) SetFieldText(TempTarget, TempList->itemText(index).toStdString());
  TempList->hide();
}
