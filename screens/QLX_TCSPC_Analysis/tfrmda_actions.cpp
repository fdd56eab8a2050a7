/*
 * Drives the decay analysis screen. RefreshDecayAnalysis loads the session's analysis into the
 * working set and sets which controls are enabled. Every edit, spin, plot click and button then
 * changes that working set through the analysis model and calls DrawDecayAnalysis, which redraws
 * both plots and rewrites the range edits, spinners, count labels and plot descriptions from it.
 * ShowResults records the values it shows in shown_, and the plot description reads them from
 * there. Leaving by Button1 or Button2 writes the settings back to the session and returns to
 * session control.
 */
#include <string>

#include "model/analysis/analysis_ranges.h"
#include "model/analysis/lifetime_fit.h"
#include "model/instrument/channel_columns.h"
#include "model/notebook/notebook_events.h"
#include "screens/QLX_TCSPC_Analysis/tfrmda.h"
#include "screens/shell/appearance.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/fixed_text.h"
#include "screens/shell/form_controls.h"
#include "screens/shell/plot_description.h"
#include "screens/shell/screen_manager.h"
#include "screens/shell/session_commit.h"
#include "session/session_record.h"

namespace {

std::string EditText(const QLineEdit* edit) {
  return edit->text().toStdString();
}

}  // namespace

void TFRMDA::RefreshDecayAnalysis() {
  // All group controls start disabled, so each branch below only has to enable what it allows. A
  // saved analysis leaves Button1 as the one enabled button; a new analysis enables everything
  // except Button2, which only a successful fit enables.
  for (QWidget* control : GroupControls()) control->setEnabled(false);
  const bool saved = LoadAnalysis(*analysis_, session_.Session);
  if (saved) {
    Button1->setEnabled(true);
  } else {
    for (QWidget* control : GroupControls()) control->setEnabled(control != Button2);
  }
  Button1->setFocus();
  // A new visit: the result box reads its own text again until the next analysis is done.
  if (!Label11->accessibleName().isEmpty()) Label11->setAccessibleName(QString());
  ShowResults();
  DrawDecayAnalysis();
}

void TFRMDA::DrawDecayAnalysis() {
  DrawDecayAnalysisPlots(*plots_, *analysis_, Look().Plots);
  PaintBox1->update();
  PaintBox2->update();
  ShowRanges();
  ShowCounts();
  DescribePlots();
}

void TFRMDA::DescribePlots() {
  DescribePlot(PaintBox1, QStringLiteral("Decay analysis"), DecayDataPlotText(*analysis_, shown_));
  DescribePlot(PaintBox2, QStringLiteral("Residuals"), ResidualPlotText(*analysis_));
}

void TFRMDA::ShowRanges() {
  const TDecayAnalysis& a = *analysis_;
  // This array pairs with RangeControls by position, so both must list the bounds in the same
  // order: background low, background high, decay low, decay high.
  const int bounds[] = {a.BackgroundLow, a.BackgroundHigh, a.DecayLow, a.DecayHigh};
  int i = 0;
  for (const RangeControl& range : RangeControls()) {
    range.Edit->setText(QString::number(bounds[i]));
    range.Spinner->SetPosition(bounds[i]);
    ++i;
  }
  Edit3->setText(FixedText(a.TimeCalibration, 5));
  Edit6->setText(FixedText(a.LifetimeEstimate, 2));
}

void TFRMDA::ShowCounts() {
  const TRangeCounts counts = RangeCounts(*analysis_);
  ShowText(LabelA, QStringLiteral("Prompt counts = %1").arg(counts.BackgroundPrompt));
  ShowText(LabelB, QStringLiteral("Decay counts = %1").arg(counts.BackgroundDecay));
  ShowText(LabelC, QStringLiteral("Prompt counts = %1").arg(counts.DecayRangePrompt));
  ShowText(LabelD, QStringLiteral("Decay counts = %1").arg(counts.DecayRangeDecay));
}

void TFRMDA::ShowResults() {
  // shown_ is updated together with the labels, so DescribePlots reports the same lifetime and
  // chi-squared that the labels show.
  shown_ = {analysis_->LifetimeEstimate, analysis_->ChiSquared};
  ShowText(Label11, QStringLiteral("Lifetime = ") + FixedText(analysis_->LifetimeEstimate, 2));
  ShowText(Label12, QStringLiteral("Chi-squared = ") + FixedText(analysis_->ChiSquared, 4));
}

void TFRMDA::EnterRange(const RangeControl& range) {
  EnterRangeBound(*analysis_, range.Bound, EditText(range.Edit));
  DrawDecayAnalysis();
}

void TFRMDA::SpinRange(const RangeControl& range) {
  SetRangeBound(*analysis_, range.Bound, range.Spinner->Position());
  DrawDecayAnalysis();
  // Focus goes back to the edit so that a later click in the data plot moves this same bound,
  // because PaintBox1Click finds the bound through the focused widget.
  range.Edit->setFocus();
}

void TFRMDA::Edit3Exit() {
  AcceptTimeCalibration(*analysis_, EditText(Edit3));
  // The edit is rewritten from the value the analysis holds after the accept call, so the text
  // always shows the value that was kept.
  Edit3->setText(FixedText(analysis_->TimeCalibration, 5));
}

void TFRMDA::Edit6Exit() {
  AcceptLifetimeEstimate(*analysis_, EditText(Edit6));
  Edit6->setText(FixedText(analysis_->LifetimeEstimate, 4));
}

// The plot takes no focus, so the focus still marks the bound the student picked.
void TFRMDA::PaintBox1Click(QPoint position) {
  // The bound is set only when one of the range edits has focus. The plots are redrawn either way.
  for (const RangeControl& range : RangeControls())
    if (focusWidget() == range.Edit)
      SetRangeBound(*analysis_, range.Bound, ColumnLastChannel(position.x()));
  DrawDecayAnalysis();
}

void TFRMDA::PaintBox1Paint() {
  DrawDataPlot(plots_->Data, *analysis_, Look().Plots);
}

void TFRMDA::PaintBox2Paint() {
  DrawResidualPlot(plots_->Residuals, *analysis_, Look().Plots);
}

void TFRMDA::Button3Click() {
  // A FitFailure that tests true carries a message, read with *. On failure the working set is not
  // redrawn and Save stays as it was.
  if (const FitFailure failure = AnalyseDecay(*analysis_)) {
    InfoDialog(QString::fromStdString(*failure));
    return;
  }
  // ShowResults runs before DrawDecayAnalysis so that the plot description reads the new shown_
  // values.
  ShowResults();
  DrawDecayAnalysis();
  Button2->setEnabled(true);
  // The result box's name tells the reader once that the analysis is done, each time.
  Label11->setAccessibleName(
      QString::fromStdString("Analysis done: " + AnalysisResultText(shown_) + "."));
}

void TFRMDA::Button4Click() {
  if (const FitFailure failure = EstimateLifetime(*analysis_)) {
    InfoDialog(QString::fromStdString(*failure));
    return;
  }
  DrawDecayAnalysis();
}

void TFRMDA::Button1Click() {
  // Only the settings are written back to the session; the analysis itself is not stored.
  RememberSettings(*analysis_, session_.Session);
  TellCommit(session_.SaveSession());
  screens_.ShowScreen(TScreen::SessionControl);
}

void TFRMDA::Button2Click() {
  StoreAnalysis(*analysis_, session_.Session);
  RememberSettings(*analysis_, session_.Session);
  // The entry's time comes from the clock seam, so tests can fix it.
  TellCommit(session_.Commit(AnalysisSavedEntry(session_.Session, Seams().Now())));
  screens_.ShowScreen(TScreen::SessionControl);
}
