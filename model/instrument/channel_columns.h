#pragma once

#include <algorithm>

#include "session/session_record.h"

// How both analyser plots show the 4096 channels in 512 columns: column x (1..512) holds the
// eight channels 8 (x - 1) + 1 .. 8 x.

constexpr int ChannelColumns = 512;
constexpr int ChannelsPerColumn = ChannelCount / ChannelColumns;

// The column of channel c: (c - 1) div 8 + 1.
constexpr int ChannelColumn(int channel) {
  return (channel - 1) / ChannelsPerColumn + 1;
}

// The first channel of column x: 8 (x - 1) + 1.
constexpr int ColumnFirstChannel(int column) {
  return ChannelsPerColumn * (column - 1) + 1;
}

// The last channel of the column at horizontal plot position x, with x held within 1..512: the
// channel a click on the plot picks.
constexpr int ColumnLastChannel(int x) {
  return std::clamp(x, 1, ChannelColumns) * ChannelsPerColumn;
}
