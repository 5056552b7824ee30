/*
 * Strips a text editor of its frame, scroll bars and own background; Show then sets the text and
 * refits the height to it, since there is no scroll bar to reach what lies below.
 */
#include "pipelist/totals_text.h"

#include <QTextBlock>

TotalsText::TotalsText(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("ListTotals"));
  setAccessibleName(QStringLiteral("Итоги"));
  setReadOnly(true);
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setFocusPolicy(Qt::ClickFocus);
  QPalette look = palette();
  look.setColor(QPalette::Base, look.color(QPalette::Window));
  setPalette(look);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TotalsText::Show(const QString& text) {
  // Setting the same text again would drop the user's selection, so unchanged text is left alone.
  if (toPlainText() != text) setPlainText(text);
  // Two lines joined by one newline count as 2, and empty text as 1.
  const int lines = std::max(1, static_cast<int>(text.count(QLatin1Char('\n'))) + 1);
  const int margins = static_cast<int>(2 * document()->documentMargin()) + contentsMargins().top() +
                      contentsMargins().bottom();
  setFixedHeight(lines * fontMetrics().lineSpacing() + margins);
}
