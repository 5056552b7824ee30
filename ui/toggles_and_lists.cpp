// The option toggles and the pick lists of a mode screen. A toggle flips one flag of the current
// mode; a pick list writes its choice as text into a read-only field. Nothing here touches a
// parameter set: the next calculation reads flags and fields.

#include <QComboBox>
#include <QLabel>

#include "fields/mode_rules.h"
#include "toolkit/clickable_label.h"
#include "toolkit/control_properties.h"
#include "toolkit/edit_box.h"
#include "ui/main_window.h"
#include "ui/surface_hint.h"

void TForm1::ShowToggleState(Toggle toggle, int state) {
  ClickableLabel* label = ToggleLabel(toggle);
  SetTag(label, state);
  label->setText(QString::fromUtf8(ToggleText(ToggleOf(toggle), state)));
}

int TForm1::FlipToggle(Toggle toggle) {
  const int state = TagOf(ToggleLabel(toggle)) == 1 ? 0 : 1;
  ShowToggleState(toggle, state);
  return state;
}

void TForm1::StoreToggle(Toggle toggle) {
  engine_.Flag(engine_.*ToggleOf(toggle).flag) = TagOf(ToggleLabel(toggle));
}

void TForm1::Con_LabClick() {
  const int isPipe = FlipToggle(Toggle::Object);
  PanelOf[slot::PipeDiameter]->setVisible(isPipe == 1);
  StoreToggle(Toggle::Object);
}

void TForm1::Stat_LabClick() {
  if (FlagIsFixed(&CalcEngine::Indoor, engine_.CurMode)) {
    SetTag(ToggleLabel(Toggle::Location), 1);
    return;
  }
  const int indoor = FlipToggle(Toggle::Location);
  const char* hint = indoor == 1 ? IndoorSurfaceHint(FieldText(slot::CoolantTemp))
                                 : OutdoorSurfaceHint(engine_.MetalCover[kSurfaceMode]);
  SetSurfaceHint(QString::fromUtf8(hint));
  StoreToggle(Toggle::Location);
}

void TForm1::Type_LabClick() {
  const int metal = FlipToggle(Toggle::Covering);
  if (engine_.Indoor[kSurfaceMode] == 0) SetSurfaceHint(QString::fromUtf8(OutdoorSurfaceHint(metal)));
  StoreToggle(Toggle::Covering);
}

void TForm1::TimeLabClick() {
  FlipToggle(Toggle::Hours);
  StoreToggle(Toggle::Hours);
}

void TForm1::Edit4KeyUp() {
  if (engine_.Flag(engine_.Indoor) == 0) return;
  SetSurfaceHint(QString::fromUtf8(IndoorSurfaceHint(FieldText(slot::CoolantTemp))));
}

// The list lies over the field's edit box and drops down at once, so the user can pick.
void TForm1::OpenPickList(QComboBox* list, int slot) {
  const auto i = static_cast<std::size_t>(slot);
  list->move(PanelOf[i]->x() + EditOf[i]->x(), PanelOf[i]->y() + 1);
  list->show();
  list->raise();
  list->showPopup();
}

void TForm1::Edit3Click() {
  PickTarget = slot::PipeDiameter;
  OpenPickList(DiaList, PickTarget);
}

void TForm1::Edit23Click() {
  PickTarget = slot::ChannelPipeDiameter;
  OpenPickList(DiaList, PickTarget);
}

void TForm1::DiaListClick(int index) {
  if (PickTarget != 0) SetFieldText(PickTarget, DiaList->itemText(index).toStdString());
  DiaList->hide();
}

void TForm1::Edit24Click() {
  OpenPickList(TempList, slot::SupplyTemp);
}

void TForm1::TempListClick(int index) {
  SetFieldText(slot::SupplyTemp, TempList->itemText(index).toStdString());
  TempList->hide();
}
