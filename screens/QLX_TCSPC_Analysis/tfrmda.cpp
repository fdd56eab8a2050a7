#include "screens/QLX_TCSPC_Analysis/tfrmda.h"

#include <initializer_list>
#include <utility>

#include "screens/QLX_TCSPC_Analysis/tfrmda_layout.h"
#include "screens/shell/edit_commit.h"
#include "screens/shell/form_controls.h"
#include "session/session_record.h"

namespace {

VerticalUpDown* NewSpinner(const char* name, QWidget* parent) {
  return Named(new VerticalUpDown(1, ChannelCount, parent), QString::fromLatin1(name));
}

}  // namespace

TFRMDA::TFRMDA()
    : ScreenForm(QStringLiteral("Qelti - Lumidor - Decay Analysis"), QSize(528, 516), Qt::cyan),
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
  DrawDecayAnalysisPlots(*plots_, *analysis_);
  ConnectHandlers();
  SetTabOrder();
}

TFRMDA::~TFRMDA() = default;

void TFRMDA::CreateRangeBoxes() {
  Label1 = NewLabel("Label1", QStringLiteral("Background range"), this);
  Label2 = NewLabel("Label2", QStringLiteral("Low"), this);
  Label3 = NewLabel("Label3", QStringLiteral("High"), this);
  Edit1 = NewEdit("Edit1", this);
  Edit2 = NewEdit("Edit2", this);
  UpDown1 = NewSpinner("UpDown1", this);
  UpDown2 = NewSpinner("UpDown2", this);
  LabelA = NewLabel("LabelA", QStringLiteral("Prompt counts = 0"), this);
  LabelB = NewLabel("LabelB", QStringLiteral("Decay counts = 0"), this);

  Label4 = NewLabel("Label4", QStringLiteral("Decay range"), this);
  Label5 = NewLabel("Label5", QStringLiteral("Low"), this);
  Label6 = NewLabel("Label6", QStringLiteral("High"), this);
  Edit4 = NewEdit("Edit4", this);
  Edit5 = NewEdit("Edit5", this);
  UpDown3 = NewSpinner("UpDown3", this);
  UpDown4 = NewSpinner("UpDown4", this);
  LabelC = NewLabel("LabelC", QStringLiteral("Prompt counts = 0"), this);
  LabelD = NewLabel("LabelD", QStringLiteral("Decay counts = 0"), this);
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
  const std::initializer_list<std::pair<QPushButton*, void (TFRMDA::*)()>> clicks{
      {Button1, &TFRMDA::Button1Click},
      {Button2, &TFRMDA::Button2Click},
      {Button3, &TFRMDA::Button3Click},
      {Button4, &TFRMDA::Button4Click}};
  for (const auto& [button, handler] : clicks)
    connect(button, &QPushButton::clicked, this, handler);

  const std::initializer_list<std::pair<VerticalUpDown*, void (TFRMDA::*)()>> spinners{
      {UpDown1, &TFRMDA::UpDown1Click},
      {UpDown2, &TFRMDA::UpDown2Click},
      {UpDown3, &TFRMDA::UpDown3Click},
      {UpDown4, &TFRMDA::UpDown4Click}};
  for (const auto& [spinner, handler] : spinners)
    connect(spinner, &VerticalUpDown::Clicked, this, handler);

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
