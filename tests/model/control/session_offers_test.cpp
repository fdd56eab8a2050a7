/*
 * Checks OffersFor, which turns a session record and the login step into what the screen offers.
 * Before login it offers only the field for that step. After login it offers the sample step, one
 * row of prompt, decay and analysis for the current measurement, the measurement choice, export
 * and reset, results and the control to focus. PickMeasurement changes CurrentMeasurement, after
 * which OffersFor shows that measurement's row. Shown and Rows write offers as letter strings so
 * expected rows can be compared at a glance.
 */
#include "model/control/session_offers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "session/session_record.h"

namespace {

// Offers written as one string per group, so that a table row reads like the screen:
// the step's letters D (ticked), G ("Go"), V ("View"), '-' for each that is not offered.
std::string Shown(const StepOffer& step) {
  // A step done and viewable but not runnable reads "D-V"; one still to run reads "-G-".
  return std::string{step.Done ? 'D' : '-', step.Go ? 'G' : '-', step.View ? 'V' : '-'};
}

std::string Rows(const SessionOffers& offers) {
  // Groups in order prompt, decay, analysis, separated by one blank.
  return Shown(offers.Prompt) + ' ' + Shown(offers.Decay) + ' ' + Shown(offers.Analysis);
}

}  // namespace

TEST(OffersFor, LoggedOutOffersOnlyTheLoginFieldOfTheStep) {
  auto record = std::make_unique<TSessionRecord>();
  record->SamplePrepared = true;  // what the record holds plays no part before the login
  record->CurrentMeasurement = 4;
  const struct {
    LoginStep step;
    bool reference;
    bool password;
    FirstControl focus;
  } cases[] = {
      {LoginStep::Reference, true, false, FirstControl::Reference},
      {LoginStep::Password, false, true, FirstControl::Password},
  };
  for (const auto& c : cases) {
    const SessionOffers offers = OffersFor(*record, c.step);
    EXPECT_EQ(offers.Reference, c.reference);
    EXPECT_EQ(offers.Password, c.password);
    EXPECT_EQ(Shown(offers.Sample), "---");
    EXPECT_EQ(Rows(offers), "--- --- ---");
    EXPECT_FALSE(offers.MeasurementChoice);
    // Before login the measurement shown is 1, though the record holds 4.
    EXPECT_EQ(offers.Measurement, 1);
    EXPECT_FALSE(offers.ExportAndReset);
    EXPECT_FALSE(offers.Results);
    EXPECT_EQ(offers.Focus, c.focus);
  }
}

TEST(OffersFor, LoggedInTheRowsFollowTheCurrentMeasurement) {
  const struct {
    const char* name;
    bool samplePrepared;
    int m;
    bool prompt;
    bool decay;
    bool analysis;
    const char* sample;
    const char* rows;
    int shown;  // the measurement number shown
    FirstControl focus;
  } cases[] = {
      {"no sample, measurements saved", false, 2, true, true, false, "-G-", "--- --- ---", 1,
       FirstControl::PrepareSample},
      {"nothing measured", true, 1, false, false, false, "D-V", "-G- -G- ---", 1,
       FirstControl::ViewSample},
      {"a prompt, no decay", true, 3, true, false, false, "D-V", "D-V -G- ---", 3,
       FirstControl::ViewSample},
      {"a decay, no prompt", true, 5, false, true, false, "D-V", "-G- D-V ---", 5,
       FirstControl::ViewSample},
      {"both measured, not analysed", true, 7, true, true, false, "D-V", "D-V D-V -G-", 7,
       FirstControl::ViewSample},
      {"measurement 10 analysed", true, 10, true, true, true, "D-V", "D-V D-V D-V", 10,
       FirstControl::ViewSample},
  };
  for (const auto& c : cases) {
    auto record = std::make_unique<TSessionRecord>();
    record->SamplePrepared = c.samplePrepared;
    record->CurrentMeasurement = c.m;
    // The arrays are indexed by the measurement number itself, so 10 is a valid index here.
    record->PromptRecorded[c.m] = c.prompt;
    record->DecayRecorded[c.m] = c.decay;
    record->AnalysisSaved[c.m] = c.analysis;
    const SessionOffers offers = OffersFor(*record, LoginStep::LoggedIn);
    EXPECT_FALSE(offers.Reference || offers.Password) << c.name;
    EXPECT_EQ(Shown(offers.Sample), c.sample) << c.name;
    EXPECT_EQ(Rows(offers), c.rows) << c.name;
    EXPECT_EQ(offers.MeasurementChoice, c.samplePrepared) << c.name;
    EXPECT_EQ(offers.Measurement, c.shown) << c.name;
    EXPECT_EQ(offers.ExportAndReset, c.samplePrepared) << c.name;
    EXPECT_EQ(offers.Focus, c.focus) << c.name;
  }
}

// "Results" is offered once any measurement is analysed, whichever measurement is picked.
TEST(OffersFor, ResultsOnceAnyAnalysisIsSaved) {
  auto record = std::make_unique<TSessionRecord>();
  record->SamplePrepared = true;
  record->CurrentMeasurement = 2;
  for (int m = 1; m <= MeasurementCount; ++m)
    record->PromptRecorded[m] = record->DecayRecorded[m] = true;
  EXPECT_FALSE(OffersFor(*record, LoginStep::LoggedIn).Results);
  // An analysis of measurement 9 turns Results on although measurement 2 is current.
  record->AnalysisSaved[9] = true;
  EXPECT_TRUE(OffersFor(*record, LoginStep::LoggedIn).Results);
  // Results is never offered before login, whatever the record holds.
  EXPECT_FALSE(OffersFor(*record, LoginStep::Password).Results);
}

// Each pick shows the rows of the picked measurement only, whatever the others hold.
TEST(PickMeasurement, TheRowsAreThoseOfThePickedMeasurement) {
  auto record = std::make_unique<TSessionRecord>();
  record->SamplePrepared = true;
  record->CurrentMeasurement = 1;
  record->PromptRecorded[1] = record->DecayRecorded[1] = record->AnalysisSaved[1] = true;
  record->PromptRecorded[3] = true;
  record->PromptRecorded[4] = record->DecayRecorded[4] = true;
  // Expected rows for measurements 1 to 5: the first fully done, the second untouched, the third
  // prompt only, the fourth prompt and decay awaiting analysis, the fifth untouched.
  const char* const rows[] = {"D-V D-V D-V", "-G- -G- ---", "D-V -G- ---", "D-V D-V -G-",
                              "-G- -G- ---"};
  for (int m = 1; m <= 5; ++m) {
    PickMeasurement(*record, m);
    EXPECT_EQ(record->CurrentMeasurement, m);
    const SessionOffers offers = OffersFor(*record, LoginStep::LoggedIn);
    EXPECT_EQ(offers.Measurement, m);
    EXPECT_EQ(Rows(offers), rows[m - 1]) << "measurement " << m;
  }
}
