#include "ui/surface_hint.h"

#include "fields/calc_engine.h"
#include "fields/field_text.h"
#include "fields/mode_rules.h"

namespace {

constexpr double kHotCoolant = 100.0;

}  // namespace

const char* IndoorSurfaceHint(std::string_view coolantText) {
  return ReadNumber(coolantText) > kHotCoolant ? "Рекомендуется +45С" : "Рекомендуется +35С";
}

const char* OutdoorSurfaceHint(int metalCover) {
  return metalCover == 1 ? "Рекомендуется +55С" : "Рекомендуется +60С";
}

const char* RecommendedSurfaceHint(const CalcEngine& engine, std::string_view coolantText) {
  if (engine.Indoor[kSurfaceMode] == 1) return IndoorSurfaceHint(coolantText);
  return OutdoorSurfaceHint(engine.MetalCover[kSurfaceMode]);
}
