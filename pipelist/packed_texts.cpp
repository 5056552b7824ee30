/*
 * Reaches a text by stepping over the NULs before it, so reading a whole row is cheaper with
 * ForEach than with repeated At.
 */
#include "pipelist/packed_texts.h"

std::string_view PackedTexts::At(std::size_t place) const {
  std::size_t start = 0;
  for (; place > 0; --place) {
    const std::size_t end = joined_.find('\0', start);
    if (end == std::string::npos) return {};
    start = end + 1;
  }
  const std::size_t end = joined_.find('\0', start);
  return end == std::string::npos ? std::string_view() : std::string_view(joined_).substr(start, end - start);
}
