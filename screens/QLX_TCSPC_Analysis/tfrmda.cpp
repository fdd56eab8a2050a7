#include "screens/QLX_TCSPC_Analysis/tfrmda.h"

#include <array>
#include <tuple>
#include <utility>

#include "screens/QLX_TCSPC_Analysis/tfrmda_layout.h"
#include "screens/shell/appearance.h"
#include "screens/shell/edit_commit.h"
#include "screens/shell/form_controls.h"
#include "screens/shell/form_wiring.h"
#include "session/session_record.h"

namespace {

VerticalUpDown* NewSpinner(const char* name, QWidget* parent) {
  return Named(new VerticalUpDown(1, ChannelCount, parent), QString::fromLatin1(name));
}

// A range box: its title, "Low" and "High" over their edits and spinners, and the prompt's and
// the decay's counts inside the range; the names in that order.
std::tuple<QLabel*, QLabel*, QLabel*, QLineEdit*, QLineEdit*, VerticalUpDown*, VerticalUpDown*,
           QLabel*, QLabel*>
NewRangeBox(const QString& title, const std::array<const char*, 9>& names, QWidget* form) {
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
    : ScreenForm(QStringLiteral("Qelti - Lumidor - Decay Analysis"), QSize(528, 516)),
      session_(session),
      screens_(screens),
      analysis_(std::make_unique<TDecayAnalysis>()),
      plots_(std::make_unique<TDecayAnalysisPlots>()) {
  // The boxes first, so that every control lies above them.
  for (const char* bevel : {"Bevel1", "Bevel2", "Bevel3", "Bevel4", "Bevel5"})
    NewBevel(bevel, this);

  PaintBox1 = Named(new RasterView(plots_->Data, this), QStringLiteral("PaintBox1"));
  PaintBox1->setCursor(Qt::CrossCursor);
  PaintBox2 = Named(new RasterView(plots_->Residuals, this), QStringLiteral("PaintBox2"));

  CreateRangeBoxes();
  CreateValueBoxes();
  Button1 = NewButton("Button1", QStringLiteral("Return"), this);
  Button2 = NewButton("Button2", QStringLiteral("Save and Return"), this);
  PlaceControls(this, TfrmdaLayout);

  ClearAnalysis(*analysis_);
  DrawDecayAnalysisPlots(*plots_, *analysis_, CurrentAppearance().Plots);
  ConnectHandlers();
  SetTabOrder();
}

TFRMDA::~TFRMDA() = default;

void TFRMDA::CreateRangeBoxes() {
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
  Button3 = NewButton("Button3", QStringLiteral("Analyse"), this);
  Label11 = NewLabel("Label11", QStringLiteral("Lifetime = 0.00"), this);
  Label12 = NewLabel("Label12", QStringLiteral("Chi-squared = 0.0000"), this);

  Label7 = NewLabel("Label7", QStringLiteral("Time calibration (ns/ch)"), this);
  Edit3 = NewEdit("Edit3", this);
  Edit3->setText(QStringLiteral("0.0"));
  Label8 = NewLabel("Label8", QStringLiteral("Range 0.01 to 5.00"), this);

  Label9 = NewLabel("Label9", QStringLiteral("Lifetime estimate (ns)"), this);
  Edit6 = NewEdit("Edit6", this);
  Edit6->setText(QStringLiteral("0.0"));
  Button4 = NewButton("Button4", QStringLiteral("Auto"), this);
  Label10 = NewLabel("Label10", QStringLiteral("Range 0.1 to 100.0"), this);
}

QList<TFRMDA::EditHandlers> TFRMDA::Edits() const {
  return {{Edit1, &TFRMDA::Edit1Exit}, {Edit2, &TFRMDA::Edit2Exit}, {Edit3, &TFRMDA::Edit3Exit},
          {Edit4, &TFRMDA::Edit4Exit}, {Edit5, &TFRMDA::Edit5Exit}, {Edit6, &TFRMDA::Edit6Exit}};
}

QList<TFRMDA::RangeControl> TFRMDA::RangeControls() const {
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
  ConnectEach(this, &QPushButton::clicked,
              {{Button1, &TFRMDA::Button1Click},
               {Button2, &TFRMDA::Button2Click},
               {Button3, &TFRMDA::Button3Click},
               {Button4, &TFRMDA::Button4Click}});

  ConnectEach(this, &VerticalUpDown::Clicked,
              {{UpDown1, &TFRMDA::UpDown1Click},
               {UpDown2, &TFRMDA::UpDown2Click},
               {UpDown3, &TFRMDA::UpDown3Click},
               {UpDown4, &TFRMDA::UpDown4Click}});

  // Enter, or leaving the edit for another control, runs its exit handler.
  for (const EditHandlers& handlers : Edits())
    OnCommit(handlers.Edit, TCommitOn::EnterOrLeaving,
             [this, exit = handlers.Exit] { (this->*exit)(); });
  connect(PaintBox1, &RasterView::Clicked, this, &TFRMDA::PaintBox1Click);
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
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}
