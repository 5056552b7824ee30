#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "xml_stream.h"

// Text of nothing but blanks is no text: a spreadsheet's <t> </t> holds nothing.
bool BlankXmlText(std::string_view text);

// The text of a string item (<si> of the shared strings, <is> of a cell), told the events inside
// the item with depths counted from it (its children at 1): plain <t>, or the runs <r><t> of
// rich text, phonetic hints left out.
class ItemText {
 public:
  void Begin();
  void Start(std::string_view name, int depth);
  void End(int depth);
  void Text(std::string_view text, int depth);

  std::string text;

 private:
  std::string piece_;
  int taking_ = 0;  // the depth of the <t> being read, or 0
  bool inRun_ = false;
  bool runTaken_ = false;
};

// A workbook's shared strings: the <si> items of the <sst> root, each with whether it held bytes
// that were not UTF-8. Read as the part streams; `stream` is the stream reading it.
class SharedStrings : public XmlHandler {
 public:
  void StartElement(std::string_view name, const char** attributes, int depth) override;
  void EndElement(int depth) override;
  void Text(std::string_view text, int depth) override;

  XmlStream* stream = nullptr;
  std::vector<std::string> texts;
  std::vector<bool> notUtf8;

 private:
  bool inTable_ = false;
  bool inItem_ = false;
  ItemText item_;
};
