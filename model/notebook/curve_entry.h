#pragma once

#include "model/instrument/recorded_curve.h"
#include "model/notebook/counting_watch.h"
#include "model/notebook/notebook_entry.h"
#include "session/session_record.h"

// "prompt_saved" or "decay_saved" of the current measurement, from the record as just saved and
// the counting watch of the saved histogram. Units are in the names; a value that was not
// measured (no tick counted, no lamp pulse) or that the record holds out of range is null.
//   The settings: excitation_nm, emission_nm (where the monochromators stood),
//     excitation_bandpass_nm, emission_bandpass_nm, excitation_filter, emission_filter, lamp,
//     detector (the names the measurement screen lists: "ND 0.3", "LED-310", "Standard"),
//     lamp_frequency_khz, tac_range_ns (50, 100, 200), multiplier (1, 10, 100), delay_side
//     ("start" or "stop": the signal the delay lines are on) and delay_ns (the lines switched in).
//   The counting: counting_s, total_counts, peak_channel and peak_counts (the first channel of
//     the highest count), conversions_per_pulse (mean TAC conversions per lamp pulse).
//   The sample temperature while counting, °C: temperature_set_c (the target), then where it
//     actually stood: temperature_start_c, temperature_end_c, temperature_min_c,
//     temperature_max_c.
NotebookEntry CurveSavedEntry(const TSessionRecord& record, TCurve curve,
                              const TCountingWatch& watch, NotebookTime time);
