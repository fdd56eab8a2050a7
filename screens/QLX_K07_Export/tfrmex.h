#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "model/lab/lab_session.h"
#include "model/report/session_report.h"
#include "screens/shell/screen_manager.h"
#include "screens/shell/session_screen.h"
#include "session/indexed_array.h"
#include "session/session_record.h"

// The export screen: the student ticks the sections that hold saved data (the sample spectra,
// and each measurement's prompt, decay and analysis) and writes them to a text report. What can
// be ticked is the export selection's (model/report/export_selection.h); the form shows it and
// forwards the clicks. Construction in tfrmex.cpp, handlers and showing in tfrmex_actions.cpp.
class TFRMEX : public SessionScreen {
  Q_OBJECT

 public:
  using MeasurementBoxes = OneBased<QCheckBox*, MeasurementCount>;

  TFRMEX(LabSession& session, ScreenManager& screens);

  void Refresh() override { RefreshExportScreen(); }

  // Showing (tfrmex_actions.cpp).
  // Nothing ticked; every box disabled.
  void ClearExportScreen();
  // Nothing ticked; only the boxes of sections with saved data enabled.
  void RefreshExportScreen();

  QLabel* Label1;
  QFrame* Bevel1;
  QCheckBox* CheckBoxS;
  QPushButton* ButtonA;
  QPushButton* ButtonC;
  QCheckBox *CheckBox01P, *CheckBox02P, *CheckBox03P, *CheckBox04P, *CheckBox05P, *CheckBox06P,
      *CheckBox07P, *CheckBox08P, *CheckBox09P, *CheckBox10P;
  QCheckBox *CheckBox01D, *CheckBox02D, *CheckBox03D, *CheckBox04D, *CheckBox05D, *CheckBox06D,
      *CheckBox07D, *CheckBox08D, *CheckBox09D, *CheckBox10D;
  QCheckBox *CheckBox01A, *CheckBox02A, *CheckBox03A, *CheckBox04A, *CheckBox05A, *CheckBox06A,
      *CheckBox07A, *CheckBox08A, *CheckBox09A, *CheckBox10A;
  QPushButton* Button1;
  QPushButton* Button2;

  // The same boxes by measurement number.
  MeasurementBoxes PromptBoxes;
  MeasurementBoxes DecayBoxes;
  MeasurementBoxes AnalysisBoxes;

 public slots:
  // Event handlers (tfrmex_actions.cpp).
  void ButtonAClick();  // Select all
  void ButtonCClick();  // Clear all
  void Button1Click();  // Export
  void Button2Click();  // Return

 private:
  // Construction (tfrmex.cpp).
  void CreateControls();
  void CreateMeasurementBoxes();
  // All 31 boxes in the order of ReportSections: the sample box, then each measurement's row.
  QList<QCheckBox*> AllBoxes() const;

  // Handlers and showing (tfrmex_actions.cpp).
  // A box ticked or unticked by the student.
  void BoxClicked(QCheckBox* box, bool ticked);
  // Every box enabled where its section holds data and ticked where it is ticked.
  void ShowSelection();

  ReportSelection ticked_;
};
