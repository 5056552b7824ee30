// One calculation of each mode on the worked examples' inputs, its calculation record written
// as it goes: the pure calculation on typed inputs, and the window's way through a parameter
// set and the display. Targets: mode 1 under 1,7 µs, mode 5 under 3,1 µs; the product to order
// and the check at its installed thickness add under 1 µs to a calculation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/calculate.h"
#include "engine/heat_transfer.h"
#include "engine/installed_check.h"
#include "engine/product_order.h"
#include "engine/rounded_pi.h"
#include "engine/sp61_norms.h"
#include "fields/calc_engine.h"
#include "fields/field_table.h"
#include "fields/field_text.h"
#include "fields/mode_option.h"

namespace {

class SilentDisplay : public CalcDisplay {
 public:
  void InfoBox(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
  void ShowThickness(double thickness) override { benchmark::DoNotOptimize(thickness); }
};

const CalcInputs kNormLoss = NormLossInputs{.airTemp = 20, .pipeDiameter = 0.108, .coolantTemp = 350,
                                            .surface = Surface::Pipe};
const CalcInputs kCondensation = CondensationInputs{.airTemp = 20, .pipeDiameter = 0.108, .mediumTemp = 5,
                                                    .humidity = 60, .surface = Surface::Pipe};
const CalcInputs kSurfaceTemp = SurfaceTempInputs{.airTemp = 20, .pipeDiameter = 0.108, .coolantTemp = 350,
                                                  .surfaceTemp = 45, .surface = Surface::Pipe};
const CalcInputs kFreezing =
    FreezingInputs{.airTemp = -20, .pipeDiameter = 0.108, .wallThicknessMm = 5, .waterTemp = 20, .stopHours = 20};
const CalcInputs kChannel = ChannelInputs{.groundTemp = 5,
                                          .groundLambda = 1.8,
                                          .channelDepth = 2.0,
                                          .channelHeight = 0.555,
                                          .channelWidth = 0.555,
                                          .pipeDiameter = 0.108,
                                          .supplyTemp = 65,
                                          .returnTemp = 50};

void Calculation(benchmark::State& state, const CalcInputs& inputs) {
  for (auto _ : state) {
    const CalcOutcome outcome = Calculate(inputs);
    benchmark::DoNotOptimize(outcome.thickness);
    benchmark::DoNotOptimize(outcome.record.results.count);
  }
}

// Mode 1 under SP 61.13330.2012, on the tables as shipped.
void Sp61Calculation(benchmark::State& state) {
  const Sp61Norms norms = LoadSp61Norms(LAVIOR_NORMS_DIR, "");
  NormLossInputs inputs = std::get<NormLossInputs>(kNormLoss);
  inputs.norms = {.base = NormBase::Sp61, .sp61Tables = &norms};
  for (auto _ : state) {
    const CalcOutcome outcome = Calculate(inputs);
    benchmark::DoNotOptimize(outcome.thickness);
  }
}

// What a design adds after its calculation: the order for its thickness and the check of the
// layer ordered. The inputs are pipes of modes 1 to 4.
void OrderAndCheck(benchmark::State& state, const CalcInputs& calcInputs) {
  const CalcOutcome design = Calculate(calcInputs);
  for (auto _ : state) {
    std::visit(
        [&](const auto& inputs) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(inputs)>, ChannelInputs>) {
            const ProductOrder order =
                OrderProduct(design.thickness, Surface::Pipe, inputs.pipeDiameter, 1.0);
            const InstalledCheck check = CheckInstalled(inputs, design, order.InstalledThickness());
            benchmark::DoNotOptimize(order.material);
            benchmark::DoNotOptimize(check.status);
          }
        },
        calcInputs);
  }
}

// One damped step of the outer-diameter iteration: an exp waiting on a division, each step on
// the one before. A list's rows take about 60 of them (batch_bench's damped_steps_per_row), and
// no reordering can overlap them without changing the numbers, so their time is the floor of a
// row. The arguments are those of a 108 mm pipe at 350 °C in mode 1.
void DampedStep(benchmark::State& state) {
  const double d = 0.108;
  const double lambda = InsulationLambda((350.0 + 20.0) * 0.5);
  double a = std::log(d) + kTwoPi * lambda * (350.0 - 20.0) / 105.0;
  const double b = 2.0 * lambda / 11.0;
  long long steps = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    const OuterDiameter outer = SolveOuterDiameter(d, a, b);
    benchmark::DoNotOptimize(outer.diameter);
    steps += outer.dampedSteps;
  }
  state.counters["steps_per_second"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
  state.counters["time_per_step"] = benchmark::Counter(
      static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The window's calculate button: the fields read into the set, the typed inputs built from it,
// the outcome written back and shown.
struct WindowInputs {
  int mode;
  int pipe;
  std::map<int, std::string> fields;  // by slot; other fields keep their initial texts
};

void WindowCalculation(benchmark::State& state, const WindowInputs& inputs) {
  SilentDisplay display;
  CalcEngine engine(display);
  FieldFormats formats;
  engine.CurMode = inputs.mode;
  OptionFlag(engine, ModeOption::Object, inputs.mode) = inputs.pipe;
  const auto textOf = [&inputs](int slot) {
    const auto given = inputs.fields.find(slot);
    return given != inputs.fields.end() ? given->second : std::string(InitialFieldText(slot));
  };
  for (auto _ : state) {
    CalculateCommand(engine, formats, textOf, [](int, const std::string&) {}, display);
    benchmark::DoNotOptimize(engine.LastOutcome(inputs.mode).thickness);
  }
}

const WindowInputs kWindowNormLoss{1, 1, {{slot::AirTemp, "20"}, {slot::PipeDiameter, "108"}, {slot::CoolantTemp, "350"}}};
const WindowInputs kWindowChannel{5, 0, {{slot::SupplyTemp, "65"}}};

BENCHMARK_CAPTURE(Calculation, mode1_norm_loss, kNormLoss);
BENCHMARK_CAPTURE(Calculation, mode2_condensation, kCondensation);
BENCHMARK_CAPTURE(Calculation, mode3_surface_temp, kSurfaceTemp);
BENCHMARK_CAPTURE(Calculation, mode4_freezing, kFreezing);
BENCHMARK_CAPTURE(Calculation, mode5_channel, kChannel);
BENCHMARK(Sp61Calculation)->Name("Calculation/mode1_sp61");
BENCHMARK(DampedStep);
BENCHMARK_CAPTURE(OrderAndCheck, mode1_norm_loss, kNormLoss);
BENCHMARK_CAPTURE(OrderAndCheck, mode2_condensation, kCondensation);
BENCHMARK_CAPTURE(OrderAndCheck, mode3_surface_temp, kSurfaceTemp);
BENCHMARK_CAPTURE(OrderAndCheck, mode4_freezing, kFreezing);
BENCHMARK_CAPTURE(WindowCalculation, mode1_norm_loss, kWindowNormLoss);
BENCHMARK_CAPTURE(WindowCalculation, mode5_channel, kWindowChannel);

}  // namespace
