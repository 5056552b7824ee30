#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>

#include "fields/report_values.h"
#include "fields/calc_display.h"
#include "fields/calc_engine.h"
#include "report/fill_report.h"
#include "report/report_page.h"
#include "report/report_pdf.h"

namespace {

class SilentDisplay : public CalcDisplay {
 public:
  void InfoBox(const std::string&) override {}
  void ShowThickness(double) override {}
};

// The print button's work without the dialog: fill the page of the channel report (the
// fullest one) and render it to a one-page PDF in memory.
void FillAndRenderReportPdf(benchmark::State& state) {
  SilentDisplay display;
  CalcEngine engine(display);
  engine.CurMode = 5;
  SlotValues& values = engine.ParamSet[5];
  values[5] = 0.05;
  values[17] = 5.0;
  values[18] = 1.8;
  values[19] = 2.0;
  values[20] = 0.555;
  values[21] = 0.555;
  values[23] = 0.108;
  values[24] = 90.0;
  values[27] = 50.0;
  values[29] = 45.23;
  values[30] = 20.04;

  for (auto _ : state) {
    ReportPage page;
    FillReport(ReportValuesOf(engine), page);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!WriteReportPdf(page, pdf, nullptr)) state.SkipWithError("the PDF could not be written");
    benchmark::DoNotOptimize(pdf.data().size());
  }
}
BENCHMARK(FillAndRenderReportPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Fonts and the PDF writer need a GUI application, not a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
