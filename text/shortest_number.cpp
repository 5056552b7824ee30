#include "shortest_number.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <dragonbox/dragonbox.h>

#include "decimal_digits.h"

namespace {

// Above it a whole double's shortest digits padded with zeros may differ from its exact digits,
// and which of the two the plain form shows is the standard library's choice.
constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53

char* WriteAsToChars(char* at, double value) { return std::to_chars(at, at + kShortestNumberRoom, value).ptr; }

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

int DigitCount(std::uint64_t number) {
  // log10(2) ≈ 1233 / 4096: a guess from the number's bits, off by at most one, then mended.
  const int guess = (std::bit_width(number) * 1233) >> 12;
  return guess + (number >= kPowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// Writes the text std::to_chars gives a finite value with no format, in at most
// kShortestNumberRoom characters from `at`; returns its end. The digits are the shortest that
// read back to the value, the nearest of them when there are several: what to_chars finds too,
// at half its cost. The form is to_chars' choice: plain or exponent, whichever is shorter, plain
// on a tie.
char* WriteShortest(char* at, double value) {
  if (value == 0.0) return WriteAsToChars(at, value);
  const auto decimal = jkj::dragonbox::to_decimal(value);
  const int count = DigitCount(decimal.significand);
  const int exponent = decimal.exponent;    // value = significand × 10^exponent
  const int wholeDigits = count + exponent;  // digits before the point
  const int scientificExponent = wholeDigits - 1;
  const int exponentDigits = std::abs(scientificExponent) >= 100 ? 3 : 2;
  const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + exponentDigits;
  const int plainLength = exponent >= 0 ? count + exponent : wholeDigits > 0 ? count + 1 : 2 - wholeDigits + count;
  const bool plain = plainLength <= scientificLength;
  if (plain && exponent > 0 && std::fabs(value) >= kLargestExactWhole) return WriteAsToChars(at, value);

  if (decimal.is_negative) *at++ = '-';
  if (!plain) {
    // d[.ddd]e±XX: the digits one place on, then the first moved before the point.
    char* end = at + count + (count > 1 ? 1 : 0);
    PutLastDigits(end, decimal.significand, count);
    if (count > 1) {
      at[0] = at[1];
      at[1] = '.';
    }
    *end++ = 'e';
    *end++ = scientificExponent < 0 ? '-' : '+';
    PutLastDigits(end + exponentDigits, static_cast<std::uint64_t>(std::abs(scientificExponent)), exponentDigits);
    return end + exponentDigits;
  }
  if (exponent >= 0) {
    PutLastDigits(at + count, decimal.significand, count);
    std::memset(at + count, '0', static_cast<std::size_t>(exponent));
  } else if (wholeDigits > 0) {
    // The digits one place on, then the whole part moved back before the point.
    PutLastDigits(at + count + 1, decimal.significand, count);
    std::memmove(at, at + 1, static_cast<std::size_t>(wholeDigits));
    at[wholeDigits] = '.';
  } else {
    at[0] = '0';
    at[1] = '.';
    std::memset(at + 2, '0', static_cast<std::size_t>(-wholeDigits));
    PutLastDigits(at + plainLength, decimal.significand, count);
  }
  return at + plainLength;
}

}  // namespace

char* WriteShortestNumber(char* at, double value) {
  // A whole number below 10^5 in size is written in plain digits: to_chars chooses that form
  // too, as its exponent form is never shorter. Table keys and cells, inputs and many results
  // are such numbers.
  if (std::fabs(value) < 1e5 && static_cast<int>(value) == value && !(value == 0.0 && std::signbit(value))) {
    return std::to_chars(at, at + kShortestNumberRoom, static_cast<int>(value)).ptr;
  }
  // nan and inf as to_chars writes them: the table marks its empty places with a NaN.
  if (!std::isfinite(value)) return WriteAsToChars(at, value);
  return WriteShortest(at, value);
}
