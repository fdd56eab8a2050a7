#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// A plot's text alternative: its accessible name says which plot it is, its accessible
// description what the picture shows (composed in the core). The description is set only when
// its text changed, so a screen reader hears of a change (DescriptionChanged) once per change.
void DescribePlot(QWidget* plot, const QString& name, const std::string& text);

// The text alternative of a plot redrawn on every tick while counting: a change is passed on at
// most once a second by the clock seam (Seams().MillisecondTicks), so the reader is not flooded
// with counts that grow ten times a second; a change the student made (a new scale, a cleared
// analyser, a moved cursor) is passed on at once.
class PacedPlotDescription {
 public:
  static constexpr std::uint32_t LeastIntervalMs = 1000;

  // Describes the plot when the text changed and either atOnce or a second has passed since
  // the last change passed on. The text is composed only then, not on every tick.
  void Describe(QWidget* plot, const QString& name, const std::function<std::string()>& compose,
                bool atOnce);

 private:
  std::optional<std::uint32_t> lastChangeMs_;
};
