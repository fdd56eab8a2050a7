#pragma once

#include <QApplication>

// The application the fuzz targets that drive screens run in: offscreen unless QT_QPA_PLATFORM
// says otherwise, created once and never destroyed (taking widgets down among Qt's own clean-up
// at process exit is no part of what is tested). The offscreen platform's warning that it cannot
// raise a window is kept out of the fuzzer's output.
QApplication& OffscreenApplication();
