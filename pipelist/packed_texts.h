#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A row's few short texts in one allocation: a long list keeps tens of them a row, and a string
// apiece costs several times the text itself.
class PackedTexts {
 public:
  // Replaces the texts; none may hold a NUL, which separates them.
  template <typename Texts>
  void Assign(const Texts& texts) {
    joined_.clear();
    for (const auto& text : texts) {
      joined_.append(text);
      joined_ += '\0';
    }
    joined_.shrink_to_fit();
  }

  // The text at the place, "" beyond the last.
  std::string_view At(std::size_t place) const;

  // Calls visit(place, text) for every text in order, in one pass.
  template <typename Visit>
  void ForEach(Visit visit) const {
    std::size_t place = 0;
    for (std::size_t start = 0; start < joined_.size(); ++place) {
      const std::size_t end = joined_.find('\0', start);
      visit(place, std::string_view(joined_).substr(start, end - start));
      start = end + 1;
    }
  }

 private:
  std::string joined_;  // each text followed by a NUL
};
