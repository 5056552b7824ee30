#include "calc_record_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/iteration_limits.h"
#include "engine/mode_titles.h"
#include "engine/tables.h"
#include "field_text.h"

namespace {

// Six significant digits, decimal comma; what is no number is said in words.
std::string Number(double value) {
  if (std::isnan(value)) return "не число";
  if (std::isinf(value)) return value > 0 ? "бесконечность" : "минус бесконечность";
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 6);
  return FirstPointToComma(std::string(buffer.data(), result.ptr));
}

// A title or message on one line: its line breaks and the blanks after them become one blank.
std::string OneLine(std::string_view text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') {
      line += text[i];
      continue;
    }
    line += ' ';
    while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
  }
  return line;
}

std::string WithUnit(const Quantity& quantity) {
  std::string text = std::string(quantity.name.label) + " = " + Number(quantity.value);
  if (std::string_view(quantity.name.unit) != "-") text += std::string(" ") + quantity.name.unit;
  return text;
}

// What a table holds and what its keys are, as a user reads them. rowKey is nullptr for a
// table of one row, whose row key 1 means nothing.
struct TableTitle {
  std::string_view name;
  const char* title;
  const char* rowKey;
  const char* columnKey;
  const char* columnUnit;
};

constexpr const char* kDiameterKey = "диаметр";
constexpr std::array kTableTitles = {
    TableTitle{"NormOutdoorLong", "нормы, на открытом воздухе, свыше 5000 ч в год", kDiameterKey,
               "температура теплоносителя", "°C"},
    TableTitle{"NormOutdoorShort", "нормы, на открытом воздухе, не более 5000 ч в год", kDiameterKey,
               "температура теплоносителя", "°C"},
    TableTitle{"NormIndoorLong", "нормы, в помещении, свыше 5000 ч в год", kDiameterKey,
               "температура теплоносителя", "°C"},
    TableTitle{"NormIndoorShort", "нормы, в помещении, не более 5000 ч в год", kDiameterKey,
               "температура теплоносителя", "°C"},
    TableTitle{"ChannelNormOver5000", "нормы подающей трубы в канале, свыше 5000 ч в год", kDiameterKey,
               "температура в подающей трубе", "°C"},
    TableTitle{"ChannelNormUpTo5000", "нормы подающей трубы в канале, не более 5000 ч в год", kDiameterKey,
               "температура в подающей трубе", "°C"},
    TableTitle{"VapourPressureTable", "давление насыщенного пара по температуре", nullptr, "температура",
               "°C"},
    TableTitle{"DewPointTable", "точка росы по давлению насыщенного пара", nullptr, "давление пара",
               "мм рт. ст."},
};

const TableTitle* FindTableTitle(const char* name) {
  for (const TableTitle& table : kTableTitles) {
    if (table.name == name) return &table;
  }
  return nullptr;
}

const char* NoteText(RecordNote note) {
  switch (note) {
    case RecordNote::NegativeThickness:
      return "Толщина получилась отрицательной: изоляция по этому условию не нужна.";
    case RecordNote::PassLimitReached:
      return "Приближения остановлены на предельном числе, не сойдясь; показан результат последнего.";
    case RecordNote::RootFinished: {
      static const std::string text = "Итерация по наружному диаметру не сошлась за " +
                                      std::to_string(limits::kSolverSteps) +
                                      " шагов; корень уравнения найден делением отрезка пополам.";
      return text.c_str();
    }
    case RecordNote::NormBetweenRows: return "Норма взята между строками таблицы (интерполяция по диаметру).";
    case RecordNote::NormBetweenColumns:
      return "Норма взята между столбцами таблицы (интерполяция по температуре).";
  }
  return "";
}

void AppendFlags(std::string& text, const CalcRecord& record) {
  std::string conditions;
  const auto add = [&](int flag, const char* set, const char* clear) {
    if (flag < 0) return;
    if (!conditions.empty()) conditions += "; ";
    conditions += flag == 1 ? set : clear;
  };
  add(record.isPipe, "труба", "плоская поверхность");
  add(record.indoor, "в помещении", "на открытом воздухе");
  add(record.metalCover, "покрытие металлическое", "покрытие неметаллическое");
  add(record.longService, "свыше 5000 ч работы в год", "не более 5000 ч работы в год");
  if (!conditions.empty()) text += "Условия: " + conditions + "\n";
}

void AppendLookup(std::string& text, const RecordedLookup& lookup) {
  const TableTitle* title = FindTableTitle(lookup.table);
  text += "Таблица: " + std::string(title != nullptr ? title->title : lookup.table) + "\n";
  std::string keys;
  if (title == nullptr || title->rowKey != nullptr) {
    const bool flatRow =
        title != nullptr && title->rowKey == kDiameterKey && lookup.rowKey == kFlatSurfaceNormRow;
    keys = flatRow ? "строка плоской поверхности"
                   : std::string(title != nullptr ? title->rowKey : "строка") + " " + Number(lookup.rowKey) +
                         " м";
    keys += "; ";
  }
  keys += std::string(title != nullptr ? title->columnKey : "столбец") + " " + Number(lookup.columnKey);
  if (title != nullptr) keys += std::string(" ") + title->columnUnit;
  text += "  по ключам: " + keys + "\n";
  if (!lookup.found) {
    text += "  ключ вне таблицы\n";
    return;
  }
  if (!lookup.betweenRows && !lookup.betweenColumns) {
    text += "  ячейка таблицы на обоих ключах\n";
    text += "  " + WithUnit({lookup.result, lookup.value}) + "\n";
    return;
  }
  const bool oneRow = title != nullptr && title->rowKey == nullptr;
  if (oneRow) {
    text += "  между столбцами " + Number(lookup.columnKeys[0]) + " и " + Number(lookup.columnKeys[1]) +
            ", значения " + Number(lookup.cells[1][0]) + " и " + Number(lookup.cells[1][1]) + "\n";
  } else {
    text += "  строки " + Number(lookup.rowKeys[0]) + " и " + Number(lookup.rowKeys[1]) + ", столбцы " +
            Number(lookup.columnKeys[0]) + " и " + Number(lookup.columnKeys[1]) + "\n";
    text += "  ячейки: " + Number(lookup.cells[0][0]) + ", " + Number(lookup.cells[0][1]) + " / " +
            Number(lookup.cells[1][0]) + ", " + Number(lookup.cells[1][1]) + "\n";
  }
  text += "  " + WithUnit({lookup.result, lookup.value}) + "\n";
}

void AppendPasses(std::string& text, const CalcRecord& record) {
  if (!record.iterated) return;
  text += "Приближения: " + std::to_string(record.passes.count) +
          (record.settled ? ", сошлись" : ", остановлены без схождения") + "\n";
  // One block per pass, a quantity a line: a pass of five quantities does not fit one line.
  int number = 0;
  for (const auto& pass : record.passes) {
    text += "  Приближение " + std::to_string(++number) + ":\n";
    for (int column = 0; column < record.passColumns.count; ++column) {
      const QuantityName& name = record.passColumns.items[static_cast<std::size_t>(column)];
      const double value = pass[static_cast<std::size_t>(column)];
      if (std::isnan(value) && std::string_view(name.key) == "outer_diameter") continue;
      text += "    " + WithUnit({name, value}) + "\n";
    }
  }
}

}  // namespace

std::string CalcRecordText(const CalcRecord& record, int mode) {
  std::string text = "Ход расчета\n";
  if (mode >= 0 && mode < static_cast<int>(ModeTitles.size())) {
    text += OneLine(ModeTitles[static_cast<std::size_t>(mode)]) + "\n";
  }
  text += "\n";
  if (!record.Calculated()) return text + "Расчет в этом режиме еще не выполнялся\n";

  AppendFlags(text, record);
  if (!record.inputs.empty()) text += "Исходные данные:\n";
  for (const Quantity& input : record.inputs) text += "  " + WithUnit(input) + "\n";
  for (const RecordedLookup& lookup : record.lookups) AppendLookup(text, lookup);
  if (!record.values.empty()) text += "Коэффициенты и промежуточные величины:\n";
  for (const Quantity& value : record.values) text += "  " + WithUnit(value) + "\n";
  AppendPasses(text, record);
  if (record.solverCalls > 0) {
    text += "Наружный диаметр: решений " + std::to_string(record.solverCalls) + ", шагов итерации " +
            std::to_string(record.solverSteps) +
            (record.rootFinished ? ", корень доведен делением отрезка пополам" : "") + "\n";
  }
  if (!record.results.empty() && !record.refused) text += "Результат:\n";
  if (record.refused && !record.results.empty()) text += "Отклоненный результат:\n";
  for (const Quantity& result : record.results) text += "  " + WithUnit(result) + "\n";
  text += ThicknessLine(record.shownThickness) + "\n";
  if (!record.boxes.empty()) text += "Сообщения:\n";
  for (const char* box : record.boxes) text += "  «" + OneLine(box) + "»\n";
  if (record.refused) text += "Расчет отклонен.\n";
  if (!record.notes.empty()) text += "Примечания:\n";
  for (RecordNote note : record.notes) text += std::string("  ") + NoteText(note) + "\n";
  return text;
}
