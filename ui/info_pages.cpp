// The three information pages about the mats, shown in the work area instead of a mode screen.

#include <QPlainTextEdit>

#include "toolkit/tracking_label.h"
#include "ui/info_page_texts.h"
#include "ui/main_window.h"
#include "ui/window_style.h"

namespace {

struct InfoPageSpec {
  const char* name;
  int height;
  const char* const* text;
};

constexpr int kPageLeft = 388;
constexpr int kPageTop = 56;
constexpr int kPageWidth = 393;
constexpr int kTabStop = 80;  // the values of Memo3 are set at the right by tabs and blanks

const std::array<InfoPageSpec, kInfoPageCount> InfoPageTable{{
    {"Memo1", 401, &Memo1Text},
    {"Memo2", 465, &Memo2Text},
    {"Memo3", 281, &Memo3Text},
}};

// The lines are broken by hand to fit the page, so the box neither wraps nor scrolls.
QPlainTextEdit* MakePage(QWidget* parent, const InfoPageSpec& row) {
  auto* page = new QPlainTextEdit(parent);
  NameControl(page, row.name);
  PlaceControl(page, {kPageLeft, kPageTop, kPageWidth, row.height});
  page->setFont(WindowFont(12, false));
  page->setTabStopDistance(kTabStop);
  page->setLineWrapMode(QPlainTextEdit::NoWrap);
  page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  page->setReadOnly(true);
  page->setPlainText(QString::fromUtf8(*row.text));
  page->hide();
  return page;
}

}  // namespace

void TForm1::CreateInfoPages() {
  for (std::size_t i = 0; i < InfoPageTable.size(); ++i) pages_[i] = MakePage(this, InfoPageTable[i]);
}

// The current mode and its values stay; a mode picture brings its screen back.
void TForm1::PageLabelClick(int page) {
  HideModeScreen();
  for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(static_cast<int>(i) + 1 == page);
  for (const MenuItemSpec& row : MenuTable) {
    if (row.command == MenuCommand::ShowPage && row.page == page) {
      Head_Lab->setText(QString::fromUtf8(row.caption));
    }
  }
}
