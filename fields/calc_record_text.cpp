/*
 * Turns a finished calculation, a product order and a check at the installed thickness into
 * Russian plain text for a reader. The record's text is built by RecordText, which passes one
 * string through the Append helpers, so the order of its calls is the order of the sections; the
 * full and the compact form differ just in whether the passes are listed. The order and the check
 * have builders of their own that need no record. Numbers go through Number and quantities through
 * WithUnit, so rounding, decimal comma and units look the same throughout. The code formats values
 * computed elsewhere, and what it leaves out depends on flags, null pointers, empty lists and
 * optionals in its input.
 */
#include "calc_record_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/iteration_limits.h"
#include "engine/mode_titles.h"
#include "engine/norm_documents.h"
#include "engine/quantity_names.h"
#include "engine/tables.h"
#include "field_text.h"
#include "freezing_time_text.h"
#include "no_insulation.h"

namespace {

// Six significant digits, decimal comma; what is no number is said in words.
std::string Number(double value) {
  // Both tests must come before to_chars, which would write "nan" or "inf" into the Russian text.
  if (std::isnan(value)) return "не число";
  if (std::isinf(value)) return value > 0 ? "бесконечность" : "минус бесконечность";
  // The longest output at six digits is like "-1.23457e-308", 13 characters, so the conversion
  // cannot run out of room and its error code needs no test.
  std::array<char, 64> buffer{};
  // The general format drops trailing zeros and turns to an exponent for large and very small
  // values: 0.04512345 gives "0.0451235", while 1234567 gives "1.23457e+06". It ignores the
  // locale, so the separator is a point on any system.
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 6);
  // to_chars writes no terminating zero; the end of the text is result.ptr.
  return FirstPointToComma(std::string(buffer.data(), result.ptr));
}

// A title or message on one line: its line breaks and the blanks after them become one blank.
std::string OneLine(std::string_view text) {
  // Only blanks that follow a line break are dropped; blanks before it and tabs stay. "a\n  b"
  // becomes "a b", but "a\n\nb" gets two blanks, one for each break.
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

// Gives "label = value unit", the form shared by inputs, lookups, coefficients, passes and
// results. It adds neither indent nor line break; the caller does.
std::string WithUnit(const Quantity& quantity) {
  std::string text = std::string(quantity.name.label) + " = " + Number(quantity.value);
  // A unit of "-" marks a quantity without dimension, and nothing follows its number. Wrapping the
  // unit in a string_view makes this a comparison of characters.
  if (std::string_view(quantity.name.unit) != "-") text += std::string(" ") + quantity.name.unit;
  return text;
}

// What a table holds and what its keys are, as a user reads them. rowKey is nullptr for a
// table of one row, whose row key 1 means nothing.
struct TableTitle {
  // Must equal the table name stored in the lookup character for character, as FindTableTitle has
  // nothing else to match on.
  std::string_view name;
  const char* title;
  // The built-in diameter tables name their row key 1,42 the flat-surface row (the channel's
  // tables too); in the tables of SP 61 1,42 m is the pipe of DN 1400.
  bool row142IsFlat;
  // AppendLookup writes "м" after the row key whatever the table, so a table with a row key here
  // must have it in metres.
  const char* rowKey;
  const char* columnKey;
  // Printed straight after the column key, so it must be the unit in which the lookup records that
  // key.
  const char* columnUnit;
};

constexpr const char* kDiameterKey = "диаметр";
// A table absent from this list is still reported, under its raw name and with the general words
// for row and column, but without a column unit. A table of one row needs nullptr as its row key
// here, or its meaningless key 1 would be printed as a diameter.
constexpr std::array kTableTitles = {
    TableTitle{"NormOutdoorLong", "нормы, на открытом воздухе, свыше 5000 ч в год", true, kDiameterKey,
               "температура теплоносителя", "°C"},
    TableTitle{"NormOutdoorShort", "нормы, на открытом воздухе, не более 5000 ч в год", true, kDiameterKey,
               "температура теплоносителя", "°C"},
    TableTitle{"NormIndoorLong", "нормы, в помещении, свыше 5000 ч в год", true, kDiameterKey,
               "температура теплоносителя", "°C"},
    TableTitle{"NormIndoorShort", "нормы, в помещении, не более 5000 ч в год", true, kDiameterKey,
               "температура теплоносителя", "°C"},
    TableTitle{"Sp61OutdoorLong",
               "нормы СП 61.13330.2012, таблица 2: на открытом воздухе, свыше 5000 ч в год", false,
               kDiameterKey, "температура теплоносителя", "°C"},
    TableTitle{"Sp61OutdoorShort",
               "нормы СП 61.13330.2012, таблица 3: на открытом воздухе, не более 5000 ч в год", false,
               kDiameterKey, "температура теплоносителя", "°C"},
    TableTitle{"Sp61IndoorLong", "нормы СП 61.13330.2012, таблица 4: в помещении, свыше 5000 ч в год", false,
               kDiameterKey, "температура теплоносителя", "°C"},
    TableTitle{"Sp61IndoorShort", "нормы СП 61.13330.2012, таблица 5: в помещении, не более 5000 ч в год",
               false, kDiameterKey, "температура теплоносителя", "°C"},
    TableTitle{
        "Sp61OutdoorLongFlat",
        "нормы СП 61.13330.2012, таблица 2, плоская поверхность: на открытом воздухе, свыше 5000 ч в год",
        false, nullptr, "температура теплоносителя", "°C"},
    TableTitle{"Sp61OutdoorShortFlat",
               "нормы СП 61.13330.2012, таблица 3, плоская поверхность: на открытом воздухе, не более 5000 ч "
               "в год",
               false, nullptr, "температура теплоносителя", "°C"},
    TableTitle{"Sp61IndoorLongFlat",
               "нормы СП 61.13330.2012, таблица 4, плоская поверхность: в помещении, свыше 5000 ч в год",
               false, nullptr, "температура теплоносителя", "°C"},
    TableTitle{"Sp61IndoorShortFlat",
               "нормы СП 61.13330.2012, таблица 5, плоская поверхность: в помещении, не более 5000 ч в год",
               false, nullptr, "температура теплоносителя", "°C"},
    TableTitle{"Sp61ChannelLong",
               "нормы СП 61.13330.2012 для подающей и обратной труб вместе, непроходной канал, свыше 5000 ч "
               "в год; обратная 50 °C",
               false, kDiameterKey, "температура в подающей трубе", "°C"},
    TableTitle{"Sp61ChannelShort",
               "нормы СП 61.13330.2012 для подающей и обратной труб вместе, непроходной канал, не более "
               "5000 ч в год; обратная 50 °C",
               false, kDiameterKey, "температура в подающей трубе", "°C"},
    TableTitle{"ChannelNormOver5000", "нормы подающей трубы в канале, свыше 5000 ч в год", true, kDiameterKey,
               "температура в подающей трубе", "°C"},
    TableTitle{"ChannelNormUpTo5000", "нормы подающей трубы в канале, не более 5000 ч в год", true,
               kDiameterKey, "температура в подающей трубе", "°C"},
    TableTitle{"VapourPressureTable", "давление насыщенного пара по температуре", false, nullptr,
               "температура", "°C"},
    TableTitle{"DewPointTable", "точка росы по давлению насыщенного пара", false, nullptr, "давление пара",
               "мм рт. ст."},
};

// Searches in order and compares text, so name must not be null. The pointer returned leads into
// the constant array and stays valid for the whole run; nullptr means the table has no title,
// which callers have to handle.
const TableTitle* FindTableTitle(const char* name) {
  for (const TableTitle& table : kTableTitles) {
    if (table.name == name) return &table;
  }
  return nullptr;
}

// The caller gets a pointer it does not own, so each text must outlive the call. The switch has no
// default, which lets a compiler warn when a new note is not handled; such a note would fall
// through to the empty string and print as a blank line.
const char* NoteText(RecordNote note) {
  switch (note) {
    case RecordNote::NegativeThickness:
      return "Толщина получилась отрицательной: изоляция по этому условию не нужна.";
    case RecordNote::PassLimitReached:
      return "Приближения остановлены на предельном числе, не сойдясь; показан результат последнего.";
    case RecordNote::RootFinished: {
      // This text contains the step limit and so cannot be a plain literal. Being static, it is
      // built once and keeps the pointer from c_str valid after the return; a local string would
      // leave it dangling.
      static const std::string text = "Итерация по наружному диаметру не сошлась за " +
                                      std::to_string(limits::kSolverSteps) +
                                      " шагов; корень уравнения найден делением отрезка пополам.";
      return text.c_str();
    }
    case RecordNote::NormBetweenRows: return "Норма взята между строками таблицы (интерполяция по диаметру).";
    case RecordNote::NormBetweenColumns:
      return "Норма взята между столбцами таблицы (интерполяция по температуре).";
    case RecordNote::UncheckedNormCell:
      return "В расчете участвует ячейка таблицы норм, еще не сверенная с официальным текстом свода правил "
             "(перечислены в разделе «База норм»).";
    case RecordNote::SurfaceLimitGoverns:
      return "Толщину определяет допустимая температура поверхности: слой по ней толще слоя по нормам.";
    case RecordNote::SurfaceLimitExceeded:
      return "При толщине по нормам поверхность теплее допустимой; изделие к заказу подобрано и по ней.";
  }
  return "";
}

// Writes one line of conditions joined by "; ". With isPipe 1, indoor 0, metalCover -1 and
// longService 1 it reads "Условия: труба; на открытом воздухе; свыше 5000 ч работы в год".
void AppendFlags(std::string& text, const CalcRecord& record) {
  std::string conditions;
  const auto add = [&](int flag, const char* set, const char* clear) {
    // A negative flag means that the mode does not read it, so it is left out rather than shown as
    // its "clear" wording.
    if (flag < 0) return;
    if (!conditions.empty()) conditions += "; ";
    conditions += flag == 1 ? set : clear;
  };
  add(record.isPipe, "труба", "плоская поверхность");
  add(record.indoor, "в помещении", "на открытом воздухе");
  add(record.metalCover, "покрытие металлическое", "покрытие неметаллическое");
  add(record.longService, "свыше 5000 ч работы в год", "не более 5000 ч работы в год");
  // With no flag read, the whole line is dropped, heading included.
  if (!conditions.empty()) text += "Условия: " + conditions + "\n";
}

// The norm base when it is not the built-in one: the document, the table and its file, every
// coefficient with where it comes from, and the cells still to check that took part.
void AppendNormBase(std::string& text, const NormBaseRecord& base, int mode) {
  // A null document stands for the built-in base. The return below keeps the remaining fields,
  // which describe a table from a file, from being read in that case.
  if (base.document == nullptr) {
    // Modes 1 and 5 size to a norm: the built-in one is named too.
    if (mode == 1 || mode == 5) text += "База норм: " + std::string(kSnipDocument) + ", таблицы программы\n";
    return;
  }
  text += "База норм: " + std::string(base.document) + ", " + base.codeTable + " (файл " + base.fileName +
          (base.userTable ? ", исправленный пользователем)" : ", из поставки программы)") + "\n";
  if (base.userTableRefused) text += "  " + std::string(kCorrectedTableNotRead) + "\n";
  for (const RecordedCoefficient& coefficient : base.coefficients) {
    text += "  " + WithUnit({coefficient.name, coefficient.value}) + " — " + coefficient.source + "\n";
  }
  if (base.pipeAsFlat) {
    text +=
        "  Труба больше наибольшего диаметра таблицы: толщина по норме на 1 м² поверхности, как для "
        "плоской поверхности\n";
  }
  for (const RecordedCellToCheck& cell : base.cellsToCheck) {
    // The flat row has no diameter, so its rowKey is not read. The unit of the value follows the
    // same flag: per square metre for the flat row, per metre of pipe otherwise.
    const std::string row =
        cell.flatRow ? "строка плоской поверхности" : "диаметр " + Number(cell.rowKey) + " м";
    text += "  Ячейка, не сверенная с официальным текстом: " + row + ", " + Number(cell.columnKey) + " °C, " +
            Number(cell.value) + (cell.flatRow ? " Вт/м²" : " Вт/м") + "\n";
  }
}

// Reports one table lookup: title, keys asked for, then one of three endings, which are a key
// outside the table, a cell hit on both keys, or the neighbouring cells used for interpolation
// with the resulting value.
void AppendLookup(std::string& text, const RecordedLookup& lookup) {
  const TableTitle* title = FindTableTitle(lookup.table);
  text += "Таблица: " + std::string(title != nullptr ? title->title : lookup.table) + "\n";
  std::string keys;
  // The row key is hidden only for a table known to have one row; for an untitled table it is
  // shown, since nothing says it is meaningless.
  if (title == nullptr || title->rowKey != nullptr) {
    // The comparison is exact, so the key has to be the constant itself and not a diameter merely
    // close to it. The table's own flag is needed as well: in the tables of SP 61 the same key is
    // a real pipe and is printed as a diameter.
    const bool flatRow = title != nullptr && title->row142IsFlat && lookup.rowKey == kFlatSurfaceNormRow;
    keys = flatRow ? "строка плоской поверхности"
                   : std::string(title != nullptr ? title->rowKey : "строка") + " " + Number(lookup.rowKey) +
                         " м";
    keys += "; ";
  }
  keys += std::string(title != nullptr ? title->columnKey : "столбец") + " " + Number(lookup.columnKey);
  if (title != nullptr) keys += std::string(" ") + title->columnUnit;
  text += "  по ключам: " + keys + "\n";
  // A failed lookup has no neighbouring keys, cells or value to show, so the function must leave
  // before the lines that read them.
  if (!lookup.found) {
    text += "  ключ вне таблицы\n";
    return;
  }
  // With both keys on the grid the value is the cell itself, and listing neighbours would suggest
  // an interpolation that did not take place.
  if (!lookup.betweenRows && !lookup.betweenColumns) {
    text += "  ячейка таблицы на обоих ключах\n";
    text += "  " + WithUnit({lookup.result, lookup.value}) + "\n";
    return;
  }
  const bool oneRow = title != nullptr && title->rowKey == nullptr;
  if (oneRow) {
    // For a table of one row the two cells are read from cells[1], the second row of the pair, and
    // the row keys are not mentioned.
    text += "  между столбцами " + Number(lookup.columnKeys[0]) + " и " + Number(lookup.columnKeys[1]) +
            ", значения " + Number(lookup.cells[1][0]) + " и " + Number(lookup.cells[1][1]) + "\n";
  } else {
    // Both pairs of keys are printed even when the value lies between rows only or between columns
    // only.
    text += "  строки " + Number(lookup.rowKeys[0]) + " и " + Number(lookup.rowKeys[1]) + ", столбцы " +
            Number(lookup.columnKeys[0]) + " и " + Number(lookup.columnKeys[1]) + "\n";
    // The first index of cells is the row and the second the column, matching rowKeys and
    // columnKeys; " / " separates the two rows.
    text += "  ячейки: " + Number(lookup.cells[0][0]) + ", " + Number(lookup.cells[0][1]) + " / " +
            Number(lookup.cells[1][0]) + ", " + Number(lookup.cells[1][1]) + "\n";
  }
  text += "  " + WithUnit({lookup.result, lookup.value}) + "\n";
}

// Prints nothing for a calculation without iteration. The line with the number of passes and
// whether they settled comes in both forms of the record; listed adds the values of every pass.
void AppendPasses(std::string& text, const CalcRecord& record, bool listed) {
  if (!record.iterated) return;
  text += "Приближения: " + std::to_string(record.passes.count) +
          (record.settled ? ", сошлись" : ", остановлены без схождения") + "\n";
  if (!listed) return;
  // One block per pass, a quantity a line: a pass of five quantities does not fit one line.
  int number = 0;
  for (const auto& pass : record.passes) {
    text += "  Приближение " + std::to_string(++number) + ":\n";
    // A pass carries bare numbers, and passColumns gives the name at the same index, so the two
    // must be filled in the same order. The bound is the number of named columns, so further
    // entries of a pass are not shown.
    for (int column = 0; column < record.passColumns.count; ++column) {
      const QuantityName& name = record.passColumns.items[static_cast<std::size_t>(column)];
      const double value = pass[static_cast<std::size_t>(column)];
      // An outer diameter that is not a number is left out of the pass. For another quantity NaN
      // is still printed, as "не число", so that it is noticed.
      if (std::isnan(value) && std::string_view(name.key) == "outer_diameter") continue;
      text += "    " + WithUnit({name, value}) + "\n";
    }
  }
}

// The mode argument chooses the title, while the norm base is described by the mode stored in the
// record. Sections without content lose their headings too, so a short record has no empty parts.
std::string RecordText(const CalcOutcome& outcome, int mode, bool passesListed) {
  const CalcRecord& record = outcome.record;
  std::string text = "Ход расчета\n";
  // ModeTitles is indexed by the mode number itself. A mode outside the array gives a text without
  // a title instead of a read out of bounds.
  if (mode >= 0 && mode < static_cast<int>(ModeTitles.size())) {
    text += OneLine(ModeTitles[static_cast<std::size_t>(mode)]) + "\n";
  }
  text += "\n";
  // For a mode not yet calculated the text ends here, after the title, before any other field of
  // the record is read.
  if (!record.Calculated()) return text + "Расчет в этом режиме еще не выполнялся\n";

  AppendFlags(text, record);
  AppendNormBase(text, record.normBase, record.mode);
  if (!record.inputs.empty()) text += "Исходные данные:\n";
  for (const Quantity& input : record.inputs) text += "  " + WithUnit(input) + "\n";
  for (const RecordedLookup& lookup : record.lookups) AppendLookup(text, lookup);
  if (!record.values.empty()) text += "Коэффициенты и промежуточные величины:\n";
  for (const Quantity& value : record.values) text += "  " + WithUnit(value) + "\n";
  AppendPasses(text, record, passesListed);
  // The counts cover all solver calls of the calculation together. With no call the line is
  // omitted, not shown with zeros.
  if (record.solverCalls > 0) {
    text += "Наружный диаметр: решений " + std::to_string(record.solverCalls) + ", шагов итерации " +
            std::to_string(record.solverSteps) +
            (record.rootFinished ? ", корень доведен делением отрезка пополам" : "") + "\n";
  }
  // A refused calculation may still hold results; they are shown, but under a heading that says
  // they were rejected, so they cannot be taken for an answer.
  const bool refused = outcome.Refused();
  if (!record.results.empty() && !refused) text += "Результат:\n";
  if (refused && !record.results.empty()) text += "Отклоненный результат:\n";
  for (const Quantity& result : record.results) text += "  " + WithUnit(result) + "\n";
  // Written after a refusal as well, when the thickness shown is 0; the closing line below then
  // tells why.
  text += ThicknessLine(outcome.thickness) + "\n";
  if (!outcome.messages.empty()) text += "Сообщения:\n";
  // Message texts may contain line breaks, which would spoil the layout of one message per line.
  for (const OutcomeMessage& box : outcome.messages) text += "  «" + OneLine(box.text) + "»\n";
  // Refusal has two meanings for the reader: no insulation is required, or the calculation was
  // rejected. NoInsulationNeeded tells them apart by the refusal.
  if (refused)
    text += NoInsulationNeeded(outcome.refusal) ? "Изоляция не требуется.\n" : "Расчет отклонен.\n";
  if (!record.notes.empty()) text += "Примечания:\n";
  for (RecordNote note : record.notes) text += std::string("  ") + NoteText(note) + "\n";
  return text;
}

}  // namespace

std::string CalcRecordText(const CalcOutcome& outcome, int mode) {
  return RecordText(outcome, mode, true);
}

std::string CompactRecordText(const CalcOutcome& outcome, int mode) {
  return RecordText(outcome, mode, false);
}

// Gives other code the same Russian titles as the record's text. The result is nullptr for an
// unknown table, and otherwise a literal that the caller must not free.
const char* LookupTableTitle(const char* table) {
  const TableTitle* title = FindTableTitle(table);
  return title != nullptr ? title->title : nullptr;
}

namespace {

// Expects millimetres and converts nothing; a thickness in metres has to be multiplied by 1000
// first.
std::string Millimetres(double value) {
  return Number(value) + " мм";
}

// "1 слой", "2 слоя", "5 слоев".
std::string Layers(int count) {
  // The endings 11 to 14 must be tested before the last digit: 11 gives "слоев" although it ends
  // in 1, and 12 likewise, while 21 gives "слой" and 22 "слоя". Counts of 100 and more follow
  // their last two digits, so 111 gives "слоев".
  const int lastTwo = count % 100;
  const int last = count % 10;
  const char* word = (lastTwo >= 11 && lastTwo <= 14) ? "слоев"
                     : last == 1                      ? "слой"
                     : (last >= 2 && last <= 4)       ? "слоя"
                                                      : "слоев";
  return std::to_string(count) + " " + word;
}

// "2 слоя × 90 мм"; layers of different stock one by one, the outermost first:
// "2 слоя: 120 мм + 50 мм (более толстые снаружи)".
std::string StockLayersText(const ProductOrder& order) {
  // With equal layers the first stock item speaks for all of them, so an order that reaches this
  // point must have at least one item.
  if (order.EqualLayers())
    return Layers(order.layers) + " × " + Millimetres(order.stock.items[0].thicknessMm);
  std::string text = Layers(order.layers) + ": ";
  bool first = true;
  // Layers are written in the order of the stock list, and the closing words say that the thicker
  // ones lie outside, so the list has to come sorted from thickest to thinnest. One layer of 120
  // and two of 50 give "3 слоя: 120 мм + 50 мм + 50 мм".
  for (const OrderedStock& kind : order.stock) {
    for (int layer = 0; layer < kind.count; ++layer) {
      if (!first) text += " + ";
      text += Millimetres(kind.thicknessMm);
      first = false;
    }
  }
  return text + " (более толстые снаружи)";
}

}  // namespace

std::string ProductOrderText(const ProductOrder& order) {
  std::string text = "Изделие к заказу:\n";
  // A refused order yields just its message; the thickness and amounts are not read. The other
  // early return, for nothing to order, comes after the calculated thickness, which is still worth
  // showing there.
  if (order.status == OrderStatus::Refused) return text + "  " + OneLine(order.message) + "\n";
  text += "  Расчетная толщина δ = " + Millimetres(order.thicknessMm) + "\n";
  if (order.status == OrderStatus::NothingToOrder) return text + "  " + OneLine(order.message) + "\n";
  // The surface decides the units of all amounts below: per metre of pipe with the run in metres,
  // or per square metre with the run in square metres.
  const bool pipe = order.surface == Surface::Pipe;
  const char* unit = pipe ? "на 1 м трубы" : "на 1 м² поверхности";
  const char* run = pipe ? " м" : " м²";
  text += "  Коэффициент уплотнения K c = " + Number(order.compaction) + "\n";
  // The product before and after rounding are both taken from the order, so the reader can follow
  // the step to the thickness ordered.
  text += "  δ·K c = " + Millimetres(order.requiredMm) + ", с точностью 0,1 мм " +
          Millimetres(order.roundedMm) + "\n";
  text += "  К заказу: " + StockLayersText(order) + " = " + Millimetres(order.orderedMm) + "\n";
  if (order.SteppedUp()) {
    text += "  При " + Millimetres(order.firstChoiceMm) +
            " проверка при установленной толщине не выполняется: заказана следующая толщина\n";
  }
  // The division is written out for the reader, but its result is the stored installedMm. With 60
  // mm ordered and a compaction of 1.2 the line ends in "60/1,2 = 50 мм".
  text += "  Толщина в конструкции δ и = " + Number(order.orderedMm) + "/" + Number(order.compaction) +
          " = " + Millimetres(order.installedMm) + "\n";
  // A channel's two pipes take the same layer: the amounts are for both. A run of one pipe of one
  // unit is the unit itself: its amounts are said once.
  const std::string runText = (order.pipes > 1 ? std::to_string(order.pipes) + " трубы по " : std::string()) +
                              Number(order.run) + run;
  // The comparison with 1.0 is exact: a run entered as 1 matches, and any other run gets its own
  // amounts.
  const bool unitRun = order.pipes == 1 && order.run == 1.0;
  // Adds the amount for the whole run after the amount per unit. Two pipes with a run of 10 give
  // "; на 2 трубы по 10 м: " and the amount; for a single unit run the text is empty.
  const auto forRun = [&](double amount, const char* amountUnit) {
    return unitRun ? std::string() : "; на " + runText + ": " + Number(amount) + amountUnit;
  };
  text += "  Материал в состоянии поставки: " + Number(order.materialPerUnit) + " м³ " + unit +
          forRun(order.material, " м³") + "\n";
  if (!order.EqualLayers()) {
    for (const OrderedStock& kind : order.stock) {
      text += "    из них " + Millimetres(kind.thicknessMm) + ": " + Number(kind.material) + " м³\n";
    }
  }
  text += "  Покровный слой: " + Number(order.claddingPerUnit) + " м² " + unit +
          forRun(order.cladding, " м²") + "\n";
  return text;
}

std::string InstalledCheckText(const InstalledCheck& check, int mode) {
  // The check keeps its thickness in metres, unlike the order, whose fields are in millimetres:
  // 0.05 becomes "50 мм".
  std::string text =
      "Проверка при установленной толщине " + Millimetres(check.installedThickness * 1000.0) + ":\n";
  // A check that was not made has only a reason. Leaving here keeps the optionals below,
  // dereferenced without a test, from being read while empty.
  if (check.status == CheckStatus::NotChecked) return text + "  " + OneLine(check.reason) + "\n";
  if (check.lambda) text += "  " + WithUnit({quantity::Lambda, *check.lambda}) + "\n";
  if (check.alpha) text += "  " + WithUnit({quantity::Alpha, *check.alpha}) + "\n";
  if (!check.passes.empty()) {
    text += "  Приближения: " + std::to_string(check.passes.count) +
            (check.settled ? ", сошлись" : ", остановлены без схождения") + "\n";
    int number = 0;
    for (const auto& pass : check.passes) {
      // The three entries of a pass are fixed by position: conductivity, then the temperatures t'
      // and t п. Reordering them where they are filled would mislabel them here.
      text += "    " + std::to_string(++number) + ": λ = " + Number(pass[0]) +
              " Вт/(м·К), t' = " + Number(pass[1]) + " °C, t п = " + Number(pass[2]) + " °C\n";
    }
  }
  // What the limit means depends on the mode, and so does the direction of the comparison; the
  // flag already holds the outcome, and the branches below just put it into words.
  const bool holds = check.limitHolds;
  const std::string fluxUnit = check.perMetre ? " Вт/м" : " Вт/м²";
  std::string verdict;
  if (mode == 1) {
    // Heat flux and surface temperature must be present for a completed check in this mode. A
    // missing support factor is shown as 1, which leaves the flux unchanged.
    text += "  Плотность теплового потока q = " + Number(*check.heatFlux) + fluxUnit +
            " (с K = " + Number(check.supportFactor.value_or(1.0)) + ")\n";
    text += "  Температура поверхности t п = " + Number(*check.surfaceTemp) + " °C\n";
    verdict = std::string("q ") + (holds ? "не более" : "больше") +
              " нормы × K рег = " + Number(check.limit) + fluxUnit;
  } else if (mode == 5) {
    text += "  Воздух в канале t к = " + Number(*check.channelAirTemp) + " °C\n";
    text += "  Потери подающей трубы q 1 = " + Number(*check.supplyLoss) +
            " Вт/м, обратной q 2 = " + Number(*check.returnLoss) + " Вт/м\n";
    // The presence of a support factor chooses the criterion: with it, both pipes' losses times K
    // are set against the norm for the pair; without it, the supply pipe's loss alone against its
    // own norm. The combined heatFlux is read only in the first case.
    verdict = check.supportFactor ? "K·(q 1 + q 2) = " + Number(*check.heatFlux) + " Вт/м " +
                                        (holds ? "не более" : "больше") +
                                        " нормы пары × K рег = " + Number(check.limit) + " Вт/м"
                                  : std::string("q 1 ") + (holds ? "не более" : "больше") +
                                        " нормы = " + Number(check.limit) + " Вт/м";
  } else if (mode == 2 || mode == 3) {
    text += "  Плотность теплового потока q = " + Number(*check.heatFlux) + fluxUnit + "\n";
    text += "  Температура поверхности t п = " + Number(*check.surfaceTemp) + " °C\n";
    // The same surface temperature is judged in opposite directions: mode 2 needs it at or above
    // the dew point, mode 3 at or below the given limit.
    verdict = mode == 2 ? std::string("t п ") + (holds ? "не ниже" : "ниже") + " точки росы " +
                              Number(check.limit) + " °C"
                        : std::string("t п ") + (holds ? "не выше" : "выше") + " заданной " +
                              Number(check.limit) + " °C";
  } else {
    // Reached by any mode not named above, so a new mode needs its own branch, or it would be
    // described as freezing water and read these two times.
    text += "  Вода остывает до 0 °C за " + Number(*check.hoursToFreezingPoint) + " ч\n";
    text += "  Допустимая доля воды замерзает за " + Number(*check.hoursToAllowedIce) + " ч\n";
    verdict = std::string(holds ? "не меньше" : "меньше") +
              " времени без движения с запасом: " + MarginedStopTime(check.limit, Number(check.limit));
  }
  text += std::string("  ") + (holds ? "Выполняется: " : "Не выполняется: ") + verdict + "\n";
  // A second condition, separate from the verdict above: one may hold while the other fails, and
  // each gets its own line.
  if (check.surfaceLimit) {
    text += std::string("  ") +
            (check.surfaceLimitHolds ? "Выполняется: t п не выше" : "Не выполняется: t п выше") +
            " допустимой для этого места " + Number(*check.surfaceLimit) + " °C\n";
  }
  // Width and height are reported independently, so both lines can appear, even under a verdict
  // that holds.
  if (check.channelTooNarrow) text += "  Ширина канала недостаточна для труб с изоляцией\n";
  if (check.channelTooLow) text += "  Высота канала недостаточна для трубы с изоляцией\n";
  return text;
}
