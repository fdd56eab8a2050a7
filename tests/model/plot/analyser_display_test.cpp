/*
 * Checks the analyser display, which draws a 4096-channel histogram into a 514 × 200 plot. The
 * plot has a black frame around rows 1..198 and columns 1..512, so each column shows 8 channels.
 * `DotRow` maps a count to a pixel row under each MCA scale. `DrawHistogram` paints the dots in
 * the mode's colour, draws the cursor column as a black line, and updates the peak and the cursor
 * count. The cursor can be placed by channel or by clicked column, and the readouts report the
 * cursor and the peak as text.
 */
#include <gtest/gtest.h>

#include "model/plot/analyser_display.h"

namespace {

struct DotCase {
  TMcaScale Scale;
  int Count;
  int Row;
};

class AnalyserDisplayTest : public ::testing::Test {
 protected:
  TAnalyserDisplay display;
  Histogram counts{};

  // Clearing first gives a fresh plot. Tests that redraw without calling this check that drawing
  // alone erases the earlier marks.
  void Draw(bool promptMode = false) {
    ClearPlot(display);
    DrawHistogram(display, counts, promptMode);
  }
};

}  // namespace

TEST(AnalyserDotRow, FollowsTheScale) {
  // On the linear scales, full scale is row 0, half scale row 99 and zero row 198, and counts
  // above full scale stay at row 0. On the log scale, 1 and 10 fall 33 rows apart.
  const DotCase cases[] = {
      {TMcaScale::FullScale100, 50, 99},
      {TMcaScale::FullScale100, 100, 0},
      {TMcaScale::FullScale100, 5000, 0},
      {TMcaScale::FullScale100, 0, 198},
      {TMcaScale::Log, 0, 198},
      {TMcaScale::Log, 1, 188},
      {TMcaScale::Log, 10, 155},
      {TMcaScale::FullScale1M, 500000, 99},
      {TMcaScale::FullScale1M, 2147483647, 0},
      {TMcaScale::FullScale1k, 999, 1},
  };
  for (const DotCase& c : cases) EXPECT_EQ(DotRow(c.Count, c.Scale), c.Row) << "count " << c.Count;
}

TEST(AnalyserDotRow, LargeLogCountsLieAboveThePlot) {
  // Unlike the linear scales, the log scale is not clamped, so a million counts gives a negative
  // row.
  EXPECT_LT(DotRow(1000000, TMcaScale::Log), 0);
}

TEST_F(AnalyserDisplayTest, ClearLeavesAWhitePlotInABlackFrame) {
  ClearPlot(display);
  EXPECT_TRUE(display.PlotReady);
  EXPECT_EQ(display.Plot.Pixel(0, 0), Colours::Black);
  EXPECT_EQ(display.Plot.Pixel(513, 199), Colours::Black);
  EXPECT_EQ(display.Plot.Pixel(1, 1), Colours::White);
  EXPECT_EQ(display.Plot.Pixel(512, 198), Colours::White);
}

TEST_F(AnalyserDisplayTest, DrawsEachChannelInItsColumnInTheModesColour) {
  // Channels 1..8 fill column 1 and channels 9..16 fill column 2. The cursor is moved to channel
  // 4096, in column 512, so its line stays clear of column 2.
  counts[9] = 10;  // column 2
  display.CursorChannel = 4096;
  Draw();
  EXPECT_EQ(display.Plot.Pixel(2, 155), Colours::Red);
  EXPECT_EQ(display.Plot.Pixel(2, 198), Colours::Red);  // its seven empty neighbours
  EXPECT_EQ(display.Plot.Pixel(1, 155), Colours::White);
  Draw(true);
  EXPECT_EQ(display.Plot.Pixel(2, 155), Colours::Blue);
}

TEST_F(AnalyserDisplayTest, CursorColumnIsABlackLineAndMovingItErasesIt) {
  // The default cursor sits at channel 1, so column 1 is black from the top. The count of 1 still
  // shows red at row 188, the log-scale row for 1.
  counts[1] = 1;
  Draw();
  EXPECT_EQ(display.Plot.Pixel(1, 1), Colours::Black);
  EXPECT_EQ(display.Plot.Pixel(1, 100), Colours::Black);
  EXPECT_EQ(display.Plot.Pixel(1, 188), Colours::Red);
  // The cursor is moved and the histogram redrawn without clearing: the old column must turn back
  // to white and the new column, 512, must turn black.
  PlaceCursorAtChannel(display, 4096, counts);
  DrawHistogram(display, counts, false);
  EXPECT_EQ(display.Plot.Pixel(1, 1), Colours::White);
  EXPECT_EQ(display.Plot.Pixel(1, 100), Colours::White);
  EXPECT_EQ(display.Plot.Pixel(512, 100), Colours::Black);
}

TEST_F(AnalyserDisplayTest, RedrawingErasesDotsLeftJustBelowTheFrame) {
  // On the 1k scale, 999 counts is row 1, the top row inside the frame. The redraw with zero must
  // erase that row without a clear.
  display.Scale = TMcaScale::FullScale1k;
  display.CursorChannel = 4096;
  counts[1] = 999;
  Draw();
  EXPECT_EQ(display.Plot.Pixel(1, 1), Colours::Red);
  counts[1] = 0;
  DrawHistogram(display, counts, false);
  EXPECT_EQ(display.Plot.Pixel(1, 1), Colours::White);
}

TEST_F(AnalyserDisplayTest, ClickPutsTheCursorOnTheLastChannelOfTheColumn) {
  counts[8] = 3;
  counts[4096] = 7;
  const struct {
    int X;
    int Channel;
    int Count;
  } cases[] = {{0, 8, 3}, {1, 8, 3}, {2, 16, 0}, {512, 4096, 7}, {600, 4096, 7}};
  for (const auto& c : cases) {
    display.PlotReady = false;
    PlaceCursorAtColumn(display, c.X, counts);
    EXPECT_EQ(display.CursorChannel, c.Channel) << "x " << c.X;
    EXPECT_EQ(display.CursorCount, c.Count) << "x " << c.X;
    EXPECT_TRUE(display.PlotReady);  // a pending clear is dropped
  }
}

TEST_F(AnalyserDisplayTest, SpinnerMovesSingleChannels) {
  counts[9] = 4;
  PlaceCursorAtChannel(display, 9, counts);
  // Both readouts are plain decimal numbers.
  EXPECT_EQ(CursorChannelReadout(display), "9");
  EXPECT_EQ(CursorCountReadout(display), "4");
  PlaceCursorAtChannel(display, 10, counts);
  EXPECT_EQ(CursorChannelReadout(display), "10");
  EXPECT_EQ(CursorCountReadout(display), "0");
}

TEST_F(AnalyserDisplayTest, PeakKeepsTheEarliestHighestChannelAcrossTicks) {
  // The first draw keeps channel 200 over 300 at the same count. Only a strictly higher count,
  // such as 6 in channel 4000, moves the peak.
  counts[300] = 5;
  counts[200] = 5;
  Draw();
  EXPECT_EQ(PeakReadout(display), "200 / 5");
  counts[100] = 5;  // a later tie in a lower channel does not take over
  DrawHistogram(display, counts, false);
  EXPECT_EQ(PeakReadout(display), "200 / 5");
  counts[4000] = 6;
  DrawHistogram(display, counts, false);
  EXPECT_EQ(PeakReadout(display), "4000 / 6");
}

TEST_F(AnalyserDisplayTest, AfterResetThePeakShowsChannelOneUntilACountArrives) {
  counts[50] = 9;
  Draw();
  // After the reset, an empty histogram reports channel 1 with 0, and the first nonzero count then
  // becomes the peak.
  ResetPeak(display);
  counts = {};
  DrawHistogram(display, counts, false);
  EXPECT_EQ(PeakReadout(display), "1 / 0");
  counts[70] = 1;
  DrawHistogram(display, counts, false);
  EXPECT_EQ(PeakReadout(display), "70 / 1");
}

TEST_F(AnalyserDisplayTest, DrawingReadsTheCursorCount) {
  // Drawing refreshes the count at the default cursor, channel 1.
  counts[1] = 12;
  Draw();
  EXPECT_EQ(CursorCountReadout(display), "12");
}
