#pragma once

// Physical constants shared by the simulation and the analysis of its results.

// Molar gas constant, kJ/(mol K).
constexpr double GasConstant = 0.008314472;
