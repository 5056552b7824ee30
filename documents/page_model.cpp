/*
 * Reads the placed texts back as plain strings, with AllText calling Joined for each text, sheet
 * by sheet in stored order.
 */
#include "documents/page_model.h"

std::string PageText::Joined() const {
  std::string text;
  for (const std::string& line : lines) {
    // Tests the text so far, so empty lines at the start add no blank.
    if (!text.empty()) text += ' ';
    text += line;
  }
  return text;
}

std::string DocumentPages::AllText() const {
  std::string text;
  for (const DocumentSheet& sheet : sheets) {
    for (const PageText& piece : sheet.texts) {
      text += piece.Joined();
      text += '\n';
    }
  }
  return text;
}
