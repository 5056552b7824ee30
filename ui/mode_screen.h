#pragma once

#include <array>
#include <string>

#include <QList>
#include <QObject>
#include <QString>

#include "fields/calc_engine.h"
#include "fields/field_table.h"
#include "fields/field_text.h"
#include "ui/toggle_table.h"

class ClickableLabel;
class EditBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The work area's screen of the current mode: the heading, the input fields, the option toggles,
// the pick lists, the calculate and print buttons, the result line and the record button. Its controls are
// children of the window (so that the window's layout stays in absolute pixels) but belong to this object:
// nothing else touches them.
class ModeScreen : public QObject {
  Q_OBJECT

 public:
  // Creates the controls on the window, all hidden but the (empty) heading. The engine's
  // results reach the screen through the display, which the window implements.
  ModeScreen(QWidget* window, CalcEngine& engine, CalcDisplay& display);

  // Builds the screen of the engine's CurMode (1..5) / hides every part of a mode screen.
  void Setup();
  void Hide();

  // The heading of the work area: the mode's title, or the name of an information page.
  void SetHeading(const QString& heading);
  // The result line for a thickness in metres.
  void ShowThickness(double thickness);

  // The hint of the mode-3 field of slot 7, by mode 3's flags and the coolant temperature.
  QString RecommendedHint() const;
  const FieldFormats& Formats() const { return formats_; }
  // Whether a mode screen is up (not the title, not an information page).
  bool IsShown() const;

  // The keyboard's way through the current mode's screen: the fields from the top down, the
  // toggles, the buttons (with any button placed after the print button), the result line.
  // Hidden controls stay in the list; Tab passes them by.
  QList<QWidget*> TabStops() const;

 protected:
  // Keys of the fields: Enter calculates; a field with a pick list opens it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // The print button was clicked.
  void printRequested();
  // The record button was clicked.
  void recordRequested();

 private:
  void CreateFields(QWidget* window);
  void CreateButtonsAndResultLine(QWidget* window);
  void CreateToggles(QWidget* window);
  void CreatePickLists(QWidget* window);
  void Connect();

  // Event handlers, one per control event.
  void Button2Click();
  void Con_LabClick();
  void Stat_LabClick();
  void Type_LabClick();
  void TimeLabClick();
  void Edit4KeyUp();
  void EditClick(int slot);  // a read-only field with a pick list
  void DiaListClick(int index);
  void TempListClick(int index);

  // Field texts as the Qt-free number code sees them.
  std::string FieldText(int slot) const;
  void SetFieldText(int slot, const std::string& text);

  ClickableLabel* ToggleLabel(Toggle toggle) const { return toggleLabels_[ToggleIndex(toggle)]; }
  QFrame* TogglePanel(Toggle toggle) const { return togglePanels_[ToggleIndex(toggle)]; }
  void ShowToggleState(Toggle toggle, int state);  // tag and text
  int FlipToggle(Toggle toggle);                   // returns the new state
  void StoreToggle(Toggle toggle);                 // tag into the current mode's flag
  void SetSurfaceHint(const QString& hint);        // Panel7 and Edit7
  void OpenPickList(QComboBox* list, int slot);
  void MakeKeyboardUsable();
  void ClosePickListOpenedByKey(QComboBox* list);

  bool pickListOpenedByKey_ = false;  // a list dismissed by key goes, so Tab finds the field

  CalcEngine& engine_;
  CalcDisplay& display_;
  FieldFormats formats_;

  // Slot tables: the field of slot i is PanelOf[i] holding EditOf[i]; empty for slots without one.
  std::array<QLabel*, kFieldSlotLimit> PanelOf{};
  std::array<EditBox*, kFieldSlotLimit> EditOf{};

  QLabel* Head_Lab = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* RepButton = nullptr;
  QLabel* Res_Pan = nullptr;
  QPushButton* RecordButton = nullptr;

  std::array<QFrame*, kToggleCount> togglePanels_{};
  std::array<ClickableLabel*, kToggleCount> toggleLabels_{};

  QComboBox* DiaList = nullptr;
  QComboBox* TempList = nullptr;
  int PickTarget = 0;  // the slot whose edit box DiaList fills
  int TempTarget = 0;  // the slot whose edit box TempList fills
};
