#pragma once

#include <array>
#include <string>

#include <QList>
#include <QObject>
#include <QString>

#include "fields/field_table.h"

class EditBox;
class QLabel;
class QWidget;

// The input fields of the mode screens, one raised caption panel holding one edit box per slot
// of the field table. Each mode shows its own fields at its own places. The panels are children
// of the window (whose layout is in absolute pixels) but belong to this object.
class ModeFields : public QObject {
  Q_OBJECT

 public:
  explicit ModeFields(QWidget* window);

  // Shows the fields of the mode at the mode's places and hides the others.
  void Place(int mode);
  void HideAll();
  // Shows or hides one field where its mode placed it (the pipe diameter follows the object).
  void SetShown(int slot, bool shown);

  QLabel* Panel(int slot) const { return PanelOf[Index(slot)]; }
  EditBox* Edit(int slot) const { return EditOf[Index(slot)]; }

  // Field texts as the Qt-free number code sees them.
  std::string Text(int slot) const;
  void SetText(int slot, const std::string& text);

  // The recommended-temperature hint of the field of slot 7, and whether it shows.
  void SetSurfaceHint(const QString& hint);
  void ShowSurfaceHint(bool shown);

  // The mode's fields from the top down, then those it does not show.
  QList<QWidget*> TabStops(int mode) const;

 signals:
  // Enter in a field without a pick list.
  void calculateRequested();
  // A click, or Space, Enter or Alt+Down, in a field with a pick list.
  void pickListRequested(int slot);
  // A key was released in the coolant temperature field.
  void coolantKeyReleased();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static std::size_t Index(int slot) { return static_cast<std::size_t>(slot); }

  // Slot tables: the field of slot i is PanelOf[i] holding EditOf[i]; empty for slots without one.
  std::array<QLabel*, kFieldSlotLimit> PanelOf{};
  std::array<EditBox*, kFieldSlotLimit> EditOf{};
};
