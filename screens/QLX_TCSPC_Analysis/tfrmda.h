#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <memory>

#include "model/analysis/decay_analysis.h"
#include "model/analysis/range_entry.h"
#include "model/lab/lab_session.h"
#include "model/plot/decay_analysis_plot.h"
#include "model/plot/plot_text.h"
#include "screens/shell/raster_view.h"
#include "screens/shell/screen_manager.h"
#include "screens/shell/session_screen.h"
#include "screens/shell/up_down.h"

// The decay analysis screen: the lifetime fit of the current measurement, or its saved
// analysis shown again.
class TFRMDA : public SessionScreen {
  Q_OBJECT

 public:
  TFRMDA(LabSession& session, ScreenManager& screens);
  // Leaving an edit runs its handler; that must not reach a screen being destroyed.
  ~TFRMDA() override;

  void Refresh() override { RefreshDecayAnalysis(); }

  // Loads the current measurement and rebuilds every control: a viewer with only Return for a
  // saved analysis, else an editor from the last-used settings with Save and Return disabled.
  void RefreshDecayAnalysis();
  // Both plots, the range and estimate edits, the spinners and the count labels from the
  // working set.
  void DrawDecayAnalysis();

  // The working set and the plots, for reading.
  const TDecayAnalysis& Analysis() const { return *analysis_; }
  const TDecayAnalysisPlots& Plots() const { return *plots_; }

  RasterView* PaintBox1;
  RasterView* PaintBox2;

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  UpDown* UpDown1;
  UpDown* UpDown2;
  QLabel* LabelA;
  QLabel* LabelB;

  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  UpDown* UpDown3;
  UpDown* UpDown4;
  QLabel* LabelC;
  QLabel* LabelD;

  QPushButton* Button3;
  QLabel* Label11;
  QLabel* Label12;

  QLabel* Label7;
  QLineEdit* Edit3;
  QLabel* Label8;

  QLabel* Label9;
  QLineEdit* Edit6;
  QPushButton* Button4;
  QLabel* Label10;

  QPushButton* Button1;
  QPushButton* Button2;

 public slots:
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Edit3Exit();
  void Edit6Exit();
  // A click at a position inside the data plot (pixels of the plot).
  void PaintBox1Click(QPoint position);
  void PaintBox1Paint();
  void PaintBox2Paint();

 private:
  // One range bound's edit, spinner and setter.
  struct RangeControl {
    QLineEdit* Edit;
    UpDown* Spinner;
    TRangeBound Bound;
  };

  void CreateRangeBoxes();
  void CreateValueBoxes();
  void ConnectHandlers();
  void SetTabOrder();
  QList<RangeControl> RangeControls() const;
  QList<QWidget*> GroupControls() const;

  void ShowRanges();
  void ShowCounts();
  void ShowResults();
  // Both plots in words: the ranges and the result shown, the largest residuals.
  void DescribePlots();
  void EnterRange(const RangeControl& range);
  void SpinRange(const RangeControl& range);

  std::unique_ptr<TDecayAnalysis> analysis_;
  std::unique_ptr<TDecayAnalysisPlots> plots_;
  AnalysisResult shown_;  // the lifetime and chi-squared the result labels show
};
