/*
 * Calculates the rows of a list into sections with running totals, and gives their cells out as
 * texts. The column methods share one numbering, the header's columns first and the result columns
 * after them: with 10 header columns, column 12 is ResultColumns()[2]. Sections keep the results
 * but not the input cells, which CellText reads from the records through the section's row.
 */
#include "documents/list_sections.h"

#include <numeric>

#include "batch/column_captions.h"
#include "batch/number_cell.h"
#include "fields/no_insulation.h"

// A refusal without a reason text does not count as one; Why relies on that.
bool ListSection::Refused() const {
  const CalcOutcome& outcome = calculation.design.outcome;
  // A surface that needs no insulation (mode 2 without condensation) is an answer, not a refusal.
  return !calculation.error.empty() ||
         (outcome.Refused() && outcome.refusal != nullptr && !NoInsulationNeeded(outcome.refusal));
}

// The row's own error comes before the design's refusal, in Russian where there is such a text and
// otherwise as it stands.
std::string ListSection::Why() const {
  if (!calculation.error.empty()) {
    return calculation.errorRussian.empty() ? calculation.error : calculation.errorRussian;
  }
  const CalcOutcome& outcome = calculation.design.outcome;
  // With no error, Refused is true only if refusal is not null, so it can be made a string here.
  return Refused() ? outcome.refusal : "";
}

std::optional<std::size_t> NameColumnOf(const BatchHeader& header) {
  if (header.nameIndex) return header.nameIndex;
  for (std::size_t i = 0; i < header.columns.size(); ++i) {
    if (header.columns[i].input == nullptr) return i;
  }
  return std::nullopt;
}

std::size_t ComputedList::ColumnCount() const { return header->columns.size() + ResultColumns().size(); }

std::string ComputedList::CellText(const ListSection& section, std::size_t column) const {
  const std::size_t inputs = header->columns.size();
  if (column >= inputs) {
    const ResultColumn& result = ResultColumns()[column - inputs];
    // The error column is known by its member pointer, not by its place, so the result columns may
    // be reordered.
    if (result.cell == &RowResults::error) return section.Why();
    return section.calculation.results.*(result.cell);
  }
  const InputRecord& record = (*records)[section.row];
  // A record may be shorter than the header; its missing cells read as empty.
  return column < record.cells.size() ? std::string(TrimCell(record.cells[column].text)) : std::string();
}

std::string ComputedList::ColumnCaption(std::size_t column) const {
  const std::size_t inputs = header->columns.size();
  if (column >= inputs) return ResultColumns()[column - inputs].caption;
  return HeaderColumnCaption(header->columns[column]);
}

bool ComputedList::NumericColumn(std::size_t column) const {
  const std::size_t inputs = header->columns.size();
  if (column >= inputs) return ResultColumns()[column - inputs].numeric;
  const BatchColumn* input = header->columns[column].input;
  // A column that is no input counts as text, and so do the two input kinds named here.
  return input != nullptr && input->kind != ColumnKind::NormBase && input->kind != ColumnKind::StockList;
}

ComputedList ComputeList(const BatchHeader& header, const std::vector<InputRecord>& records,
                         const std::vector<std::size_t>& rows, const Sp61Norms* sp61Tables,
                         const RowDesignSettings& basis) {
  ComputedList list;
  list.header = &header;
  list.records = &records;
  const std::optional<std::size_t> nameColumn = NameColumnOf(header);
  list.sections.reserve(rows.size());
  // The places are used unchecked: each must be below records.size().
  for (std::size_t row : rows) {
    const InputRecord& record = records[row];
    if (IsBlankRow(record)) continue;
    ListSection& section = list.sections.emplace_back();
    section.row = row;
    if (nameColumn && *nameColumn < record.cells.size()) section.name = TrimCell(record.cells[*nameColumn].text);
    // Counts from 1 and includes blank rows: the row at place 4 is «строка 5» even if one before
    // it was passed over.
    if (section.name.empty()) section.name = "строка " + std::to_string(row + 1);
    // The order matters: the amounts, and then Refused for the totals, read the calculation filled
    // in here.
    CalculateRow(header, record, sp61Tables, section.calculation, basis);
    section.amounts = AmountsOf(header, record, section.calculation);
    AddToTotals(list.totals, false, section.Refused(), section.amounts);
  }
  return list;
}

ComputedList ComputeWholeList(const BatchHeader& header, const std::vector<InputRecord>& records,
                              const Sp61Norms* sp61Tables, const RowDesignSettings& basis) {
  std::vector<std::size_t> rows(records.size());
  std::iota(rows.begin(), rows.end(), 0);
  return ComputeList(header, records, rows, sp61Tables, basis);
}
