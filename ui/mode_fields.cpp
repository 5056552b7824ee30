// The fields are built once from the field table; a mode screen only moves and shows them.

#include "ui/mode_fields.h"

#include <algorithm>
#include <limits>

#include <QKeyEvent>
#include <QLabel>

#include "fields/mode_rules.h"
#include "toolkit/accessible_pick_field.h"
#include "toolkit/control_properties.h"
#include "toolkit/edit_box.h"
#include "ui/spoken_units.h"
#include "ui/window_style.h"

namespace {

// What a field is called aloud: its caption without the blanks around it and the closing "=",
// its units said in full.
QString SpokenCaption(const char* caption) {
  // The second trim is needed because a blank can stand before the "=": " t1 = " becomes "t1 =",
  // then "t1 " once the sign is cut, then "t1". Only one closing "=" is removed.
  QString name = QString::fromUtf8(caption).trimmed();
  if (name.endsWith(u'=')) name.chop(1);
  return SpokenUnits(name.trimmed());
}

bool IsPlainKey(const QKeyEvent* event, std::initializer_list<int> keys) {
  // Qt marks keys of the numeric pad with KeypadModifier, so that bit is masked out; otherwise the
  // pad's Enter would be refused. Shift, Ctrl, Alt or Meta still disqualifies the key.
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  return std::ranges::find(keys, event->key()) != keys.end();
}

bool OpensPickList(const QKeyEvent* event) {
  // The modifiers are compared as a whole, so Alt+Shift+Down does not open the list.
  if (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier) return true;
  return IsPlainKey(event, {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter});
}

// Placed at 0, 0 until a mode screen gives the panel its place.
QLabel* MakeFieldPanel(QWidget* parent, const FieldRow& row) {
  auto* panel = new QLabel(QString::fromUtf8(row.caption), parent);
  NameControl(panel, ("Panel" + std::to_string(row.slot)).c_str());
  panel->setGeometry(0, 0, row.panelWidth, kFieldPanelHeight);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  panel->setTextFormat(Qt::PlainText);
  panel->setFont(WindowFont(12, true));
  SetTextColour(panel, kBlack);
  FillWithButtonFace(panel);
  panel->hide();
  return panel;
}

EditBox* MakeFieldEdit(QLabel* panel, const FieldRow& row) {
  // The edit is a child of its panel, so moving, showing or hiding the panel carries the edit
  // along. Place, HideAll and SetShown rely on this and handle the panel alone.
  auto* edit = new EditBox(QString::fromUtf8(row.initialText), panel);
  NameControl(edit, ("Edit" + std::to_string(row.slot)).c_str());
  edit->setGeometry(row.editLeft, kEditTop, row.editWidth, kEditCreatedHeight);
  edit->setMaxLength(std::numeric_limits<int>::max());  // no length limit
  edit->setReadOnly(row.readOnly);
  const QString name = SpokenCaption(row.caption);
  panel->setAccessibleName(name);
  edit->setAccessibleName(name);
  panel->setBuddy(edit);  // the caption labels its field for assistive tools
  return edit;
}

void GiveAlwaysShownHint(QWidget* control, const char* hint) {
  SetHint(control, QString::fromUtf8(hint));
  SetShowHint(control, true);
}

}  // namespace

ModeFields::ModeFields(QWidget* window) : QObject(window) {
  for (const FieldRow& row : FieldTable) {
    QLabel* panel = MakeFieldPanel(window, row);
    EditBox* edit = MakeFieldEdit(panel, row);
    if (row.hint != nullptr) {
      GiveAlwaysShownHint(panel, row.hint);
      GiveAlwaysShownHint(edit, row.hint);
    }
    // Key presses reach eventFilter before the edit sees them, which lets it claim Enter and the
    // pick list keys.
    edit->installEventFilter(this);
    PanelOf[Index(row.slot)] = panel;
    EditOf[Index(row.slot)] = edit;
    if (row.pickList != FieldList::None) {
      PresentAsPickListField(edit);
      // The lambda runs long after this pass of the loop, so it holds the slot number by value.
      const int slot = row.slot;
      connect(edit, &EditBox::clicked, this, [this, slot] { emit pickListRequested(slot); });
    }
  }
  // Must follow the loop, which fills EditOf; before it there is no edit to connect.
  connect(Edit(slot::CoolantTemp), &EditBox::keyReleased, this, &ModeFields::coolantKeyReleased);
}

void ModeFields::Place(int mode) {
  for (const FieldRow& field : FieldTable) {
    QLabel* panel = Panel(field.slot);
    // A null placement means the mode does not use the field, so its panel is hidden and whatever
    // the previous mode showed there goes away. The text in the edit is left as it was.
    if (const Placement* place = PlacementOf(mode, field.slot)) {
      panel->move(place->left, place->top);
      panel->show();
      EditBox* edit = Edit(field.slot);
      edit->resize(edit->width(), kEditPlacedHeight);
    } else {
      panel->hide();
    }
  }
}

void ModeFields::HideAll() {
  for (QLabel* panel : PanelOf) {
    if (panel != nullptr) panel->hide();
  }
}

void ModeFields::SetShown(int slot, bool shown) {
  // Changes visibility only. The panel stays where Place last put it, and the next Place decides
  // the visibility anew.
  Panel(slot)->setVisible(shown);
}

std::string ModeFields::Text(int slot) const {
  return Edit(slot)->text().toStdString();
}

void ModeFields::SetText(int slot, const std::string& text) {
  Edit(slot)->setText(QString::fromStdString(text));
}

void ModeFields::SetSurfaceHint(const QString& hint) {
  // Panel and edit both get the hint, so it belongs to the caption as well as the field. The
  // spoken description is set here too and does not depend on ShowSurfaceHint.
  const std::initializer_list<QWidget*> controls = {Panel(slot::SurfaceTemp), Edit(slot::SurfaceTemp)};
  for (QWidget* control : controls) {
    SetHint(control, hint);
    control->setAccessibleDescription(SpokenUnits(hint));
  }
}

void ModeFields::ShowSurfaceHint(bool shown) {
  SetShowHint(Panel(slot::SurfaceTemp), shown);
  SetShowHint(Edit(slot::SurfaceTemp), shown);
}

QList<QWidget*> ModeFields::TabStops(int mode) const {
  // Pointers are sorted instead of rows, so FieldTable keeps its order.
  std::array<const FieldRow*, kFieldCount> fields{};
  std::ranges::transform(FieldTable, fields.begin(), [](const FieldRow& row) { return &row; });
  // Top to bottom on this screen; the fields it does not show go last.
  std::ranges::stable_sort(fields, {}, [mode](const FieldRow* row) {
    const Placement* place = PlacementOf(mode, row->slot);
    return place != nullptr ? place->top : std::numeric_limits<int>::max();
  });
  QList<QWidget*> stops;
  for (const FieldRow* row : fields) stops.append(Edit(row->slot));
  return stops;
}

bool ModeFields::eventFilter(QObject* watched, QEvent* event) {
  // Returning false passes the event on to the edit; true ends it here, so a Space that opens a
  // pick list is not also handled by the edit.
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  for (const FieldRow& row : FieldTable) {
    if (watched != Edit(row.slot)) continue;
    if (row.pickList != FieldList::None) {
      // In a pick list field Enter opens the list and never asks for a calculation; that is left
      // to the fields without a list.
      if (!OpensPickList(key)) return false;
      emit pickListRequested(row.slot);
      return true;
    }
    if (!IsPlainKey(key, {Qt::Key_Return, Qt::Key_Enter})) return false;
    emit calculateRequested();
    return true;
  }
  return false;
}
