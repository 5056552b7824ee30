#include "stock_choice.h"

#include <array>

namespace {

// Depth-first over the non-increasing sequences of stock for the freely chosen layers, thickest
// first, cutting every branch that can no longer reach the thickness or beat the best found.
class Search {
 public:
  Search(std::span<const double> stock, int freeLayers, double fixedMm, int fixedLayers, double neededMm)
      : stock_(stock),
        freeLayers_(freeLayers),
        fixedMm_(fixedMm),
        fixedLayers_(fixedLayers),
        neededMm_(neededMm) {}

  StockChoice Run() {
    Descend(0, static_cast<int>(stock_.size()) - 1, fixedMm_);
    return best_;
  }

 private:
  void Descend(int position, int largestIndex, double totalMm) {
    if (position == freeLayers_) {
      Consider(totalMm);
      return;
    }
    const int remaining = freeLayers_ - position - 1;
    for (int index = largestIndex; index >= 0; --index) {
      const double thickness = stock_[static_cast<std::size_t>(index)];
      const double total = totalMm + thickness;
      // Thinner mats from here on reach even less.
      if (total + remaining * thickness < neededMm_) break;
      // The least this branch can give is already above the best found.
      if (best_.Found() && total + remaining * stock_.front() > best_.totalMm) continue;
      chosen_[static_cast<std::size_t>(position)] = index;
      Descend(position + 1, index, total);
    }
  }

  void Consider(double totalMm) {
    if (totalMm < neededMm_) return;
    StockChoice choice;
    choice.totalMm = totalMm;
    if (fixedLayers_ > 0) choice.kinds.Add({stock_.back(), fixedLayers_});
    for (int position = 0; position < freeLayers_; ++position) {
      const int index = chosen_[static_cast<std::size_t>(position)];
      const double thickness = stock_[static_cast<std::size_t>(index)];
      if (!choice.kinds.empty() && (choice.kinds.end() - 1)->thicknessMm == thickness) {
        ++choice.kinds.items[static_cast<std::size_t>(choice.kinds.count - 1)].count;
      } else {
        choice.kinds.Add({thickness, 1});
      }
    }
    // Found thickest first, so of two equal choices the earlier has the thicker mats.
    if (!best_.Found() || totalMm < best_.totalMm ||
        (totalMm == best_.totalMm && choice.kinds.count < best_.kinds.count)) {
      best_ = choice;
    }
  }

  std::span<const double> stock_;
  int freeLayers_;
  double fixedMm_;
  int fixedLayers_;
  double neededMm_;
  std::array<int, kFreelyChosenLayers> chosen_{};
  StockChoice best_;
};

StockChoice EqualLayers(std::span<const double> stockMm, int layers, double neededMm) {
  StockChoice choice;
  for (double thickness : stockMm) {
    if (layers * thickness >= neededMm) {
      choice.kinds.Add({thickness, layers});
      choice.totalMm = layers * thickness;
      break;
    }
  }
  return choice;
}

}  // namespace

StockChoice ChooseStock(std::span<const double> stockMm, int layers, double neededMm, bool equalLayers) {
  if (equalLayers) return EqualLayers(stockMm, layers, neededMm);
  const int freeLayers = layers < kFreelyChosenLayers ? layers : kFreelyChosenLayers;
  const int fixedLayers = layers - freeLayers;
  return Search(stockMm, freeLayers, fixedLayers * stockMm.back(), fixedLayers, neededMm).Run();
}
