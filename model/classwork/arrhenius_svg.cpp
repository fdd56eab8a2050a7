/*
 * Draws a student's Arrhenius plot as SVG text. ArrheniusSvg takes the x span from the session's
 * temperature range and the points, and the y span from the points and each line's ends over that
 * x span. It pads both spans and hands them to Plot, which maps data to pixels and writes the
 * frame, ticks, labels, lines and points. Numbers are written with one decimal, and label texts
 * are escaped.
 */
#include "model/classwork/arrhenius_svg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/classwork/marks_text.h"

namespace {

// The canvas in SVG user units; the plot area inside the margins is 480-70-20 = 390 wide and
// 320-20-50 = 250 high.
constexpr double Width = 480;
constexpr double Height = 320;
constexpr double Left = 70;  // room for the y ticks and label
constexpr double Right = 20;
constexpr double Top = 20;
constexpr double Bottom = 50;  // room for the x ticks and label
constexpr int WantedTicks = 5;

struct Span {
  double Low;
  double High;

  void Include(double value) {
    Low = std::min(Low, value);
    High = std::max(High, value);
  }
  // Widened by a twentieth on each side, and to a small width when it is a single value.
  Span Padded() const {
    // A span of 2.8 to 3.6 gets a margin of 0.04, giving 2.76 to 3.64; a single value 3.2 gets
    // max(0.032, 0.01) = 0.032 each side, so the width is never zero and Px and Py never divide by
    // zero.
    const double margin = High > Low ? (High - Low) / 20 : std::max(std::abs(Low) / 100, 0.01);
    return {Low - margin, High + margin};
  }
};

// A tick step of 1, 2 or 5 times a power of ten giving about WantedTicks ticks.
double TickStep(const Span& span) {
  // A width of 0.88 gives rough 0.176 and power 0.1; factor 1 gives 0.1, too small, and factor 2
  // gives 0.2, which is chosen, for four or five ticks.
  const double rough = (span.High - span.Low) / WantedTicks;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 5.0})
    if (factor * power >= rough) return factor * power;
  // rough lies between power and 10·power, so when it exceeds 5·power the step becomes 10·power.
  return 10 * power;
}

int DecimalsFor(double step) {
  // Enough decimals to show the step: 0.2 gives floor(log10) = -1, so 1 decimal, and 5 gives 0
  // decimals; the 1e-9 keeps an exact power such as 0.1, whose log10 may come out a hair below -1,
  // from gaining an extra decimal.
  return std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
}

class Plot {
 public:
  Plot(Span x, Span y) : x_(x), y_(y) {}

  double Px(double x) const {
    // Maps the x span linearly onto [Left, Width - Right].
    return Left + (x - x_.Low) / (x_.High - x_.Low) * (Width - Left - Right);
  }
  double Py(double y) const {
    // Data y grows upward but SVG y grows downward, so the span's low end maps to Height - Bottom
    // and the high end to Top.
    return Height - Bottom - (y - y_.Low) / (y_.High - y_.Low) * (Height - Top - Bottom);
  }

  std::string Axes() const {
    std::string svg = Rect();
    const double xStep = TickStep(x_);
    // Ticks start at the first multiple of the step at or above Low and go up to High.
    for (double x = std::ceil(x_.Low / xStep) * xStep; x <= x_.High; x += xStep) {
      svg += Line(Px(x), Height - Bottom, Px(x), Height - Bottom + 5, "axis");
      svg += Text(Px(x), Height - Bottom + 18, DecimalText(x, DecimalsFor(xStep)), "middle");
    }
    const double yStep = TickStep(y_);
    for (double y = std::ceil(y_.Low / yStep) * yStep; y <= y_.High; y += yStep) {
      svg += Line(Left - 5, Py(y), Left, Py(y), "axis");
      svg += Text(Left - 8, Py(y) + 4, DecimalText(y, DecimalsFor(yStep)), "end");
    }
    svg += Text((Left + Width - Right) / 2, Height - 10, "1000 / T (1/K)", "middle");
    // The y label is rotated -90° about its own anchor point (16, mid-height), so it reads from
    // bottom to top.
    svg += "<text x='16' y='" + Number((Top + Height - Bottom) / 2) +
           "' text-anchor='middle' transform='rotate(-90 16 " +
           Number((Top + Height - Bottom) / 2) + ")'>ln(1/\u03C4), \u03C4 in s</text>\n";
    return svg;
  }

  std::string LineOf(const ArrheniusLine& line, const char* style) const {
    // Each line is evaluated at the ends of the x span, so it crosses the whole plot; the y span
    // was built from these same ends, so the line stays inside the frame.
    return Line(Px(x_.Low), Py(line.Intercept + line.Slope * x_.Low), Px(x_.High),
                Py(line.Intercept + line.Slope * x_.High), style);
  }

  std::string Point(double x, double y) const {
    return "<circle class='point' cx='" + Number(Px(x)) + "' cy='" + Number(Py(y)) + "' r='4'/>\n";
  }

  static std::string Number(double value) { return DecimalText(value, 1); }

 private:
  std::string Rect() const {
    return "<rect class='frame' x='" + Number(Left) + "' y='" + Number(Top) + "' width='" +
           Number(Width - Left - Right) + "' height='" + Number(Height - Top - Bottom) + "'/>\n";
  }
  static std::string Line(double x1, double y1, double x2, double y2, const char* style) {
    return std::string("<line class='") + style + "' x1='" + Number(x1) + "' y1='" + Number(y1) +
           "' x2='" + Number(x2) + "' y2='" + Number(y2) + "'/>\n";
  }
  static std::string Text(double x, double y, const std::string& text, const char* anchor) {
    return "<text x='" + Number(x) + "' y='" + Number(y) + "' text-anchor='" + anchor + "'>" +
           HtmlEscaped(text) + "</text>\n";
  }

  Span x_;
  Span y_;
};

}  // namespace

std::string ArrheniusSvg(const StudentMarks& student) {
  const ArrheniusFindings& fit = student.Fit;
  // With no points and no true line there is nothing to draw; a fitted line alone does not get a
  // plot.
  if (fit.Points.empty() && !student.TrueLine) return {};

  // x over the session's temperature range and every point; y over the points and the lines.
  Span x{ArrheniusX(student.MaxTemperatureC), ArrheniusX(student.MinTemperatureC)};
  // x starts from the session's temperature range with the hotter end as Low, since 1000/T falls
  // as T rises; the points then widen it.
  for (const auto& [px, py] : fit.Points) x.Include(px);
  x = x.Padded();
  std::vector<double> ys;
  for (const auto& [px, py] : fit.Points) ys.push_back(py);
  // Each line adds its y at both padded x ends; ys cannot be empty, because either there are
  // points or TrueLine exists, so dereferencing minmax_element is sound.
  for (const auto& line : {fit.Line, student.TrueLine}) {
    if (!line) continue;
    ys.push_back(line->Intercept + line->Slope * x.Low);
    ys.push_back(line->Intercept + line->Slope * x.High);
  }
  const auto [lowest, highest] = std::minmax_element(ys.begin(), ys.end());
  const Plot plot(x, Span{*lowest, *highest}.Padded());

  std::string svg = "<svg class='arrhenius' xmlns='http://www.w3.org/2000/svg' width='" +
                    Plot::Number(Width) + "' height='" + Plot::Number(Height) + "' viewBox='0 0 " +
                    Plot::Number(Width) + " " + Plot::Number(Height) +
                    "' role='img' aria-label='Arrhenius plot of " + HtmlEscaped(student.Reference) +
                    "'>\n";
  svg += plot.Axes();
  // The true line is drawn first, then the fitted line, then the points, so later elements lie on
  // top.
  if (student.TrueLine) svg += plot.LineOf(*student.TrueLine, "true");
  if (fit.Line) svg += plot.LineOf(*fit.Line, "fitted");
  for (const auto& [px, py] : fit.Points) svg += plot.Point(px, py);
  return svg + "</svg>\n";
}
