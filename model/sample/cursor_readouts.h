#pragma once

// How the spectra of the prepared solution are shown and what is read at their cursor: the
// spectra plot draws with them, the preparation keeps them.

// The absorbance ranges of the spectra plot, widest first.
enum class AbsorbanceRange { UpTo2, UpToHalf, UpToTenth };

// The three values at the spectrum cursor.
struct SpectraReadouts {
  float Solvent = 0.0f;       // solvent absorbance
  float Solute = 0.0f;        // solute absorbance, at most 2.0
  float Fluorescence = 0.0f;  // fluorescence, 1.0 = peak at quantum yield 1
};
