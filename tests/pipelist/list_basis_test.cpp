// The list's design basis: a list that does not name its norms and product takes the user's
// «Параметры», shows what an empty cell stands for, and is saved so that lavior-calc computes
// the same numbers from the file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <QBrush>
#include <QFont>
#include <QProcess>
#include <QTemporaryDir>

#include "batch/csv.h"
#include "batch/line_reader.h"
#include "engine/sp61_norms.h"
#include "list_fixture.h"
#include "pipelist/list_basis.h"
#include "pipelist/list_file.h"

namespace {

const Sp61Norms& ShippedNorms() {
  static const Sp61Norms norms = LoadSp61Norms(LAVIOR_NORMS_DIR, "");
  return norms;
}

RowDesignSettings Sp61Basis() {
  DesignSettings settings;
  settings.norms.base = NormBase::Sp61;
  return BasisOfSettings(settings);
}

std::string Contents(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// lavior-calc's output for the file, "" (with a failure) when it did not run to its end.
std::string LaviorCalcOutput(const QString& input, const QString& output) {
  QProcess calc;
  calc.start(QStringLiteral(LAVIOR_CALC), {QStringLiteral("-o"), output, input});
  if (!calc.waitForFinished(60000)) {
    calc.kill();
    calc.waitForFinished(5000);
    ADD_FAILURE() << "lavior-calc did not end in a minute";
    return {};
  }
  EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
  return Contents(output);
}

// The records of a CSV text, each as its cells' texts.
std::vector<std::vector<std::string>> CsvRecords(const std::string& text) {
  LineReader lines(text);
  CsvReader reader(lines);
  std::vector<std::vector<std::string>> records;
  for (InputRecord record; reader.Next(record);) {
    std::vector<std::string>& cells = records.emplace_back();
    for (const InputCell& cell : record.cells) cells.push_back(cell.text);
  }
  return records;
}

// Saves the list as the window does and runs the file through lavior-calc, which carries the
// window's result columns through as other columns and adds its own: every record of its output
// must be the saved record followed by the same results again. The saved text.
std::string SavedAndCheckedByLaviorCalc(const PipeListModel& model) {
  QTemporaryDir folder;
  const QString saved = folder.filePath(QStringLiteral("сеть.csv"));
  Fault error;
  EXPECT_TRUE(WriteListFile(saved.toStdString(), model, error)) << error.english;
  const std::string written = Contents(saved);
  const auto savedRecords = CsvRecords(written);
  const auto calcRecords = CsvRecords(LaviorCalcOutput(saved, folder.filePath(QStringLiteral("calc.csv"))));
  EXPECT_EQ(calcRecords.size(), savedRecords.size());
  const std::size_t results = ResultColumns().size();
  for (std::size_t i = 1; i < std::min(savedRecords.size(), calcRecords.size()); ++i) {
    std::vector<std::string> expected = savedRecords[i];
    expected.insert(expected.end(), savedRecords[i].end() - static_cast<std::ptrdiff_t>(results), savedRecords[i].end());
    EXPECT_EQ(calcRecords[i], expected) << "record " << i;
  }
  return written;
}

}  // namespace

// The README's list names no norms: under SP 61 in «Параметры» its first pipe is 138,4 mm
// (the SP 61 worked case of the help), not SNiP's 93,7 (README); the file saved from the window
// gives lavior-calc the very same results, byte for byte.
TEST(ListBasis, AListWithoutNormsTakesTheUsersAndIsSavedSoLaviorCalcAgrees) {
  PipeListModel model;
  model.SetDesign(&ShippedNorms(), Sp61Basis());
  LoadLines(model, kReadmeList);
  ASSERT_TRUE(model.BasisIsUsers());
  EXPECT_EQ(Cell(model, 0, "thickness_mm"), "138,4");
  EXPECT_EQ(Cell(model, 0, "norm_base"), "СП 61.13330.2012");

  const std::string written = SavedAndCheckedByLaviorCalc(model);
  EXPECT_NE(written.find(";norms;"), std::string::npos) << "the norms column is added to the file";
}

// The user's surface limits: a 108 mm pipe indoors at 150 °C keeps 45 °C with the ordinary order
// (README's mode 1 rules); with 25 °C for a medium above 100 °C the order goes up, the line above
// the table says so, and the saved file gives lavior-calc the same.
TEST(ListBasis, TheUsersSurfaceLimitsReachTheListAndTheSavedFile) {
  const std::vector<std::string_view> list = {"section;mode;pipe;indoor;air_temp;pipe_diameter_mm;coolant_temp",
                                         "A-1;1;1;1;20;108;150", "B-2;2;1;1;20;57;5"};
  PipeListModel ordinary;
  ordinary.SetDesign(&ShippedNorms(), kBuiltInDesign);
  LoadLines(ordinary, list);
  DesignSettings settings;
  settings.surfaceLimits.indoorsHotMedium = 25.0;
  PipeListModel limited;
  limited.SetDesign(&ShippedNorms(), BasisOfSettings(settings));
  LoadLines(limited, list);
  EXPECT_EQ(BasisLine(limited.Basis()), "Основа: СНиП 2.04.14-88; K_c 1,2; толщины 40…120; t пов. ≤ 25/35/55/60 °C");
  EXPECT_EQ(Cell(limited, 0, "thickness_mm"), Cell(ordinary, 0, "thickness_mm"));
  EXPECT_GT(QString::fromStdString(Cell(limited, 0, "order_mm")).replace(',', '.').toDouble(),
            QString::fromStdString(Cell(ordinary, 0, "order_mm")).replace(',', '.').toDouble());
  const std::string written = SavedAndCheckedByLaviorCalc(limited);
  EXPECT_NE(written.find(";t_limit_indoor_hot"), std::string::npos) << written;

  // A new list has the limits' columns: the user's limit shows in grey where a row reads it (mode
  // 1), and nothing where it does not (mode 2).
  limited.NewList();
  limited.AddRows(2);
  limited.setData(limited.index(0, ColumnNamed(limited, "режим")), QStringLiteral("1"));
  limited.setData(limited.index(1, ColumnNamed(limited, "режим")), QStringLiteral("2"));
  const int limit = ColumnNamed(limited, "t_доп_помещ_выше100");
  ASSERT_GE(limit, 0);
  EXPECT_EQ(limited.index(0, limit).data(Qt::DisplayRole).toString(), QStringLiteral("25"));
  EXPECT_EQ(limited.index(1, limit).data(Qt::DisplayRole).toString(), QString());
}

// Under lavior-calc's own basis the same list is SNiP's, and nothing is added to the file.
TEST(ListBasis, TheBuiltInBasisWritesTheListAsItStands) {
  PipeListModel model;
  model.SetDesign(&ShippedNorms(), kBuiltInDesign);
  LoadLines(model, kReadmeList);
  EXPECT_EQ(Cell(model, 0, "thickness_mm"), "93,7");
  ListWithBasis written;
  EXPECT_FALSE(WriteBasisIntoCells(model.HeaderRecord(), model.Records(), {1, 1, 5}, model.Basis(), written));
}

// A file that names a design column means by an empty cell what lavior-calc means: SNiP, even
// with SP 61 chosen in «Параметры».
TEST(ListBasis, AFileThatNamesItsNormsSpeaksForItself) {
  PipeListModel model;
  model.SetDesign(&ShippedNorms(), Sp61Basis());
  LoadLines(model, {"section;mode;pipe;indoor;air_temp;pipe_diameter_mm;coolant_temp;norms", "A-1;1;1;0;20;108;350;"});
  EXPECT_FALSE(model.BasisIsUsers());
  EXPECT_EQ(Cell(model, 0, "thickness_mm"), "93,7");
}

// A new list is the user's; a row's own cell overrides the basis and is shown so; an empty
// cell the row reads shows in grey what it stands for, and stays empty to edit.
TEST(ListBasis, OverridesAreMarkedAndEmptyCellsShowTheirDefault) {
  PipeListModel model;
  model.SetDesign(&ShippedNorms(), Sp61Basis());
  model.NewList();
  ASSERT_TRUE(model.BasisIsUsers());
  model.AddRows(1);
  const auto set = [&](const char* column, const char* text) {
    model.setData(model.index(0, ColumnNamed(model, column)), QString::fromUtf8(text));
  };
  set("режим", "1");
  set("труба", "1");
  set("в_помещении", "0");
  set("темп_теплоносителя", "350");
  // The diameter left empty is the window's initial 108 mm.
  const QModelIndex diameter = model.index(0, ColumnNamed(model, "диаметр_мм"));
  EXPECT_EQ(diameter.data(Qt::DisplayRole).toString(), QStringLiteral("108"));
  EXPECT_EQ(diameter.data(Qt::EditRole).toString(), QString());
  EXPECT_TRUE(diameter.data(Qt::ForegroundRole).value<QBrush>().color().isValid());
  EXPECT_TRUE(diameter.data(Qt::ToolTipRole).toString().contains(QStringLiteral("по умолчанию")));
  EXPECT_EQ(Cell(model, 0, "thickness_mm"), "138,4");

  const QModelIndex norms = model.index(0, ColumnNamed(model, "нормы"));
  EXPECT_EQ(norms.data(Qt::DisplayRole).toString(), QStringLiteral("СП 61.13330.2012"));
  EXPECT_FALSE(norms.data(Qt::FontRole).value<QFont>().bold());
  set("нормы", "snip");
  EXPECT_EQ(Cell(model, 0, "thickness_mm"), "93,7");
  EXPECT_TRUE(norms.data(Qt::FontRole).value<QFont>().bold());
  EXPECT_TRUE(norms.data(Qt::ToolTipRole).toString().contains(QStringLiteral("Свое значение строки")));
}

// The line above the table names the basis as the user chose it.
TEST(ListBasis, TheBasisLineNamesNormsCompactionAndStock) {
  DesignSettings settings;
  settings.norms.base = NormBase::Sp61;
  settings.compaction = 1.5;
  settings.stockThicknessesMm = {50, 60, 80};
  EXPECT_EQ(BasisLine(BasisOfSettings(settings)), "Основа: СП 61.13330.2012; K рег 1; K_c 1,5; толщины 50…80");
  EXPECT_EQ(BasisLine(kBuiltInDesign), "Основа: СНиП 2.04.14-88; K_c 1,2; толщины 40…120");
}
