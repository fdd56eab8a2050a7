// What the results screen does: shows the session's results, saves the table and the plot,
// leads on to the advanced analysis.
#include <QBuffer>
#include <QPixmap>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <algorithm>

#include "model/results/notebook_reading.h"
#include "model/results/results_text.h"
#include "screens/QLX_K07_Results/tfrmrs.h"
#include "screens/shell/appearance.h"
#include "screens/shell/chart_view.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/export_file.h"
#include "screens/shell/plot_description.h"
#include "screens/shell/read_only_table.h"
#include "screens/shell/screen_manager.h"
#include "screens/shell/table_columns.h"
#include "session/session_record.h"

namespace {

// The plotted area: the points with their error bars and a margin of a tenth on each side; a
// fixed area around room temperature and nanosecond lifetimes while there is no point.
struct PlotRange {
  // The default x range of 3.0 to 3.6 spans about 333 K down to 278 K. The y range of 17 to 21
  // spans τ from about 41 ns down to 0.76 ns.
  double Left = 3.0, Right = 3.6, Bottom = 17.0, Top = 21.0;
};

// The range is seeded from the first point rather than from the defaults, so the defaults never
// widen the range of real points.
PlotRange RangeOf(const std::vector<ArrheniusPoint>& points) {
  if (points.empty()) return {};
  PlotRange range{points[0].InverseTemperature, points[0].InverseTemperature, points[0].LnRate,
                  points[0].LnRate};
  for (const ArrheniusPoint& p : points) {
    range.Left = std::min(range.Left, p.InverseTemperature);
    range.Right = std::max(range.Right, p.InverseTemperature);
    // The vertical extent includes each point's error bar, LnRate ± Sigma.
    range.Bottom = std::min(range.Bottom, p.LnRate - p.Sigma);
    range.Top = std::max(range.Top, p.LnRate + p.Sigma);
  }
  // The minimum margins keep a range from collapsing when all points share one value. For example,
  // one point at x 3.3, LnRate 19 and Sigma 0 gives x 3.295 to 3.305 and y 18.95 to 19.05.
  const double dx = std::max(0.1 * (range.Right - range.Left), 0.005);
  const double dy = std::max(0.1 * (range.Top - range.Bottom), 0.05);
  return {range.Left - dx, range.Right + dx, range.Bottom - dy, range.Top + dy};
}

}  // namespace

// The notebook is read anew on every Refresh, so the table and plot include whatever was saved
// since the screen was last shown.
void TFRMRS::Refresh() {
  const Notebook notebook =
      ReadNotebook(session_.Folder(), session_.Session.SessionReference.Text());
  // results_ must be set before ShowTable and ShowPlot, which read it. The two save handlers also
  // export it later.
  results_ = ComputeResults(session_.Session, notebook);
  ShowTable();
  ShowPlot();
  FitSummaryLabel->setText(QString::fromStdString(FitSummaryText(results_.Fit)));
  // The results stand without the notebook's values; the student is told why they are missing.
  if (!notebook.Problem.empty()) InfoDialog(QString::fromStdString(notebook.Problem));
}

void TFRMRS::ShowTable() {
  std::vector<std::vector<std::string>> rows;
  // Each ResultRow becomes one row of cell strings through ResultCells.
  for (const ResultRow& row : results_.Rows) rows.push_back(ResultCells(row));
  ShowRows(ResultsTable, rows);
  SizeColumnsToContents(ResultsTable);
}

void TFRMRS::ShowPlot() {
  QChart* chart = ArrheniusChart->chart();
  // Removing the old series first keeps a repeated Refresh from stacking points. The axes, created
  // once in CreateChart, remain.
  chart->removeAllSeries();
  const ArrheniusFit& fit = results_.Fit;
  // Each series is attached to the chart and to both stored axes.
  const auto add = [&](QXYSeries* series) { AddSeries(chart, series, axisX_, axisY_); };

  const ChartColours& colours = Look().Chart;
  auto* points = new QScatterSeries();
  points->setMarkerSize(7);
  points->setColor(colours.Points);
  for (const ArrheniusPoint& p : fit.Points) {
    points->append(p.InverseTemperature, p.LnRate);
    // Each point's error bar is its own two-point vertical line series, so the bars are never
    // joined to one another.
    auto* bar = new QLineSeries();  // the error bar, ± σ
    bar->setColor(colours.Points);
    bar->append(p.InverseTemperature, p.LnRate - p.Sigma);
    bar->append(p.InverseTemperature, p.LnRate + p.Sigma);
    add(bar);
  }
  add(points);

  // The range is computed before the line, so the fitted line runs from the plotted area's left
  // edge to its right edge.
  const PlotRange range = RangeOf(fit.Points);
  if (fit.Fitted) {
    auto* line = new QLineSeries();
    line->setColor(colours.Line);
    // For example, with Intercept 40 and Slope -6, the line runs from 22 at x 3.0 to 18.4 at x
    // 3.6.
    for (double x : {range.Left, range.Right}) line->append(x, fit.Intercept + fit.Slope * x);
    add(line);
  }
  axisX_->setRange(range.Left, range.Right);
  axisY_->setRange(range.Bottom, range.Top);
  // applyNiceNumbers may widen the exact range to round tick values.
  axisX_->applyNiceNumbers();
  axisY_->applyNiceNumbers();
  DescribePlot(ArrheniusChart, QStringLiteral("Arrhenius plot"), ArrheniusPlotText(fit));
}

// An empty path ends the handler without writing anything.
void TFRMRS::SaveTableClick() {
  const QString path = SaveFileDialog(
      {QStringLiteral("csv"), QStringLiteral("results"), QStringLiteral("CSV file (*.csv)")});
  if (path.isEmpty()) return;
  SaveExportBytes(path, ResultsCsv(results_));
}

void TFRMRS::SavePlotClick() {
  const QString path = SaveFileDialog(
      {QStringLiteral("png"), QStringLiteral("plot"), QStringLiteral("PNG image (*.png)")});
  if (path.isEmpty()) return;
  // The chart is grabbed and encoded to PNG in memory, so the file itself is written through
  // SaveExportBytes, as the table is.
  QByteArray png;
  QBuffer buffer(&png);
  // If the buffer cannot open or the encoding fails, the student is told and no file is written.
  if (!buffer.open(QIODevice::WriteOnly) || !ArrheniusChart->grab().save(&buffer, "PNG")) {
    InfoDialog(ExportFailed);
    return;
  }
  SaveExportBytes(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

// AdvancedButton is hidden when the screen was opened from the class view, so this runs only for
// the program's own session.
void TFRMRS::AdvancedClick() {
  screens_.ShowScreen(TScreen::AdvancedAnalysis);
}

// returnTo_ is fixed at construction: either session control or the class view.
void TFRMRS::ReturnClick() {
  screens_.ShowScreen(returnTo_);
}
