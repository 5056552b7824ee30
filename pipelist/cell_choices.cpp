/*
 * Pairs the text a cell holds in the file with the words the table shows for it, one fixed table
 * per kind of column and, for flags, per option. ChoicesOf picks the table and returns a span over
 * static data, so the result needs no owner. ChoiceWords trims the cell, brings a norms cell to
 * one spelling and looks for an exact match in that span.
 */
#include "pipelist/cell_choices.h"

#include <array>

#include "batch/column_aliases.h"

namespace {

constexpr std::array<CellChoice, 5> kModes{{
    {"1", "1 — по нормам теплового потока"},
    {"2", "2 — от конденсации влаги"},
    {"3", "3 — по температуре поверхности"},
    {"4", "4 — от замерзания воды"},
    {"5", "5 — канал, две трубы"},
}};
constexpr std::array<CellChoice, 2> kObject{{{"1", "труба"}, {"0", "плоскость"}}};
constexpr std::array<CellChoice, 2> kLocation{{{"1", "в помещении"}, {"0", "на открытом воздухе"}}};
constexpr std::array<CellChoice, 2> kCovering{{{"1", "металл"}, {"0", "неметалл"}}};
constexpr std::array<CellChoice, 2> kHours{{{"1", "свыше 5000 ч в год"}, {"0", "не более 5000 ч в год"}}};
constexpr std::array<CellChoice, 2> kNorms{{{"snip", "СНиП 2.04.14-88"}, {"sp61", "СП 61.13330.2012"}}};
constexpr std::array<CellChoice, 2> kLayers{{{"1", "одной толщины"}, {"0", "подбор толщин"}}};

// The norms cell is read as lavior-calc reads it: any case, Russian or Latin letters.
std::string NormsValue(std::string_view text) {
  const std::string folded = FoldColumnName(text);
  if (folded == "snip" || folded == "снип") return "snip";
  if (folded == "sp61" || folded == "сп61") return "sp61";
  // An empty result equals none of the values in kNorms, so an unknown name of the norms ends as
  // "" in ChoiceWords.
  return {};
}

}  // namespace

std::span<const CellChoice> ChoicesOf(const BatchColumn& column) {
  switch (column.kind) {
    case ColumnKind::Mode: return kModes;
    case ColumnKind::NormBase: return kNorms;
    case ColumnKind::EqualLayers: return kLayers;
    case ColumnKind::Flag:
      switch (column.option) {
        case ModeOption::Object: return kObject;
        case ModeOption::Location: return kLocation;
        case ModeOption::Covering: return kCovering;
        case ModeOption::Hours: return kHours;
      }
      return {};
    default: return {};
  }
}

std::string ChoiceWords(const BatchColumn& column, std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  // The check for a blank cell comes first because substr would throw on a start of npos.
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  // Only the norms have other spellings: " 1 " in a flag column finds the words for "1", while
  // "01" finds none.
  const std::string value = column.kind == ColumnKind::NormBase ? NormsValue(text) : std::string(text);
  for (const CellChoice& choice : ChoicesOf(column)) {
    if (value == choice.value) return choice.words;
  }
  return {};
}
