/*
 * Collects copies of the offered contents by format and hands them to the drag session.
 */
#include "afxwin/ole/COleDataSource.h"

#include "afxwin/ole/DragSession.h"

#include <algorithm>

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC) {
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(hGlobal));
    std::size_t size = GlobalSize(hGlobal);
    // Text ends before its first zero, so a block holding "ab", a zero and leftovers stores two
    // bytes; without a zero the whole block is kept.
    if (bytes != nullptr && cfFormat == CF_TEXT)
        size = static_cast<std::size_t>(std::find(bytes, bytes + size, 0) - bytes);
    std::vector<BYTE>& content = m_data[cfFormat];
    content.assign(bytes, bytes != nullptr ? bytes + size : bytes);
    GlobalUnlock(hGlobal);
    GlobalFree(hGlobal);
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT) {
    if (m_data.empty() || dwEffects == DROPEFFECT_NONE)
        return DROPEFFECT_NONE;
    return afxwin::DragSession::Run(m_data, dwEffects);
}
