/*
 * Writes the report's captions, label by label, from the values of one calculation. Constant
 * tables pair each label with a caption and a value source, ValueText turns the source into text,
 * and small setters put both on the page. FillReport chooses between the tables for the plain
 * modes and those for the two-pipe channel; both write the same set of labels, with a space where
 * there is nothing to show, so refilling a page for another mode leaves nothing behind. The
 * organisation's footer and the design lines are filled by separate calls that do not depend on
 * that order.
 */
#include "report/fill_report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/design.h"
#include "engine/mode_titles.h"
#include "fields/design_line.h"
#include "fields/design_settings.h"
#include "fields/field_table.h"
#include "fields/field_text.h"
#include "fields/mode_rules.h"
#include "fields/report_values.h"
#include "report/page_renderer.h"
#include "report/report_label.h"
#include "report/report_layout.h"
#include "report/report_page.h"

namespace {

// Also the mark of an empty detail: DetailText returns it and FillOrganisation compares against
// it, so both must go on using this constant.
constexpr const char* kBlank = " ";
// One decimal place for every number on the page that goes through Number, whatever its unit.
constexpr const char* kNumberFormat = "%3.1f";

// Where a value label's text comes from.
enum class ValueKind {
  Blank,        // a single space
  AsStored,     // the value as its field shows it
  Millimetres,  // a length held in metres: diameters and the thickness found
  HeatLoss,     // a loss; a refused calculation can leave one that is no number
  ServiceHours  // the wording of the mode's operating hours
};

// A kind together with a pointer to a ReportValues field, which lets the constant tables name a
// field before any values exist. The pointer is null for Blank and ServiceHours, and ValueText
// must not follow it for those two.
struct ValueSource {
  ValueKind kind;
  double ReportValues::*value;
};

constexpr ValueSource kNoValue{ValueKind::Blank, nullptr};
constexpr ValueSource kServiceHours{ValueKind::ServiceHours, nullptr};
constexpr ValueSource kResultThickness{ValueKind::Millimetres, &ReportValues::thickness};
constexpr ValueSource Shown(double ReportValues::*value) {
  return {ValueKind::AsStored, value};
}
constexpr ValueSource InMillimetres(double ReportValues::*value) {
  return {ValueKind::Millimetres, value};
}
constexpr ValueSource Loss(double ReportValues::*value) {
  return {ValueKind::HeatLoss, value};
}

// A caption label with the value label beside it.
struct LabelPair {
  const char* captionLabel;
  const char* caption;
  const char* valueLabel;
  ValueSource value;
};

// Wording of a flag on the report: when set, when clear.
struct FlagWording {
  const char* set;
  const char* clear;
};

constexpr FlagWording kObjectWording{"Труба", "Плоскость"};
constexpr FlagWording kLocationWording{"В помещении", "На открытом воздухе"};
constexpr FlagWording kCoveringWording{"Металл", "Неметаллическое"};
constexpr FlagWording kHoursWording{"свыше 5000 часов", "не более 5000 часов"};

// --- Modes 1 to 4 ----------------------------------------------------------------------------

// The kinds of input row.
enum class Row {
  Diameter,
  Coolant,
  Air,
  Hours,
  FluxPerMetre,
  FluxPerSquareMetre,
  Humidity,
  Surface,
  Wall,
  Water,
  StopTime,
  Blank
};

struct RowKind {
  Row row;
  const char* caption;
  ValueSource value;
};

// Holds one entry for each Row enumerator, in any order, since KindOf searches by the row. A new
// enumerator needs an entry here, as the search does not handle finding none. The two flux rows
// read the same field and differ only in the unit of their caption.
constexpr std::array kRowKinds = {
    RowKind{Row::Diameter, "Диаметр трубопровода (мм)", InMillimetres(&ReportValues::pipeDiameter)},
    RowKind{Row::Coolant, "Температура теплоносителя (0С)", Shown(&ReportValues::coolantTemp)},
    RowKind{Row::Air, "Температура окружающего воздуха (0С)", Shown(&ReportValues::airTemp)},
    RowKind{Row::Hours, "Число часов работы в год", kServiceHours},
    RowKind{Row::FluxPerMetre, "Плотность теплового потока (Вт/м)", Shown(&ReportValues::normFlux)},
    RowKind{Row::FluxPerSquareMetre, "Плотность теплового потока (Вт/кв.м)", Shown(&ReportValues::normFlux)},
    RowKind{Row::Humidity, "Относительная влажность окружающего воздуха (%)", Shown(&ReportValues::humidity)},
    RowKind{Row::Surface, "Заданная температура на поверхности (0С)", Shown(&ReportValues::surfaceTemp)},
    RowKind{Row::Wall, "Толщина стенки трубы (мм)", Shown(&ReportValues::wallMm)},  // millimetres already
    RowKind{Row::Water, "Начальная температура воды (0С)", Shown(&ReportValues::waterTemp)},
    RowKind{Row::StopTime, "Заданное время прекращения движения воды (час)", Shown(&ReportValues::stopHours)},
    RowKind{Row::Blank, kBlank, kNoValue},
};

constexpr int kObjectRowCount = 5;  // rows 1 to 5 follow the mode and the object
using ObjectRows = std::array<Row, kObjectRowCount>;

// Rows 1 to 5 by mode and object: the common rows first (diameter, coolant, air for a pipe;
// coolant, air for a flat surface), then the mode's own rows, blank to the end. Mode 4 keeps
// row 1 and always follows it with wall, water, air and stop time.
struct ModeRows {
  int mode;
  ObjectRows pipe;
  ObjectRows flat;
  const char* note;  // QRN7
};

using enum Row;
// RowsOf searches this table by mode and expects a match, so each mode from 0 to 4 needs its
// entry. Mode 1 shows how the objects differ: a pipe uses all five rows with the flux per metre,
// while a flat surface drops the diameter, takes the flux per square metre and ends in a blank
// row.
constexpr std::array kModeRows = {
    // No mode chosen: the common rows only.
    ModeRows{0, {Diameter, Coolant, Air, Blank, Blank}, {Coolant, Air, Blank, Blank, Blank}, kBlank},
    ModeRows{1,
             {Diameter, Coolant, Air, Hours, FluxPerMetre},
             {Coolant, Air, Hours, FluxPerSquareMetre, Blank},
             kBlank},
    ModeRows{2, {Diameter, Coolant, Air, Humidity, Blank}, {Coolant, Air, Humidity, Blank, Blank}, kBlank},
    ModeRows{3, {Diameter, Coolant, Air, Surface, Blank}, {Coolant, Air, Surface, Blank, Blank}, kBlank},
    ModeRows{4,
             {Diameter, Wall, Water, Air, StopTime},
             {Coolant, Wall, Water, Air, StopTime},
             "Примечание: расчет проводится для стальных трубопроводов"},
};

// Rows 6 to 9 (row 7's caption is the mode's note) and the results of modes 1 to 4.
constexpr std::array kPlainResults = {
    LabelPair{"QRN6", kBlank, "QRD6", kNoValue},
    LabelPair{"QRN8", kBlank, "QRD8", kNoValue},
    LabelPair{"QRN9", kBlank, "QRD9", kNoValue},
    LabelPair{"QRResName", "Расчетная толщина тепловой изоляции (мм)", "QRRes", kResultThickness},
    LabelPair{"QRQDir", kBlank, "QRResQDir", kNoValue},
    LabelPair{"QRQReDir", kBlank, "QRResQReDir", kNoValue},
};

// --- Mode 5, the two-pipe channel ------------------------------------------------------------

constexpr const char* kChannelObject = "Труба (подающая и обратная)";
constexpr const char* kChannelLocation = "В непроходном канале";
constexpr const char* kChannelCovering = "Неметаллическое";

// The channel has nine inputs, so it uses rows 6, 8 and 9, which the other modes blank, and row 7,
// where they put their note. The two loss labels are likewise filled only here.
constexpr std::array kChannelRows = {
    LabelPair{"QRN1", "Диаметры подающего и обратного трубопроводов (мм)", "QRD1",
              InMillimetres(&ReportValues::channelPipeDiameter)},
    LabelPair{"QRN2", "Температура теплоносителя в подающем трубопроводе (0С)", "QRD2",
              Shown(&ReportValues::supplyTemp)},
    LabelPair{"QRN3", "Температура теплоносителя в обратном трубопроводе (0С)", "QRD3",
              Shown(&ReportValues::returnTemp)},
    LabelPair{"QRN4", "Глубина заложения канала до оси канала (м)", "QRD4",
              Shown(&ReportValues::channelDepth)},
    LabelPair{"QRN5", "Высота канала (м)", "QRD5", Shown(&ReportValues::channelHeight)},
    LabelPair{"QRN6", "Ширина канала (м)", "QRD6", Shown(&ReportValues::channelWidth)},
    LabelPair{"QRN7", "Температура грунта или окружающего воздуха при глубине заложения менее 0,7м (0С)",
              "QRD7", Shown(&ReportValues::groundTemp)},
    LabelPair{"QRN8", "Коэффициент теплопроводности грунта (Вт/м 0С)", "QRD8",
              Shown(&ReportValues::groundLambda)},
    LabelPair{"QRN9", "Число часов работы в год", "QRD9", kServiceHours},
    LabelPair{"QRQDir", "Тепловые потери подающего трубопровода (Вт/м)", "QRResQDir",
              Loss(&ReportValues::supplyLoss)},
    LabelPair{"QRQReDir", "Тепловые потери обратного трубопровода (Вт/м)", "QRResQReDir",
              Loss(&ReportValues::returnLoss)},
    LabelPair{"QRResName", "Расчетная толщина для подающего и обратного трубопроводов (мм)", "QRRes",
              kResultThickness},
};

// --- Filling ---------------------------------------------------------------------------------

QString Text(const char* utf8) {
  return QString::fromUtf8(utf8);
}

QString Wording(const FlagWording& wording, bool flag) {
  return Text(flag ? wording.set : wording.clear);
}

QString Number(double value) {
  return QString::fromStdString(FormatValue(kNumberFormat, value));
}

QString ValueText(const ValueSource& source, const ReportValues& state) {
  // Read through a lambda so that the field is touched only in the cases that have one; reading it
  // before the switch would follow a null pointer for Blank and ServiceHours.
  const auto value = [&] { return state.*source.value; };
  switch (source.kind) {
    case ValueKind::Blank: return Text(kBlank);
    case ValueKind::AsStored: return Number(value());
    // A thickness held as 0.05 m is passed on for formatting as 50.
    case ValueKind::Millimetres: return Number(MetresToMillimetres(value()));
    // An infinite loss or one that is not a number is printed as zero, so the label still shows a
    // figure.
    case ValueKind::HeatLoss: return Number(std::isfinite(value()) ? value() : 0.0);
    case ValueKind::ServiceHours: return Wording(kHoursWording, state.longService);
  }
  // Each kind returns from the switch; this line gives the function a result for a value outside
  // the enumeration.
  return Text(kBlank);
}

void SetPair(ReportPage& page, const LabelPair& pair, const ReportValues& state) {
  page.SetCaption(pair.captionLabel, Text(pair.caption));
  page.SetCaption(pair.valueLabel, ValueText(pair.value, state));
}

// The result of the search is used without a check, which relies on kRowKinds covering the whole
// enumeration.
const RowKind& KindOf(Row row) {
  return *std::find_if(kRowKinds.begin(), kRowKinds.end(),
                       [row](const RowKind& kind) { return kind.row == row; });
}

void SetInputRow(ReportPage& page, int rowNumber, Row row, const ReportValues& state) {
  const RowKind& kind = KindOf(row);
  // The row number picks both labels: row 3 writes its caption to QRN3 and its value to QRD3.
  const std::string number = std::to_string(rowNumber);
  page.SetCaption("QRN" + number, Text(kind.caption));
  page.SetCaption("QRD" + number, ValueText(kind.value, state));
}

// Needs a mode listed in kModeRows. FillReport keeps to this from above by sending kChannelMode
// and higher to the channel's filler.
const ModeRows& RowsOf(int mode) {
  return *std::find_if(kModeRows.begin(), kModeRows.end(),
                       [mode](const ModeRows& rows) { return rows.mode == mode; });
}

void FillPlainReport(ReportPage& page, const ReportValues& state) {
  page.SetCaption("QRCon", Wording(kObjectWording, state.isPipe));
  page.SetCaption("QRStat", Wording(kLocationWording, state.indoor));
  page.SetCaption("QRType", Wording(kCoveringWording, state.metalCover));

  const ModeRows& modeRows = RowsOf(state.mode);
  // The same five positions serve both objects; only the choice of row kinds changes, so a flat
  // surface starts with the coolant in row 1 unless the mode's table says otherwise.
  const ObjectRows& rows = state.isPipe ? modeRows.pipe : modeRows.flat;
  for (int index = 0; index < kObjectRowCount; ++index) {
    SetInputRow(page, index + 1, rows[static_cast<std::size_t>(index)], state);
  }
  // Row 7's caption depends on the mode, so its pair is built here and not in kPlainResults.
  SetPair(page, LabelPair{"QRN7", modeRows.note, "QRD7", kNoValue}, state);
  for (const LabelPair& pair : kPlainResults) SetPair(page, pair, state);
}

void FillChannelReport(ReportPage& page, const ReportValues& state) {
  // Object, location and covering are fixed for a channel; the flags that choose their wording in
  // the other modes are not read.
  page.SetCaption("QRCon", Text(kChannelObject));
  page.SetCaption("QRStat", Text(kChannelLocation));
  page.SetCaption("QRType", Text(kChannelCovering));
  for (const LabelPair& pair : kChannelRows) SetPair(page, pair, state);
}

}  // namespace

void FillReport(const ReportValues& state, ReportPage& page) {
  // The mode is used directly as an index, so it must lie within ModeTitles before this call.
  page.SetCaption("QRRegName", Text(ModeTitles[static_cast<std::size_t>(state.mode)]));
  if (state.mode >= kChannelMode) {
    FillChannelReport(page, state);
  } else {
    FillPlainReport(page, state);
  }
}

namespace {

QString DetailText(const char* lead, const std::string& detail) {
  // An empty detail loses its lead as well, so the footer does not show «Инженер: » with no name
  // after it.
  if (detail.empty()) return Text(kBlank);
  return Text(lead) + QString::fromStdString(detail);
}

}  // namespace

void FillOrganisation(const OrganisationDetails& details, ReportPage& page) {
  // The footer's four lines, each detail on its own: one too long for a line goes on in the next,
  // and the details after it move down, so no line covers another.
  constexpr std::array<const char*, 4> kLines = {"QRLabel15", "QRLabel16", "QRLabel17", "QRLabel18"};
  // The first line's font and width are used to measure all four lines. The label is used without
  // a check, so the layout must contain QRLabel15.
  const ReportLabel* label = report_layout::FindLabel(kLines[0]);
  const QFontMetricsF metrics(LabelFont(*label));
  const std::array<QString, 4> detailTexts = {DetailText("", details.organisation), DetailText("", details.address),
                                              DetailText("Инженер: ", details.engineer),
                                              DetailText("Проект: ", details.project)};
  std::array<QString, 4> lines;
  // Lines that receive no text are still written as blanks at the end, which clears whatever an
  // earlier filling left in them.
  lines.fill(Text(kBlank));
  std::size_t next = 0;
  for (std::size_t i = 0; i < detailTexts.size(); ++i) {
    next = std::max(next, i);
    QString line;
    const auto put = [&](const QString& text) {
      if (next < lines.size()) {
        lines[next] = text;
      } else {
        // More than the footer holds: its last line ends in «…».
        lines.back() = metrics.elidedText(lines.back() + QLatin1Char(' ') + text, Qt::ElideRight, label->width);
      }
      ++next;
    };
    // An empty detail puts nothing, but the step above has already moved the index to its line, so
    // later details keep their usual places.
    if (detailTexts[i] == Text(kBlank)) continue;
    // Empty parts are skipped, so a run of spaces in a detail prints as one.
    for (const QString& word : detailTexts[i].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      // Words are added for as long as the line fits. A word that alone is wider than the label
      // still gets a line to itself, because a line is closed only when it already holds
      // something.
      if (!line.isEmpty() && metrics.horizontalAdvance(longer) > label->width) {
        put(line);
        line = word;
      } else {
        line = longer;
      }
    }
    // The loop puts a line only when the next word does not fit, so the last one is still waiting
    // here.
    put(line);
  }
  for (std::size_t i = 0; i < kLines.size(); ++i) page.SetCaption(kLines[i], lines[i]);
}

// Both texts start blank and are written at the end whatever the branch. A null design leaves both
// blank; with a design, the norm line is filled in two modes only, while the design line is asked
// for in every mode.
void FillDesign(const Design* design, int mode, ReportPage& page) {
  QString norms = Text(kBlank);
  QString line = Text(kBlank);
  if (design != nullptr) {
    if (mode == kNormLossMode) {
      const char* document = design->outcome.record.normBase.document;
      // A calculation that names no document is described by the name of the built-in SNiP base.
      norms = QStringLiteral("Нормы плотности теплового потока: ") +
              Text(document != nullptr ? document : NormDocument(NormBase::SnipBuiltIn));
    } else if (mode == kChannelMode) {
      // Under SP 61 the channel's norm is the pair's, with the channel's regional coefficient.
      const CalcOutcome& outcome = design->outcome;
      const char* document = outcome.record.normBase.document;
      norms = QStringLiteral("Нормы плотности теплового потока: ") +
              Text(document != nullptr ? document : NormDocument(NormBase::SnipBuiltIn));
      // The coefficient is added only when the calculation named its document and has a regional
      // factor, so the built-in base appears without one.
      if (document != nullptr && outcome.regionFactor) {
        // Three significant digits with a decimal comma and no trailing zeros: 0.98 prints as 0,98
        // and 1.0 as 1.
        norms += QStringLiteral(", подающая и обратная вместе, K рег = ") +
                 QString::number(*outcome.regionFactor, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(','));
      }
    }
    line = QString::fromStdString(DesignLine(*design, mode));
  }
  page.SetCaption("QRNormDoc", norms);
  page.SetCaption("QRDesign", line);
}
