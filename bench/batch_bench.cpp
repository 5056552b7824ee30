// The batch calculator end to end on a generated 100,000-row list: parsing, the calculate
// command of every row on a fresh engine, and the CSV output; and the calculations of those
// rows alone, with and without the product to order and its check. lavior-calc itself, as a
// user runs it, on a list file: its time against the README's budget (5 000 rows in 0,1 s), and
// a 100 000-row workbook of its results read back.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "batch/batch_header.h"
#include "batch/batch_job.h"
#include "batch/batch_row.h"
#include "batch/csv.h"
#include "batch/csv_writer.h"
#include "batch/explain_writer.h"
#include "batch/line_reader.h"
#include "engine/calculate.h"

namespace {

std::string GeneratedList(int rows) {
  std::mt19937 random(7);
  const char* diameters[] = {"57", "108", "159", "273", "530"};
  std::string text =
      "mode;pipe;indoor;metal;long_service;air_temp;pipe_diameter_mm;coolant_temp;surface_temp;"
      "wall_mm;water_temp;stop_hours;humidity;channel_pipe_mm;supply_temp\n";
  for (int i = 0; i < rows; ++i) {
    const int mode = 1 + static_cast<int>(random() % 5);
    const std::string d = diameters[random() % 5];
    const std::string air =
        mode == 4 ? "-" + std::to_string(5 + random() % 30) : std::to_string(random() % 30);
    text += std::to_string(mode) + ";1;" + std::to_string(random() % 2) + ";" + std::to_string(random() % 2) +
            ";" + std::to_string(random() % 2) + ";" + air + ";" + d + ";" +
            std::to_string(mode == 2 ? 5 : 100 + random() % 400) + ";45;5,0;20;" +
            std::to_string(5 + random() % 40) + ";60;" + d + ";" + (random() % 2 ? "65" : "110") + "\n";
  }
  return text;
}

// Takes the output and keeps only its length, as a file would.
class CountingSink : public ByteSink {
 public:
  bool Write(std::string_view piece, Fault&) override {
    bytes += piece.size();
    return true;
  }
  std::size_t bytes = 0;
};

// range(1): 1 also writes the explain lines.
void BatchThroughput(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const bool explained = state.range(1) != 0;
  const std::string input = GeneratedList(rows);
  for (auto _ : state) {
    LineReader lines(input);
    CsvReader reader(lines);
    CountingSink sink;
    CsvWriter writer(sink, true);
    CountingSink explainSink;
    ExplainWriter explain(explainSink);
    BatchOptions options;
    if (explained) options.explain = &explain;
    const BatchRun run = RunBatch(reader, writer, options);
    benchmark::DoNotOptimize(sink.bytes);
    benchmark::DoNotOptimize(explainSink.bytes);
    if (run.rows != rows) state.SkipWithError("rows lost");
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["rows_per_second"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BatchThroughput)
    ->ArgNames({"rows", "explain"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// The same rows' calculations alone, their typed inputs made beforehand: what is left of a row
// when reading, rounding and writing take no time, and so the most a list can give.
void DesignsAlone(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const std::string input = GeneratedList(rows);
  std::vector<CalcInputs> inputs;
  LineReader lines(input);
  CsvReader reader(lines);
  InputRecord record;
  BatchHeader header;
  if (!reader.Next(record) || !ReadBatchHeader(record, "", header).Empty()) {
    state.SkipWithError("no header");
    return;
  }
  RowCalculation row;
  while (reader.Next(record)) {
    CalculateRow(header, record, nullptr, row);
    if (row.Computed()) inputs.push_back(row.inputs);
  }
  Design design;
  const ProductSettings product;
  const bool ordered = state.range(1) != 0;
  long long dampedSteps = 0;
  for (auto _ : state) {
    dampedSteps = 0;
    for (const CalcInputs& in : inputs) {
      if (ordered) {
        design = DesignFor(in, product, 1.0);
        benchmark::DoNotOptimize(design.order.material);
      } else {
        design.outcome = Calculate(in);
        benchmark::DoNotOptimize(design.outcome.thickness);
      }
      dampedSteps += design.outcome.record.solverSteps;
    }
  }
  state.counters["rows_per_second"] = benchmark::Counter(static_cast<double>(inputs.size()),
                                                         benchmark::Counter::kIsIterationInvariantRate);
  // Each step waits on the one before (engine_bench's DampedStep): this many of them set the
  // least time a row can take.
  state.counters["damped_steps_per_row"] =
      static_cast<double>(dampedSteps) / static_cast<double>(inputs.size());
}

// range(1): 1 orders the product and checks it, as a list's row does; 0 calculates only.
BENCHMARK(DesignsAlone)
    ->ArgNames({"rows", "ordered"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path made = fs::temp_directory_path() / ("lavior-batch-bench-" + std::to_string(::getpid()));
    fs::create_directories(made);
    return made;
  }();
  return folder;
}

struct FolderRemover {
  ~FolderRemover() { fs::remove_all(Folder()); }
} removeAtExit;

const fs::path& ListFile(int rows) {
  static std::map<int, fs::path> files;
  auto [at, made] = files.try_emplace(rows, Folder() / ("list" + std::to_string(rows) + ".csv"));
  if (made) std::ofstream(at->second, std::ios::binary) << GeneratedList(rows);
  return at->second;
}

// lavior-calc with the arguments, its messages dropped; whether it ended with status 0. cpuSeconds,
// where given, gains the CPU time the run took (user and system): the real time also holds the
// wait for the disk to take the output.
bool RunCalc(std::vector<std::string> arguments, double* cpuSeconds = nullptr) {
  arguments.insert(arguments.begin(), LAVIOR_CALC);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int started = posix_spawn(&child, LAVIOR_CALC, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  const bool ended = started == 0 && ::wait4(child, &status, 0, &usage) == child;
  if (ended && cpuSeconds != nullptr) {
    for (const timeval& spent : {usage.ru_utime, usage.ru_stime}) {
      *cpuSeconds += static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_usec) * 1e-6;
    }
  }
  return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// range(0) rows from a file, range(1): 1 also writes the explain file. The time of the whole run,
// the program's start and its norm tables included.
void CalcFromFile(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const fs::path& list = ListFile(rows);
  std::vector<std::string> arguments = {list.string(), "-o", (Folder() / "out.csv").string()};
  if (state.range(1) != 0)
    arguments.insert(arguments.end(), {"--explain", (Folder() / "out.jsonl").string()});
  double cpuSeconds = 0.0;
  for (auto _ : state) {
    if (!RunCalc(arguments, &cpuSeconds)) state.SkipWithError("lavior-calc failed");
  }
  state.counters["rows_per_second"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["calc_cpu_ms"] =
      benchmark::Counter(cpuSeconds * 1000.0 / static_cast<double>(state.iterations()));
}

BENCHMARK(CalcFromFile)
    ->ArgNames({"rows", "explain"})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 100 000 rows of the README's worked example written as a workbook with every result column
// (some 100 MiB of sheet), and that workbook read again as a list.
void WorkbookRoundTrip(benchmark::State& state) {
  constexpr int kRows = 100000;
  const fs::path list = Folder() / "round_trip.csv";
  {
    std::ofstream out(list, std::ios::binary);
    out << "mode;pipe;indoor;long_service;air_temp;pipe_diameter_mm;coolant_temp;channel_pipe_mm;supply_temp;"
           "section\n";
    for (int row = 0; row < kRows; ++row) {
      out << (row % 3 == 0   ? "1;1;0;0;20;108;350;;;Цех 1\n"
              : row % 3 == 1 ? "1;0;1;1;20;;150;;;Цех 2\n"
                             : "5;;;0;;;;530;110;Цех 3\n");
    }
  }
  const fs::path workbook = Folder() / "round_trip.xlsx";
  const fs::path again = Folder() / "round_trip_again.csv";
  for (auto _ : state) {
    if (!RunCalc({list.string(), "-o", workbook.string()}) ||
        !RunCalc({workbook.string(), "-o", again.string()})) {
      state.SkipWithError("lavior-calc failed");
      break;
    }
  }
  std::ifstream read(again, std::ios::binary);
  const auto lines = std::count(std::istreambuf_iterator<char>(read), std::istreambuf_iterator<char>(), '\n');
  if (lines != kRows + 1) state.SkipWithError("rows lost on the way back");
}

BENCHMARK(WorkbookRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
