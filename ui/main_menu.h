#pragma once

#include <array>

#include <QList>
#include <QObject>

#include "ui/menu_table.h"
#include "ui/mode_pictures.h"

class ClickableLabel;
class QLabel;
class QWidget;
class TrackingLabel;

// The left half of the window: the menu items with their indicator lamps and the hover highlight
// that lifts an item over a grey shadow, and the five mode pictures. Its controls are children
// of the window but belong to this object. Until the title screen ends only the exit item shows.
class MainMenu : public QObject {
  Q_OBJECT

 public:
  explicit MainMenu(QWidget* window);

  // The items and pictures that wait for the end of the title screen appear.
  void ShowAfterTitle();
  // The picture of the current mode is told as pressed.
  void ShowCurrentMode(int mode);
  // The pointer crossed the background: a highlighted item comes back to rest.
  void EndHighlight();

  // The keyboard's way through the menu: the mode pictures in mode order, the items from the
  // top of the window down.
  QList<QWidget*> PictureTabStops() const;
  QList<QWidget*> ItemTabStops() const;

 signals:
  void pageChosen(int page, const QString& heading);  // an information page, by its item's caption
  void helpChosen();
  void exitChosen();
  void modeChosen(int mode);
  // A mode or a page was chosen by its key (after modeChosen or pageChosen): the keys go on in
  // the work area.
  void workAreaChosenByKey();

 private:
  void CreateMenu(QWidget* window);
  void CreateModePictures(QWidget* window);
  void Connect();
  void CreateShortcuts(QWidget* window);

  void LabelMouseMove(int item);  // Label1MouseMove … Label5MouseMove
  void LabelClick(const MenuItemRow& row);
  void SetLamp(int item, const QLabel* source);  // the picture of Dark_Ind or Light_Ind
  void MoveMenuLabel(int item, int dx, int dy);
  TrackingLabel* MenuLabel(int item) const;
  QLabel* Lamp(int item) const;

  // Label<n> and its lamp Image<n> by item number n (index n - 1).
  std::array<TrackingLabel*, kMenuItemCount> menuLabels_{};
  std::array<QLabel*, kMenuItemCount> lamps_{};
  QLabel* Dark_Ind = nullptr;
  QLabel* Light_Ind = nullptr;
  QLabel* Shadow_Lab = nullptr;
  int HoverItem = 0;  // the highlighted item, 0 for none

  std::array<ClickableLabel*, kModePictureCount> modePictures_{};  // Regim1..Regim5
};
