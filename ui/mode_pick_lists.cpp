#include "ui/mode_pick_lists.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>

#include "fields/field_table.h"
#include "toolkit/edit_box.h"
#include "toolkit/pick_list.h"
#include "ui/mode_fields.h"
#include "ui/pick_list_items.h"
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
}

// The list lies over the field's edit box and drops down at once, so the user can pick.
void ModePickLists::Open(int slot, bool byKey) {
  QComboBox* list = nullptr;
  if (FindField(slot)->pickList == FieldList::Diameters) {
    PickTarget = slot;
    list = DiaList;
  } else {
    TempTarget = slot;
    list = TempList;
  }
  pickListOpenedByKey_ = byKey;
  const QLabel* panel = fields_.Panel(slot);
  list->move(panel->x() + fields_.Edit(slot)->x(), panel->y() + 1);
  list->show();
  list->raise();
  list->showPopup();
}

bool ModePickLists::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Hide) return false;
  for (QComboBox* list : {DiaList, TempList}) {
    if (watched == list->view()->window()) ClosePickListOpenedByKey(list);
  }
  return false;
}

// A list the keyboard opened and closed without a choice goes, as a choice makes it go, so it
// does not lie over the field the keys come back to. One opened by the mouse stays.
void ModePickLists::ClosePickListOpenedByKey(QComboBox* list) {
  if (!pickListOpenedByKey_) return;
  pickListOpenedByKey_ = false;
  list->hide();
}

// A choice still writes into the field the list was opened for, whatever screen is current.
void ModePickLists::DiaListClick(int index) {
  if (PickTarget != 0) fields_.SetText(PickTarget, DiaList->itemText(index).toStdString());
  DiaList->hide();
}

void ModePickLists::TempListClick(int index) {
  if (TempTarget != 0) fields_.SetText(TempTarget, TempList->itemText(index).toStdString());
  TempList->hide();
}
