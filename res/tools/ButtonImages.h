#pragma once
// The pictures on the main window's picture buttons, drawn rather than shipped as binaries.

#include <QString>
#include <QStringList>

// The file names, relative to the res folder, that the main window loads at start-up.
QStringList ButtonImageFileNames();

// Writes every picture into folder as a 32 x 32 BMP; false when any of them could not be written.
bool WriteButtonImages(const QString& folder);
