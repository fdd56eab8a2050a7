/*
 * Sets a plot's accessible name and description only when they differ from the current ones. It
 * also paces description changes for plots that are redrawn on every tick.
 */
#include "screens/shell/plot_description.h"

#include "screens/shell/dialogs.h"

void DescribePlot(QWidget* plot, const QString& name, const std::string& text) {
  if (plot->accessibleName() != name) plot->setAccessibleName(name);
  const QString description = QString::fromStdString(text);
  if (plot->accessibleDescription() != description) plot->setAccessibleDescription(description);
}

void PacedPlotDescription::Describe(QWidget* plot, const QString& name,
                                    const std::function<std::string()>& compose, bool atOnce) {
  const std::uint32_t now = Seams().MillisecondTicks();
  // Unsigned difference: right across the counter's wrap after 49.7 days.
  if (!atOnce && lastChangeMs_ && now - *lastChangeMs_ < LeastIntervalMs) return;
  const std::string text = compose();
  if (plot->accessibleDescription() == QString::fromStdString(text)) return;
  // Only a change that is passed on restarts the interval; a tick whose text matches the current
  // one leaves the stored time alone.
  lastChangeMs_ = now;
  DescribePlot(plot, name, text);
}
