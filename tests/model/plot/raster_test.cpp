/*
 * Checks the Raster drawing primitives: a white start, pen lines that leave out their end point,
 * polyline joins, sloped lines, pen colour, clipping at the edges, and rectangles drawn with a pen
 * outline and a brush fill. Picture reduces a raster to strings so that whole-image expectations
 * can be read as pictures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/plot/raster.h"

namespace {

// The raster as rows of '#' (pen black) and '.' (anything else), for readable expectations.
std::vector<std::string> Picture(const Raster& raster) {
  // Picture only tells black from everything else, so a line in another pen colour shows as '.';
  // pen colours are checked pixel by pixel instead.
  std::vector<std::string> rows;
  for (int y = 0; y < raster.Height(); ++y) {
    std::string row;
    for (int x = 0; x < raster.Width(); ++x)
      row += raster.Pixel(x, y) == Colours::Black ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

TEST(Raster, StartsWhite) {
  const Raster raster(3, 2);
  // A 3 by 2 raster gives 6 pixels; since all are white, the order in which Pixels lists them does
  // not matter here.
  EXPECT_EQ(raster.Pixels(), std::vector<RgbColour>(6, Colours::White));
}

TEST(Raster, LineLeavesOutItsEndPoint) {
  Raster raster(6, 3);
  raster.MoveTo(0, 1);
  // Columns 0 to 4 of row 1 are set; the end point at column 5 is not.
  raster.LineTo(5, 1);
  EXPECT_EQ(Picture(raster), (std::vector<std::string>{"......", "#####.", "......"}));
}

TEST(Raster, PolylineJoinsAtEachVertexAndMovesThePen) {
  Raster raster(5, 5);
  raster.MoveTo(0, 0);
  raster.LineTo(4, 0);
  // Each LineTo leaves out its own end point, and the next segment starts there and paints it. So
  // the corners (4,0) and (4,4) are drawn, while the final end (0,4) stays white.
  raster.LineTo(4, 4);
  raster.LineTo(0, 4);
  EXPECT_EQ(Picture(raster),
            (std::vector<std::string>{"#####", "....#", "....#", "....#", ".####"}));
}

TEST(Raster, LineOfNoLengthDrawsNothing) {
  Raster raster(3, 3);
  raster.MoveTo(1, 1);
  // The end point is also the start point, so leaving the end point out leaves nothing to draw.
  raster.LineTo(1, 1);
  EXPECT_EQ(Picture(raster), (std::vector<std::string>{"...", "...", "..."}));
}

TEST(Raster, SlopedLinesStepAlongTheirLongerAxis) {
  Raster raster(5, 3);
  raster.MoveTo(0, 0);
  // x is the longer axis: columns 0 to 3 each get one pixel, on rows 0, 1, 1 and 2, and column 4
  // on row 2 is the end point left out.
  raster.LineTo(4, 2);  // two pixels per row
  EXPECT_EQ(Picture(raster), (std::vector<std::string>{"#....", ".##..", "...#."}));

  Raster upward(3, 5);
  upward.MoveTo(2, 4);
  upward.LineTo(0, 0);  // drawn from the bottom, end point left out
  EXPECT_EQ(Picture(upward), (std::vector<std::string>{"...", "#..", ".#.", ".#.", "..#"}));
}

TEST(Raster, DrawsInThePenColour) {
  Raster raster(3, 1);
  raster.Pen = Colours::Green;
  raster.MoveTo(0, 0);
  raster.LineTo(2, 0);
  EXPECT_EQ(raster.Pixel(0, 0), Colours::Green);
  EXPECT_EQ(raster.Pixel(1, 0), Colours::Green);
  EXPECT_EQ(raster.Pixel(2, 0), Colours::White);
}

TEST(Raster, ClipsLinesAndPixelsAtItsEdges) {
  Raster raster(4, 3);
  raster.MoveTo(-10, 1);
  raster.LineTo(10, 1);
  // These three points lie past the right edge, the left edge and the bottom, so they are dropped
  // without effect.
  raster.SetPixel(-1, 0, Colours::Black);
  raster.SetPixel(4, 2, Colours::Black);
  raster.SetPixel(0, 3, Colours::Black);
  EXPECT_EQ(Picture(raster), (std::vector<std::string>{"....", "####", "...."}));

  // A line between far-away points still draws only what crosses the raster.
  raster.MoveTo(2, -2000000000);
  // The span of 4e9 rows does not fit in an int. Row 1 is already black, so the new column shows
  // only on rows 0 and 2.
  raster.LineTo(2, 2000000000);
  EXPECT_EQ(Picture(raster), (std::vector<std::string>{"..#.", "####", "..#."}));
}

TEST(Raster, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  Raster raster(6, 5);
  raster.Pen = Colours::Black;
  raster.Brush = Colours::Red;
  // The outline covers columns 1 to 4 and rows 0 to 3; the brush fills only the inside.
  raster.Rectangle(1, 0, 5, 4);  // right and bottom exclusive
  EXPECT_EQ(Picture(raster),
            (std::vector<std::string>{".####.", ".#..#.", ".#..#.", ".####.", "......"}));
  EXPECT_EQ(raster.Pixel(2, 1), Colours::Red);
  EXPECT_EQ(raster.Pixel(3, 2), Colours::Red);
  EXPECT_EQ(raster.Pixel(0, 1), Colours::White);
}

TEST(Raster, RectangleIsClippedAndEmptyWhenItHasNoArea) {
  Raster raster(4, 3);
  // Only the rectangle's right column, x = 1, and its bottom row, y = 1, fall inside the raster;
  // the rest of its outline lies off the raster.
  raster.Rectangle(-2, -2, 2, 2);
  EXPECT_EQ(Picture(raster), (std::vector<std::string>{".#..", "##..", "...."}));
  // A width of zero (3 to 3) and a bottom above the top (2 to 1) both draw nothing.
  raster.Rectangle(3, 0, 3, 3);
  raster.Rectangle(0, 2, 4, 1);
  EXPECT_EQ(Picture(raster), (std::vector<std::string>{".#..", "##..", "...."}));
}
