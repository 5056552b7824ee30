// The information pages: line counts, headings, the facts they must state, and that every
// line fits the 393-pixel page in its 12-pixel type.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <vector>

#include "ui/info_page_texts.h"

namespace {

constexpr int kPageWidth = 393;
// The frame and the document margins take about 8 pixels of the width and of the height.
constexpr int kFrameAllowance = 8;
// Stricter than the 385 pixels that the page width less the frame allowance would leave; the
// static_assert in EveryLineFitsThePageWidth keeps it so.
constexpr int kLineWidthLimit = 380;
constexpr int kTabStop = 80;
// A blank is about 3.3 pixels wide: centring and alignment by blanks can miss by that much.
constexpr int kOneBlank = 4;

QFont PageFont() {
  // The size is set in pixels, not points, so the measured widths do not change with the screen's
  // resolution.
  QFont font("Liberation Sans");
  font.setPixelSize(12);
  return font;
}

QStringList PageLines(const char* text) {
  return QString::fromUtf8(text).split('\n');
}

// Advance of a line as the page lays it out: a tab moves on to the next multiple of 80 pixels.
int LineAdvance(const QFontMetrics& metrics, const QString& line) {
  int x = 0;
  const QStringList pieces = line.split('\t');
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    // Adding 1 before multiplying makes a tab move on even from an exact stop: 0 goes to 80, 80
    // goes to 160, and 95 also goes to 160.
    if (i > 0) x = (x / kTabStop + 1) * kTabStop;
    x += metrics.horizontalAdvance(pieces[i]);
  }
  return x;
}

qsizetype LeadingBlanks(const QString& line) {
  qsizetype n = 0;
  while (n < line.size() && line[n] == ' ') ++n;
  return n;
}

// The page as one run of words, so that a phrase is found across the hand-made line breaks.
QString RunningText(const QStringList& lines) {
  // simplified() turns each run of blanks, tabs and line breaks into one blank, so the facts in
  // Pages() must be written with single blanks.
  return lines.join(' ').simplified();
}

struct PageCase {
  const char* name;
  // Address of the text pointer, not the text itself; Lines() follows it when a test runs.
  const char* const* text;
  int lineCount;
  // Outer height in pixels; LinesFitTheBoxHeight takes the frame allowance off it.
  int boxHeight;
  std::vector<const char*> headings;
  std::vector<const char*> facts;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the page's name for the
// parameter, instead of dumping the bytes of the struct.
void PrintTo(const PageCase& page, std::ostream* os) {
  *os << page.name;
}

const std::vector<PageCase>& Pages() {
  // A local static is built at the first call, so the suite's instantiation does not depend on the
  // order in which globals are initialised.
  static const std::vector<PageCase> pages = {
      {"Memo1",
       &Memo1Text,
       26,
       401,
       {"МАТЫ ТЕПЛОИЗОЛЯЦИОННЫЕ ИЗ МИНЕРАЛЬНОЙ ВАТЫ", "ЛАВИОР."},
       {"ЛАВИОР из минеральной ваты на синтетическом связующем",
        "современные эффективные теплоизоляционные материалы",
        "превосходят материалы, применявшиеся ранее",
        "промышленного оборудования",
        "трубопроводов",
        "тепловых сетей",
        "энергетического оборудования",
        "расплава горных пород",
        "модулем кислотности от 2 до 2,5",
        "диаметром волокна не более 6 мкм",
        "радиационный контроль",
        "1 классу",
        "удельная эффективная активность естественных радионуклидов",
        "менее 370 Бк/кг",
        "не выделяют вредных и неприятно пахнущих веществ",
        "негорючи",
        "взрывобезопасны",
        "гигиенический и пожарный сертификаты",
        "территории России без каких-либо ограничений",
        "гидрофобизированные маты",
        "облицованные защитными покрытиями"}},
      {"Memo2",
       &Memo2Text,
       30,
       465,
       {"ОБЛАСТЬ ПРИМЕНЕНИЯ  МАТОВ ТЕПЛОИЗОЛЯЦИОННЫХ", "ИЗ МИНЕРАЛЬНОЙ ВАТЫ ЛАВИОР."},
       {"ЛАВИОР гидрофобизированные",
        "технологического и энергетического оборудования",
        "магистральных и промышленных трубопроводов",
        "тепловых сетей",
        "от минус 180 до 570 °С",
        "надземной прокладки",
        "на открытом воздухе, в подвалах, в помещениях",
        "подземной прокладки",
        "в каналах и тоннелях",
        "технологических трубопроводов с положительными и отрицательными температурами",
        "паропроводов",
        "трубопроводов горячего и холодного водоснабжения",
        "фланцевых соединений и арматуры",
        "заполнителя теплоизоляционных матрацев",
        "резервуаров",
        "емкостей",
        "теплообменных аппаратов",
        "облицованные алюминиевой фольгой",
        "температурой ниже температуры окружающего воздуха",
        "без устройства дополнительного пароизоляционного слоя",
        "помещениях, каналах и тоннелях, без устройства защитного покрытия"}},
      {"Memo3",
       &Memo3Text,
       18,
       281,
       {"ТЕХНИЧЕСКИЕ ХАРАКТЕРИСТИКИ МАТОВ ЛАВИОР"},
       {"Плотность, кг/м3", "Св. 35 до 50", "Теплопроводность, Вт/(м*К), не более:",
        "при температуре (298 ± 5) К", "при температуре (398 ± 5) К", "при температуре (573 ± 5) К", "0,038",
        "0,060", "0,120", "Теплопроводность при температуре 10 °С, Вт/(м*К), не более", "0,036",
        "Сжимаемость, %, не более", "55", "Упругость, %, не менее", "90",
        "Содержание органических веществ, % по массе, не более", "2,0"}},
  };
  return pages;
}

class InfoPageTest : public testing::TestWithParam<PageCase> {
 protected:
  QStringList Lines() const { return PageLines(*GetParam().text); }
  // Built anew with the fixture for each test, by which time main has created the QGuiApplication
  // that fonts need.
  QFontMetrics metrics_{PageFont()};
};

TEST(InfoPageFont, MeasuresWithTheMetricTwinOfArial) {
  // QFontInfo reports the font really matched, not the one asked for. If the family is not
  // installed, a substitute with other widths would be measured, and this test tells that apart
  // from a fault in the texts.
  EXPECT_EQ(QFontInfo(PageFont()).family(), "Liberation Sans");
}

TEST_P(InfoPageTest, HasItsLineCount) {
  EXPECT_EQ(Lines().size(), GetParam().lineCount);
}

TEST_P(InfoPageTest, LinesFitTheBoxHeight) {
  // For Memo1, 26 lines must fit in 401 - 8 = 393 pixels, so a line spacing of 15 passes with 390
  // and one of 16 fails with 416.
  const int textHeight = GetParam().lineCount * metrics_.lineSpacing();
  EXPECT_LE(textHeight, GetParam().boxHeight - kFrameAllowance);
}

TEST_P(InfoPageTest, StartsWithItsHeadingsAndABlankLine) {
  const QStringList lines = Lines();
  const auto& headings = GetParam().headings;
  // Strictly greater, because the line after the last heading is read below and must exist.
  ASSERT_GT(lines.size(), static_cast<qsizetype>(headings.size()));
  for (size_t i = 0; i < headings.size(); ++i) {
    SCOPED_TRACE(headings[i]);
    EXPECT_EQ(lines[i].trimmed(), QString::fromUtf8(headings[i]));
  }
  // The line is not trimmed here, so a separator made of blanks fails.
  EXPECT_TRUE(lines[headings.size()].isEmpty());
}

TEST_P(InfoPageTest, HeadingsAreCentredWithLeadingBlanks) {
  const QStringList lines = Lines();
  for (size_t i = 0; i < GetParam().headings.size(); ++i) {
    SCOPED_TRACE(GetParam().headings[i]);
    const QString& line = lines[i];
    const qsizetype blanks = LeadingBlanks(line);
    ASSERT_GT(blanks, 0);
    const int lead = metrics_.horizontalAdvance(line.left(blanks));
    const int words = metrics_.horizontalAdvance(line.mid(blanks));
    // Words 300 pixels wide need a lead of (380 - 300) / 2 = 40 pixels, and 36 to 44 pass.
    // Dividing by 2.0 keeps the half pixel of an odd remainder.
    EXPECT_NEAR(lead, (kLineWidthLimit - words) / 2.0, kOneBlank);
  }
}

TEST_P(InfoPageTest, StatesEveryFact) {
  const QString running = RunningText(Lines());
  for (const char* fact : GetParam().facts) {
    SCOPED_TRACE(fact);
    EXPECT_TRUE(running.contains(QString::fromUtf8(fact)));
  }
}

TEST_P(InfoPageTest, EveryLineFitsThePageWidth) {
  static_assert(kLineWidthLimit <= kPageWidth - kFrameAllowance);
  const QStringList lines = Lines();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i + 1 << ": " << lines[i].toStdString());
    EXPECT_LE(LineAdvance(metrics_, lines[i]), kLineWidthLimit);
  }
}

TEST_P(InfoPageTest, HasNoTrailingBlanks) {
  for (const QString& line : Lines()) {
    SCOPED_TRACE(line.toStdString());
    // The heading and fact checks trim or collapse blanks, so they would not notice blanks left at
    // a line's end.
    EXPECT_FALSE(line.endsWith(' ') || line.endsWith('\t'));
  }
}

// The page name becomes the last part of the test name, as in
// Pages/InfoPageTest.HasItsLineCount/Memo1, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Pages, InfoPageTest, testing::ValuesIn(Pages()),
                         [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

// A property row of the characteristics page: the last line of its name, then its value at
// the right, separated by tabs and blanks.
struct PropertyRow {
  // Compared with the whole trimmed text before the first tab, so a name broken over several lines
  // is given here by its last line alone.
  const char* nameEnd;
  const char* value;
};

const PropertyRow kPropertyRows[] = {
    {"Плотность, кг/м3", "Св. 35 до 50"},     {"при температуре (298 ± 5) К", "0,038"},
    {"при температуре (398 ± 5) К", "0,060"}, {"при температуре (573 ± 5) К", "0,120"},
    {"Вт/(м*К), не более", "0,036"},          {"Сжимаемость, %, не более", "55"},
    {"Упругость, %, не менее", "90"},         {"% по массе, не более", "2,0"},
};

// The characteristics page's lines that carry a value: the name before the first tab, the
// value after it.
struct ValueLine {
  QString name;
  QString value;
  // Kept untrimmed, because the position of the value can be measured only with the original
  // blanks and tabs.
  QString line;
};

std::vector<ValueLine> ValueLines() {
  std::vector<ValueLine> rows;
  for (const QString& line : PageLines(Memo3Text)) {
    const qsizetype tab = line.indexOf('\t');
    if (tab < 0) continue;
    // The second part starts at the tab itself, so further tabs and padding blanks fall to the
    // value's side and trimmed() removes them.
    rows.push_back({line.left(tab).trimmed(), line.mid(tab).trimmed(), line});
  }
  return rows;
}

TEST(CharacteristicsPage, EveryPropertyHasItsValueOnItsLine) {
  const std::vector<ValueLine> rows = ValueLines();
  // The loop below looks up expected rows only; equal counts also catch a tabbed line that nobody
  // expects.
  EXPECT_EQ(rows.size(), std::size(kPropertyRows));
  for (const PropertyRow& expected : kPropertyRows) {
    SCOPED_TRACE(expected.nameEnd);
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const ValueLine& row) {
      return row.name == QString::fromUtf8(expected.nameEnd);
    });
    // Stops the test here, since the end iterator must not be dereferenced on the next line.
    ASSERT_NE(found, rows.end());
    EXPECT_EQ(found->value, QString::fromUtf8(expected.value));
  }
}

TEST(CharacteristicsPage, ValuesEndInOneColumnClearOfTheNames) {
  const QFontMetrics metrics(PageFont());
  const std::vector<ValueLine> rows = ValueLines();
  ASSERT_FALSE(rows.empty());
  std::vector<int> ends;
  for (const ValueLine& row : rows) {
    SCOPED_TRACE(row.line.toStdString());
    const int end = LineAdvance(metrics, row.line);
    // The value is the last thing on its line, so its start is the line's end less its own width.
    // The check below wants at least two blanks' width between that start and the end of the name.
    const int valueStart = end - metrics.horizontalAdvance(row.value);
    EXPECT_GE(valueStart - LineAdvance(metrics, row.line.left(row.line.indexOf('\t'))),
              2 * metrics.horizontalAdvance(' '));
    ends.push_back(end);
  }
  // minmax_element gives iterators, which may be dereferenced because rows was asserted not to be
  // empty. Ends at 371 and 374 pixels differ by 3 and pass; a spread of 5 fails.
  const auto [shortest, longest] = std::minmax_element(ends.begin(), ends.end());
  EXPECT_LE(*longest - *shortest, kOneBlank);
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the application object, which chooses its platform plugin when it is built;
  // with this one the tests need no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt takes its own options out of argc and argv first, and GoogleTest then reads what is left.
  // The object has to outlive the tests, which measure fonts.
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
