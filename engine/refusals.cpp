/*
 * Turns a refusal code into words, using the code as an index into kRefusals. Texts with a row's
 * own limits are built into kTexts at compile time, while the overload that takes limits fills the
 * pattern at run time.
 */
#include "refusals.h"

namespace {

constexpr bool RowsInCodeOrder() {
  for (std::size_t i = 0; i < kRefusals.size(); ++i) {
    if (static_cast<std::size_t>(kRefusals[i].refusal) != i) return false;
  }
  return true;
}
static_assert(RowsInCodeOrder(), "each refusal's row stands at its code");

// Every Russian text with the row's own limits, written once when the program is built.
constexpr auto kTexts = [] {
  std::array<RefusalTextBuffer, kRefusalCount> texts{};
  for (std::size_t i = 0; i < kRefusalCount; ++i) {
    const RefusalRow& row = kRefusals[i];
    // Only two limits are passed, so the {2} and {3} of StockListInvalid stay in its text here.
    PutRefusalText(texts[i], row.russian, row.style, {row.limits[0], row.limits[1]});
  }
  return texts;
}();

// A text written at run time.
struct StringOut {
  std::string& text;
  void Put(char c) { text += c; }
  void Put(std::string_view piece) { text += piece; }
};

}  // namespace

const char* RefusalText(Refusal refusal) {
  return kTexts[static_cast<std::size_t>(refusal)].Text();
}

std::string RefusalText(Refusal refusal, Language language, std::initializer_list<double> limits) {
  const RefusalRow& row = RefusalRowOf(refusal);
  // Rows without English words fall back to Russian, which every row has.
  const char* pattern = language == Language::English && row.english != nullptr ? row.english : row.russian;
  std::string text;
  StringOut out{text};
  PutRefusalText(out, pattern, row.style, limits);
  return text;
}
