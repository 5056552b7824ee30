#pragma once

#include <span>

#include "calc_record.h"

// Which stock thicknesses make up a layer of a given number of mats: the combination whose total
// is the least that reaches the thickness needed; of equal totals, the one with fewer kinds of
// stock, then the one with thicker mats. Each kind is listed thickest first: the thicker mats go
// outside.

struct StockLayers {
  double thicknessMm;  // the stock thickness
  int count;           // how many layers of it
};

// Room for the kinds of one combination: the search varies the last four layers (below them every
// layer is of the largest stock), so at most five kinds take part.
inline constexpr int kMaxStockKinds = 5;
inline constexpr int kFreelyChosenLayers = 4;

struct StockChoice {
  FixedList<StockLayers, kMaxStockKinds> kinds;  // thickest first
  double totalMm = 0.0;

  bool Found() const { return !kinds.empty(); }
};

// stockMm: rising and above zero. layers: at least 1. Every layer of one stock thickness when
// equalLayers is set. Nothing is found when layers × the largest stock falls short.
StockChoice ChooseStock(std::span<const double> stockMm, int layers, double neededMm, bool equalLayers);
