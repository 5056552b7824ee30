#pragma once

#include <array>

#include <QList>
#include <QObject>

#include "fields/calc_engine.h"
#include "ui/toggle_table.h"

class ClickableLabel;
class ModeFields;
class QFrame;
class QWidget;

// The option toggles of the mode screens: object, location, covering and operating hours. Each
// is a label on a lowered panel; a click flips one flag of the current mode in the engine, and
// the label shows that flag. The flag is the toggle's only state.
class OptionToggles : public QObject {
  Q_OBJECT

 public:
  OptionToggles(QWidget* window, CalcEngine& engine, ModeFields& fields);

  // Shows the toggles the mode asks for, each with the mode's flag, and the pipe diameter
  // field by the object flag where the object toggle shows.
  void Show(int mode);
  void HideAll();

  QList<QWidget*> TabStops() const;

 private:
  // Event handlers, one per toggle.
  void Con_LabClick();
  void Stat_LabClick();
  void Type_LabClick();
  void TimeLabClick();

  ClickableLabel* Label(Toggle toggle) const { return labels_[ToggleIndex(toggle)]; }
  QFrame* Panel(Toggle toggle) const { return panels_[ToggleIndex(toggle)]; }
  int& FlagOf(Toggle toggle, int mode) const;
  void ShowState(Toggle toggle, int mode);  // the label from the mode's flag
  int Flip(Toggle toggle);                  // the current mode's flag; returns the new state

  CalcEngine& engine_;
  ModeFields& fields_;
  std::array<QFrame*, kToggleCount> panels_{};
  std::array<ClickableLabel*, kToggleCount> labels_{};
};
