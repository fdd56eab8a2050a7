#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include "screens/shell/screen_manager.h"

// The background of a form, in the colours of its appearance.
enum class FormColour { Aqua, Plain };

// A fixed-size window of the program, in the appearance of the screen manager it is handed.
// Closing it is refused and ends the program. Its focused control carries the focus mark. Assistive
// technology sees it as a window named by its caption (InstallScreenAccessibility).
class ScreenForm : public QWidget {
  Q_OBJECT

 public:
  // Most screens share the 620 x 600 client area and the aqua colour.
  ScreenForm(const QString& caption, ScreenManager& screens, QSize clientSize = QSize(620, 600),
             FormColour colour = FormColour::Aqua);
  ~ScreenForm() override;

  const Appearance& Look() const { return screens_.Look(); }

  // Rebuilds the screen's controls from the session record; run each time it is shown.
  virtual void Refresh() {}

 protected:
  void closeEvent(QCloseEvent* event) override;

  ScreenManager& screens_;
};

// Makes assistive technology see every screen as a window carrying its caption, rather than as
// the nameless client area of a plain widget. Once, after the application object exists and
// before any screen is asked for its accessible interface.
void InstallScreenAccessibility();
