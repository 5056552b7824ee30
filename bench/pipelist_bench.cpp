// The list window's work on a long list: 100 000 rows like the README's example opened from a
// workbook (read and every row computed), the same opened into a window and shown, recomputed,
// saved as XLSX and as CSV; a frame of the window with that list scrolled by many pages, and
// with one cell edited (the row computed again, the totals renewed); and a 1 000-row printed
// schedule written to a PDF file. Opening reports the memory the process holds with the list
// open and the most it held; the scrolled frame, the memory with the list open in its window
// (run each alone for these figures: --benchmark_filter=OpenLongWorkbook,
// --benchmark_filter=ScrollLongListFrame).

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include <QApplication>
#include <QImage>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>

#include "pipelist/list_file.h"
#include "pipelist/list_print.h"
#include "pipelist/pipe_list_model.h"
#include "pipelist/pipe_list_view.h"
#include "pipelist/pipe_list_window.h"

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
  Fault error;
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
      Fault error;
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
    Fault error;
    if (!ReadListFile(path, contents, error)) state.SkipWithError(error.english.c_str());
    state.counters["read_MB"] = MemoryFigure("VmRSS");
    PipeListModel model;
    if (!model.Load(std::move(contents.header), std::move(contents.rows), error))
      state.SkipWithError(error.english.c_str());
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
    Fault error;
    if (!WriteListFile(path, model, error)) state.SkipWithError(error.english.c_str());
  }
}
BENCHMARK_CAPTURE(SaveLongList, Xlsx, "saved.xlsx")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(SaveLongList, Csv, "saved.csv")->Unit(benchmark::kMillisecond)->Iterations(3);

// The long list open in a window of a usual size, its table painted into an image as the screen
// would paint it.
struct OpenWindow {
  PipeListWindow window;
  QImage frame;

  bool Open() {
    if (!window.OpenFile(QString::fromStdString(LongWorkbook()))) return false;
    window.resize(1280, 800);
    window.show();
    QApplication::processEvents();
    frame = QImage(window.View().viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    return window.View().model()->rowCount() == kLongList;
  }
  void Paint() { window.View().viewport()->render(&frame); }
};

void ScrollLongListFrame(benchmark::State& state) {
  OpenWindow open;
  if (!open.Open()) state.SkipWithError("the long list did not open");
  // What the process holds with the long list open in its window.
  state.counters["window_MB"] = MemoryFigure("VmRSS");
  QScrollBar& bar = *open.window.View().verticalScrollBar();
  int top = 0;
  for (auto _ : state) {
    top = (top + 4099) % kLongList;  // a jump of many pages, to rows never painted before
    bar.setValue(top);
    open.Paint();
  }
}
BENCHMARK(ScrollLongListFrame)->Unit(benchmark::kMillisecond);

// The long list opened from its workbook into a window and its first frame shown: the budget is
// 3 s (the README's).
void OpenLongListWindow(benchmark::State& state) {
  LongWorkbook();  // written before the clock runs
  std::optional<OpenWindow> open;
  for (auto _ : state) {
    state.PauseTiming();  // closing the last window is not opening this one
    open.reset();
    state.ResumeTiming();
    open.emplace();
    if (!open->Open()) state.SkipWithError("the long list did not open");
    open->Paint();
  }
  state.counters["budget_s"] = 3.0;
}
BENCHMARK(OpenLongListWindow)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void EditLongListFrame(benchmark::State& state) {
  OpenWindow open;
  if (!open.Open()) state.SkipWithError("the long list did not open");
  QAbstractItemModel& table = *open.window.View().model();
  int diameter = -1;
  for (int column = 0; column < table.columnCount(); ++column) {
    if (table.headerData(column, Qt::Horizontal).toString() == QStringLiteral("pipe_diameter_mm")) diameter = column;
  }
  if (diameter < 0) state.SkipWithError("no diameter column");
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    // The first row is a pipe of mode 1: its thickness, order and the totals change.
    if (!table.setData(table.index(0, diameter), wide ? QStringLiteral("159") : QStringLiteral("108"))) {
      state.SkipWithError("the cell was not edited");
      break;
    }
    open.Paint();
  }
}
BENCHMARK(EditLongListFrame)->Unit(benchmark::kMillisecond);

void PrintScheduleToPdf(benchmark::State& state) {
  PipeListModel model;
  FillList(model, kPrintedList);
  PrintedTable table;
  for (int row = 0; row < model.rowCount(); ++row) table.rows.push_back(row);
  for (int column = 0; column < model.columnCount(); ++column) table.columns.push_back(column);
  TitleBlock title;
  title.listName = QStringLiteral("long.xlsx");
  title.details.date = "01.01.2026";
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
  // The window keeps settings and autosave copies: a run keeps them away from the user's.
  QTemporaryDir home;
  for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
    qputenv(folder, home.filePath(QString::fromLatin1(folder)).toUtf8());
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
