// One calculation of each mode on the worked examples' inputs, its calculation record written
// as it goes. Targets: under 3 µs for modes 1 to 4, under 6 µs for mode 5.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "engine/calc_engine.h"

namespace {

class SilentDisplay : public CalcDisplay {
 public:
  void InfoBox(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
  void ShowThickness(double thickness) override { benchmark::DoNotOptimize(thickness); }
};

struct ModeInputs {
  int mode;
  int pipe;
  std::vector<std::pair<int, double>> slots;
};

void CalculateMode(benchmark::State& state, const ModeInputs& inputs) {
  SilentDisplay display;
  CalcEngine engine(display);
  engine.CurMode = inputs.mode;
  engine.IsPipe[inputs.mode] = inputs.pipe;
  for (auto _ : state) {
    for (const auto& [slot, value] : inputs.slots) engine.S(slot) = value;
    engine.RunCalculation();
    benchmark::DoNotOptimize(engine.S(slot::Thickness));
    benchmark::DoNotOptimize(engine.Record(inputs.mode).shownThickness);
  }
}

const ModeInputs kNormLoss{1, 1, {{1, 20}, {3, 0.108}, {4, 350}}};
const ModeInputs kCondensation{2, 1, {{1, 20}, {3, 0.108}, {4, 5}, {32, 60}}};
const ModeInputs kSurfaceTemp{3, 1, {{1, 20}, {3, 0.108}, {4, 350}, {7, 45}}};
const ModeInputs kFreezing{4, 1, {{1, -20}, {3, 0.108}, {8, 5}, {11, 20}, {16, 20}}};
const ModeInputs kChannel{
    5, 0, {{17, 5}, {18, 1.8}, {19, 2.0}, {20, 0.555}, {21, 0.555}, {23, 0.108}, {24, 65}, {27, 50}}};

BENCHMARK_CAPTURE(CalculateMode, mode1_norm_loss, kNormLoss);
BENCHMARK_CAPTURE(CalculateMode, mode2_condensation, kCondensation);
BENCHMARK_CAPTURE(CalculateMode, mode3_surface_temp, kSurfaceTemp);
BENCHMARK_CAPTURE(CalculateMode, mode4_freezing, kFreezing);
BENCHMARK_CAPTURE(CalculateMode, mode5_channel, kChannel);

}  // namespace
