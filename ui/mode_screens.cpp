// The screen of a mode: built from the layout tables when its picture is clicked, taken down for
// the information pages.

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "toolkit/clickable_label.h"
#include "toolkit/control_properties.h"
#include "toolkit/edit_box.h"
#include "engine/mode_titles.h"
#include "fields/field_table.h"
#include "ui/main_window.h"
#include "ui/pick_list_items.h"
#include "ui/surface_hint.h"

namespace {

constexpr int kSurfaceMode = 3;
constexpr int kFirstModeWithoutOptions = 4;  // modes 4 and 5 hide object, location and covering

bool ShowsHoursToggle(int mode) {
  return mode == 1 || mode == 5;
}

}  // namespace

void TForm1::RegimClick(int mode) {
  engine_.CurMode = mode;
  SetupModeScreen();
}

QString TForm1::RecommendedHint() const {
  return QString::fromUtf8(RecommendedSurfaceHint(engine_, FieldText(4)));
}

void TForm1::SetSurfaceHint(const QString& hint) {
  SetHint(PanelOf[7], hint);
  SetHint(EditOf[7], hint);
}

void TForm1::SetupModeScreen() {
  const int mode = engine_.CurMode;
  const auto row = static_cast<std::size_t>(mode);

  for (QPlainTextEdit* page : pages_) page->hide();

  const bool surfaceHintShown = mode == kSurfaceMode;
  SetShowHint(PanelOf[7], surfaceHintShown);
  SetShowHint(EditOf[7], surfaceHintShown);
  if (surfaceHintShown) SetSurfaceHint(RecommendedHint());

  Head_Lab->setText(QString::fromUtf8(ModeTitles[row]));

  for (int slot = 1; slot < kFieldSlotLimit; ++slot) {
    const auto i = static_cast<std::size_t>(slot);
    if (PanelLeft[row][i] != 0) {
      PanelOf[i]->move(PanelLeft[row][i], PanelTop[row][i] + kPanelTopOrigin);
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
  const bool optionsShown = mode < kFirstModeWithoutOptions;
  for (Toggle toggle : {Toggle::Location, Toggle::Object, Toggle::Covering}) {
    TogglePanel(toggle)->setVisible(optionsShown);
    if (optionsShown) ShowToggleState(toggle, CalcEngine::Flag(engine_.*ToggleOf(toggle).flag, mode));
  }
  if (optionsShown) PanelOf[3]->setVisible(engine_.IsPipe[row] == 1);

  TogglePanel(Toggle::Hours)->setVisible(ShowsHoursToggle(mode));
  if (ShowsHoursToggle(mode)) ShowToggleState(Toggle::Hours, engine_.LongService[row]);

  const auto& diameters = DiametersOfMode(mode);
  for (std::size_t item = 0; item < diameters.size(); ++item) {
    DiaList->setItemText(static_cast<int>(item), QString::fromUtf8(diameters[item]));
  }

  if (engine_.Computed[row] == 1) {
    ShowStoredValues(
        engine_, formats_, [this](int slot, const std::string& text) { SetFieldText(slot, text); }, *this);
  } else {
    ShowThickness(0.0);
  }
}

void TForm1::HideModeScreen() {
  for (int slot = 1; slot < kFieldSlotLimit; ++slot) {
    if (SlotHasField(slot)) PanelOf[static_cast<std::size_t>(slot)]->hide();
  }
  Button2->hide();
  RepButton->hide();
  Res_Pan->hide();
  for (QFrame* panel : togglePanels_) panel->hide();
}
