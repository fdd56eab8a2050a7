/*
 * Writes export bytes to the path through ReplaceFileWith and shows the export-failure message if
 * that fails.
 */
#include "screens/shell/export_file.h"

#include <QFile>

#include "screens/shell/dialogs.h"
#include "session/file_replacement.h"

void SaveExportBytes(const QString& path, std::string_view bytes) {
  if (!ReplaceFileWith(QFile::encodeName(path).toStdString(), bytes)) InfoDialog(ExportFailed);
}
