#pragma once

#include <array>
#include <string>

#include <QString>
#include <QWidget>

#include "engine/calc_engine.h"
#include "fields/field_table.h"
#include "fields/field_text.h"
#include "ui/menu_table.h"
#include "ui/mode_pictures.h"
#include "ui/toggle_table.h"

class ClickableLabel;
class TForm2;
class EditBox;
class TrackingLabel;
class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

inline constexpr int kInfoPageCount = 3;

// The main window of Лавиор: a timed title screen, then the menu and the mode pictures on the
// left, the screen of the current mode or an information page on the right. It owns the
// calculation engine and is the engine's display.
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
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Creation of the controls (the fields come from FieldTable, the menu from MenuTable).
  void CreateDecoration();
  void CreateMenu();
  void CreateTitleScreen();
  void CreateInfoPages();
  void CreateFields();
  void CreateScreenControls();
  void CreateToggles();
  void CreatePickLists();
  void CreateModePictures();
  void ConnectHandlers();
  void ConnectMenuHandlers();

  // Event handlers, one per control event.
  void FormCreate();
  void FormActivate();
  void Timer1Timer();
  void LabelMouseMove(int item);  // Label1MouseMove … Label5MouseMove
  void Fon_ImageMouseMove();
  void PageLabelClick(int page);  // Label1Click … Label3Click
  void Label4Click();
  void Label5Click();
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
  void SetLamp(int item, const QLabel* source);  // the picture of Dark_Ind or Light_Ind
  void MoveMenuLabel(int item, int dx, int dy);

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

  // Fixed decoration.
  TrackingLabel* Fon_Image = nullptr;
  QFrame* Panel22 = nullptr;
  QLabel* Panel2 = nullptr;
  QLabel* Panel26 = nullptr;

  // Title screen.
  QLabel* Titul_Im = nullptr;
  QLabel* Titul_Lab = nullptr;
  QTimer* Timer1 = nullptr;
  int IntroShown = 0;

  // Menu: Label<n> and its lamp Image<n> by item number n (index n - 1).
  std::array<TrackingLabel*, kMenuItemCount> menuLabels_{};
  std::array<QLabel*, kMenuItemCount> lamps_{};
  QLabel* Dark_Ind = nullptr;
  QLabel* Light_Ind = nullptr;
  QLabel* Shadow_Lab = nullptr;
  int HoverItem = 0;  // the highlighted item, 0 for none

  // Information pages Memo1..Memo3.
  std::array<QPlainTextEdit*, kInfoPageCount> pages_{};

  TForm2* Form2 = nullptr;
  int PickTarget = 0;  // slot (3 or 23) whose edit box DiaList fills
  bool centred_ = false;
};
