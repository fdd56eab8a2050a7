#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "model/results/session_results.h"

struct ScreenBench;

// The road to the activation energy through the real screens: the supervisor creates session
// ABC of system 1 with its defaults, the student prepares the sample and, for each temperature
// of the session's range, records a prompt and a decay with the temperature settled, analyses
// every decay for the least chi-squared and saves it, then opens the results screen.

// The decays' temperatures, whole degrees Celsius: system 1's range from 20 to 60 degrees,
// ends and middle, over which its lifetime falls by a quarter.
inline constexpr int ArrheniusTemperatures[] = {20, 40, 60};

// What the results screen showed at the end of the road.
struct ArrheniusRoadEnd {
  SessionResults Results;    // the core's results the screen shows, at full precision
  QString Summary;           // the line beneath the plot
  QList<QStringList> Table;  // the table's cells, row by row
};

// Walks the road with the program's random generator seeded with `seed` at both starts of the
// program, on the bench's fresh scratch folder; fails the running test at the first step that
// does not show what it should.
void WalkToTheActivationEnergy(ScreenBench& bench, std::uint32_t seed, ArrheniusRoadEnd& end);

// The activation energy and its uncertainty, kJ/mol, as the line beneath the plot shows them
// ("Ea = 6.21 ± 0.05 kJ/mol ..."); false when the line shows none.
bool ReadShownActivationEnergy(const QString& summary, double& energy, double& sigma);
