#include "batch_row.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <variant>
#include <vector>

#include "column_aliases.h"
#include "engine/norm_documents.h"
#include "engine/refusals.h"
#include "fields/check_verdict.h"
#include "fields/design_settings.h"
#include "fields/field_table.h"
#include "fields/field_text.h"
#include "fields/input_slots.h"
#include "fields/mode_rules.h"
#include "number_cell.h"

namespace {

constexpr std::array<ResultColumn, 20> kResultColumns = {{
    {"result", "Результат", "Строка результата", &RowResults::result, false},
    {"messages", "Сообщения", "Сообщения расчета", &RowResults::messages, false},
    {"thickness_mm", "δ расч., мм", "Расчетная толщина изоляции, мм", &RowResults::thicknessMm, true},
    {"thickness_m", "δ расч., м", "Расчетная толщина изоляции, м", &RowResults::thicknessM, true},
    {"norm", "Норма q, Вт/м (Вт/м²)", "Норма плотности теплового потока, Вт/м или Вт/м²", &RowResults::norm,
     true},
    {"q_supply", "q подачи, Вт/м", "Тепловые потери подающей трубы, Вт/м", &RowResults::supplyLoss, true},
    {"q_return", "q обратки, Вт/м", "Тепловые потери обратной трубы, Вт/м", &RowResults::returnLoss, true},
    {"norm_base", "Нормы", "Нормативная база", &RowResults::normBase, false},
    {"k_supports", "K", "Коэффициент потерь через опоры K", &RowResults::supportFactor, true},
    {"alpha_used", "α, Вт/(м²·К)", "Коэффициент теплоотдачи наружной поверхности α, Вт/(м²·К)",
     &RowResults::alphaUsed, true},
    {"layers", "Слоев", "Число слоев изделия", &RowResults::layers, true},
    {"layer_mm", "Слой, мм", "Толщина изделия в слое к заказу, мм (наружный слой первым)",
     &RowResults::layerMm, true},
    {"order_mm", "К заказу, мм", "Толщина изделия к заказу, сумма слоев, мм", &RowResults::orderMm, true},
    {"installed_mm", "δ в констр., мм", "Толщина изоляции в конструкции (после уплотнения), мм",
     &RowResults::installedMm, true},
    {"material_m3", "Изоляция, м³", "Объем изделия к заказу, м³", &RowResults::materialM3, true},
    {"cladding_m2", "Покрытие, м²", "Площадь покровного слоя, м²", &RowResults::claddingM2, true},
    {"q_installed", "q факт., Вт/м (Вт/м²)",
     "Плотность теплового потока при толщине в конструкции, Вт/м или Вт/м²", &RowResults::installedFlux,
     true},
    {"surface_temp_installed", "t пов., °C", "Температура поверхности при толщине в конструкции, °C",
     &RowResults::installedSurfaceTemp, true},
    {"check", "Проверка", "Проверка при толщине в конструкции и ее причина", &RowResults::check, false},
    {"error", "Не рассчитана", "Почему строка не рассчитана", &RowResults::error, false},
}};

std::string CellCountError(std::size_t cells, std::size_t width, std::string& russian) {
  russian = "ячеек: " + std::to_string(cells) + ", столбцов в заголовке: " + std::to_string(width);
  return std::to_string(cells) + " cells, the header has " + std::to_string(width);
}

// The norm base a cell names: empty for the built-in tables.
std::optional<NormBase> NormBaseOfCell(std::string_view cell) {
  const std::string folded = FoldColumnName(cell);
  if (folded.empty() || folded == "snip" || folded == "снип") return NormBase::SnipBuiltIn;
  if (folded == "sp61" || folded == "сп61") return NormBase::Sp61;
  return std::nullopt;
}

// The range the window's settings keep for a design number, or none (a run only needs to be
// no less than zero).
const SettingRange* RangeOf(DesignNumber which) {
  switch (which) {
    case DesignNumber::SupportFactor: return &kSupportFactorRange;
    case DesignNumber::RegionFactor: return &kRegionFactorRange;
    case DesignNumber::OuterAlpha: return &kOuterAlphaRange;
    case DesignNumber::Compaction: return &kCompactionRange;
    case DesignNumber::LimitIndoorsHot:
    case DesignNumber::LimitIndoors:
    case DesignNumber::LimitOutdoorsMetal:
    case DesignNumber::LimitOutdoors: return &kSurfaceLimitRange;
    case DesignNumber::PipeLength:
    case DesignNumber::SurfaceArea:
    case DesignNumber::None: break;
  }
  return nullptr;
}

// Why a cell cannot be taken, said after the cell: in English for lavior-calc's diagnostics and
// its error column, in Russian for the list window.
struct CellFault {
  std::string english;
  std::string russian;

  bool None() const { return english.empty(); }
};

// The refusal's two texts, with the row's own limits or the ones given.
CellFault FaultOf(Refusal refusal, std::initializer_list<double> limits) {
  return {RefusalText(refusal, Language::English, limits), RefusalText(refusal, Language::Russian, limits)};
}
CellFault FaultOf(Refusal refusal) {
  const RefusalRow& row = RefusalRowOf(refusal);
  return FaultOf(refusal, {row.limits[0], row.limits[1]});
}

// Sets a design number; returns why the value cannot be taken, or none. A list keeps the ranges
// the window's settings keep.
CellFault SetDesignNumber(RowDesignSettings& settings, DesignNumber which, std::optional<double> value) {
  if (!value) return FaultOf(Refusal::NotANumber);
  const double v = *value;
  if (const SettingRange* range = RangeOf(which); range != nullptr && !(v >= range->lowest && v <= range->highest)) {
    return FaultOf(Refusal::SettingOutOfRange, {range->lowest, range->highest});
  }
  switch (which) {
    case DesignNumber::SupportFactor: settings.supportFactor = v; break;
    case DesignNumber::RegionFactor: settings.regionFactor = settings.channelRegionFactor = v; break;
    case DesignNumber::OuterAlpha: settings.outerAlpha = v; break;
    case DesignNumber::Compaction: settings.compaction = v; break;
    case DesignNumber::LimitIndoorsHot:
    case DesignNumber::LimitIndoors:
    case DesignNumber::LimitOutdoorsMetal:
    case DesignNumber::LimitOutdoors: settings.surfaceLimits.*SurfaceLimitOf(which) = v; break;
    case DesignNumber::PipeLength:
    case DesignNumber::SurfaceArea:
      if (!(v >= LowestAllowed(Refusal::RunBelowZero))) return FaultOf(Refusal::RunBelowZero);
      if (v > HighestAllowed(Refusal::RunBeyondARow)) return FaultOf(Refusal::RunBeyondARow);
      (which == DesignNumber::PipeLength ? settings.pipeLength : settings.surfaceArea) = v;
      break;
    case DesignNumber::None: break;
  }
  return {};
}

// Takes one cell into the row's calculation; returns why it cannot be taken, or none.
CellFault TakeCell(const BatchColumn& column, std::string_view cell, RowCalculation& row) {
  switch (column.kind) {
    case ColumnKind::Mode:
      if (cell.size() != 1 || cell[0] < '0' + kFirstMode || cell[0] > '0' + kLastMode) {
        return FaultOf(Refusal::ModeCell);
      }
      row.mode = cell[0] - '0';
      break;
    case ColumnKind::Flag:
      if (!cell.empty() && cell != "0" && cell != "1") return FaultOf(Refusal::FlagCell);
      if (!cell.empty()) row.given.push_back({&column, cell});
      break;
    case ColumnKind::Field: {
      if (cell.empty()) break;
      const std::optional<double> number = ReadWholeFieldNumber(cell);
      if (!number) return FaultOf(Refusal::NotANumber);
      GivenCell& given = row.given.emplace_back();
      given.column = &column;
      given.text = cell;
      given.number = *number;
      break;
    }
    case ColumnKind::NormBase:
      if (cell.empty()) break;
      if (const std::optional<NormBase> base = NormBaseOfCell(cell)) {
        row.settings.base = *base;
      } else {
        return FaultOf(Refusal::NormBaseCell);
      }
      break;
    case ColumnKind::DesignNumber:
      if (!cell.empty()) return SetDesignNumber(row.settings, column.design, CellNumber(cell));
      break;
    case ColumnKind::EqualLayers:
      if (!cell.empty() && cell != "0" && cell != "1") return FaultOf(Refusal::FlagCell);
      if (!cell.empty()) row.settings.equalLayers = cell == "1";
      break;
    case ColumnKind::StockList:
      if (cell.empty()) {
        break;
      } else if (HasAmbiguousStockComma(cell)) {
        return FaultOf(Refusal::StockReadsTwoWays);
      } else if (std::optional<std::vector<double>> stock = ReadStockThicknesses(cell, nullptr)) {
        row.settings.stockMm = std::move(*stock);
      } else {
        static const CellFault why =
            FaultOf(Refusal::StockListInvalid,
                    {1.0, static_cast<double>(kMaxStockThicknesses), kStockRange.lowest, kStockRange.highest});
        return why;
      }
      break;
  }
  return {};
}

// SP 61's coefficients have no part in a row sized to SNiP (modes 1 and 5 size to a norm): a
// value given there is said rather than passed over as if it had counted. The column of the
// first such value, or none.
std::optional<std::size_t> Sp61CoefficientUnderSnip(const BatchHeader& header, const InputRecord& record,
                                                    const RowCalculation& row) {
  if (row.settings.base == NormBase::Sp61 || (row.mode != 1 && row.mode != 5)) return std::nullopt;
  for (std::size_t i = 0; i < header.columns.size(); ++i) {
    const BatchColumn* column = header.columns[i].input;
    if (column == nullptr || column->kind != ColumnKind::DesignNumber || TrimCell(record.cells[i].text).empty()) {
      continue;
    }
    if (column->design == DesignNumber::SupportFactor || column->design == DesignNumber::RegionFactor ||
        column->design == DesignNumber::OuterAlpha) {
      return i;
    }
  }
  return std::nullopt;
}

// Checks the row's cells; returns the error text or "", and the column to blame.
std::string UnderstandRow(const BatchHeader& header, const InputRecord& record, RowCalculation& row) {
  const std::size_t width = header.columns.size();
  if (record.cells.size() < width) return CellCountError(record.cells.size(), width, row.errorRussian);
  for (std::size_t i = width; i < record.cells.size(); ++i) {
    if (!TrimCell(record.cells[i].text).empty()) return CellCountError(record.cells.size(), width, row.errorRussian);
  }
  const auto refuseCell = [&](std::size_t i, const CellFault& why) {
    row.errorColumn = i;
    const std::string quoted = QuotedName(header.columns[i].name) + ": " + QuotedName(TrimCell(record.cells[i].text));
    row.errorRussian = "столбец " + quoted + why.russian;
    return "column " + quoted + why.english;
  };
  for (std::size_t i = 0; i < width; ++i) {
    const BatchColumn* column = header.columns[i].input;
    if (column == nullptr) continue;
    if (const CellFault why = TakeCell(*column, TrimCell(record.cells[i].text), row); !why.None()) {
      return refuseCell(i, why);
    }
  }
  if (const std::optional<std::size_t> i = Sp61CoefficientUnderSnip(header, record, row)) {
    return refuseCell(*i, FaultOf(Refusal::Sp61CoefficientUnderSnip));
  }
  return "";
}

// The row's inputs as the window would read them: a cell the row gives by the window's
// reading rule, every other field as it stands when the window starts.
CalcInputs TypedInputs(const RowCalculation& row) {
  CalcInputs inputs = InitialInputs(row.mode);
  for (const GivenCell& given : row.given) {
    if (given.column->kind == ColumnKind::Field) {
      SetInputField(inputs, given.column->slot, StoredValue(given.column->slot, given.number));
    } else {
      SetInputOption(inputs, given.column->option, given.text[0] - '0');
    }
  }
  return inputs;
}

// The row's result columns from the outcome of its calculation.
void FillResults(const CalcOutcome& outcome, RowResults& results) {
  SetThicknessLine(results.result, outcome.thickness);
  for (const OutcomeMessage& message : outcome.messages) {
    if (!results.messages.empty()) results.messages += " | ";
    // Line breaks written as \n, the runs between them copied whole.
    std::string_view text = message.text;
    for (std::size_t lineEnd = text.find('\n'); lineEnd != std::string_view::npos; lineEnd = text.find('\n')) {
      results.messages.append(text.substr(0, lineEnd));
      results.messages += "\\n";
      text.remove_prefix(lineEnd + 1);
    }
    results.messages.append(text);
  }
  if (outcome.Refused()) return;
  // The same rounding as the result line.
  SetDecimalCell(results.thicknessMm, outcome.thickness * 1000.0, 1);
  SetDecimalCell(results.thicknessM, outcome.thickness, 6);
  if (outcome.normFlux) SetDecimalCell(results.norm, *outcome.normFlux, 1);
  if (outcome.supplyLoss) SetDecimalCell(results.supplyLoss, *outcome.supplyLoss, 2);
  if (outcome.returnLoss) SetDecimalCell(results.returnLoss, *outcome.returnLoss, 2);
}

// The row's norm base goes to the modes that size to it, 1 and 5; a row's k_region is the
// regional coefficient of its own laying. The surface limits go to the modes that check them.
void ApplyDesignSettings(const RowDesignSettings& settings, const Sp61Norms* sp61Tables, CalcInputs& inputs) {
  if (auto* normLoss = std::get_if<NormLossInputs>(&inputs)) {
    normLoss->norms = {settings.base, sp61Tables, settings.supportFactor, settings.outerAlpha,
                       settings.regionFactor};
    normLoss->surfaceLimits = settings.surfaceLimits;
  } else if (auto* surface = std::get_if<SurfaceTempInputs>(&inputs)) {
    surface->surfaceLimits = settings.surfaceLimits;
  } else if (auto* channel = std::get_if<ChannelInputs>(&inputs)) {
    channel->norms = {settings.base, sp61Tables,   settings.supportFactor,
                      std::nullopt,  std::nullopt, settings.channelRegionFactor};
  }
}

// The stock thickness of the layers: one number where every layer is alike (the layers column
// counts them), else each layer, the outermost first: «120+50».
std::string LayerStockText(const ProductOrder& order) {
  std::string text;
  if (order.EqualLayers()) {
    SetDecimalCell(text, order.stock.items[0].thicknessMm, 1);
    return text;
  }
  for (const OrderedStock& kind : order.stock) {
    const bool whole = kind.thicknessMm == static_cast<double>(static_cast<long long>(kind.thicknessMm));
    std::string layer;
    SetDecimalCell(layer, kind.thicknessMm, whole ? 0 : 1);
    for (int count = 0; count < kind.count; ++count) {
      if (!text.empty()) text += '+';
      text += layer;
    }
  }
  return text;
}

// The norm base, the product to order and the check, as the row's design gave them.
void FillDesign(const RowCalculation& row, RowResults& results) {
  const CalcOutcome& outcome = row.design.outcome;
  if (row.mode == 1 || row.mode == 5) {
    results.normBase = NormDocument(row.settings.base);
    if (outcome.record.normBase.userTableRefused)
      results.normBase += std::string(" (") + kCorrectedTableNotRead + ")";
  }
  if (outcome.supportFactor) SetDecimalCell(results.supportFactor, *outcome.supportFactor, 2);
  if (outcome.alpha) SetDecimalCell(results.alphaUsed, *outcome.alpha, 2);
  const ProductOrder& order = row.design.order;
  if (order.Ordered()) {
    SetDecimalCell(results.layers, order.layers, 0);
    results.layerMm = LayerStockText(order);
    SetDecimalCell(results.orderMm, order.orderedMm, 1);
    SetDecimalCell(results.installedMm, order.installedMm, 1);
    SetDecimalCell(results.materialM3, order.material, 4);
    SetDecimalCell(results.claddingM2, order.cladding, 3);
  }
  const InstalledCheck& check = row.design.check;
  if (check.heatFlux) SetDecimalCell(results.installedFlux, *check.heatFlux, 1);
  if (check.surfaceTemp) SetDecimalCell(results.installedSurfaceTemp, *check.surfaceTemp, 1);
  if (outcome.Refused()) return;
  // A layer that needs nothing ordered says so; the check then is of the bare surface.
  if (order.status == OrderStatus::NothingToOrder) {
    results.check += order.message;
    results.check += "; ";
  }
  AppendCheckVerdict(results.check, check, row.mode);
}

}  // namespace

std::span<const ResultColumn> ResultColumns() { return kResultColumns; }

bool IsResultColumnName(std::string_view folded) {
  return std::any_of(kResultColumns.begin(), kResultColumns.end(),
                     [folded](const ResultColumn& column) { return folded == column.name; });
}

// The value of a cell that is one whole number text.
std::optional<double> CellNumber(std::string_view cell) {
  const std::string_view trimmed = TrimCell(cell);
  if (trimmed.empty() || !IsWholeNumberText(trimmed)) return std::nullopt;
  std::string text(trimmed.starts_with('+') ? trimmed.substr(1) : trimmed);
  if (const std::size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsFlat(const CalcInputs& inputs) {
  return std::visit(
      [](const auto& in) {
        if constexpr (requires { in.surface; }) {
          return in.surface == Surface::Flat;
        } else {
          return false;
        }
      },
      inputs);
}

bool IsBlankRow(const InputRecord& record) {
  for (const InputCell& cell : record.cells) {
    if (!TrimCell(cell.text).empty()) return false;
  }
  return true;
}

void CalculateRow(const BatchHeader& header, const InputRecord& record, const Sp61Norms* sp61Tables,
                  RowCalculation& into, const RowDesignSettings& basis) {
  for (const ResultColumn& column : kResultColumns) (into.results.*(column.cell)).clear();
  into.errorColumn.reset();
  into.given.clear();
  into.mode = 0;
  into.settings = basis;
  into.errorRussian.clear();
  if (record.problem.empty()) {
    into.error = UnderstandRow(header, record, into);
  } else {
    into.error = record.problem;
    into.errorRussian = record.problemRussian;
  }
  into.results.error = into.error;
  if (!into.error.empty()) return;
  into.inputs = TypedInputs(into);
  ApplyDesignSettings(into.settings, sp61Tables, into.inputs);
  ProductSettings product;
  product.compaction = into.settings.compaction;
  if (!into.settings.stockMm.empty()) product.stockThicknessesMm = into.settings.stockMm;
  product.equalLayers = into.settings.equalLayers;
  const double run = (IsFlat(into.inputs) ? into.settings.surfaceArea : into.settings.pipeLength).value_or(1.0);
  into.design = DesignFor(into.inputs, product, run);
  FillResults(into.design.outcome, into.results);
  FillDesign(into, into.results);
}
