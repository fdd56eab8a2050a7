/*
 * Builders that give the fixed forms' charts a common look: a configured view, titled axes, and
 * series attached to those axes.
 */
#include "screens/shell/chart_view.h"

#include <QtCharts/QChart>

#include "screens/shell/form_controls.h"

QChartView* NewChartView(const char* name, QWidget* parent) {
  auto* chart = new QChart();
  chart->legend()->hide();
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(4, 4, 4, 4));
  auto* view = Named(new QChartView(chart, parent), QString::fromLatin1(name));
  view->setRenderHint(QPainter::Antialiasing);
  return view;
}

QValueAxis* AddValueAxis(QChart* chart, const QString& title, const QString& format,
                         Qt::Alignment side) {
  // The axis is parented to the chart, so it lives as long as the chart does.
  auto* axis = new QValueAxis(chart);
  axis->setTitleText(title);
  axis->setLabelFormat(format);
  chart->addAxis(axis, side);
  return axis;
}

void AddSeries(QChart* chart, QXYSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  // The series joins the chart before it is attached to the axes, which the chart must already
  // hold.
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}
