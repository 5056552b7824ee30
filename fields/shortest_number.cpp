#include "shortest_number.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The longest shortest text of a double: "-2.2250738585072014e-308".
constexpr std::size_t kLongestText = 24;

// The texts last made, by the number's bits. A calculation record repeats many of its numbers
// from row to row (inputs, table cells, coefficients, λ at the same temperature), and the
// shortest form costs some hundred instructions where finding it here costs a few.
class RecentTexts {
 public:
  RecentTexts() : entries_(kEntries) {}

  void Append(std::string& out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    Entry& entry = entries_[(bits * 0x9E3779B97F4A7C15ULL) >> (64 - kIndexBits)];
    if (entry.bits != bits) {
      entry.bits = bits;
      entry.length = static_cast<std::uint8_t>(
          std::to_chars(entry.text.data(), entry.text.data() + entry.text.size(), value).ptr - entry.text.data());
    }
    out.append(entry.text.data(), entry.length);
  }

 private:
  static constexpr int kIndexBits = 14;
  static constexpr std::size_t kEntries = std::size_t{1} << kIndexBits;
  // No finite double has these bits, so an entry not yet used matches nothing asked for.
  static constexpr std::uint64_t kNoNumber = 0x7FF8000000000001ULL;

  struct Entry {
    std::uint64_t bits = kNoNumber;
    std::uint8_t length = 0;
    std::array<char, kLongestText> text;
  };
  std::vector<Entry> entries_;
};

}  // namespace

void AppendShortestNumber(std::string& out, double value) {
  // A whole number below 10^5 in size is written in plain digits: to_chars chooses that form
  // too, as its exponent form is never shorter. Table keys and cells, inputs and many results
  // are such numbers.
  if (std::fabs(value) < 1e5 && static_cast<int>(value) == value && !(value == 0.0 && std::signbit(value))) {
    std::array<char, 8> digits;
    out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<int>(value)).ptr);
    return;
  }
  if (!std::isfinite(value)) {
    // Not kept: the table marks its empty places with a NaN.
    std::array<char, kLongestText> text;
    out.append(text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr);
    return;
  }
  // One table a thread: the window and a list may write records at the same time.
  thread_local RecentTexts recent;
  recent.Append(out, value);
}
