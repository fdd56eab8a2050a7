#pragma once

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <tuple>

#include "model/lab/lab_session.h"
#include "model/plot/raster.h"
#include "model/plot/sample_plot.h"
#include "model/sample/preparation_steps.h"
#include "model/sample/sample_preparation.h"
#include "screens/shell/raster_view.h"
#include "screens/shell/screen_manager.h"
#include "screens/shell/session_screen.h"
#include "screens/shell/up_down.h"

// The sample preparation screen: weigh the solute (step 1), dissolve it to a stock solution
// (step 2), dilute an aliquot (step 3) and inspect the spectra of the result (step 4). Steps 1 to
// 3 fill on a 500 ms tick. Once saved, the preparation is only shown. The steps decide
// (model/sample/preparation_steps.h); the form forwards its events to them and shows their
// state. Construction in tfrmms.cpp, handlers and showing in tfrmms_actions.cpp.
class TFRMMS : public SessionScreen {
  Q_OBJECT

 public:
  TFRMMS(LabSession& session, ScreenManager& screens);

  void Refresh() override { RefreshSampleScreen(); }

  // Showing (tfrmms_actions.cpp).
  // Edit mode at step 1 when no preparation is saved; otherwise the saved one, view-only.
  void RefreshSampleScreen();
  // Working state and every control back to their initial state; the timer off.
  void ResetSampleScreen();
  // Redraws the plot from the session and the cursor, and shows the readouts.
  void DrawSpectra();

  // The working state, for reading.
  const TSamplePreparation& Preparation() const { return prep_; }

  QFrame* Bevel1;
  QFrame* Bevel2;
  QFrame* Bevel3;
  QFrame* Bevel4;
  QFrame* Bevel5;

  QLabel* Label1;
  QPushButton* Button1a;
  QPushButton* Button1b;
  QLabel* Label1a;
  QPushButton* Button1;

  QLabel* Label2;
  QLabel* Label2a;
  QComboBox* ComboBox2a;
  QPushButton* Button2a;
  QPushButton* Button2b;
  QLabel* Label2b;
  QPushButton* Button2;

  QLabel* Label3;
  QLabel* Label3a;
  QComboBox* ComboBox3a;
  QLabel* Label3b;
  QComboBox* ComboBox3b;
  QPushButton* Button3a;
  QPushButton* Button3b;
  QLabel* Label3c;
  QPushButton* Button3;

  QLabel* Label4;
  QLabel* Label4a;
  QLabel* Label4b;
  QLabel* Label4c;
  QLabel* Label4d;
  QLabel* Label4e;
  QGroupBox* RadioGroup4;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  UpDown* UpDown4;
  RasterView* PaintBox1;

  QPushButton* ButtonM1;
  QPushButton* ButtonM2;
  QPushButton* ButtonM3;
  QPushButton* ButtonM4;

  QTimer* Timer1;

 public slots:
  // Event handlers (tfrmms_actions.cpp); the steps' buttons run Add, Stop and Accept.
  void ButtonM1Click();
  void ButtonM2Click();
  void ButtonM3Click();
  void ButtonM4Click();
  void Timer1Timer();

  // A click at a position inside the plot chooses the wavelength 200 + x, held to 200..800.
  void PaintBox1Click(QPoint position);
  void PaintBox1Paint();
  void UpDown4Click();
  void RadioButton1Change() { ChooseRange(AbsorbanceRange::UpTo2, RadioButton1); }
  void RadioButton2Change() { ChooseRange(AbsorbanceRange::UpToHalf, RadioButton2); }
  void RadioButton3Change() { ChooseRange(AbsorbanceRange::UpToTenth, RadioButton3); }

 private:
  // Construction (tfrmms.cpp).
  void CreateStepControls();
  // A step's "Add" button with the given caption, its "Stop", its running total and its "OK",
  // named in that order; the buttons act on the step.
  std::tuple<QPushButton*, QPushButton*, QLabel*, QPushButton*> NewFlowControls(
      TPrepStep step, const QString& addCaption, const std::array<const char*, 4>& names);
  void CreateSpectraControls();
  void CreateMenuButtons();
  void ConnectHandlers();
  void SetTabOrder();

  // Handlers and showing (tfrmms_actions.cpp).
  // "Add", "Stop" and "OK" of a step; "OK" tells the student when there is too little.
  void Add(TPrepStep step);
  void Stop(TPrepStep step);
  void Accept(TPrepStep step);
  // The range of a button that became selected.
  void ChooseRange(AbsorbanceRange range, const QRadioButton* button);

  // Every control as the working state has it: enabled groups, lists, quantities, range,
  // cursor, readouts, the timer; then the plot.
  void ShowState();
  void ShowQuantities();
  void ShowRange();
  void ShowReadouts();
  // Draws into the plot's raster; with a solution, hands the readouts at the cursor to the
  // preparation and shows them.
  void RenderSpectra();

  TSamplePreparation prep_;
  Raster plot_{SpectraPlotWidth, SpectraPlotHeight};
};
