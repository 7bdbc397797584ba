// The data of one transfer, by clipboard format, and its form for Qt's drag and drop. CF_TEXT
// travels as the Windows-1252 bytes without terminator in a format of the layer's own (so that
// no byte changes between two windows of the system) and as Unicode plain text for other
// programs; plain text from other programs becomes CF_TEXT with '?' for what cp1252 lacks.
#pragma once

#include "afxwin/ole/OleDataTypes.h"

#include <map>
#include <vector>

class QMimeData;

namespace afxwin {

using ClipFormatData = std::map<CLIPFORMAT, std::vector<BYTE>>;

// A new mime data object the caller owns.
QMimeData* MimeDataFrom(const ClipFormatData& data);
ClipFormatData ClipFormatDataOf(const QMimeData& mime);

} // namespace afxwin
