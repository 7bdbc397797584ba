// PDF output checked as images: poppler's tools read a printed file, and a page's pixels are
// compared with the colours a test expects.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace afxwin::testing {

// Runs a poppler tool; its output, or an empty text when it failed or took longer than 30 s.
QString RunTool(const QString& program, const QStringList& arguments);
// The number of pages pdfinfo counts in `pdf`; -1 when it could not read it.
int PdfPageCount(const QString& pdf);
// Page `page` (from 1) of `pdf` rendered at `dpi` next to it; a null image when it failed.
QImage RenderPdfPage(const QString& pdf, int page, int dpi);
// How far two colours lie apart: the sum of their channels' differences. Renderers' colour
// management may move a channel by a step or two.
int ColourDistance(const QColor& seen, const QColor& expected);

} // namespace afxwin::testing
