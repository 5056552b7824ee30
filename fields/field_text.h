#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "field_table.h"

class CalcEngine;
class CalcDisplay;

// The window's number-reading rule: leading C white space, an optional sign, digits with at
// most one decimal point (at least one digit), an optional exponent; the rest is ignored.
// A text that does not start with a number reads as 0. Only "." is a decimal separator.
double ReadNumber(std::string_view text);

// A field's text by that rule, its first decimal comma taken as the point.
double ReadFieldNumber(std::string_view text);

// How much of the text that rule reads, leading white space included; 0 when it reads nothing.
std::size_t NumberTextLength(std::string_view text);
// The same for a field's text, its first decimal comma taken as the point.
std::size_t FieldNumberTextLength(std::string_view text);
// A field's text that the rule reads whole, as ReadFieldNumber reads it; none when the rule
// reads nothing or leaves some of the text.
std::optional<double> ReadWholeFieldNumber(std::string_view text);

// Screens use a decimal comma, the engine a point: only the first one is swapped.
std::string FirstCommaToPoint(std::string text);
std::string FirstPointToComma(std::string text);

// Display format left behind by a field text (already with a point): "%1.0f" without a point,
// else "%<n+2>.<n>f" for the n characters after the first point, n kept at most 7.
std::string MakeFieldFormat(std::string_view text);

// The value formatted with a "%<w>.<p>f" format and its first point turned into a comma.
// Any other format text yields the value with "%1.0f" (formats are ours, never the user's).
std::string FormatValue(std::string_view format, double value);

// The result line for a thickness in metres: "Толщина тепловой изоляции = %3.1f мм".
std::string ThicknessLine(double thickness);
// The same written over a text, which keeps its room from call to call.
void SetThicknessLine(std::string& line, double thickness);

// One display format per slot 1..32, shared by all modes; empty until the field is first read.
struct FieldFormats {
  std::array<std::string, kFieldSlotLimit> FieldFormat{};
};

using FieldTextSource = std::function<std::string(int slot)>;
using FieldTextSink = std::function<void(int slot, const std::string& text)>;

// The calculate button's first step: reads the fields of the current mode (slot order) into
// its set, diameters in mm times 0.001, and renews their formats.
void ReadInputs(CalcEngine& engine, FieldFormats& formats, const FieldTextSource& textOf);

// The calculate button as a whole: read, calculate, and in mode 1 show the stored values.
void CalculateCommand(CalcEngine& engine, FieldFormats& formats, const FieldTextSource& textOf,
                      const FieldTextSink& setText, CalcDisplay& display);

// The text a stored value shows in its field: diameters times 1000, the slot's format, comma.
std::string StoredValueText(const CalcEngine& engine, const FieldFormats& formats, int slot);

// Writes every on-screen field of the current mode from its set, then the stored result line.
void ShowStoredValues(const CalcEngine& engine, const FieldFormats& formats, const FieldTextSink& setText,
                      CalcDisplay& display);
