// The norm tables of SP 61.13330.2012 read from data files: what a file must look like, what the
// user is told when it does not, and a corrected user table taking the shipped one's place.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/calculate.h"
#include "engine/norm_file.h"
#include "engine/sp61_norms.h"

namespace {

const std::string kShippedNorms = LAVIOR_NORMS_DIR;
const std::string kNowhere = kShippedNorms + "/nowhere";

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// A user's folder of corrected tables, made for one test from the shipped files: each table a
// copy of the shipped one with one piece of its text replaced.
class UserNormFolder {
 public:
  UserNormFolder() : path_(std::filesystem::path(testing::TempDir()) / "lavior_user_norms") {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~UserNormFolder() { std::filesystem::remove_all(path_); }

  void Corrected(const std::string& fileName, const std::string& shippedText, const std::string& userText) {
    std::string text = FileText(kShippedNorms + "/" + fileName);
    const std::size_t at = text.find(shippedText);
    ASSERT_NE(at, std::string::npos) << fileName << " has no «" << shippedText << "»";
    ASSERT_EQ(text.find(shippedText, at + 1), std::string::npos) << fileName << ": «" << shippedText << "» twice";
    text.replace(at, shippedText.size(), userText);
    std::ofstream(path_ / fileName, std::ios::binary) << text;
  }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

struct BrokenFile {
  const char* name;
  const char* text;
  const char* error;  // the whole message: file, line, what is wrong
};

const BrokenFile kBrokenFiles[] = {
    {"Empty", "\n\n", "t.csv, строка 2: файл пуст: нет строки заголовка"},
    {"HeaderOfOtherColumns", "dn,d,20,100\n",
     "t.csv, строка 1: заголовок должен быть dn_mm, outer_diameter_mm и не менее двух температур"},
    {"OneTemperatureOnly", "dn_mm,outer_diameter_mm,20\n",
     "t.csv, строка 1: заголовок должен быть dn_mm, outer_diameter_mm и не менее двух температур"},
    {"TemperaturesNotRising", "dn_mm,outer_diameter_mm,100,100\n",
     "t.csv, строка 1: температуры заголовка должны возрастать: 100"},
    {"CellMissing", "dn_mm,outer_diameter_mm,20,100\n100,108,10\n",
     "t.csv, строка 2: значений 3, а столбцов в заголовке 4"},
    {"CellTooMany", "dn_mm,outer_diameter_mm,20,100\n100,108,10,40,7\n",
     "t.csv, строка 2: значений 5, а столбцов в заголовке 4"},
    {"NormNotANumber", "dn_mm,outer_diameter_mm,20,100\n100,108,1O,40\n", "t.csv, строка 2: «1O» не число"},
    {"DecimalCommaWithCommas", "dn_mm,outer_diameter_mm,20,100\n100,108,\"10,5\",40\n",
     "t.csv, строка 2: значений 5, а столбцов в заголовке 4"},
    {"BoreNotRising", "dn_mm,outer_diameter_mm,20,100\n100,108,10,40\n100,219,20,60\n",
     "t.csv, строка 3: DN должен возрастать от строки к строке"},
    {"DiameterNotRising", "dn_mm,outer_diameter_mm,20,100\n100,108,10,40\n200,108,20,60\n",
     "t.csv, строка 3: наружный диаметр должен возрастать от строки к строке и быть больше нуля"},
    {"NormZero", "dn_mm,outer_diameter_mm,20,100\n100,108,0,40\n",
     "t.csv, строка 2: норма должна быть больше нуля: 0"},
    {"NoPipeRow", "dn_mm,outer_diameter_mm,20,100\nflat,flat,15,45\n",
     "t.csv, строка 2: нет ни одной строки трубы"},
    {"NoFlatRow", "dn_mm,outer_diameter_mm,20,100\n100,108,10,40\n",
     "t.csv, строка 2: нет последней строки flat (плоская поверхность)"},
    {"LineAfterFlat", "dn_mm,outer_diameter_mm,20,100\n100,108,10,40\nflat,flat,15,45\n200,219,20,60\n",
     "t.csv, строка 4: после строки flat (плоская поверхность) строк быть не должно"},
    {"FlatRowHalfNamed", "dn_mm,outer_diameter_mm,20,100\n100,108,10,40\nflat,1420,15,45\n",
     "t.csv, строка 3: в строке flat второй столбец тоже должен быть flat"},
    // Every row and column of the code's tables rises; a typo of 9 for 124 would give a layer
    // of kilometres, 1e9 a negative one.
    {"NormFallsAlongRow", "dn_mm,outer_diameter_mm,20,100,200\n100,108,10,124,9\n",
     "t.csv, строка 2, столбец 5 (200 °C): норма «9» не больше нормы левее («124»): нормы должны расти с "
     "температурой"},
    {"NormRepeatedAlongRow", "dn_mm,outer_diameter_mm,20,100\n100,108,40,40\n",
     "t.csv, строка 2, столбец 4 (100 °C): норма «40» не больше нормы левее («40»): нормы должны расти с "
     "температурой"},
    {"NormFallsDownColumn", "dn_mm,outer_diameter_mm,20,100\n100,108,10,1e9\n200,219,20,60\n",
     "t.csv, строка 3, столбец 4 (100 °C): норма «60» меньше нормы строкой выше («1e9»): нормы не должны "
     "убывать с диаметром"},
    {"FlatNormFalls", "dn_mm;outer_diameter_mm;20;100\n100;108;10;40\nflat;flat;45;15,5\n",
     "t.csv, строка 3, столбец 4 (100 °C): норма «15,5» не больше нормы левее («45»): нормы должны расти с "
     "температурой"},
};

class BrokenNormFile : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenNormFile, SaysWhichLineAndWhat) {
  const NormFileRead read = ParseNormFile(GetParam().text, "t.csv");
  EXPECT_FALSE(read.Read());
  EXPECT_EQ(read.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BrokenNormFile, testing::ValuesIn(kBrokenFiles),
                         [](const testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

// A file saved by a Russian spreadsheet: byte-order mark, CR LF, semicolons and decimal commas.
TEST(NormFile, ReadsASpreadsheetsSemicolonsAndDecimalCommas) {
  const NormFileRead read = ParseNormFile(
      "\xEF\xBB\xBF"
      "dn_mm;outer_diameter_mm;20;100\r\n100;108;10,5;40\r\nflat;flat;15;45\r\n\r\n",
      "t.csv");
  ASSERT_TRUE(read.Read()) << read.error;
  const KeyedTable pipes = read.table.Pipes("p", "c", "r");
  EXPECT_EQ(pipes.rows, 2);
  EXPECT_EQ(pipes.columns, 3);
  EXPECT_EQ(pipes.At(1, 0), 0.108);  // the outer diameter in metres
  EXPECT_EQ(pipes.At(0, 2), 100.0);
  EXPECT_EQ(pipes.At(1, 1), 10.5);
  const KeyedTable flat = read.table.Flat("f", "c");
  EXPECT_EQ(flat.At(1, 0), 1.0);
  EXPECT_EQ(flat.At(1, 2), 45.0);
}

// The loaded cells interpolate as the built-in tables do: halfway between two bores and two
// temperatures the norm is the mean of the four cells. norms/sp61_outdoor_gt5000.csv has 9 and 19
// for DN 100 (108 mm) at 20 and 50 °C, 10 and 21 for DN 125 (133 mm): (9 + 19 + 10 + 21) / 4.
TEST(NormFile, LoadedCellsInterpolateLikeTheBuiltInTables) {
  const NormFileRead read = ReadNormFile(kShippedNorms + "/sp61_outdoor_gt5000.csv");
  ASSERT_TRUE(read.Read()) << read.error;
  const TableLookup mid = Interpolate(read.table.Pipes("p", "c", "r"), (0.108 + 0.133) / 2, 35.0);
  ASSERT_TRUE(mid.Found());
  EXPECT_DOUBLE_EQ(mid.value, 14.75);
  EXPECT_STREQ(Interpolate(read.table.Pipes("p", "c", "r"), 0.010, 35.0).failure, "r");
}

// Neighbouring bores may share a norm, as DN 20 and DN 25 do in table 2 at 20 °C; the flat row
// is not compared with the pipes', whose norms are per metre, not per m².
TEST(NormFile, NeighbouringBoresMayShareANorm) {
  const NormFileRead read =
      ParseNormFile("dn_mm,outer_diameter_mm,20,100\n20,25,4,14\n25,32,4,15\nflat,flat,1,2\n", "t.csv");
  EXPECT_TRUE(read.Read()) << read.error;
}

// A cell is quoted as a message can show it: at most 60 characters, the rest counted; a cell in
// Windows-1251 (a table saved by a Russian spreadsheet) in its letters with its encoding named,
// once a row of U+FFFD; a stray byte in UTF-8 text as U+FFFD.
TEST(NormFile, ACellIsQuotedShortAndAsValidText) {
  const struct {
    const char* name;
    std::string cell;
    std::string quoted;
  } cases[] = {
      {"five megabytes", Repeated("7", 5'000'000) + "x", Repeated("7", 60) + "… (5000001 B)"},
      {"seventy Cyrillic letters", Repeated("ч", 70), Repeated("ч", 60) + "… (140 B)"},
      {"Windows-1251", "\xF7\xE8\xF1\xEB\xEE", "число (Windows-1251)"},
      {"Windows-1251 longer than an excerpt", Repeated("\xF7", 70),
       Repeated("ч", 60) + "… (70 B) (Windows-1251)"},
      {"UTF-8 with a stray byte", "чи\xFFсло", "чи\xEF\xBF\xBDсло"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NormFileRead read = ParseNormFile("dn_mm,outer_diameter_mm,20," + c.cell + "\n", "t.csv");
    EXPECT_EQ(read.error, "t.csv, строка 1: «" + c.quoted + "» не число");
  }
}

// The tables as shipped: all four read, every listed cell to check found, and the norm the
// issue quotes: outdoors, not more than 5000 h, DN 100 (108 mm) at 350 °C is 139 W/m.
TEST(Sp61Norms, ShippedTablesLoadWithoutAMessage) {
  const Sp61Norms norms = LoadSp61Norms(kShippedNorms, "");
  EXPECT_TRUE(norms.messages.empty()) << norms.messages.front();
  int cellsToCheck = 0;
  for (const Sp61Table& table : norms.tables) {
    EXPECT_EQ(table.origin, TableOrigin::Shipped) << table.file.fileName;
    cellsToCheck += static_cast<int>(table.cellsToCheck.size());
  }
  EXPECT_EQ(cellsToCheck, 11);  // the rows of sp61_cells_to_check.csv
  const Sp61Table& table3 = norms.For(Location::Outdoors, Service::UpTo5000Hours);
  EXPECT_STREQ(table3.file.codeTable, "таблица 3");
  EXPECT_EQ(Interpolate(table3.Pipes(), 0.108, 350.0).value, 139.0);
  EXPECT_EQ(Interpolate(table3.Flat(), 1.0, 100.0).value, 54.0);  // its flat row at 100 °C
  // The smallest pipe is found at the diameter as typed: 18 mm is 0.018 m to the last bit.
  EXPECT_EQ(table3.Pipes().At(1, 0), 0.018);
  EXPECT_TRUE(Interpolate(table3.Pipes(), 0.018, 20.0).Found());
  // Table 3, DN 200 at 100 °C: row 11 (DN 200), column 3 (100 °C).
  EXPECT_TRUE(table3.IsToCheck(false, 11, 3));
  EXPECT_FALSE(table3.IsToCheck(false, 10, 3));
}

// The user's folder: a corrected table wins; a broken one, or one with other keys, is named
// with its line and the shipped table stays in use. The cells changed are the shipped files'
// own: line 12 of each is DN 200 (219 mm), table row 11, and line 14 DN 300 (325 mm), row 13.
TEST(Sp61Norms, CorrectedUserTableWinsAndBrokenOnesFallBack) {
  UserNormFolder user;
  // Table 2, DN 300 at 50 °C: 37 in the shipped file and listed to check; the other copy of the
  // code's tables has 39,5 (norms/README.md). A user who has the official text corrects it.
  user.Corrected("sp61_outdoor_gt5000.csv", "300,325,18,37,", "300,325,18,39.5,");
  // Broken: DN 200 given the outer diameter of DN 150, so the diameters do not rise.
  user.Corrected("sp61_outdoor_le5000.csv", "200,219,", "200,159,");
  // Broken: «2x» for DN 200 at 50 °C.
  user.Corrected("sp61_indoor_gt5000.csv", "200,219,22,", "200,219,2x,");
  // Other keys: an extra bore, DN 175, between DN 150 and DN 200.
  user.Corrected("sp61_indoor_le5000.csv", "200,219,", "175,194,24,49,75,100,126,154,182,212,244,276,310,345\n200,219,");
  const Sp61Norms norms = LoadSp61Norms(kShippedNorms, user.Path());

  const Sp61Table& corrected = norms.For(Location::Outdoors, Service::Over5000Hours);
  EXPECT_EQ(corrected.origin, TableOrigin::User);
  EXPECT_EQ(Interpolate(corrected.Pipes(), 0.325, 50.0).value, 39.5);  // the corrected cell
  // The corrected cell is no longer to check; the cells it left as shipped still are: DN 300
  // at 100 °C (column 3), and the flat row at 450 °C (column 10).
  EXPECT_FALSE(corrected.IsToCheck(false, 13, 2));
  EXPECT_TRUE(corrected.IsToCheck(false, 13, 3));
  EXPECT_TRUE(corrected.IsToCheck(true, 1, 10));

  const Sp61Table& notANumber = norms.For(Location::Indoors, Service::Over5000Hours);
  EXPECT_EQ(notANumber.origin, TableOrigin::Shipped);
  EXPECT_EQ(notANumber.refusedCopy, user.Path() + "/sp61_indoor_gt5000.csv");
  EXPECT_EQ(corrected.refusedCopy, "");
  EXPECT_EQ(Interpolate(notANumber.Pipes(), 0.219, 50.0).value, 22.0);
  const Sp61Table& notRising = norms.For(Location::Outdoors, Service::UpTo5000Hours);
  EXPECT_EQ(notRising.origin, TableOrigin::Shipped);
  EXPECT_TRUE(notRising.IsToCheck(false, 11, 3));  // its listed cell, DN 200 at 100 °C
  EXPECT_EQ(norms.For(Location::Indoors, Service::UpTo5000Hours).origin, TableOrigin::Shipped);

  const std::string folder = user.Path();
  const std::vector<std::string> expected = {
      folder +
          "/sp61_outdoor_le5000.csv, строка 12: наружный диаметр должен возрастать от строки к строке и быть "
          "больше нуля; используется таблица из поставки",
      folder + "/sp61_indoor_gt5000.csv, строка 12: «2x» не число; используется таблица из поставки",
      folder +
          "/sp61_indoor_le5000.csv: температуры, DN или диаметры не те, что в таблице из поставки; "
          "используется таблица из поставки",
  };
  EXPECT_EQ(norms.messages, expected);
}

// Without the shipped files nothing is made up: each table is missing and says so.
TEST(Sp61Norms, MissingShippedFilesLeaveTheTablesOut) {
  const Sp61Norms norms = LoadSp61Norms(kNowhere, "");
  for (const Sp61Table& table : norms.tables) EXPECT_FALSE(table.Loaded());
  for (const Sp61Table& table : norms.channelTables) EXPECT_FALSE(table.Loaded());
  ASSERT_EQ(norms.messages.size(), 7u);  // four tables, the two channel tables and the cells to check
  EXPECT_EQ(norms.messages[0],
            kNowhere +
                "/sp61_outdoor_gt5000.csv: файл не открывается: нет такого файла или папки; таблица "
                "недоступна");
}

}  // namespace

namespace {

// What may stand in a table's place in the user's folder. Each is said with its path and the
// reason, the shipped table stays in use, and none holds the program at start: a FIFO is not
// waited on, a device not read without end.
struct HostileTableFile {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;  // puts it at the path
  const char* reason;                                      // after "<path>: "
  bool needsPermissionChecks = false;                      // the superuser reads any file
};

const HostileTableFile kHostileTableFiles[] = {
    {"a folder", [](const auto& path) { std::filesystem::create_directory(path); },
     "это папка, а не файл таблицы"},
    {"a FIFO", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
     "это не обычный файл (канал, устройство или сокет)"},
    {"a link to an endless device",
     [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
     "это не обычный файл (канал, устройство или сокет)"},
    {"a link to nowhere", [](const auto& path) { std::filesystem::create_symlink("missing.csv", path); },
     "файл не открывается: символическая ссылка ведёт на файл, которого нет"},
    {"a link to itself", [](const auto& path) { std::filesystem::create_symlink(path.filename(), path); },
     "файл не открывается: слишком много символических ссылок"},
    // Real tables take about 2 KB; a gigabyte one once took 2 GB of memory and half a minute.
    {"a file larger than any table",
     [](const auto& path) {
       std::filesystem::copy_file(kShippedNorms + "/" + path.filename().string(), path);
       std::filesystem::resize_file(path, kLargestNormFile + 1);
     },
     "файл больше 4 МБ — таблица норм не бывает такой большой"},
    {"a file without read permission",
     [](const auto& path) {
       std::filesystem::copy_file(kShippedNorms + "/" + path.filename().string(), path);
       std::filesystem::permissions(path, std::filesystem::perms::none);
     },
     "файл не открывается: нет доступа", true},
};

TEST(Sp61Norms, WhatCannotBeReadAsACorrectedTableIsSaidAndTheShippedOneUsed) {
  for (const HostileTableFile& hostile : kHostileTableFiles) {
    SCOPED_TRACE(hostile.name);
    if (hostile.needsPermissionChecks && ::geteuid() == 0) continue;
    UserNormFolder user;
    const std::filesystem::path path = std::filesystem::path(user.Path()) / "sp61_outdoor_gt5000.csv";
    hostile.make(path);
    EXPECT_EQ(ReadNormFile(path.string()).error, path.string() + ": " + hostile.reason);
    const Sp61Norms norms = LoadSp61Norms(kShippedNorms, user.Path());
    EXPECT_EQ(norms.messages, std::vector<std::string>{path.string() + ": " + hostile.reason +
                                                       "; используется таблица из поставки"});
    const Sp61Table& table = norms.For(Location::Outdoors, Service::Over5000Hours);
    EXPECT_EQ(table.origin, TableOrigin::Shipped);
    EXPECT_EQ(Interpolate(table.Pipes(), 0.108, 50.0).value, 19.0);
    // Every calculation by that table says that the shipped one stood in for the user's.
    NormLossInputs inputs{.airTemp = 20,
                          .pipeDiameter = 0.108,
                          .coolantTemp = 350,
                          .surface = Surface::Pipe,
                          .service = Service::Over5000Hours};
    inputs.norms = {.base = NormBase::Sp61, .sp61Tables = &norms};
    EXPECT_TRUE(Calculate(inputs).record.normBase.userTableRefused);
    NormLossInputs indoors = inputs;
    indoors.location = Location::Indoors;
    EXPECT_FALSE(Calculate(indoors).record.normBase.userTableRefused);
  }
}

}  // namespace
