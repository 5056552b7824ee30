#include "field_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "fields/calc_engine.h"
#include "mode_rules.h"
#include "text/number_format.h"

namespace {

// C's isspace in the "C" locale.
bool IsCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Decimal magnitude of a mantissa such as "0012.5" (2) or ".003" (-2), to tell an overflow
// from an underflow when the value does not fit a double.
long MantissaMagnitude(std::string_view mantissa) {
  long integerDigits = 0;
  long fractionZeros = 0;
  bool seenNonZero = false;
  bool afterPoint = false;
  for (char c : mantissa) {
    if (c == '.') {
      afterPoint = true;
    } else if (!afterPoint) {
      if (c != '0' || seenNonZero) ++integerDigits;
      seenNonZero = seenNonZero || c != '0';
    } else if (!seenNonZero) {
      if (c != '0') break;
      ++fractionZeros;
    }
  }
  return integerDigits > 0 ? integerDigits : -fractionZeros;
}

long ExponentValue(std::string_view digits, bool negative) {
  long value = 0;
  for (char c : digits) value = std::min(value * 10 + (c - '0'), 1000000L);
  return negative ? -value : value;
}

// Parses "<digits>.<digits>" (one point at most, one digit at least) from position i.
std::size_t MantissaEnd(std::string_view text, std::size_t i, int& digitCount) {
  bool point = false;
  digitCount = 0;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      ++digitCount;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  return i;
}

std::size_t CountUtf8Characters(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

struct FixedFormat {
  int width;
  int precision;
};

// Accepts only "%<w>.<p>f" with one or two digits each, the formats this program makes.
bool ParseFixedFormat(std::string_view format, FixedFormat& parsed) {
  if (format.size() < 5 || format.front() != '%' || format.back() != 'f') return false;
  const std::string_view body = format.substr(1, format.size() - 2);
  const std::size_t point = body.find('.');
  if (point == std::string_view::npos) return false;
  const std::string_view width = body.substr(0, point);
  const std::string_view precision = body.substr(point + 1);
  auto small = [](std::string_view digits, int& out) {
    if (digits.empty() || digits.size() > 2) return false;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return ec == std::errc{} && end == digits.data() + digits.size();
  };
  return small(width, parsed.width) && small(precision, parsed.precision);
}

constexpr int kMostFormatDecimals = 7;

}  // namespace

namespace {

// The number the reading rule finds at the start of a text: its sign, where its mantissa
// stands, and where the part that is read ends (0 when nothing is read).
struct NumberSpan {
  bool negative = false;
  std::size_t mantissaStart = 0;
  std::size_t mantissaEnd = 0;
  std::size_t end = 0;
  long exponent = 0;
};

constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Most texts are a sign and a few digits, perhaps with a point. Their digits make a whole
// number, exact below 2^53 (fifteen digits), and the point a power of ten, exact up to 10^22:
// one division then rounds the exact decimal value once, to the double the general reading
// below finds too. commaIsPoint: a field's text, whose first comma reads as a point; with one
// point at most, a comma or a point. False when the text is not of this plain form.
bool PlainNumber(std::string_view text, bool commaIsPoint, double& value) {
  const char* at = text.data();
  const char* const end = at + text.size();
  const bool negative = at != end && *at == '-';
  if (at != end && (*at == '+' || *at == '-')) ++at;
  // A text longer than the most digits and a point is read the general way; below that the
  // whole number of its digits cannot overflow.
  if (end - at > static_cast<std::ptrdiff_t>(kPowersOfTen.size())) return false;
  std::uint64_t digits = 0;
  const auto takeDigits = [&at, end, &digits]() {
    const char* const first = at;
    for (; at != end && IsDigit(*at); ++at) digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
    return static_cast<std::size_t>(at - first);
  };
  std::size_t digitCount = takeDigits();
  std::size_t decimals = 0;
  if (at != end && (*at == '.' || (commaIsPoint && *at == ','))) {
    ++at;
    decimals = takeDigits();
    digitCount += decimals;
  }
  if (at != end || digitCount == 0 || digitCount >= kPowersOfTen.size()) return false;
  const auto whole = static_cast<double>(digits);
  const double magnitude = decimals == 0 ? whole : whole / kPowersOfTen[decimals];
  value = negative ? -magnitude : magnitude;
  return true;
}

NumberSpan ScanNumber(std::string_view text) {
  NumberSpan span;
  std::size_t i = 0;
  while (i < text.size() && IsCSpace(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    span.negative = text[i] == '-';
    ++i;
  }
  span.mantissaStart = i;
  int digitCount = 0;
  i = MantissaEnd(text, i, digitCount);
  if (digitCount == 0) return NumberSpan{};
  span.mantissaEnd = i;
  span.end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool exponentNegative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
      exponentNegative = text[j] == '-';
      ++j;
    }
    const std::size_t digitsStart = j;
    while (j < text.size() && IsDigit(text[j])) ++j;
    if (j > digitsStart) {  // "1e" and "1e+" keep only the mantissa
      span.exponent = ExponentValue(text.substr(digitsStart, j - digitsStart), exponentNegative);
      span.end = j;
    }
  }
  return span;
}

}  // namespace

namespace {

// The value of the number the scan found in the text.
double ValueOf(std::string_view text, const NumberSpan& span) {
  const std::string_view mantissa = text.substr(span.mantissaStart, span.mantissaEnd - span.mantissaStart);
  double value = 0.0;
  const auto [stop, ec] = std::from_chars(text.data() + span.mantissaStart, text.data() + span.end, value);
  if (ec == std::errc::result_out_of_range) {
    value = MantissaMagnitude(mantissa) + span.exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc{}) {
    value = 0.0;
  }
  return span.negative ? -value : value;
}

}  // namespace

double ReadNumber(std::string_view text) {
  if (double plain = 0.0; PlainNumber(text, false, plain)) return plain;
  const NumberSpan span = ScanNumber(text);
  return span.end == 0 ? 0.0 : ValueOf(text, span);
}

namespace {

// Hands the text to read with its first comma swapped for a point; short texts are swapped on
// the stack, since a number is never long.
template <typename Read>
auto WithFirstCommaAsPoint(std::string_view text, Read read) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return read(text);
  char local[64];
  if (text.size() <= sizeof local) {
    std::copy(text.begin(), text.end(), local);
    local[comma] = '.';
    return read(std::string_view(local, text.size()));
  }
  const std::string swapped = FirstCommaToPoint(std::string(text));
  return read(std::string_view(swapped));
}

}  // namespace

double ReadFieldNumber(std::string_view text) {
  if (double plain = 0.0; PlainNumber(text, true, plain)) return plain;
  return WithFirstCommaAsPoint(text, [](std::string_view withPoint) { return ReadNumber(withPoint); });
}

std::size_t FieldNumberTextLength(std::string_view text) {
  return WithFirstCommaAsPoint(text, [](std::string_view withPoint) { return NumberTextLength(withPoint); });
}

std::optional<double> ReadWholeFieldNumber(std::string_view text) {
  if (double plain = 0.0; PlainNumber(text, true, plain)) return plain;
  return WithFirstCommaAsPoint(text, [](std::string_view withPoint) -> std::optional<double> {
    const NumberSpan span = ScanNumber(withPoint);
    if (span.end == 0 || span.end != withPoint.size()) return std::nullopt;
    return ValueOf(withPoint, span);
  });
}

std::size_t NumberTextLength(std::string_view text) {
  if (double plain = 0.0; PlainNumber(text, false, plain)) return text.size();
  return ScanNumber(text).end;
}

std::string FirstCommaToPoint(std::string text) {
  if (const auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  return text;
}

std::string FirstPointToComma(std::string text) {
  if (const auto point = text.find('.'); point != std::string::npos) text[point] = ',';
  return text;
}

std::string MakeFieldFormat(std::string_view text) {
  const auto point = text.find('.');
  if (point == std::string_view::npos) return "%1.0f";
  // Every character after the point counts, blanks and letters too; more than seven decimals
  // would not fit the five characters of a format and are dropped.
  const auto decimals = static_cast<int>(
      std::min<std::size_t>(CountUtf8Characters(text.substr(point + 1)), kMostFormatDecimals));
  return "%" + std::to_string(decimals + 2) + "." + std::to_string(decimals) + "f";
}

std::string FormatValue(std::string_view format, double value) {
  FixedFormat parsed{1, 0};
  if (!ParseFixedFormat(format, parsed)) parsed = FixedFormat{1, 0};
  return FirstPointToComma(FormatFixed(value, parsed.width, parsed.precision));
}

void SetThicknessLine(std::string& line, double thickness) {
  line.assign("Толщина тепловой изоляции = ");
  AppendFixedWithComma(line, MetresToMillimetres(thickness), 3, 1);  // "%3.1f"
  line.append(" мм");
}

std::string ThicknessLine(double thickness) {
  std::string line;
  SetThicknessLine(line, thickness);
  return line;
}

void ReadInputs(CalcEngine& engine, FieldFormats& formats, const FieldTextSource& textOf) {
  for (int slot = 1; slot < kFieldSlotLimit; ++slot) {
    if (!OnScreen(engine.CurMode, slot)) continue;
    const std::string text = FirstCommaToPoint(textOf(slot));
    engine.S(slot) = StoredValue(slot, ReadNumber(text));
    formats.FieldFormat[static_cast<std::size_t>(slot)] = MakeFieldFormat(text);
  }
}

std::string StoredValueText(const CalcEngine& engine, const FieldFormats& formats, int slot) {
  return FormatValue(formats.FieldFormat[static_cast<std::size_t>(slot)], ShownValue(slot, engine.S(slot)));
}

void ShowStoredValues(const CalcEngine& engine, const FieldFormats& formats, const FieldTextSink& setText,
                      CalcDisplay& display) {
  for (int slot = 1; slot < kFieldSlotLimit; ++slot) {
    if (OnScreen(engine.CurMode, slot)) setText(slot, StoredValueText(engine, formats, slot));
  }
  display.ShowThickness(engine.S(slot::Thickness));
}

void CalculateCommand(CalcEngine& engine, FieldFormats& formats, const FieldTextSource& textOf,
                      const FieldTextSink& setText, CalcDisplay& display) {
  ReadInputs(engine, formats, textOf);
  engine.RunCalculation();
  // Mode 1 shows the norm it looked up in its read-only field, and the result line once more.
  if (engine.CurMode == kNormLossMode) ShowStoredValues(engine, formats, setText, display);
}
