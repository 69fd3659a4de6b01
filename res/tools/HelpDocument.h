#pragma once
// The help document: a Markdown text set as an A4 PDF.

#include <QString>

// False, with nothing written, when the source cannot be read or is empty, or the PDF cannot be written.
bool WriteHelpPdf(const QString& markdownPath, const QString& pdfPath);
