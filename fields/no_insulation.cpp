#include "fields/no_insulation.h"

#include <string_view>

#include "engine/refusals.h"

bool NoInsulationNeeded(const char* refusal) {
  // Compared by text: the same literal need not have one address in every translation unit.
  return refusal != nullptr && std::string_view(refusal) == RefusalText(Refusal::NoCondensation);
}
