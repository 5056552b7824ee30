#include "batch_header.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "batch_row.h"
#include "column_aliases.h"
#include "engine/quoted_excerpt.h"

namespace {

// How far a column name may be from an input's name and still be taken as a misspelling of it:
// two edits, but one for a short name, where two edits make a different word (`name`, `size`,
// `type`, `note` are common columns of their own, two edits from `mode` and `pipe`).
constexpr std::size_t kNearMissDistance = 2;
constexpr std::size_t kShortNameNearMissDistance = 1;
constexpr std::size_t kShortNameLength = 5;

std::u32string CodePoints(std::string_view text) {
  std::u32string points;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    std::uint32_t point = length == 1 ? c : c & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    points += static_cast<char32_t>(point);
    i += length;
  }
  return points;
}

// Edit distance with a swap of two neighbouring letters counted as one edit (the optimal string
// alignment distance), or limit + 1 once it is certainly above the limit.
std::size_t EditDistance(const std::u32string& a, const std::u32string& b, std::size_t limit) {
  const std::size_t lengthGap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  if (lengthGap > limit) return limit + 1;
  std::vector<std::size_t> beforePrevious(b.size() + 1);
  std::vector<std::size_t> previous(b.size() + 1);
  std::vector<std::size_t> current(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    std::size_t rowBest = current[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        current[j] = std::min(current[j], beforePrevious[j - 2] + 1);
      }
      rowBest = std::min(rowBest, current[j]);
    }
    if (rowBest > limit) return limit + 1;
    std::swap(beforePrevious, previous);
    std::swap(previous, current);
  }
  return previous[b.size()];
}

// The input column a folded name probably means, or "".
std::string NearMiss(std::string_view folded) {
  // Names far longer than any input's cannot be near one.
  if (folded.size() > 64) return "";
  // A list written by lavior-calc is read again with its result columns (`norm` beside `norms`).
  if (IsResultColumnName(folded)) return "";
  struct Candidate {
    const char* name;
    std::u32string points;
  };
  static const std::vector<Candidate> candidates = [] {
    std::vector<Candidate> all;
    for (const ColumnAlias& alias : ColumnAliases()) {
      for (const char* name : {alias.english, alias.russian}) all.push_back({name, CodePoints(name)});
    }
    return all;
  }();
  const std::u32string name = CodePoints(folded);
  for (const Candidate& candidate : candidates) {
    const std::size_t limit =
        candidate.points.size() <= kShortNameLength ? kShortNameNearMissDistance : kNearMissDistance;
    if (EditDistance(name, candidate.points, limit) <= limit) return candidate.name;
  }
  return "";
}

bool IsEmptyName(const InputCell& cell) {
  return FoldColumnName(cell.text).empty();
}

}  // namespace

std::string QuotedName(std::string_view name) {
  return SingleQuoted(name);
}

Fault ReadBatchHeader(const InputRecord& record, std::string_view nameColumn, BatchHeader& header) {
  header = BatchHeader();
  std::size_t width = record.cells.size();
  // Spreadsheets end the header with empty cells when the used area is wider than it.
  while (width > 0 && IsEmptyName(record.cells[width - 1])) --width;

  std::unordered_set<const BatchColumn*> seen;
  std::optional<std::size_t> modeIndex;
  const std::string wantedName = FoldColumnName(nameColumn);
  for (std::size_t i = 0; i < width; ++i) {
    const std::string& name = record.cells[i].text;
    const std::string folded = FoldColumnName(name);
    const BatchColumn* input = folded.empty() ? nullptr : FindBatchColumn(EnglishColumnName(folded));
    if (input == nullptr && !folded.empty()) {
      if (const std::string meant = NearMiss(folded); !meant.empty()) {
        return {"unknown column " + QuotedName(name) + ", did you mean '" + meant + "'?",
                "неизвестный столбец " + QuotedName(name) + " — может быть, '" + meant + "'?"};
      }
    }
    if (input != nullptr && !seen.insert(input).second) {
      return {"column " + QuotedName(name) + " given twice",
              "столбец " + QuotedName(name) + " указан дважды"};
    }
    if (input != nullptr && input->kind == ColumnKind::Mode) modeIndex = i;
    if (!wantedName.empty() && !header.nameIndex && folded == wantedName) header.nameIndex = i;
    header.columns.push_back({name, input});
  }
  if (!modeIndex) return {"missing column 'mode'", "нет столбца 'mode'"};
  header.modeIndex = *modeIndex;
  if (!wantedName.empty() && !header.nameIndex) {
    return {"no column " + QuotedName(nameColumn) + " to name the reports after",
            "нет столбца " + QuotedName(nameColumn) + " для имён отчётов"};
  }
  return {};
}
