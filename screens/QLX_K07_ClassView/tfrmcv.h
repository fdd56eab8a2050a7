#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <optional>
#include <vector>

#include "model/classview/class_view.h"
#include "model/classview/class_view_order.h"
#include "model/lab/lab_session.h"
#include "screens/QLX_K07_ClassView/background_rescan.h"
#include "screens/shell/screen_manager.h"
#include "screens/shell/session_screen.h"

// The class view: one row per session file of the sessions folder (reference, name, sample,
// prompts, decays and analyses saved, the latest temperature and conversion rate, the last
// activity and the results screen's notes), sortable by each column. While shown it follows the
// folder: a change the file system reports is read once it settles, and a rescan every few seconds
// catches what a network share does not report. Rescans run off the window's thread
// (BackgroundRescan) and read again only the files that changed (ClassViewScan): the window
// never waits for the folder. Opening a row shows that student's results, read-only.
// Construction in tfrmcv.cpp, handlers and showing in tfrmcv_actions.cpp.
class TFRMCV : public SessionScreen {
  Q_OBJECT

 public:
  // The program's session gives the folder; a student's session is opened into `viewed`.
  TFRMCV(LabSession& session, LabSession& viewed, ScreenManager& screens);

  // Starts reading the folder and following it; the rows show once read.
  void Refresh() override;

  // How often the folder is read again while shown, for the changes no watcher reports.
  static constexpr int RescanInterval = 3000;  // ms
  // How long a burst of reported changes (a draft written, then renamed) is let settle.
  static constexpr int SettleInterval = 100;  // ms

  QLabel* SortLabel;
  QComboBox* SortBox;
  QCheckBox* DescendingBox;
  QTableWidget* SessionsTable;
  QLabel* FolderLabel;
  QPushButton* OpenButton;
  QPushButton* ReturnButton;
  QTimer* RescanTimer;          // every RescanInterval while shown
  QTimer* SettleTimer;          // single shot, after a reported change
  QFileSystemWatcher* Watcher;  // the folders and their session files and notebooks
  BackgroundRescan* Rescans;

 public slots:
  // Event handlers (tfrmcv_actions.cpp); Rescan serves both timers and returns at once, the
  // rows following in ShowView.
  void Rescan();
  void ShowView(const ClassView& view);
  void FolderChanged();
  void HeaderClick(int column);
  void SortChange();
  void OpenClick();
  void ReturnClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Construction (tfrmcv.cpp).
  void CreateControls();
  void SetTabOrder();
  void ConnectHandlers();

  // Showing (tfrmcv_actions.cpp).
  void ShowRows();
  void FollowFiles();
  QString Folder() const;  // the sessions folder, as the file system names it
  ClassViewColumn SortColumn() const;
  SortOrder Order() const;

  LabSession& viewed_;
  // The class key where marking finds it (answer_places.h), read each time the view is shown;
  // none without one.
  std::optional<ClassKeyTruths> key_;
  ClassView view_;
  std::vector<std::vector<std::string>> shown_;  // the cells on the screen, row by row
};
