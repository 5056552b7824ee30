#pragma once

#include <optional>

#include "calc_record.h"

// Where a message stands against the result line: the window shows the boxes before the line is
// renewed, or after it.
enum class MessagePlace { BeforeResultLine, AfterResultLine };

struct OutcomeMessage {
  const char* text;
  MessagePlace place;
};

enum class CalcStatus {
  Result,  // a thickness, possibly with warnings
  Refused  // the inputs were refused: the thickness is 0 and refusal says why
};

// Everything one calculation produced. The values beside the thickness are empty where the
// calculation stopped before it found them.
struct CalcOutcome {
  CalcStatus status = CalcStatus::Result;
  const char* refusal = nullptr;  // the message that refused the inputs
  double thickness = 0.0;         // m, as the result line shows it; 0 when refused
  FixedList<OutcomeMessage, 4> messages;  // in the order shown

  std::optional<double> alpha;          // W/(m²·K), outer surface (modes 1 to 4) or channel (mode 5)
  std::optional<double> lambda;         // W/(m·K) of the mats, as last used (modes 1 to 4)
  std::optional<double> normFlux;       // mode 1: W/m or W/m²; 0 when the lookup failed
  std::optional<double> normDiameter;   // mode 1: the diameter key the norm was read at (1,42 m for a flat surface)
  std::optional<double> dewPoint;         // mode 2, °C
  std::optional<double> supportFactor;    // mode 1 under SP 61: K
  std::optional<double> regionFactor;     // mode 1 under SP 61: K_reg
  // Modes 1 and 3: the surface limit of the placement, °C, where insulation can keep to it (the
  // air is cooler); mode 1 under SP 61 takes the thicker of the norm's layer and the limit's.
  std::optional<double> surfaceLimit;
  bool surfaceLimitGoverns = false;       // mode 1 under SP 61: the limit's layer is the thicker
  std::optional<double> supplyThickness;  // mode 5, m: as computed, also when refused as no result
  std::optional<double> supplyLoss;       // mode 5, W/m
  std::optional<double> returnLoss;       // mode 5, W/m

  CalcRecord record;

  bool Refused() const { return status == CalcStatus::Refused; }
};
