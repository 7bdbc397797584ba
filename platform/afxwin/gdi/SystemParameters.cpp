#include "afxwin/gdi/SystemParameters.h"

#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/WinUserCodes.h"
#include "win/WinBase.h"
#include "win/WinError.h"

namespace {

// The stock font's description: the fonts of the standard scheme are all of the dialogs' face
// and size here, the caption's bold.
LOGFONT StockLogFont() {
    const afxwin::GdiRecord* record = afxwin::GdiTable::Find(GetStockObject(DEFAULT_GUI_FONT));
    return record != nullptr ? record->logFont : LOGFONT{};
}

} // namespace

BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, PVOID pvParam, UINT) {
    auto* metrics = static_cast<NONCLIENTMETRICS*>(pvParam);
    if (uiAction != SPI_GETNONCLIENTMETRICS || metrics == nullptr || metrics->cbSize != sizeof(NONCLIENTMETRICS) ||
        (uiParam != 0 && uiParam != sizeof(NONCLIENTMETRICS))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const LOGFONT font = StockLogFont();
    LOGFONT caption = font;
    caption.lfWeight = FW_BOLD;
    *metrics = NONCLIENTMETRICS{sizeof(NONCLIENTMETRICS),
                                1,
                                GetSystemMetrics(SM_CXVSCROLL),
                                GetSystemMetrics(SM_CYHSCROLL),
                                GetSystemMetrics(SM_CYCAPTION),
                                GetSystemMetrics(SM_CYCAPTION),
                                caption,
                                GetSystemMetrics(SM_CYCAPTION),
                                GetSystemMetrics(SM_CYCAPTION),
                                caption,
                                GetSystemMetrics(SM_CYMENU),
                                GetSystemMetrics(SM_CYMENU),
                                font,
                                font,
                                font};
    return TRUE;
}
