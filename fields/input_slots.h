#pragma once

#include "engine/calc_inputs.h"
#include "fields/mode_option.h"
#include "fields/param_set.h"

// How the fields feed the calculations: which slot (and so which field and which batch column)
// gives which quantity of each mode's inputs, and which flag gives which option.

// The inputs of the mode with every quantity 0 and every option at its flag's 0.
CalcInputs BlankInputs(int mode);

// The mode's set as a fresh window reads it: every field of the mode's screen with its initial
// text, every other slot 0.
const SlotValues& InitialSet(int mode);

// The inputs of the mode as a fresh window reads them: every field with its initial text, every
// option at its initial flag.
const CalcInputs& InitialInputs(int mode);

// Sets the quantity the slot feeds in these inputs; false when the mode does not read the slot.
bool SetInputField(CalcInputs& inputs, int slot, double value);

// Sets the option from its flag (1: a pipe, indoors, metal, over 5000 h); an option the mode
// does not ask for (mode 2 has no location: it is always indoors) is passed by.
void SetInputOption(CalcInputs& inputs, ModeOption option, int flag);

// The option's flag as the inputs give it, or -1 where the mode has no such option.
int InputOptionFlag(const CalcInputs& inputs, ModeOption option);

// The inputs of the mode as its parameter set and flags hold them.
CalcInputs InputsFromSet(int mode, const SlotValues& set, int isPipe, int indoor, int metalCover,
                         int longService);

// Writes the quantities of the inputs into the slots that feed them.
void WriteInputsToSet(const CalcInputs& inputs, SlotValues& set);
