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

}  // namespace

std::string QuotedExcerpt(std::string_view text) {
  const std::size_t end = QuotedExcerptEnd(text);
  std::string excerpt;
  AppendValidUtf8(excerpt, text.substr(0, end));
  if (end < text.size()) excerpt += "… (" + std::to_string(text.size()) + " B)";
  return excerpt;
}

std::string SingleQuoted(std::string_view text) {
  const std::size_t end = QuotedExcerptEnd(text);
  std::string quoted = "'";
  AppendValidUtf8(quoted, text.substr(0, end));
  return quoted + (end < text.size() ? "…'" : "'");
}
