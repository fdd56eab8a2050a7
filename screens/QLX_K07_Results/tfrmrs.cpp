// The results screen's construction: its controls, placed from its layout table, and their
// wiring.
#include "screens/QLX_K07_Results/tfrmrs.h"

#include <QHeaderView>
#include <QtCharts/QChart>

#include "model/results/results_text.h"
#include "screens/QLX_K07_Results/tfrmrs_layout.h"
#include "screens/QLX_K07_Results/tfrmrs_names.h"
#include "screens/shell/accessible_names.h"
#include "screens/shell/form_controls.h"

TFRMRS::TFRMRS(LabSession& session, ScreenManager& screens, TScreen returnTo)
    : SessionScreen(QStringLiteral("Qelti - Vostrelin Experiment - Results"), session, screens),
      returnTo_(returnTo) {
  CreateControls();
  PlaceControls(this, ResultsLayout);
  NameControls(this, ResultsNames);
  if (returnTo == TScreen::ClassView)
    ReturnButton->setAccessibleDescription(QStringLiteral("Back to the class view."));
  connect(SaveTableButton, &QPushButton::clicked, this, &TFRMRS::SaveTableClick);
  connect(SavePlotButton, &QPushButton::clicked, this, &TFRMRS::SavePlotClick);
  connect(ReturnButton, &QPushButton::clicked, this, &TFRMRS::ReturnClick);
}

void TFRMRS::CreateControls() {
  ResultsTable = Named(new QTableWidget(this), QStringLiteral("ResultsTable"));
  QStringList titles;
  for (const std::string& title : ResultColumnTitles()) titles << QString::fromStdString(title);
  ResultsTable->setColumnCount(static_cast<int>(titles.size()));
  ResultsTable->setHorizontalHeaderLabels(titles);
  ResultsTable->verticalHeader()->hide();
  ResultsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ResultsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The arrow keys move from cell to cell; Tab leaves the table for the plot and the buttons.
  ResultsTable->setTabKeyNavigation(false);
  ResultsTable->setWordWrap(false);  // the notes read as whole sentences, on one line

  CreateChart();
  FitSummaryLabel = NewLabel("FitSummaryLabel", QString(), this);
  SaveTableButton = NewButton("SaveTableButton", QStringLiteral("Save table..."), this);
  SavePlotButton = NewButton("SavePlotButton", QStringLiteral("Save plot..."), this);
  ReturnButton = NewButton("ReturnButton", QStringLiteral("Return"), this);
}

void TFRMRS::CreateChart() {
  auto* chart = new QChart();
  chart->legend()->hide();
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(4, 4, 4, 4));
  axisX_ = new QValueAxis(chart);
  axisX_->setTitleText(QStringLiteral("1000 / T (1/K)"));
  axisX_->setLabelFormat(QStringLiteral("%.3f"));
  axisY_ = new QValueAxis(chart);
  axisY_->setTitleText(QStringLiteral("ln(1/\u03C4), \u03C4 in s"));
  axisY_->setLabelFormat(QStringLiteral("%.2f"));
  chart->addAxis(axisX_, Qt::AlignBottom);
  chart->addAxis(axisY_, Qt::AlignLeft);
  ArrheniusChart = Named(new QChartView(chart, this), QStringLiteral("ArrheniusChart"));
  ArrheniusChart->setRenderHint(QPainter::Antialiasing);
}
