#include "column_aliases.h"

#include <algorithm>
#include <vector>

#include "batch_columns.h"

namespace {

// The Russian names of the input columns, as the column table gives them.
const std::vector<ColumnAlias>& Aliases() {
  static const std::vector<ColumnAlias> aliases = [] {
    std::vector<ColumnAlias> all;
    for (const BatchColumn& column : BatchColumns()) all.push_back({column.russianName, column.name});
    return all;
  }();
  return aliases;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

}  // namespace

std::span<const ColumnAlias> ColumnAliases() {
  return Aliases();
}

std::string FoldColumnName(std::string_view name) {
  while (!name.empty() && IsBlank(name.front())) name.remove_prefix(1);
  while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
  // A non-breaking space (C2 A0) around a name is a blank too: spreadsheets keep it.
  while (name.substr(0, 2) == "\xC2\xA0") name.remove_prefix(2);
  while (name.size() >= 2 && name.substr(name.size() - 2) == "\xC2\xA0") name.remove_suffix(2);
  std::string folded;
  folded.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c >= 'A' && c <= 'Z') {
      folded += static_cast<char>(c + ('a' - 'A'));
      continue;
    }
    if (i + 1 < name.size()) {
      const auto next = static_cast<unsigned char>(name[i + 1]);
      // UTF-8 of А..П is D0 90..9F (а..п D0 B0..BF), Р..Я is D0 A0..AF (р..я D1 80..8F), Ё is D0 81.
      if (c == 0xD0 && next >= 0x90 && next <= 0x9F) {
        folded += '\xD0';
        folded += static_cast<char>(next + 0x20);
        ++i;
        continue;
      }
      if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) {
        folded += '\xD1';
        folded += static_cast<char>(next - 0x20);
        ++i;
        continue;
      }
      if (c == 0xD0 && next == 0x81) {
        folded += "\xD1\x91";
        ++i;
        continue;
      }
    }
    folded += static_cast<char>(c);
  }
  return folded;
}

std::string_view EnglishColumnName(std::string_view folded) {
  const std::vector<ColumnAlias>& aliases = Aliases();
  const auto found = std::find_if(aliases.begin(), aliases.end(),
                                  [folded](const ColumnAlias& alias) { return alias.russian == folded; });
  return found == aliases.end() ? folded : std::string_view(found->english);
}
