/*
 * Resets the instrument and runs one tick in a fixed order. The settings move first, the model
 * reads them, and counting reads the model.
 */
#include "model/instrument/instrument_engine.h"

void ClearInstrument(TInstrument& instrument) {
  instrument.Settings = TInstrumentSettings{};
  instrument.Sample = TSampleState{};
  instrument.Model = TCountModel{};
  instrument.Acquisition = TAcquisition{};
}

TSettingsProgress EngineTick(TInstrument& instrument, bool promptMode) {
  const TSettingsProgress progress = AdvanceSettings(instrument.Settings);
  UpdateCountModel(instrument.Settings, instrument.Sample, promptMode, instrument.Model,
                   instrument.Acquisition.Carries);
  // Runs after the model update, so counting uses this tick's rates and any carries cleared in it.
  AccumulateCounts(instrument.Model, instrument.Settings.LampFrequency, instrument.Acquisition);
  return progress;
}
