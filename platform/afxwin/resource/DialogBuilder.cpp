/*
 * Turns a dialog template into a live window. Create makes the hidden frame in the template's
 * font, attaches the menu, adds the controls one by one, then centres and shows the result.
 * Ordinary controls come from CreateWindowEx; entries named by a class identifier go to a factory
 * that must be registered beforehand. Template fonts are shared between dialogs through a cache
 * that is never emptied.
 */
#include "afxwin/resource/DialogBuilder.h"

#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/DialogUnits.h"
#include "afxwin/resource/ResourceLoader.h"
#include "afxwin/window/Menu.h"
#include "afxwin/window/WindowClass.h"
#include "win/Resource.h"
#include "afx/AfxResource.h"

#include <cstring>
#include <map>
#include <memory>
#include <tuple>

namespace afxwin {
namespace {

// Registered during static initialisation, because Create names this class for every dialog
// window. The background follows the Win32 convention of a system colour index plus one in place
// of a brush.
const bool kDialogBuilderRegistered = [] {
    WNDCLASS dialogClass{
        CS_DBLCLKS, &DefWindowProc, 0,       0,
        nullptr,    nullptr,        nullptr, reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_BTNFACE + 1)),
        nullptr,    "#32770"};
    return RegisterClass(&dialogClass) != 0;
}();

// The constant initialiser takes effect before any dynamic one, so a factory set during static
// initialisation of another source is not overwritten.
DialogBuilder::ClassIdControlFactory gClassIdFactory = nullptr;

// The template's menu bar, from the current resource module or the program; the window grows by
// the bar, so that its client area keeps the template's size as Win32's does.
void AttachTemplateMenu(CWnd& window, UINT menuId) {
    HMENU menu = ::LoadMenu(win::GetResourceModule(), menuId);
    if (menu == nullptr)
        menu = ::LoadMenu(GetModuleHandle(nullptr), menuId);
    if (menu == nullptr)
        return;
    // The client area is measured before and after the bar is set, and the loss is added to the
    // frame: if the client height falls from 200 to 180, a frame 230 high becomes 250.
    CRect before;
    window.GetClientRect(&before);
    ::SetMenu(window.m_hWnd, menu);
    CRect after, frame;
    window.GetClientRect(&after);
    window.GetWindowRect(&frame);
    window.SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height() + before.Height() - after.Height(),
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool NamesClassId(const DialogItemResource& item) {
    return item.windowClass != nullptr && item.windowClass[0] == '{';
}

// A class-identifier entry's init data: its lines, as the script gave them, one text.
std::string InitData(const DialogItemResource& item) {
    // The line feed stands between lines only: "a" and "b" give "a\nb", a single line stays as it
    // is, and no lines give an empty text.
    std::string data;
    for (std::size_t s = 0; s < item.initCount; ++s)
        data += (s > 0 ? "\n" : "") + std::string(item.initStrings[s]);
    return data;
}

// Null means the entry could not be made, which includes a class identifier with no factory set;
// Create then gives up the whole dialog.
HWND CreateItem(const DialogItemResource& item, CWnd& window, const CRect& place) {
    if (NamesClassId(item))
        return gClassIdFactory != nullptr ? gClassIdFactory(item, window, place, InitData(item)) : nullptr;
    return ::CreateWindowEx(item.exStyle, item.windowClass, item.text, item.style | WS_CHILD, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, window.m_hWnd,
                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)), AfxGetInstanceHandle(), nullptr);
}

// The conversion is given edges, not sizes, so a width in pixels is the difference of two
// converted edges.
CRect Mapped(HFONT font, short x, short y, short cx, short cy) {
    CRect rect(x, y, x + cx, y + cy);
    MapDialogRectForFont(font, &rect);
    return rect;
}

} // namespace

HFONT DialogBuilder::TemplateFont(const DialogResource& dialog) {
    using Key = std::tuple<std::string, WORD, WORD, BYTE>;
    static auto& fonts = *new std::map<Key, std::unique_ptr<CFont>>; // lives as long as the process
    const char* face = dialog.fontFace != nullptr ? dialog.fontFace : "MS Shell Dlg";
    const WORD points = dialog.pointSize != 0 ? dialog.pointSize : 8;
    Key key{face, points, dialog.weight, dialog.italic};
    // A new key gets an empty pointer here, which marks the font as still to be made. The key
    // holds the weight as the template gave it, so 0 and FW_NORMAL are separate entries with equal
    // fonts.
    auto& font = fonts[key];
    if (!font) {
        font = std::make_unique<CFont>();
        LOGFONT logFont{};
        // A negative height asks for the character height rather than the cell height. At 96 dots
        // per inch, 8 points give 8 * 96 / 72, rounded to 11, so -11.
        logFont.lfHeight = -MulDiv(points, 96, 72);
        logFont.lfWeight = dialog.weight != 0 ? dialog.weight : FW_NORMAL;
        logFont.lfItalic = dialog.italic;
        logFont.lfCharSet = DEFAULT_CHARSET;
        // The structure was zeroed, so a name cut at this length still ends in a null.
        std::strncpy(logFont.lfFaceName, face, LF_FACESIZE - 1);
        // The font is made twice: first with width 0, its natural width, to measure it, then with
        // the width derived from that measurement.
        CFont natural;
        natural.CreateFontIndirect(&logFont);
        logFont.lfWidth = TemplateTextWidth(natural.m_hObject);
        font->CreateFontIndirect(&logFont);
    }
    return font->m_hObject;
}

const DialogResource* DialogBuilder::Find(UINT id) {
    return static_cast<const DialogResource*>(FindResourceData(id, RT_DIALOG, GetModuleHandle(nullptr)));
}

void DialogBuilder::SetClassIdControlFactory(ClassIdControlFactory factory) {
    gClassIdFactory = factory;
}

BOOL DialogBuilder::Create(CWnd& window, const DialogResource& dialog, CWnd* parent, bool show) {
    HFONT font = TemplateFont(dialog);
    CRect frame = Mapped(font, dialog.x, dialog.y, dialog.cx, dialog.cy);
    // A child's position is already relative to its parent. Any other dialog is placed from its
    // owner's top left corner: with the owner at (100, 50), a mapped (10, 10) becomes (110, 60).
    if (!(dialog.style & WS_CHILD) && parent != nullptr) {
        CRect owner;
        parent->GetWindowRect(&owner);
        frame.OffsetRect(owner.left, owner.top);
    }
    // A system-modal dialog stands above every window of the program.
    const DWORD exStyle = (dialog.style & (DS_SYSMODAL | WS_CHILD)) == DS_SYSMODAL ? dialog.exStyle | WS_EX_TOPMOST
                                                                                  : dialog.exStyle;
    // WS_VISIBLE is held back so that the window does not appear while it is still being filled;
    // the template's own style decides at the end.
    if (!window.CreateEx(exStyle, "#32770", dialog.caption, dialog.style & ~WS_VISIBLE, frame, parent, 0))
        return FALSE;
    window.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (dialog.menu != 0 && !(dialog.style & WS_CHILD))
        AttachTemplateMenu(window, dialog.menu);
    for (std::size_t i = 0; i < dialog.count; ++i) {
        const DialogItemResource& item = dialog.items[i];
        CRect place = Mapped(font, item.x, item.y, item.cx, item.cy);
        HWND control = CreateItem(item, window, place);
        if (control == nullptr) {
            // Destroying the window takes the controls made so far with it, so no half-built
            // dialog remains.
            window.DestroyWindow();
            return FALSE;
        }
        if (NamesClassId(item))
            continue; // a hosted control keeps its own font and takes its init data itself
        ::SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        for (std::size_t s = 0; s < item.initCount; ++s)
            ::SendMessage(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.initStrings[s]));
    }
    // Centring has to follow the menu, which may have made the frame higher, and precede showing,
    // so that the window does not jump.
    if (dialog.style & DS_CENTER)
        window.CenterWindow();
    if (show && (dialog.style & WS_VISIBLE))
        window.ShowWindow(SW_SHOW);
    return TRUE;
}

} // namespace afxwin
