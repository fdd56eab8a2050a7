#include <QtTest>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "e2e/arrhenius_road.h"
#include "e2e/road_steps.h"
#include "screens/shell/form_font.h"
#include "support/screen_bench.h"

// The activation energy's stated uncertainty set against the spread of the road walked again
// with other random seeds: an honest σ is about the standard deviation of the repeated results.
// Some ten seconds a road, so it runs with the soak tests, not under the sanitizers.
class ArrheniusSpreadTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseFormFont(); }

  void theStatedSigmaIsTheSpreadOfRepeatedRoads() {
    constexpr std::uint32_t Seeds[] = {101u, 2024u, 31337u, 424242u, 5000011u, 77777777u};
    constexpr double TrueEnergy = 6.21;  // kJ/mol, system 1's default
    std::vector<double> energies;
    std::vector<double> sigmas;
    for (const std::uint32_t seed : Seeds) {
      auto bench = std::make_unique<ScreenBench>();
      ArrheniusRoadEnd end;
      STEP(WalkToTheActivationEnergy(*bench, seed, end));
      const ArrheniusFit& fit = end.Results.Fit;
      QVERIFY2(fit.Fitted, qPrintable(end.Summary));
      qInfo("seed %u: Ea = %.4f +- %.4f kJ/mol", seed, fit.ActivationEnergy,
            fit.ActivationEnergySigma);
      QVERIFY2(std::abs(fit.ActivationEnergy - TrueEnergy) <= 3 * fit.ActivationEnergySigma,
               qPrintable(end.Summary));
      energies.push_back(fit.ActivationEnergy);
      sigmas.push_back(fit.ActivationEnergySigma);
    }

    const auto n = static_cast<double>(energies.size());
    const double mean = std::accumulate(energies.begin(), energies.end(), 0.0) / n;
    double squares = 0;
    for (const double e : energies) squares += (e - mean) * (e - mean);
    const double spread = std::sqrt(squares / (n - 1));  // sample standard deviation
    const double sigma = std::accumulate(sigmas.begin(), sigmas.end(), 0.0) / n;
    qInfo("mean Ea = %.4f kJ/mol, spread %.4f, mean stated sigma %.4f", mean, spread, sigma);
    // Six roads fix the spread to about a third of itself; a factor of three either way leaves
    // room for that and catches a σ that is off by an order of magnitude.
    QVERIFY2(sigma <= 3 * spread && spread <= 3 * sigma,
             qPrintable(QStringLiteral("stated %1, spread %2").arg(sigma).arg(spread)));
  }
};

QTEST_MAIN(ArrheniusSpreadTest)
#include "arrhenius_spread_test.moc"
