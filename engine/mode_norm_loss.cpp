#include <cmath>
#include <limits>
#include <optional>

#include "calculate.h"
#include "calculation.h"
#include "heat_transfer.h"
#include "iteration_limits.h"
#include "norm_documents.h"
#include "physical_constants.h"
#include "quantity_names.h"
#include "refusals.h"
#include "rounded_pi.h"
#include "sp61_coefficients.h"
#include "sp61_norms.h"
#include "surface_limits.h"
#include "tables.h"

namespace {

// A flat surface has no outer diameter; its passes show none.
constexpr double kNoOuterDiameter = std::numeric_limits<double>::quiet_NaN();

const KeyedTable& NormTable(Location location, Service service) {
  const bool longService = service == Service::Over5000Hours;
  if (location == Location::Outdoors) return longService ? NormOutdoorLong : NormOutdoorShort;
  return longService ? NormIndoorLong : NormIndoorShort;
}

double OuterAlphaForNorms(Location location, Covering covering) {
  const auto& alpha = physics::kSurfaceAlpha;
  if (location == Location::Outdoors) return alpha.outdoors;
  return covering == Covering::Metal ? alpha.indoorsMetal : alpha.indoorsNonMetal;
}

// The placement's surface limit, where insulation can keep to it: air as warm as the limit leaves
// no surface cooler. Recorded with the inputs' values.
void NoteSurfaceLimit(Calculation& calc, CalcOutcome& outcome, const NormLossInputs& in) {
  const double limit = SurfaceLimitFor(in.surfaceLimits, in.location, in.covering, in.coolantTemp);
  if (!(limit > in.airTemp)) return;
  outcome.surfaceLimit = limit;
  calc.Value(quantity::SurfaceLimit, limit);
}

// The layer whose outer surface is at the limit t_s, λ at the mean of t_c and t_s:
// λ(t_c − t_s)/δ = α(t_s − t_a) for a flat surface, 2πλ(t_c − t_s)/ln(D/d) = απD(t_s − t_a) per
// metre of pipe. None is needed for a coolant no warmer than the limit.
double SurfaceLimitLayer(Calculation& calc, bool pipe, double d, double airTemp, double coolantTemp,
                         double limit, double alpha) {
  if (!(coolantTemp > limit)) return 0.0;
  const double lambda = InsulationLambda((coolantTemp + limit) * 0.5);
  if (!pipe) return (coolantTemp - limit) * lambda / ((limit - airTemp) * alpha);
  const double b = -2.0 * lambda * (coolantTemp - limit) / ((limit - airTemp) * alpha);
  return (calc.SolveOuterDiameter(d, std::log(d), b) - d) * 0.5;
}

// The layer that lets the heat flux q (W/m, or W/m² for a flat surface) through, with λ at the
// mean temperature of the layer, and the end of the calculation. d is the pipe's outer diameter.
// limitLayer: under SP 61, the layer the surface limit asks for, taken when it is the thicker.
void SizeLayer(Calculation& calc, CalcOutcome& outcome, bool pipe, double d, double airTemp,
               double coolantTemp, double q, double alpha, std::optional<double> limitLayer = {}) {
  CalcRecord& record = calc.Record();
  // λ depends on the mean layer temperature, which depends on the thickness: relax the surface
  // temperature halfway each pass until it settles.
  for (const QuantityName& column : {quantity::Lambda, quantity::OuterDiameter, quantity::Thickness,
                                     quantity::FreshSurfaceTemp, quantity::SurfaceEstimate}) {
    record.passColumns.Add(column);
  }
  record.iterated = true;
  double surfaceTemp = airTemp;
  double freshSurfaceTemp = airTemp;
  double outer = d;
  double lambda = 0.0;
  double thickness = 0.0;
  const double logD = pipe ? std::log(d) : 0.0;
  for (int pass = 0; pass < limits::kNormLossPasses; ++pass) {
    lambda = InsulationLambda((surfaceTemp + coolantTemp) * 0.5);
    if (!pipe) {
      // q = (t_c − t_a) / (δ/λ + 1/α)
      thickness = ((coolantTemp - airTemp) / q - 1.0 / alpha) * lambda;
      freshSurfaceTemp = coolantTemp - q * thickness / lambda;
      outer = kNoOuterDiameter;
    } else {
      outer = calc.SolveOuterDiameter(d, logD + kTwoPi * lambda * (coolantTemp - airTemp) / q, 2.0 * lambda / alpha);
      thickness = (outer - d) * 0.5;
      freshSurfaceTemp = coolantTemp - std::log(outer / d) * q / (kTwoPi * lambda);
    }
    surfaceTemp = (surfaceTemp + freshSurfaceTemp) * 0.5;
    record.passes.Add({lambda, outer, thickness, freshSurfaceTemp, surfaceTemp});
    if (std::fabs(surfaceTemp - freshSurfaceTemp) <= limits::kNormLossSurfaceTolerance) {
      record.settled = true;
      break;
    }
  }
  outcome.lambda = lambda;
  if (!record.settled) record.Note(RecordNote::PassLimitReached);
  calc.Value(quantity::Lambda, lambda);
  if (limitLayer) {
    calc.Value(quantity::SurfaceLimitThickness, *limitLayer);
    if (*limitLayer > 0.0 && *limitLayer > thickness) {
      thickness = *limitLayer;
      if (pipe) outer = d + 2.0 * thickness;
      outcome.surfaceLimitGoverns = true;
      record.Note(RecordNote::SurfaceLimitGoverns);
    }
  } else if (outcome.surfaceLimit && thickness > 0.0 && freshSurfaceTemp > *outcome.surfaceLimit) {
    record.Note(RecordNote::SurfaceLimitExceeded);
  }
  calc.Result(quantity::Thickness, thickness);
  if (pipe) calc.Result(quantity::OuterDiameter, outer);
  if (!Calculation::IsShowableThickness(thickness)) {
    calc.Refuse(Refusal::Infeasible);
    return;
  }
  calc.Finish(thickness);
}

// The built-in tables and method: the norm is the heat flux through the layer.
void SizeToBuiltInNorms(Calculation& calc, CalcOutcome& outcome, const NormLossInputs& in) {
  const bool pipe = in.surface == Surface::Pipe;
  // A flat surface reads the norm tables at their flat-surface row.
  const double d = pipe ? in.pipeDiameter : kFlatSurfaceNormRow;
  outcome.normDiameter = d;
  const double alpha = OuterAlphaForNorms(in.location, in.covering);
  outcome.alpha = alpha;
  calc.Value(quantity::Alpha, alpha);

  const TableLookup norm = calc.Lookup(NormTable(in.location, in.service), d, in.coolantTemp,
                                       pipe ? quantity::NormFluxPipe : quantity::NormFluxFlat);
  outcome.normFlux = norm.value;
  if (!norm.Found()) {
    calc.RefuseAfterMessage(norm.failure);
    return;
  }
  // Between the last pipe row and the flat-surface row the table would give a pipe the norm of
  // a flat surface.
  if (pipe && d > kLargestNormPipe) {
    outcome.normFlux = 0.0;
    calc.RefuseAfterMessage(Refusal::PipeBeyondNorms);
    return;
  }
  calc.NoteNormInterpolation();
  NoteSurfaceLimit(calc, outcome, in);
  SizeLayer(calc, outcome, pipe, d, in.airTemp, in.coolantTemp, norm.value, alpha);
}

// Records the cells still to check among those the lookup weighed: the bracket's closing row
// and column, and the ones before them when the key lies between.
void NoteCellsToCheck(Calculation& calc, const Sp61Table& table, bool flatRow, const TableLookup& at) {
  CalcRecord& record = calc.Record();
  const RecordedLookup& lookup = *(record.lookups.end() - 1);
  for (int row = lookup.betweenRows ? at.row - 1 : at.row; row <= at.row; ++row) {
    for (int column = lookup.betweenColumns ? at.column - 1 : at.column; column <= at.column; ++column) {
      if (!table.IsToCheck(flatRow, row, column)) continue;
      const std::size_t r = static_cast<std::size_t>(row - (at.row - 1));
      const std::size_t c = static_cast<std::size_t>(column - (at.column - 1));
      record.normBase.cellsToCheck.Add(
          {flatRow, lookup.rowKeys[r], lookup.columnKeys[c], lookup.cells[r][c]});
      record.Note(RecordNote::UncheckedNormCell);
    }
  }
}

// The coefficients of SP 61 for the placement, the user's where given, recorded with the table;
// none (the calculation refused) where one is not a positive number.
std::optional<Sp61Coefficients> TakeSp61Coefficients(Calculation& calc, CalcOutcome& outcome, const NormLossInputs& in,
                                                     const Sp61Table& table) {
  const Sp61Coefficients coefficients = ResolveSp61Coefficients(in, in.surface == Surface::Pipe);
  RecordSp61Base(calc.Record().normBase, table, coefficients);
  outcome.alpha = coefficients.outerAlpha.value;
  outcome.supportFactor = coefficients.supportFactor.value;
  outcome.regionFactor = coefficients.regionFactor.value;
  calc.Value(quantity::Alpha, coefficients.outerAlpha.value);
  for (double coefficient :
       {coefficients.supportFactor.value, coefficients.outerAlpha.value, coefficients.regionFactor.value}) {
    if (!(coefficient > 0.0 && std::isfinite(coefficient))) {
      calc.Refuse(Refusal::CoefficientNotPositive);
      return std::nullopt;
    }
  }
  return coefficients;
}

// SP 61.13330.2012: the allowed total resistance R = (t_c − t_a)/(q_n·K_reg), raised by K for
// the supports, ln(D/d)/(2πλ) + 1/(παD) = K·R. The layer then lets q_n·K_reg/K through, and is
// sized as the built-in method sizes it for that flux. Flat surfaces and pipes above the
// tables' largest bore read the W/m² row: δ = λ(K·R − 1/α).
void SizeToSp61(Calculation& calc, CalcOutcome& outcome, const NormLossInputs& in) {
  CalcRecord& record = calc.Record();
  const bool pipe = in.surface == Surface::Pipe;
  const double d = in.pipeDiameter;
  outcome.normDiameter = pipe ? d : kFlatSurfaceNormRow;
  const Sp61Norms* norms = in.norms.sp61Tables;
  const Sp61Table* table = norms != nullptr ? &norms->For(in.location, in.service) : nullptr;
  if (table == nullptr || !table->Loaded()) {
    calc.Refuse(Refusal::Sp61TableMissing);
    return;
  }
  const std::optional<Sp61Coefficients> coefficients = TakeSp61Coefficients(calc, outcome, in, *table);
  if (!coefficients) return;
  const double supportFactor = coefficients->supportFactor.value;
  const double alpha = coefficients->outerAlpha.value;
  const double regionFactor = coefficients->regionFactor.value;

  const KeyedTable pipes = table->Pipes();
  const double largestPipe = pipes.At(pipes.rows - 1, 0);
  NormBaseRecord& base = record.normBase;
  base.pipeAsFlat = pipe && d > largestPipe;
  const bool perMetre = pipe && !base.pipeAsFlat;
  const TableLookup norm = perMetre ? calc.Lookup(pipes, d, in.coolantTemp, quantity::NormFluxPipe)
                                    : calc.Lookup(table->Flat(), 1.0, in.coolantTemp, quantity::NormFluxFlat);
  outcome.normFlux = norm.value;
  if (!norm.Found()) {
    calc.RefuseAfterMessage(norm.failure);
    return;
  }
  // The loader refuses a table with such a cell; a norm of zero or below, however it came, would
  // size a layer of no or negative thickness as if insulation were not needed.
  if (!(norm.value > 0.0)) {
    calc.Refuse(Refusal::Sp61NormNotPositive);
    return;
  }
  calc.NoteNormInterpolation();
  NoteCellsToCheck(calc, *table, !perMetre, norm);

  const double normResistance = (in.coolantTemp - in.airTemp) / (norm.value * regionFactor);
  const double layerFlux = norm.value * regionFactor / supportFactor;
  calc.Value(perMetre ? quantity::NormResistancePipe : quantity::NormResistanceFlat, normResistance);
  calc.Value(perMetre ? quantity::DesignResistancePipe : quantity::DesignResistanceFlat,
             supportFactor * normResistance);
  calc.Value(perMetre ? quantity::LayerFluxPipe : quantity::LayerFluxFlat, layerFlux);
  NoteSurfaceLimit(calc, outcome, in);
  std::optional<double> limitLayer;
  if (outcome.surfaceLimit) {
    limitLayer =
        SurfaceLimitLayer(calc, perMetre, d, in.airTemp, in.coolantTemp, *outcome.surfaceLimit, alpha);
  }
  SizeLayer(calc, outcome, perMetre, d, in.airTemp, in.coolantTemp, layerFlux, alpha, limitLayer);
}

}  // namespace

CalcOutcome Calculate(const NormLossInputs& in) {
  CalcOutcome outcome;
  Calculation calc(outcome, 1);
  CalcRecord& record = calc.Record();
  calc.ObjectAndAir(in.surface, in.covering, in.airTemp, in.pipeDiameter);
  record.indoor = in.location == Location::Indoors ? 1 : 0;
  record.longService = in.service == Service::Over5000Hours ? 1 : 0;
  calc.Input(quantity::CoolantTemp, in.coolantTemp);
  if (in.airTemp >= in.coolantTemp) {
    calc.Refuse(Refusal::NoHeatLoss);
    return outcome;
  }
  if (in.norms.base == NormBase::Sp61) {
    SizeToSp61(calc, outcome, in);
  } else {
    SizeToBuiltInNorms(calc, outcome, in);
  }
  return outcome;
}
