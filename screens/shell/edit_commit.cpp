#include "screens/shell/edit_commit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <utility>

namespace {

// Watches one edit; owned by it, so it ends with it.
class EditCommitter : public QObject {
 public:
  EditCommitter(QLineEdit* edit, TCommitOn when, std::function<void()> commit)
      : QObject(edit), when_(when), commit_(std::move(commit)) {
    edit->installEventFilter(this);
    // Only the student's typing counts as a change: texts the program sets (a clamped value,
    // "Error") are no new entry.
    connect(edit, &QLineEdit::textEdited, this, [this] { committedSinceTyping_ = false; });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) Commit();
    } else if (event->type() == QEvent::FocusOut && when_ == TCommitOn::EnterOrLeaving) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      const bool leftTheField =
          reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
      if (leftTheField && !committedSinceTyping_) Commit();
      if (leftTheField) committedSinceTyping_ = false;  // the next visit commits again
    }
    return QObject::eventFilter(watched, event);  // the edit still gets every event
  }

 private:
  void Commit() {
    committedSinceTyping_ = true;
    commit_();
  }

  TCommitOn when_;
  std::function<void()> commit_;
  bool committedSinceTyping_ = false;
};

}  // namespace

void OnCommit(QLineEdit* edit, TCommitOn when, std::function<void()> commit) {
  new EditCommitter(edit, when, std::move(commit));
}

void StopCommits(QWidget* form) {
  for (QObject* child : form->findChildren<QObject*>())
    if (auto* committer = dynamic_cast<EditCommitter*>(child)) delete committer;
}
