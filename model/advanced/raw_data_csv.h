#pragma once

#include <string>

#include "model/results/notebook_reading.h"
#include "session/session_record.h"

// The session's raw data as CSV for a spreadsheet or pandas.read_csv: the header line
//   measurement,temperature_c,channel,time_ns,prompt_counts,decay_counts,fit_counts,residual,
//   deviance_share
// then, for each measurement whose prompt or decay is recorded, one row per channel 1..4096:
// the decay's temperature from the notebook (°C, two decimals), the channel's time
// (channel − 1) × the saved time calibration (ns, five decimals), the counts of each recorded
// curve, over the saved analysis's decay range its fitted curve and weighted residual, and
// there, last, the channel's share of the deviance of the maximum-likelihood fit with the
// pile-up in the model (its term 2 (m − n + n ln(n / m)); the shares add up to the deviance the
// advanced analysis shows for the decay, about 1 a channel at many counts, less at a few).
// "." is the decimal point; a cell is empty where its value is missing. Lines end in "\n".
std::string RawDataCsv(const TSessionRecord& record, const Notebook& notebook);
