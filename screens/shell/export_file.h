#pragma once

#include <QString>
#include <string_view>

// What a screen's save buttons say when the chosen file cannot be written.
inline const QString ExportFailed = QStringLiteral("Export failed.");

// Writes the bytes to the path through a draft, so that a failure leaves no half-written file;
// a failure is reported in the program's message box ("Export failed.").
void SaveExportBytes(const QString& path, std::string_view bytes);
