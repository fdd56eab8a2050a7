#pragma once

#include "model/control/login.h"

struct TSessionRecord;

// What session control offers the student: which step is done (ticked) and, for each step,
// "Go" while it is still to do or "View" once it is saved, never both.

// One step of the work.
struct StepOffer {
  bool Done = false;  // ticked
  bool Go = false;
  bool View = false;
};

// The control that takes the focus when the screen is shown.
enum class FirstControl { Reference, Password, PrepareSample, ViewSample };

// Everything not offered is disabled and unticked; "Exit" is always offered.
struct SessionOffers {
  bool Reference = false;  // the reference field takes typing
  bool Password = false;   // the password field takes typing
  StepOffer Sample;
  bool MeasurementChoice = false;  // the measurement number may be picked
  int Measurement = 1;             // the measurement number shown
  StepOffer Prompt;
  StepOffer Decay;
  StepOffer Analysis;
  bool ExportAndReset = false;  // "Export" and "Reset"
  bool Results = false;         // "Results": once any analysis is saved
  FirstControl Focus = FirstControl::Reference;
};

// Logged out: only the login field of the step. Logged in without a sample: only "Go" of the
// sample. With a sample: "View" of it, the measurement choice, the rows of the current
// measurement, "Export" and "Reset"; an analysis is offered once both measurements of its
// number are saved; the results once any measurement is analysed.
SessionOffers OffersFor(const TSessionRecord& record, LoginStep step);

// The student picked measurement m (1..10): the record keeps it in memory only, the file gets
// it with the next save.
void PickMeasurement(TSessionRecord& record, int m);
