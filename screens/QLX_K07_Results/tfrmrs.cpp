// The results screen's construction: its controls, placed from its layout table, and their
// wiring.
#include "screens/QLX_K07_Results/tfrmrs.h"

#include <QHeaderView>
#include <QtCharts/QChart>

#include "model/results/results_text.h"
#include "screens/QLX_K07_Results/tfrmrs_layout.h"
#include "screens/shell/form_controls.h"

TFRMRS::TFRMRS(LabSession& session, ScreenManager& screens)
    : ScreenForm(QStringLiteral("Qelti - Vostrelin Experiment - Results"), QSize(620, 600),
                 Qt::cyan),
      session_(session),
      screens_(screens) {
  CreateControls();
  PlaceControls(this, ResultsLayout);
  connect(Button1, &QPushButton::clicked, this, &TFRMRS::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TFRMRS::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TFRMRS::Button3Click);
}

void TFRMRS::CreateControls() {
  TableWidget1 = Named(new QTableWidget(this), QStringLiteral("TableWidget1"));
  QStringList titles;
  for (const std::string& title : ResultColumnTitles()) titles << QString::fromStdString(title);
  TableWidget1->setColumnCount(static_cast<int>(titles.size()));
  TableWidget1->setHorizontalHeaderLabels(titles);
  TableWidget1->verticalHeader()->hide();
  TableWidget1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TableWidget1->setSelectionBehavior(QAbstractItemView::SelectRows);
  TableWidget1->setWordWrap(true);
  TableWidget1->horizontalHeader()->setStretchLastSection(true);
  const int widths[] = {30, 118, 58, 58, 50, 92, 44};  // pixels; the notes take the rest
  for (int column = 0; column < static_cast<int>(std::size(widths)); ++column)
    TableWidget1->setColumnWidth(column, widths[column]);

  CreateChart();
  Label1 = NewLabel("Label1", QString(), this);
  Button1 = NewButton("Button1", QStringLiteral("Save table..."), this);
  Button2 = NewButton("Button2", QStringLiteral("Save plot..."), this);
  Button3 = NewButton("Button3", QStringLiteral("Return"), this);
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
  ChartView1 = Named(new QChartView(chart, this), QStringLiteral("ChartView1"));
  ChartView1->setRenderHint(QPainter::Antialiasing);
}
