#include <gtest/gtest.h>

#include <QColor>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/design.h"
#include "engine/sp61_norms.h"
#include "fields/calc_engine.h"
#include "fields/design_settings.h"
#include "fields/report_values.h"
#include "pdf_probe.h"
#include "recording_display.h"
#include "report/fill_report.h"
#include "report/page_renderer.h"
#include "report/report_page.h"
#include "report/report_pdf.h"

namespace {

constexpr double kMillimetresPerUnit = 25.4 / 96.0;
constexpr double kToleranceMm = 0.2;

// A mode 1 pipe report with distinct numbers.
void SetUpMode1Pipe(CalcEngine& engine) {
  engine.CurMode = 1;
  engine.IsPipe[1] = 1;
  engine.Indoor[1] = 1;
  engine.ParamSet[1][slot::AirTemp] = 20.0;
  engine.ParamSet[1][slot::PipeDiameter] = 0.108;
  engine.ParamSet[1][slot::CoolantTemp] = 350.0;
  engine.ParamSet[1][slot::Thickness] = 0.0456;
  engine.ParamSet[1][slot::NormFlux] = 35.74;
}

// The first word of a label, and the label's top-left corner in 1/96 inch from the sheet's
// corner, as laid out.
struct Placement {
  const char* word;
  int left;
  int top;
};

const Placement kPlacements[] = {
    // Header
    {"KARVELT", 96, 80},
    {"®", 212, 72},
    {"АО", 544, 80},
    {"Программа", 600, 112},
    {"Дата:", 600, 146},
    // Body
    {"Вид", 96, 184},
    {"Расчет", 192, 184},
    {"Характеристика", 96, 232},
    {"Объект", 104, 256},  // QRLabel7 wraps into four lines level with the object block
    {"Расположение", 104, 272},
    {"Тепловая", 104, 288},
    {"Покрытие", 104, 304},
    {"Труба", 488, 256},
    {"ЛАВИОР", 488, 288},
    {"Неметаллическое", 488, 304},
    {"Данные", 96, 336},
    {"Диаметр", 104, 360},
    {"108,0", 496, 358},
    {"350,0", 496, 390},
    {"35,7", 496, 486},
    {"Результаты", 96, 672},
    {"45,6", 496, 702},
    // Footer: the brand; the organisation's lines are blank until set (see below)
    {"KARVELT", 568, 832},
    {"®", 680, 824},
};

class RenderedReport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    RecordingDisplay display;
    CalcEngine engine(display);
    SetUpMode1Pipe(engine);
    QString error;
    ASSERT_TRUE(WriteReportPdf(ReportValuesOf(engine), path_, &error)) << error.toStdString();
  }

  QTemporaryDir folder_;
  QString path_ = folder_.filePath(QStringLiteral("report.pdf"));
};

TEST_F(RenderedReport, IsOneA4Page) {
  const PdfInfo info = ReadPdfInfo(path_);
  EXPECT_EQ(info.pages, 1);
  EXPECT_NEAR(info.widthMm, 210.0, 0.2);
  EXPECT_NEAR(info.heightMm, 297.0, 0.2);
}

TEST_F(RenderedReport, LabelsStandWhereLaidOut) {
  const std::vector<PdfWord> words = PdfWords(path_);
  for (const Placement& placement : kPlacements) {
    SCOPED_TRACE(placement.word);
    const double leftMm = placement.left * kMillimetresPerUnit;
    const double topMm = placement.top * kMillimetresPerUnit;
    const PdfWord* word = NearestWord(words, QString::fromUtf8(placement.word), leftMm, topMm);
    ASSERT_NE(word, nullptr);
    EXPECT_NEAR(word->leftMm, leftMm, kToleranceMm);
    EXPECT_NEAR(word->topMm, topMm, kToleranceMm);
  }
}

TEST_F(RenderedReport, PrintsTodaysDateBesideItsCaption) {
  const std::vector<PdfWord> words = PdfWords(path_);
  const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
  const PdfWord* date = NearestWord(words, today, 640 * kMillimetresPerUnit, 146 * kMillimetresPerUnit);
  ASSERT_NE(date, nullptr);
  EXPECT_NEAR(date->leftMm, 640 * kMillimetresPerUnit, kToleranceMm);
  EXPECT_NEAR(date->topMm, 146 * kMillimetresPerUnit, kToleranceMm);
}

TEST_F(RenderedReport, EmbedsTheLiberationFonts) {
  const std::vector<PdfFont> fonts = PdfFonts(path_);
  for (const char* wanted : {"LiberationSans", "LiberationSans-Bold", "LiberationSerif-Bold"}) {
    SCOPED_TRACE(wanted);
    bool found = false;
    for (const PdfFont& font : fonts) {
      if (font.name != QLatin1String(wanted)) continue;
      found = true;
      EXPECT_TRUE(font.embedded);
    }
    EXPECT_TRUE(found);
  }
}

// The page as printed from the window: the values, then the design and the organisation.
class ReportWithSettings : public ::testing::Test {
 protected:
  void Print(const Design* design, const OrganisationDetails& organisation) {
    ASSERT_TRUE(folder_.isValid());
    RecordingDisplay display;
    CalcEngine engine(display);
    SetUpMode1Pipe(engine);
    ReportPage page;
    FillReport(ReportValuesOf(engine), page);
    FillDesign(design, 1, page);
    FillOrganisation(organisation, page);
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QString error;
    ASSERT_TRUE(WriteReportPdf(page, file, &error)) << error.toStdString();
    file.close();
    words_ = PdfWords(path_);
  }

  // The first word of a line laid out at (left, top), or nullptr.
  const PdfWord* WordAt(const char* word, int left, int top) const {
    const PdfWord* found =
        NearestWord(words_, QString::fromUtf8(word), left * kMillimetresPerUnit, top * kMillimetresPerUnit);
    if (found == nullptr) return nullptr;
    const bool there = std::abs(found->leftMm - left * kMillimetresPerUnit) < kToleranceMm &&
                       std::abs(found->topMm - top * kMillimetresPerUnit) < kToleranceMm;
    return there ? found : nullptr;
  }
  // Words of the footer left of the brand (x below 500 units, from the rule down).
  QStringList FooterWords() const {
    QStringList found;
    for (const PdfWord& word : words_) {
      if (word.topMm > 820 * kMillimetresPerUnit && word.leftMm < 500 * kMillimetresPerUnit)
        found << word.text;
    }
    return found;
  }

  QTemporaryDir folder_;
  QString path_ = folder_.filePath(QStringLiteral("report.pdf"));
  std::vector<PdfWord> words_;
};

// The footer's four lines under the rule carry the user's organisation, no sample firm.
TEST_F(ReportWithSettings, TheFooterCarriesTheOrganisationsDetails) {
  Print(nullptr, {"ООО «Теплопроект»", "г. Казань, ул. Лесная, 5", "Петров П. П.", "Котельная №2"});
  EXPECT_NE(WordAt("ООО", 104, 832), nullptr);
  EXPECT_NE(WordAt("г.", 104, 848), nullptr);
  EXPECT_NE(WordAt("Инженер:", 104, 864), nullptr);
  EXPECT_NE(WordAt("Проект:", 104, 880), nullptr);
  EXPECT_TRUE(FooterWords().contains(QStringLiteral("Котельная")));
  EXPECT_FALSE(FooterWords().contains(QStringLiteral("(образец)")));
}

// Empty details print nothing, not even the lead words; a detail given alone keeps its line.
TEST_F(ReportWithSettings, EmptyDetailsPrintNothing) {
  Print(nullptr, {});
  EXPECT_TRUE(FooterWords().isEmpty()) << FooterWords().join(QLatin1Char(' ')).toStdString();
  Print(nullptr, {"", "", "Петров П. П.", ""});
  EXPECT_EQ(FooterWords(), QStringList({QStringLiteral("Инженер:"), QStringLiteral("Петров"),
                                        QStringLiteral("П."), QStringLiteral("П.")}));
  EXPECT_NE(WordAt("Инженер:", 104, 864), nullptr);
}

// Mode 1 prints the document its norms come from beside «Данные для расчета», and the product
// line beside «Результаты расчета». The worked case: 108 mm, 350 °C, air 20 °C, outdoors, up to
// 5000 h: 93,7 mm under the built-in tables, 138,4 mm under SP 61 (K 1,2, α 26, norm 139 W/m):
// 138,443·1,2 = 166,1 mm > 120, so 2 layers, 120 + 50 mm.
TEST_F(ReportWithSettings, PrintsTheNormDocumentAndTheProductLine) {
  NormLossInputs inputs{20.0, 0.108, 350.0, Surface::Pipe, Location::Outdoors};
  const Design snip = DesignFor(inputs);
  Print(&snip, {});
  EXPECT_NE(WordAt("Нормы", 256, 336), nullptr);
  const auto has = [this](const char* text) {
    return std::any_of(words_.begin(), words_.end(),
                       [text](const PdfWord& word) { return word.text == QString::fromUtf8(text); });
  };
  EXPECT_TRUE(has("2.04.14-88"));
  EXPECT_NE(WordAt("К", 256, 672), nullptr);
  EXPECT_TRUE(has("заказу:"));

  const Sp61Norms tables = LoadSp61Norms(LAVIOR_NORMS_DIR, "");
  inputs.norms = {NormBase::Sp61, &tables};
  const Design sp61 = DesignFor(inputs);
  Print(&sp61, {});
  EXPECT_TRUE(has("61.13330.2012"));
  EXPECT_FALSE(has("2.04.14-88"));
  EXPECT_TRUE(has("слоя:"));
  EXPECT_TRUE(has("120"));
}

TEST(ReportPdf, UnwritablePathIsReportedWithItsName) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("no-such-folder/report.pdf"));
  RecordingDisplay display;
  CalcEngine engine(display);
  SetUpMode1Pipe(engine);
  QString error;
  EXPECT_FALSE(WriteReportPdf(ReportValuesOf(engine), path, &error));
  EXPECT_TRUE(error.contains(path)) << error.toStdString();
  EXPECT_FALSE(QFileInfo::exists(path));
}

// The same renderer on a raster device at twice the unit resolution (192 dpi), over a grey
// ground, so that label backgrounds and clipping show.
class RenderedImage : public ::testing::Test {
 protected:
  static constexpr int kPixelsPerUnit = 2;
  static constexpr QRgb kGround = qRgb(128, 128, 128);

  void SetUp() override {
    RecordingDisplay display;
    CalcEngine engine(display);
    SetUpMode1Pipe(engine);
    FillReport(ReportValuesOf(engine), page_);
  }

  void Render() {
    image_.setDotsPerMeterX(7559);  // 192 dpi
    image_.setDotsPerMeterY(7559);
    image_.fill(kGround);
    QPainter painter(&image_);
    RenderReportPage(page_, painter, QDate(2024, 3, 5));
  }

  QRgb At(double left, double top) const {
    return image_.pixel(static_cast<int>(left * kPixelsPerUnit), static_cast<int>(top * kPixelsPerUnit));
  }

  // Whether any pixel of the unit rectangle is dark (text).
  bool HasInk(int left, int top, int right, int bottom) const {
    for (int y = top * kPixelsPerUnit; y < bottom * kPixelsPerUnit; ++y) {
      for (int x = left * kPixelsPerUnit; x < right * kPixelsPerUnit; ++x) {
        if (qGray(image_.pixel(x, y)) < 64) return true;
      }
    }
    return false;
  }

  bool AllGround(int left, int top, int right, int bottom) const {
    for (int y = top * kPixelsPerUnit; y < bottom * kPixelsPerUnit; ++y) {
      for (int x = left * kPixelsPerUnit; x < right * kPixelsPerUnit; ++x) {
        if (image_.pixel(x, y) != kGround) return false;
      }
    }
    return true;
  }

  ReportPage page_;
  QImage image_{794 * kPixelsPerUnit, 1123 * kPixelsPerUnit, QImage::Format_RGB32};
};

TEST_F(RenderedImage, BlankLabelsKeepTheirWhiteBoxAndTheGroundStaysUntouched) {
  Render();
  EXPECT_EQ(At(290, 532), qRgb(255, 255, 255));  // inside QRN6, set to a single space
  EXPECT_EQ(At(300, 600), kGround);              // between QRN7 and QRN8
  EXPECT_EQ(At(50, 500), kGround);               // the left margin
}

TEST_F(RenderedImage, TextStartsAtTheLabelsLeftEdge) {
  Render();
  // "KARVELT" of QRLabel9 at (96, 80): ink within its first units, none before it.
  EXPECT_TRUE(AllGround(80, 80, 96, 105));
  EXPECT_TRUE(HasInk(96, 80, 100, 105));
  // The printing date's field at (640, 146).
  EXPECT_TRUE(HasInk(640, 146, 646, 163));
}

TEST_F(RenderedImage, TextIsClippedAtTheRightMargin) {
  ASSERT_TRUE(page_.SetCaption("QRD1", QString(40, QLatin1Char('W'))));
  Render();
  EXPECT_TRUE(HasInk(700, 358, 750, 377));
  EXPECT_TRUE(AllGround(758, 358, 794, 377));  // the margin starts at 794 - 37.8 units
}

}  // namespace
