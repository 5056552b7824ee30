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

  QTemporaryDir folder;
  const QString saved = folder.filePath(QStringLiteral("сеть.csv"));
  Fault error;
  ASSERT_TRUE(WriteListFile(saved.toStdString(), model, error)) << error.english;
  const std::string written = Contents(saved);
  EXPECT_NE(written.find(";norms;"), std::string::npos) << "the norms column is added to the file";
  // lavior-calc carries the window's result columns through as other columns and adds its own:
  // every line of its output is the saved line followed by the same results again.
  const QStringList savedLines = QString::fromStdString(written).split(QLatin1Char('\n'));
  const QStringList calcLines =
      QString::fromStdString(LaviorCalcOutput(saved, folder.filePath(QStringLiteral("calc.csv")))).split(QLatin1Char('\n'));
  ASSERT_EQ(calcLines.size(), savedLines.size());
  const auto results = static_cast<qsizetype>(ResultColumns().size());
  for (qsizetype i = 1; i < savedLines.size() - 1; ++i) {
    const QStringList savedCells = savedLines[i].split(QLatin1Char(';'));
    EXPECT_EQ(calcLines[i], savedLines[i] + QLatin1Char(';') + savedCells.mid(savedCells.size() - results).join(QLatin1Char(';')))
        << "line " << i;
  }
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
  EXPECT_EQ(norms.data(Qt::DisplayRole).toString(), QStringLiteral("sp61"));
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
