#pragma once

#include "calc_inputs.h"

// The documents the norm bases come from, as the record, the report and the lists name them.
inline constexpr const char* kSnipDocument = "СНиП 2.04.14-88";
inline constexpr const char* kSp61Document = "СП 61.13330.2012";

// Said on every row and in every record sized by a shipped table because the user's corrected
// copy of it could not be read; the message at start gives the path and the reason.
inline constexpr const char* kCorrectedTableNotRead =
    "исправленная таблица пользователя не прочитана, использована таблица из поставки";

inline const char* NormDocument(NormBase base) {
  return base == NormBase::Sp61 ? kSp61Document : kSnipDocument;
}
