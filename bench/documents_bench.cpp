// The explanatory note of a 1 000-section list, made and written as PDF: the target is 10 s.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <string>
#include <vector>

#include "batch/batch_header.h"
#include "documents/document_painter.h"
#include "documents/list_sections.h"
#include "documents/note_document.h"
#include "documents/text_metrics.h"
#include "list_line.h"

namespace {

// Pipes of ten sizes and flat surfaces, indoors and out, a channel every tenth row.
std::vector<InputRecord> ThousandSections() {
  std::vector<InputRecord> rows;
  const int diameters[] = {57, 76, 89, 108, 133, 159, 219, 273, 325, 426};
  for (int i = 0; i < 1000; ++i) {
    const std::string d = std::to_string(diameters[i % 10]);
    const std::string name = "Участок магистрали ТК-" + std::to_string(i) + " — ТК-" + std::to_string(i + 1);
    // Ten diameters and a period of ten coincide here: the channel rows get 426 and the pipe and
    // flat rows the other nine sizes.
    if (i % 10 == 9) {
      // The empty fields keep each value under its header column. Row 9 has channel pipes of 426
      // mm, a supply temperature of 79 and a length of 29.
      rows.push_back(RecordOfLine(name + ";5;;;0;;;;" + d + ";" + std::to_string(70 + i % 40) + ";" + std::to_string(20 + i)));
    } else {
      // The comparison with 0 is a bool, which to_string writes as 1 or 0. Row 0 is thus a flat
      // surface, outdoors, over 5000 h, with a coolant at 80 and a length of 10.
      rows.push_back(RecordOfLine(name + ";1;" + (i % 7 == 0 ? "0" : "1") + ";" + std::to_string(i % 2) + ";" +
                              std::to_string(i % 3 == 0) + ";20;" + d + ";" + std::to_string(80 + i % 300) + ";;;" +
                              std::to_string(10 + i)));
    }
  }
  return rows;
}

void NoteOfAThousandSections(benchmark::State& state) {
  BatchHeader header;
  ReadBatchHeader(RecordOfLine("участок;режим;труба;в_помещении;свыше_5000ч;темп_воздуха;диаметр_мм;темп_теплоносителя;"
                           "диаметр_труб_мм;темп_подачи;длина_м"),
                  "", header);
  const std::vector<InputRecord> rows = ThousandSections();
  DocumentDetails details;
  details.organisation.code = "2024-ТС-ТИ";
  details.date = "01.01.2026";
  for (auto _ : state) {
    // Computing the list is inside the timed loop, so the figure covers calculation, layout and
    // PDF writing, but not the building of the rows.
    const ComputedList list = ComputeWholeList(header, rows, nullptr);
    TextMetrics metrics;
    const DocumentPages pages = NoteDocument(list, details, metrics);
    const QByteArray pdf = DocumentPdf(pages, QString::fromUtf8(kNoteName));
    state.counters["sheets"] = static_cast<double>(pages.sheets.size());
    state.counters["pdf_MiB"] = static_cast<double>(pdf.size()) / (1 << 20);
  }
}
BENCHMARK(NoteOfAThousandSections)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while the application object is constructed, so the variable has
  // to be set before that.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
