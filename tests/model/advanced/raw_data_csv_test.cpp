// The session's raw data as CSV, read back the way a spreadsheet or pandas would.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "harness/recorded_class.h"
#include "model/advanced/lifetime_likelihood.h"
#include "model/advanced/raw_data_csv.h"
#include "model/advanced/session_decays.h"
#include "model/results/notebook_reading.h"

namespace {

using Row = std::vector<std::string>;

// Splits plain CSV (no quoted fields) into rows of cells; a trailing empty cell is kept.
std::vector<Row> ReadCsv(const std::string& text) {
  // Each input line becomes one row; getline drops the newline, so the text's final newline adds
  // no empty row.
  std::vector<Row> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    Row row;
    std::size_t start = 0;
    // Each comma closes the cell from start up to it, and start moves just past it, so "a,,b"
    // gives the cells "a", "" and "b".
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
      row.push_back(line.substr(start, comma - start));
    // Whatever follows the last comma is always pushed, so "a," gives "a" and "", which is how a
    // trailing empty cell is kept.
    row.push_back(line.substr(start));
    rows.push_back(row);
  }
  return rows;
}

// An empty cell parses as 0 and passes the check, since end then points at its terminator; blank
// cells are therefore compared as strings below.
double Number(const std::string& cell) {
  char* end = nullptr;
  const double value = std::strtod(cell.c_str(), &end);
  EXPECT_EQ(*end, '\0') << cell;
  return value;
}

// Three measurements recorded through the engine: the first analysed with everything, the second
// recorded but not analysed, the third with its decay alone.
TEST(RawDataCsvTest, RoundTripsTheRecordChannelForChannel) {
  RecordedSession session = RecordSession("CSV", "Reader", 3, 10);
  TSessionRecord& record = *session.Record;
  // Measurement 2 stays recorded but unanalysed, while measurement 3 also loses its prompt, so
  // every cell that depends on those must come out blank.
  record.AnalysisSaved[2] = false;
  record.AnalysisSaved[3] = false;
  record.PromptRecorded[3] = false;
  const Notebook notebook = ParseNotebook(session.Notebook, "CSV");

  const std::vector<Row> rows = ReadCsv(RawDataCsv(record, notebook));
  // One header row, then a row for every channel of each of the three measurements.
  ASSERT_EQ(rows.size(), 1u + 3u * ChannelCount);
  EXPECT_EQ(rows[0], (Row{"measurement", "temperature_c", "channel", "time_ns", "prompt_counts",
                          "decay_counts", "fit_counts", "residual", "deviance_share"}));
  // The deviance shares of the analysed measurement, written out here from its likelihood fit:
  // each channel's 2 (m − n + n ln(n / m)).
  const std::optional<MeasuredDecay> decay = AnalysedDecay(record, notebook, 1);
  ASSERT_TRUE(decay);
  // Measurement 1 is refitted through the same calls, giving the expected count m of each channel
  // in its fitted range.
  const PreparedDecay prepared = PrepareDecay(*decay, true);
  const std::optional<LifetimeFit> fit = FitLifetime(prepared);
  ASSERT_TRUE(fit);
  const std::vector<double> expected = ExpectedCounts(prepared, fit->LifetimeNs, fit->Amplitude);
  double shares = 0.0;
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const Row& row = rows[k];
    ASSERT_EQ(row.size(), 9u) << k;
    const int m = static_cast<int>(Number(row[0]));
    const int c = static_cast<int>(Number(row[2]));
    // Rows run measurement by measurement, then channel by channel: row 1 is measurement 1,
    // channel 1, and row ChannelCount + 1 is measurement 2, channel 1.
    ASSERT_EQ(m, static_cast<int>((k - 1) / ChannelCount) + 1);
    ASSERT_EQ(c, static_cast<int>((k - 1) % ChannelCount) + 1);
    EXPECT_NEAR(Number(row[1]), RecordedTemperature(record, m, 3), 0.005);
    EXPECT_EQ(Number(row[5]), record.DecayCounts[m][c]);
    if (m == 3) {
      EXPECT_EQ(row[4], "");
    } else {
      EXPECT_EQ(Number(row[4]), record.PromptCounts[m][c]);
    }
    // Fit, residual and deviance cells are filled only for measurement 1, within its saved decay
    // range.
    const bool fitted = m == 1 && c >= record.AnaDecayLow[1] && c <= record.AnaDecayHigh[1];
    if (m == 1) {
      EXPECT_NEAR(Number(row[3]), (c - 1) * double{record.AnaTimeCalibration[1]}, 5e-6);
    } else {
      EXPECT_EQ(row[3], "");
    }
    if (fitted) {
      EXPECT_EQ(static_cast<float>(Number(row[6])), record.AnaFittedCurve[1][c]);
      EXPECT_EQ(static_cast<float>(Number(row[7])), record.AnaResiduals[1][c]);
      // expected starts at the range's first channel, so channel AnaDecayLow is index 0.
      const double mu = expected[static_cast<std::size_t>(c - record.AnaDecayLow[1])];
      const double n = record.DecayCounts[1][c];
      // A channel with no counts contributes 2m, the limit of n ln(n / m) as n goes to 0.
      EXPECT_NEAR(Number(row[8]), 2.0 * (mu - n + (n > 0 ? n * std::log(n / mu) : 0.0)), 1e-9);
      shares += Number(row[8]);
    } else {
      EXPECT_EQ(row[6], "");
      EXPECT_EQ(row[7], "");
      EXPECT_EQ(row[8], "");
    }
    // Stopping at the first failing row keeps one wrong column from reporting every channel of the
    // session.
    if (HasFailure()) FAIL() << "row " << k;
  }
  // The per-channel shares over the fitted range must add up to the fit's whole deviance, within a
  // relative 1e-6.
  EXPECT_NEAR(shares, fit->Goodness.Deviance, 1e-6 * fit->Goodness.Deviance);
}

TEST(RawDataCsvTest, ASessionWithNothingRecordedIsTheHeaderAlone) {
  // An empty record and notebook give the header line alone, with its newline.
  auto record = std::make_unique<TSessionRecord>();
  EXPECT_EQ(RawDataCsv(*record, Notebook{}),
            "measurement,temperature_c,channel,time_ns,prompt_counts,decay_counts,fit_counts,"
            "residual,deviance_share\n");
}

}  // namespace
