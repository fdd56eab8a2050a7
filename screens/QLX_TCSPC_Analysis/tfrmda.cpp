/*
 * Builds the decay analysis screen in a fixed order: bevels, paint boxes, range and value boxes,
 * then buttons. It then places and names the controls from the layout and names tables, empties
 * the analysis, draws its plots, and wires handlers and tab order. Each of the two range boxes
 * (background and decay) pairs low and high edits with spinners. RangeControls ties each edit and
 * spinner to its TRangeBound, so one EnterRange and one SpinRange handler serve all four bounds.
 * The paint boxes view the raster data owned by plots_.
 */
#include "screens/QLX_TCSPC_Analysis/tfrmda.h"

#include <array>
#include <tuple>
#include <utility>

#include "screens/QLX_TCSPC_Analysis/tfrmda_layout.h"
#include "screens/QLX_TCSPC_Analysis/tfrmda_names.h"
#include "screens/shell/accessible_names.h"
#include "screens/shell/appearance.h"
#include "screens/shell/edit_commit.h"
#include "screens/shell/form_controls.h"
#include "screens/shell/form_wiring.h"
#include "session/session_record.h"

namespace {

UpDown* NewSpinner(const char* name, QWidget* parent) {
  // A vertical spinner over channels 1 to ChannelCount.
  return Named(new UpDown(Qt::Vertical, 1, ChannelCount, parent), QString::fromLatin1(name));
}

// A range box: its title, "Low" and "High" over their edits and spinners, and the prompt's and
// the decay's counts inside the range; the names in that order.
std::tuple<QLabel*, QLabel*, QLabel*, QLineEdit*, QLineEdit*, UpDown*, UpDown*, QLabel*, QLabel*>
NewRangeBox(const QString& title, const std::array<const char*, 9>& names, QWidget* form) {
  // The tuple's order follows names, which callers unpack with std::tie in the same order.
  return {NewLabel(names[0], title, form),
          NewLabel(names[1], QStringLiteral("Low"), form),
          NewLabel(names[2], QStringLiteral("High"), form),
          NewEdit(names[3], form),
          NewEdit(names[4], form),
          NewSpinner(names[5], form),
          NewSpinner(names[6], form),
          NewLabel(names[7], QStringLiteral("Prompt counts = 0"), form),
          NewLabel(names[8], QStringLiteral("Decay counts = 0"), form)};
}

}  // namespace

TFRMDA::TFRMDA(LabSession& session, ScreenManager& screens)
    : SessionScreen(QStringLiteral("Qelti - Lumidor - Decay Analysis"), session, screens,
                    QSize(528, 516)),
      analysis_(std::make_unique<TDecayAnalysis>()),
      plots_(std::make_unique<TDecayAnalysisPlots>()) {
  // The boxes first, so that every control lies above them.
  for (const char* bevel : {"Bevel1", "Bevel2", "Bevel3", "Bevel4", "Bevel5"})
    NewBevel(bevel, this);

  // plots_ is built in the member initializer list, so its Data and Residuals exist before the
  // views are given them.
  PaintBox1 = Named(new RasterView(plots_->Data, this), QStringLiteral("PaintBox1"));
  PaintBox1->setCursor(Qt::CrossCursor);
  PaintBox2 = Named(new RasterView(plots_->Residuals, this), QStringLiteral("PaintBox2"));

  CreateRangeBoxes();
  CreateValueBoxes();
  Button1 = NewButton("Button1", QStringLiteral("Return"), this, &TFRMDA::Button1Click);
  Button2 = NewButton("Button2", QStringLiteral("Save and Return"), this, &TFRMDA::Button2Click);
  // Placing and naming come after every control exists, since both tables find controls by their
  // names.
  PlaceControls(this, TfrmdaLayout);
  NameControls(this, DecayAnalysisNames);

  // The analysis starts empty and is drawn once, so both plots show before the first analysis.
  ClearAnalysis(*analysis_);
  DrawDecayAnalysisPlots(*plots_, *analysis_, Look().Plots);
  ConnectHandlers();
  SetTabOrder();
}

TFRMDA::~TFRMDA() = default;

void TFRMDA::CreateRangeBoxes() {
  // std::tie assigns the returned controls to the members in tuple order, so the member list must
  // match the names list position for position.
  std::tie(Label1, Label2, Label3, Edit1, Edit2, UpDown1, UpDown2, LabelA, LabelB) = NewRangeBox(
      QStringLiteral("Background range"),
      {"Label1", "Label2", "Label3", "Edit1", "Edit2", "UpDown1", "UpDown2", "LabelA", "LabelB"},
      this);
  std::tie(Label4, Label5, Label6, Edit4, Edit5, UpDown3, UpDown4, LabelC, LabelD) = NewRangeBox(
      QStringLiteral("Decay range"),
      {"Label4", "Label5", "Label6", "Edit4", "Edit5", "UpDown3", "UpDown4", "LabelC", "LabelD"},
      this);
}

void TFRMDA::CreateValueBoxes() {
  Button3 = NewButton("Button3", QStringLiteral("Analyse"), this, &TFRMDA::Button3Click);
  Label11 = NewLabel("Label11", QStringLiteral("Lifetime = 0.00"), this);
  Label12 = NewLabel("Label12", QStringLiteral("Chi-squared = 0.0000"), this);

  Label7 = NewLabel("Label7", QStringLiteral("Time calibration (ns/ch)"), this);
  Edit3 = NewEdit("Edit3", this);
  // Both value edits start at "0.0", below the ranges their labels state.
  Edit3->setText(QStringLiteral("0.0"));
  Label8 = NewLabel("Label8", QStringLiteral("Range 0.01 to 5.00"), this);

  Label9 = NewLabel("Label9", QStringLiteral("Lifetime estimate (ns)"), this);
  Edit6 = NewEdit("Edit6", this);
  Edit6->setText(QStringLiteral("0.0"));
  Button4 = NewButton("Button4", QStringLiteral("Auto"), this, &TFRMDA::Button4Click);
  Label10 = NewLabel("Label10", QStringLiteral("Range 0.1 to 100.0"), this);
}

QList<TFRMDA::RangeControl> TFRMDA::RangeControls() const {
  // Each entry joins one edit, one spinner and the bound they set.
  return {{Edit1, UpDown1, TRangeBound::BackgroundLow},
          {Edit2, UpDown2, TRangeBound::BackgroundHigh},
          {Edit4, UpDown3, TRangeBound::DecayLow},
          {Edit5, UpDown4, TRangeBound::DecayHigh}};
}

// The fourteen controls that are enabled and disabled together.
QList<QWidget*> TFRMDA::GroupControls() const {
  return {Button1, Button2, Button3, Button4, Edit1,   Edit2,   Edit3,
          Edit4,   Edit5,   Edit6,   UpDown1, UpDown2, UpDown3, UpDown4};
}

void TFRMDA::ConnectHandlers() {
  // Enter, or leaving an edit for another control, takes what it holds; a range bound's
  // spinner steps that bound.
  for (const RangeControl& range : RangeControls()) {
    // range is captured by value, so each lambda keeps its own copy after the temporary list from
    // RangeControls is gone.
    OnCommit(range.Edit, TCommitOn::EnterOrLeaving, [this, range] { EnterRange(range); });
    connect(range.Spinner, &UpDown::Clicked, this, [this, range] { SpinRange(range); });
  }
  OnCommit(Edit3, TCommitOn::EnterOrLeaving, [this] { Edit3Exit(); });
  OnCommit(Edit6, TCommitOn::EnterOrLeaving, [this] { Edit6Exit(); });
  connect(PaintBox1, &RasterView::Clicked, this, &TFRMDA::PaintBox1Click);
  // BeforePaint runs the screen's paint handlers before each view draws its raster.
  PaintBox1->BeforePaint = [this] { PaintBox1Paint(); };
  PaintBox2->BeforePaint = [this] { PaintBox2Paint(); };
}

// In the order of the form's controls.
void TFRMDA::SetTabOrder() {
  const QList<QWidget*> order{Edit1,
                              Edit2,
                              UpDown1->UpArrow,
                              UpDown1->DownArrow,
                              UpDown2->UpArrow,
                              UpDown2->DownArrow,
                              Edit4,
                              Edit5,
                              UpDown3->UpArrow,
                              UpDown3->DownArrow,
                              UpDown4->UpArrow,
                              UpDown4->DownArrow,
                              Button3,
                              Edit3,
                              Edit6,
                              Button4,
                              Button1,
                              Button2};
  // Links each control to the one before it, starting at index 1, so the chain runs in list order;
  // each spinner contributes both arrows.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}
