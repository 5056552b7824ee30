#pragma once

#include "calc_inputs.h"

// The documents the norm bases come from, as the record, the report and the lists name them.
inline constexpr const char* kSnipDocument = "СНиП 2.04.14-88";
inline constexpr const char* kSp61Document = "СП 61.13330.2012";

inline const char* NormDocument(NormBase base) {
  return base == NormBase::Sp61 ? kSp61Document : kSnipDocument;
}
