#include "afxwin/gdi/SystemParameters.h"

#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/WinUserCodes.h"
#include "win/WinBase.h"
#include "win/WinError.h"

#include <atomic>

namespace {

// The stock font's description: the fonts of the standard scheme are all of the dialogs' face
// and size here, the caption's bold.
LOGFONT StockLogFont() {
    const afxwin::GdiRecord* record = afxwin::GdiTable::Find(GetStockObject(DEFAULT_GUI_FONT));
    return record != nullptr ? record->logFont : LOGFONT{};
}

// The lines a wheel notch scrolls: a process-wide setting, 3 until set.
std::atomic<UINT>& WheelScrollLines() {
    static std::atomic<UINT> lines{3};
    return lines;
}

BOOL InvalidParameter() {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

BOOL GetNonClientMetrics(UINT uiParam, PVOID pvParam) {
    auto* metrics = static_cast<NONCLIENTMETRICS*>(pvParam);
    if (metrics == nullptr || metrics->cbSize != sizeof(NONCLIENTMETRICS) ||
        (uiParam != 0 && uiParam != sizeof(NONCLIENTMETRICS)))
        return InvalidParameter();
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

} // namespace

BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, PVOID pvParam, UINT) {
    switch (uiAction) {
    case SPI_GETNONCLIENTMETRICS:
        return GetNonClientMetrics(uiParam, pvParam);
    case SPI_GETWHEELSCROLLLINES:
        if (pvParam == nullptr)
            return InvalidParameter();
        *static_cast<UINT*>(pvParam) = WheelScrollLines().load();
        return TRUE;
    case SPI_SETWHEELSCROLLLINES:
        WheelScrollLines() = uiParam;
        return TRUE;
    default:
        return InvalidParameter();
    }
}
