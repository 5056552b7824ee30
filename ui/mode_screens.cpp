// The screen of a mode: built from the layout tables when its picture is clicked, taken down for
// the information pages.

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "engine/mode_titles.h"
#include "fields/field_table.h"
#include "fields/mode_rules.h"
#include "toolkit/clickable_label.h"
#include "toolkit/control_properties.h"
#include "toolkit/edit_box.h"
#include "ui/main_window.h"
#include "ui/pick_list_items.h"
#include "ui/surface_hint.h"

namespace {}  // namespace

// CurMode has to be set first, because SetupModeScreen takes the mode from the engine and not from
// an argument.
void TForm1::RegimClick(int mode) {
  engine_.CurMode = mode;
  SetupModeScreen();
}

QString TForm1::RecommendedHint() const {
  return QString::fromUtf8(RecommendedSurfaceHint(engine_, FieldText(slot::CoolantTemp)));
}

void TForm1::SetSurfaceHint(const QString& hint) {
  SetHint(PanelOf[slot::SurfaceTemp], hint);
  SetHint(EditOf[slot::SurfaceTemp], hint);
}

// CurMode indexes the titles and the engine's per-mode arrays without a check, so it must hold a
// valid mode before this runs.
void TForm1::SetupModeScreen() {
  const int mode = engine_.CurMode;
  const auto row = static_cast<std::size_t>(mode);

  for (QPlainTextEdit* page : pages_) page->hide();

  const bool surfaceHintShown = mode == kSurfaceMode;
  // Set on every build, on or off, so that a hint left from kSurfaceMode does not carry over into
  // another mode.
  SetShowHint(PanelOf[slot::SurfaceTemp], surfaceHintShown);
  SetShowHint(EditOf[slot::SurfaceTemp], surfaceHintShown);
  if (surfaceHintShown) SetSurfaceHint(RecommendedHint());

  Head_Lab->setText(QString::fromUtf8(ModeTitles[row]));

  // A slot the mode places is moved and shown; the rest are hidden, but only where SlotHasField
  // says there is a panel to hide.
  for (int slot = 1; slot < kFieldSlotLimit; ++slot) {
    const auto i = static_cast<std::size_t>(slot);
    if (const Placement* place = PlacementOf(mode, slot)) {
      PanelOf[i]->move(place->left, place->top);
      PanelOf[i]->show();
      EditOf[i]->resize(EditOf[i]->width(), kEditPlacedHeight);
    } else if (SlotHasField(slot)) {
      PanelOf[i]->hide();
    }
  }

  RepButton->show();
  Button2->show();
  Res_Pan->show();

  // The tags follow the flags in every mode, also where the toggles stay hidden.
  for (Toggle toggle : {Toggle::Object, Toggle::Location, Toggle::Covering}) {
    SetTag(ToggleLabel(toggle), CalcEngine::Flag(engine_.*ToggleOf(toggle).flag, mode));
  }
  const bool optionsShown = ShowsObjectOptions(mode);
  for (Toggle toggle : {Toggle::Location, Toggle::Object, Toggle::Covering}) {
    TogglePanel(toggle)->setVisible(optionsShown);
    if (optionsShown) ShowToggleState(toggle, CalcEngine::Flag(engine_.*ToggleOf(toggle).flag, mode));
  }
  // Must follow the placement loop, which shows every field the mode places: with IsPipe at 0 the
  // pipe diameter is hidden again here.
  if (optionsShown) PanelOf[slot::PipeDiameter]->setVisible(engine_.IsPipe[row] == 1);

  TogglePanel(Toggle::Hours)->setVisible(ShowsHoursOption(mode));
  if (ShowsHoursOption(mode)) ShowToggleState(Toggle::Hours, engine_.LongService[row]);

  const auto& diameters = DiametersOfMode(mode);
  for (std::size_t item = 0; item < diameters.size(); ++item) {
    // This rewrites the text of existing items and adds or removes none, so the list's length has
    // to match the mode's table beforehand.
    DiaList->setItemText(static_cast<int>(item), QString::fromUtf8(diameters[item]));
  }

  // Only a computed mode writes its stored values into the fields; otherwise their texts are left
  // as they are and the result line shows zero.
  if (engine_.Computed[row] == 1) {
    ShowStoredValues(
        engine_, formats_, [this](int slot, const std::string& text) { SetFieldText(slot, text); }, *this);
  } else {
    ShowThickness(0.0);
  }
}

// Head_Lab is left alone, and so are the engine's flags and results, from which SetupModeScreen
// can build the screen again.
void TForm1::HideModeScreen() {
  for (int slot = 1; slot < kFieldSlotLimit; ++slot) {
    if (SlotHasField(slot)) PanelOf[static_cast<std::size_t>(slot)]->hide();
  }
  Button2->hide();
  RepButton->hide();
  Res_Pan->hide();
  for (QFrame* panel : togglePanels_) panel->hide();
}
