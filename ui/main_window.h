#pragma once

#include <array>
#include <string>

#include <QString>
#include <QWidget>

#include "engine/calc_engine.h"
#include "ui/field_text.h"
#include "ui/mode_pictures.h"
#include "ui/toggle_table.h"

class ClickableLabel;
class TForm2;
class EditBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

// The main window of Лавиор: the mode pictures on the left, the screen of the current mode on
// the right. It owns the calculation engine and is the engine's display.
class TForm1 : public QWidget, public CalcDisplay {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // The report form that the print button fills and prints; it lives as long as this window.
  void SetReportForm(TForm2* form) { Form2 = form; }

  CalcEngine& Engine() { return engine_; }
  const CalcEngine& Engine() const { return engine_; }
  const FieldFormats& Formats() const { return formats_; }

  // CalcDisplay: the result line in Res_Pan and the information box.
  void InfoBox(const std::string& text) override;
  void ShowThickness(double thickness) override;

  // Builds the screen of CurMode (1..5) / hides every part of a mode screen.
  void SetupModeScreen();
  void HideModeScreen();
  // The hint of the mode-3 field of slot 7, by mode 3's flags and the text of Edit4.
  QString RecommendedHint() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Creation of the controls (the fields come from FieldTable).
  void CreateFields();
  void CreateScreenControls();
  void CreateToggles();
  void CreatePickLists();
  void CreateModePictures();
  void ConnectHandlers();

  // Event handlers, one per control event.
  void RegimClick(int mode);
  void Button2Click();
  void RepButtonClick();
  void Con_LabClick();
  void Stat_LabClick();
  void Type_LabClick();
  void TimeLabClick();
  void Edit4KeyUp();
  void Edit3Click();
  void Edit23Click();
  void DiaListClick(int index);
  void Edit24Click();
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

  CalcEngine engine_{*this};
  FieldFormats formats_;

  // Slot tables: the field of slot i is PanelOf[i] holding EditOf[i]; empty for slots 0, 2, 22, 26.
  std::array<QLabel*, kFieldSlotLimit> PanelOf{};
  std::array<EditBox*, kFieldSlotLimit> EditOf{};

  std::array<QFrame*, kToggleCount> togglePanels_{};
  std::array<ClickableLabel*, kToggleCount> toggleLabels_{};
  std::array<ClickableLabel*, kModePictureCount> modePictures_{};

  QLabel* Head_Lab = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* RepButton = nullptr;
  QLabel* Res_Pan = nullptr;
  QComboBox* DiaList = nullptr;
  QComboBox* TempList = nullptr;

  TForm2* Form2 = nullptr;
  int PickTarget = 0;  // slot (3 or 23) whose edit box DiaList fills
  bool centred_ = false;
};
