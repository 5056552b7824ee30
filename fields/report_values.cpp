/*
 * Flattens one mode's state into the plain struct the report prints, from either a live engine or
 * a single calculation's inputs and outcome. The engine path reads its stored set and flags
 * directly. The other path first rebuilds an equivalent set, layer by layer, and both then go
 * through the same slot-to-field copy, so they cannot differ in which slot feeds which value.
 */
#include "fields/report_values.h"

#include <algorithm>

#include "fields/calc_engine.h"
#include "fields/input_slots.h"
#include "fields/outcome_write_back.h"

namespace {

// Values are copied without conversion, so they keep the set's units. A quantity added to the
// struct needs a line here, or it stays 0 on both paths.
ReportValues FromSet(int mode, const SlotValues& set, int isPipe, int indoor, int metalCover, int longService) {
  const auto at = [&set](int slot) { return set[static_cast<std::size_t>(slot)]; };
  ReportValues values;
  values.mode = mode;
  values.isPipe = isPipe != 0;
  values.indoor = indoor != 0;
  values.metalCover = metalCover != 0;
  values.longService = longService != 0;
  values.airTemp = at(slot::AirTemp);
  values.pipeDiameter = at(slot::PipeDiameter);
  values.coolantTemp = at(slot::CoolantTemp);
  values.normFlux = at(slot::NormFlux);
  values.humidity = at(slot::Humidity);
  values.surfaceTemp = at(slot::SurfaceTemp);
  values.wallMm = at(slot::WallMm);
  values.waterTemp = at(slot::WaterTemp);
  values.stopHours = at(slot::StopHours);
  values.groundTemp = at(slot::GroundTemp);
  values.groundLambda = at(slot::GroundLambda);
  values.channelDepth = at(slot::ChannelDepth);
  values.channelHeight = at(slot::ChannelHeight);
  values.channelWidth = at(slot::ChannelWidth);
  values.channelPipeDiameter = at(slot::ChannelPipeDiameter);
  values.supplyTemp = at(slot::SupplyTemp);
  values.returnTemp = at(slot::ReturnTemp);
  values.supplyLoss = at(slot::SupplyLoss);
  values.returnLoss = at(slot::ReturnLoss);
  values.thickness = at(slot::Thickness);
  return values;
}

}  // namespace

ReportValues ReportValuesOf(const CalcEngine& engine) {
  // The clamp also keeps the index inside the per-mode arrays: -1 becomes 0.
  const int mode = std::clamp(engine.CurMode, 0, kLastMode);
  const auto index = static_cast<std::size_t>(mode);
  return FromSet(mode, engine.ParamSet[index], engine.IsPipe[index], engine.Indoor[index],
                 engine.MetalCover[index], engine.LongService[index]);
}

ReportValues ReportValuesOf(const CalcInputs& inputs, const CalcOutcome& outcome) {
  const int mode = ModeOf(inputs);
  // The fields the inputs do not give read as a fresh window has them (the norm field too).
  SlotValues set = InitialSet(mode);
  WriteInputsToSet(inputs, set);
  // Must follow the inputs: with a supply loss present, it copies the channel diameter and return
  // temperature already in the set into the common slots.
  WriteOutcomeToSet(mode, outcome, set);
  // Where the mode has no such option the flag stays as a fresh window has it: mode 2 is
  // indoors, and mode 4 is a pipe once calculated.
  const auto flag = [&](ModeOption option, int fresh) {
    const int given = InputOptionFlag(inputs, option);
    // Zero is a real answer, so only a negative flag falls back to the fresh value.
    return given >= 0 ? given : fresh;
  };
  const auto index = static_cast<std::size_t>(mode);
  return FromSet(mode, set, mode == 4 ? 1 : flag(ModeOption::Object, 0),
                 flag(ModeOption::Location, kInitialIndoor[index]), flag(ModeOption::Covering, 0),
                 flag(ModeOption::Hours, 0));
}
