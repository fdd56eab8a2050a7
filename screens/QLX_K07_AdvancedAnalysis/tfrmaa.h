#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <optional>
#include <vector>

#include "model/advanced/global_fit.h"
#include "model/advanced/session_decays.h"
#include "model/lab/lab_session.h"
#include "model/results/arrhenius_fit.h"
#include "model/results/notebook_reading.h"
#include "screens/shell/screen_manager.h"
#include "screens/shell/session_screen.h"

// The advanced analysis screen, reached from the results screen: a table of the analysed
// measurements (the student's saved lifetime and chi-squared beside the maximum-likelihood
// lifetimes with and without the counter's pile-up in the model, and the conversions per pulse);
// the global fit of the decays linked by the temperature law, its pile-up switched by a check
// box, with Ea, its standard error and 95 % profile-likelihood interval, and beneath it the fit's
// report (deviances beside their expectations, what a far one means, the decays left out and
// what is noted of the others); the linked decays with
// their fits, and the Arrhenius plot of the linked lifetimes beside the results screen's
// two-step line. Everything shown is the core's, over the session record and its notebook; the
// screen writes nothing into the record, and "Save data..." writes the raw data as CSV.
// Construction in tfrmaa.cpp, handlers and showing in tfrmaa_actions.cpp.
class TFRMAA : public SessionScreen {
  Q_OBJECT

 public:
  TFRMAA(LabSession& session, ScreenManager& screens);

  // Showing (tfrmaa_actions.cpp): everything computed afresh from the record and the notebook.
  void Refresh() override;

  QTableWidget* ComparisonTable;
  QCheckBox* PileUpCheckBox;  // ticked: the global fit's model holds the pile-up
  QLabel* GlobalFitLabel;
  QPlainTextEdit* FitReportView;  // read-only; reached by Tab so its lines can be read
  QChartView* DecayChart;
  QChartView* ArrheniusChart;
  QPushButton* SaveDataButton;
  QPushButton* ReturnButton;

 public slots:
  // Event handlers (tfrmaa_actions.cpp).
  void PileUpClick();
  void SaveDataClick();
  void ReturnClick();

 private:
  // Construction (tfrmaa.cpp).
  void CreateControls();
  void CreateCharts();

  // Showing (tfrmaa_actions.cpp).
  Notebook ReadSessionNotebook() const;
  void ShowTable();
  void ShowGlobalFit();
  void ShowDecays();
  void ShowArrhenius();

  QValueAxis* decayTime_ = nullptr;           // ns
  QLogValueAxis* decayCounts_ = nullptr;      // counts per channel
  QValueAxis* inverseTemperature_ = nullptr;  // 1000/T
  QValueAxis* lnRate_ = nullptr;              // ln(1/τ)
  std::vector<LifetimeComparison> comparisons_;
  LinkedSession linked_;
  ArrheniusFit twoStep_;
  GlobalFitOutcome fit_;
};
