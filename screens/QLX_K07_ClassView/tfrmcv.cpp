// The class view's construction: its controls, placed from its layout table, and their wiring.
#include "screens/QLX_K07_ClassView/tfrmcv.h"

#include <QHeaderView>
#include <iterator>

#include "model/classview/class_view_text.h"
#include "screens/QLX_K07_ClassView/tfrmcv_layout.h"
#include "screens/QLX_K07_ClassView/tfrmcv_names.h"
#include "screens/shell/accessible_names.h"
#include "screens/shell/form_controls.h"

// The layout and names tables find controls by the names CreateControls gives them, so placing and
// naming come after it. ConnectHandlers comes last, once every control, timer and the rescanner
// exist.
TFRMCV::TFRMCV(LabSession& session, LabSession& viewed, ScreenManager& screens)
    : SessionScreen(QStringLiteral("Qelti - Vostrelin Experiment - Class View"), session, screens,
                    QSize(800, 600)),
      viewed_(viewed) {
  CreateControls();
  PlaceControls(this, ClassViewLayout);
  NameControls(this, ClassViewNames);
  SetTabOrder();
  ConnectHandlers();
}

void TFRMCV::CreateControls() {
  // The same titles fill the sort list and the table header, so a list index is a column number.
  // HeaderClick compares the clicked section with the list's index, and SortColumn casts that
  // index to ClassViewColumn.
  QStringList titles;
  for (const std::string& title : ClassViewColumnTitles()) titles << QString::fromStdString(title);

  SortLabel = NewLabel("SortLabel", QStringLiteral("Sort by"), this);
  SortBox = NewComboBox("SortBox", this);
  SortBox->addItems(titles);
  DescendingBox = NewCheckBox("DescendingBox", QStringLiteral("Descending"), this);

  SessionsTable = Named(new QTableWidget(this), QStringLiteral("SessionsTable"));
  SessionsTable->setColumnCount(static_cast<int>(titles.size()));
  SessionsTable->setHorizontalHeaderLabels(titles);
  // The header only shows the sort indicator and reports clicks to HeaderClick. The table's own
  // sorting is never turned on, so the rows are ordered by ShowRows.
  SessionsTable->horizontalHeader()->setSortIndicatorShown(true);
  SessionsTable->horizontalHeader()->setSectionsClickable(true);
  SessionsTable->verticalHeader()->hide();
  SessionsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Whole rows, one at a time, because OpenClick and ShowRows work from the current row.
  SessionsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  SessionsTable->setSelectionMode(QAbstractItemView::SingleSelection);
  // The arrow keys move from row to row; Tab leaves the table for the buttons.
  SessionsTable->setTabKeyNavigation(false);
  SessionsTable->setWordWrap(false);  // the notes read as whole sentences, on one line

  FolderLabel = NewLabel("FolderLabel", QString(), this);
  OpenButton = NewButton("OpenButton", QStringLiteral("Open"), this);
  ReturnButton = NewButton("ReturnButton", QStringLiteral("Return"), this);

  // RescanTimer repeats every 3000 ms. SettleTimer fires once, and each reported change restarts
  // it, so a burst of changes gives one rescan 100 ms after the last.
  RescanTimer = new QTimer(this);
  RescanTimer->setInterval(RescanInterval);
  SettleTimer = new QTimer(this);
  SettleTimer->setInterval(SettleInterval);
  SettleTimer->setSingleShot(true);
  Watcher = new QFileSystemWatcher(this);
  Rescans = new BackgroundRescan(this);
}

void TFRMCV::SetTabOrder() {
  QWidget* const order[] = {SortBox, DescendingBox, SessionsTable, OpenButton, ReturnButton};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TFRMCV::ConnectHandlers() {
  connect(RescanTimer, &QTimer::timeout, this, &TFRMCV::Rescan);
  connect(SettleTimer, &QTimer::timeout, this, &TFRMCV::Rescan);
  connect(Watcher, &QFileSystemWatcher::directoryChanged, this, &TFRMCV::FolderChanged);
  connect(Watcher, &QFileSystemWatcher::fileChanged, this, &TFRMCV::FolderChanged);
  connect(Rescans, &BackgroundRescan::Done, this, &TFRMCV::ShowView);
  connect(SessionsTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &TFRMCV::HeaderClick);
  // activated comes only from the user, so HeaderClick's own setCurrentIndex does not sort twice.
  // toggled also comes from setChecked, which is why HeaderClick blocks DescendingBox's signals.
  connect(SortBox, &QComboBox::activated, this, &TFRMCV::SortChange);
  connect(DescendingBox, &QCheckBox::toggled, this, &TFRMCV::SortChange);
  connect(SessionsTable, &QTableWidget::cellDoubleClicked, this, &TFRMCV::OpenClick);
  // Lets eventFilter open the current row when Return or Enter is pressed in the table.
  SessionsTable->installEventFilter(this);
  connect(OpenButton, &QPushButton::clicked, this, &TFRMCV::OpenClick);
  connect(ReturnButton, &QPushButton::clicked, this, &TFRMCV::ReturnClick);
}
