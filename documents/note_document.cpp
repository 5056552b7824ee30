/*
 * Writes the explanatory note as one pass over a single DocumentBuilder, so the order of the calls
 * in NoteDocument is the order on paper. The norm basis is gathered from the records of the
 * computed sections, while the method's text is fixed. Each section then gets its own calculation,
 * and the same list is walked again for the summary table and for the refusals. The numbering ties
 * these parts together: each walk counts sections from 1 in list order, so a number means the same
 * section throughout.
 */
#include "documents/note_document.h"

#include <set>
#include <string_view>

#include "documents/document_builder.h"
#include "documents/text_metrics.h"
#include "engine/mode_titles.h"
#include "engine/norm_documents.h"
#include "fields/calc_record_text.h"
#include "fields/design_settings.h"

namespace {

constexpr TypeFace kTitleFace{16, true};
constexpr TypeFace kSubtitleFace{12, false};
constexpr TypeFace kHeadingFace{11, true};
constexpr TypeFace kSectionFace{9, true};
constexpr TypeFace kBodyFace{8.5, false};
constexpr TypeFace kRecordFace{7.5, false};
// Turns the leading blanks of a record line into a paragraph indent: 4 blanks give 8 mm.
constexpr double kIndentPerBlankMm = 2.0;

// The method's formulas, once, with every symbol; the numbers of the sections follow from them.
constexpr const char* kMethod[] = {
    "Теплопроводность изделия λ, Вт/(м·К), — по средней температуре слоя t_m = (t_w + t_s) / 2, °C: "
    "λ = 0,0342 при t_m ≤ 25 °C; λ = 0,000206·t_m + 0,02905 при 25 < t_m ≤ 125 °C; "
    "λ = 0,000275·t_m + 0,02043 при t_m > 125 °C.",
    "Трубопровод: q = (t_w − t_e) / (ln(D / d) / (2πλ) + 1 / (πDα)), Вт/м; наружный диаметр изоляции D "
    "находится из уравнения ln D + b / D = a, где a = ln d + 2πλ(t_w − t_e) / q, b = 2λ / α; толщина "
    "δ = (D − d) / 2.",
    "Плоская поверхность: q = (t_w − t_e) / (δ / λ + 1 / α), Вт/м²; δ = λ·((t_w − t_e) / q − 1 / α).",
    "Обозначения: t_w — температура теплоносителя (поверхности объекта), °C; t_e — температура "
    "окружающего воздуха или грунта, °C; t_s — температура поверхности изоляции, °C; q — плотность "
    "теплового потока (по норме или заданная условием режима); d — наружный диаметр трубы, м; α — "
    "коэффициент теплоотдачи наружной поверхности, Вт/(м²·К); λ — теплопроводность изделия, "
    "Вт/(м·К); δ — толщина изоляции, м.",
    "Толщина λ пересчитывается по средней температуре слоя, пока два приближения не совпадут. "
    "Под нормами СП 61.13330.2012 норма умножается на K рег, потери — на K (опоры).",
    "Изделие к заказу: δ·K c, округленная до 0,1 мм, набирается из толщин изделия (слоями при толщине "
    "больше наибольшей); толщина в конструкции δ_к = δ_заказ / K c. Проверка выполняется при δ_к: "
    "плотность теплового потока не выше нормы и температура поверхности не выше допустимой.",
};

// A text of lines, each a paragraph, its leading blanks an indent.
void AddLines(DocumentBuilder& builder, const std::string& text, const TypeFace& face) {
  // Cuts the text at each newline. The last line needs no newline of its own, because a failed
  // search sets the end to the text's size.
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    std::size_t blanks = 0;
    while (blanks < line.size() && line[blanks] == ' ') ++blanks;
    // A line that is empty or holds only blanks prints nothing, so blank lines in the text leave
    // no gap on the sheet.
    if (blanks < line.size()) {
      builder.Paragraph(std::string(line.substr(blanks)), face, 0, TextAlign::Left,
                        static_cast<double>(blanks) * kIndentPerBlankMm);
    }
    // Steps over the newline. After a last line without one, start lands one past the size, which
    // ends the loop before the text is read again.
    start = end + 1;
  }
}

// Each detail that may be empty is tested first, so a missing one leaves out its whole paragraph
// and not a blank line. The closing NewSheet keeps the title alone, with the contents starting
// after it.
void TitleSheet(DocumentBuilder& builder, const ComputedList& list, const DocumentDetails& details) {
  if (!details.organisation.organisation.empty()) {
    builder.Paragraph(details.organisation.organisation, kSubtitleFace, 0, TextAlign::Centre);
  }
  builder.Paragraph("", kTitleFace, 60);
  builder.Paragraph("Расчет тепловой изоляции", kTitleFace, 0, TextAlign::Centre);
  builder.Paragraph("Пояснительная записка", kSubtitleFace, 4, TextAlign::Centre);
  if (!details.organisation.project.empty())
    builder.Paragraph(details.organisation.project, kSubtitleFace, 10, TextAlign::Centre);
  if (!details.organisation.code.empty()) builder.Paragraph(details.organisation.code, kHeadingFace, 6, TextAlign::Centre);
  // This count includes the refused rows, which are then also named on their own when there are
  // some.
  std::string about = "Участков: " + std::to_string(list.totals.rows);
  if (list.totals.refused > 0) about += ", не рассчитано: " + std::to_string(list.totals.refused);
  // The list's name is put in front only after the counts are complete, so it leads the sentence.
  if (!details.listName.empty()) about = "Ведомость «" + details.listName + "». " + about;
  builder.Paragraph(about, kBodyFace, 10, TextAlign::Centre);
  if (!details.organisation.engineer.empty())
    builder.Paragraph("Разработал: " + details.organisation.engineer, kBodyFace, 30, TextAlign::Centre);
  if (!details.date.empty()) builder.Paragraph(details.date, kBodyFace, 2, TextAlign::Centre);
  builder.NewSheet();
}

// The five titles are typed here again and not taken from the headings, so a heading changed in
// NormBasis, Method, NoteDocument, Summary or Refused must be changed here too. No page numbers
// are given.
void Contents(DocumentBuilder& builder) {
  builder.Paragraph("Содержание", kHeadingFace);
  for (const char* part : {"1. Нормативная база", "2. Методика расчета", "3. Расчет по участкам",
                           "4. Сводная таблица результатов", "5. Участки, не рассчитанные по исходным данным"}) {
    builder.Paragraph(part, kBodyFace, 1, TextAlign::Left, 4);
  }
}

// The documents, tables, coefficients and product the sections were calculated with.
void NormBasis(DocumentBuilder& builder, const ComputedList& list) {
  builder.Paragraph("1. Нормативная база", kHeadingFace, 6);
  // Sets, so that a document, table, coefficient or product shared by many sections is listed
  // once. The items print in the order of their strings, not in the order of the sections.
  std::set<std::string> documents, tables, coefficients, products;
  // Inserted before the loop, so the documents are never empty, even when no section was computed.
  documents.insert(std::string(kSnipDocument) + " «Тепловая изоляция оборудования и трубопроводов» — методика расчета "
                   "всех режимов и встроенные таблицы норм");
  for (const ListSection& section : list.sections) {
    // A section that was not computed adds nothing to the basis, since its record is not read.
    if (!section.calculation.Computed()) continue;
    const CalcRecord& record = section.calculation.design.outcome.record;
    if (record.normBase.document != nullptr) {
      documents.insert(std::string(record.normBase.document) + ", " + record.normBase.codeTable);
    }
    for (const RecordedLookup& lookup : record.lookups) {
      // A table without a title of its own is listed by the name the lookup recorded.
      const char* title = LookupTableTitle(lookup.table);
      tables.insert(title != nullptr ? title : lookup.table);
    }
    for (const RecordedCoefficient& coefficient : record.normBase.coefficients) {
      // The value and the source are part of the string, so one coefficient used with two values
      // gives two lines, while repeats of the same value and source merge into one.
      coefficients.insert(std::string(coefficient.name.label) + " = " + SettingNumberText(coefficient.value) + " — " +
                          coefficient.source);
    }
    const RowDesignSettings& settings = section.calculation.settings;
    // An empty stock list in the settings is printed as the default thicknesses, so the reader
    // sees numbers in either case. Sections that differ in K c or in stock give separate product
    // lines.
    std::string product = "K c = " + SettingNumberText(settings.compaction) + "; толщины изделия, мм: " +
                          (settings.stockMm.empty() ? StockThicknessesText({kDefaultStockThicknessesMm.begin(),
                                                                            kDefaultStockThicknessesMm.end()})
                                                    : StockThicknessesText(settings.stockMm));
    products.insert(product);
  }
  // Leaves out the heading together with its items when the set is empty, as happens to tables,
  // coefficients and products when nothing was computed.
  const auto bullets = [&builder](const char* heading, const std::set<std::string>& items) {
    if (items.empty()) return;
    builder.Paragraph(heading, kSectionFace, 2);
    for (const std::string& item : items) builder.Paragraph("— " + item, kBodyFace, 0.5, TextAlign::Left, 4);
  };
  bullets("Документы", documents);
  bullets("Таблицы, по которым найдены нормы и величины", tables);
  bullets("Коэффициенты и их источники", coefficients);
  bullets("Изделие", products);
}

void Method(DocumentBuilder& builder) {
  builder.Paragraph("2. Методика расчета", kHeadingFace, 6);
  for (const char* paragraph : kMethod) builder.Paragraph(paragraph, kBodyFace, 1.5);
}

void SectionCalculation(DocumentBuilder& builder, const ListSection& section, int number) {
  // Comes before the heading, so the room is asked for before anything of this section is placed.
  builder.KeepRoom(30);
  builder.Paragraph("3." + std::to_string(number) + ". " + section.name, kSectionFace, 4);
  const RowCalculation& calculation = section.calculation;
  // The reason takes the place of the calculation, and the return keeps the design from being
  // read. The heading is already printed, so the section keeps its number.
  if (!calculation.Computed()) {
    builder.Paragraph("Не рассчитан: " + section.Why(), kBodyFace, 1);
    return;
  }
  const Design& design = calculation.design;
  std::string text = CompactRecordText(design.outcome, calculation.mode);
  // The record's heading is the note's own: it starts at the mode's title.
  if (const std::size_t first = text.find('\n'); first != std::string::npos) text.erase(0, first + 1);
  // The order's text is joined on directly, while the check's text gets a newline in front.
  // AddLines splits on newlines alone, so these joins decide where the printed lines break.
  text += ProductOrderText(design.order);
  // The installed check is written for modes up to 4 only; a mode 5 section goes from its order
  // straight to the conclusion.
  if (calculation.mode <= 4) text += "\n" + InstalledCheckText(design.check, calculation.mode);
  AddLines(builder, text, kRecordFace);
  if (!calculation.results.check.empty()) builder.Paragraph("Вывод: " + calculation.results.check, kBodyFace, 1);
}

void Summary(DocumentBuilder& builder, const ComputedList& list) {
  builder.NewSheet();
  builder.Paragraph("4. Сводная таблица результатов", kHeadingFace);
  builder.Paragraph("", kBodyFace);
  DocumentTable table;
  // The columns and the cells pushed below must stay in the same order, eight of each.
  table.columns = {{"№"}, {"Участок"}, {"δ расч., мм", true}, {"Слой, мм", true}, {"Слоев", true},
                   {"δ в констр., мм", true}, {"Изоляция, м³", true}, {"Проверка"}};
  int number = 0;
  for (const ListSection& section : list.sections) {
    const RowResults& results = section.calculation.results;
    // The last cell carries the check for a calculated section and the reason for a refused one,
    // so refused sections stay in the table under their own number.
    table.rows.push_back({{std::to_string(++number), section.name, results.thicknessMm, results.layerMm, results.layers,
                           results.installedMm, results.materialM3, section.Refused() ? section.Why() : results.check},
                          section.Refused() ? RowKind::Refused : RowKind::Plain});
  }
  builder.Table(table);
  for (const std::string& line : TotalsLines(list.totals)) builder.Paragraph(line, kBodyFace, 1);
}

void Refused(DocumentBuilder& builder, const ComputedList& list) {
  builder.Paragraph("5. Участки, не рассчитанные по исходным данным", kHeadingFace, 6);
  bool any = false;
  int number = 0;
  for (const ListSection& section : list.sections) {
    // Counted before the skip, so the number is the section's place in the whole list. With three
    // sections and the second refused, the line reads "3.2", the same as its heading in part 3.
    ++number;
    if (!section.Refused()) continue;
    any = true;
    builder.Paragraph("3." + std::to_string(number) + ". " + section.name + ": " + section.Why(), kBodyFace, 1);
  }
  // Without refusals the part still prints a sentence, so the heading listed in the contents is
  // never left empty.
  if (!any) builder.Paragraph("Нет: рассчитаны все участки.", kBodyFace, 1);
}

}  // namespace

DocumentPages NoteDocument(const ComputedList& list, const DocumentDetails& details, TextMetrics& metrics) {
  DocumentBuilder builder(SheetOrientation::Portrait, details.TitleFields(kNoteName),
                          metrics);
  TitleSheet(builder, list, details);
  Contents(builder);
  NormBasis(builder, list);
  Method(builder);
  // Part 3 starts on a new sheet, and its heading is written here because SectionCalculation
  // writes one section at a time.
  builder.NewSheet();
  builder.Paragraph("3. Расчет по участкам", kHeadingFace);
  int number = 0;
  // The number is raised before the call, so the first section is 3.1.
  for (const ListSection& section : list.sections) SectionCalculation(builder, section, ++number);
  Summary(builder, list);
  Refused(builder, list);
  return builder.Finish();
}
