/*
 * Defines the base window of every screen and how screen readers see it.
 * InstallScreenAccessibility registers a factory that returns, for ScreenForm, an interface whose
 * name is the window title. The constructor builds a fixed-size window with its own focus mark and
 * a palette taken from the appearance. The destructor stops edit commits before the child edits
 * are destroyed. A close from the title bar goes to program termination instead of closing only
 * this window.
 */
#include "screens/shell/screen_form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QPalette>

#include "screens/shell/appearance.h"
#include "screens/shell/dialogs.h"
#include "screens/shell/edit_commit.h"
#include "screens/shell/focus_mark.h"

namespace {

// A screen as a screen reader meets it: a window whose name is the caption.
class ScreenFormAccessible : public QAccessibleWidget {
 public:
  explicit ScreenFormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return widget()->windowTitle();
    return QAccessibleWidget::text(kind);
  }
};

// Asked for each class of an object's ancestry, most derived first.
QAccessibleInterface* ScreenFormInterface(const QString& className, QObject* object) {
  // Derived forms match too, because the factory is asked once for each class in the ancestry and
  // one of those names is ScreenForm.
  if (className == QLatin1String("ScreenForm") && object->isWidgetType())
    return new ScreenFormAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

void InstallScreenAccessibility() {
  QAccessible::installFactory(ScreenFormInterface);  // a second call changes nothing
}

ScreenForm::ScreenForm(const QString& caption, ScreenManager& screens, QSize clientSize,
                       FormColour colour)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      screens_(screens) {
  const Appearance& appearance = Look();
  new FocusMark(this, appearance.Focus);
  setWindowTitle(caption);
  setFixedSize(clientSize);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window,
                   colour == FormColour::Aqua ? appearance.Form : appearance.PlainForm);
  // Disabled text gets the appearance's colour in all three roles, so disabled labels, fields and
  // buttons look alike.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, appearance.DisabledText);
  setPalette(palette);
  setAutoFillBackground(true);
}

ScreenForm::~ScreenForm() {
  StopCommits(this);
}

void ScreenForm::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps this window open; the close request is left to TerminateProgram.
  event->ignore();
  screens_.Termination().TerminateProgram();
}
