#include "ui/mode_pick_lists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QStringList>

#include "fields/field_table.h"
#include "toolkit/accessible_pick_field.h"
#include "toolkit/edit_box.h"
#include "toolkit/pick_list.h"
#include "ui/mode_fields.h"
#include "fields/pick_list_items.h"
#include "ui/window_style.h"

namespace {

constexpr int kPickListWidth = 57;
constexpr int kPickListHeight = 23;
constexpr int kPickListItemHeight = 15;

QComboBox* MakePickList(QWidget* parent, const char* name) {
  auto* list = new PickList(kPickListItemHeight, parent);
  NameControl(list, name);
  list->resize(kPickListWidth, kPickListHeight);
  list->setFont(WindowFont(12, true));
  // The keyboard opens a list from its field, so Tab never stops on a list lying over one.
  list->setFocusPolicy(Qt::NoFocus);
  list->hide();
  return list;
}

QStringList ItemsOf(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

}  // namespace

ModePickLists::ModePickLists(QWidget* window, ModeFields& fields) : QObject(window), fields_(fields) {
  DiaList = MakePickList(window, "DiaList");
  for (const char* diameter : PipeDiameters) DiaList->addItem(QString::fromUtf8(diameter));
  TempList = MakePickList(window, "TempList");
  for (const char* temperature : SupplyTemperatures) TempList->addItem(QString::fromUtf8(temperature));
  for (QComboBox* list : {DiaList, TempList}) list->view()->window()->installEventFilter(this);
  connect(DiaList, &QComboBox::activated, this, &ModePickLists::DiaListClick);
  connect(TempList, &QComboBox::activated, this, &ModePickLists::TempListClick);
}

void ModePickLists::Fill(int mode) {
  const auto& diameters = DiametersOfMode(mode);
  for (std::size_t item = 0; item < diameters.size(); ++item) {
    DiaList->setItemText(static_cast<int>(item), QString::fromUtf8(diameters[item]));
  }
  for (const FieldRow& row : FieldTable) {
    if (row.pickList == FieldList::None) continue;
    SetPickListItems(fields_.Edit(row.slot), ItemsOf(ListOf(row.slot)));
  }
}

QComboBox* ModePickLists::ListOf(int slot) const {
  return FindField(slot)->pickList == FieldList::Diameters ? DiaList : TempList;
}

// The list lies over the field's edit box and drops down at once, so the user can pick. The
// field's value is the list's current item (none when the list does not hold it), so that
// opening the list and taking its highlighted item never changes the value.
void ModePickLists::Open(int slot) {
  QComboBox* list = ListOf(slot);
  (list == DiaList ? PickTarget : TempTarget) = slot;
  openFor_ = slot;
  list->setCurrentIndex(
      list->findText(fields_.Edit(slot)->text(), Qt::MatchExactly | Qt::MatchCaseSensitive));
  const QLabel* panel = fields_.Panel(slot);
  list->move(panel->x() + fields_.Edit(slot)->x(), panel->y() + 1);
  list->show();
  list->raise();
  list->showPopup();
  SetPickListExpanded(fields_.Edit(slot), true);
}

// A list closed without a choice goes as a choice makes it go, so that its closed box does not
// stay over the field or over whatever screen comes next. (A choice closes the drop-down before
// the list reports it, so the choice still arrives.)
bool ModePickLists::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Hide) return false;
  for (QComboBox* list : {DiaList, TempList}) {
    if (watched != list->view()->window()) continue;
    list->hide();
    if (openFor_ != 0) SetPickListExpanded(fields_.Edit(openFor_), false);
    openFor_ = 0;
  }
  return false;
}

void ModePickLists::HideAll() {
  for (QComboBox* list : {DiaList, TempList}) {
    list->hidePopup();
    list->hide();
  }
}

void ModePickLists::DiaListClick(int index) {
  if (PickTarget != 0) fields_.SetText(PickTarget, DiaList->itemText(index).toStdString());
  DiaList->hide();
}

void ModePickLists::TempListClick(int index) {
  if (TempTarget != 0) fields_.SetText(TempTarget, TempList->itemText(index).toStdString());
  TempList->hide();
}
