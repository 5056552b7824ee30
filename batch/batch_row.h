#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch_header.h"
#include "engine/calc_inputs.h"
#include "engine/design.h"
#include "engine/product_order.h"
#include "engine/surface_limits.h"
#include "input_record.h"

// One data row of a pipe list: its cells understood by the header, calculated exactly as the
// window's calculate button would, and the result cells written after the input cells. Shared by
// lavior-calc and the pipe-list window, so a list gives the same results in both.

// The result cells of a row, as texts (numbers with a decimal comma).
struct RowResults {
  std::string result;
  std::string messages;
  std::string thicknessMm;
  std::string thicknessM;
  std::string norm;
  std::string supplyLoss;
  std::string returnLoss;
  // The norm base, the product to order and the check at the installed thickness.
  std::string normBase;
  std::string supportFactor;
  std::string alphaUsed;
  std::string layers;
  std::string layerMm;
  std::string orderMm;
  std::string installedMm;
  std::string materialM3;
  std::string claddingM2;
  std::string installedFlux;
  std::string installedSurfaceTemp;
  std::string check;
  std::string error;
};

struct ResultColumn {
  const char* name;         // the file's identifier
  const char* caption;      // for a table's header and a printed schedule: short, with the unit
  const char* description;  // what the column holds, in full
  std::string RowResults::*cell;
  bool numeric;
};

// The result columns, in the order they follow the input columns.
std::span<const ResultColumn> ResultColumns();
// Whether a folded column name is one of them: a list written before is read with its results.
bool IsResultColumnName(std::string_view folded);

// An input cell the row gives: trimmed, not empty, pointing into the row's record.
struct GivenCell {
  const BatchColumn* column;
  std::string_view text;
  double number = 0.0;  // a field's value by the window's reading rule
};

// A row's design settings: an empty cell leaves the default.
struct RowDesignSettings {
  NormBase base = NormBase::SnipBuiltIn;
  std::optional<double> supportFactor;
  std::optional<double> regionFactor;
  std::optional<double> channelRegionFactor;  // a row's k_region gives both
  std::optional<double> outerAlpha;
  double compaction = kDefaultCompaction;
  std::vector<double> stockMm;  // empty: the default stock
  bool equalLayers = false;     // every layer of one stock thickness
  SurfaceLimits surfaceLimits;  // what the checks of modes 1 and 3 hold the surface to
  std::optional<double> pipeLength;   // m, for a pipe
  std::optional<double> surfaceArea;  // m², for a flat surface

  bool operator==(const RowDesignSettings&) const = default;
};

// What a row's empty design cells mean to lavior-calc: the built-in norms and product.
inline const RowDesignSettings kBuiltInDesign{};

struct RowCalculation {
  std::string error;                        // why the row was not computed, or ""
  std::string errorRussian;                 // the same, said in Russian
  std::optional<std::size_t> errorColumn;   // the header column to blame, where one is
  int mode = 0;                             // 0 until the mode cell is understood
  std::vector<GivenCell> given;             // valid while the record is
  RowDesignSettings settings;
  CalcInputs inputs;                        // valid when computed
  Design design;                            // valid when computed
  RowResults results;

  bool Computed() const { return error.empty(); }
};

bool IsBlankRow(const InputRecord& record);

// Whether the inputs are of a flat surface, whose calculation reads no pipe diameter.
bool IsFlat(const CalcInputs& inputs);

// Understands and calculates one data row; `into` is reused from row to row so a long list
// allocates nothing once its longest row has been seen. sp61Tables: the tables loaded at start,
// for rows that choose SP 61 (without them such a row is refused by its calculation). basis: what
// the row's empty design cells stand for.
void CalculateRow(const BatchHeader& header, const InputRecord& record, const Sp61Norms* sp61Tables,
                  RowCalculation& into, const RowDesignSettings& basis = kBuiltInDesign);

// The value of a cell that is one whole number text in the window's reading, or none.
std::optional<double> CellNumber(std::string_view cell);
