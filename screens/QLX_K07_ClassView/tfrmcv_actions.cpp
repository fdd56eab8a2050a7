// What the class view does: reads the folder and follows it, sorts, opens a student's results.
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <algorithm>
#include <string>

#include "model/classview/class_view_text.h"
#include "model/classwork/answer_places.h"
#include "model/classwork/truth_check.h"
#include "model/notebook/notebook_file.h"
#include "screens/QLX_K07_ClassView/tfrmcv.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/table_columns.h"

namespace {

constexpr int FileNameRole = Qt::UserRole;  // the row's session file, on its first cell

QString FolderText(const ClassView& view, const QString& folder) {
  if (!view.FolderProblem.empty()) return QString::fromStdString(view.FolderProblem);
  const std::size_t count = view.Rows.size();
  return (count == 1 ? QStringLiteral("1 session file in ")
                     : QStringLiteral("%1 session files in ").arg(count)) +
         folder;
}

}  // namespace

void TFRMCV::Refresh() {
  key_ = SettleMarkingKey(ChooseMarksPlace(session_.Folder(), "", "").KeyPath).Key;
  if (view_.Rows.empty() && view_.FolderProblem.empty())
    FolderLabel->setText(QStringLiteral("Reading the folder %1...").arg(Folder()));
  Rescan();
  RescanTimer->start();
  SessionsTable->setFocus();
}

void TFRMCV::hideEvent(QHideEvent* event) {
  RescanTimer->stop();
  SettleTimer->stop();
  if (!Watcher->files().isEmpty()) Watcher->removePaths(Watcher->files());
  if (!Watcher->directories().isEmpty()) Watcher->removePaths(Watcher->directories());
  SessionScreen::hideEvent(event);
}

// A save writes a draft and renames it over the session file; the burst is read once settled.
void TFRMCV::FolderChanged() {
  SettleTimer->start();
}

void TFRMCV::Rescan() {
  Rescans->Request(session_.Folder(), key_);
}

// A rescan's rows; one that ends after the view was left is not shown, nor followed.
void TFRMCV::ShowView(const ClassView& view) {
  if (!isVisible()) return;
  view_ = view;
  FolderLabel->setText(FolderText(view_, Folder()));
  ShowRows();
  if (SessionsTable->currentRow() < 0 && SessionsTable->rowCount() > 0)
    SessionsTable->setCurrentCell(0, 0);
  FollowFiles();
}

QString TFRMCV::Folder() const {
  return QFile::decodeName(QByteArray::fromStdString(session_.Folder()));
}

ClassViewColumn TFRMCV::SortColumn() const {
  return static_cast<ClassViewColumn>(
      std::clamp(SortBox->currentIndex(), 0, ClassViewColumnCount - 1));
}

SortOrder TFRMCV::Order() const {
  return DescendingBox->isChecked() ? SortOrder::Descending : SortOrder::Ascending;
}

// The rows in the chosen order; the table is rebuilt only when what it shows changed, and the
// chosen session stays chosen wherever it moved.
void TFRMCV::ShowRows() {
  QString chosen;
  if (const QTableWidgetItem* item = SessionsTable->item(SessionsTable->currentRow(), 0))
    chosen = item->data(FileNameRole).toString();

  SortClassView(view_.Rows, SortColumn(), Order());
  SessionsTable->horizontalHeader()->setSortIndicator(
      static_cast<int>(SortColumn()),
      Order() == SortOrder::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);

  std::vector<std::vector<std::string>> cells;
  for (const ClassViewRow& row : view_.Rows) {
    cells.push_back(ClassViewCells(row));
    cells.back().push_back(row.FileName);
  }
  if (cells == shown_) return;
  shown_ = std::move(cells);

  const int scrolled = SessionsTable->verticalScrollBar()->value();
  const QSignalBlocker quiet(SessionsTable);
  SessionsTable->clearContents();
  SessionsTable->setRowCount(static_cast<int>(shown_.size()));
  int chosenRow = -1;
  for (int row = 0; row < SessionsTable->rowCount(); ++row) {
    const std::vector<std::string>& rowCells = shown_[static_cast<std::size_t>(row)];
    for (int column = 0; column < ClassViewColumnCount; ++column) {
      auto* item = new QTableWidgetItem(QString::fromStdString(rowCells[std::size_t(column)]));
      item->setToolTip(item->text());
      SessionsTable->setItem(row, column, item);
    }
    const QString file = QString::fromStdString(rowCells.back());
    SessionsTable->item(row, 0)->setData(FileNameRole, file);
    if (file == chosen) chosenRow = row;
  }
  SessionsTable->resizeRowsToContents();
  SizeColumnsToContents(SessionsTable);
  if (chosenRow >= 0) SessionsTable->setCurrentCell(chosenRow, 0);
  SessionsTable->verticalScrollBar()->setValue(scrolled);
}

// The folders and each session file and notebook in them: a save renames a draft over its
// session file (its folder changes), a notebook grows where it is (the file changes). Only what
// came or went since the last rescan is added or removed; a file replaced by a save drops out of
// the watcher by itself and is added again here.
void TFRMCV::FollowFiles() {
  const QString folder = Folder();
  QSet<QString> wanted{folder};
  for (const ClassViewRow& row : view_.Rows) {
    const QString file =
        folder + QLatin1Char('/') + QFile::decodeName(QByteArray::fromStdString(row.FileName));
    wanted << file << file.left(file.lastIndexOf(QLatin1Char('/')));
    if (!row.NotebookFile.empty())
      wanted << QFile::decodeName(QByteArray::fromStdString(row.NotebookFile));
  }
  const QStringList followed = Watcher->files() + Watcher->directories();
  QStringList gone;
  for (const QString& path : followed)
    if (!wanted.remove(path)) gone << path;
  if (!gone.isEmpty()) Watcher->removePaths(gone);
  if (!wanted.isEmpty()) Watcher->addPaths(wanted.values());
}

void TFRMCV::HeaderClick(int column) {
  {
    const QSignalBlocker quiet(DescendingBox);
    if (column == SortBox->currentIndex()) {
      DescendingBox->setChecked(!DescendingBox->isChecked());  // the same column backwards
    } else {
      SortBox->setCurrentIndex(column);
      DescendingBox->setChecked(false);
    }
  }
  SortChange();
}

void TFRMCV::SortChange() {
  ShowRows();
}

bool TFRMCV::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SessionsTable && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      OpenClick();
      return true;
    }
  }
  return SessionScreen::eventFilter(watched, event);
}

void TFRMCV::OpenClick() {
  const int row = SessionsTable->currentRow();
  if (row < 0 || row >= static_cast<int>(view_.Rows.size())) {
    InfoDialog(QStringLiteral("Choose a session first."));
    return;
  }
  const ClassViewRow& chosen = view_.Rows[static_cast<std::size_t>(row)];
  const QString file = QString::fromStdString(chosen.FileName);
  if (chosen.SessionReference.empty()) {
    InfoDialog(file + QStringLiteral(" cannot be opened: ") +
               QString::fromStdString(chosen.Problem));
    return;
  }
  if (!viewed_.LoadReadOnly(chosen.SessionFolder, chosen.SessionReference)) {
    InfoDialog(file + QStringLiteral(" cannot be opened: it cannot be read."));
    return;
  }
  screens_.ShowScreen(TScreen::StudentResults);
}

void TFRMCV::ReturnClick() {
  screens_.ReturnToScreen(TScreen::SessionCreation);
}
