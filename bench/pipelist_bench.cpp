// The list window's work on a long list, without the window: 100 000 rows like the README's
// example opened from a workbook (read and every row computed), recomputed, saved as XLSX and
// as CSV; and a 1 000-row printed schedule written to a PDF file. Opening reports the memory
// the process holds with the list open and the most it held (run it alone for that figure:
// --benchmark_filter=OpenLongWorkbook).

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include "pipelist/list_file.h"
#include "pipelist/list_print.h"
#include "pipelist/pipe_list_model.h"

namespace {

constexpr int kLongList = 100000;
constexpr int kPrintedList = 1000;

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

InputRecord Record(std::initializer_list<const char*> cells) {
  InputRecord record;
  for (const char* cell : cells) record.cells.push_back({cell, false});
  return record;
}

// The README's three rows over and over, each with a section name of its own.
void FillList(PipeListModel& model, int rows) {
  std::vector<InputRecord> records;
  records.reserve(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    InputRecord record;
    switch (i % 3) {
      case 0: record = Record({"", "1", "1", "0", "0", "20", "108", "350", "", ""}); break;
      case 1: record = Record({"", "1", "0", "1", "1", "20", "", "150", "", ""}); break;
      default: record = Record({"", "5", "", "", "0", "", "", "", "530", "110"}); break;
    }
    record.cells[0].text = "участок " + std::to_string(i + 1);
    records.push_back(std::move(record));
  }
  std::string error;
  model.Load(Record({"section", "mode", "pipe", "indoor", "long_service", "air_temp", "pipe_diameter_mm",
                     "coolant_temp", "channel_pipe_mm", "supply_temp"}),
             std::move(records), error);
}

// A figure of /proc/self/status in MB ("VmRSS", "VmHWM").
double MemoryFigure(const std::string& name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(name + ":", 0) == 0) return std::stod(line.substr(name.size() + 1)) / 1024.0;
  }
  return 0.0;
}

// Written by a child process, so that what writing took is not counted as the opening's.
const std::string& LongWorkbook() {
  static const std::string path = [] {
    const std::string file = Folder().filePath(QStringLiteral("long.xlsx")).toStdString();
    const pid_t child = ::fork();
    if (child == 0) {
      PipeListModel model;
      FillList(model, kLongList);
      std::string error;
      ::_exit(WriteListFile(file, model, error) ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      return std::string();
    }
    return file;
  }();
  return path;
}

void OpenLongWorkbook(benchmark::State& state) {
  const std::string& path = LongWorkbook();
  if (path.empty()) state.SkipWithError("the long workbook could not be written");
  for (auto _ : state) {
    ListFileContents contents;
    std::string error;
    if (!ReadListFile(path, contents, error)) state.SkipWithError(error.c_str());
    state.counters["read_MB"] = MemoryFigure("VmRSS");
    PipeListModel model;
    if (!model.Load(std::move(contents.header), std::move(contents.rows), error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(model.rowCount());
    state.counters["open_MB"] = MemoryFigure("VmRSS");
  }
  state.counters["peak_MB"] = MemoryFigure("VmHWM");
}
BENCHMARK(OpenLongWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);

void RecalculateLongList(benchmark::State& state) {
  PipeListModel model;
  FillList(model, kLongList);
  for (auto _ : state) model.RecalculateAll();
}
BENCHMARK(RecalculateLongList)->Unit(benchmark::kMillisecond)->Iterations(3);

void SaveLongList(benchmark::State& state, const char* name) {
  PipeListModel model;
  FillList(model, kLongList);
  const std::string path = Folder().filePath(QString::fromLatin1(name)).toStdString();
  for (auto _ : state) {
    std::string error;
    if (!WriteListFile(path, model, error)) state.SkipWithError(error.c_str());
  }
}
BENCHMARK_CAPTURE(SaveLongList, Xlsx, "saved.xlsx")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(SaveLongList, Csv, "saved.csv")->Unit(benchmark::kMillisecond)->Iterations(3);

void PrintScheduleToPdf(benchmark::State& state) {
  PipeListModel model;
  FillList(model, kPrintedList);
  PrintedTable table;
  for (int row = 0; row < model.rowCount(); ++row) table.rows.push_back(row);
  for (int column = 0; column < model.columnCount(); ++column) table.columns.push_back(column);
  TitleBlock title;
  title.listName = QStringLiteral("long.xlsx");
  title.date = QDate(2026, 1, 1);
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Folder().filePath(QStringLiteral("schedule.pdf")));
    QString error;
    if (!PrintList(printer, model, table, title, &error)) state.SkipWithError(error.toStdString().c_str());
  }
}
BENCHMARK(PrintScheduleToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
