/*
 * Builds an edit box and a button as children of one window and makes the pair behave like a
 * single control. The child objects exist from construction to destruction, but their windows are
 * created in OnCreate, so most calls first check that a window is there. Size, enabling, focus and
 * font are passed down to the children, while their commands and notifications go up to the parent
 * under the composite's own id.
 */
#include "app/ui/controls/CVARDOBrowseEdit.h"

#include "app/core/Guard.h"
#include "app/ui/controls/CVARDOBrowseEditButton.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/framework/WindowExists.h"
#include "afxwin/controls/ControlCodes.h"

namespace {

constexpr DWORD kEditStyleMask = 0x18003DFF;   // visible, disabled and the edit's own style bits
constexpr DWORD kButtonStyleMask = 0x18000000; // visible and disabled
constexpr DWORD kChildStyle = WS_CHILD | WS_CLIPSIBLINGS;

} // namespace

BEGIN_MESSAGE_MAP(CVARDOBrowseEdit, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ENABLE()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CVARDOBrowseEdit::CVARDOBrowseEdit() : m_edit(new CVARDOTroviEdit), m_button(new CVARDOBrowseEditButton) {}

CVARDOBrowseEdit::~CVARDOBrowseEdit() {
    delete m_edit;
    delete m_button;
    m_edit = nullptr;
    m_button = nullptr;
}

BOOL CVARDOBrowseEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    // The children are not created here but in OnCreate, which runs inside this call; if it
    // returns -1, the creation of the whole control fails.
    return vardo::Guarded("CVARDOBrowseEdit::Create", FALSE,
                          [&]() -> BOOL { return CWnd::Create(nullptr, "", dwStyle, rect, pParentWnd, nID); });
}

int CVARDOBrowseEdit::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOBrowseEdit::OnCreate", -1, [&]() -> int {
        if (CWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        // The caller's style is split: the edit takes over its own style bits, and both children
        // follow the visible and disabled state. Their rectangles are empty until OnSize places
        // them.
        const DWORD style = static_cast<DWORD>(lpCreateStruct->style);
        if (!m_edit->Create((style & kEditStyleMask) | kChildStyle, CRect(), this, kEditId))
            return -1;
        return m_button->Create("...", (style & kButtonStyleMask) | kChildStyle, CRect(), this, kButtonId) ? 0 : -1;
    });
}

void CVARDOBrowseEdit::OnSize(UINT nType, int cx, int cy) {
    vardo::Guarded("CVARDOBrowseEdit::OnSize", [&] {
        CWnd::OnSize(nType, cx, cy);
        // The button is a square as wide as the control is high, and the edit gets the rest: at
        // 200 by 22 the edit is 178 wide and the button starts at 178.
        if (vardo::WindowExists(m_edit))
            m_edit->MoveWindow(0, 0, cx - cy, cy, TRUE);
        if (vardo::WindowExists(m_button))
            m_button->MoveWindow(cx - cy, 0, cy, cy, TRUE);
    });
}

void CVARDOBrowseEdit::OnEnable(BOOL bEnable) {
    vardo::Guarded("CVARDOBrowseEdit::OnEnable", [&] {
        CWnd::OnEnable(bEnable);
        if (vardo::WindowExists(m_edit))
            m_edit->EnableWindow(bEnable);
        if (vardo::WindowExists(m_button))
            m_button->EnableWindow(bEnable);
    });
}

void CVARDOBrowseEdit::OnSetFocus(CWnd* pOldWnd) {
    vardo::Guarded("CVARDOBrowseEdit::OnSetFocus", [&] {
        CWnd::OnSetFocus(pOldWnd);
        if (vardo::WindowExists(m_edit)) {
            // The focus is never kept by the composite; the edit takes it with its whole text
            // selected, so typing replaces the value. This also happens when the button hands the
            // focus back after a click.
            m_edit->SetFocus();
            m_edit->SetSel(0, -1);
        }
    });
}

void CVARDOBrowseEdit::SetFont(CFont* pFont, BOOL bRedraw) {
    vardo::Guarded("CVARDOBrowseEdit::SetFont", [&] {
        if (pFont == nullptr) {
            vardo::LogFailure("CVARDOBrowseEdit::SetFont - Invalid font");
            return;
        }
        if (vardo::WindowExists(m_edit))
            m_edit->SetFont(pFont, bRedraw);
        if (vardo::WindowExists(m_button))
            m_button->SetFont(pFont, bRedraw);
    });
}

void CVARDOBrowseEdit::SetTextLimit(int limit) {
    vardo::Guarded("CVARDOBrowseEdit::SetTextLimit", [&] {
        // Has an effect once the edit's window exists, so it must follow Create.
        if (vardo::WindowExists(m_edit))
            m_edit->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(limit));
    });
}

BOOL CVARDOBrowseEdit::SetTroviType(int type, int places) {
    return vardo::Guarded("CVARDOBrowseEdit::SetTroviType", FALSE, [&]() -> BOOL {
        // Checks the object and not its window, so type and range can be set before Create.
        if (m_edit != nullptr)
            m_edit->SetType(type, places);
        return TRUE;
    });
}

BOOL CVARDOBrowseEdit::SetRange(std::int32_t minimum, std::int32_t maximum) {
    if (m_edit != nullptr)
        m_edit->SetRange(minimum, maximum);
    return TRUE;
}

BOOL CVARDOBrowseEdit::SetRange(double minimum, double maximum) {
    if (m_edit != nullptr)
        m_edit->SetRange(minimum, maximum);
    return TRUE;
}

void CVARDOBrowseEdit::EnableButton(BOOL enable) {
    if (vardo::WindowExists(m_button))
        m_button->EnableWindow(enable);
}

BOOL CVARDOBrowseEdit::OnCommand(WPARAM wParam, LPARAM lParam) {
    try {
        if (CWnd* parent = GetParent()) {
            // The low word becomes the composite's id and the notification code in the high word
            // stays: a code 0 from the button in a control with id 1005 arrives as MAKELONG(1005,
            // 0). A parent result of 0 ends the handling here; any other result lets the base
            // class handle the command too.
            const WPARAM own = static_cast<WPARAM>(MAKELONG(static_cast<WORD>(GetDlgCtrlID()), HIWORD(wParam)));
            if (parent->SendMessage(WM_COMMAND, own, reinterpret_cast<LPARAM>(m_hWnd)) == 0)
                return TRUE;
        }
    } catch (...) {
        vardo::LogFailure("CVARDOBrowseEdit::OnCommand - unknown exception caught");
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CVARDOBrowseEdit::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    try {
        if (CWnd* parent = GetParent()) {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (header == nullptr)
                return TRUE;
            // The sender is overwritten in the child's own record, so the parent sees the
            // composite as the source, while the code and any further data stay as they were. The
            // parent's answer goes back to the child through pResult.
            header->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
            header->hwndFrom = m_hWnd;
            *pResult = parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), lParam);
            return TRUE;
        }
    } catch (...) {
        vardo::LogFailure("CVARDOBrowseEdit::OnNotify - unknown exception caught");
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}
