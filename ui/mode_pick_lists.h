#pragma once

#include <QObject>

class ModeFields;
class QComboBox;
class QWidget;

// The two pick lists of the mode screens: DiaList (pipe or channel diameters) and TempList
// (supply temperatures). A list opens over the read-only field it fills with the field's value
// highlighted, drops down at once and writes the chosen item into that field as text; closed
// without a choice, it goes.
class ModePickLists : public QObject {
  Q_OBJECT

 public:
  ModePickLists(QWidget* window, ModeFields& fields);

  // Loads DiaList with the diameters of the mode's screen.
  void Fill(int mode);
  // Opens the list of the field of the slot.
  void Open(int slot);
  // Hides both lists, on a change of screen.
  void HideAll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QComboBox* ListOf(int slot) const;  // the list that fills the field of the slot
  void DiaListClick(int index);
  void TempListClick(int index);

  ModeFields& fields_;
  QComboBox* DiaList = nullptr;
  QComboBox* TempList = nullptr;
  int PickTarget = 0;  // the slot whose edit box DiaList fills
  int TempTarget = 0;  // the slot whose edit box TempList fills
  int openFor_ = 0;    // the slot whose list is dropped down, 0 for none
};
