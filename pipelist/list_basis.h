#pragma once

#include <string>
#include <vector>

#include "batch/batch_header.h"
#include "batch/batch_row.h"
#include "batch/input_record.h"
#include "fields/design_settings.h"

// A list's design basis: what its rows' empty design cells (norms, coefficients, product) stand
// for. A new list and a list whose file names none of those columns take the user's «Параметры»;
// a file that names them speaks for itself, as lavior-calc reads it (the built-in norms and
// product). A row's own cell overrides the basis.

// The user's settings as a basis; the stock left empty where it is the built-in one.
RowDesignSettings BasisOfSettings(const DesignSettings& settings);

// Whether the column is one of the design basis (norms, coefficients, product; not length or area).
bool IsDesignBasisColumn(const BatchColumn& column);

// Whether the header names a column of the design basis (length and area do not count).
bool NamesDesignBasis(const BatchHeader& header);

// The basis in one line above the table: «Основа: СП 61.13330.2012; K_c 1,2; толщины 40…120».
std::string BasisLine(const RowDesignSettings& basis);

// The basis's own text of a design column, for an empty cell of a row of the mode: "" where the
// basis keeps the default the column's empty cell means to lavior-calc.
std::string BasisCellText(const RowDesignSettings& basis, const BatchColumn& column, int mode);

// The list as it is to be written so that lavior-calc computes the same from the file: where the
// basis is not lavior-calc's own, the columns it sets are added to the header where missing and
// filled into the rows' empty cells. False when the list is written as it stands.
struct ListWithBasis {
  InputRecord headerRecord;
  BatchHeader header;
  std::vector<InputRecord> rows;
};
bool WriteBasisIntoCells(const InputRecord& headerRecord, const std::vector<InputRecord>& rows,
                         const std::vector<int>& modes, const RowDesignSettings& basis, ListWithBasis& written);
