#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "documents/document_details.h"
#include "documents/document_frame.h"
#include "documents/page_model.h"
#include "documents/text_metrics.h"

// What a reader of the paper sees, checked on the page model before it is painted.

// Who the test documents are by and for, as their title blocks are checked for.
inline DocumentDetails ProjectDetails() {
  DocumentDetails details;
  details.organisation.organisation = "ООО «Теплопроект»";
  details.organisation.engineer = "Петров П.П.";
  details.organisation.code = "2024-ТС-ТИ";
  details.organisation.project = "Тепловая сеть микрорайона «Северный»";
  details.date = "05.06.2025";
  return details;
}

// Every text, rule and shade lies inside the frame; every line of a text is no wider than its
// box and the lines no taller than it.
inline void ExpectEverythingInsideTheFrame(const DocumentPages& pages, TextMetrics& metrics) {
  for (std::size_t s = 0; s < pages.sheets.size(); ++s) {
    SCOPED_TRACE("sheet " + std::to_string(s + 1));
    const DocumentSheet& sheet = pages.sheets[s];
    EXPECT_TRUE((sheet.widthMm == 210 && sheet.heightMm == 297) || (sheet.widthMm == 297 && sheet.heightMm == 210));
    const RectMm frame = FrameOf(sheet);
    EXPECT_DOUBLE_EQ(frame.left, 20.0);
    EXPECT_DOUBLE_EQ(sheet.widthMm - frame.Right(), 5.0);
    EXPECT_DOUBLE_EQ(frame.top, 5.0);
    EXPECT_DOUBLE_EQ(sheet.heightMm - frame.Bottom(), 5.0);
    for (const PageText& text : sheet.texts) {
      EXPECT_TRUE(frame.Contains(text.box)) << text.Joined();
      for (const std::string& line : text.lines) {
        EXPECT_LE(metrics.WidthMm(line, text.face), text.box.width + 0.01) << line;
      }
      EXPECT_LE(static_cast<double>(text.lines.size()) * metrics.LineHeightMm(text.face), text.box.height + 0.01)
          << text.Joined();
    }
    for (const PageRule& rule : sheet.rules) {
      EXPECT_TRUE(frame.Contains({std::min(rule.x1, rule.x2), std::min(rule.y1, rule.y2), std::abs(rule.x2 - rule.x1),
                                  std::abs(rule.y2 - rule.y1)}));
    }
    for (const PageShade& shade : sheet.shades) EXPECT_TRUE(frame.Contains(shade.box));
  }
}

// The texts of a sheet that lie in its title block.
inline std::vector<std::string> TitleBlockTexts(const DocumentSheet& sheet, bool first) {
  const RectMm frame = FrameOf(sheet);
  const double height = first ? kFirstTitleBlockHeightMm : kNextTitleBlockHeightMm;
  const RectMm block{frame.Right() - kTitleBlockWidthMm, frame.Bottom() - height, kTitleBlockWidthMm, height};
  std::vector<std::string> texts;
  for (const PageText& text : sheet.texts) {
    if (block.Contains(text.box)) texts.push_back(text.Joined());
  }
  return texts;
}

inline bool Holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Every sheet carries the title block: the code, «Лист» with its number and «Листов» with the
// count; the first sheet also the organisation, the engineer and the document's name.
inline void ExpectTitleBlocks(const DocumentPages& pages, const std::string& code, const std::string& organisation,
                              const std::string& engineer, const std::string& documentName) {
  const std::string count = std::to_string(pages.sheets.size());
  for (std::size_t s = 0; s < pages.sheets.size(); ++s) {
    SCOPED_TRACE("sheet " + std::to_string(s + 1));
    const std::vector<std::string> block = TitleBlockTexts(pages.sheets[s], s == 0);
    EXPECT_TRUE(Holds(block, code));
    EXPECT_TRUE(Holds(block, "Лист"));
    EXPECT_TRUE(Holds(block, "Листов"));
    EXPECT_TRUE(Holds(block, std::to_string(s + 1)));
    EXPECT_TRUE(Holds(block, count));
    if (s == 0) {
      EXPECT_TRUE(Holds(block, organisation));
      EXPECT_TRUE(Holds(block, engineer));
      EXPECT_TRUE(Holds(block, documentName));
    }
  }
}

// A text as a reader compares it: every run of blanks and line breaks one blank, none at the ends.
inline std::string Simplified(const std::string& text) {
  std::string simple;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t';
    if (blank && (simple.empty() || simple.back() == ' ')) continue;
    simple += blank ? ' ' : c;
  }
  if (!simple.empty() && simple.back() == ' ') simple.pop_back();
  return simple;
}

// All the texts of the document, each joined from its lines.
inline std::vector<std::string> AllTexts(const DocumentPages& pages) {
  std::vector<std::string> texts;
  for (const DocumentSheet& sheet : pages.sheets) {
    for (const PageText& text : sheet.texts) texts.push_back(Simplified(text.Joined()));
  }
  return texts;
}

// The texts set on one line: a number must never be broken.
inline std::vector<std::string> OneLineTexts(const DocumentPages& pages) {
  std::vector<std::string> texts;
  for (const DocumentSheet& sheet : pages.sheets) {
    for (const PageText& text : sheet.texts) {
      if (text.lines.size() == 1) texts.push_back(text.lines.front());
    }
  }
  return texts;
}
