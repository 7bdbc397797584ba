// System colours, metrics and stock objects, with the values of Win32's standard scheme, so
// that owner-drawn parts look as the system's own pictures expect.
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/gdi/SystemFont.h"
#include "afxwin/window/WinUserCodes.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstring>
#include <map>

namespace {

struct SysColor {
    int index;
    COLORREF color;
};

constexpr SysColor kColors[] = {
    {COLOR_SCROLLBAR, RGB(200, 200, 200)},     {COLOR_BACKGROUND, RGB(0, 0, 0)},
    {COLOR_ACTIVECAPTION, RGB(153, 180, 209)}, {COLOR_INACTIVECAPTION, RGB(191, 205, 219)},
    {COLOR_MENU, RGB(240, 240, 240)},          {COLOR_WINDOW, RGB(255, 255, 255)},
    {COLOR_WINDOWFRAME, RGB(100, 100, 100)},   {COLOR_MENUTEXT, RGB(0, 0, 0)},
    {COLOR_WINDOWTEXT, RGB(0, 0, 0)},          {COLOR_CAPTIONTEXT, RGB(0, 0, 0)},
    {COLOR_HIGHLIGHT, RGB(0, 120, 215)},       {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
    {COLOR_BTNFACE, RGB(240, 240, 240)},       {COLOR_BTNSHADOW, RGB(160, 160, 160)},
    {COLOR_GRAYTEXT, RGB(109, 109, 109)},      {COLOR_BTNTEXT, RGB(0, 0, 0)},
    {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},  {COLOR_3DDKSHADOW, RGB(105, 105, 105)},
    {COLOR_3DLIGHT, RGB(227, 227, 227)},       {COLOR_INFOTEXT, RGB(0, 0, 0)},
    {COLOR_INFOBK, RGB(255, 255, 225)},
};

struct Metric {
    int index;
    int value;
};

constexpr Metric kMetrics[] = {
    {SM_CXVSCROLL, 17}, {SM_CYHSCROLL, 17}, {SM_CYCAPTION, 23}, {SM_CXBORDER, 1}, {SM_CYBORDER, 1},
    {SM_CXDLGFRAME, 3}, {SM_CYDLGFRAME, 3}, {SM_CXICON, 32},    {SM_CYICON, 32},  {SM_CXCURSOR, 32},
    {SM_CYCURSOR, 32},  {SM_CYMENU, 20},    {SM_CXFRAME, 4},    {SM_CYFRAME, 4},  {SM_CXSMICON, 16},
    {SM_CYSMICON, 16},  {SM_CXEDGE, 2},     {SM_CYEDGE, 2},
};

HGDIOBJ Stock(int index, afxwin::GdiRecord record) {
    static auto& stock = *new std::map<int, HGDIOBJ>; // lives as long as the process
    auto found = stock.find(index);
    if (found != stock.end())
        return found->second;
    record.stock = true;
    return stock[index] = afxwin::GdiTable::Add(record);
}

afxwin::GdiRecord BrushRecord(COLORREF color, bool none = false) {
    afxwin::GdiRecord record{afxwin::GdiKind::Brush};
    record.brush = none ? QBrush(Qt::NoBrush) : QBrush(afxwin::ToQColor(color));
    return record;
}

afxwin::GdiRecord PenRecord(COLORREF color, bool none = false) {
    afxwin::GdiRecord record{afxwin::GdiKind::Pen};
    record.pen = none ? QPen(Qt::NoPen) : QPen(afxwin::ToQColor(color), 1);
    record.pen.setCosmetic(true);
    return record;
}

afxwin::GdiRecord FontRecord(const char* face, int pointSize) {
    afxwin::GdiRecord record{afxwin::GdiKind::Font};
    record.logFont.lfHeight = -((pointSize * 96 + 36) / 72);
    record.logFont.lfWeight = FW_NORMAL;
    std::strncpy(record.logFont.lfFaceName, face, LF_FACESIZE - 1);
    record.font = afxwin::FontFromLogFont(record.logFont);
    return record;
}

} // namespace

DWORD GetSysColor(int index) {
    for (const SysColor& entry : kColors)
        if (entry.index == index)
            return entry.color;
    return 0;
}

HBRUSH GetSysColorBrush(int index) {
    return Stock(1000 + index, BrushRecord(GetSysColor(index)));
}

int GetSystemMetrics(int index) {
    if (index == SM_CXSCREEN || index == SM_CYSCREEN) {
        QScreen* screen = QGuiApplication::primaryScreen();
        QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 800, 600);
        return index == SM_CXSCREEN ? area.width() : area.height();
    }
    // The client area of a maximised window: the screen without its task bar, less a caption.
    if (index == SM_CXFULLSCREEN || index == SM_CYFULLSCREEN) {
        QScreen* screen = QGuiApplication::primaryScreen();
        QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
        return index == SM_CXFULLSCREEN ? area.width() : area.height() - GetSystemMetrics(SM_CYCAPTION);
    }
    for (const Metric& metric : kMetrics)
        if (metric.index == index)
            return metric.value;
    return 0;
}

HGDIOBJ GetStockObject(int index) {
    switch (index) {
    case WHITE_BRUSH:
        return Stock(index, BrushRecord(RGB(255, 255, 255)));
    case LTGRAY_BRUSH:
        return Stock(index, BrushRecord(RGB(192, 192, 192)));
    case GRAY_BRUSH:
        return Stock(index, BrushRecord(RGB(128, 128, 128)));
    case BLACK_BRUSH:
        return Stock(index, BrushRecord(RGB(0, 0, 0)));
    case NULL_BRUSH:
        return Stock(index, BrushRecord(0, true));
    case WHITE_PEN:
        return Stock(index, PenRecord(RGB(255, 255, 255)));
    case BLACK_PEN:
        return Stock(index, PenRecord(RGB(0, 0, 0)));
    case NULL_PEN:
        return Stock(index, PenRecord(0, true));
    case ANSI_VAR_FONT:
        return Stock(index, FontRecord("MS Sans Serif", 8));
    case DEFAULT_GUI_FONT:
        return Stock(index, FontRecord("MS Shell Dlg", 8));
    case SYSTEM_FONT: // the captions' font
        return Stock(index, FontRecord("MS Sans Serif", 10));
    default:
        return nullptr;
    }
}

LONG GetDialogBaseUnits() {
    SIZE units = afxwin::DialogBaseUnits(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    return MAKELONG(units.cx, units.cy);
}
