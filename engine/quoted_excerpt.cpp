#include "quoted_excerpt.h"

#include "utf8_text.h"

namespace {

// Where the quoted part ends: after kMostQuotedCharacters characters (a byte that starts no
// well-formed sequence counts as one), or at the text's end.
std::size_t QuotedExcerptEnd(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t characters = 0; end < text.size() && characters < kMostQuotedCharacters; ++characters) {
    const std::size_t length = Utf8SequenceLength(text.substr(end));
    end += length == 0 ? 1 : length;
  }
  return end;
}

// Bytes above ASCII none of which is part of a well-formed UTF-8 sequence: Windows-1251 text, not
// UTF-8 with a stray byte (which keeps its letters and shows the byte as U+FFFD).
bool ReadsAsWindows1251(std::string_view bytes) {
  bool high = false;
  while (!bytes.empty()) {
    const std::size_t length = Utf8SequenceLength(bytes);
    if (length > 1) return false;
    high = high || length == 0;
    bytes.remove_prefix(1);
  }
  return high;
}

}  // namespace

std::string QuotedExcerpt(std::string_view text) {
  const std::size_t end = QuotedExcerptEnd(text);
  std::string excerpt;
  // Text that is not UTF-8 is most often a Russian spreadsheet's Windows-1251: quoted in its own
  // letters and said to be so, rather than as a row of U+FFFD.
  const bool windows1251 = ReadsAsWindows1251(text.substr(0, end));
  if (windows1251) {
    AppendWindows1251AsUtf8(excerpt, text.substr(0, end));
  } else {
    AppendValidUtf8(excerpt, text.substr(0, end));
  }
  if (end < text.size()) excerpt += "… (" + std::to_string(text.size()) + " B)";
  if (windows1251) excerpt += " (Windows-1251)";
  return excerpt;
}

std::string SingleQuoted(std::string_view text) {
  const std::size_t end = QuotedExcerptEnd(text);
  std::string quoted = "'";
  AppendValidUtf8(quoted, text.substr(0, end));
  return quoted + (end < text.size() ? "…'" : "'");
}
