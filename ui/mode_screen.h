#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "fields/calc_engine.h"
#include "fields/field_text.h"

class Announcement;
class ModeFields;
class ModePickLists;
class OptionToggles;
class QLabel;
class QPushButton;
class QWidget;

// The work area's screen of the current mode: the heading, the input fields, the option toggles,
// the pick lists, the calculate and print buttons, the result line and the record button. Its
// controls are children of the window (so that the window's layout stays in absolute pixels) but
// belong to this object and its parts: nothing else touches them.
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
  // A message box the display showed: a calculation's messages are said again with its result.
  void NoteMessage(const QString& message);
  // The line under the result line: the product to order for the current mode's last design
  // and its check; and, in mode 1 under a norm base other than the default, which one.
  void ShowDesign();

  // The hint of the mode-3 field of slot 7, by mode 3's flags and the coolant temperature.
  QString RecommendedHint() const;
  const FieldFormats& Formats() const { return formats_; }
  // Whether a mode screen is up (not the title, not an information page).
  bool IsShown() const;

  // The keyboard's way through the current mode's screen: the fields from the top down, the
  // toggles, the buttons (with any button placed after the print button), the result line.
  // Hidden controls stay in the list; Tab passes them by.
  QList<QWidget*> TabStops() const;
  // Gives the focus to the topmost field the screen shows.
  void FocusFirstField();

 signals:
  // The print button was clicked.
  void printRequested();
  // The record button was clicked.
  void recordRequested();
  // The settings button was clicked.
  void settingsRequested();
  // The list button was clicked.
  void listRequested();

 private:
  void CreateButtonsAndResultLine(QWidget* window);

  // Event handlers.
  void Button2Click();
  void Edit4KeyUp();

  CalcEngine& engine_;
  CalcDisplay& display_;
  FieldFormats formats_;

  // Creation order is drawing order: fields, buttons and result line, toggles, then the lists
  // on top.
  ModeFields* fields_ = nullptr;
  QLabel* Head_Lab = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* RepButton = nullptr;
  QLabel* Res_Pan = nullptr;
  Announcement* resultAnnouncement_ = nullptr;  // says each new result
  QStringList messages_;                        // of the calculation running
  // The free strip under the result line: the design line above, the norm base and the small
  // buttons below.
  QLabel* DesignLab = nullptr;
  QLabel* NormBaseLab = nullptr;
  QPushButton* RecordButton = nullptr;
  QPushButton* SettingsButton = nullptr;
  QPushButton* ListButton = nullptr;
  OptionToggles* toggles_ = nullptr;
  ModePickLists* pickLists_ = nullptr;
};
