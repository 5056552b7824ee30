// The hint updates below are made in every mode; they show only in mode 3, whose screen sets
// the hint afresh each time it is built.

#include "ui/option_toggles.h"

#include <QFrame>

#include "fields/mode_option.h"
#include "fields/mode_rules.h"
#include "toolkit/accessible_controls.h"
#include "toolkit/clickable_label.h"
#include "ui/mode_fields.h"
#include "ui/surface_hint.h"
#include "ui/window_style.h"

namespace {

// What a toggle's caption answers: the caption after the question's line, on one line.
QString Answer(const char* caption) {
  const QString text = QString::fromUtf8(caption);
  // Without a line break indexOf gives -1, so mid starts at 0 and the whole caption is the answer;
  // "A\nB\nC" gives "B C".
  return text.mid(text.indexOf(u'\n') + 1).simplified();
}

}  // namespace

OptionToggles::OptionToggles(QWidget* window, CalcEngine& engine, ModeFields& fields)
    : QObject(window), engine_(engine), fields_(fields) {
  for (std::size_t i = 0; i < kToggleCount; ++i) {
    const ToggleRow& row = ToggleTable[i];
    auto* panel = new QFrame(window);
    NameControl(panel, row.panelName);
    PlaceControl(panel, row.panel);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FillWithButtonFace(panel);
    MarkAsDecoration(panel);  // the toggle on it is told by its question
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
    label->SetKeyboardActivation(true);
    PresentAsQuestion(label, QString::fromUtf8(row.question));
    SetAnswer(label, Answer(row.textFor0));

    // Stored by table row but looked up through ToggleIndex, so the rows of ToggleTable must stand
    // in ToggleIndex order. The connections below rely on this and on the loop having finished.
    panels_[i] = panel;
    labels_[i] = label;
  }
  connect(Label(Toggle::Object), &ClickableLabel::clicked, this, &OptionToggles::Con_LabClick);
  connect(Label(Toggle::Location), &ClickableLabel::clicked, this, &OptionToggles::Stat_LabClick);
  connect(Label(Toggle::Covering), &ClickableLabel::clicked, this, &OptionToggles::Type_LabClick);
  connect(Label(Toggle::Hours), &ClickableLabel::clicked, this, &OptionToggles::TimeLabClick);
}

// The reference leads to the engine's own flag, so Flip changes the engine by assigning through
// it, even though this method is const.
int& OptionToggles::FlagOf(Toggle toggle, int mode) const {
  return OptionFlag(engine_, ToggleOf(toggle).option, mode);
}

// The visible text and the spoken answer come from the same caption, so they cannot disagree; a
// change of the flag shows only once this is called.
void OptionToggles::ShowState(Toggle toggle, int mode) {
  const ToggleRow& row = ToggleOf(toggle);
  const char* caption = ToggleText(row, FlagOf(toggle, mode));
  ClickableLabel* label = Label(toggle);
  label->setText(QString::fromUtf8(caption));
  SetAnswer(label, Answer(caption), OptionIsFixed(row.option, mode));
}

// Any value other than 1 becomes 1, and 1 becomes 0. The label is redrawn before the new state is
// returned, so handlers need only update what depends on it.
int OptionToggles::Flip(Toggle toggle) {
  int& flag = FlagOf(toggle, engine_.CurMode);
  flag = flag == 1 ? 0 : 1;
  ShowState(toggle, engine_.CurMode);
  return flag;
}

void OptionToggles::Show(int mode) {
  const bool optionsShown = ShowsObjectOptions(mode);
  for (Toggle toggle : {Toggle::Location, Toggle::Object, Toggle::Covering}) {
    Panel(toggle)->setVisible(optionsShown);
    if (optionsShown) ShowState(toggle, mode);
  }
  // The fields must already be placed, as ModeScreen::Setup does, because placing shows the mode's
  // fields and would undo this hiding. In modes without the object options the field stays as
  // placed.
  if (optionsShown) fields_.SetShown(slot::PipeDiameter, FlagOf(Toggle::Object, mode) == 1);

  Panel(Toggle::Hours)->setVisible(ShowsHoursOption(mode));
  if (ShowsHoursOption(mode)) ShowState(Toggle::Hours, mode);
}

void OptionToggles::HideAll() {
  // The labels are children of the panels and vanish with them; the flags in the engine are kept
  // for the next Show.
  for (QFrame* panel : panels_) panel->hide();
}

QList<QWidget*> OptionToggles::TabStops() const {
  QList<QWidget*> stops;
  for (ClickableLabel* label : labels_) stops.append(label);
  return stops;
}

// Follows the same rule as Show: a flag of 1 shows the pipe diameter, and any other value hides
// it.
void OptionToggles::Con_LabClick() {
  fields_.SetShown(slot::PipeDiameter, Flip(Toggle::Object) == 1);
}

void OptionToggles::Stat_LabClick() {
  // Checked before the flip, so a fixed location changes neither the flag nor the hint.
  if (OptionIsFixed(ModeOption::Location, engine_.CurMode)) return;
  const int indoor = Flip(Toggle::Location);
  // Indoors the hint depends on the coolant temperature as typed, outdoors on the covering. The
  // covering is read for kSurfaceMode, not CurMode, because the hint belongs to that mode's field.
  const char* hint = indoor == 1
                         ? IndoorSurfaceHint(fields_.Text(slot::CoolantTemp))
                         : OutdoorSurfaceHint(OptionFlag(engine_, ModeOption::Covering, kSurfaceMode));
  fields_.SetSurfaceHint(QString::fromUtf8(hint));
}

void OptionToggles::Type_LabClick() {
  const int metal = Flip(Toggle::Covering);
  // The covering matters only to the outdoor hint; with the location flag set, the hint comes from
  // the coolant temperature and must not be overwritten.
  if (OptionFlag(engine_, ModeOption::Location, kSurfaceMode) == 0) {
    fields_.SetSurfaceHint(QString::fromUtf8(OutdoorSurfaceHint(metal)));
  }
}

// No field or hint depends on the hours flag here, so the returned state is not needed.
void OptionToggles::TimeLabClick() {
  Flip(Toggle::Hours);
}
