/*
 * Connects slot numbers to the members of each mode's input struct through one table of member
 * pointers per struct, and copies values both ways between a slot-indexed set and CalcInputs.
 * std::visit finds the struct held, the SlotsOf overload for its type gives the table, and a loop
 * walks it. Options take a separate path through UseOption, which does nothing for a struct
 * without the matching member. Initial sets come from the field table's texts, and initial inputs
 * from those sets; both are built on first use and then kept.
 */
#include "fields/input_slots.h"

#include <array>
#include <span>

#include "fields/field_table.h"
#include "fields/field_text.h"

namespace {

template <typename Inputs>
struct SlotBinding {
  int slot;
  double Inputs::*quantity;
};

// clang-format off
constexpr SlotBinding<NormLossInputs> kNormLossSlots[] = {
    {slot::AirTemp, &NormLossInputs::airTemp},
    {slot::PipeDiameter, &NormLossInputs::pipeDiameter},
    {slot::CoolantTemp, &NormLossInputs::coolantTemp},
};
// The same slot can feed differently named members: CoolantTemp goes to mediumTemp here and to
// coolantTemp in the two neighbouring modes.
constexpr SlotBinding<CondensationInputs> kCondensationSlots[] = {
    {slot::AirTemp, &CondensationInputs::airTemp},
    {slot::PipeDiameter, &CondensationInputs::pipeDiameter},
    {slot::CoolantTemp, &CondensationInputs::mediumTemp},
    {slot::Humidity, &CondensationInputs::humidity},
};
constexpr SlotBinding<SurfaceTempInputs> kSurfaceTempSlots[] = {
    {slot::AirTemp, &SurfaceTempInputs::airTemp},
    {slot::PipeDiameter, &SurfaceTempInputs::pipeDiameter},
    {slot::CoolantTemp, &SurfaceTempInputs::coolantTemp},
    {slot::SurfaceTemp, &SurfaceTempInputs::surfaceTemp},
};
constexpr SlotBinding<FreezingInputs> kFreezingSlots[] = {
    {slot::AirTemp, &FreezingInputs::airTemp},
    {slot::PipeDiameter, &FreezingInputs::pipeDiameter},
    {slot::WallMm, &FreezingInputs::wallThicknessMm},
    {slot::WaterTemp, &FreezingInputs::waterTemp},
    {slot::StopHours, &FreezingInputs::stopHours},
};
// The diameter has its own slot here, so a value stored under PipeDiameter never reaches these
// inputs.
constexpr SlotBinding<ChannelInputs> kChannelSlots[] = {
    {slot::GroundTemp, &ChannelInputs::groundTemp},
    {slot::GroundLambda, &ChannelInputs::groundLambda},
    {slot::ChannelDepth, &ChannelInputs::channelDepth},
    {slot::ChannelHeight, &ChannelInputs::channelHeight},
    {slot::ChannelWidth, &ChannelInputs::channelWidth},
    {slot::ChannelPipeDiameter, &ChannelInputs::pipeDiameter},
    {slot::SupplyTemp, &ChannelInputs::supplyTemp},
    {slot::ReturnTemp, &ChannelInputs::returnTemp},
};
// clang-format on

std::span<const SlotBinding<NormLossInputs>> SlotsOf(const NormLossInputs&) {
  // The argument only selects the overload by its type. The span views a constant array, so it
  // stays valid after the call.
  return kNormLossSlots;
}
std::span<const SlotBinding<CondensationInputs>> SlotsOf(const CondensationInputs&) {
  return kCondensationSlots;
}
std::span<const SlotBinding<SurfaceTempInputs>> SlotsOf(const SurfaceTempInputs&) {
  return kSurfaceTempSlots;
}
std::span<const SlotBinding<FreezingInputs>> SlotsOf(const FreezingInputs&) {
  return kFreezingSlots;
}
std::span<const SlotBinding<ChannelInputs>> SlotsOf(const ChannelInputs&) {
  return kChannelSlots;
}

// Only 1 selects the enumerator with value 1; any other flag, such as 2 or -1, gives the one with
// value 0.
template <typename Option>
void SetFromFlag(Option& option, int flag) {
  option = flag == 1 ? static_cast<Option>(1) : static_cast<Option>(0);
}

template <typename Option>
int FlagOf(const Option& option) {
  return option == static_cast<Option>(1) ? 1 : 0;
}

// Hands the member that holds the option to use, when the mode's inputs have one (mode 2 has
// no location, modes 4 and 5 no object or covering).
template <typename Inputs, typename Use>
void UseOption(Inputs& in, ModeOption option, Use use) {
  switch (option) {
    case ModeOption::Object:
      // The requires test is settled per struct at compile time, so a struct without the member
      // still compiles and use is simply not called.
      if constexpr (requires { in.surface; }) use(in.surface);
      break;
    case ModeOption::Location:
      if constexpr (requires { in.location; }) use(in.location);
      break;
    case ModeOption::Covering:
      if constexpr (requires { in.covering; }) use(in.covering);
      break;
    case ModeOption::Hours:
      if constexpr (requires { in.service; }) use(in.service);
      break;
  }
}

// A mode out of range falls back to the first one, so the index always lands on an entry the loops
// below have filled.
std::size_t ModeIndex(int mode) {
  return static_cast<std::size_t>(mode < kFirstMode || mode > kLastMode ? kFirstMode : mode);
}

}  // namespace

// The alternative chosen here is the only record of the mode in the result: later visits pick
// their slot table by it.
CalcInputs BlankInputs(int mode) {
  switch (mode) {
    case 2: return CondensationInputs{};
    case 3: return SurfaceTempInputs{};
    case 4: return FreezingInputs{};
    case 5: return ChannelInputs{};
    default: return NormLossInputs{};
  }
}

const SlotValues& InitialSet(int mode) {
  static const std::array<SlotValues, kModeCount> initial = [] {
    std::array<SlotValues, kModeCount> byMode{};
    for (int m = kFirstMode; m <= kLastMode; ++m) {
      for (const FieldRow& field : FieldTable) {
        // A field off this mode's screen keeps 0 even though the table gives it a text. Values go
        // in as stored: a diameter text of 108 in millimetres becomes 0.108.
        if (OnScreen(m, field.slot))
          byMode[static_cast<std::size_t>(m)][static_cast<std::size_t>(field.slot)] =
              StoredValue(field.slot, ReadFieldNumber(field.initialText));
      }
    }
    return byMode;
  }();
  return initial[ModeIndex(mode)];
}

const CalcInputs& InitialInputs(int mode) {
  static const std::array<CalcInputs, kModeCount> initial = [] {
    std::array<CalcInputs, kModeCount> byMode{};
    for (int m = kFirstMode; m <= kLastMode; ++m) {
      const auto index = static_cast<std::size_t>(m);
      // The flags are object, location, covering and hours, in that order; only the location
      // starts from a per-mode value.
      byMode[index] = InputsFromSet(m, InitialSet(m), 0, kInitialIndoor[index], 0, 0);
    }
    return byMode;
  }();
  return initial[ModeIndex(mode)];
}

// The value is taken in stored units, since nothing is converted here: a diameter is passed as
// 0.108, not 108. When false is returned the inputs are unchanged.
bool SetInputField(CalcInputs& inputs, int slot, double value) {
  return std::visit(
      [slot, value](auto& modeInputs) {
        for (const auto& binding : SlotsOf(modeInputs)) {
          if (binding.slot == slot) {
            modeInputs.*binding.quantity = value;
            return true;
          }
        }
        return false;
      },
      inputs);
}

void SetInputOption(CalcInputs& inputs, ModeOption option, int flag) {
  std::visit(
      [option, flag](auto& in) { UseOption(in, option, [flag](auto& held) { SetFromFlag(held, flag); }); },
      inputs);
}

int InputOptionFlag(const CalcInputs& inputs, ModeOption option) {
  // Stays -1 when UseOption finds no member to hand over, which keeps a missing option distinct
  // from flag 0.
  int flag = -1;
  std::visit(
      [option, &flag](const auto& in) {
        UseOption(in, option, [&flag](const auto& held) { flag = FlagOf(held); });
      },
      inputs);
  return flag;
}

CalcInputs InputsFromSet(int mode, const SlotValues& set, int isPipe, int indoor, int metalCover,
                         int longService) {
  CalcInputs inputs = BlankInputs(mode);
  std::visit(
      [&set](auto& modeInputs) {
        for (const auto& binding : SlotsOf(modeInputs))
          modeInputs.*binding.quantity = set[static_cast<std::size_t>(binding.slot)];
      },
      inputs);
  // All four flags are offered whatever the mode; those its struct has no member for are dropped.
  SetInputOption(inputs, ModeOption::Object, isPipe);
  SetInputOption(inputs, ModeOption::Location, indoor);
  SetInputOption(inputs, ModeOption::Covering, metalCover);
  SetInputOption(inputs, ModeOption::Hours, longService);
  return inputs;
}

// Slots the held struct has no binding for keep their earlier values, and options are not written,
// so the flags must be carried separately.
void WriteInputsToSet(const CalcInputs& inputs, SlotValues& set) {
  std::visit(
      [&set](const auto& modeInputs) {
        for (const auto& binding : SlotsOf(modeInputs))
          set[static_cast<std::size_t>(binding.slot)] = modeInputs.*binding.quantity;
      },
      inputs);
}
