#pragma once

#include <vector>

#include "session/session_record.h"

// The photon counter's pile-up, seen from its counts. In each lamp pulse channel i would convert
// with the undistorted chance u_i, but only a pulse's first conversion is recorded: a pulse's
// recorded conversion falls in channel i with the chance p_i = u_i × prod_{j<i} (1 − u_j). The
// counter sorts its N = S × sum(u) conversions (S lamp pulses) over the channels in the shares
// p_i / c, c = sum(p) = 1 − prod(1 − u). So channel i expects
//   n_i = e_i × P_i,   e_i = (N / c) × u_i,   P_i = prod_{j<i} (1 − (c / N) × e_j)
// e_i: the undistorted counts, in the units of the recorded total; P_i: the share of pulses that
// reach channel i without an earlier conversion.

// The recorded shares p_i / c for the undistorted chances u (channels in order).
std::vector<double> FirstConversionShares(const std::vector<double>& chances);

// What a recorded histogram says about its own pile-up.
struct CountedPileUp {
  double LossPerCount = 0.0;  // c / N: the survival one undistorted count takes away
  // P_i before each channel i (1-based, [0] unused): 1 − c × (n_1 + ... + n_{i−1}) / N.
  std::vector<double> Survival;
};

// For N = sum(counts) > 0 conversions from lampPulses > 0 pulses: c is the root in (0, 1] of
//   sum_i c w_i / (1 − c W_i) = N / S,   w_i = n_i / N,   W_i = w_1 + ... + w_{i−1}
// (the undistorted chances add up to the conversions per pulse). Without counts or pulses the
// histogram is taken as undistorted: no loss, survival 1 everywhere.
CountedPileUp PileUpOfCounts(const Histogram& counts, double lampPulses);
