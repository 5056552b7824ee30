/*
 * Settles the coefficients K, α and K_reg for a calculation and copies them into its record. The
 * two resolvers pick a default from the constants below, by shape, diameter, location and
 * covering, and hand it to Resolve, where a value given by the user wins. Each result therefore
 * carries its number together with the text and key of its source. RecordSp61Base takes such a
 * resolved set and the table in use and fills in a NormBaseRecord. No state is kept between calls.
 */
#include "sp61_coefficients.h"

#include "norm_documents.h"
#include "quantity_names.h"
#include "sp61_norms.h"

namespace {

// A default of the code: its value and where it comes from.
struct CodeDefault {
  double value;
  const char* source;
  const char* sourceKey;
};

// Table В.1 as quoted by two independent public calculators: a steel pipe on movable supports.
// DN 150 has the outer diameter 159 mm in the norm tables.
constexpr double kLargeSupportDiameter = 0.159;  // m
constexpr CodeDefault kSupportsSmallPipe{
    1.2, "СП 61.13330.2012, табл. В.1: стальная труба на подвижных опорах, DN менее 150",
    "sp61_b1_movable_supports_below_dn150"};
constexpr CodeDefault kSupportsLargePipe{
    1.15, "СП 61.13330.2012, табл. В.1: стальная труба на подвижных опорах, DN 150 и более",
    "sp61_b1_movable_supports_dn150_and_above"};
constexpr CodeDefault kSupportsFlat{1.0, "плоская поверхность: опор нет", "flat_no_supports"};

// Table В.2: outdoors at a wind of 10 m/s; a pipe counts as horizontal.
struct AlphaByShape {
  CodeDefault pipe;
  CodeDefault flat;
};
// In each of these constants the pipe's value comes first and the flat surface's second, following
// the members of AlphaByShape. Swapped entries would still compile and give each shape the other's
// α.
constexpr AlphaByShape kAlphaOutdoors{
    {26.0, "СП 61.13330.2012, табл. В.2: на открытом воздухе, ветер 10 м/с, горизонтальная труба",
     "sp61_b2_outdoors_wind10_pipe"},
    {35.0, "СП 61.13330.2012, табл. В.2: на открытом воздухе, ветер 10 м/с, плоская поверхность",
     "sp61_b2_outdoors_wind10_flat"}};
constexpr AlphaByShape kAlphaIndoorsMetal{{7.0,
                                           "СП 61.13330.2012, табл. В.2: в помещении, покрытие с низкой "
                                           "излучательной способностью (металл), горизонтальная труба",
                                           "sp61_b2_indoors_metal_pipe"},
                                          {8.0,
                                           "СП 61.13330.2012, табл. В.2: в помещении, покрытие с низкой "
                                           "излучательной способностью (металл), плоская поверхность",
                                           "sp61_b2_indoors_metal_flat"}};
constexpr AlphaByShape kAlphaIndoorsNonMetal{{10.0,
                                              "СП 61.13330.2012, табл. В.2: в помещении, покрытие с высокой "
                                              "излучательной способностью, горизонтальная труба",
                                              "sp61_b2_indoors_nonmetal_pipe"},
                                             {12.0,
                                              "СП 61.13330.2012, табл. В.2: в помещении, покрытие с высокой "
                                              "излучательной способностью, плоская поверхность",
                                              "sp61_b2_indoors_nonmetal_flat"}};

// Both resolvers fall back to this value, but they look at different user inputs first:
// regionFactor for pipes and surfaces in the air, channelRegionFactor for a channel.
constexpr CodeDefault kRegionEuropean{1.0, "по умолчанию: европейская часть России",
                                      "region_european_russia"};

// Pipes in a channel lie on movable supports; the quoted Table В.1 has no channel row of its own.
constexpr CodeDefault kChannelSupportsSmallPipe{
    1.2, "СП 61.13330.2012, табл. В.1: трубы в канале на подвижных опорах, DN менее 150",
    "sp61_b1_channel_movable_supports_below_dn150"};
constexpr CodeDefault kChannelSupportsLargePipe{
    1.15, "СП 61.13330.2012, табл. В.1: трубы в канале на подвижных опорах, DN 150 и более",
    "sp61_b1_channel_movable_supports_dn150_and_above"};

RecordedCoefficient Resolve(const QuantityName& name, const std::optional<double>& given,
                            const CodeDefault& code) {
  // The test is for presence, not for value: a given 0 is used as it stands and does not bring the
  // default back.
  if (given) return {name, *given, "задан пользователем", "user"};
  return {name, code.value, code.source, code.sourceKey};
}

}  // namespace

void RecordSp61Base(NormBaseRecord& base, const Sp61Table& table, const Sp61Coefficients& coefficients) {
  base.document = kSp61Document;
  base.codeTable = table.file.codeTable;
  base.fileName = table.file.fileName;
  // For a table filled by LoadSp61Norms these two flags are not both true: refusing a copy leaves
  // the origin unchanged, and accepting one leaves refusedCopy empty.
  base.userTable = table.origin == TableOrigin::User;
  base.userTableRefused = !table.refusedCopy.empty();
  // They are handed to Add in the order K, α, K_reg, and the list is not emptied first.
  for (const RecordedCoefficient& coefficient :
       {coefficients.supportFactor, coefficients.outerAlpha, coefficients.regionFactor}) {
    base.coefficients.Add(coefficient);
  }
}

Sp61Coefficients ResolveSp61ChannelCoefficients(const ChannelInputs& in, double channelAlpha) {
  const NormBaseChoice& given = in.norms;
  // The comparison is strict, so a diameter of exactly 0.159 m takes 1.15, while 0.133 m takes
  // 1.2.
  const CodeDefault& supports =
      in.pipeDiameter < kLargeSupportDiameter ? kChannelSupportsSmallPipe : kChannelSupportsLargePipe;
  // Built on each call because the number comes from the caller. It is resolved with std::nullopt
  // below, so an outerAlpha given by the user has no effect in a channel.
  const CodeDefault alpha{channelAlpha, "теплоотдача в канале α к по методу расчета канала", "channel_alpha"};
  return {Resolve(quantity::SupportFactor, given.supportFactor, supports),
          Resolve(quantity::ChannelAlpha, std::nullopt, alpha),
          Resolve(quantity::RegionFactor, given.channelRegionFactor, kRegionEuropean)};
}

Sp61Coefficients ResolveSp61Coefficients(const NormLossInputs& in, bool pipe) {
  const NormBaseChoice& given = in.norms;
  // A flat surface is decided first, so its pipeDiameter is not read.
  const CodeDefault& supports =
      !pipe ? kSupportsFlat
            : (in.pipeDiameter < kLargeSupportDiameter ? kSupportsSmallPipe : kSupportsLargePipe);
  // The covering matters only indoors. With nothing given by the user, a 0.108 m pipe outdoors
  // gets K = 1.2, α = 26 and K_reg = 1.0; a flat surface indoors under metal gets 1.0, 8 and 1.0.
  const AlphaByShape& alpha = in.location == Location::Outdoors ? kAlphaOutdoors
                              : in.covering == Covering::Metal  ? kAlphaIndoorsMetal
                                                                : kAlphaIndoorsNonMetal;
  // The values fill Sp61Coefficients by position, so their order must follow its members.
  return {Resolve(quantity::SupportFactor, given.supportFactor, supports),
          Resolve(quantity::Alpha, given.outerAlpha, pipe ? alpha.pipe : alpha.flat),
          Resolve(quantity::RegionFactor, given.regionFactor, kRegionEuropean)};
}
