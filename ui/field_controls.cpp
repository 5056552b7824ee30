// The 29 input fields, created from FieldTable: caption panel Panel<i> holding edit box Edit<i>,
// both hidden until a mode screen places them.

#include <limits>
#include <string>

#include <QLabel>

#include "fields/field_table.h"
#include "toolkit/control_properties.h"
#include "toolkit/edit_box.h"
#include "ui/main_window.h"
#include "ui/window_style.h"

namespace {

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
  panel->hide();
  return panel;
}

EditBox* MakeFieldEdit(QLabel* panel, const FieldRow& row) {
  auto* edit = new EditBox(QString::fromUtf8(row.initialText), panel);
  NameControl(edit, ("Edit" + std::to_string(row.slot)).c_str());
  edit->setGeometry(row.editLeft, kEditTop, row.editWidth, kEditCreatedHeight);
  edit->setMaxLength(std::numeric_limits<int>::max());  // no length limit
  edit->setReadOnly(row.readOnly);
  return edit;
}

void GiveAlwaysShownHint(QWidget* control, const char* hint) {
  SetHint(control, QString::fromUtf8(hint));
  SetShowHint(control, true);
}

}  // namespace

void TForm1::CreateFields() {
  for (const FieldRow& row : FieldTable) {
    QLabel* panel = MakeFieldPanel(this, row);
    EditBox* edit = MakeFieldEdit(panel, row);
    if (row.hint != nullptr) {
      GiveAlwaysShownHint(panel, row.hint);
      GiveAlwaysShownHint(edit, row.hint);
    }
    const auto slot = static_cast<std::size_t>(row.slot);
    PanelOf[slot] = panel;
    EditOf[slot] = edit;
  }
}
