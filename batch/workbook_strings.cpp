/*
 * Gathers the text of string items from XML events. SharedStrings watches for the sst root and its
 * si children, and passes what lies deeper to ItemText with the depth lowered by two. texts and
 * notUtf8 grow together, so one index serves both.
 */
#include "workbook_strings.h"

bool BlankXmlText(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void ItemText::Begin() {
  text.clear();
  piece_.clear();
  taking_ = 0;
  inRun_ = false;
}

void ItemText::Start(std::string_view name, int depth) {
  if (depth == 1 && name == "t") {
    taking_ = 1;
  } else if (depth == 1 && name == "r") {
    inRun_ = true;
    runTaken_ = false;
  } else if (depth == 2 && inRun_ && !runTaken_ && name == "t") {
    runTaken_ = true;
    taking_ = 2;
  }
}

void ItemText::End(int depth) {
  if (depth == taking_) {
    // Blankness is judged at the closing tag, over the whole t element, because its text may
    // arrive in several calls and one of them may be blank.
    if (!BlankXmlText(piece_)) text += piece_;
    piece_.clear();
    taking_ = 0;
  }
  if (depth == 1) inRun_ = false;
}

void ItemText::Text(std::string_view text, int depth) {
  if (depth == taking_) piece_ += text;
}

void SharedStrings::StartElement(std::string_view name, const char**, int depth) {
  if (depth == 1) {
    inTable_ = name == "sst";
  } else if (depth == 2) {
    inItem_ = inTable_ && name == "si";
    if (inItem_) item_.Begin();
  } else if (inItem_) {
    item_.Start(name, depth - 2);
  }
}

void SharedStrings::EndElement(int depth) {
  if (depth == 2 && inItem_) {
    inItem_ = false;
    notUtf8.push_back(stream->MendText(item_.text));
    texts.push_back(std::move(item_.text));
  } else if (depth > 2 && inItem_) {
    item_.End(depth - 2);
  }
}

void SharedStrings::Text(std::string_view text, int depth) {
  if (inItem_ && depth > 2) item_.Text(text, depth - 2);
}
