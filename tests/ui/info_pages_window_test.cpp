// The information pages in the window: their boxes, the menu items that show them, and the way
// back to a mode screen.

#include <QAbstractScrollArea>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "engine/mode_titles.h"
#include "ui/info_page_texts.h"
#include "window_fixture.h"

namespace {

// Checks the three information pages through one table: each row of kPages ties a menu label to
// its text box, height, line count, text and heading. InfoPageTest runs its four checks once per
// row, first on the untouched window, then after clicks on the label and on a mode picture. Two
// plain tests follow for what a single row can't show: one page replacing another, and a mode's
// values surviving a page.
struct PageCase {
  const char* label;
  const char* memo;
  int height;
  int lines;
  const char* const* text;
  const char* heading;
};

// Each text is held by the address of its pointer, so the string is read only when a test
// dereferences it.
const PageCase kPages[] = {
    {"Label1", "Memo1", 401, 26, &Memo1Text, "Общие сведения о материале"},
    {"Label2", "Memo2", 465, 30, &Memo2Text, "Область применения"},
    {"Label3", "Memo3", 281, 18, &Memo3Text, "Технические характеристики"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in PageCase's namespace;
// without it, failures show the parameter as raw bytes.
void PrintTo(const PageCase& page, std::ostream* out) {
  *out << page.memo;
}

const char* const kModeScreenParts[] = {"Button2",  "RepButton",  "Res_Pan", "Con_Panel",
                                        "Stat_Pan", "Type_Panel", "TimePan"};
const int kMode1Fields[] = {slot::AirTemp, slot::CoolantTemp, slot::NormFlux};

}  // namespace

class InfoPageTest : public WindowTest, public ::testing::WithParamInterface<PageCase> {
 protected:
  QPlainTextEdit* Page(const char* name) const { return Find<QPlainTextEdit>(QString::fromUtf8(name)); }
};

TEST_P(InfoPageTest, PageIsAHiddenReadOnlyBoxOfItsTextWithoutScrollBars) {
  QPlainTextEdit* page = Page(GetParam().memo);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->isVisible());
  EXPECT_EQ(page->geometry(), QRect(388, 56, 393, GetParam().height));
  EXPECT_TRUE(page->isReadOnly());
  EXPECT_EQ(page->font().family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(page->font().pixelSize(), 12);
  EXPECT_FALSE(page->font().bold());
  EXPECT_EQ(page->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(page->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(page->toPlainText(), QString::fromUtf8(*GetParam().text));
  // A block ends at each newline, so 26 lines mean 25 line breaks; a trailing newline would count
  // as one more.
  EXPECT_EQ(page->document()->blockCount(), GetParam().lines);
}

TEST_P(InfoPageTest, ClickShowsOnlyThisPageUnderItsHeading) {
  // Starts from a mode screen, so there are parts for the page to hide and a CurMode that must
  // stay 1.
  ClickMode(1);
  Click(GetParam().label);
  EXPECT_EQ(Label("Head_Lab")->text(), QString::fromUtf8(GetParam().heading));
  for (const PageCase& other : kPages) {
    // Compares pointers, not characters; this works because the parameter is a copy of a kPages
    // row and keeps its pointers.
    EXPECT_EQ(Page(other.memo)->isVisible(), other.memo == GetParam().memo) << other.memo;
  }
  for (const char* part : kModeScreenParts) EXPECT_FALSE(Find(QString::fromUtf8(part))->isVisible()) << part;
  for (int slot : kMode1Fields) EXPECT_FALSE(Panel(slot)->isVisible()) << "field " << slot;
  EXPECT_EQ(Engine().CurMode, 1);
}

TEST_P(InfoPageTest, EveryLineIsOnThePageWithoutScrolling) {
  Click(GetParam().label);
  QPlainTextEdit* page = Page(GetParam().memo);
  const QRect viewport = page->viewport()->rect();
  for (QTextBlock line = page->document()->firstBlock(); line.isValid(); line = line.next()) {
    SCOPED_TRACE(line.text().toStdString());
    QTextCursor cursor(line);
    // The end of a line is its furthest point, so a cursor fully inside the viewport there shows
    // the line is cut neither at the right nor at the bottom.
    cursor.movePosition(QTextCursor::EndOfBlock);
    EXPECT_TRUE(viewport.contains(page->cursorRect(cursor)));
  }
  EXPECT_EQ(page->verticalScrollBar()->value(), 0);
}

TEST_P(InfoPageTest, ModePictureTakesThePageDown) {
  Click(GetParam().label);
  ClickMode(2);
  for (const PageCase& other : kPages) EXPECT_FALSE(Page(other.memo)->isVisible()) << other.memo;
  EXPECT_EQ(Label("Head_Lab")->text(), QString::fromUtf8(ModeTitles[2]));
  EXPECT_TRUE(Find("Button2")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryPage, InfoPageTest, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                           return std::string(info.param.memo);
                         });

TEST_F(WindowTest, PagesReplaceEachOther) {
  // Ends on the middle row, so neither the first nor the last page of the table can pass by
  // position.
  for (const char* label : {"Label1", "Label3", "Label2"}) Click(label);
  EXPECT_FALSE(Find("Memo1")->isVisible());
  EXPECT_TRUE(Find("Memo2")->isVisible());
  EXPECT_FALSE(Find("Memo3")->isVisible());
  EXPECT_EQ(Label("Head_Lab")->text(), QStringLiteral("Область применения"));
}

TEST_F(WindowTest, CalculatedModeComesBackWithItsValuesAfterAPage) {
  ClickMode(1);
  TypeInto(slot::AirTemp, "-10");
  Calculate();
  const QString result = ResultLine();
  // A zero result would make the comparison after the return prove little.
  ASSERT_NE(result, ResultLineFor("0,0"));
  Click("Label2");
  EXPECT_FALSE(Label("Res_Pan")->isVisible());
  ClickMode(2);  // another mode writes into the shared edit box
  TypeInto(slot::AirTemp, "5");
  Click("Label1");
  ClickMode(1);
  // Nothing is recalculated after the return, so the line must come from what mode 1 kept, and
  // "-10" must replace the "5" typed in mode 2.
  EXPECT_EQ(ResultLine(), result);
  EXPECT_EQ(Edit(slot::AirTemp)->text(), QStringLiteral("-10"));
  EXPECT_TRUE(Panel(slot::AirTemp)->isVisible());
  EXPECT_TRUE(Label("Res_Pan")->isVisible());
}
