/*
 * Checks the shared random source against std::mt19937 seeded alike. SeedRandom resets the stream.
 * RandomUniform scales one 32-bit output into [0, 1). RandomDraws hands out raw outputs as a span,
 * maybe shorter than asked, from the same stream, so the two kinds of draw must interleave without
 * skipping or repeating an output.
 */
#include <gtest/gtest.h>

#include <random>

#include "model/common/random.h"

TEST(RandomUniform, IsTheTwisterOutputScaledToTheUnitInterval) {
  SeedRandom(5489);
  std::mt19937 reference(5489);
  for (int i = 0; i < 1000; ++i) {
    const double value = RandomUniform();
    // 4294967296 is 2^32, so the largest output, 2^32 − 1, maps just below 1 and 0 maps to 0.
    EXPECT_EQ(value, reference() / 4294967296.0);
    EXPECT_GE(value, 0.0);
    EXPECT_LT(value, 1.0);
  }
}

TEST(RandomUniform, SameSeedRepeatsTheSequence) {
  SeedRandom(42);
  const double first = RandomUniform();
  SeedRandom(42);
  EXPECT_EQ(RandomUniform(), first);
}

TEST(RandomDraws, ContinueTheTwisterSequenceForAMillionOutputs) {
  for (const std::uint32_t seed : {5489u, 1u, 20261211u}) {
    SeedRandom(seed);
    std::mt19937 reference(seed);
    // Single draws and spans of awkward sizes interleaved, crossing many twists.
    EXPECT_EQ(RandomUniform(), reference() / 4294967296.0);
    // 623 and 625 lie either side of the twister's 624-word state and 2048 spans several
    // regenerations, so span ends fall at awkward places.
    const std::size_t sizes[] = {1, 623, 625, 2048, 7};
    std::size_t done = 0;
    for (int round = 0; done < 1000000; ++round) {
      const std::span<const std::uint32_t> draws = RandomDraws(sizes[round % 5]);
      // A span may be shorter than asked but never empty, so callers loop and the count advances
      // by the size received.
      ASSERT_GE(draws.size(), 1u);
      ASSERT_LE(draws.size(), sizes[round % 5]);
      for (const std::uint32_t draw : draws) ASSERT_EQ(draw, reference()) << "output " << done;
      done += draws.size();
      // Every 97th round a single RandomUniform draw is taken between spans, checking both calls
      // share one position in the stream.
      if (round % 97 == 0) {
        EXPECT_EQ(RandomUniform(), reference() / 4294967296.0);
      }
    }
  }
}
