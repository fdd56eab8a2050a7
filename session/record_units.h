#pragma once

#include <cstdint>

// The fixed-point units the session record and the instrument settings keep, and the kelvin
// scale the count model works in. One place for every conversion between them.

constexpr std::int32_t TenthsPerNanometre = 10;    // wavelengths: tenths of a nm
constexpr std::int32_t HundredthsPerDegree = 100;  // temperatures: hundredths of a degree Celsius
constexpr int AbsoluteZero = 273;  // degrees Celsius below zero, as the model takes it

constexpr std::int32_t TenthsFromNanometres(int nanometres) {
  return nanometres * TenthsPerNanometre;
}
constexpr double NanometresFromTenths(std::int32_t tenths) {
  return tenths / double{TenthsPerNanometre};
}
// The whole nanometres of a wavelength, the tenths cut off.
constexpr int WholeNanometres(std::int32_t tenths) {
  return tenths / TenthsPerNanometre;
}

constexpr std::int32_t HundredthsFromCelsius(int celsius) {
  return celsius * HundredthsPerDegree;
}
constexpr double CelsiusFromHundredths(std::int32_t hundredths) {
  return hundredths / double{HundredthsPerDegree};
}

// T (K) = θ (°C) + 273.
constexpr double KelvinFromCelsius(double celsius) {
  return celsius + AbsoluteZero;
}
