#include "number_format.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// printf's "%<width>.<precision>f" appended to the text, with the point given. to_chars formats
// like printf in the C locale, so a process locale with a decimal comma cannot change the texts.
// The largest double in fixed notation has 309 digits.
void AppendFixed(std::string& out, double value, int width, int precision, char point) {
  std::array<char, 400> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                    std::clamp(precision, 0, 40));
  const auto length = static_cast<std::size_t>(result.ptr - buffer.data());
  if (point != '.') std::replace(buffer.data(), result.ptr, '.', point);
  if (width > 0 && static_cast<std::size_t>(width) > length) out.append(static_cast<std::size_t>(width) - length, ' ');
  out.append(buffer.data(), length);
}

}  // namespace

std::string FormatFixed(double value, int width, int precision) {
  std::string text;
  AppendFixed(text, value, width, precision, '.');
  return text;
}

void AppendFixedWithComma(std::string& out, double value, int width, int precision) {
  AppendFixed(out, value, width, precision, ',');
}
