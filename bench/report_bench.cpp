#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>

#include "fields/report_values.h"
#include "report/fill_report.h"
#include "report/report_page.h"
#include "report/report_pdf.h"

namespace {

// The print button's work without the dialog: fill the page of the channel report (the
// fullest one) and render it to a one-page PDF in memory.
void FillAndRenderReportPdf(benchmark::State& state) {
  ReportValues values;
  values.mode = 5;
  values.thickness = 0.05;
  values.groundTemp = 5.0;
  values.groundLambda = 1.8;
  values.channelDepth = 2.0;
  values.channelHeight = 0.555;
  values.channelWidth = 0.555;
  values.channelPipeDiameter = 0.108;
  values.supplyTemp = 90.0;
  values.returnTemp = 50.0;
  values.supplyLoss = 45.23;
  values.returnLoss = 20.04;

  for (auto _ : state) {
    ReportPage page;
    FillReport(values, page);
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
