/*
 * Checks the record a calculation leaves behind, with its lookups, passes, values and notes, and
 * the Russian text and JSON written from it. The RecordTest fixture runs worked cases on one
 * engine and hands back references into that engine, so a record has to be read before the next
 * run of its mode. The text and JSON tests build an outcome of their own, write it out, then
 * search the text or parse the JSON and compare it with the numbers it came from. The SP 61 tests
 * call Calculate directly, and their loaded tables must outlive the inputs, which hold only a
 * pointer to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/calculate.h"
#include "engine/installed_check.h"
#include "engine/product_order.h"
#include "engine/sp61_norms.h"
#include "fields/calc_engine.h"
#include "fields/calc_record_json.h"
#include "fields/calc_record_text.h"
#include "fields/field_text.h"
#include "recording_display.h"
#include "worked_cases.h"

namespace {

// Finds a case by its exact name and returns a reference into the list that WorkedCases() gives,
// so that list has to outlive the caller's use of it.
const WorkedCase& CaseNamed(const char* name) {
  for (const WorkedCase& c : WorkedCases()) {
    if (std::strcmp(c.name, name) == 0) return c;
  }
  // A misspelt or renamed case ends the test with an exception that carries the name, instead of
  // letting it run on some other case.
  throw std::invalid_argument(name);
}

// Runs a worked case on a fresh engine that lives as long as the fixture.
class RecordTest : public ::testing::Test {
 protected:
  const CalcRecord& Run(const WorkedCase& c) { return RunOutcome(c).record; }
  // Runs the case, then fetches the outcome by the case's own mode, since the engine keeps a
  // separate outcome for each mode.
  const CalcOutcome& RunOutcome(const WorkedCase& c) {
    RunWorkedCase(engine, c);
    return engine.LastOutcome(c.mode);
  }

  // The display has to be declared before the engine: members are built in order of declaration,
  // and the engine takes a reference to the display when it is built.
  RecordingDisplay display;
  CalcEngine engine{display};
};

// Takes the first quantity whose key matches. A missing key is reported but does not stop the
// test; the NAN returned then fails the caller's comparison too, because no comparison with NAN
// holds.
double ValueOf(const FixedList<Quantity, 12>& list, const char* key) {
  for (const Quantity& q : list) {
    if (std::strcmp(q.name.key, key) == 0) return q.value;
  }
  ADD_FAILURE() << "no " << key;
  return NAN;
}

// The same search as ValueOf, but over the record's results, with the same failure and NAN for a
// missing key.
double ResultOf(const CalcRecord& record, const char* key) {
  for (const Quantity& q : record.results) {
    if (std::strcmp(q.name.key, key) == 0) return q.value;
  }
  ADD_FAILURE() << "no " << key;
  return NAN;
}

// The help document's worked example of each mode, number by number.
TEST_F(RecordTest, ModeOneExample) {
  const CalcRecord& r = Run(CaseNamed("m1_pipe_108_outdoors_short"));
  EXPECT_EQ(r.mode, 1);
  ASSERT_EQ(r.lookups.count, 1);
  EXPECT_STREQ(r.lookups.items[0].table, "NormOutdoorShort");
  EXPECT_EQ(r.lookups.items[0].value, 146.0);
  EXPECT_FALSE(r.lookups.items[0].betweenRows);
  // The norm is one cell of the table as it stands, so the looked-up value and the cell it was
  // taken from are the same 146.
  EXPECT_EQ(r.lookups.items[0].cells[1][1], 146.0);
  EXPECT_EQ(ValueOf(r.values, "alpha"), 29.0);
  // The count has to be 6 for index 5 below to be the last pass; a change in the number of passes
  // moves both.
  EXPECT_EQ(r.passes.count, 6);
  EXPECT_TRUE(r.settled);
  const auto& last = r.passes.items[5];
  // The expected numbers hang together: 146/(π·29·0.2954) = 5.4, which over air at 20 °C gives the
  // surface 25.4 °C.
  EXPECT_NEAR(last[3], 25.4, 0.05);                             // the surface temperature of the last pass
  EXPECT_NEAR(last[0], 0.0720, 0.00005);                        // λ of the last pass
  EXPECT_NEAR(ResultOf(r, "outer_diameter"), 0.2954, 0.00005);  // D
  EXPECT_FALSE(r.rootFinished);
  EXPECT_TRUE(r.notes.empty());
}

TEST_F(RecordTest, ModeTwoExample) {
  const CalcRecord& r = Run(CaseNamed("m2_pipe_nonmetal"));
  ASSERT_EQ(r.lookups.count, 2);
  EXPECT_NEAR(r.lookups.items[0].value, 17.54, 1e-12);
  // 10.524 is 0.6 of the 17.54 looked up first. It lies only 0.004 above the lower column key
  // 10.52, so the dew point comes out just past 12.0 °C.
  EXPECT_NEAR(ValueOf(r.values, "partial_pressure"), 10.524, 1e-12);
  EXPECT_NEAR(ValueOf(r.values, "dew_point"), 12.0, 0.01);
  EXPECT_EQ(r.lookups.items[1].columnKeys[0], 10.52);  // the dew point lies between 10.52 and 11.23 mm Hg
  EXPECT_EQ(r.lookups.items[1].columnKeys[1], 11.23);
  EXPECT_EQ(ValueOf(r.values, "lambda"), 0.04);
  EXPECT_NEAR(ResultOf(r, "outer_diameter"), 0.1176, 0.00005);
  // λ is a fixed 0.04 in this case, and the record says outright that no passes were made.
  EXPECT_FALSE(r.iterated);
}

TEST_F(RecordTest, ModeThreeExample) {
  const CalcRecord& r = Run(CaseNamed("m3_pipe_nonmetal"));
  EXPECT_EQ(ValueOf(r.values, "alpha"), 11.0);
  EXPECT_EQ(ValueOf(r.values, "lambda_mean_temp"), 197.5);
  // The mats' law for λ at the mean temperature: 0.000275·197.5 + 0.02043 = 0.0747.
  EXPECT_NEAR(ValueOf(r.values, "lambda"), 0.0747, 0.00005);
  EXPECT_NEAR(ResultOf(r, "outer_diameter"), 0.2254, 0.00005);
}

TEST_F(RecordTest, ModeFourExample) {
  const CalcRecord& r = Run(CaseNamed("m4_minus20_20h"));
  EXPECT_NEAR(ValueOf(r.values, "cooling_term"), 6.99, 0.005);
  EXPECT_NEAR(ValueOf(r.values, "freezing_term"), 8.75, 0.005);
  // The resistance follows from the two terms and the stop of 20 h with its margin of 1.15:
  // 20·1.15 = 23, and 23/(6.99 + 8.75) = 1.461.
  EXPECT_NEAR(ValueOf(r.values, "required_resistance"), 1.461, 0.0005);
  EXPECT_NEAR(ResultOf(r, "outer_diameter"), 0.1532, 0.00005);
}

TEST_F(RecordTest, ModeFiveExample) {
  const CalcRecord& r = Run(CaseNamed("m5_defaults_short"));
  EXPECT_EQ(r.lookups.items[0].value, 28.0);
  EXPECT_NEAR(ValueOf(r.values, "channel_surface_resistance"), 0.052, 0.0005);
  EXPECT_NEAR(ValueOf(r.values, "ground_resistance"), 0.227, 0.0005);
  EXPECT_EQ(r.passes.count, 9);
  EXPECT_TRUE(r.settled);
  // What a pass column holds depends on the mode: column 0 is the channel air here, while in mode
  // 1 it is λ. Index 8 is the last of the 9 passes.
  EXPECT_NEAR(r.passes.items[8][0], 19.8, 0.05);  // channel air
  EXPECT_NEAR(ResultOf(r, "outer_diameter"), 0.1522, 0.00005);
  EXPECT_NEAR(ResultOf(r, "return_loss"), 17.96, 0.005);
  // A message does not by itself mean a refusal: this case shows one box and still has its
  // results.
  EXPECT_EQ(engine.LastOutcome(5).messages.count, 1);
}

// Every worked case: the record's numbers give the result line and the boxes the user saw.
TEST_F(RecordTest, FinalNumbersReproduceTheResultLine) {
  for (const WorkedCase& c : WorkedCases()) {
    SCOPED_TRACE(c.name);
    RecordingDisplay caseDisplay;
    // Each case gets an engine of its own, so inputs or results left by an earlier case cannot
    // make a later one pass.
    CalcEngine caseEngine(caseDisplay);
    engine.CurMode = 0;
    RunWorkedCase(caseEngine, c);
    const CalcOutcome& outcome = caseEngine.LastOutcome(c.mode);
    const CalcRecord& r = outcome.record;
    // The number is put through the same rounding and wording as the screen, so the comparison is
    // of the line a user reads, not of raw digits.
    EXPECT_EQ(ThicknessLine(outcome.thickness), ResultLine(c));
    std::vector<std::string> boxes;
    for (const OutcomeMessage& message : outcome.messages) boxes.emplace_back(message.text);
    EXPECT_EQ(boxes, c.boxes);
    if (!outcome.Refused()) {
      // Guards items[0] below. An ASSERT leaves the whole test, so the cases after a failing one
      // are not run.
      ASSERT_FALSE(r.results.empty());
      // The thickness has to stay the first result. It is compared exactly, here with the outcome
      // and next with the engine's slot, because all three should be one number and not three
      // roundings of it.
      EXPECT_EQ(r.results.items[0].value, outcome.thickness);
      EXPECT_EQ(r.results.items[0].value, caseEngine.S(slot::Thickness));
    } else {
      // A refused calculation leaves a thickness of exactly 0, so the number alone does not tell a
      // refusal; Refused() does.
      EXPECT_EQ(outcome.thickness, 0.0);
    }
  }
}

TEST_F(RecordTest, NotesSayWhatTheResultLineDoesNot) {
  struct Case {
    const char* name;
    std::vector<RecordNote> notes;
  };
  const Case cases[] = {
      {"m1_flat_nearly_equal_gives_negative", {RecordNote::NegativeThickness}},
      {"m3_pipe_surface_20_1", {RecordNote::RootFinished}},
      {"m2_pipe_18_cold_medium_metal", {RecordNote::RootFinished}},
      {"m1_pipe_108_outdoors_short", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CalcRecord& r = Run(CaseNamed(c.name));
    // Comparing whole vectors fixes the order of the notes as well as their presence, and fails on
    // an extra note.
    EXPECT_EQ(std::vector<RecordNote>(r.notes.begin(), r.notes.end()), c.notes);
    // The flag and the note must agree. Looking only at the first note is enough because
    // RootFinished is the sole note in the cases that expect it.
    EXPECT_EQ(r.rootFinished, !c.notes.empty() && c.notes[0] == RecordNote::RootFinished);
  }
  // A norm between rows and columns: 1020 mm pipe row and coolant 375 °C, 0,12 m diameter.
  engine.CurMode = 1;
  // Only these inputs are set; the others keep what the worked cases run before on this engine
  // left in them.
  engine.IsPipe[1] = 1;
  engine.S(slot::AirTemp) = 20;
  engine.S(slot::PipeDiameter) = 0.12;
  engine.S(slot::CoolantTemp) = 375;
  engine.RunCalculation();
  const CalcRecord& r = engine.Record(1);
  EXPECT_EQ(std::vector<RecordNote>(r.notes.begin(), r.notes.end()),
            (std::vector<RecordNote>{RecordNote::NormBetweenRows, RecordNote::NormBetweenColumns}));
  // 0.12 m lies between the rows 0.108 and 0.133, and 375 °C midway between the columns 350 and
  // 400, so the record keeps both neighbours each way and gives a note for each.
  EXPECT_EQ(r.lookups.items[0].rowKeys, (std::array<double, 2>{0.108, 0.133}));
  EXPECT_EQ(r.lookups.items[0].columnKeys, (std::array<double, 2>{350.0, 400.0}));
}

TEST_F(RecordTest, AnIterationThatNeverSettlesSaysSo) {
  // A small pipe indoors with a coolant barely above the air: the balance has no root, every pass
  // is a number that is none, and the passes run out (regression value from the program itself).
  engine.CurMode = 1;
  engine.IsPipe[1] = engine.Indoor[1] = engine.MetalCover[1] = 1;
  engine.S(slot::AirTemp) = 13.045323063172113;
  engine.S(slot::PipeDiameter) = 0.018;
  engine.S(slot::CoolantTemp) = 28.306556305412798;
  engine.RunCalculation();
  const CalcRecord& r = engine.Record(1);
  // 30 is the cap on passes. All of them stay in the record even though the run ends as a refusal,
  // so a reader can follow how it failed.
  EXPECT_EQ(r.passes.count, 30);
  EXPECT_FALSE(r.settled);
  const std::vector<RecordNote> notes(r.notes.begin(), r.notes.end());
  // Searches for the note instead of comparing the whole list, so other notes may stand beside it.
  EXPECT_NE(std::find(notes.begin(), notes.end(), RecordNote::PassLimitReached), notes.end());
  EXPECT_TRUE(engine.LastOutcome(1).Refused());
  EXPECT_NE(CalcRecordText(engine.LastOutcome(1), 1).find("остановлены без схождения"), std::string::npos);
}

TEST_F(RecordTest, ARefusalRecordsItsBoxAndNoResult) {
  const CalcOutcome& outcome = RunOutcome(CaseNamed("m1_coolant_below_table"));
  const CalcRecord& r = outcome.record;
  EXPECT_TRUE(outcome.Refused());
  ASSERT_EQ(r.lookups.count, 1);
  // The failed lookup is recorded too, marked as not found, so the record shows at which table the
  // calculation stopped.
  EXPECT_FALSE(r.lookups.items[0].found);
  EXPECT_TRUE(r.results.empty());
  ASSERT_EQ(outcome.messages.count, 1);
}

// A refusal that only says the bare surface stays dry is no failed calculation, and the record
// says so; any other refusal stays a refusal.
TEST_F(RecordTest, NoCondensationSaysNoInsulationIsNeeded) {
  struct Case {
    const char* workedCase;
    int mode;
    const char* said;
    const char* notSaid;
  };
  // Each case also checks that the other's phrase is absent. The line breaks around the expected
  // phrase require it to stand on a line of its own.
  for (const Case& c : {Case{"m2_medium_warmer", 2, "\nИзоляция не требуется.\n", "Расчет отклонен"},
                        Case{"m1_coolant_below_table", 1, "\nРасчет отклонен.\n", "Изоляция не требуется"}}) {
    SCOPED_TRACE(c.workedCase);
    const std::string text = CalcRecordText(RunOutcome(CaseNamed(c.workedCase)), c.mode);
    EXPECT_NE(text.find(c.said), std::string::npos) << text;
    EXPECT_EQ(text.find(c.notSaid), std::string::npos) << text;
  }
}

TEST_F(RecordTest, EachCalculationStartsAFreshRecordOfItsOwnMode) {
  EXPECT_FALSE(engine.Record(1).Calculated());
  // This run fills passes and a lookup; the next one is refused before it makes any. If a run did
  // not clear the record first, the old entries would still be found below.
  Run(CaseNamed("m1_pipe_108_outdoors_short"));
  Run(CaseNamed("m1_air_equals_coolant"));
  const CalcRecord& r = engine.Record(1);
  EXPECT_TRUE(engine.LastOutcome(1).Refused());
  EXPECT_TRUE(r.passes.empty());
  EXPECT_TRUE(r.lookups.empty());
  EXPECT_FALSE(engine.Record(2).Calculated());
  // Mode numbers that have no calculation, 0 and 7, give a record that counts as not calculated.
  EXPECT_FALSE(engine.Record(0).Calculated());
  EXPECT_FALSE(engine.Record(7).Calculated());
}

TEST(RecordText, HeadingTitleAndDecimalComma) {
  RecordingDisplay display;
  CalcEngine engine(display);
  // The whole text is compared, so before the first run there is the heading, the mode's title and
  // this one sentence, with no empty sections after them.
  EXPECT_EQ(CalcRecordText(engine.LastOutcome(3), 3),
            "Ход расчета\nРасчет толщины изоляции по заданной температуре на поверхности изоляции\n\n"
            "Расчет в этом режиме еще не выполнялся\n");
  // Location, covering and hours are not set, so the conditions line expected below also pins the
  // engine's starting choices: outdoors, non-metal, up to 5000 h.
  engine.CurMode = 1;
  engine.IsPipe[1] = 1;
  engine.S(slot::AirTemp) = 20;
  engine.S(slot::PipeDiameter) = 0.108;
  engine.S(slot::CoolantTemp) = 350;
  engine.RunCalculation();
  const std::string text = CalcRecordText(engine.LastOutcome(1), 1);
  for (const char* part :
       {"Ход расчета\nРасчет толщины изоляции по нормам плотности теплового потока\n",
        "Условия: труба; на открытом воздухе; покрытие неметаллическое; не более 5000 ч",
        "Наружный диаметр трубы d = 0,108 м", "Норма плотности теплового потока q = 146 Вт/м",
        "Приближения: 6, сошлись", "Толщина тепловой изоляции = 93,7 мм"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
  // The inputs include 0.108, so a number written past the decimal comma formatting would show up
  // here with its point.
  EXPECT_EQ(text.find("0.108"), std::string::npos);
}

TEST(RecordJson, ParsesAndRoundTripsEveryNumber) {
  for (const WorkedCase& c : WorkedCases()) {
    SCOPED_TRACE(c.name);
    RecordingDisplay display;
    CalcEngine engine(display);
    RunWorkedCase(engine, c);
    const CalcOutcome& outcome = engine.LastOutcome(c.mode);
    const CalcRecord& r = outcome.record;
    const std::string text = CalcRecordJson(outcome, c.mode);
    // The JSON has to stay on one line; line breaks inside the box texts must appear as escapes.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_EQ(json["mode"], c.mode);
    EXPECT_TRUE(json["calculated"]);
    EXPECT_EQ(json["refused"], outcome.Refused());
    // Checked with ASSERT because the loop below indexes the array, and the operator[] of a const
    // nlohmann json does not guard against an index past the end.
    ASSERT_EQ(json["boxes"].size(), static_cast<std::size_t>(outcome.messages.count));
    for (int i = 0; i < outcome.messages.count; ++i)
      EXPECT_EQ(json["boxes"][i], outcome.messages.items[i].text);
    for (int i = 0; i < r.results.count; ++i) {
      const double value = r.results.items[i].value;
      if (std::isfinite(value)) {
        EXPECT_EQ(json["results"][i]["value"].get<double>(), value);  // bit for bit
      } else {
        // JSON has no way to write NaN or infinity, so such a result becomes null and its place in
        // the list is kept.
        EXPECT_TRUE(json["results"][i]["value"].is_null());
      }
    }
    for (int p = 0; p < r.passes.count; ++p) {
      for (int k = 0; k < r.passColumns.count; ++k) {
        const double value = r.passes.items[p][k];
        if (std::isfinite(value)) {
          EXPECT_EQ(json["iteration"]["passes"][p][k].get<double>(), value);
        }
      }
    }
    // The shown thickness is written for refused cases as well, where it is 0.
    EXPECT_EQ(json["shown_thickness"].get<double>(), outcome.thickness);
  }
  RecordingDisplay display;
  CalcEngine engine(display);
  // For a mode that has not run, the object ends after these two keys, so a reader must test
  // "calculated" before asking for anything else.
  EXPECT_EQ(CalcRecordJson(engine.LastOutcome(4), 4), R"({"mode":4,"calculated":false})");
}

// Under SP 61 the record opens with the norm base: the document, its table and file, every
// coefficient with where it comes from, and the cells still to check that took part. The
// default path's record has none of it (its keys and texts stay as they were).
TEST(RecordNormBase, NamedWithEveryCoefficientAndItsSource) {
  const Sp61Norms norms = LoadSp61Norms(LAVIOR_NORMS_DIR, "");
  NormLossInputs inputs{.airTemp = 20,
                        .pipeDiameter = 0.325,
                        .coolantTemp = 75,
                        .surface = Surface::Pipe,
                        .service = Service::Over5000Hours};
  // Calculated before the norms are set below, so the same pipe is worked out once on the built-in
  // tables and once under SP 61.
  const CalcOutcome builtIn = Calculate(inputs);
  // The medium at 75 °C falls between the 50 and 100 °C columns, so two cells take part, 37 and 64
  // W/m, and both are expected in the record as still to check.
  inputs.norms = {.base = NormBase::Sp61, .sp61Tables = &norms, .regionFactor = 0.98};
  const CalcOutcome sp61 = Calculate(inputs);

  const std::string text = CalcRecordText(sp61, 1);
  for (const char* part : {
           "База норм: СП 61.13330.2012, таблица 2 (файл sp61_outdoor_gt5000.csv, из поставки программы)\n",
           "  Коэффициент потерь через опоры K = 1,15 — СП 61.13330.2012, табл. В.1: стальная труба на "
           "подвижных "
           "опорах, DN 150 и более\n",
           "  Коэффициент теплоотдачи α = 26 Вт/(м²·К) — СП 61.13330.2012, табл. В.2: на открытом воздухе, "
           "ветер "
           "10 м/с, горизонтальная труба\n",
           "  Районный коэффициент K рег = 0,98 — задан пользователем\n",
           "  Ячейка, не сверенная с официальным текстом: диаметр 0,325 м, 50 °C, 37 Вт/м\n",
           "  Ячейка, не сверенная с официальным текстом: диаметр 0,325 м, 100 °C, 64 Вт/м\n",
           "Таблица: нормы СП 61.13330.2012, таблица 2: на открытом воздухе, свыше 5000 ч в год\n",
           "  Требуемое сопротивление K·R = ",
           "  В расчете участвует ячейка таблицы норм, еще не сверенная с официальным текстом",
       }) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
  // Under the built-in norms the record names their document too, and nothing of SP 61.
  const std::string builtInText = CalcRecordText(builtIn, 1);
  EXPECT_NE(builtInText.find("База норм: СНиП 2.04.14-88, таблицы программы\n"), std::string::npos) << builtInText;
  EXPECT_EQ(builtInText.find("СП 61"), std::string::npos) << builtInText;

  const nlohmann::json json = nlohmann::json::parse(CalcRecordJson(sp61, 1));
  const nlohmann::json& base = json.at("norm_base");
  EXPECT_EQ(base.at("document"), "СП 61.13330.2012");
  EXPECT_EQ(base.at("file"), "sp61_outdoor_gt5000.csv");
  EXPECT_EQ(base.at("user_table"), false);
  // The coefficients are read by position below, supports first and the region factor last, so
  // their order in the JSON is part of what is fixed here.
  ASSERT_EQ(base.at("coefficients").size(), 3u);
  EXPECT_EQ(base.at("coefficients")[0].at("source_key"), "sp61_b1_movable_supports_dn150_and_above");
  EXPECT_EQ(base.at("coefficients")[2].at("value").get<double>(), 0.98);
  EXPECT_EQ(base.at("coefficients")[2].at("source_key"), "user");
  ASSERT_EQ(base.at("cells_to_check").size(), 2u);
  EXPECT_EQ(base.at("cells_to_check")[1].at("value").get<double>(), 64.0);
  EXPECT_NE(json.at("notes").dump().find("unchecked_norm_cell"), std::string::npos);
  // With the built-in norms the key is left out altogether, not set to null, although the text
  // does name their document.
  EXPECT_FALSE(nlohmann::json::parse(CalcRecordJson(builtIn, 1)).contains("norm_base"));
}

// The order and the check as the record shows them, on the SP 61 pipe of 108 mm at 350 °C:
// 138,4 mm → 166,1 → 120 + 50 mm, fitted 141,667 mm, q = 137,254 W/m ≤ 139 (λ = 0,071797 settled,
// the hand calculation as in installed_check_test); material per metre π(0,108 + 0,141667)·
// 0,141667·1,2 = 0,13334 m³, the inner 50 mm ring π(0,108 + 0,041667)·0,041667·1,2 = 0,023510 m³.
TEST(RecordOrderAndCheck, StepByStepInWords) {
  const Sp61Norms norms = LoadSp61Norms(LAVIOR_NORMS_DIR, "");
  const NormLossInputs inputs{.airTemp = 20,
                              .pipeDiameter = 0.108,
                              .coolantTemp = 350,
                              .surface = Surface::Pipe,
                              .norms = {.base = NormBase::Sp61, .sp61Tables = &norms}};
  const CalcOutcome design = Calculate(inputs);
  // The last argument is the length of the run in metres; the totals "на 100 м" in the text come
  // from it.
  const ProductOrder order = OrderProduct(design.thickness, Surface::Pipe, 0.108, 100.0);
  const std::string orderText = ProductOrderText(order);
  // The covering is the outer circumference at the fitted thickness: π(0.108 + 2·0.141667) =
  // 1.22941 m² per metre, and 122.941 m² for the run of 100 m.
  for (const char* part :
       {"Изделие к заказу:\n", "  Коэффициент уплотнения K c = 1,2\n", ", с точностью 0,1 мм 166,1 мм\n",
        "  К заказу: 2 слоя: 120 мм + 50 мм (более толстые снаружи) = 170 мм\n",
        "  Толщина в конструкции δ и = 170/1,2 = 141,667 мм\n",
        "  Материал в состоянии поставки: 0,13334 м³ на 1 м трубы; на 100 м: 13,334 м³\n",
        "    из них 50 мм: 2,35096 м³\n",
        "  Покровный слой: 1,22941 м² на 1 м трубы; на 100 м: 122,941 м²\n"}) {
    EXPECT_NE(orderText.find(part), std::string::npos) << part << "\n" << orderText;
  }
  // A run of 1 m is the metre the amounts are given for: each is said once.
  const std::string metre = ProductOrderText(OrderProduct(design.thickness, Surface::Pipe, 0.108, 1.0));
  // The line break straight after the per-metre figure makes the match fail if a total for the run
  // followed it.
  for (const char* part : {"  Материал в состоянии поставки: 0,13334 м³ на 1 м трубы\n",
                           "  Покровный слой: 1,22941 м² на 1 м трубы\n"}) {
    EXPECT_NE(metre.find(part), std::string::npos) << part << "\n" << metre;
  }
  // A negative thickness, -0.01 m, is shown as -10 mm and ends the text: no layers, amounts or
  // covering are listed after it.
  EXPECT_EQ(
      ProductOrderText(OrderProduct(-0.01, Surface::Pipe, 0.108, 1.0)),
      "Изделие к заказу:\n  Расчетная толщина δ = -10 мм\n  Изоляция по этому условию не нужна: заказывать "
      "нечего\n");

  // The check takes the thickness as fitted, 170/1.2 = 141.667 mm, and not the calculated 138.4
  // mm, so the surplus from rounding up to stock is counted.
  const std::string holds = InstalledCheckText(CheckInstalled(inputs, design, order.InstalledThickness()), 1);
  for (const char* part : {"Проверка при установленной толщине 141,667 мм:\n", "  Приближения: 6, сошлись\n",
                           "  Плотность теплового потока q = 137,254 Вт/м (с K = 1,2)\n",
                           "  Выполняется: q не более нормы × K рег = 139 Вт/м\n"}) {
    EXPECT_NE(holds.find(part), std::string::npos) << part << "\n" << holds;
  }
  // 120 mm is less than the 138.4 mm the norm asks for, so the same check has to come out the
  // other way.
  const std::string fails = InstalledCheckText(CheckInstalled(inputs, design, 0.120), 1);
  EXPECT_NE(fails.find("  Не выполняется: q больше нормы × K рег = 139 Вт/м\n"), std::string::npos) << fails;

  // The same as JSON: every step a key, numbers bit for bit.
  const nlohmann::json orderJson = nlohmann::json::parse(ProductOrderJson(order));
  EXPECT_EQ(orderJson.at("status"), "ordered");
  EXPECT_EQ(orderJson.at("layers"), 2);
  ASSERT_EQ(orderJson.at("stock").size(), 2u);
  EXPECT_EQ(orderJson.at("stock")[0].at("layer_mm").get<double>(), 120.0);
  // Stock is listed from the outside in: index 0 is the 120 mm layer, index 1 the inner 50 mm one.
  EXPECT_EQ(orderJson.at("stock")[1].at("material_m3").get<double>(), order.stock.items[1].material);
  EXPECT_EQ(orderJson.at("pipes"), 1);
  EXPECT_EQ(orderJson.at("material_m3").get<double>(), order.material);
  const InstalledCheck check = CheckInstalled(inputs, design, order.InstalledThickness());
  const nlohmann::json checkJson = nlohmann::json::parse(InstalledCheckJson(check));
  EXPECT_EQ(checkJson.at("status"), "holds");
  EXPECT_EQ(checkJson.at("heat_flux").get<double>(), *check.heatFlux);
  EXPECT_EQ(checkJson.at("k_supports").get<double>(), 1.2);
  // Quantities that belong to another mode stay in the JSON as null, so the set of keys does not
  // change with the mode.
  EXPECT_TRUE(checkJson.at("hours_to_freezing_point").is_null());
  EXPECT_EQ(checkJson.at("passes").size(), static_cast<std::size_t>(check.passes.count));

  const FreezingInputs standing{
      .airTemp = -20, .pipeDiameter = 0.108, .wallThicknessMm = 5, .waterTemp = 20, .stopHours = 20};
  const std::string freezing = InstalledCheckText(CheckInstalled(standing, Calculate(standing), 0.010), 4);
  // The 11.98 h runs from the stop and includes the 5.32 h of cooling. With the terms of the mode
  // 4 example, 5.32/6.99 = 0.761 is the resistance at 10 mm, and 0.761·(6.99 + 8.75) = 11.98,
  // which is short of 23 h.
  for (const char* part : {"  Вода остывает до 0 °C за 5,32", "  Допустимая доля воды замерзает за 11,98",
                           "  Не выполняется: меньше времени без движения с запасом: 20 ч × 1,15 = 23 ч\n"}) {
    EXPECT_NE(freezing.find(part), std::string::npos) << part << "\n" << freezing;
  }
}

}  // namespace

// Texts reach the JSON escaped wherever they need it, also past the first eight bytes, where
// the writer tests whole words at a time: the parser must give back exactly the text.
// Whole numbers take a shorter way to their text than other numbers: the text must be the one
// to_chars gives, at and around the edge where its exponent form would be as short or shorter.
TEST(RecordJson, NumbersAreWrittenAsToCharsWritesThem) {
  // to_chars takes the shorter form and prefers the plain one on a tie: 1e4 gives 10000, as 1e+04
  // is just as long, while 1e5 gives 1e+05. 123456 stays plain, -0.0 keeps its sign, and
  // 2147483648 is past a 32-bit int.
  const double values[] = {0.0,     -0.0,  1.0,    -3.0,   108.0,  1e4,   99999.0, -99999.0, 1e5,
                           -1e5,    1e6,   123456, 0.5,    -0.273, 1e-7,  1e300,   2147483648.0,
                           99999.5, 4e9,   -4e9,   1e21,   0.1 + 0.2};
  for (const double value : values) {
    SCOPED_TRACE(value);
    CalcOutcome outcome;
    // Opens the record by hand for mode 1, so the writer is tested alone, with no engine or
    // calculation behind it.
    outcome.record.Start(1);
    outcome.record.inputs.Add({{"k", "label", "unit"}, value});
    // The shortest exact text of a double has at most 24 characters, so 32 are enough. to_chars
    // writes no closing zero; the string is cut at the pointer it returns.
    char expected[32];
    const std::string text(expected, std::to_chars(expected, expected + sizeof expected, value).ptr);
    // The key before and the brace after pin both ends of the number, so 1 is not found inside 10.
    // This needs "value" to be the last member of its object.
    EXPECT_NE(CalcRecordJson(outcome, 1).find("\"value\":" + text + "}"), std::string::npos) << text;
  }
}

// A name's members are written once and then copied: more names than that table holds, asked
// for twice over in changing order, must each come back with its own texts.
TEST(RecordJson, EveryNameComesBackWithItsOwnTexts) {
  std::vector<std::string> keys;
  std::vector<std::string> labels;
  // Both lists are filled before any c_str() is taken: a later push_back could move the strings
  // and leave the pointers dangling. It also means the second round passes the same pointers as
  // the first.
  for (int i = 0; i < 700; ++i) {
    keys.push_back("quantity_" + std::to_string(i));
    // The quotes in the label need escaping, so a copied name has to bring its escapes with it.
    labels.push_back("Величина \"" + std::to_string(i) + "\"");
  }
  for (int round = 0; round < 2; ++round) {
    for (int n = 0; n < 700; ++n) {
      // 37 shares no factor with 700, so the second round still visits each name once, only in
      // jumps: n = 18 gives 666 and n = 19 gives 703 − 700 = 3.
      const int i = round == 0 ? n : (n * 37) % 700;
      CalcOutcome outcome;
      outcome.record.Start(1);
      outcome.record.inputs.Add({{keys[i].c_str(), labels[i].c_str(), i % 2 == 0 ? "м" : "°C"}, 1.5});
      const nlohmann::json input = nlohmann::json::parse(CalcRecordJson(outcome, 1)).at("inputs").at(0);
      EXPECT_EQ(input.at("key"), keys[i]);
      EXPECT_EQ(input.at("label"), labels[i]);
      EXPECT_EQ(input.at("unit"), i % 2 == 0 ? "м" : "°C");
      EXPECT_EQ(input.at("value"), 1.5);
    }
  }
}

TEST(RecordJson, TextsComeBackExactlyThroughEscapes) {
  // A hex escape swallows every hex digit after it, so the space after \x01 and \x1f matters: a
  // letter from a to f put there would change the character.
  const char* const texts[] = {
      "Ширина канала недостаточна",                     // nothing to escape
      "Точка росы ниже -40С\n Расчет невозможен",       // a line break past eight bytes
      "\"quoted\" and back\\slash",                     // quote first, backslash later
      "tab\tand control \x01 and \x1f at the end\x7f",  // control characters, DEL kept
      "12345678\"",                                     // escape as the ninth byte
      "C:\\temp\\лавиор\\отчеты\\и так далее",          // backslashes inside whole words
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    CalcOutcome outcome;
    outcome.record.Start(1);
    outcome.messages.Add({text, MessagePlace::AfterResultLine});
    const nlohmann::json json = nlohmann::json::parse(CalcRecordJson(outcome, 1));
    // The parser undoes the escapes, so this compares the text itself and leaves the writer free
    // in how it spells an escape.
    EXPECT_EQ(json.at("boxes").at(0).get<std::string>(), text);
  }
}
