#include "quoted_excerpt.h"

#include "utf8_text.h"

std::string QuotedExcerpt(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t characters = 0; end < text.size() && characters < kMostQuotedCharacters; ++characters) {
    const std::size_t length = Utf8SequenceLength(text.substr(end));
    end += length == 0 ? 1 : length;
  }
  std::string excerpt;
  AppendValidUtf8(excerpt, text.substr(0, end));
  if (end < text.size()) excerpt += "… (" + std::to_string(text.size()) + " B)";
  return excerpt;
}
