#include "number_format.h"

#include <algorithm>
#include <array>
#include <charconv>

std::string FormatFixed(double value, int width, int precision) {
  // to_chars formats like printf in the C locale, so a process locale with a decimal comma
  // cannot change the texts. The largest double in fixed notation has 309 digits.
  std::array<char, 400> buffer{};
  const int clampedPrecision = std::clamp(precision, 0, 40);
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, clampedPrecision);
  std::string text(buffer.data(), result.ptr);
  if (width > 0 && static_cast<std::size_t>(width) > text.size()) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

void AppendFixedWithComma(std::string& out, double value, int width, int precision) {
  std::array<char, 400> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                    std::clamp(precision, 0, 40));
  const auto length = static_cast<std::size_t>(result.ptr - buffer.data());
  if (width > 0 && static_cast<std::size_t>(width) > length) out.append(static_cast<std::size_t>(width) - length, ' ');
  const std::size_t from = out.size();
  out.append(buffer.data(), length);
  if (const std::size_t point = out.find('.', from); point != std::string::npos) out[point] = ',';
}
