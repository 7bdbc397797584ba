// The data a window offers for a drag, and the drag itself: DoDragDrop runs the drag until the
// user drops or cancels and answers the drop's effect.
#pragma once

#include "afxwin/ole/ClipFormatData.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "win/WinDef.h"

class COleDataSource {
public:
    COleDataSource() = default;

    // Offers `hGlobal`'s content as `cfFormat` (CF_TEXT up to its terminating zero) and frees
    // the block: the source keeps its own copy.
    void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = nullptr);
    void Empty() { m_data.clear(); }

    // DROPEFFECT_NONE when nothing was dropped (cancelled, refused, or nothing offered). The drag
    // starts at once: the windows that start drags (trees, lists) ask for one only after Qt's
    // own start distance, so `lpRectStartDrag` has nothing left to wait for.
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          LPCRECT lpRectStartDrag = nullptr);

private:
    afxwin::ClipFormatData m_data;
};
