/*
 * Holds the list as a table: the file's own columns first, the computed ones after them. Each
 * record has its computed state at the same index in states_, and whatever changes a record has to
 * recompute that state. EditCells, InsertRowsAt, DuplicateRows and DeleteRows change nothing
 * directly: they push commands onto undo_. SetCellTexts, PutRecords and TakeRecords are what
 * alters the records, keeps the states in step and tells the views. What a cell shows, its colour,
 * hint and flags are all derived from the record and the state when asked for.
 */
#include "pipelist/pipe_list_model.h"

#include <algorithm>
#include <limits>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QStringList>

#include "batch/batch_columns.h"
#include "batch/batch_row.h"
#include "engine/quoted_excerpt.h"
#include "fields/field_table.h"
#include "pipelist/cell_choices.h"
#include "pipelist/cell_defaults.h"
#include "pipelist/column_use.h"
#include "pipelist/list_basis.h"
#include "pipelist/list_edits.h"
#include "pipelist/result_captions.h"
#include "batch/column_captions.h"

namespace {

constexpr const char* kNameColumn = "наименование";
const QColor kFaultColour(255, 205, 205);   // the cell at fault, the error of a refused row
const QColor kUnusedColour(232, 232, 232);  // a cell the row's mode does not read
const QColor kResultColour(244, 248, 255);  // computed, read-only
const QColor kDefaultTextColour(112, 112, 112);  // an empty cell's default: 4.9:1 on white

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// The most of a cell the table draws: more than any column shows. A workbook's cell may hold
// megabytes, and measuring and eliding all of it at every paint held the window for seconds;
// editing, copying and saving take the cell whole.
constexpr qsizetype kMostShownCharacters = 1000;

QString Shown(const std::string& text) {
  QString shown = Text(text);
  // If the 1000th UTF-16 unit is the first half of a surrogate pair, cutting after it would leave
  // half a character, so 999 units are kept. The ellipsis comes on top of that.
  if (shown.size() > kMostShownCharacters) {
    shown.truncate(shown[kMostShownCharacters - 1].isHighSurrogate() ? kMostShownCharacters - 1
                                                                     : kMostShownCharacters);
    shown += QChar(0x2026);
  }
  return shown;
}

std::string Utf8(const QString& text) {
  return text.toStdString();
}

// The value a numeric cell sorts by; cells without a number sort first.
double SortNumber(const std::string& text) {
  return CellNumber(text).value_or(-std::numeric_limits<double>::infinity());
}

// The header's hint: what the column is and how lavior-calc names it.
QString ColumnHint(const HeaderColumn& column) {
  if (column.input == nullptr) return QStringLiteral("Столбец переносится без изменений");
  if (column.input->kind == ColumnKind::Field) {
    if (const FieldRow* field = FindField(column.input->slot)) {
      // The caption can end in "=", as a label before an input does; a hint reads better without
      // it.
      QString caption = QString::fromUtf8(field->caption).trimmed();
      if (caption.endsWith(QLatin1Char('='))) caption.chop(1);
      return caption.trimmed();
    }
  }
  if (column.input->kind == ColumnKind::Mode) return QStringLiteral("Режим расчета 1–5");
  if (column.input->kind == ColumnKind::Flag) return QStringLiteral("1 или 0; пусто — как в окне программы");
  // A Field column whose slot FindField does not know ends up here too.
  return Text(QuotedExcerpt(column.name));
}

}  // namespace

PipeListModel::PipeListModel(QObject* parent) : QAbstractTableModel(parent) {}

// Sets only what later computations use: the states stay as they were until RecalculateAll. A list
// that names its own design columns keeps the built-in basis, and the user's is remembered for the
// next Load. The tables are held by pointer, so they must outlive their use here.
void PipeListModel::SetDesign(const Sp61Norms* tables, const RowDesignSettings& userBasis) {
  tables_ = tables;
  userBasis_ = userBasis;
  if (basisIsUsers_) basis_ = userBasis;
}

// Builds a header with the name column and then every batch column under its Russian name, and
// loads it with no rows, so a new list takes the same path as a file, the emptying of the undo
// stack included.
void PipeListModel::NewList() {
  InputRecord header;
  header.cells.push_back({kNameColumn, false});
  for (const BatchColumn& column : BatchColumns()) header.cells.push_back({column.russianName, false});
  Fault error;
  Load(std::move(header), {}, error, true);
}

bool PipeListModel::Load(InputRecord header, std::vector<InputRecord> rows, Fault& error) {
  return Load(std::move(header), std::move(rows), error, false);
}

// Returns false with the model untouched when the header is not accepted. Otherwise every row is
// computed first, on the basis chosen for this list, and then header, records and states are
// exchanged inside one model reset, so that views do not see a mixture of two lists.
bool PipeListModel::Load(InputRecord header, std::vector<InputRecord> rows, Fault& error, bool newList) {
  BatchHeader parsed;
  error = ReadBatchHeader(header, "", parsed);
  if (!error.Empty()) return false;
  // A file that names design columns reads them as lavior-calc does; any other list is the user's.
  const bool usersBasis = newList || !NamesDesignBasis(parsed);
  const RowDesignSettings basis = usersBasis ? userBasis_ : kBuiltInDesign;
  // Computed before anything changes: a list too large for memory leaves the model as it was.
  std::vector<RowState> states;
  states.reserve(rows.size());
  for (const InputRecord& record : rows) states.push_back(ComputeRowState(parsed, record, tables_, basis));
  beginResetModel();
  basis_ = basis;
  basisIsUsers_ = usersBasis;
  headerRecord_ = std::move(header);
  header_ = std::move(parsed);
  records_ = std::move(rows);
  states_ = std::move(states);
  endResetModel();
  // The commands on the stack refer to rows and columns of the former list and would write into
  // the wrong cells of this one.
  undo_.clear();
  emit resultsChanged();
  return true;
}

// The text as the file has it, without defaults or words put in its place. A record may be shorter
// than the header: a cell beyond its end reads as empty. The row and column must exist.
std::string PipeListModel::CellText(int row, int column) const {
  const auto r = static_cast<std::size_t>(row);
  if (IsResultColumn(column)) {
    const auto k = static_cast<std::size_t>(column - InputColumnCount());
    // The window says why a row was refused in Russian; the file keeps lavior-calc's words.
    if (ResultColumns()[k].cell == &RowResults::error && !states_[r].error.empty()) return states_[r].error;
    return std::string(states_[r].results.At(k));
  }
  const InputRecord& record = records_[r];
  const auto c = static_cast<std::size_t>(column);
  return c < record.cells.size() ? record.cells[c].text : std::string();
}

QString PipeListModel::DefaultTip(const BatchColumn& column, const std::string& text) const {
  const std::string words = ChoiceWords(column, text);
  QString tip = QStringLiteral("Пусто — по умолчанию: %1").arg(Text(words.empty() ? text : words));
  if (IsDesignBasisColumn(column)) tip += QStringLiteral("\n") + Text(BasisLine(basis_));
  return tip;
}

// True for a filled design cell in a list computed on the user's basis. Where the file itself
// named design columns, the list runs on the built-in basis and its cells do not count as
// overrides. Spaces and tabs alone count as empty, as they do in DefaultText.
bool PipeListModel::IsOverride(int row, int column) const {
  if (IsResultColumn(column)) return false;
  const BatchColumn* input = header_.columns[static_cast<std::size_t>(column)].input;
  if (input == nullptr || !IsDesignBasisColumn(*input) || !basisIsUsers_) return false;
  const std::string& text = records_[static_cast<std::size_t>(row)].cells.size() > static_cast<std::size_t>(column)
                                ? records_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].text
                                : std::string();
  return text.find_first_not_of(" \t") != std::string::npos;
}

std::string PipeListModel::InWords(int column, const std::string& text) const {
  const BatchColumn* input = header_.columns[static_cast<std::size_t>(column)].input;
  if (input == nullptr) return text;
  std::string words = ChoiceWords(*input, text);
  return words.empty() ? text : words;
}

// The default for the cell in this row's mode, whether or not the cell is filled or in use;
// DefaultText, by contrast, answers only for an empty cell the row reads. The column must be an
// input column, since the header is indexed with it.
QString PipeListModel::DefaultWords(int row, int column) const {
  const BatchColumn* input = header_.columns[static_cast<std::size_t>(column)].input;
  if (input == nullptr) return {};
  const auto r = static_cast<std::size_t>(row);
  const std::string text = DefaultCellText(*input, states_[r].mode, basis_);
  return Text(InWords(column, text));
}

std::string PipeListModel::DefaultText(int row, int column) const {
  const auto r = static_cast<std::size_t>(row);
  const BatchColumn* input = header_.columns[static_cast<std::size_t>(column)].input;
  // A row whose mode is not understood reads nothing yet: its empty cells stand for nothing.
  if (input == nullptr || states_[r].blank || states_[r].mode == 0 || !CellUsed(row, column)) return {};
  const std::vector<InputCell>& cells = records_[r].cells;
  const auto c = static_cast<std::size_t>(column);
  if (c < cells.size() && cells[c].text.find_first_not_of(" \t") != std::string::npos) return {};
  return DefaultCellText(*input, states_[r].mode, basis_);
}

// Depends on the row's computed mode and flatness, so editing one cell can switch others of the
// same row on or off. Result columns count as used, which lets callers index the header after a
// false answer.
bool PipeListModel::CellUsed(int row, int column) const {
  if (IsResultColumn(column)) return true;
  const RowState& state = states_[static_cast<std::size_t>(row)];
  return ColumnUsedByRow(header_.columns[static_cast<std::size_t>(column)], state.mode, state.flat);
}

int PipeListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int PipeListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : InputColumnCount() + static_cast<int>(ResultColumns().size());
}

PipeListModel::CellFlags PipeListModel::FlagsOf(int row, int column) const {
  const RowState& state = states_[static_cast<std::size_t>(row)];
  CellFlags flags;
  const bool result = IsResultColumn(column);
  // errorColumn counts the file's columns from 0, the same numbering as the table's, so it needs
  // no shift.
  flags.atFault = !result && state.errorColumn && *state.errorColumn == static_cast<std::size_t>(column);
  const std::string_view resultName =
      result ? ResultColumns()[static_cast<std::size_t>(column - InputColumnCount())].name : "";
  // A row lavior-calc refuses has no result line: the reason stands there, beside the inputs,
  // as well as in its error column.
  flags.reasonShown = resultName == "result" && !state.error.empty();
  // A refused row with an error text is marked twice, in "result" and in "error"; one without it
  // is marked in "messages" alone.
  flags.errorCell =
      flags.reasonShown || (state.Refused() && resultName == (state.error.empty() ? "messages" : "error"));
  return flags;
}

bool PipeListModel::IsNumericColumn(int column) const {
  if (IsResultColumn(column)) return ResultColumns()[static_cast<std::size_t>(column - InputColumnCount())].numeric;
  // A column of named choices reads as words, and sorts by its values' texts.
  const BatchColumn* input = header_.columns[static_cast<std::size_t>(column)].input;
  // Columns the calculation does not know, such as the name, are text as well, whatever their
  // cells hold.
  return input != nullptr && ChoicesOf(*input).empty();
}

// The first reason that applies wins: a refusal, then an unused cell, then a default, then an
// override. The refusal comes first because it is what the user has to mend.
QVariant PipeListModel::ToolTip(int row, int column, const CellFlags& flags) const {
  const RowState& state = states_[static_cast<std::size_t>(row)];
  if (flags.atFault || flags.errorCell) return QStringLiteral("Строка не рассчитана: ") + Text(state.Why());
  if (!CellUsed(row, column)) {
    // Asking again as if the surface were not flat tells the two reasons apart: if the mode would
    // then read the column, flatness is what rules it out.
    if (state.flat && ColumnUsedByRow(header_.columns[static_cast<std::size_t>(column)], state.mode, false)) {
      return QStringLiteral("Не используется для плоской поверхности");
    }
    return QStringLiteral("Не используется в режиме %1").arg(state.mode);
  }
  if (IsResultColumn(column)) return {};
  if (const std::string shown = DefaultText(row, column); !shown.empty()) {
    return DefaultTip(*header_.columns[static_cast<std::size_t>(column)].input, shown);
  }
  if (IsOverride(row, column)) {
    return QStringLiteral("Свое значение строки вместо основы ведомости.\n") + Text(BasisLine(basis_));
  }
  return {};
}

QVariant PipeListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  const int column = index.column();
  const RowState& state = states_[static_cast<std::size_t>(row)];
  const bool result = IsResultColumn(column);
  switch (role) {
    // What is shown can differ from what is stored: a refusal's reason, a default or a choice in
    // words may stand in the cell, cut to a drawable length. EditRole gives the stored text, so
    // opening an editor on an empty cell does not turn its default into a value.
    case Qt::DisplayRole: {
      if (FlagsOf(row, column).reasonShown) return QStringLiteral("Не рассчитана: ") + Shown(state.error);
      if (result) return Shown(CellText(row, column));
      const std::string shown = DefaultText(row, column);
      return Shown(InWords(column, shown.empty() ? CellText(row, column) : shown));
    }
    case Qt::ForegroundRole:
      if (!result && !DefaultText(row, column).empty()) return QBrush(kDefaultTextColour);
      return {};
    case Qt::EditRole: return Text(CellText(row, column));
    case kSortRole:
      // Sorts by the stored text: an empty cell goes with the cells without a number, even while
      // it shows a default.
      if (IsNumericColumn(column)) return SortNumber(CellText(row, column));
      return Text(CellText(row, column));
    case Qt::BackgroundRole: {
      const CellFlags flags = FlagsOf(row, column);
      // A fault outranks the grey of an unused cell, so the cell that caused a refusal stays
      // visible even if the row's mode does not read it.
      if (flags.atFault || flags.errorCell) return QBrush(kFaultColour);
      if (!CellUsed(row, column)) return QBrush(kUnusedColour);
      if (result) return QBrush(kResultColour);
      return {};
    }
    case Qt::ToolTipRole: return ToolTip(row, column, FlagsOf(row, column));
    case Qt::FontRole: {
      if (!IsOverride(row, column)) return {};
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    case Qt::AccessibleDescriptionRole:
      // Given for every cell of a refused row, so a screen reader tells of the refusal wherever
      // the user stands in it, without relying on colour.
      if (state.Refused()) return QStringLiteral("Строка не рассчитана: ") + Text(state.Why());
      if (!CellUsed(row, column)) return QStringLiteral("не используется в этой строке");
      return {};
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(IsNumericColumn(column) ? Qt::AlignRight | Qt::AlignVCenter
                                                         : Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
  }
}

QVariant PipeListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return section + 1;
    // The section is checked against the states before they are indexed.
    if (role == Qt::ToolTipRole && section >= 0 && section < static_cast<int>(states_.size()) &&
        states_[static_cast<std::size_t>(section)].Refused())
      return QStringLiteral("Строка не рассчитана: ") + Text(states_[static_cast<std::size_t>(section)].Why());
    return {};
  }
  if (section < 0 || section >= columnCount()) return {};
  const bool result = IsResultColumn(section);
  const std::string name = result ? ResultColumns()[static_cast<std::size_t>(section - InputColumnCount())].name
                                  : header_.columns[static_cast<std::size_t>(section)].name;
  switch (role) {
    // A file's header cell may be a megabyte long: the header, the columns menu and a screen
    // reader get its excerpt, measured and drawn at once; the file keeps the cell whole.
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
      // The engineer's caption with its unit; a column the list carries keeps its own name.
      const char* caption =
          result ? ResultColumnCaptions(name).caption : nullptr;
      if (caption != nullptr) return QString::fromUtf8(caption);
      return result ? Text(QuotedExcerpt(name))
                    : Text(QuotedExcerpt(HeaderColumnCaption(header_.columns[static_cast<std::size_t>(section)])));
    }
    // The name the column has in the file, where DisplayRole may give a caption instead.
    case kColumnNameRole: return Text(QuotedExcerpt(name));
    case Qt::ToolTipRole: {
      const QString file = QStringLiteral("\nСтолбец файла: ") + Text(QuotedExcerpt(name));
      if (result) {
        const char* caption = ResultColumnCaption(name);
        return QStringLiteral("Расчет: ") + (caption != nullptr ? QString::fromUtf8(caption) : Text(name)) + file;
      }
      return ColumnHint(header_.columns[static_cast<std::size_t>(section)]) + file;
    }
    default: return {};
  }
}

Qt::ItemFlags PipeListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  if (IsResultColumn(index.column())) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Left selectable, so a selection can run across it, but neither enabled nor editable. This
  // governs the view only: setData and Paste do not ask CellUsed.
  if (!CellUsed(index.row(), index.column())) return Qt::ItemIsSelectable;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool PipeListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || IsResultColumn(index.column())) return false;
  const std::string after = Utf8(value.toString());
  const std::string before = CellText(index.row(), index.column());
  // Closing an editor without a change must not leave an empty step in the undo stack.
  if (after == before) return false;
  EditCells({{index.row(), index.column(), before, after}}, QStringLiteral("Изменение ячейки"));
  return true;
}

InputRecord PipeListModel::BlankRecord() const {
  InputRecord record;
  record.cells.resize(header_.columns.size());
  // A new section starts in mode 1; every other cell empty takes the window's initial value.
  record.cells[header_.modeIndex].text.assign(1, '1');
  return record;
}

// Cells whose text stays the same are dropped, and if none is left nothing is pushed. Pushing runs
// the command's redo at once, so there is no separate step to apply the edit.
void PipeListModel::EditCells(std::vector<CellChange> changes, const QString& what) {
  changes.erase(std::remove_if(changes.begin(), changes.end(),
                               [](const CellChange& change) { return change.before == change.after; }),
                changes.end());
  if (changes.empty()) return;
  undo_.push(new CellsEdit(*this, std::move(changes), what));
}

void PipeListModel::AddRows(int count) {
  InsertRowsAt(rowCount(), count);
}

void PipeListModel::InsertRowsAt(int row, int count) {
  if (count <= 0) return;
  // A place before the first row becomes 0, and one past the end appends.
  row = std::clamp(row, 0, rowCount());
  std::vector<std::pair<int, InputRecord>> rows;
  // Each place is where the row will stand once those before it are in: three rows at 4 take 4, 5
  // and 6, which PutRecords handles as one run.
  for (int i = 0; i < count; ++i) rows.emplace_back(row + i, BlankRecord());
  undo_.push(new RowsInsertion(*this, std::move(rows), QStringLiteral("Добавление строк")));
}

void PipeListModel::DuplicateRows(std::vector<int> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  if (rows.empty()) return;
  std::vector<std::pair<int, InputRecord>> copies;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    InputRecord copy = records_[static_cast<std::size_t>(rows[i])];
    // Every copy goes right below its original, allowing for the copies already put in above. For
    // rows 2 and 5 the places are 2 + 0 + 1 = 3 and 5 + 1 + 1 = 7: the first copy has moved row 5
    // to 6. This needs the rows sorted and without repeats.
    copies.emplace_back(rows[i] + static_cast<int>(i) + 1, std::move(copy));
  }
  undo_.push(new RowsInsertion(*this, std::move(copies), QStringLiteral("Дублирование строк")));
}

void PipeListModel::DeleteRows(std::vector<int> rows) {
  if (rows.empty()) return;
  undo_.push(new RowsRemoval(*this, std::move(rows), QStringLiteral("Удаление строк")));
}

// Lines fill the given rows in order, and lines left over get new rows at the end of the list;
// given rows beyond the last line are untouched. Tabs part the cells, starting at the column, and
// cells that would pass the last input column are dropped.
void PipeListModel::Paste(const std::vector<int>& rows, int column, const QString& text) {
  QString body = text;
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // A copied block usually ends with a line break, which would otherwise count as one more, empty
  // line and blank out a cell or add a row.
  if (body.endsWith(QLatin1Char('\n'))) body.chop(1);
  if (body.isEmpty() || column < 0 || IsResultColumn(column)) return;
  const QStringList lines = body.split(QLatin1Char('\n'));
  // The macro makes the added rows and the changed cells a single step, so one undo takes back the
  // whole paste.
  undo_.beginMacro(QStringLiteral("Вставка"));
  std::vector<int> targets(rows.begin(), rows.begin() + std::min(rows.size(), static_cast<std::size_t>(lines.size())));
  // Five lines on two given rows leave 3 missing; in a list of 10 rows these become rows 10, 11
  // and 12, counted from 0.
  const int missing = static_cast<int>(lines.size()) - static_cast<int>(targets.size());
  if (missing > 0) {
    const int first = rowCount();
    // The rows must be there before the loop below, which reads the present text of each target
    // cell for the undo.
    AddRows(missing);
    for (int i = 0; i < missing; ++i) targets.push_back(first + i);
  }
  std::vector<CellChange> changes;
  for (int i = 0; i < lines.size(); ++i) {
    const int row = targets[static_cast<std::size_t>(i)];
    const QStringList cells = lines[i].split(QLatin1Char('\t'));
    for (int j = 0; j < cells.size() && column + j < InputColumnCount(); ++j) {
      changes.push_back({row, column + j, CellText(row, column + j), Utf8(cells[j])});
    }
  }
  EditCells(std::move(changes), QStringLiteral("Вставка"));
  undo_.endMacro();
}

void PipeListModel::RecalculateAll() {
  for (std::size_t i = 0; i < records_.size(); ++i) states_[i] = ComputeRowState(header_, records_[i], tables_, basis_);
  // An empty list has no last row to name in the signal, so only the totals' listeners are told.
  if (!records_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  emit resultsChanged();
}

// Renews the state alone and emits nothing; the caller has to announce the change.
void PipeListModel::Recompute(int row) {
  states_[static_cast<std::size_t>(row)] = ComputeRowState(header_, records_[static_cast<std::size_t>(row)], tables_, basis_);
}

// Serves both directions: with after true it writes the new texts, with false the former ones. A
// record too short for the column is lengthened first, and stays so when the text is put back.
void PipeListModel::SetCellTexts(const std::vector<CellChange>& changes, bool after) {
  int first = rowCount();
  int last = -1;
  for (const CellChange& change : changes) {
    std::vector<InputCell>& cells = records_[static_cast<std::size_t>(change.row)].cells;
    const auto c = static_cast<std::size_t>(change.column);
    if (cells.size() <= c) cells.resize(c + 1);
    cells[c].text = after ? change.after : change.before;
    // A carried column keeps a workbook number only while the text is one.
    cells[c].isNumber = CellNumber(cells[c].text).has_value();
    first = std::min(first, change.row);
    last = std::max(last, change.row);
  }
  std::vector<int> rows;
  for (const CellChange& change : changes) rows.push_back(change.row);
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // Each touched row is computed once, however many of its cells changed: 12 cells over 3 rows
  // cost 3 computations.
  for (int row : rows) Recompute(row);
  // Whole rows are announced, not just the edited cells, because an edit can change the results
  // and which other cells are in use. Untouched rows between the first and the last are included.
  if (last >= 0) emit dataChanged(index(first, 0), index(last, columnCount() - 1));
  emit resultsChanged();
}

// The places are those the records will have when all are in, so they must come in ascending
// order. Places 3, 4 and 7 make two runs: 3–4 goes in first, and only then does 7 mean the right
// spot.
void PipeListModel::PutRecords(const std::vector<std::pair<int, InputRecord>>& records) {
  std::size_t i = 0;
  while (i < records.size()) {
    // A run of consecutive places goes in at once.
    std::size_t end = i + 1;
    while (end < records.size() && records[end].first == records[end - 1].first + 1) ++end;
    const int first = records[i].first;
    beginInsertRows({}, first, first + static_cast<int>(end - i) - 1);
    for (std::size_t k = i; k < end; ++k) {
      const auto place = static_cast<std::ptrdiff_t>(records[k].first);
      records_.insert(records_.begin() + place, records[k].second);
      // The state goes in together with its record, before endInsertRows, since views may ask for
      // the new rows as soon as that is called.
      states_.insert(states_.begin() + place, ComputeRowState(header_, records[k].second, tables_, basis_));
    }
    endInsertRows();
    i = end;
  }
  emit resultsChanged();
}

// Takes the rows out and returns them with their former places, in the order given, which is the
// form PutRecords needs to restore them. The rows must be ascending and without repeats. For 2, 3
// and 6, row 6 goes first and then 2–3, so the lower numbers still hold when their turn comes.
std::vector<std::pair<int, InputRecord>> PipeListModel::TakeRecords(const std::vector<int>& rows) {
  std::vector<std::pair<int, InputRecord>> taken(rows.size());
  std::size_t end = rows.size();
  while (end > 0) {
    // A run of consecutive places comes out at once, the last run first.
    std::size_t start = end - 1;
    while (start > 0 && rows[start - 1] == rows[start] - 1) --start;
    const int first = rows[start];
    const int last = rows[end - 1];
    beginRemoveRows({}, first, last);
    for (std::size_t k = start; k < end; ++k) {
      // The record is moved out before the erase below destroys what is left at its place; the
      // state is not kept, as PutRecords computes it again.
      taken[k] = {rows[k], std::move(records_[static_cast<std::size_t>(rows[k])])};
    }
    records_.erase(records_.begin() + first, records_.begin() + last + 1);
    states_.erase(states_.begin() + first, states_.begin() + last + 1);
    endRemoveRows();
    end = start;
  }
  emit resultsChanged();
  return taken;
}
