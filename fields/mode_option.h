#pragma once

#include "fields/calc_engine.h"

// The four options a mode may ask for. Each is one per-mode flag of the engine: 1 means a pipe,
// indoors, a metal covering, more than 5000 hours a year.
enum class ModeOption { Object, Location, Covering, Hours };

// The per-mode flags that hold the option, of an engine or of a const one.
template <typename Engine>
auto& FlagsOf(Engine& engine, ModeOption option) {
  switch (option) {
    case ModeOption::Object: return engine.IsPipe;
    case ModeOption::Location: return engine.Indoor;
    case ModeOption::Covering: return engine.MetalCover;
    case ModeOption::Hours: break;
  }
  return engine.LongService;
}

// The option's flag in one mode.
inline int& OptionFlag(CalcEngine& engine, ModeOption option, int mode) {
  return CalcEngine::Flag(FlagsOf(engine, option), mode);
}
inline int OptionFlag(const CalcEngine& engine, ModeOption option, int mode) {
  return FlagsOf(engine, option)[static_cast<std::size_t>(mode)];
}
