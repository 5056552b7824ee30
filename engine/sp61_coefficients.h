#pragma once

#include "calc_inputs.h"
#include "calc_record.h"

// The coefficients of SP 61.13330.2012 that mode 1 applies under that norm base, each the
// user's value when given, else the code's default for the placement.
struct Sp61Coefficients {
  RecordedCoefficient supportFactor;  // K, Table В.1
  RecordedCoefficient outerAlpha;     // α, Table В.2
  RecordedCoefficient regionFactor;   // K_reg
};

// pipe: sized as a pipe (also one above the tables' largest bore, whose supports and surface are
// still a pipe's); pipeDiameter decides K.
Sp61Coefficients ResolveSp61Coefficients(const NormLossInputs& inputs, bool pipe);

struct Sp61Table;

// Writes the norm base of SP 61 into a record: the code, the table in use and where it came from,
// and each coefficient with its source.
void RecordSp61Base(NormBaseRecord& base, const Sp61Table& table, const Sp61Coefficients& coefficients);

// Mode 5 under SP 61: K for the supports as a pipe on movable supports, α the channel's own, K_reg
// of a non-walk-through channel.
Sp61Coefficients ResolveSp61ChannelCoefficients(const ChannelInputs& inputs, double channelAlpha);
