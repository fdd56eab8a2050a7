#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtCharts/QLineSeries>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "e2e/arrhenius_road.h"
#include "e2e/road_steps.h"
#include "harness/recorded_class.h"
#include "model/advanced/advanced_text.h"
#include "model/advanced/global_fit.h"
#include "model/advanced/session_decays.h"
#include "model/results/notebook_reading.h"
#include "screens/QLX_K07_AdvancedAnalysis/tfrmaa.h"
#include "screens/QLX_K07_AdvancedAnalysis/tfrmaa_layout.h"
#include "screens/QLX_K07_Results/tfrmrs.h"
#include "screens/shell/appearance.h"
#include "screens/shell/form_font.h"
#include "screens/shell/screen_manager.h"
#include "session/session_folder.h"
#include "session/session_record.h"
#include "support/accessible_text.h"
#include "support/layout_check.h"
#include "support/notebook_lines.h"
#include "support/saved_session.h"
#include "support/screen_bench.h"

namespace {

// Each curve counted for 3 s: some 30,000 counts in each decay, enough for every fit to find
// its lifetime, and quick to record.
constexpr int RecordedTicks = 30;
// The decays of the shifted prompt's test: 20 s each, and the shift, channels.
constexpr int RichTicks = 200;
constexpr int PromptShift = 5;

// Session ABC as the engine records it: measurement 1 at the session's lowest temperature and 2
// at its highest, each prompt and decay analysed; the notebook with the lamp pulses. Recorded
// once for all the tests.
const RecordedSession& TwoRecordedDecays() {
  static const RecordedSession session = RecordSession("ABC", "A. Student", 2, RecordedTicks);
  return session;
}

void Click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton);
}

// Tab from the control that has the focus until the control has it; false when a round of
// the form's controls does not reach it.
bool TabTo(const QWidget* control) {
  for (int press = 0; press < 12 && QApplication::focusWidget() != control; ++press)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  return QApplication::focusWidget() == control;
}

// "Ea = 6.213 ± 0.031 kJ/mol, ..." read back as numbers; false when the text shows none.
bool ReadShownEnergy(const QString& text, double& energy, double& sigma) {
  static const QRegularExpression shown(QStringLiteral("^Ea = (\\S+) ± (\\S+) kJ/mol"));
  const QRegularExpressionMatch match = shown.match(text);
  bool read = match.hasMatch();
  if (read) energy = match.captured(1).toDouble(&read);
  if (read) sigma = match.captured(2).toDouble(&read);
  return read;
}

// "4.812 ± 0.010" read back as the lifetime.
double LifetimeOf(const QString& cell) {
  return cell.section(QStringLiteral(" ± "), 0, 0).toDouble();
}

// The independent global fit. The model is the one the screen states: the prompt undone of its
// pile-up (below), less its mean over the background range, reconvolved from the first channel
// after the background range, M_j = sum_(i<=j) prompt_i q^(j-i), q = exp(-w/tau), and compared
// with the counts over the decay range only; in each lamp pulse channel j would convert with the
// chance u_j = alpha M_j + beta. The counting rules keep a pulse's first conversion, so of S
// pulses channel j records S u_j prod_(i<j) (1 - u_i) on average. Before the decay range the
// chances are the counts inverted by the same rule, u_i = n_i / (S prod_(k<i) (1 - u_k)); beta
// is their mean over the background range; the prompt is inverted by the same rule with its own
// pulses. S of each counting is its counts over the conversions per pulse the notebook
// recorded. Poisson deviance summed over the decays, the lifetimes linked by
// tau(T) = tau_low exp((Ea / R)(1/T - 1/T_low)), T = t + 273 K; each amplitude by bisection on its
// score, ln tau_low and Ea by golden-section searches.
namespace independent {

constexpr double R = 0.008314472;  // kJ/(mol K)
constexpr double Golden = 0.6180339887498949;

struct Decay {
  double TemperatureC = 0.0;
  double Pulses = 0.0;         // S
  double Width = 0.0;          // ns per channel
  std::vector<double> Prompt;  // from the first channel after the background range
  std::size_t Lead = 0;        // of them before the decay range
  std::vector<double> Counts;
  double Beta = 0.0;
  double Entry = 1.0;  // the share of pulses that reach the range without a conversion
};

double PulsesOf(const CountedCurve& counted, const Histogram& counts) {
  double total = 0.0;
  for (const std::int32_t n : counts) total += n;
  return total / *counted.ConversionsPerPulse;
}

// Each channel's counts divided by the share of pulses that reach it without a conversion.
std::vector<double> Undone(const Histogram& counts, double pulses) {
  std::vector<double> undone(ChannelCount + 1, 0.0);
  double entry = 1.0;
  for (int c = 1; c <= ChannelCount; ++c) {
    undone[c] = counts[c] / entry;
    entry *= 1.0 - undone[c] / pulses;
  }
  return undone;
}

Decay Read(const TSessionRecord& r, const Notebook& notebook, int m) {
  const CountedCurve& counted = *notebook.Measurements[m].Decay;
  Decay d;
  d.TemperatureC = (*counted.TemperatureMinC + *counted.TemperatureMaxC) / 2.0;
  d.Pulses = PulsesOf(counted, r.DecayCounts[m]);
  const std::vector<double> prompt =
      Undone(r.PromptCounts[m], PulsesOf(*notebook.Measurements[m].Prompt, r.PromptCounts[m]));
  d.Width = r.AnaTimeCalibration[m];
  const int backgroundLow = r.AnaBackgroundLow[m];
  const int backgroundHigh = r.AnaBackgroundHigh[m];
  const double backgroundChannels = backgroundHigh - backgroundLow + 1;
  double promptLevel = 0.0;
  for (int c = 1; c < r.AnaDecayLow[m]; ++c) {
    const double u = r.DecayCounts[m][c] / (d.Pulses * d.Entry);
    if (c >= backgroundLow && c <= backgroundHigh) {
      d.Beta += u / backgroundChannels;
      promptLevel += prompt[c] / backgroundChannels;
    }
    d.Entry *= 1.0 - u;
  }
  for (int c = backgroundHigh + 1; c <= r.AnaDecayHigh[m]; ++c)
    d.Prompt.push_back(prompt[c] - promptLevel);
  d.Lead = static_cast<std::size_t>(r.AnaDecayLow[m] - backgroundHigh - 1);
  for (int c = r.AnaDecayLow[m]; c <= r.AnaDecayHigh[m]; ++c)
    d.Counts.push_back(r.DecayCounts[m][c]);
  return d;
}

// M_j over the decay range.
std::vector<double> Shape(const Decay& d, double tau) {
  const double q = std::exp(-d.Width / tau);
  std::vector<double> shape;
  double running = 0.0;
  for (std::size_t i = 0; i < d.Prompt.size(); ++i) {
    running = running * q + d.Prompt[i];
    if (i >= d.Lead) shape.push_back(running);
  }
  return shape;
}

// The recorded expectation of each channel, and how it moves with alpha (d m / d alpha).
template <typename Visit>
void Expect(const Decay& d, const std::vector<double>& shape, double alpha, Visit visit) {
  double survival = d.Entry;
  double slope = 0.0;  // d ln(survival) / d alpha
  for (std::size_t j = 0; j < shape.size(); ++j) {
    const double u = alpha * shape[j] + d.Beta;
    const double m = std::max(d.Pulses * u * survival, 1e-300);
    visit(j, m, d.Pulses * survival * shape[j] + m * slope);
    slope -= shape[j] / (1.0 - u);
    survival *= 1.0 - u;
  }
}

// The deviance of one decay at its lifetime, alpha chosen where d deviance / d alpha = 0.
double Deviance(const Decay& d, double tau) {
  const std::vector<double> shape = Shape(d, tau);
  double counts = 0.0;
  double area = 0.0;
  for (std::size_t j = 0; j < shape.size(); ++j) {
    counts += d.Counts[j];
    area += shape[j];
  }
  const double guess = (counts / d.Pulses - d.Beta * double(shape.size())) / area;
  double low = 0.5 * guess;
  double high = 2.0 * guess;
  while (high - low > 1e-9 * guess) {
    const double alpha = (low + high) / 2.0;
    double score = 0.0;
    Expect(d, shape, alpha,
           [&](std::size_t j, double m, double dm) { score += (1.0 - d.Counts[j] / m) * dm; });
    (score > 0.0 ? high : low) = alpha;
  }
  double deviance = 0.0;
  Expect(d, shape, (low + high) / 2.0, [&](std::size_t j, double m, double) {
    const double n = d.Counts[j];
    deviance += 2.0 * (m - n + (n > 0.0 ? n * std::log(n / m) : 0.0));
  });
  return deviance;
}

double LeastOf(const std::function<double(double)>& f, double low, double high, double tolerance) {
  double a = high - Golden * (high - low);
  double b = low + Golden * (high - low);
  double fa = f(a);
  double fb = f(b);
  while (high - low > tolerance) {
    if (fa < fb) {
      high = b;
      b = a;
      fb = fa;
      a = high - Golden * (high - low);
      fa = f(a);
    } else {
      low = a;
      a = b;
      fa = fb;
      b = low + Golden * (high - low);
      fb = f(b);
    }
  }
  return (low + high) / 2.0;
}

struct Fit {
  std::vector<Decay> Decays;
  double LowestC = 0.0;
  double LnTauStart = 0.0;

  double Summed(double energy, double lnTauLow) const {
    double sum = 0.0;
    for (const Decay& d : Decays) {
      const double inverse = 1.0 / (d.TemperatureC + 273.0) - 1.0 / (LowestC + 273.0);
      sum += Deviance(d, std::exp(lnTauLow + energy / R * inverse));
    }
    return sum;
  }

  // The deviance with ln tau_low at its best for the energy.
  double Profile(double energy) const {
    const auto at = [&](double lnTau) { return Summed(energy, lnTau); };
    return at(LeastOf(at, LnTauStart - 0.3, LnTauStart + 0.3, 1e-6));
  }
};

}  // namespace independent

}  // namespace

class AdvancedAnalysisTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ScreenBench> bench;
  TFRMRS* rs = nullptr;
  TFRMAA* aa = nullptr;

  void Screens() {
    bench->CreateAllScreens();
    rs = bench->program->Results.get();
    aa = bench->program->AdvancedAnalysis.get();
  }

  // The recorded session is the program's, its notebook in the session folder.
  void UseRecordedSession(const std::string& notebook) {
    bench->Session = *TwoRecordedDecays().Record;
    WriteNotebookOfABC(notebook);
  }

  void UseRecordedSession() {
    UseRecordedSession(NotebookWithCounting(TwoRecordedDecays(), RecordedTicks));
  }

  // From the results screen by its "Advanced..." button.
  void Open() {
    bench->ArriveAt(TScreen::Results, rs);
    Click(rs->AdvancedButton);
    QVERIFY(QTest::qWaitForWindowActive(aa));
  }

  QString Cell(int row, int column) const {
    const QTableWidgetItem* item = aa->ComparisonTable->item(row, column);
    return item != nullptr ? item->text() : QString();
  }

  QString Scratch(const QString& name) const {
    return QDir(QString::fromStdString(bench->folder.Path().string())).filePath(name);
  }

  // What the screen should show of the global fit with the pile-up in its model or not.
  QString GlobalFitOfTheRecord(bool pileUp) const {
    const Notebook notebook = ReadNotebook(WorkingSessionFolder, "ABC");
    return QString::fromStdString(
        GlobalFitText(FitGlobally(LinkedDecays(bench->Session, notebook).Decays, pileUp)));
  }

 private slots:
  void initTestCase() { UseFormFont(); }

  void init() {
    bench = std::make_unique<ScreenBench>();
    FillPreparedSession(bench->Session);
    Screens();
  }

  void cleanup() { bench.reset(); }

  void theFormHasItsCaptionSizeColourAndLayout() {
    UseRecordedSession();
    Open();
    QCOMPARE(aa->windowTitle(), QStringLiteral("Qelti - Vostrelin Experiment - Advanced Analysis"));
    QCOMPARE(aa->size(), QSize(620, 600));
    QCOMPARE(aa->minimumSize(), aa->maximumSize());
    QCOMPARE(aa->palette().color(QPalette::Window), QColor(Qt::cyan));
    QCOMPARE(LayoutProblems(*aa, AdvancedAnalysisLayout), QStringList());
    QCOMPARE(aa->PileUpCheckBox->text(), QStringLiteral("Pile-up in the model"));
    QVERIFY(aa->PileUpCheckBox->isChecked());
    QCOMPARE(aa->SaveDataButton->text(), QStringLiteral("Save data..."));
    QCOMPARE(aa->ReturnButton->text(), QStringLiteral("Return"));
    QCOMPARE(aa->ComparisonTable->editTriggers(), QAbstractItemView::NoEditTriggers);
  }

  // "Advanced..." leads here and "Return" back, by the mouse and by the keyboard alone.
  void opensFromTheResultsAndReturnsToThem() {
    UseRecordedSession();
    Open();
    QCOMPARE(VisibleScreens(*bench->program), QList<ScreenForm*>{aa});
    QCOMPARE(bench->recorder.notes.last(), QStringLiteral("Advanced analysis activated"));
    Click(aa->ReturnButton);
    QCOMPARE(VisibleScreens(*bench->program), QList<ScreenForm*>{rs});

    QVERIFY(QTest::qWaitForWindowActive(rs));
    QVERIFY(TabTo(rs->AdvancedButton));
    QTest::keyClick(rs->AdvancedButton, Qt::Key_Space);
    QVERIFY(QTest::qWaitForWindowActive(aa));
    QCOMPARE(VisibleScreens(*bench->program), QList<ScreenForm*>{aa});
    QVERIFY(TabTo(aa->ReturnButton));
    QTest::keyClick(aa->ReturnButton, Qt::Key_Space);
    QCOMPARE(VisibleScreens(*bench->program), QList<ScreenForm*>{rs});
  }

  // One row per analysed measurement: what the record saved, what the notebook recorded, and
  // the likelihood's lifetimes, the pile-up taken into the model lengthening the lifetime.
  void theTableSetsTheLikelihoodBesideTheSavedAnalysis() {
    UseRecordedSession();
    const TSessionRecord& record = bench->Session;
    Open();
    QCOMPARE(aa->ComparisonTable->rowCount(), 2);
    const Notebook notebook = ReadNotebook(WorkingSessionFolder, "ABC");
    for (int m = 1; m <= 2; ++m) {
      const int row = m - 1;
      QCOMPARE(Cell(row, 0), QString::number(m));
      QCOMPARE(Cell(row, 1).toDouble(), RecordedTemperature(record, m, 2));
      QVERIFY(std::abs(Cell(row, 2).toDouble() - record.AnaLifetime[m]) <= 0.00051);
      QVERIFY(std::abs(Cell(row, 3).toDouble() - record.AnaChiSquared[m]) <= 0.00051);
      const double withPileUp = LifetimeOf(Cell(row, 4));
      const double without = LifetimeOf(Cell(row, 5));
      QVERIFY2(without > 0.0 && without < withPileUp,
               qPrintable(Cell(row, 4) + " " + Cell(row, 5)));
      // Both near the session's law: τ = τ(Tmin) exp((Ea / R)(1/T − 1/Tmin)), T in kelvin
      // from 273, for decays of some 5 % of the pulses converted and prompts of their own
      // pile-up.
      const double law =
          record.LifetimeAtMinTemp * std::exp(record.ActivationEnergy / independent::R *
                                              (1.0 / (RecordedTemperature(record, m, 2) + 273.0) -
                                               1.0 / (record.MinTemperature + 273.0)));
      for (const double lifetime : {withPileUp, without})
        QVERIFY2(std::abs(lifetime / law - 1.0) < 0.03,
                 qPrintable(QStringLiteral("%1 against the law's %2").arg(lifetime).arg(law)));
      // The likelihood's deviance beside its expectation, both near the channels of the range.
      const QStringList deviance = Cell(row, 6).split(QStringLiteral(" / "));
      QCOMPARE(deviance.size(), 2);
      const double channels = record.AnaDecayHigh[m] - record.AnaDecayLow[m] + 1;
      QVERIFY2(deviance[1].toDouble() > 0.2 * channels && deviance[1].toDouble() < 1.1 * channels,
               qPrintable(Cell(row, 6)));
      // The share of lamp pulses that gave a count: the decay's counts over the pulses.
      const CountedCurve& counted = *notebook.Measurements[m].Decay;
      const double pulses = *counted.LampFrequencyKhz * 1000.0 * *counted.CountingS;
      QVERIFY(std::abs(Cell(row, 7).toDouble() - TotalCounts(record.DecayCounts[m]) / pulses) <=
              0.00005);
    }
  }

  // A measurement whose decay the notebook does not know: its temperature and conversions are
  // left empty, and one decay alone at a known temperature cannot be fitted globally.
  void whatIsNotRecordedIsLeftEmptyAndCannotFit() {
    const std::string full = NotebookWithCounting(TwoRecordedDecays(), RecordedTicks);
    std::string firstOnly;
    for (const QString& line : QString::fromStdString(full).split(QLatin1Char('\n')))
      if (!line.contains(QStringLiteral("\"measurement\":2")))
        firstOnly += line.toStdString() + "\n";
    UseRecordedSession(firstOnly);
    Open();
    QCOMPARE(aa->ComparisonTable->rowCount(), 2);
    QCOMPARE(Cell(1, 1), QString());
    QCOMPARE(Cell(1, 7), QString());
    QVERIFY(!Cell(1, 5).isEmpty());  // the likelihood fits the record's decay all the same
    QCOMPARE(aa->GlobalFitLabel->text(),
             QStringLiteral("Cannot fit: too few decays. The activation energy needs two or more "
                            "analysed decays at temperatures at least 5 °C apart."));
    QCOMPARE(aa->FitReportView->toPlainText(),
             QStringLiteral("Measurement 2 left out: its temperature was not recorded (no "
                            "notebook)."));
    QVERIFY(AccessibleDescription(aa->DecayChart).startsWith(QStringLiteral("No decays fitted.")));
  }

  // The global fit as the core finds it, with the pile-up in its model until the box is
  // unticked (by the mouse), and again once it is ticked (by the keyboard).
  void thePileUpBoxSwitchesTheGlobalFit() {
    UseRecordedSession();
    Open();
    const QString withPileUp = GlobalFitOfTheRecord(true);
    const QString without = GlobalFitOfTheRecord(false);
    QVERIFY2(withPileUp.startsWith(QStringLiteral("Ea = ")), qPrintable(withPileUp));
    QVERIFY(withPileUp != without);
    QCOMPARE(aa->GlobalFitLabel->text(), withPileUp);

    Click(aa->PileUpCheckBox);
    QVERIFY(!aa->PileUpCheckBox->isChecked());
    QCOMPARE(aa->GlobalFitLabel->text(), without);
    QVERIFY(TabTo(aa->PileUpCheckBox));
    QTest::keyClick(aa->PileUpCheckBox, Qt::Key_Space);
    QCOMPARE(aa->GlobalFitLabel->text(), withPileUp);
    QVERIFY(AccessibleDescription(aa->ArrheniusChart)
                .startsWith(QStringLiteral("Global fit: ") + withPileUp));
  }

  // A prompt shifted by 5 channels (57 ps) against its decay, as after a trigger that drifted
  // between the two countings: the deviance of that decay rises far above its expectation, and
  // the screen says so in words, its lifetime's error also as scaled by the deviance. Counted
  // longer than the other tests' decays (some 300,000 counts), as a student's are.
  void aShiftedPromptIsFlaggedByItsDeviance() {
    static const RecordedSession rich = RecordSession("ABC", "A. Student", 2, RichTicks);
    bench->Session = *rich.Record;
    Histogram& prompt = bench->Session.PromptCounts[2];
    for (int c = ChannelCount; c > PromptShift; --c) prompt[c] = prompt[c - PromptShift];
    WriteNotebookOfABC(NotebookWithCounting(rich, RichTicks));
    Open();
    const QString report = aa->FitReportView->toPlainText();
    qInfo("%s", qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral(
                 "The model does not describe decay 2 well: check the prompt and the ranges.")),
             qPrintable(report));
    QVERIFY2(!report.contains(QStringLiteral("describe decay 1 well")), qPrintable(report));
    QVERIFY2(Cell(1, 4).contains(QStringLiteral(" (scaled by the deviance ± ")),
             qPrintable(Cell(1, 4)));
    QVERIFY2(!Cell(0, 4).contains(QStringLiteral("scaled")), qPrintable(Cell(0, 4)));
  }

  // Each linked decay and its fit: two lines a decay, the counts those of the record's channels
  // that hold any at the times of their channels, the fit over the decay range and on the counts
  // (its total within a few per cent of theirs).
  void theDecaysAreDrawnWithTheirFits() {
    UseRecordedSession();
    Open();
    const TSessionRecord& record = bench->Session;
    const QList<QAbstractSeries*> series = aa->DecayChart->chart()->series();
    QCOMPARE(series.size(), 4);
    for (int m = 1; m <= 2; ++m) {
      const auto* counts = qobject_cast<QLineSeries*>(series[2 * m - 2]);
      const auto* fit = qobject_cast<QLineSeries*>(series[2 * m - 1]);
      QVERIFY(counts != nullptr && fit != nullptr);
      QList<QPointF> recorded;
      double counted = 0.0;
      for (int c = record.AnaDecayLow[m]; c <= record.AnaDecayHigh[m]; ++c) {
        const double time = (c - 1) * double{record.AnaTimeCalibration[m]};
        if (record.DecayCounts[m][c] > 0) recorded.append({time, double(record.DecayCounts[m][c])});
        counted += record.DecayCounts[m][c];
      }
      QCOMPARE(counts->points(), recorded);
      // Where the fit falls to nothing (no background, the prompt less its level) it has no
      // place on the logarithmic scale.
      const int channels = record.AnaDecayHigh[m] - record.AnaDecayLow[m] + 1;
      QVERIFY(fit->count() > channels / 2 && fit->count() <= channels);
      const double width = record.AnaTimeCalibration[m];
      QVERIFY(fit->points().first().x() >= (record.AnaDecayLow[m] - 1) * width);
      QVERIFY(fit->points().last().x() <= (record.AnaDecayHigh[m] - 1) * width);
      double fitted = 0.0;
      for (const QPointF& p : fit->points()) fitted += p.y();
      QVERIFY2(std::abs(fitted / counted - 1.0) < 0.05,
               qPrintable(QString::number(fitted / counted)));
    }
    const QString description = AccessibleDescription(aa->DecayChart);
    QCOMPARE(AccessibleName(aa->DecayChart), QStringLiteral("Linked decays"));
    QVERIFY2(description.contains(QStringLiteral("Measurement 2, 60.00 °C: ")),
             qPrintable(description));
    QCOMPARE(AccessibleName(aa->ArrheniusChart),
             QStringLiteral("Arrhenius plot of the linked lifetimes"));
    QVERIFY(
        AccessibleDescription(aa->ArrheniusChart).contains(QStringLiteral("Two-step line: Ea = ")));
  }

  // The raw data through the file dialog: one row per channel of each measurement, the counts
  // those of the record channel for channel. Nothing of the record changes on the way.
  void saveDataWritesTheRawDataAndLeavesTheRecordAsItWas() {
    UseRecordedSession();
    const auto before = std::make_unique<TSessionRecord>(bench->Session);
    Open();
    Click(aa->PileUpCheckBox);
    bench->recorder.saveFileAnswer = Scratch("data.csv");
    Click(aa->SaveDataButton);
    QCOMPARE(bench->recorder.infos, QStringList());
    const SaveFileRequest& request = bench->recorder.saveRequests.first();
    QCOMPARE(request.DefaultExtension, QStringLiteral("csv"));
    QCOMPARE(request.InitialName, QStringLiteral("ABC-data"));

    QFile file(bench->recorder.saveFileAnswer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("measurement,temperature_c,channel,time_ns,"
                                           "prompt_counts,decay_counts,fit_counts,residual,"
                                           "deviance_share"));
    QCOMPARE(int(lines.size()), 1 + 2 * ChannelCount + 1);  // the last line ends in a line feed
    const TSessionRecord& record = bench->Session;
    for (int k = 1; k <= 2 * ChannelCount; ++k) {
      const QStringList cells = lines[k].split(QLatin1Char(','));
      const int m = cells[0].toInt();
      const int c = cells[2].toInt();
      QCOMPARE(m, (k - 1) / ChannelCount + 1);
      QCOMPARE(c, (k - 1) % ChannelCount + 1);
      QCOMPARE(cells[4].toInt(), record.PromptCounts[m][c]);
      QCOMPARE(cells[5].toInt(), record.DecayCounts[m][c]);
    }
    const auto bytes = [](const TSessionRecord& r) {
      return QByteArray(reinterpret_cast<const char*>(&r), SessionRecordSize);
    };
    QVERIFY(bytes(*before) == bytes(bench->Session));
  }

  void aSaveThatFailsSaysExportFailedAndACancelWritesNothing() {
    UseRecordedSession();
    Open();
    Click(aa->SaveDataButton);  // cancelled: the recorder answers no path
    QCOMPARE(bench->recorder.infos, QStringList());
    bench->recorder.saveFileAnswer = Scratch("missing/data.csv");
    Click(aa->SaveDataButton);
    QCOMPARE(bench->recorder.infos, QStringList{QStringLiteral("Export failed.")});
    QCOMPARE(QDir(Scratch(".")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"Sessions"});
  }

  // Tab visits the table, the box, the fit's report, the two plots and the buttons in that
  // order; in the table the arrow keys move from cell to cell. Each is named for a screen reader.
  void everyControlIsNamedAndReachedByTab() {
    UseRecordedSession();
    Open();
    QCOMPARE(AccessibleName(aa->ComparisonTable), QStringLiteral("Lifetimes compared"));
    QCOMPARE(AccessibleName(aa->PileUpCheckBox), QStringLiteral("Pile-up in the model"));
    QVERIFY(!AccessibleDescription(aa->PileUpCheckBox).isEmpty());
    QVERIFY(!AccessibleDescription(aa->SaveDataButton).isEmpty());
    QCOMPARE(AccessibleName(aa->FitReportView), QStringLiteral("Goodness of fit and remarks"));
    QVERIFY(!AccessibleDescription(aa->FitReportView).isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), aa->ComparisonTable);
    QTest::keyClick(aa->ComparisonTable, Qt::Key_Down);
    QCOMPARE(aa->ComparisonTable->currentRow(), 1);
    QList<QWidget*> visited;
    for (int press = 0; press < 6; ++press) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, (QList<QWidget*>{aa->PileUpCheckBox, aa->FitReportView, aa->DecayChart,
                                       aa->ArrheniusChart, aa->SaveDataButton, aa->ReturnButton}));
  }

  // The acceptance check: decays recorded through the real windows at three temperatures; the
  // screen's Ea (pile-up in the model) agrees with the independent fit within a tenth of its
  // standard error, and so does its standard error, from the profile's curvature, within 10 %.
  void theGlobalEaAgreesWithAnIndependentFit() {
    bench.reset();  // the road starts programs of its own
    bench = std::make_unique<ScreenBench>();
    ArrheniusRoadEnd end;
    STEP(WalkToTheActivationEnergy(*bench, 24680u, end));
    Screens();
    const auto saved = ReadSavedSession("ABC");
    bench->Session = *saved;
    Open();
    QVERIFY(aa->PileUpCheckBox->isChecked());
    double shown = 0.0;
    double sigma = 0.0;
    QVERIFY2(ReadShownEnergy(aa->GlobalFitLabel->text(), shown, sigma),
             qPrintable(aa->GlobalFitLabel->text()));

    const Notebook notebook = ReadNotebook(WorkingSessionFolder, "ABC");
    independent::Fit fit;
    for (int m = 1; m <= static_cast<int>(std::size(ArrheniusTemperatures)); ++m)
      fit.Decays.push_back(independent::Read(*saved, notebook, m));
    fit.LowestC = fit.Decays.front().TemperatureC;
    fit.LnTauStart = std::log(double{saved->AnaLifetime[1]});
    const double truth = saved->ActivationEnergy;
    const auto profile = [&](double energy) { return fit.Profile(energy); };
    const double energy = independent::LeastOf(profile, truth - 3.0, truth + 3.0, 1e-4);
    const double curvature =
        (profile(energy + sigma) - 2.0 * profile(energy) + profile(energy - sigma)) /
        (sigma * sigma);
    const double independentSigma = std::sqrt(2.0 / curvature);
    const QString compared = QStringLiteral("shown %1 ± %2, independent %3 ± %4")
                                 .arg(shown)
                                 .arg(sigma)
                                 .arg(energy)
                                 .arg(independentSigma);
    qInfo("%s", qPrintable(compared));
    QVERIFY2(std::abs(shown - energy) <= 0.1 * sigma, qPrintable(compared));
    QVERIFY2(std::abs(independentSigma / sigma - 1.0) <= 0.1, qPrintable(compared));
  }

  // In high contrast the fit's report reads as every field does: the appearance's field text on
  // its field colour, at least 7:1.
  void theReportReadsInHighContrast() {
    const Appearance& contrast = HighContrastAppearance();
    bench.reset();
    const ToolkitLook look(contrast);
    bench = std::make_unique<ScreenBench>(contrast);
    FillPreparedSession(bench->Session);
    Screens();
    UseRecordedSession();
    Open();
    const QPalette& palette = aa->FitReportView->palette();
    const QColor text = palette.color(QPalette::Text);
    const QColor field = palette.color(QPalette::Base);
    bench.reset();  // its screens go before the toolkit's look is given back
    QCOMPARE(text, contrast.FieldText);
    QCOMPARE(field, contrast.Field);
  }

  void closingTheWindowEndsTheProgram() {
    UseRecordedSession();
    Open();
    QVERIFY(!aa->close());
    QCOMPARE(bench->recorder.exitCode, std::optional<int>(0));
  }
};

QTEST_MAIN(AdvancedAnalysisTest)
#include "tfrmaa_test.moc"
