#include "ui/info_pages.h"

#include <QPlainTextEdit>

#include "ui/info_page_texts.h"
#include "ui/menu_table.h"
#include "ui/window_style.h"

namespace {

struct InfoPageRow {
  const char* name;
  int height;
  const char* const* text;
};

constexpr int kPageLeft = 388;
constexpr int kPageTop = 56;
constexpr int kPageWidth = 393;
constexpr int kTabStop = 80;  // the values of Memo3 are set at the right by tabs and blanks

const std::array<InfoPageRow, kInfoPageCount> InfoPageTable{{
    {"Memo1", 401, &Memo1Text},
    {"Memo2", 465, &Memo2Text},
    {"Memo3", 281, &Memo3Text},
}};

// A page is read out under the caption of the menu item that shows it.
QString HeadingOf(int page) {
  for (const MenuItemRow& row : MenuTable) {
    if (row.command == MenuCommand::ShowPage && row.page == page)
      return QString::fromUtf8(row.caption).trimmed();
  }
  return {};
}

// The lines are broken by hand to fit the page, so the box neither wraps nor scrolls.
QPlainTextEdit* MakePage(QWidget* parent, const InfoPageRow& row) {
  auto* page = new QPlainTextEdit(parent);
  NameControl(page, row.name);
  PlaceControl(page, {kPageLeft, kPageTop, kPageWidth, row.height});
  page->setFont(WindowFont(12, false));
  page->setTabStopDistance(kTabStop);
  page->setLineWrapMode(QPlainTextEdit::NoWrap);
  page->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  page->setReadOnly(true);
  // Selectable with the keys too, so that a keyboard user can copy a part of it.
  page->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  page->setPlainText(QString::fromUtf8(*row.text));
  page->hide();
  return page;
}

}  // namespace

InfoPages::InfoPages(QWidget* window) : QObject(window) {
  for (std::size_t i = 0; i < InfoPageTable.size(); ++i) {
    pages_[i] = MakePage(window, InfoPageTable[i]);
    pages_[i]->setAccessibleName(HeadingOf(static_cast<int>(i) + 1));
  }
}

QList<QWidget*> InfoPages::TabStops() const {
  return {pages_.begin(), pages_.end()};
}

void InfoPages::Show(int page) {
  for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(static_cast<int>(i) + 1 == page);
}

void InfoPages::HideAll() {
  for (QPlainTextEdit* page : pages_) page->hide();
}

void InfoPages::FocusShown() {
  for (QPlainTextEdit* page : pages_) {
    if (page->isVisible()) page->setFocus(Qt::ShortcutFocusReason);
  }
}
