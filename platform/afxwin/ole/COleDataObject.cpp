/*
 * Serves the stored formats of a drag, either one by one through a counted walk or by format as a
 * freshly allocated copy.
 */
#include "afxwin/ole/COleDataObject.h"

#include <cstring>
#include <iterator>

void COleDataObject::BeginEnumFormats() {
    m_given = 0;
}

BOOL COleDataObject::GetNextFormat(LPFORMATETC lpFormatEtc) {
    if (lpFormatEtc == nullptr || m_given >= m_data.size())
        return FALSE;
    // The position is found again from the beginning on each call, so adding or removing formats
    // during a walk would shift it.
    const auto next = std::next(m_data.begin(), static_cast<std::ptrdiff_t>(m_given++));
    *lpFormatEtc = FORMATETC{next->first, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    return TRUE;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC) const {
    return m_data.count(cfFormat) != 0 ? TRUE : FALSE;
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC) const {
    const auto found = m_data.find(cfFormat);
    if (found == m_data.end())
        return nullptr;
    const std::vector<BYTE>& bytes = found->second;
    // GHND zero-fills the block, so the extra byte is already the terminator: three bytes of text
    // give a block of at least four.
    const std::size_t terminator = cfFormat == CF_TEXT ? 1 : 0;
    HGLOBAL memory = GlobalAlloc(GHND, bytes.size() + terminator);
    void* target = GlobalLock(memory);
    if (target == nullptr) {
        GlobalFree(memory);
        return nullptr;
    }
    if (!bytes.empty())
        std::memcpy(target, bytes.data(), bytes.size());
    GlobalUnlock(memory);
    return memory;
}
