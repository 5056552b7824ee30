#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_inputs.h"
#include "engine/norm_documents.h"
#include "engine/product_order.h"
#include "engine/refusals.h"

// What a user sets once for every calculation, and the window keeps between runs: the norm base
// of mode 1 with its coefficients, the product the layer is ordered in, and the organisation
// whose details the printed pages carry. A plain value: the window stores it, the engine's
// caller, the report and the pipe list read it.

// The norm base of modes 1 and 5 and the coefficients under SP 61; an empty coefficient is the
// code's default for the placement.
struct NormBaseSettings {
  NormBase base = NormBase::SnipBuiltIn;
  std::optional<double> supportFactor;  // K
  std::optional<double> outerAlpha;     // α, W/(m²·K)
  std::optional<double> regionFactor;   // K_reg
  std::optional<double> channelRegionFactor;  // K_reg of a non-walk-through channel (mode 5)

  bool operator==(const NormBaseSettings&) const = default;
};

// The organisation that designs: printed in the report's footer and on every printed sheet.
// An empty field prints nothing.
struct OrganisationDetails {
  std::string organisation;
  std::string address;
  std::string engineer;
  std::string project;  // the project's name, for the title block of a printed list
  std::string code = {};  // the documents' designation (шифр), for their title blocks

  bool operator==(const OrganisationDetails&) const = default;
};

inline constexpr const char* kDefaultProductName = "Маты минераловатные прошивные ЛАВИОР";

struct DesignSettings {
  NormBaseSettings norms;
  double compaction = kDefaultCompaction;  // K_c
  std::vector<double> stockThicknessesMm{kDefaultStockThicknessesMm.begin(),
                                         kDefaultStockThicknessesMm.end()};
  bool equalLayers = false;     // order every layer of one stock thickness
  SurfaceLimits surfaceLimits;  // the surface limits the checks of modes 1 and 3 hold to
  // The product as the materials list names it: its name, and the document it is made to (its
  // GOST or ТУ), which the user sets from the maker's data sheet.
  std::string productName = kDefaultProductName;
  std::string productDocument = {};
  OrganisationDetails organisation;

  bool operator==(const DesignSettings&) const = default;

  // The product as the order reads it; valid while this value lives unchanged.
  ProductSettings Product() const { return {compaction, stockThicknessesMm, equalLayers}; }
  // The norm base of modes 1 and 5 with the tables loaded at start (needed under SP 61).
  NormBaseChoice NormChoice(const Sp61Norms* tables) const;
};

// The short name the window shows while a norm base other than the default is active.
const char* NormShortName(NormBase base);

// --- Texts of the settings, as the user types them ------------------------------------------

// The limits a typed value must keep; outside them the value is refused with its message.
struct SettingRange {
  const char* name;  // as the message names the value
  double lowest;
  double highest;
};
inline constexpr SettingRange kSupportFactorRange{"K (потери через опоры)", 1.0, 2.0};
inline constexpr SettingRange kOuterAlphaRange{"α (теплоотдача наружной поверхности)", 1.0, 100.0};
inline constexpr SettingRange kRegionFactorRange{"K рег (район строительства)", 0.5, 2.0};
inline constexpr SettingRange kCompactionRange{"K c (коэффициент уплотнения)",
                                               LowestAllowed(Refusal::CompactionBelowOne), 3.0};
inline constexpr SettingRange kStockRange{"толщина изделия", 5.0, 500.0};
inline constexpr SettingRange kSurfaceLimitRange{"допустимая температура поверхности", 20.0, 100.0};
inline constexpr std::size_t kMaxStockThicknesses = 30;

// A typed number: a decimal comma or point, blanks around it ignored, nothing else. Returns the
// number, or nothing with the reason in error.
std::optional<double> ReadSettingNumber(std::string_view text, const SettingRange& range, std::string* error);

// An optional coefficient: an empty text is the default (an empty optional); refused: nothing
// is returned and error says why.
std::optional<std::optional<double>> ReadOptionalCoefficient(std::string_view text, const SettingRange& range,
                                                             std::string* error);

// Stock thicknesses, mm, separated by blanks (a semicolon also separates): rising, each in its
// range. A comma between digits is refused (see HasAmbiguousStockComma).
std::optional<std::vector<double>> ReadStockThicknesses(std::string_view text, std::string* error);

// Whether a comma reads two ways: "40,50" is 40,5 mm or the rising list 40 and 50 mm, and no
// product is made in half millimetres, so such a list is refused rather than guessed. "62,5" is
// not ambiguous: 5 after 62 would not rise.
bool HasAmbiguousStockComma(std::string_view text);

// A number as the settings show it: decimal comma, no trailing zeros ("1,15", "26", "40 50 60").
std::string SettingNumberText(double value);
std::string StockThicknessesText(const std::vector<double>& thicknessesMm);
