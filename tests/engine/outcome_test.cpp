// The calculation as a value: typed inputs in, one outcome out, with no window behind it.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/calculate.h"
#include "engine/refusals.h"

namespace {

struct OutcomeCase {
  const char* name;
  CalcInputs inputs;
  CalcStatus status;
  const char* refusal;                          // nullptr for a result
  std::vector<MessagePlace> places;             // of the messages, in order
  double thicknessMm;                           // the result line; < 0 means "not checked"
};

// Places: a refusal found before anything is computed drops the line first (the message
// follows); a lookup or a solution that fails shows its message over the old line; the channel's
// warnings come before the result. Thicknesses are the help document's worked examples.
const OutcomeCase kCases[] = {
    {"NormLossResult",
     NormLossInputs{.airTemp = 20, .pipeDiameter = 0.108, .coolantTemp = 350, .surface = Surface::Pipe},
     CalcStatus::Result,
     nullptr,
     {},
     93.7},
    {"NormLossAirNotBelowCoolant",
     NormLossInputs{.airTemp = 20, .coolantTemp = 20},
     CalcStatus::Refused,
     RefusalText(Refusal::NoHeatLoss),
     {MessagePlace::AfterResultLine},
     0.0},
    {"NormLossCoolantBeyondTable",
     NormLossInputs{.airTemp = 20, .coolantTemp = 700},
     CalcStatus::Refused,
     nullptr /* the table's own message */,
     {MessagePlace::BeforeResultLine},
     0.0},
    {"FreezingInfeasible",
     FreezingInputs{
         .airTemp = -40, .pipeDiameter = 0.018, .wallThicknessMm = 2, .waterTemp = 1, .stopHours = 1000},
     CalcStatus::Refused,
     RefusalText(Refusal::Infeasible),
     {MessagePlace::BeforeResultLine},
     0.0},
    {"ChannelWarnsBeforeItsResult",
     ChannelInputs{.groundTemp = 5,
                   .groundLambda = 1.8,
                   .channelDepth = 2.0,
                   .channelHeight = 0.555,
                   .channelWidth = 0.555,
                   .pipeDiameter = 0.53,
                   .supplyTemp = 110,
                   .returnTemp = 50},
     CalcStatus::Result,
     nullptr,
     {MessagePlace::BeforeResultLine, MessagePlace::BeforeResultLine},
     35.0},
};

class OutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(OutcomeTest, StatusMessagesAndResultLine) {
  const OutcomeCase& c = GetParam();
  const CalcOutcome outcome = Calculate(c.inputs);
  EXPECT_EQ(outcome.status, c.status);
  if (c.refusal != nullptr) {
    EXPECT_STREQ(outcome.refusal, c.refusal);
  }
  if (c.status == CalcStatus::Refused) {
    EXPECT_NE(outcome.refusal, nullptr);
    EXPECT_EQ(outcome.thickness, 0.0);
  } else {
    EXPECT_EQ(outcome.refusal, nullptr);
  }
  std::vector<MessagePlace> places;
  for (const OutcomeMessage& message : outcome.messages) places.push_back(message.place);
  EXPECT_EQ(places, c.places);
  EXPECT_NEAR(outcome.thickness * 1000.0, c.thicknessMm, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Modes, OutcomeTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; });

// The window writes back what a calculation found; values past the point where it stopped stay
// empty, so that the window keeps what its fields held.
TEST(Outcome, ValuesFoundOnlyAsFarAsTheCalculationGot) {
  const CalcOutcome refusedEarly = Calculate(NormLossInputs{.airTemp = 20, .coolantTemp = 20});
  EXPECT_FALSE(refusedEarly.alpha || refusedEarly.normFlux || refusedEarly.normDiameter || refusedEarly.lambda);

  // A flat surface reads the norm tables at their flat-surface row; indoors, other covering.
  const CalcOutcome flat = Calculate(NormLossInputs{.airTemp = 20, .coolantTemp = 150,
                                                    .location = Location::Indoors,
                                                    .service = Service::Over5000Hours});
  ASSERT_TRUE(flat.normDiameter && flat.normFlux && flat.alpha && flat.lambda);
  EXPECT_EQ(*flat.normDiameter, 1.42);
  EXPECT_EQ(*flat.normFlux, 54.0);  // README's second worked row
  EXPECT_EQ(*flat.alpha, 11.0);
  EXPECT_NEAR(flat.thickness * 1000.0, 109.0, 0.05);

  // Mode 5 keeps its thickness and losses also when the two pipes cannot be matched.
  const CalcOutcome channel = Calculate(ChannelInputs{.groundTemp = 5, .groundLambda = 1.8, .channelDepth = 2.0,
                                                      .channelHeight = 0.555, .channelWidth = 0.555,
                                                      .pipeDiameter = 0.53, .supplyTemp = 110, .returnTemp = 50});
  ASSERT_TRUE(channel.supplyLoss && channel.returnLoss && channel.supplyThickness);
  EXPECT_NEAR(*channel.supplyLoss, 130.0, 1e-9);  // README's third worked row: 130,00 and 3,72 W/m
  EXPECT_NEAR(*channel.returnLoss, 3.72, 0.005);
}

// A calculation keeps nothing: the same inputs give the same outcome whatever ran before.
TEST(Outcome, NothingCarriesOverBetweenCalculations) {
  const NormLossInputs pipe{.airTemp = 20, .pipeDiameter = 0.108, .coolantTemp = 350, .surface = Surface::Pipe};
  const CalcOutcome first = Calculate(pipe);
  Calculate(ChannelInputs{.groundTemp = 5, .groundLambda = 1.8, .channelDepth = 2.0, .channelHeight = 0.555,
                          .channelWidth = 0.555, .pipeDiameter = 0.53, .supplyTemp = 110, .returnTemp = 50});
  Calculate(NormLossInputs{.airTemp = 20, .coolantTemp = 20});
  const CalcOutcome again = Calculate(pipe);
  EXPECT_EQ(again.thickness, first.thickness);
  EXPECT_EQ(again.record.passes.count, first.record.passes.count);
  EXPECT_EQ(again.record.solverSteps, first.record.solverSteps);
}

// A list keeps one row's outcome from row to row: whatever the row before found, and however far
// it got, the outcome given over it must be the one a fresh calculation gives.
TEST(Outcome, AnOutcomeWrittenOverKeepsNothingOfTheLastOne) {
  CalcOutcome reused;
  for (int round = 0; round < 2; ++round) {
    for (std::size_t k = 0; k < std::size(kCases); ++k) {
      const OutcomeCase& c = kCases[round == 0 ? k : std::size(kCases) - 1 - k];
      SCOPED_TRACE(c.name);
      reused = Calculate(c.inputs);
      const CalcOutcome fresh = Calculate(c.inputs);
      EXPECT_EQ(reused.status, fresh.status);
      EXPECT_EQ(reused.refusal, fresh.refusal);
      EXPECT_EQ(reused.thickness, fresh.thickness);
      ASSERT_EQ(reused.messages.count, fresh.messages.count);
      for (int m = 0; m < fresh.messages.count; ++m) {
        EXPECT_EQ(reused.messages.items[m].text, fresh.messages.items[m].text);
        EXPECT_EQ(reused.messages.items[m].place, fresh.messages.items[m].place);
      }
      for (const auto member : {&CalcOutcome::alpha, &CalcOutcome::lambda, &CalcOutcome::normFlux,
                                &CalcOutcome::normDiameter, &CalcOutcome::dewPoint, &CalcOutcome::supportFactor,
                                &CalcOutcome::regionFactor, &CalcOutcome::supplyThickness,
                                &CalcOutcome::supplyLoss, &CalcOutcome::returnLoss}) {
        EXPECT_EQ(reused.*member, fresh.*member);
      }
      const CalcRecord& r = reused.record;
      const CalcRecord& f = fresh.record;
      EXPECT_EQ(r.mode, f.mode);
      EXPECT_EQ(r.inputs.count, f.inputs.count);
      EXPECT_EQ(r.lookups.count, f.lookups.count);
      EXPECT_EQ(r.values.count, f.values.count);
      EXPECT_EQ(r.passColumns.count, f.passColumns.count);
      EXPECT_EQ(r.passes.count, f.passes.count);
      EXPECT_EQ(r.iterated, f.iterated);
      EXPECT_EQ(r.settled, f.settled);
      EXPECT_EQ(r.solverCalls, f.solverCalls);
      EXPECT_EQ(r.solverSteps, f.solverSteps);
      EXPECT_EQ(r.results.count, f.results.count);
      EXPECT_EQ(r.notes.count, f.notes.count);
    }
  }
}

}  // namespace
