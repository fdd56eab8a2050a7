// What the advanced analysis screen does: shows the likelihood fits of the session's decays and
// their global fit, switches the pile-up in that fit's model, saves the raw data.
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <algorithm>

#include "model/advanced/advanced_text.h"
#include "model/advanced/linked_arrhenius.h"
#include "model/advanced/raw_data_csv.h"
#include "model/results/session_results.h"
#include "screens/QLX_K07_AdvancedAnalysis/tfrmaa.h"
#include "screens/shell/appearance.h"
#include "screens/shell/chart_view.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/export_file.h"
#include "screens/shell/plot_description.h"
#include "screens/shell/read_only_table.h"
#include "screens/shell/screen_manager.h"

namespace {

// The points the global law's curve is drawn through across the Arrhenius plot.
constexpr int LawPoints = 16;

// A span of the plot with a tenth of it (at least the given least margin) added on each side.
struct Span {
  double Low = 0.0;
  double High = 0.0;
};

Span Widened(const std::vector<double>& values, double leastMargin) {
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  const double margin = std::max(0.1 * (*high - *low), leastMargin);
  return {*low - margin, *high + margin};
}

QLineSeries* NewLine(const QString& name, const QColor& colour, qreal width) {
  auto* line = new QLineSeries();
  line->setName(name);
  QPen pen(colour);
  pen.setWidthF(width);
  line->setPen(pen);
  return line;
}

QScatterSeries* NewPoints(const QString& name, const QColor& colour,
                          QScatterSeries::MarkerShape shape) {
  auto* points = new QScatterSeries();
  points->setName(name);
  points->setColor(colour);
  points->setBorderColor(colour);
  points->setMarkerShape(shape);
  points->setMarkerSize(7);
  return points;
}

// The legend names each kind of line once: it shows the markers of the given series only.
void ShowInLegend(QChart* chart, const QList<QAbstractSeries*>& named) {
  for (QLegendMarker* marker : chart->legend()->markers())
    marker->setVisible(named.contains(marker->series()));
}

}  // namespace

Notebook TFRMAA::ReadSessionNotebook() const {
  return ReadNotebook(session_.Folder(), session_.Session.SessionReference.Text());
}

void TFRMAA::Refresh() {
  const TSessionRecord& record = session_.Session;
  // The results screen, the only way here, has already told of a notebook it could not read.
  const Notebook notebook = ReadSessionNotebook();
  comparisons_ = CompareLifetimes(record, notebook);
  linked_ = LinkedDecays(record, notebook);
  twoStep_ = ComputeResults(record, notebook).Fit;
  ShowTable();
  ShowGlobalFit();
}

void TFRMAA::ShowTable() {
  std::vector<std::vector<std::string>> rows;
  for (const LifetimeComparison& row : comparisons_) rows.push_back(ComparisonCells(row));
  ShowRows(ComparisonTable, rows);
  ComparisonTable->resizeColumnsToContents();
}

void TFRMAA::ShowGlobalFit() {
  const bool pileUp = PileUpCheckBox->isChecked();
  fit_ = FitGlobally(linked_.Decays, pileUp);
  GlobalFitLabel->setText(QString::fromStdString(GlobalFitText(fit_)));
  FitReportView->setPlainText(QString::fromStdString(FitReportText(fit_, linked_, pileUp)));
  ShowDecays();
  ShowArrhenius();
}

// Each linked decay's counts over its decay range against the time of its channels, (c − 1) ×
// its time calibration, and the recorded expectation the global fit gives it; channels without
// counts have no place on the logarithmic scale.
void TFRMAA::ShowDecays() {
  QChart* chart = DecayChart->chart();
  chart->removeAllSeries();
  const ChartColours& colours = Look().Chart;
  QList<QAbstractSeries*> named;
  std::vector<double> times;
  std::vector<double> counts;
  const std::vector<GlobalDecayFit> none;
  const std::vector<MeasuredDecay>& decays = linked_.Decays;
  for (const GlobalDecayFit& fitted : fit_.Fit ? fit_.Fit->Decays : none) {
    const auto decay = std::find_if(decays.begin(), decays.end(), [&](const MeasuredDecay& d) {
      return d.Measurement == fitted.Measurement;
    });
    if (decay == decays.end()) continue;
    QList<QPointF> measured;
    QList<QPointF> expected;
    for (int c = decay->DecayLow; c <= decay->DecayHigh; ++c) {
      const double time = (c - 1) * decay->TimeCalibration;
      if (decay->Decay[c] > 0) measured.append({time, double(decay->Decay[c])});
      const auto k = static_cast<std::size_t>(c - fitted.DecayLow);
      if (k < fitted.Expected.size() && fitted.Expected[k] > 0.0)
        expected.append({time, fitted.Expected[k]});
    }
    for (const QPointF& p : measured) {
      times.push_back(p.x());
      counts.push_back(p.y());
    }
    QLineSeries* counted = NewLine(QStringLiteral("Counts"), colours.Points, 1.0);
    QLineSeries* law = NewLine(QStringLiteral("Global fit"), colours.Line, 2.0);
    counted->replace(measured);
    law->replace(expected);
    for (QLineSeries* series : {counted, law}) AddSeries(chart, series, decayTime_, decayCounts_);
    if (named.isEmpty()) named = {counted, law};
  }
  ShowInLegend(chart, named);
  if (!times.empty()) {
    decayTime_->setRange(*std::min_element(times.begin(), times.end()),
                         *std::max_element(times.begin(), times.end()));
    decayCounts_->setRange(0.5, 2.0 * *std::max_element(counts.begin(), counts.end()));
  }
  DescribePlot(DecayChart, QStringLiteral("Linked decays"), LinkedDecaysPlotText(fit_, decays));
}

// The linked lifetimes on the global law, and the saved lifetimes on the results screen's
// two-step line.
void TFRMAA::ShowArrhenius() {
  QChart* chart = ArrheniusChart->chart();
  chart->removeAllSeries();
  const ChartColours& colours = Look().Chart;
  const std::vector<ArrheniusPoint> linked =
      fit_.Fit ? LinkedArrheniusPoints(*fit_.Fit) : std::vector<ArrheniusPoint>{};
  std::vector<double> xs;
  std::vector<double> ys;
  QScatterSeries* linkedPoints = NewPoints(QStringLiteral("Linked lifetimes"), colours.Points,
                                           QScatterSeries::MarkerShapeCircle);
  QScatterSeries* savedPoints = NewPoints(QStringLiteral("Saved lifetimes"), colours.Line,
                                          QScatterSeries::MarkerShapeRectangle);
  const auto plot = [&](const std::vector<ArrheniusPoint>& points, QScatterSeries* series) {
    for (const ArrheniusPoint& p : points) {
      series->append(p.InverseTemperature, p.LnRate);
      xs.push_back(p.InverseTemperature);
      ys.push_back(p.LnRate);
    }
  };
  plot(linked, linkedPoints);
  plot(twoStep_.Points, savedPoints);
  QList<QAbstractSeries*> named;
  if (!xs.empty()) {
    const Span across = Widened(xs, 0.005);
    if (fit_.Fit) {
      QLineSeries* law = NewLine(QStringLiteral("Global fit"), colours.Points, 2.0);
      for (int k = 0; k < LawPoints; ++k) {
        const double x = across.Low + (across.High - across.Low) * k / (LawPoints - 1);
        law->append(x, LinkedLnRate(*fit_.Fit, x));
      }
      AddSeries(chart, law, inverseTemperature_, lnRate_);
      named.append(law);
    }
    if (twoStep_.Fitted) {
      QLineSeries* line = NewLine(QStringLiteral("Two-step line"), colours.Line, 2.0);
      QPen dashed = line->pen();
      dashed.setStyle(Qt::DashLine);
      line->setPen(dashed);
      for (double x : {across.Low, across.High})
        line->append(x, twoStep_.Intercept + twoStep_.Slope * x);
      AddSeries(chart, line, inverseTemperature_, lnRate_);
      named.append(line);
    }
    const Span up = Widened(ys, 0.05);
    inverseTemperature_->setRange(across.Low, across.High);
    lnRate_->setRange(up.Low, up.High);
    inverseTemperature_->applyNiceNumbers();
    lnRate_->applyNiceNumbers();
  }
  for (QScatterSeries* points : {linkedPoints, savedPoints})
    AddSeries(chart, points, inverseTemperature_, lnRate_);
  ShowInLegend(chart, named);
  DescribePlot(ArrheniusChart, QStringLiteral("Arrhenius plot of the linked lifetimes"),
               LinkedArrheniusPlotText(fit_, twoStep_));
}

void TFRMAA::PileUpClick() {
  ShowGlobalFit();
}

void TFRMAA::SaveDataClick() {
  const QString name =
      QString::fromStdString(session_.Session.SessionReference.Utf8()) + QStringLiteral("-data");
  const QString path =
      SaveFileDialog({QStringLiteral("csv"), name, QStringLiteral("CSV file (*.csv)")});
  if (path.isEmpty()) return;
  SaveExportBytes(path, RawDataCsv(session_.Session, ReadSessionNotebook()));
}

void TFRMAA::ReturnClick() {
  screens_.ShowScreen(TScreen::Results);
}
