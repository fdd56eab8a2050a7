#include <QtTest>
#include <cmath>
#include <memory>

#include "e2e/arrhenius_road.h"
#include "e2e/road_steps.h"
#include "screens/shell/form_font.h"
#include "support/saved_session.h"
#include "support/screen_bench.h"

// The experiment's result through the real screens: decays recorded by the engine at three
// temperatures across the session's range, fitted, and the activation energy the results screen
// shows set against the one the supervisor gave the session.
class ArrheniusRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseFormFont(); }

  void theResultsScreenFindsTheSessionsActivationEnergy() {
    auto bench = std::make_unique<ScreenBench>();
    ArrheniusRoadEnd end;
    STEP(WalkToTheActivationEnergy(*bench, 12345u, end));

    // Every decay counted at its settled temperature, without pile-up, with its prompt's timing,
    // analysed: three rows without a note, all three in the fit.
    QCOMPARE(end.Results.Rows.size(), std::size(ArrheniusTemperatures));
    for (std::size_t i = 0; i < end.Results.Rows.size(); ++i) {
      const ResultRow& row = end.Results.Rows[i];
      QCOMPARE(row.Measurement, int(i) + 1);
      QVERIFY(row.TemperatureC.has_value());
      QCOMPARE(*row.TemperatureC, double(ArrheniusTemperatures[i]));
      QVERIFY2(row.Notes.empty(), qPrintable(end.Table[qsizetype(i)].join(QStringLiteral(" | "))));
      QVERIFY(row.InFit);
    }
    QVERIFY(end.Results.Fit.Fitted);

    // The activation energy as the student reads it, within three of its stated standard
    // uncertainties of the session's (the supervisor's default for system 1, 6.21 kJ/mol).
    const auto saved = ReadSavedSession("ABC");
    const double trueEnergy = saved->ActivationEnergy;
    QCOMPARE(float(trueEnergy), 6.21f);
    double shownEnergy = 0;
    double shownSigma = 0;
    QVERIFY2(ReadShownActivationEnergy(end.Summary, shownEnergy, shownSigma),
             qPrintable(end.Summary));
    // Three decays of some 300,000 counts fix each lifetime to about 0.2 %; over 20 to 60 °C
    // ln(1/τ) moves by 0.31, so σ is a few hundredths of a kJ/mol.
    QVERIFY2(shownSigma > 0.005 && shownSigma < 0.3, qPrintable(end.Summary));
    QVERIFY2(std::abs(shownEnergy - trueEnergy) <= 3 * shownSigma,
             qPrintable(QStringLiteral("%1 shown, %2 true").arg(end.Summary).arg(trueEnergy)));
  }
};

QTEST_MAIN(ArrheniusRoadTest)
#include "arrhenius_road_test.moc"
