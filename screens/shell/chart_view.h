#pragma once

#include <QString>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>
#include <QtCharts/QXYSeries>

// The charts of the fixed forms (Qt Charts), built alike.

// A named, antialiased view of an empty chart with square corners, narrow margins and no legend.
QChartView* NewChartView(const char* name, QWidget* parent);

// A value axis with its title and label format ("%.3f"), added to the chart at the side.
QValueAxis* AddValueAxis(QChart* chart, const QString& title, const QString& format,
                         Qt::Alignment side);

// Adds the series to the chart, drawn against the two axes.
void AddSeries(QChart* chart, QXYSeries* series, QAbstractAxis* x, QAbstractAxis* y);
