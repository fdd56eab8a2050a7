/*
 * Checks how the curves stored in a session record are opened into the instrument and how a
 * histogram is stored back. RecordWithPromptOf3 marks only the prompt of measurement 3 as
 * recorded, so the decay counts it also holds must be treated as absent.
 */
#include "model/instrument/recorded_curve.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Measurement 3 current, its prompt recorded with 7 counts in channel 1, its decay not; the
// session's rate meter on PMT/Stop.
std::unique_ptr<TSessionRecord> RecordWithPromptOf3() {
  auto r = std::make_unique<TSessionRecord>();
  r->CurrentMeasurement = 3;
  r->PromptRecorded[3] = true;
  r->PromptCounts[3][1] = 7;
  r->DecayCounts[3][1] = 9;  // left from an unsaved count: not a recorded decay
  r->RateMeterSource = 3;
  r->LampFrequency = 250;
  return r;
}

}  // namespace

// For each curve, OpenCurve returns the recorded flag and overwrites the stale count of 99 with
// the stored counts, or with 0 when nothing was recorded. The lamp frequency comes from the record
// either way. Only the recorded curve switches the rate meter Off; the unrecorded decay keeps the
// record's code 3 (PmtStop).
TEST(RecordedCurve, ARecordedCurveOpensForViewingWithTheRateMeterOff) {
  const auto r = RecordWithPromptOf3();
  const struct {
    TCurve curve;
    bool recorded;
    std::int32_t channel1;
    TRateMeterSource rateMeter;
  } cases[] = {{TCurve::Prompt, true, 7, TRateMeterSource::Off},
               {TCurve::Decay, false, 0, TRateMeterSource::PmtStop}};
  for (const auto& c : cases) {
    TInstrument instrument;
    instrument.Acquisition.McaCounts[1] = 99;  // from the last visit: cleared
    EXPECT_EQ(CurveRecorded(*r, c.curve), c.recorded);
    EXPECT_EQ(OpenCurve(*r, c.curve, instrument), c.recorded);
    EXPECT_EQ(instrument.Acquisition.McaCounts[1], c.channel1);
    EXPECT_EQ(instrument.Settings.RateMeterSource, c.rateMeter);
    EXPECT_EQ(instrument.Settings.LampFrequency, 250);
  }
}

// StoreCurve writes only the chosen curve's row for the current measurement (2), sets only that
// curve's flag, and leaves measurement 1 unmarked.
TEST(RecordedCurve, StoringACurveMarksOnlyThatCurveOfTheCurrentMeasurement) {
  Histogram counts{};
  counts[4096] = 5;
  for (const TCurve curve : {TCurve::Prompt, TCurve::Decay}) {
    auto r = std::make_unique<TSessionRecord>();
    r->CurrentMeasurement = 2;
    StoreCurve(counts, curve, *r);
    const bool prompt = curve == TCurve::Prompt;
    EXPECT_EQ(bool{r->PromptRecorded[2]}, prompt);
    EXPECT_EQ(bool{r->DecayRecorded[2]}, !prompt);
    EXPECT_EQ((prompt ? r->PromptCounts : r->DecayCounts)[2][4096], 5);
    EXPECT_EQ((prompt ? r->DecayCounts : r->PromptCounts)[2][4096], 0);
    EXPECT_FALSE(r->PromptRecorded[1] || r->DecayRecorded[1]);
  }
}
