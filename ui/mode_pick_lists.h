#pragma once

#include <QObject>

class ModeFields;
class QComboBox;
class QWidget;

// The two pick lists of the mode screens: DiaList (pipe or channel diameters) and TempList
// (supply temperatures). A list opens over the read-only field it fills, drops down at once and
// writes the chosen item into that field as text.
class ModePickLists : public QObject {
  Q_OBJECT

 public:
  ModePickLists(QWidget* window, ModeFields& fields);

  // Loads DiaList with the diameters of the mode's screen.
  void Fill(int mode);
  // Opens the list of the field of the slot; by key, a list closed without a choice goes.
  void Open(int slot, bool byKey);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DiaListClick(int index);
  void TempListClick(int index);
  void ClosePickListOpenedByKey(QComboBox* list);

  ModeFields& fields_;
  QComboBox* DiaList = nullptr;
  QComboBox* TempList = nullptr;
  int PickTarget = 0;  // the slot whose edit box DiaList fills
  int TempTarget = 0;  // the slot whose edit box TempList fills
  bool pickListOpenedByKey_ = false;  // a list dismissed by key goes, so Tab finds the field
};
