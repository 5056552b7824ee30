#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string_view>

// How a message writes the limits it names.
enum class LimitStyle {
  Whole,        // -40, 95, 1000000: rounded to a whole number
  SignedWhole,  // -40, +50: a sign before every number
  Millimetres,  // a length in metres said in whole millimetres: 1.02 is 1020
  ThreePlaces,  // 0.018, 1.420: three places after a decimal point
  Shortest,     // 0,5, 1,15, 500: the fewest places that give the number back, a decimal comma
};

// Room for the longest message a limit is written into.
inline constexpr std::size_t kRefusalTextRoom = 256;

// A message written at compile time: a zero-terminated text of fixed room. Running out of room
// is a compile error where the text is built in a constant expression.
struct RefusalTextBuffer {
  std::array<char, kRefusalTextRoom> chars{};
  std::size_t size = 0;

  constexpr void Put(char c) {
    if (size + 1 >= chars.size()) throw "a refusal text outgrew its room";
    chars[size++] = c;
  }
  constexpr void Put(std::string_view text) {
    for (char c : text) Put(c);
  }
  constexpr const char* Text() const { return chars.data(); }
};

namespace refusal_text {

constexpr long long RoundedAway(double value) {
  return value < 0.0 ? -static_cast<long long>(-value + 0.5) : static_cast<long long>(value + 0.5);
}

template <typename Out>
constexpr void PutDigits(Out& out, unsigned long long value, int atLeast = 1) {
  char digits[24]{};
  int count = 0;
  while (value > 0 || count < atLeast) {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  while (count > 0) out.Put(digits[--count]);
}

// A number with the given places after the separator, rounded half away from zero.
template <typename Out>
constexpr void PutFixed(Out& out, double value, int places, char separator, bool plusSign) {
  long long scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  const long long scaled = RoundedAway(value * static_cast<double>(scale));
  if (scaled < 0) {
    out.Put('-');
  } else if (plusSign) {
    out.Put('+');
  }
  const unsigned long long magnitude =
      scaled < 0 ? static_cast<unsigned long long>(-scaled) : static_cast<unsigned long long>(scaled);
  PutDigits(out, magnitude / static_cast<unsigned long long>(scale));
  if (places == 0) return;
  out.Put(separator);
  PutDigits(out, magnitude % static_cast<unsigned long long>(scale), places);
}

// The fewest places (up to six) whose number reads back as the limit itself.
constexpr int ShortestPlaces(double value) {
  double scale = 1.0;
  for (int places = 0; places < 6; ++places, scale *= 10.0) {
    if (static_cast<double>(RoundedAway(value * scale)) / scale == value) return places;
  }
  return 6;
}

template <typename Out>
constexpr void PutLimit(Out& out, double value, LimitStyle style) {
  switch (style) {
    case LimitStyle::Whole: PutFixed(out, value, 0, '.', false); break;
    case LimitStyle::SignedWhole: PutFixed(out, value, 0, '.', true); break;
    case LimitStyle::Millimetres: PutFixed(out, value * 1000.0, 0, '.', false); break;
    case LimitStyle::ThreePlaces: PutFixed(out, value, 3, '.', false); break;
    case LimitStyle::Shortest: PutFixed(out, value, ShortestPlaces(value), ',', false); break;
  }
}

}  // namespace refusal_text

// Writes a message's pattern with its limits in place of {0}, {1}, … (at most four); a limit
// not given, or not a number, leaves its place as it is.
template <typename Out>
constexpr void PutRefusalText(Out& out, std::string_view pattern, LimitStyle style,
                              std::initializer_list<double> limits) {
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const std::size_t close = at + 2;
    if (pattern[at] == '{' && close < pattern.size() && pattern[close] == '}' && pattern[at + 1] >= '0' &&
        pattern[at + 1] <= '3') {
      const auto index = static_cast<std::size_t>(pattern[at + 1] - '0');
      const double limit =
          index < limits.size() ? limits.begin()[index] : std::numeric_limits<double>::quiet_NaN();
      if (limit != limit) {
        // No limit of the row's own: the caller writes the text with its limits.
        out.Put(pattern.substr(at, 3));
      } else {
        refusal_text::PutLimit(out, limit, style);
      }
      at = close;
    } else {
      out.Put(pattern[at]);
    }
  }
}
