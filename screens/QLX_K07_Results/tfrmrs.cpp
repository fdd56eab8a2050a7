// The results screen's construction: its controls, placed from its layout table, and their
// wiring.
#include "screens/QLX_K07_Results/tfrmrs.h"

#include "model/results/results_text.h"
#include "screens/QLX_K07_Results/tfrmrs_layout.h"
#include "screens/QLX_K07_Results/tfrmrs_names.h"
#include "screens/shell/accessible_names.h"
#include "screens/shell/chart_view.h"
#include "screens/shell/form_controls.h"
#include "screens/shell/read_only_table.h"

// The title goes to the base screen. returnTo is kept so that ReturnClick shows whichever screen
// the results were opened from.
TFRMRS::TFRMRS(LabSession& session, ScreenManager& screens, TScreen returnTo)
    : SessionScreen(QStringLiteral("Qelti - Vostrelin Experiment - Results"), session, screens),
      returnTo_(returnTo) {
  // The controls are created first, because the layout and name tables refer to them by the object
  // names given in CreateControls.
  CreateControls();
  PlaceControls(this, ResultsLayout);
  NameControls(this, ResultsNames);
  // This replaces the "Back to session control." description set from ResultsNames, so it must
  // come after NameControls.
  if (returnTo == TScreen::ClassView) {
    ReturnButton->setAccessibleDescription(QStringLiteral("Back to the class view."));
    // The advanced analysis works on the program's own session, not on the one viewed here.
    AdvancedButton->hide();
  }
  connect(SaveTableButton, &QPushButton::clicked, this, &TFRMRS::SaveTableClick);
  connect(SavePlotButton, &QPushButton::clicked, this, &TFRMRS::SavePlotClick);
  connect(AdvancedButton, &QPushButton::clicked, this, &TFRMRS::AdvancedClick);
  connect(ReturnButton, &QPushButton::clicked, this, &TFRMRS::ReturnClick);
}

void TFRMRS::CreateControls() {
  // The column headings are fixed here. The rows are filled later by ShowTable on each Refresh.
  ResultsTable = NewReadOnlyTable("ResultsTable", ResultColumnTitles(), this);
  CreateChart();
  FitSummaryLabel = NewLabel("FitSummaryLabel", QString(), this);
  SaveTableButton = NewButton("SaveTableButton", QStringLiteral("Save table..."), this);
  SavePlotButton = NewButton("SavePlotButton", QStringLiteral("Save plot..."), this);
  AdvancedButton = NewButton("AdvancedButton", QStringLiteral("Advanced..."), this);
  ReturnButton = NewButton("ReturnButton", QStringLiteral("Return"), this);
}

// Both axes are kept in members so that ShowPlot can attach every new series to them and set their
// ranges. The x axis labels carry three decimals and the y axis labels two.
void TFRMRS::CreateChart() {
  ArrheniusChart = NewChartView("ArrheniusChart", this);
  QChart* chart = ArrheniusChart->chart();
  axisX_ = AddValueAxis(chart, QStringLiteral("1000 / T (1/K)"), QStringLiteral("%.3f"),
                        Qt::AlignBottom);
  axisY_ = AddValueAxis(chart, QStringLiteral("ln(1/\u03C4), \u03C4 in s"), QStringLiteral("%.2f"),
                        Qt::AlignLeft);
}
