// The advanced analysis screen's construction: its controls, placed from its layout table, and
// their wiring.
#include "screens/QLX_K07_AdvancedAnalysis/tfrmaa.h"

#include <QtCharts/QChart>

#include "model/advanced/advanced_text.h"
#include "screens/QLX_K07_AdvancedAnalysis/tfrmaa_layout.h"
#include "screens/QLX_K07_AdvancedAnalysis/tfrmaa_names.h"
#include "screens/shell/accessible_names.h"
#include "screens/shell/chart_view.h"
#include "screens/shell/form_controls.h"
#include "screens/shell/read_only_table.h"

// Nothing is computed here; the table, the fit and the plots are filled by Refresh.
TFRMAA::TFRMAA(LabSession& session, ScreenManager& screens)
    : SessionScreen(QStringLiteral("Qelti - Vostrelin Experiment - Advanced Analysis"), session,
                    screens) {
  CreateControls();
  // The layout and name tables find controls by the object names given in CreateControls, so they
  // must run after it.
  PlaceControls(this, AdvancedAnalysisLayout);
  NameControls(this, AdvancedAnalysisNames);
  // Connected after CreateControls ticks the box, so that first tick fits nothing; from then on
  // each toggle refits the global model through PileUpClick.
  connect(PileUpCheckBox, &QCheckBox::toggled, this, &TFRMAA::PileUpClick);
  connect(SaveDataButton, &QPushButton::clicked, this, &TFRMAA::SaveDataClick);
  connect(ReturnButton, &QPushButton::clicked, this, &TFRMAA::ReturnClick);
}

// Built in the order Tab visits them: the table, the pile-up box, the fit's report, the two
// plots, the buttons.
void TFRMAA::CreateControls() {
  ComparisonTable = NewReadOnlyTable("ComparisonTable", ComparisonColumnTitles(), this);
  PileUpCheckBox = NewCheckBox("PileUpCheckBox", QStringLiteral("Pile-up in the model"), this);
  // Ticked by default: the first global fit holds the counter's pile-up.
  PileUpCheckBox->setChecked(true);
  // Empty until ShowGlobalFit writes the fit's result into it.
  GlobalFitLabel = NewLabel("GlobalFitLabel", QString(), this);
  FitReportView = NewReadOnlyText("FitReportView", this);
  CreateCharts();
  SaveDataButton = NewButton("SaveDataButton", QStringLiteral("Save data..."), this);
  ReturnButton = NewButton("ReturnButton", QStringLiteral("Return"), this);
}

void TFRMAA::CreateCharts() {
  DecayChart = NewChartView("DecayChart", this);
  QChart* decays = DecayChart->chart();
  decayTime_ =
      AddValueAxis(decays, QStringLiteral("Time (ns)"), QStringLiteral("%.0f"), Qt::AlignBottom);
  // The counts axis is logarithmic, so ShowDecays plots only channels with counts above zero and
  // starts its range at 0.5.
  decayCounts_ = new QLogValueAxis(decays);
  decayCounts_->setTitleText(QStringLiteral("Counts"));
  decayCounts_->setLabelFormat(QStringLiteral("%g"));
  decays->addAxis(decayCounts_, Qt::AlignLeft);

  ArrheniusChart = NewChartView("ArrheniusChart", this);
  QChart* arrhenius = ArrheniusChart->chart();
  // The Arrhenius axes: 1000/T across with three decimals and ln(1/τ) up with two, which
  // ShowArrhenius plots against each other.
  inverseTemperature_ = AddValueAxis(arrhenius, QStringLiteral("1000 / T (1/K)"),
                                     QStringLiteral("%.3f"), Qt::AlignBottom);
  lnRate_ = AddValueAxis(arrhenius, QStringLiteral("ln(1/\u03C4), \u03C4 in s"),
                         QStringLiteral("%.2f"), Qt::AlignLeft);
  // Which line is which: the global fit's and the two-step one.
  for (QChart* chart : {decays, arrhenius}) {
    // ShowDecays and ShowArrhenius later hide all but one marker for each kind of line, so this
    // bottom legend names each kind once.
    chart->legend()->show();
    chart->legend()->setAlignment(Qt::AlignBottom);
  }
}
