// The list's table: results as lavior-calc computes them, refused rows, the cells a mode does
// not read, undo and redo of every edit, sorting and filtering.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSortFilterProxyModel>

#include "batch/batch_row.h"
#include "list_fixture.h"
#include "pipelist/list_totals.h"
#include "pipelist/name_filter.h"
#include "pipelist/pipe_list_model.h"

namespace {

std::vector<std::vector<std::string>> Snapshot(const PipeListModel& model) {
  std::vector<std::vector<std::string>> rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    std::vector<std::string> cells;
    for (int column = 0; column < model.columnCount(); ++column) cells.push_back(model.CellText(row, column));
    rows.push_back(cells);
  }
  return rows;
}

class PipeListModelTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadLines(model_, kReadmeList); }

  void Edit(int row, const char* column, const char* text) {
    ASSERT_GE(ColumnNamed(model_, column), 0) << column;
    if (Cell(model_, row, column) == text) return;
    ASSERT_TRUE(model_.setData(model_.index(row, ColumnNamed(model_, column)), QString::fromUtf8(text)));
  }

  PipeListModel model_;
};

TEST_F(PipeListModelTest, RowsAreComputedAsLaviorCalcComputesThem) {
  // The README's numbers for its worked example.
  EXPECT_EQ(Cell(model_, 0, "thickness_mm"), "93,7");
  EXPECT_EQ(Cell(model_, 0, "norm"), "146,0");
  EXPECT_EQ(Cell(model_, 1, "thickness_mm"), "109,0");
  EXPECT_EQ(Cell(model_, 2, "thickness_mm"), "35,0");
  EXPECT_EQ(Cell(model_, 2, "messages"), "Ширина канала недостаточна | Высота канала недостаточна");
  EXPECT_EQ(Cell(model_, 2, "q_supply"), "130,00");
  EXPECT_EQ(Cell(model_, 0, "error"), "");
}

struct EditCase {
  const char* what;
  int row;
  const char* column;
  const char* text;
  const char* thicknessMm;  // expected, "" for none
  const char* error;        // a part of the expected refusal, "" for none
};

// The flat surface of row 2 typed over with row 1's inputs gives row 1's README result; every
// cell lavior-calc refuses leaves the thickness empty, never 0.
const EditCase kEdits[] = {
    {"flat surface made the README pipe", 1, "", "", "93,7", ""},
    {"a mode past the last", 0, "mode", "7", "", "столбец 'mode': '7' — не режим 1–5"},
    {"a flag that is no flag", 0, "pipe", "2", "", "столбец 'pipe': '2' — не 0 и не 1"},
    {"a temperature that is no number", 0, "air_temp", "двадцать", "", "'двадцать' — не число"},
    {"an empty mode", 0, "mode", "", "", "'' — не режим 1–5"},
};

TEST_F(PipeListModelTest, EditsRecomputeTheirRow) {
  for (const EditCase& edit : kEdits) {
    SCOPED_TRACE(edit.what);
    SetUp();
    if (std::string_view(edit.column).empty()) {
      Edit(1, "pipe", "1");
      Edit(1, "indoor", "0");
      Edit(1, "long_service", "0");
      Edit(1, "pipe_diameter_mm", "108");
      Edit(1, "coolant_temp", "350");
    } else {
      Edit(edit.row, edit.column, edit.text);
    }
    EXPECT_EQ(Cell(model_, edit.row, "thickness_mm"), edit.thicknessMm);
    const std::string error = Cell(model_, edit.row, "error");
    if (std::string_view(edit.error).empty()) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_NE(error.find(edit.error), std::string::npos) << error;
    }
  }
}

TEST_F(PipeListModelTest, AnyDiameterMayBeTyped) {
  // 100 mm is not on the pick list (89, 108): the row is computed all the same.
  Edit(0, "pipe_diameter_mm", "100");
  EXPECT_EQ(Cell(model_, 0, "error"), "");
  EXPECT_FALSE(model_.States()[0].Refused());
  EXPECT_NE(Cell(model_, 0, "thickness_mm"), "");
  EXPECT_NE(Cell(model_, 0, "thickness_mm"), "93,7");
}

TEST_F(PipeListModelTest, ARefusedRowShowsWhyAndMarksTheCellAtFault) {
  Edit(0, "air_temp", "двадцать");
  const QModelIndex fault = model_.index(0, ColumnNamed(model_, "air_temp"));
  const QModelIndex other = model_.index(0, ColumnNamed(model_, "coolant_temp"));
  EXPECT_TRUE(fault.data(Qt::BackgroundRole).isValid());
  EXPECT_FALSE(other.data(Qt::BackgroundRole).isValid());
  EXPECT_TRUE(fault.data(Qt::ToolTipRole).toString().contains(QStringLiteral("— не число")));
  // A screen reader hears why on every cell of the row.
  EXPECT_TRUE(other.data(Qt::AccessibleDescriptionRole).toString().contains(QStringLiteral("— не число")));
  EXPECT_TRUE(model_.headerData(0, Qt::Vertical, Qt::ToolTipRole).toString().contains(QStringLiteral("не рассчитана")));
  EXPECT_EQ(TotalsOf(model_.States()).refused, 1);
  // The reason stands beside the inputs too, where a computed row shows its result line; the
  // result cell itself stays empty, as lavior-calc writes it.
  const QModelIndex line = model_.index(0, ColumnNamed(model_, "result"));
  EXPECT_TRUE(line.data().toString().startsWith(QStringLiteral("Не рассчитана: столбец 'air_temp'")));
  // The window says why in Russian; a saved list keeps what lavior-calc writes.
  EXPECT_EQ(Cell(model_, 0, "error"), "столбец 'air_temp': 'двадцать' — не число");
  std::size_t error = 0;
  while (ResultColumns()[error].cell != &RowResults::error) ++error;
  EXPECT_EQ(model_.States()[0].results.At(error), "column 'air_temp': 'двадцать' is not a number");
  EXPECT_EQ(Cell(model_, 0, "result"), "");
  EXPECT_TRUE(line.data(Qt::BackgroundRole).isValid());
  // The other rows keep their results.
  EXPECT_EQ(Cell(model_, 1, "thickness_mm"), "109,0");
}

struct UseCase {
  const char* mode;
  const char* pipe;  // the object: 1 a pipe, 0 a flat surface
  const char* column;
  bool used;
};

// From the field table's placements and the modes' options: mode 2 is always indoors, modes 2 to
// 4 ask no hours, modes 4 and 5 no object, location or covering; a flat surface has no diameter
// (the window hides the field), in the modes that ask for the object.
const UseCase kUses[] = {
    {"1", "1", "pipe_diameter_mm", true},  {"1", "1", "channel_pipe_mm", false}, {"1", "1", "long_service", true},
    {"2", "1", "indoor", false},           {"2", "1", "pipe", true},            {"2", "1", "long_service", false},
    {"3", "1", "long_service", false},     {"4", "1", "pipe", false},           {"4", "1", "air_temp", true},
    {"5", "1", "air_temp", false},         {"5", "1", "channel_pipe_mm", true}, {"5", "1", "long_service", true},
    {"5", "1", "section", true},           {"5", "1", "mode", true},
    {"1", "0", "pipe_diameter_mm", false}, {"2", "0", "pipe_diameter_mm", false},
    {"3", "0", "pipe_diameter_mm", false}, {"1", "0", "coolant_temp", true},
    {"4", "0", "pipe_diameter_mm", true},
};

TEST_F(PipeListModelTest, CellsTheRowDoesNotReadAreDisabled) {
  for (const UseCase& use : kUses) {
    SCOPED_TRACE(std::string(use.mode) + " " + use.pipe + " " + use.column);
    Edit(0, "mode", use.mode);
    Edit(0, "pipe", use.pipe);
    const Qt::ItemFlags flags = model_.flags(model_.index(0, ColumnNamed(model_, use.column)));
    EXPECT_EQ(flags.testFlag(Qt::ItemIsEnabled), use.used);
    EXPECT_EQ(flags.testFlag(Qt::ItemIsEditable), use.used);
  }
  const QModelIndex flatDiameter = model_.index(0, ColumnNamed(model_, "pipe_diameter_mm"));
  Edit(0, "mode", "1");
  EXPECT_EQ(flatDiameter.data(Qt::ToolTipRole).toString(), QStringLiteral("Не используется для плоской поверхности"));
  // Results are never typed into.
  EXPECT_FALSE(model_.flags(model_.index(0, ColumnNamed(model_, "thickness_mm"))).testFlag(Qt::ItemIsEditable));
}

TEST_F(PipeListModelTest, EveryEditUndoesAndRedoes) {
  const auto original = Snapshot(model_);
  Edit(0, "coolant_temp", "300");
  model_.AddRows(2);
  model_.InsertRowsAt(1, 1);
  model_.DuplicateRows({0, 3});
  model_.DeleteRows({2, 4});
  model_.Paste({5, 6}, ColumnNamed(model_, "air_temp"), QStringLiteral("10\t109\n-5\t57\n0\t76\n"));
  const auto edited = Snapshot(model_);
  ASSERT_NE(edited, original);
  QUndoStack& undo = model_.UndoStack();
  EXPECT_EQ(undo.count(), 6);
  while (undo.canUndo()) undo.undo();
  EXPECT_EQ(Snapshot(model_), original);
  while (undo.canRedo()) undo.redo();
  EXPECT_EQ(Snapshot(model_), edited);
}

TEST_F(PipeListModelTest, RowOperationsPutRowsWhereTheyBelong) {
  model_.DuplicateRows({0, 2});  // A-1 A-1 B-2 C-3 C-3
  ASSERT_EQ(model_.rowCount(), 5);
  EXPECT_EQ(Cell(model_, 1, "section"), "A-1");
  EXPECT_EQ(Cell(model_, 4, "section"), "C-3");
  EXPECT_EQ(Cell(model_, 4, "thickness_mm"), "35,0");
  model_.DeleteRows({0, 3});  // A-1 B-2 C-3
  EXPECT_EQ(Cell(model_, 0, "section"), "A-1");
  EXPECT_EQ(Cell(model_, 1, "section"), "B-2");
  EXPECT_EQ(Cell(model_, 2, "section"), "C-3");
  model_.InsertRowsAt(1, 1);
  // A new row starts in mode 1, every other cell empty: what lavior-calc gives for a row with
  // nothing but the mode (the window's initial inputs).
  PipeListModel modeOnly;
  LoadLines(modeOnly, {kReadmeList[0], ";1;;;;;;;;"});
  EXPECT_EQ(Cell(model_, 1, "mode"), "1");
  EXPECT_EQ(Cell(model_, 1, "thickness_mm"), Cell(modeOnly, 0, "thickness_mm"));
  EXPECT_NE(Cell(model_, 1, "thickness_mm"), "");
  EXPECT_EQ(Cell(model_, 2, "section"), "B-2");
}

TEST_F(PipeListModelTest, PastePassesOverResultsAndAddsTheRowsItNeeds) {
  const int air = ColumnNamed(model_, "air_temp");
  // Two lines from a spreadsheet, the second beyond the last row, three cells wide from
  // supply_temp, the last input: the extra cell would fall on a result column and is dropped.
  model_.Paste({2}, ColumnNamed(model_, "supply_temp"), QStringLiteral("95\tx\ty\r\n110\tx\ty\r\n"));
  ASSERT_EQ(model_.rowCount(), 4);
  EXPECT_EQ(Cell(model_, 2, "supply_temp"), "95");
  EXPECT_EQ(Cell(model_, 3, "supply_temp"), "110");
  EXPECT_EQ(Cell(model_, 3, "result").find("x"), std::string::npos);
  model_.UndoStack().undo();
  EXPECT_EQ(model_.rowCount(), 3);
  EXPECT_EQ(Cell(model_, 2, "supply_temp"), "110");
  EXPECT_EQ(air, ColumnNamed(model_, "air_temp"));
}

TEST_F(PipeListModelTest, SortsNumbersAsNumbersAndFiltersByText) {
  QSortFilterProxyModel proxy;
  proxy.setSourceModel(&model_);
  proxy.setSortRole(PipeListModel::kSortRole);
  proxy.setFilterKeyColumn(-1);
  const int thickness = ColumnNamed(model_, "thickness_mm");
  proxy.sort(thickness, Qt::AscendingOrder);
  // As texts "109,0" would come first.
  QStringList order;
  for (int row = 0; row < proxy.rowCount(); ++row) order << proxy.index(row, thickness).data().toString();
  EXPECT_EQ(order, (QStringList{"35,0", "93,7", "109,0"}));
  proxy.sort(ColumnNamed(model_, "section"), Qt::DescendingOrder);
  EXPECT_EQ(proxy.index(0, 0).data().toString(), QStringLiteral("C-3"));
  proxy.setFilterFixedString(QStringLiteral("B-2"));
  ASSERT_EQ(proxy.rowCount(), 1);
  EXPECT_EQ(proxy.index(0, thickness).data().toString(), QStringLiteral("109,0"));
}

TEST_F(PipeListModelTest, HeaderThatLaviorCalcRefusesIsNotLoaded) {
  PipeListModel model;
  Fault error;
  EXPECT_FALSE(model.Load(RecordOfLine("section;air_temp"), {}, error));
  EXPECT_EQ(error.english, "missing column 'mode'");
  EXPECT_EQ(error.russian, "нет столбца 'mode'");
  EXPECT_FALSE(model.Load(RecordOfLine("mode;air_tmep"), {}, error));
  EXPECT_NE(error.english.find("did you mean 'air_temp'"), std::string::npos);
}

TEST(ListTotals, MaterialByStockThicknessAndTheYearsLoss) {
  PipeListModel model;
  std::vector<std::string_view> lines = kReadmeList;
  lines.push_back("D-4;9;;;;;;;;");  // refused
  lines.push_back(";;;;;;;;;");     // blank: not counted at all
  LoadLines(model, lines);
  const ListTotals totals = TotalsOf(model.States());
  EXPECT_EQ(totals.rows, 4);
  EXPECT_EQ(totals.refused, 1);
  // Stock 40..120 mm by 10, K_c 1,2: A-1 93,689 × 1,2 = 112,4 → one layer of 120; B-2
  // 108,991 × 1,2 = 130,8 > 120 → two layers, 2 × 60 = 120 is short, 2 × 70; C-3 (the supply
  // pipe) 34,966 × 1,2 = 42,0 → 50.
  std::vector<double> stocks;
  for (const auto& [stock, material] : totals.materialByStockMm) stocks.push_back(stock);
  EXPECT_EQ(stocks, (std::vector<double>{50, 70, 120}));
  double sum = 0;
  for (const auto& [stock, material] : totals.materialByStockMm) sum += material;
  EXPECT_DOUBLE_EQ(sum, totals.material);
  EXPECT_GT(totals.cladding, 0.0);
  // The yearly loss: each row's watts × its hours × 3600 s. A-1 and C-3 run up to 5000 h, B-2
  // over 5000 h (8400 h).
  const auto& states = model.States();
  const auto loss = [&states](std::size_t row) { return states[row].amounts.heatLoss; };
  ASSERT_TRUE(loss(0) && loss(1) && loss(2));
  EXPECT_DOUBLE_EQ(totals.heatLoss, *loss(0) + *loss(1) + *loss(2));
  const double expectedGj = (*loss(0) * 5000 + *loss(1) * 8400 + *loss(2) * 5000) * 3600 / 1e9;
  EXPECT_NEAR(totals.yearlyHeatLoss, expectedGj, 1e-12);
}

// A surface warmer than the air (mode 2, 25 °C medium in air of 20 °C) needs no insulation
// against condensation: that is an answer, counted among the computed rows, not a refusal.
TEST(ListTotals, ASurfaceThatNeedsNoInsulationIsNotCountedAsRefused) {
  PipeListModel model;
  LoadLines(model, {"section;mode;air_temp;coolant_temp;humidity", "F;2;20;25;50", "G;9;;;"});
  const ListTotals totals = TotalsOf(model.States());
  EXPECT_EQ(totals.rows, 2);
  EXPECT_EQ(totals.refused, 1) << "only the row of mode 9";
}

// The totals write thousands apart with a space that does not break, as «500 414,8 Вт».
TEST(ListTotals, ThousandsStandApart) {
  ListTotals totals;
  totals.heatLoss = 500414.8;
  totals.cladding = 1234.5;
  const std::vector<std::string> lines = TotalsLines(totals);
  EXPECT_NE(lines[2].find("500\u00A0414,8 Вт"), std::string::npos) << lines[2];
  EXPECT_NE(lines[1].find("1\u00A0234,50 м²"), std::string::npos) << lines[1];
}

}  // namespace

namespace {

// Qt's own checks of a model, attached while the list is edited every way the window edits it;
// a broken signal (rows inserted without begin/end, an index past the end) is reported as a
// warning starting "FAIL!", which fails the test here.
class ModelCheckWarnings {
 public:
  ModelCheckWarnings() { previous_ = qInstallMessageHandler(&ModelCheckWarnings::Record); }
  ~ModelCheckWarnings() { qInstallMessageHandler(previous_); }
  static QStringList& Failures() {
    static QStringList failures;
    return failures;
  }

 private:
  static void Record(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains(QStringLiteral("FAIL!"))) Failures() << message;
  }
  QtMessageHandler previous_ = nullptr;
};

}  // namespace

TEST(PipeListModelChecks, EveryEditKeepsTheModelAndItsSortedFilteredViewSound) {
  ModelCheckWarnings warnings;
  ModelCheckWarnings::Failures().clear();
  PipeListModel model;
  NameFilter shown(model, nullptr);
  shown.sort(2, Qt::DescendingOrder);
  QAbstractItemModelTester modelCheck(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
  QAbstractItemModelTester shownCheck(&shown, QAbstractItemModelTester::FailureReportingMode::Warning);
  LoadLines(model, kReadmeList);
  model.AddRows(2);
  model.InsertRowsAt(1, 1);
  model.DuplicateRows({0, 2});
  model.EditCells({{0, 0, model.CellText(0, 0), "Б-1"}, {3, 1, "", "1"}}, QStringLiteral("правка"));
  model.Paste({4, 5}, 0, QStringLiteral("Х-1\t1\nХ-2\t5\nХ-3\t2\n"));
  shown.Find(QStringLiteral("Х-"));
  shown.Find(QString());
  model.DeleteRows({1, 3});
  model.UndoStack().undo();
  model.UndoStack().undo();
  model.UndoStack().redo();
  model.RecalculateAll();
  model.NewList();
  EXPECT_TRUE(ModelCheckWarnings::Failures().isEmpty()) << ModelCheckWarnings::Failures().join(QLatin1Char('\n')).toStdString();
}
