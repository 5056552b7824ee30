/*
 * Picks the surface temperature hint: the location flag decides whether coolant temperature or
 * covering counts.
 */
#include "ui/surface_hint.h"

#include "engine/surface_limits.h"
#include "fields/calc_engine.h"
#include "fields/field_text.h"
#include "fields/mode_rules.h"

const char* IndoorSurfaceHint(std::string_view coolantText) {
  // Strictly greater: a coolant at exactly kHotMediumTemp still gets +35С.
  return ReadNumber(coolantText) > kHotMediumTemp ? "Рекомендуется +45С" : "Рекомендуется +35С";
}

const char* OutdoorSurfaceHint(int metalCover) {
  return metalCover == 1 ? "Рекомендуется +55С" : "Рекомендуется +60С";
}

const char* RecommendedSurfaceHint(const CalcEngine& engine, std::string_view coolantText) {
  // Any flag value but 1 counts as outdoors.
  if (engine.Indoor[kSurfaceMode] == 1) return IndoorSurfaceHint(coolantText);
  return OutdoorSurfaceHint(engine.MetalCover[kSurfaceMode]);
}
