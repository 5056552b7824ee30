#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_header.h"
#include "batch/batch_row.h"
#include "batch/input_record.h"
#include "documents/list_totals.h"

struct Sp61Norms;

// A pipe list computed for its documents: the rows that carry something, in the order given,
// each calculated as lavior-calc and the list window calculate it, with its record. The window
// and lavior-calc hand the same header and rows, so their documents are the same.
struct ListSection {
  std::size_t row = 0;  // the row's place in the list
  std::string name;     // the name column's cell, or «строка N»
  RowCalculation calculation;
  SectionAmounts amounts;

  bool Refused() const;
  // Why the row was not calculated, in Russian, or "".
  std::string Why() const;
};

struct ComputedList {
  const BatchHeader* header = nullptr;
  const std::vector<InputRecord>* records = nullptr;
  std::vector<ListSection> sections;
  ListTotals totals;

  // The text of a cell of the list as a document prints it, by the list window's numbering: the
  // header's columns, then the result columns; a refused row's «error» cell says why in Russian.
  std::string CellText(const ListSection& section, std::size_t column) const;
  std::size_t ColumnCount() const;
  // What a column is printed under: its Russian caption with the unit.
  std::string ColumnCaption(std::size_t column) const;
  bool NumericColumn(std::size_t column) const;
};

// rows: the places of the rows to compute, in order; blank rows among them are passed over.
// header and records must outlive the result. basis: what the rows' empty design cells stand for
// (the list window's own basis; lavior-calc's by default).
ComputedList ComputeList(const BatchHeader& header, const std::vector<InputRecord>& records,
                         const std::vector<std::size_t>& rows, const Sp61Norms* sp61Tables,
                         const RowDesignSettings& basis = kBuiltInDesign);
// Every row of the list, in its order.
ComputedList ComputeWholeList(const BatchHeader& header, const std::vector<InputRecord>& records,
                              const Sp61Norms* sp61Tables, const RowDesignSettings& basis = kBuiltInDesign);

// The column a section is named by: the header's name column, else its first column that is no
// input (as the list window names a row), or none.
std::optional<std::size_t> NameColumnOf(const BatchHeader& header);
