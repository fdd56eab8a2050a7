#pragma once

#include "model/instrument/instrument_engine.h"
#include "session/session_record.h"

// Which curve of the current measurement the measurement screen records or shows: the prompt
// (a scatterer in the instrument, giving its response) or the decay of the prepared sample.
enum class TCurve { Prompt, Decay };

// Whether the session's current measurement holds the curve.
bool CurveRecorded(const TSessionRecord& session, TCurve curve);

// Clears the instrument and gives it the session's settings. A curve the current measurement
// already holds is put in the analyser to be viewed, with the rate meter off; returns whether
// it was (the screen then only shows it).
bool OpenCurve(const TSessionRecord& session, TCurve curve, TInstrument& instrument);

// Keeps the counted histogram as the current measurement's curve and marks it recorded.
// Writes no file.
void StoreCurve(const Histogram& counts, TCurve curve, TSessionRecord& session);
