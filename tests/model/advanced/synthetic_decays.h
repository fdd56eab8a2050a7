#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "model/advanced/decay_likelihood.h"

// Decays drawn from a known law, written here apart from the fits: their own Poisson draws, and
// pile-up made by firing lamp pulses one by one and keeping each pulse's first photon.

class PoissonSource {
 public:
  explicit PoissonSource(std::uint64_t seed) : engine_(seed) {}
  double Uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
  // Knuth's product of uniforms, in pieces of mean 20 at most.
  std::int32_t Poisson(double mean);

 private:
  std::mt19937_64 engine_;
};

struct SyntheticSetup {
  double LifetimeNs = 5.0;
  double ChannelWidth = 0.01132;  // ns
  double ResponseCentre = 500.0;  // channel of the instrument response's peak
  double ResponseWidth = 8.0;     // its Gaussian standard deviation, channels
  double PromptCounts = 2e6;      // in the prompt's response
  double PromptBackground = 1.0;  // counts per channel
  double DecayCounts = 1e6;       // recorded in the decay
  double DarkShare = 0.02;        // of the undistorted decay counts, spread evenly
  double PhotonsPerPulse = 0.0;   // undistorted conversions per pulse; 0: no pile-up
  double TemperatureC = 20.0;
  int Measurement = 1;
};

// The undistorted shape of the decay: the response (unit area) convolved channel by channel
// with exp(−t/τ) starting at full height in its own channel, plus the dark share spread flat;
// sums to one over the 4096 channels.
std::vector<double> UndistortedShares(const SyntheticSetup& setup);

// A measured decay with ranges 1..300 (background) and 460..4096 (decay). Without pile-up the
// channels are Poisson about their shares × DecayCounts; with it, DecayCounts pulses that gave a
// photon are kept (each pulse's photons Poisson in number, the first one recorded), and the lamp
// pulses are DecayCounts / PhotonsPerPulse as the counter reports them.
MeasuredDecay SyntheticDecay(const SyntheticSetup& setup, PoissonSource& source);

// Köllner and Wolfrum's σ_τ/τ = F/√N for a window of r lifetimes.
double KollnerWolfrumFactor(double r);
