#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Tests on eight bytes of a text at once, for the scans that pass over long runs of plain text
// (lines of a list, cells, labels) looking for the rare byte that needs care. Each test says
// whether any byte of the word is such a byte, exactly; which one is then found byte by byte.
namespace byte_words {

inline constexpr std::uint64_t kEachByte = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

inline std::uint64_t Load(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// The high bits of the zero bytes of a word. The lowest bit set marks the first zero byte
// exactly; a borrow may also mark bytes after it.
inline std::uint64_t ZeroBits(std::uint64_t word) {
  return (word - kEachByte) & ~word & kHighBits;
}

// The high bits of exactly the zero bytes of a word, none marked by a borrow: for a scan that
// takes every marked byte of the word, not only the first.
inline std::uint64_t ExactZeroBits(std::uint64_t word) {
  constexpr std::uint64_t kLowSeven = ~kHighBits;
  return ~(((word & kLowSeven) + kLowSeven) | word | kLowSeven);
}

inline std::uint64_t ExactBitsOf(std::uint64_t word, unsigned char c) {
  return ExactZeroBits(word ^ (kEachByte * c));
}

inline std::uint64_t BitsOf(std::uint64_t word, unsigned char c) {
  return ZeroBits(word ^ (kEachByte * c));
}

inline bool HasZero(std::uint64_t word) {
  return ZeroBits(word) != 0;
}

inline bool Has(std::uint64_t word, unsigned char c) {
  return BitsOf(word, c) != 0;
}

// Which byte of the word the lowest bit set marks: the first in the text, the word being loaded
// from memory in little-endian order.
inline std::size_t FirstMarked(std::uint64_t bits) {
  static_assert(std::endian::native == std::endian::little);
  return static_cast<std::size_t>(std::countr_zero(bits)) / 8;
}

// A byte below limit, for limit up to 0x80.
inline bool HasBelow(std::uint64_t word, unsigned char limit) {
  return ((word - kEachByte * limit) & ~word & kHighBits) != 0;
}

inline bool HasHigh(std::uint64_t word) {
  return (word & kHighBits) != 0;
}

}  // namespace byte_words
