#include "afxwin/dialogs/DialogNavigation.h"

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/dialogs/FolderBrowser.h"
#include "afxwin/window/InputState.h"
#include "afxwin/window/WindowTable.h"

#include <QApplication>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace afxwin {
namespace {

DWORD NavigationStyleOf(HWND hWnd) {
    return static_cast<DWORD>(GetWindowLongPtr(hWnd, GWL_STYLE));
}

bool IsWithin(HWND dialog, HWND hWnd) {
    for (HWND at = ::GetParent(hWnd); at != nullptr; at = ::GetParent(at))
        if (at == dialog)
            return true;
    return false;
}

// Shown by its own state, as the style's WS_VISIBLE: the dialog manager also walks a dialog
// that is not on screen yet (the first tab stop at WM_INITDIALOG).
bool Shown(HWND hWnd) {
    WindowRecord* record = FindWindowRecord(hWnd);
    return record != nullptr && record->widget && !record->widget->isHidden();
}

bool Usable(HWND hWnd) {
    return Shown(hWnd) && ::IsWindowEnabled(hWnd);
}

UINT CodeOf(HWND hWnd, MSG* message = nullptr) {
    return static_cast<UINT>(::SendMessage(hWnd, WM_GETDLGCODE, message != nullptr ? message->wParam : 0,
                                           reinterpret_cast<LPARAM>(message)));
}

bool IsPushButton(UINT code) {
    return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// The control of `dialog` that holds `hWnd` (itself, or the control one of its parts belongs to).
HWND ControlOf(const std::vector<HWND>& controls, HWND hWnd) {
    for (HWND at = hWnd; at != nullptr; at = ::GetParent(at))
        if (std::find(controls.begin(), controls.end(), at) != controls.end())
            return at;
    return nullptr;
}

void CollectControls(HWND parent, std::vector<HWND>& controls) {
    for (HWND child : WindowTable::Instance().Children(parent)) {
        if (!(NavigationStyleOf(child) & WS_CHILD))
            continue;
        if (DialogNavigation::IsControlParent(child)) {
            if (Usable(child))
                CollectControls(child, controls);
        } else {
            controls.push_back(child);
        }
    }
}

// The letter after the single '&' of a label, 0 without one.
char MnemonicOf(const CString& text) {
    for (int i = 0; i + 1 < text.GetLength(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        ++i;
    }
    return 0;
}

CString TextOf(HWND hWnd) {
    CString text;
    if (CWnd* window = CWnd::FromHandle(hWnd))
        window->GetWindowText(text);
    return text;
}

} // namespace

bool DialogNavigation::IsControlParent(HWND hWnd) {
    if (GetWindowLongPtr(hWnd, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)
        return true;
    char name[16] = {};
    ::GetClassName(hWnd, name, sizeof name);
    return CString(name) == "#32770" && (NavigationStyleOf(hWnd) & WS_CHILD);
}

std::vector<HWND> DialogNavigation::Controls(HWND dialog) {
    std::vector<HWND> controls;
    CollectControls(dialog, controls);
    return controls;
}

HWND DialogNavigation::NextTabItem(HWND dialog, HWND from, bool previous) {
    std::vector<HWND> controls = Controls(dialog);
    if (controls.empty())
        return nullptr;
    if (previous)
        std::reverse(controls.begin(), controls.end());
    auto start = std::find(controls.begin(), controls.end(), ControlOf(controls, from));
    const std::size_t count = controls.size();
    const std::size_t first = start == controls.end() ? count - 1 : static_cast<std::size_t>(start - controls.begin());
    for (std::size_t step = 1; step <= count; ++step) {
        HWND candidate = controls[(first + step) % count];
        if ((NavigationStyleOf(candidate) & WS_TABSTOP) && Usable(candidate))
            return candidate;
    }
    return nullptr;
}

HWND DialogNavigation::NextGroupItem(HWND from, bool previous) {
    std::vector<HWND> siblings = WindowTable::Instance().Children(::GetParent(from));
    auto at = std::find(siblings.begin(), siblings.end(), from);
    if (at == siblings.end())
        return nullptr;
    auto first = at;
    while (first != siblings.begin() && !(NavigationStyleOf(*first) & WS_GROUP))
        --first;
    auto last = at + 1;
    while (last != siblings.end() && !(NavigationStyleOf(*last) & WS_GROUP))
        ++last;
    std::vector<HWND> group(first, last);
    if (previous)
        std::reverse(group.begin(), group.end());
    auto self = std::find(group.begin(), group.end(), from);
    const std::size_t count = group.size();
    const auto index = static_cast<std::size_t>(self - group.begin());
    for (std::size_t step = 1; step < count; ++step) {
        HWND candidate = group[(index + step) % count];
        if (Usable(candidate))
            return candidate;
    }
    return from;
}

void DialogNavigation::Focus(HWND control) {
    if (control == nullptr)
        return;
    ::SetFocus(control);
    if (CodeOf(control) & DLGC_HASSETSEL)
        ::SendMessage(control, EM_SETSEL, 0, -1);
}

HWND DialogNavigation::DefaultButton(HWND dialog) {
    for (HWND control : Controls(dialog))
        if (CodeOf(control) & DLGC_DEFPUSHBUTTON)
            return control;
    return nullptr;
}

int DialogNavigation::EnterId(HWND dialog) {
    HWND focus = ::GetFocus();
    if (focus != nullptr && IsWithin(dialog, focus) && IsPushButton(CodeOf(focus)))
        return ::GetDlgCtrlID(focus);
    const LRESULT defId = ::SendMessage(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(defId) == DC_HASDEFID)
        return LOWORD(defId);
    HWND button = DefaultButton(dialog);
    return button != nullptr ? ::GetDlgCtrlID(button) : IDOK;
}

// Win32 sends a button's command from the dialog itself; a disabled button only beeps.
void DialogNavigation::PressCommand(HWND dialog, int id) {
    HWND button = nullptr;
    for (HWND control : Controls(dialog))
        if (::GetDlgCtrlID(control) == id)
            button = control;
    if (button != nullptr && !Usable(button)) {
        MessageBeep(0);
        return;
    }
    ::SendMessage(dialog, WM_COMMAND, MAKELONG(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

BOOL DialogNavigation::OnKey(HWND dialog, MSG* message, UINT code) {
    const bool shift = InputState::Instance().KeyState(VK_SHIFT) < 0;
    HWND focus = ::GetFocus();
    switch (message->wParam) {
    case VK_TAB:
        if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS))
            return FALSE;
        if (HWND next = NextTabItem(dialog, focus, shift)) {
            // Tabbing into a radio group lands on its checked button.
            if (CodeOf(next) & DLGC_RADIOBUTTON)
                for (HWND member = NextGroupItem(next, false); member != next; member = NextGroupItem(member, false))
                    if (::SendMessage(member, BM_GETCHECK, 0, 0) == BST_CHECKED) {
                        next = member;
                        break;
                    }
            Focus(next);
        }
        return TRUE;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if (code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS) || focus == nullptr)
            return FALSE;
        const bool back = message->wParam == VK_LEFT || message->wParam == VK_UP;
        HWND next = NextGroupItem(focus, back);
        if (next == nullptr || next == focus)
            return TRUE;
        Focus(next);
        if ((CodeOf(next) & DLGC_RADIOBUTTON) && ::SendMessage(next, BM_GETCHECK, 0, 0) != BST_CHECKED)
            ::SendMessage(next, BM_CLICK, 0, 0);
        return TRUE;
    }
    case VK_RETURN:
        if (code & DLGC_WANTALLKEYS)
            return FALSE;
        PressCommand(dialog, EnterId(dialog));
        return TRUE;
    case VK_ESCAPE:
        if (code & DLGC_WANTALLKEYS)
            return FALSE;
        PressCommand(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL DialogNavigation::OnMnemonic(HWND dialog, HWND focus, char letter) {
    std::vector<HWND> controls = Controls(dialog);
    auto at = std::find(controls.begin(), controls.end(), ControlOf(controls, focus));
    const std::size_t count = controls.size();
    const std::size_t first = at == controls.end() ? count - 1 : static_cast<std::size_t>(at - controls.begin());
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t index = (first + step) % count;
        HWND control = controls[index];
        if (!Shown(control) || (NavigationStyleOf(control) & SS_NOPREFIX && CodeOf(control) & DLGC_STATIC) ||
            MnemonicOf(TextOf(control)) != letter)
            continue;
        const UINT code = CodeOf(control);
        if (code & DLGC_STATIC) { // a label names the control after it
            for (std::size_t next = 1; next < count; ++next) {
                HWND target = controls[(index + next) % count];
                if (!(CodeOf(target) & DLGC_STATIC) && Usable(target)) {
                    Focus(target);
                    break;
                }
            }
            return TRUE;
        }
        if (!::IsWindowEnabled(control))
            continue;
        if (IsPushButton(code)) {
            PressCommand(dialog, ::GetDlgCtrlID(control));
            return TRUE;
        }
        Focus(control);
        if (code & DLGC_BUTTON)
            ::SendMessage(control, BM_CLICK, 0, 0);
        return TRUE;
    }
    return FALSE;
}

BOOL DialogNavigation::Translate(HWND dialog, MSG* message) {
    if (message->hwnd != dialog && !IsWithin(dialog, message->hwnd))
        return FALSE;
    HWND focus = ::GetFocus();
    const UINT code = focus != nullptr ? CodeOf(focus, message) : 0;
    if (code & DLGC_WANTMESSAGE && message->message == WM_KEYDOWN && message->wParam != VK_TAB &&
        message->wParam != VK_ESCAPE && message->wParam != VK_RETURN)
        return FALSE;
    switch (message->message) {
    case WM_KEYDOWN:
        return OnKey(dialog, message, code);
    case WM_SYSCHAR:
        return OnMnemonic(dialog, focus, static_cast<char>(std::tolower(static_cast<int>(message->wParam))));
    case WM_CHAR:
        // Without Alt a letter is a mnemonic only where the focused control takes no characters;
        // Tab, Enter and Esc were the key-down's, except Enter in a control that took its
        // key-down (a multi-line edit with ES_WANTRETURN), which types the new line with it.
        if (message->wParam == '\r' && focus != nullptr) {
            MSG keyDown = *message;
            keyDown.message = WM_KEYDOWN;
            keyDown.wParam = VK_RETURN;
            if (CodeOf(focus, &keyDown) & DLGC_WANTALLKEYS)
                return FALSE;
        }
        if (message->wParam == '\t' || message->wParam == '\r' || message->wParam == 0x1B)
            return TRUE;
        if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS))
            return FALSE;
        return OnMnemonic(dialog, focus, static_cast<char>(std::tolower(static_cast<int>(message->wParam))));
    default:
        return FALSE;
    }
}

BOOL DialogNavigation::TranslateCommandKey(HWND dialog, MSG* message) {
    if (message->message != WM_KEYDOWN || (message->wParam != VK_RETURN && message->wParam != VK_ESCAPE) ||
        (message->hwnd != dialog && !IsWithin(dialog, message->hwnd)))
        return FALSE;
    HWND focus = ::GetFocus();
    const UINT code = focus != nullptr ? CodeOf(focus, message) : 0;
    return OnKey(dialog, message, code);
}

} // namespace afxwin

BOOL IsDialogMessage(HWND hDlg, LPMSG lpMsg) {
    return lpMsg != nullptr && ::IsWindow(hDlg) && afxwin::DialogNavigation::Translate(hDlg, lpMsg);
}

HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    return afxwin::DialogNavigation::NextTabItem(hDlg, hCtl, bPrevious != FALSE);
}

HWND GetNextDlgGroupItem(HWND, HWND hCtl, BOOL bPrevious) {
    return hCtl != nullptr ? afxwin::DialogNavigation::NextGroupItem(hCtl, bPrevious != FALSE) : nullptr;
}

BOOL EndDialog(HWND hDlg, INT_PTR nResult) {
    // The folder browser's window has no CWnd of the layer, or one its caller subclassed it with.
    if (afxwin::FolderBrowser* browser = afxwin::FolderBrowser::Of(hDlg)) {
        browser->End(nResult);
        return TRUE;
    }
    auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hDlg));
    if (dialog == nullptr)
        return FALSE;
    dialog->EndDialog(static_cast<int>(nResult));
    return TRUE;
}

BOOL CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (HWND button = ::GetDlgItem(hDlg, id))
            ::SendMessage(button, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
    return TRUE;
}

BOOL CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck) {
    HWND button = ::GetDlgItem(hDlg, nIDButton);
    return button != nullptr && (::SendMessage(button, BM_SETCHECK, uCheck, 0), TRUE);
}

UINT IsDlgButtonChecked(HWND hDlg, int nIDButton) {
    HWND button = ::GetDlgItem(hDlg, nIDButton);
    return button != nullptr ? static_cast<UINT>(::SendMessage(button, BM_GETCHECK, 0, 0)) : 0;
}

BOOL SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned) {
    CWnd* item = CWnd::FromHandle(::GetDlgItem(hDlg, nIDDlgItem));
    if (item == nullptr)
        return FALSE;
    CString text;
    if (bSigned)
        text.Format("%d", static_cast<int>(uValue));
    else
        text.Format("%u", uValue);
    item->SetWindowText(text);
    return TRUE;
}

UINT GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned) {
    if (lpTranslated != nullptr)
        *lpTranslated = FALSE;
    CWnd* item = CWnd::FromHandle(::GetDlgItem(hDlg, nIDDlgItem));
    if (item == nullptr)
        return 0;
    CString text;
    item->GetWindowText(text);
    text.Trim();
    const char* begin = text;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    const bool inRange = bSigned ? value >= INT32_MIN && value <= INT32_MAX : value >= 0 && value <= UINT32_MAX;
    if (end == begin || *end != '\0' || errno == ERANGE || !inRange || (!bSigned && *begin == '-'))
        return 0;
    if (lpTranslated != nullptr)
        *lpTranslated = TRUE;
    return static_cast<UINT>(value);
}

BOOL MessageBeep(UINT) {
    QApplication::beep();
    return TRUE;
}
