#pragma once

#include <cstdint>
#include <cstring>

namespace decimal_digits {

// The two digits of each number 0..99, "00" to "99", one after another.
inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Eight digits of a number below 10^8 from `at`, as two halves of two pairs each: the four
// divisions do not wait for one another.
inline void PutEight(char* at, std::uint32_t number) {
  const std::uint32_t high = number / 10000;
  const std::uint32_t low = number % 10000;
  std::memcpy(at, &kPairs[2 * (high / 100)], 2);
  std::memcpy(at + 2, &kPairs[2 * (high % 100)], 2);
  std::memcpy(at + 4, &kPairs[2 * (low / 100)], 2);
  std::memcpy(at + 6, &kPairs[2 * (low % 100)], 2);
}

}  // namespace decimal_digits

// Writes the number's last `count` digits, zeros included, so that they end just before `end`;
// returns what is left of the number before them. Digits go two at a time from the last (eight
// at a time while eight are left), as each division by the step waits for the one before it.
inline std::uint64_t PutLastDigits(char* end, std::uint64_t number, int count) {
  for (; count >= 8; count -= 8) {
    end -= 8;
    decimal_digits::PutEight(end, static_cast<std::uint32_t>(number % 100000000));
    number /= 100000000;
  }
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, &decimal_digits::kPairs[2 * (number % 100)], 2);
    number /= 100;
  }
  if (count == 1) {
    end[-1] = static_cast<char>('0' + number % 10);
    number /= 10;
  }
  return number;
}
