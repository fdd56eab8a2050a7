#include <QScreen>
#include <QtTest>
#include <memory>

#include "app/program.h"
#include "screens/QLX_K07_MakeSample/tfrmms.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/QLX_TCSPC_Analysis/tfrmda.h"
#include "screens/shell/form_font.h"
#include "screens/shell/raster_view.h"
#include "session/session_file.h"
#include "session/session_folder.h"
#include "support/screen_bench.h"

namespace {

constexpr int Scale = 2;  // QT_SCALE_FACTOR, set where the test is registered

// Raster pixels whose block of Scale x Scale device pixels on screen is not wholly the
// raster's colour; at most a few named, and how many there are.
QStringList Unscaled(RasterView& view) {
  const Raster& raster = view.Picture();
  const QImage shown = view.grab().toImage();
  if (shown.size() != QSize(raster.Width(), raster.Height()) * Scale)
    return {QStringLiteral("%1: shown %2 x %3")
                .arg(view.objectName())
                .arg(shown.width())
                .arg(shown.height())};
  QStringList wrong;
  int count = 0;
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) {
      const RgbColour pixel = raster.Pixel(x, y);
      const QColor expected(pixel.Red, pixel.Green, pixel.Blue);
      bool whole = true;
      for (int dy = 0; dy < Scale; ++dy)
        for (int dx = 0; dx < Scale; ++dx)
          whole = whole && shown.pixelColor(Scale * x + dx, Scale * y + dy) == expected;
      if (!whole && count++ < 3)
        wrong << QStringLiteral("%1 (%2, %3)").arg(view.objectName()).arg(x).arg(y);
    }
  }
  if (count > 0) wrong << QStringLiteral("%1 pixels in all").arg(count);
  return wrong;
}

}  // namespace

// At twice the size (QT_SCALE_FACTOR=2) on a screen large enough for every window: each screen
// keeps its fixed size and renders whole at twice the device pixels; each plot shows every
// raster pixel as a sharp 2 x 2 block, so no column is lost or smeared.
class ScaledScreensTest : public QObject {
  Q_OBJECT

 private slots:
  static void initTestCase() {
    UseFormFont();
    const QScreen* screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->devicePixelRatio(), qreal{Scale});
    QVERIFY(screen->availableGeometry().width() >= 620 &&
            screen->availableGeometry().height() >= 600);
  }

  void init() {
    bench = std::make_unique<ScreenBench>();
    FillPreparedSession(bench->Session);
    bench->Session.SampleConcentration = 1e-5f;  // the spectra show traces
    QVERIFY(SaveSession(WorkingSessionFolder, bench->Session));
    bench->CreateAllScreens();
  }

  void cleanup() { bench.reset(); }

  void everyScreenRendersWholeAtItsFixedSize() {
    for (ScreenForm* form : bench->program->InCreationOrder()) {
      form->show();
      QVERIFY(QTest::qWaitForWindowExposed(form));
      QCOMPARE(form->minimumSize(), form->maximumSize());
      QCOMPARE(form->size(), form->minimumSize());
      QVERIFY(form->screen()->availableGeometry().contains(form->geometry()));
      const QPixmap picture = form->grab();
      QCOMPARE(picture.devicePixelRatio(), qreal{Scale});
      QCOMPARE(picture.size(), form->size() * Scale);
      for (const QWidget* control : form->findChildren<QWidget*>())
        if (control->isVisible() && !control->isWindow())
          QVERIFY2(
              form->rect().contains(QRect(control->mapTo(form, QPoint(0, 0)), control->size())),
              qPrintable(control->objectName()));
      form->hide();
    }
  }

  void everyPlotShowsEachRasterPixelAsAWholeBlock() {
    Program& program = *bench->program;
    bench->ArriveAt(TScreen::SamplePreparation, program.SamplePreparation.get());
    QCOMPARE(Unscaled(*program.SamplePreparation->PaintBox1), QStringList());

    TFRMTC* tc = program.DecayMeasurement.get();
    ArriveAtMeasurement(tc, TCurve::Decay);
    tc->Timer1Timer();
    QCOMPARE(Unscaled(*tc->PaintBox1), QStringList());

    TFRMDA* da = program.DecayAnalysis.get();
    bench->ArriveAt(TScreen::DecayAnalysis, da);
    QCOMPARE(Unscaled(*da->PaintBox1), QStringList());
    QCOMPARE(Unscaled(*da->PaintBox2), QStringList());
  }

 private:
  std::unique_ptr<ScreenBench> bench;
};

QTEST_MAIN(ScaledScreensTest)
#include "scaled_screens_test.moc"
