// The data of a drag as the drop target sees it: the formats offered, and each one's content as
// a global memory block.
#pragma once

#include "afxwin/ole/ClipFormatData.h"
#include "afxwin/gdi/GlobalMemory.h"

#include <utility>

class COleDataObject {
public:
    COleDataObject() = default;
    explicit COleDataObject(afxwin::ClipFormatData data) : m_data(std::move(data)) {}

    // Starts the walk over the offered formats.
    void BeginEnumFormats();
    // The next offered format (content, index -1, global memory); FALSE after the last.
    BOOL GetNextFormat(LPFORMATETC lpFormatEtc);
    BOOL IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr) const;
    // A new block with the format's content (CF_TEXT with its terminating zero), which the
    // caller frees with GlobalFree; null when the format is not offered.
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr) const;

private:
    afxwin::ClipFormatData m_data;
    // How many formats the walk has given (a count, not an iterator: the object is copied).
    std::size_t m_given = 0;
};
