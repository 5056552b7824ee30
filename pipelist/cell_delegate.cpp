/*
 * Makes the editor of a list cell and moves the text between it and the model. createEditor maps
 * the view's index to the list model to learn the column: one with named choices gets a ChoiceBox,
 * another cell outside the results gets a framed line, with completions where there are any to
 * offer. setEditorData and setModelData tell the two apart by the editor's type and leave all but
 * the ChoiceBox to the base class. The model and the proxy are held by reference and must outlive
 * the delegate.
 */
#include "pipelist/cell_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QStringList>

#include "batch/batch_columns.h"
#include "fields/field_table.h"
#include "fields/mode_rules.h"
#include "fields/pick_list_items.h"
#include "pipelist/choice_box.h"
#include "pipelist/pipe_list_model.h"
#include "toolkit/accessible_combo_box.h"

namespace {

// Gives the texts offered while the user types in a line; for an empty list createEditor attaches
// no completer.
QStringList Completions(const HeaderColumn& column, int mode) {
  QStringList items;
  if (column.input == nullptr) return items;
  if (column.input->kind == ColumnKind::Mode) return {"1", "2", "3", "4", "5"};
  if (column.input->kind == ColumnKind::Flag) return {"0", "1"};
  if (column.input->kind == ColumnKind::NormBase) return {"snip", "sp61"};
  if (column.input->kind != ColumnKind::Field) return items;
  const FieldRow* field = FindField(column.input->slot);
  if (field == nullptr || field->pickList == FieldList::None) return items;
  if (field->pickList == FieldList::SupplyTemperatures) {
    for (const char* item : SupplyTemperatures) items << QString::fromUtf8(item);
    return items;
  }
  // A row whose mode is unknown (0) is offered the diameters of mode 1. The items are trimmed
  // because the completer matches from the start of the text: typing "5" would not find " 57".
  for (const char* item : DiametersOfMode(mode == 0 ? 1 : mode)) {
    const QString text = QString::fromUtf8(item).trimmed();
    if (!text.isEmpty()) items << text;
  }
  return items;
}

// Enter on the list of completions takes the one chosen and ends the edit, as Enter in the cell
// does: without this the first Enter only closes the list and the cell stays open.
class EnterEndsTheEdit : public QObject {
 public:
  // The line is the parent, so the filter is deleted together with the cell's editor.
  explicit EnterEndsTheEdit(QLineEdit* line) : QObject(line), line_(line) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // After the completer has put the chosen text into the cell.
        QMetaObject::invokeMethod(
            line_,
            [line = line_] {
              // The queued call has the line as its context, so it is dropped if the editor is
              // deleted first. This Enter goes to the line itself, where the base delegate's event
              // filter commits the text and closes the editor.
              QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
              QApplication::sendEvent(line, &enter);
            },
            Qt::QueuedConnection);
      }
    }
    // The key press is passed on, not swallowed: the completer still has to take the chosen line
    // before the queued Enter arrives.
    return false;
  }

 private:
  QLineEdit* line_;
};

}  // namespace

CellDelegate::CellDelegate(const PipeListModel& model, const QSortFilterProxyModel& proxy, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), proxy_(proxy) {}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* box = qobject_cast<ChoiceBox*>(editor)) {
    // The edit role is read because SetValue looks for the value as the file holds it, not for the
    // words shown.
    box->SetValue(index.data(Qt::EditRole).toString());
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* box = qobject_cast<ChoiceBox*>(editor)) {
    // The same value written another way («SP61» for sp61) is left as the file has it.
    if (box->Value().compare(index.data(Qt::EditRole).toString().trimmed(), Qt::CaseInsensitive) != 0) {
      // A blank cell left on the default line compares equal to "" and does not get here, so
      // looking at a cell writes nothing.
      model->setData(index, box->Value());
    }
    return;
  }
  QStyledItemDelegate::setModelData(editor, model, index);
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  // The view's index belongs to the proxy. Row numbers for DefaultWords and States() count the
  // model's own rows, so without the mapping a filtered table would take another row's mode.
  const QModelIndex cell = proxy_.mapToSource(index);
  if (cell.isValid() && !model_.IsResultColumn(cell.column())) {
    const HeaderColumn& column = model_.Header().columns[static_cast<std::size_t>(cell.column())];
    if (column.input != nullptr && !ChoicesOf(*column.input).empty()) {
      auto* box = new ChoiceBox(ChoicesOf(*column.input), model_.DefaultWords(cell.row(), cell.column()), parent);
      box->setStyleSheet(QStringLiteral("QComboBox#CellChoice { border: 2px solid #1a4f9c; }"));
      NameComboBoxForScreenReaders(box, model_.headerData(cell.column(), Qt::Horizontal).toString());
      box->setAccessibleDescription(model_.headerData(cell.column(), Qt::Horizontal, Qt::ToolTipRole).toString());
      return box;
    }
  }
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  auto* line = qobject_cast<QLineEdit*>(editor);
  const QModelIndex source = proxy_.mapToSource(index);
  // An editor that is not a line of text, and that of a result column, go back as the base class
  // made them.
  if (line == nullptr || !source.isValid() || model_.IsResultColumn(source.column())) return editor;
  line->setObjectName(QStringLiteral("CellEditor"));
  // A frame that shows where typing goes: dark blue on white is 7:1.
  line->setStyleSheet(QStringLiteral("QLineEdit#CellEditor { border: 2px solid #1a4f9c; }"));
  const HeaderColumn& column = model_.Header().columns[static_cast<std::size_t>(source.column())];
  // The mode is taken as the editor opens; a mode changed later shows in the completions at the
  // next edit.
  const QStringList items = Completions(column, model_.States()[static_cast<std::size_t>(source.row())].mode);
  if (!items.isEmpty()) {
    auto* completer = new QCompleter(items, line);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setObjectName(QStringLiteral("CellCompletions"));
    line->setCompleter(completer);
    // While the list of completions is open the keys go to its popup, so the filter is installed
    // there and not on the line.
    completer->popup()->installEventFilter(new EnterEndsTheEdit(line));
  }
  line->setAccessibleName(model_.headerData(source.column(), Qt::Horizontal).toString());
  line->setAccessibleDescription(model_.headerData(source.column(), Qt::Horizontal, Qt::ToolTipRole).toString());
  return editor;
}
