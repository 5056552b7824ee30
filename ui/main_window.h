#pragma once

#include <string>

#include <QWidget>

#include "engine/sp61_norms.h"
#include "fields/calc_engine.h"

class InfoPages;
class MainMenu;
class ModeScreen;
class TForm2;
class TitleScreen;
class WindowDecoration;

// The main window of Лавиор: a timed title screen, then the menu and the mode pictures on the
// left, the screen of the current mode or an information page on the right. It owns the
// calculation engine and is the engine's display; the parts of the window are objects of their
// own, which this class creates and wires together.
class TForm1 : public QWidget, public CalcDisplay {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // The report form that the print button fills and prints; it lives as long as this window.
  void SetReportForm(TForm2* form) { Form2 = form; }

  // What the program starts with: the user's settings and the SP 61 tables loaded beside the
  // program. What the loader has to tell (a broken corrected table, tables not found) is told
  // once in a message box, and stays in mode 1's record.
  void StartWith(const DesignSettings& settings, Sp61Norms tables);
  // Settings confirmed in the dialog: calculations made under others lose their design.
  void ApplySettings(const DesignSettings& settings);

  CalcEngine& Engine() { return engine_; }
  const CalcEngine& Engine() const { return engine_; }
  ModeScreen& Screen() { return *modeScreen_; }

  // CalcDisplay: the result line of the mode screen and the information box.
  void InfoBox(const std::string& text) override;
  void ShowThickness(double thickness) override;

 protected:
  bool event(QEvent* event) override;
  // From the window itself (where the focus rests at first) Tab goes to the first control.
  bool focusNextPrevChild(bool next) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Connect();
  // Tab goes from the mode pictures through the current screen to the menu items; rebuilt
  // whenever a mode screen is built, since each mode stacks its fields its own way.
  void SetTabOrder();
  // Runs a change of the work area without letting the focus jump to whatever control the
  // change leaves on screen: a control that goes hands the focus to the window itself, from
  // where Tab starts at the first mode picture.
  template <class Change>
  void KeepingFocus(Change change);

  // What the window does when its parts ask for it.
  void RegimClick(int mode);
  void PageLabelClick(int page, const QString& heading);
  void Label5Click();
  void Label4Click();
  void RepButtonClick();
  void RecordButtonClick();    // also F2, on a mode screen
  void SettingsButtonClick();  // also Ctrl+, on a mode screen
  // After a mode's or a page's key the keys go on where the work is: in the mode's first field,
  // in the page.
  void FocusWorkArea();

  CalcEngine engine_{*this};
  Sp61Norms normTables_;

  // Creation order is drawing order: the background at the bottom, the work area on top.
  WindowDecoration* decoration_ = nullptr;
  MainMenu* menu_ = nullptr;
  TitleScreen* title_ = nullptr;
  ModeScreen* modeScreen_ = nullptr;
  InfoPages* pages_ = nullptr;

  QList<QWidget*> tabStops_;
  TForm2* Form2 = nullptr;
  bool centred_ = false;
};
