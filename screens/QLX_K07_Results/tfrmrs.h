#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include "model/lab/lab_session.h"
#include "model/results/session_results.h"
#include "screens/shell/screen_manager.h"
#include "screens/shell/session_screen.h"

// The results screen: a table of the measurements that hold anything (temperature, wavelengths,
// counts, lifetime with its uncertainty, chi-squared and plain-word notes), the Arrhenius plot
// of ln(1/τ) against 1000/T with error bars and the fitted line, and beneath it the activation
// energy or what the fit still needs. Everything shown is the core's (ComputeResults over the
// session record and its notebook); the form shows it and saves it. Construction in tfrmrs.cpp,
// handlers and showing in tfrmrs_actions.cpp.
class TFRMRS : public SessionScreen {
  Q_OBJECT

 public:
  // Its Return goes back to the screen it is opened from: session control, or the class view
  // for a student's results.
  TFRMRS(LabSession& session, ScreenManager& screens, TScreen returnTo = TScreen::SessionControl);

  // Showing (tfrmrs_actions.cpp): the results computed afresh from the record and the notebook.
  void Refresh() override;

  QTableWidget* ResultsTable;
  QChartView* ArrheniusChart;
  QLabel* FitSummaryLabel;
  QPushButton* SaveTableButton;
  QPushButton* SavePlotButton;
  QPushButton* AdvancedButton;
  QPushButton* ReturnButton;

 public slots:
  // Event handlers (tfrmrs_actions.cpp).
  void SaveTableClick();
  void SavePlotClick();
  void AdvancedClick();
  void ReturnClick();

 private:
  // Construction (tfrmrs.cpp).
  void CreateControls();
  void CreateChart();

  // Showing (tfrmrs_actions.cpp).
  void ShowTable();
  void ShowPlot();

  QValueAxis* axisX_ = nullptr;  // 1000/T
  QValueAxis* axisY_ = nullptr;  // ln(1/τ)
  SessionResults results_;
  TScreen returnTo_;
};
