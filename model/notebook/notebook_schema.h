#pragma once

// The lab notebook's names: what its writer puts on each line, what its reader looks for and
// what the tests build lines from. A name here is part of the notebook file: renaming one makes
// every notebook written before unreadable to the results.

// The event each line records (its member "event").
namespace NotebookEvent {
inline constexpr const char* SampleSaved = "sample_saved";
inline constexpr const char* PromptSaved = "prompt_saved";
inline constexpr const char* DecaySaved = "decay_saved";
inline constexpr const char* AnalysisSaved = "analysis_saved";
inline constexpr const char* SessionReset = "session_reset";
inline constexpr const char* ReportExported = "report_exported";
}  // namespace NotebookEvent

// The members of a line, units in the names.
namespace NotebookKey {
// Every line begins with these four.
inline constexpr const char* Event = "event";
inline constexpr const char* Time = "time";
inline constexpr const char* Reference = "reference";
inline constexpr const char* Program = "program";

// The measurement 1..10 of a prompt, decay or analysis.
inline constexpr const char* Measurement = "measurement";

// The sample.
inline constexpr const char* WeightMg = "weight_mg";
inline constexpr const char* StockFlaskMl = "stock_flask_ml";
inline constexpr const char* StockVolumeMl = "stock_volume_ml";
inline constexpr const char* AliquotUl = "aliquot_ul";
inline constexpr const char* DilutionFlaskMl = "dilution_flask_ml";
inline constexpr const char* DilutionVolumeMl = "dilution_volume_ml";
inline constexpr const char* ConcentrationMolPerL = "concentration_mol_per_l";

// The instrument's settings while a curve was counted.
inline constexpr const char* ExcitationNm = "excitation_nm";
inline constexpr const char* EmissionNm = "emission_nm";
inline constexpr const char* ExcitationBandpassNm = "excitation_bandpass_nm";
inline constexpr const char* EmissionBandpassNm = "emission_bandpass_nm";
inline constexpr const char* ExcitationFilter = "excitation_filter";
inline constexpr const char* EmissionFilter = "emission_filter";
inline constexpr const char* Lamp = "lamp";
inline constexpr const char* LampFrequencyKhz = "lamp_frequency_khz";
inline constexpr const char* Detector = "detector";
inline constexpr const char* TacRangeNs = "tac_range_ns";
inline constexpr const char* Multiplier = "multiplier";
inline constexpr const char* DelaySide = "delay_side";  // a NotebookDelaySide
inline constexpr const char* DelayNs = "delay_ns";

// The counting of a curve.
inline constexpr const char* CountingS = "counting_s";
inline constexpr const char* TotalCounts = "total_counts";
inline constexpr const char* PeakChannel = "peak_channel";
inline constexpr const char* PeakCounts = "peak_counts";
inline constexpr const char* ConversionsPerPulse = "conversions_per_pulse";
inline constexpr const char* TemperatureSetC = "temperature_set_c";
inline constexpr const char* TemperatureStartC = "temperature_start_c";
inline constexpr const char* TemperatureEndC = "temperature_end_c";
inline constexpr const char* TemperatureMinC = "temperature_min_c";
inline constexpr const char* TemperatureMaxC = "temperature_max_c";

// An analysis.
inline constexpr const char* BackgroundChannels = "background_channels";
inline constexpr const char* DecayChannels = "decay_channels";
inline constexpr const char* TimeCalibrationNs = "time_calibration_ns";
inline constexpr const char* LifetimeNs = "lifetime_ns";
inline constexpr const char* ChiSquared = "chi_squared";
inline constexpr const char* DecayCounts = "decay_counts";
inline constexpr const char* LifetimeSigmaNs = "lifetime_sigma_ns";
}  // namespace NotebookKey

// The values of NotebookKey::DelaySide: the signal the delay lines are on.
namespace NotebookDelaySide {
inline constexpr const char* Start = "start";
inline constexpr const char* Stop = "stop";
}  // namespace NotebookDelaySide
