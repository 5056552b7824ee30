// The screen of a mode: its fields placed for the mode, the calculate button with the result
// line, the option toggles and the pick lists. Nothing here but the calculate button touches
// a parameter set.

#include "ui/mode_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "engine/mode_titles.h"
#include "fields/design_line.h"
#include "fields/mode_option.h"
#include "fields/mode_rules.h"
#include "toolkit/accessible_controls.h"
#include "toolkit/announcement.h"
#include "toolkit/copyable_text.h"
#include "ui/mode_fields.h"
#include "ui/mode_pick_lists.h"
#include "ui/option_toggles.h"
#include "ui/selection_while_focused.h"
#include "ui/surface_hint.h"
#include "ui/whole_number_selection.h"
#include "ui/window_style.h"

namespace {

constexpr ControlRect kHeadLabRect{408, 8, 377, 65};
constexpr ControlRect kButton2Rect{416, 485, 257, 25};
constexpr ControlRect kRepButtonRect{678, 485, 105, 25};
constexpr ControlRect kResPanRect{416, 517, 365, 22};
// The free strip under the result line, 416 to 783 across and 541 to 572 down. Above, the small
// buttons from the right (the list, the settings, the record), and in mode 1 the norm base
// when it is not the default; below, the design line over the whole width. A focused button's
// ring needs 5 pixels around it inside the window.
constexpr int kStripLeft = 416;
constexpr int kStripRight = 783;
constexpr int kSmallButtonTop = 541;
constexpr int kSmallButtonHeight = 18;
constexpr int kSmallButtonWidth = 90;
constexpr int kSmallButtonGap = 4;
constexpr ControlRect SmallButtonRect(int placeFromRight) {
  return {kStripRight - (placeFromRight + 1) * kSmallButtonWidth - placeFromRight * kSmallButtonGap,
          kSmallButtonTop, kSmallButtonWidth, kSmallButtonHeight};
}
constexpr ControlRect kListButtonRect = SmallButtonRect(0);
constexpr ControlRect kSettingsButtonRect = SmallButtonRect(1);
constexpr ControlRect kRecordButtonRect = SmallButtonRect(2);
constexpr ControlRect kNormBaseLabRect{
    kStripLeft, kSmallButtonTop, kRecordButtonRect.left - kSmallButtonGap - kStripLeft, kSmallButtonHeight};
// As wide as the result line above it.
constexpr ControlRect kDesignLabRect{kStripLeft, kSmallButtonTop + kSmallButtonHeight, 365, 14};
constexpr int kStripPixelSize = 12;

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

}  // namespace

ModeScreen::ModeScreen(QWidget* window, CalcEngine& engine, CalcDisplay& display)
    : QObject(window), engine_(engine), display_(display) {
  fields_ = new ModeFields(window);
  CreateButtonsAndResultLine(window);
  toggles_ = new OptionToggles(window, engine_, *fields_);
  pickLists_ = new ModePickLists(window, *fields_);

  connect(fields_, &ModeFields::calculateRequested, this, &ModeScreen::Button2Click);
  connect(fields_, &ModeFields::pickListRequested, pickLists_, &ModePickLists::Open);
  connect(fields_, &ModeFields::coolantKeyReleased, this, &ModeScreen::Edit4KeyUp);
  connect(Button2, &QPushButton::clicked, this, &ModeScreen::Button2Click);
  connect(RepButton, &QPushButton::clicked, this, &ModeScreen::printRequested);
  connect(RecordButton, &QPushButton::clicked, this, &ModeScreen::recordRequested);
  connect(SettingsButton, &QPushButton::clicked, this, &ModeScreen::settingsRequested);
  connect(ListButton, &QPushButton::clicked, this, &ModeScreen::listRequested);
}

void ModeScreen::CreateButtonsAndResultLine(QWidget* window) {
  Head_Lab = MakeLabel(window, "Head_Lab", kHeadLabRect, kMaroon);
  Head_Lab->setWordWrap(true);
  PresentAsHeading(Head_Lab);
  Head_Lab->show();  // empty until a mode screen or a page names itself; transparent, so unseen

  Button2 = MakeButton(window, "Button2", kButton2Rect, "Расчет толщины тепловой изоляции");
  RepButton = MakeButton(window, "RepButton", kRepButtonRect, "Печать отчета");

  Res_Pan = MakeLabel(window, "Res_Pan", kResPanRect, kRed);
  Res_Pan->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  FillWithButtonFace(Res_Pan);
  MakeTextCopyable(Res_Pan);
  SelectableWhileFocused(Res_Pan);
  SelectWholeNumbersOnDoubleClick(Res_Pan);
  resultAnnouncement_ = new Announcement(Res_Pan);

  // Opaque, as every text of the window that could lie on the background picture.
  NormBaseLab = MakeLabel(window, "NormBaseLab", kNormBaseLabRect, kMaroon);
  NormBaseLab->setFont(WindowFont(kStripPixelSize, true));
  NormBaseLab->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  FillWithButtonFace(NormBaseLab);
  DesignLab = MakeLabel(window, "DesignLab", kDesignLabRect, kBlack);
  DesignLab->setFont(WindowFont(kStripPixelSize, false));
  DesignLab->setAlignment(Qt::AlignCenter);
  FillWithButtonFace(DesignLab);

  RecordButton = MakeButton(window, "RecordButton", kRecordButtonRect, "Ход расчета");
  SettingsButton = MakeButton(window, "SettingsButton", kSettingsButtonRect, "Параметры");
  SettingsButton->setToolTip(QStringLiteral("Нормы, изделие и реквизиты организации (Ctrl+,)"));
  ListButton = MakeButton(window, "ListButton", kListButtonRect, "Ведомость");
  ListButton->setToolTip(QStringLiteral("Ведомость: список трубопроводов в таблице (Ctrl+L)"));
}

QList<QWidget*> ModeScreen::TabStops() const {
  QList<QWidget*> stops = fields_->TabStops(engine_.CurMode);
  stops += toggles_->TabStops();
  stops.append(Button2);
  stops.append(RepButton);
  stops.append(RecordButton);
  stops.append(SettingsButton);
  stops.append(ListButton);
  stops.append(Res_Pan);
  return stops;
}

void ModeScreen::FocusFirstField() {
  for (QWidget* field : fields_->TabStops(engine_.CurMode)) {
    if (field->isVisible()) {
      field->setFocus(Qt::ShortcutFocusReason);
      return;
    }
  }
}

// --- Screens ---------------------------------------------------------------------------------

void ModeScreen::SetHeading(const QString& heading) {
  Head_Lab->setText(heading);
  Head_Lab->setAccessibleName(heading.simplified());  // read as one line, as it is printed
}

QString ModeScreen::RecommendedHint() const {
  return QString::fromUtf8(RecommendedSurfaceHint(engine_, fields_->Text(slot::CoolantTemp)));
}

void ModeScreen::Setup() {
  const int mode = engine_.CurMode;

  const bool surfaceHintShown = mode == kSurfaceMode;
  fields_->ShowSurfaceHint(surfaceHintShown);
  if (surfaceHintShown) fields_->SetSurfaceHint(RecommendedHint());

  SetHeading(QString::fromUtf8(ModeTitles[static_cast<std::size_t>(mode)]));
  fields_->Place(mode);

  RepButton->show();
  Button2->show();
  Res_Pan->show();
  RecordButton->show();
  SettingsButton->show();
  ListButton->show();

  toggles_->Show(mode);
  pickLists_->HideAll();
  pickLists_->Fill(mode);

  if (engine_.Computed[static_cast<std::size_t>(mode)] == 1) {
    ShowStoredValues(
        engine_, formats_, [this](int slot, const std::string& text) { fields_->SetText(slot, text); },
        display_);
  } else {
    display_.ShowThickness(0.0);
  }
  ShowDesign();
}

void ModeScreen::Hide() {
  pickLists_->HideAll();
  fields_->HideAll();
  Button2->hide();
  RepButton->hide();
  Res_Pan->hide();
  RecordButton->hide();
  SettingsButton->hide();
  DesignLab->hide();
  NormBaseLab->hide();
  ListButton->hide();
  toggles_->HideAll();
}

bool ModeScreen::IsShown() const {
  return !Button2->isHidden();
}

// --- Calculation -----------------------------------------------------------------------------

// The result is said once the calculation is over, after the messages of its boxes, since the
// focus stays where it was and nothing else would read it.
void ModeScreen::Button2Click() {
  messages_.clear();
  CalculateCommand(
      engine_, formats_, [this](int slot) { return fields_->Text(slot); },
      [this](int slot, const std::string& text) { fields_->SetText(slot, text); }, display_);
  ShowDesign();
  QStringList said = messages_;
  said << Res_Pan->text();
  resultAnnouncement_->Announce(said.join(QStringLiteral(". ")));
}

void ModeScreen::NoteMessage(const QString& message) {
  messages_ << message.simplified();
}

void ModeScreen::ShowDesign() {
  const int mode = engine_.CurMode;
  const Design* design = engine_.LastDesign(mode);
  QString line;
  if (design != nullptr) {
    line = QString::fromStdString(DesignLine(*design, mode));
  } else if (mode >= kFirstMode && mode <= kLastMode &&
             engine_.Computed[static_cast<std::size_t>(mode)] == 1) {
    line = QStringLiteral("Параметры изменены — повторите расчет");
  }
  // A line longer than the strip ends in an ellipsis; the whole of it is the hint and what a
  // screen reader reads.
  DesignLab->setText(DesignLab->fontMetrics().elidedText(line, Qt::ElideRight, DesignLab->width()));
  DesignLab->setToolTip(line);
  DesignLab->setAccessibleName(line);
  // An empty panel would stand as a grey patch on the picture.
  DesignLab->setVisible(!line.isEmpty());
  const NormBase base = engine_.Settings().norms.base;
  // Modes 1 and 5 size to the chosen norm base.
  const QString norms = (mode == kNormLossMode || mode == kChannelMode) && base != NormBase::SnipBuiltIn
                            ? QStringLiteral("Нормы: %1").arg(QString::fromUtf8(NormShortName(base)))
                            : QString();
  NormBaseLab->setText(norms);
  NormBaseLab->setToolTip(norms.isEmpty() ? QString() : QString::fromUtf8(NormDocument(base)));
  NormBaseLab->setAccessibleName(
      norms.isEmpty() ? QString() : QStringLiteral("Нормы: %1").arg(QString::fromUtf8(NormDocument(base))));
  NormBaseLab->setVisible(!norms.isEmpty());
}

void ModeScreen::ShowThickness(double thickness) {
  Res_Pan->setText(QString::fromStdString(ThicknessLine(thickness)));
}

void ModeScreen::Edit4KeyUp() {
  if (OptionFlag(engine_, ModeOption::Location, engine_.CurMode) == 0) return;
  fields_->SetSurfaceHint(QString::fromUtf8(IndoorSurfaceHint(fields_->Text(slot::CoolantTemp))));
}
