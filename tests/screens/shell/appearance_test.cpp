#include <QLabel>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "app/program.h"
#include "screens/QLX_K07_AdvancedAnalysis/tfrmaa.h"
#include "screens/QLX_K07_Export/tfrmex.h"
#include "screens/QLX_K07_MakeSample/tfrmms.h"
#include "screens/QLX_K07_Results/tfrmrs.h"
#include "screens/QLX_K07_Session/tfrmsc.h"
#include "screens/QLX_K07_Splash/tfrmsp.h"
#include "screens/QLX_K07_Supervisor/tfrmsu.h"
#include "screens/QLX_TCSPC/tfrmtc.h"
#include "screens/QLX_TCSPC_Analysis/tfrmda.h"
#include "screens/shell/appearance.h"
#include "screens/shell/focus_mark.h"
#include "screens/shell/form_font.h"
#include "screens/shell/raster_view.h"
#include "session/session_file.h"
#include "session/session_folder.h"
#include "support/screen_bench.h"

namespace {

// WCAG 2.1 relative luminance of an sRGB colour: 0 for black, 1 for white.
double Luminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

// WCAG 2.1 contrast ratio (L1 + 0.05) / (L2 + 0.05), L1 the lighter: 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ToQColor(RgbColour colour) {
  return {colour.Red, colour.Green, colour.Blue};
}

enum class Seen { Text, Graphic };

// A colour the user reads and the colour it stands on.
struct Pair {
  QString What;
  QColor Foreground;
  QColor Background;
  Seen Kind;
};

// A label of a screen, found by its name (screens keep no member for a label they never change).
QLabel* ScreenLabel(const QWidget& screen, const char* name) {
  return screen.findChild<QLabel*>(QString::fromLatin1(name));
}

QColor TextOf(QWidget* control, QPalette::ColorRole role,
              QPalette::ColorGroup group = QPalette::Active) {
  control->ensurePolished();  // a heading's style sheet reaches its palette here
  return control->palette().color(group, role);
}

// The pairs on the built screens of the current appearance, read from their palettes, and in
// the plots' and the chart's colours (on the chart as the shown results screen draws it).
QList<Pair> SeenPairs(const Program& program, const Appearance& appearance) {
  TFRMSC& sc = *program.SessionControl;
  const QColor form = sc.palette().color(QPalette::Window);
  const QColor button = TextOf(sc.Button01, QPalette::Button);
  QList<Pair> pairs{
      {"caption on the form", TextOf(ScreenLabel(sc, "Label1"), QPalette::WindowText), form,
       Seen::Text},
      {"heading on the form", TextOf(ScreenLabel(sc, "Label5"), QPalette::WindowText), form,
       Seen::Text},
      {"disabled caption on the form", sc.palette().color(QPalette::Disabled, QPalette::WindowText),
       form, Seen::Text},
      {"caption on the start-up form", TextOf(program.Startup->Label1, QPalette::WindowText),
       program.Startup->palette().color(QPalette::Window), Seen::Text},
      {"field text", TextOf(sc.Edit1, QPalette::Text), TextOf(sc.Edit1, QPalette::Base),
       Seen::Text},
      {"hint text on its field", TextOf(sc.Edit4, QPalette::Text), TextOf(sc.Edit4, QPalette::Base),
       Seen::Text},
      {"button caption", TextOf(sc.Button01, QPalette::ButtonText), button, Seen::Text},
      {"disabled button caption", TextOf(sc.Button01, QPalette::ButtonText, QPalette::Disabled),
       button, Seen::Text},
      {"focus mark on the form", appearance.Focus, form, Seen::Graphic},
  };
  if (appearance.Outline.isValid())
    pairs.append({"control outline on the form", appearance.Outline, form, Seen::Graphic});
  const QColor measurementForm = program.DecayMeasurement->palette().color(QPalette::Window);
  pairs.append({"lamp at rest", appearance.Lamps.Rest, measurementForm, Seen::Graphic});
  pairs.append({"lamp moving", appearance.Lamps.Moving, measurementForm, Seen::Graphic});
  pairs.append(
      {"lamp moving, alternate", appearance.Lamps.MovingAlternate, measurementForm, Seen::Graphic});

  const PlotColours& plots = appearance.Plots;
  const struct {
    const char* What;
    RgbColour Colour;
  } traces[] = {{"frame", plots.Frame},   {"cursor", plots.Cursor},
                {"prompt", plots.Prompt}, {"decay", plots.Decay},
                {"fit", plots.Fit},       {"solvent", plots.Solvent},
                {"solute", plots.Solute}, {"fluorescence", plots.Fluorescence}};
  for (const auto& trace : traces)
    pairs.append({QStringLiteral("%1 on the plot").arg(trace.What), ToQColor(trace.Colour),
                  ToQColor(plots.Background), Seen::Graphic});
  // The analysis plot's dots and fit lie on the range bands too.
  for (const auto& trace : {traces[2], traces[3], traces[4]}) {
    pairs.append({QStringLiteral("%1 on the background range").arg(trace.What),
                  ToQColor(trace.Colour), ToQColor(plots.BackgroundRange), Seen::Graphic});
    pairs.append({QStringLiteral("%1 on the decay range").arg(trace.What), ToQColor(trace.Colour),
                  ToQColor(plots.DecayRange), Seen::Graphic});
  }
  // The chart's background as shown, in the middle of its empty plot area.
  QChartView* view = program.Results->ArrheniusChart;
  const QPoint middle = view->mapFromScene(view->chart()->plotArea().center());
  const QColor chart = view->grab().toImage().pixelColor(middle);
  pairs.append({"chart points", appearance.Chart.Points, chart, Seen::Graphic});
  pairs.append({"chart line", appearance.Chart.Line, chart, Seen::Graphic});
  for (const QAbstractAxis* axis : view->chart()->axes()) {
    pairs.append({"chart axis labels", axis->labelsColor(), chart, Seen::Text});
    pairs.append({"chart axis title", axis->titleBrush().color(), chart, Seen::Text});
  }
  return pairs;
}

// The aqua look's own colours that the program's description fixes below WCAG AA (text 4.5:1,
// graphics 3:1), and the grey of captions not yet available (inactive controls are exempt).
const std::set<QString> AquaShortfalls{
    "disabled caption on the form",  // mid grey on aqua
    "disabled button caption",       // mid grey on the button face
    "hint text on its field",        // red on white
    "lamp at rest",                  // green on aqua
    "fit on the plot",               // green on white
    "solvent on the plot",           // green on white
    "decay on the background range",
    "fit on the background range",  // on sky blue
    "fit on the decay range",       // green on yellow
};

// Each visible stop of the form's focus chain, in order.
QList<QWidget*> FocusStops(QWidget* form) {
  QList<QWidget*> stops;
  for (QWidget* w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled() && w->isVisible() &&
        w->window() == form)
      stops << w;
  return stops;
}

// Where the mark should show around the control: one pixel outside the middle of each side,
// those within the form. Empty when the form's picture shows all of them in the focus colour.
QStringList MissingMarks(QWidget* form, QWidget* control, const QColor& focus) {
  const QImage picture = form->grab().toImage();
  const QRect area(control->mapTo(form, QPoint(0, 0)), control->size());
  const QPoint centre = area.center();
  const struct {
    const char* Side;
    QPoint Point;
  } sides[] = {{"left", {area.left() - 1, centre.y()}},
               {"right", {area.right() + 1, centre.y()}},
               {"top", {centre.x(), area.top() - 1}},
               {"bottom", {centre.x(), area.bottom() + 1}}};
  QStringList missing;
  for (const auto& side : sides)
    if (picture.rect().contains(side.Point) && picture.pixelColor(side.Point) != focus)
      missing << control->objectName() + QLatin1Char(' ') + QLatin1String(side.Side);
  return missing;
}

}  // namespace

class AppearanceTest : public QObject {
  Q_OBJECT

 private slots:
  static void initTestCase() { UseFormFont(); }

  void cleanup() {
    bench.reset();
    look.reset();  // the toolkit's own look back
  }

  // The ratio against numbers published with WCAG's examples, before it judges anything.
  static void contrastRatioAgreesWithKnownValues() {
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::white, Qt::white), 1.0);
    QCOMPARE(std::round(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) * 100) / 100, 4.48);
    QCOMPARE(std::round(ContrastRatio(QColor(0, 0, 255), Qt::white) * 100) / 100, 8.59);
    QCOMPARE(std::round(ContrastRatio(QColor(255, 0, 0), Qt::white) * 100) / 100, 4.0);
  }

  // High contrast: every text at least 7:1, every trace, lamp, outline and the focus mark at
  // least 3:1. The aqua look: AA (4.5:1 text, 3:1 graphics) except its listed own colours.
  void contrastOfBothAppearances_data() {
    QTest::addColumn<bool>("highContrast");
    QTest::newRow("aqua") << false;
    QTest::newRow("high contrast") << true;
  }
  void contrastOfBothAppearances() {
    QFETCH(bool, highContrast);
    const Appearance& appearance = highContrast ? HighContrastAppearance() : AquaAppearance();
    Prepare(appearance);
    bench->CreateAllScreens();
    bench->ArriveAt(TScreen::Results, bench->program->Results.get());  // the chart laid out
    QStringList failures;
    for (const Pair& pair : SeenPairs(*bench->program, appearance)) {
      const double ratio = ContrastRatio(pair.Foreground, pair.Background);
      const double least = pair.Kind == Seen::Graphic ? 3.0 : highContrast ? 7.0 : 4.5;
      const bool ownShortfall = !highContrast && AquaShortfalls.count(pair.What) != 0;
      qInfo("%s: %.2f:1 (%s on %s)", qPrintable(pair.What), ratio,
            qPrintable(pair.Foreground.name()), qPrintable(pair.Background.name()));
      if (ratio < least && !ownShortfall)
        failures << QStringLiteral("%1 %2:1").arg(pair.What).arg(ratio, 0, 'f', 2);
    }
    QCOMPARE(failures, QStringList());
  }

  // The chosen appearance reaches the built forms and what the analyser shows on screen.
  void appearanceReachesFormsAndRasters_data() { contrastOfBothAppearances_data(); }
  void appearanceReachesFormsAndRasters() {
    QFETCH(bool, highContrast);
    const Appearance& appearance = highContrast ? HighContrastAppearance() : AquaAppearance();
    Prepare(appearance);
    bench->CreateAllScreens();
    Program& program = *bench->program;
    for (ScreenForm* form : program.InCreationOrder()) {
      const QColor expected =
          form == program.Startup.get() ? appearance.PlainForm : appearance.Form;
      QCOMPARE(form->palette().color(QPalette::Window), expected);
    }
    QCOMPARE(TextOf(ScreenLabel(*program.SessionControl, "Label5"), QPalette::WindowText),
             appearance.Heading);
    QCOMPARE(TextOf(program.SessionControl->Edit4, QPalette::Text), appearance.Hint);

    // An empty analyser: every channel's dot lies on the baseline row, in the decay's colour.
    TFRMTC* tc = program.DecayMeasurement.get();
    ArriveAtMeasurement(tc, TCurve::Decay);
    tc->Timer1Timer();
    const QImage shown = tc->PaintBox1->grab().toImage();
    QCOMPARE(shown.pixelColor(100, TAnalyserDisplay::BaselineRow),
             ToQColor(appearance.Plots.Decay));
    QCOMPARE(shown.pixelColor(100, 100), ToQColor(appearance.Plots.Background));
    QCOMPARE(shown.pixelColor(0, 0), ToQColor(appearance.Plots.Frame));
  }

  // Every stop of every screen's focus chain, given the focus, shows the mark on all sides
  // that lie within the form, and only one mark shows at a time.
  void everyFocusedControlShowsTheMark_data() { contrastOfBothAppearances_data(); }
  void everyFocusedControlShowsTheMark() {
    QFETCH(bool, highContrast);
    const Appearance& appearance = highContrast ? HighContrastAppearance() : AquaAppearance();
    Prepare(appearance);
    bench->CreateAllScreens();
    Program& program = *bench->program;
    const struct {
      TScreen Id;
      ScreenForm* Form;
    } screens[] = {{TScreen::SessionCreation, program.SessionCreation.get()},
                   {TScreen::SessionControl, program.SessionControl.get()},
                   {TScreen::SamplePreparation, program.SamplePreparation.get()},
                   {TScreen::DecayMeasurement, program.DecayMeasurement.get()},
                   {TScreen::DecayAnalysis, program.DecayAnalysis.get()},
                   {TScreen::Export, program.Export.get()},
                   {TScreen::Results, program.Results.get()},
                   {TScreen::AdvancedAnalysis, program.AdvancedAnalysis.get()}};
    QStringList missing;
    for (const auto& screen : screens) {
      int marked = 0;
      if (screen.Id == TScreen::DecayMeasurement) {
        ArriveAtMeasurement(program.DecayMeasurement.get(), TCurve::Decay);
      } else {
        bench->ArriveAt(screen.Id, screen.Form);
      }
      for (QWidget* control : FocusStops(screen.Form)) {
        control->setFocus(Qt::TabFocusReason);
        if (!control->hasFocus()) continue;  // a stop that hands the focus on
        missing << MissingMarks(screen.Form, control, appearance.Focus);
        const auto marks = screen.Form->findChildren<FocusMark*>();
        QCOMPARE(std::count_if(marks.begin(), marks.end(),
                               [](const FocusMark* mark) { return mark->isVisible(); }),
                 1);
        ++marked;
      }
      QVERIFY2(marked > 0, qPrintable(screen.Form->windowTitle()));  // the walk reached it
    }
    QCOMPARE(missing, QStringList());
  }

 private:
  // A program in the appearance, its session prepared and saved, the toolkit in its look.
  void Prepare(const Appearance& appearance) {
    look = std::make_unique<ToolkitLook>(appearance);
    bench = std::make_unique<ScreenBench>(appearance);
    FillPreparedSession(bench->Session);
    QVERIFY(SaveSession(WorkingSessionFolder, bench->Session));
  }

  std::unique_ptr<ToolkitLook> look;
  std::unique_ptr<ScreenBench> bench;
};

QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
