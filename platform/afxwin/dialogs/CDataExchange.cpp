/*
 * Runs one pass of a dialog's data exchange, in the direction m_bSaveAndValidate gives. A DDX_
 * routine looks up its control through PrepareCtrl or PrepareEditCtrl, which also record it, then
 * moves the value one way or the other. Bad input leaves through FailWith and Fail as a user
 * exception, which CDialog::UpdateData turns into FALSE; fields saved earlier in that pass keep
 * their new values. The DDV_ routines take no control id and rely on the recorded one, so each
 * belongs directly after the DDX_ call of its field.
 */
#include "afxwin/dialogs/CDataExchange.h"

#include "afx/CUserException.h"
#include "afxwin/controls/CDateTimeCtrl.h"
#include "afxwin/controls/ControlCodes.h"
#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/WindowTable.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

// The layer's own prompts (cp1252).
constexpr const char* kPromptInt = "Bitte geben Sie eine ganze Zahl ein.";
constexpr const char* kPromptUInt = "Bitte geben Sie eine positive ganze Zahl ein.";
constexpr const char* kPromptReal = "Bitte geben Sie eine Zahl ein.";
// The bounds are %s, not %d, because CheckRange formats them beforehand according to their type.
constexpr const char* kPromptRangeInt = "Bitte geben Sie eine ganze Zahl zwischen %s und %s ein.";
constexpr const char* kPromptRangeReal = "Bitte geben Sie eine Zahl zwischen %s und %s ein.";
// The literal is split after \xF6 because a hex escape takes in every hex digit that follows, and
// the "c" of the next word is one.
constexpr const char* kPromptMaxChars = "Bitte geben Sie h\xF6"
                                        "chstens %d Zeichen ein.";

// A control that yields no CWnd gives an empty text, which the number parsers below reject.
CString ControlText(HWND control) {
    CString text;
    if (CWnd* window = CWnd::FromHandle(control))
        window->GetWindowText(text);
    return text;
}

// Only a text that differs is set, as the framework's exchange does: a dialog that exchanges
// its data on each change of a field keeps the caret where the user types.
void SetControlText(HWND control, const CString& text) {
    CWnd* window = CWnd::FromHandle(control);
    if (window != nullptr && ControlText(control) != text)
        window->SetWindowText(text);
}

// The whole text as a number; blanks around it are allowed, nothing else.
bool ParseSigned(const CString& text, long long& value) {
    const char* begin = text;
    char* end = nullptr;
    // strtoll reports overflow only through errno and does not clear it on success, so an old
    // ERANGE would reject a good number.
    errno = 0;
    value = std::strtoll(begin, &end, 10);
    // `end == begin` means no digits were found, as with an empty or blank field.
    if (end == begin || errno == ERANGE)
        return false;
    // strtoll skips leading blanks itself but stops at trailing ones. "12 " therefore passes,
    // while "12a" and "1.5" stop at a character that is not the terminator and fail.
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == '\0';
}

bool ParseUnsigned(const CString& text, unsigned long long& value) {
    CString trimmed = text;
    trimmed.Trim();
    // The minus sign has to be caught here: strtoull accepts "-1" and wraps it round to the
    // largest unsigned value instead of failing.
    if (trimmed.IsEmpty() || trimmed[0] == '-')
        return false;
    const char* begin = trimmed;
    char* end = nullptr;
    errno = 0;
    value = std::strtoull(begin, &end, 10);
    return end != begin && errno != ERANGE && *end == '\0';
}

bool ParseReal(const CString& text, double& value) {
    CString trimmed = text;
    trimmed.Trim();
    const char* begin = trimmed;
    char* end = nullptr;
    errno = 0;
    value = std::strtod(begin, &end);
    // strtod also reads "inf" and "nan" as numbers, hence the isfinite test. "1e999" is turned
    // down through ERANGE.
    return end != begin && *end == '\0' && errno != ERANGE && std::isfinite(value);
}

// Parses in long long and narrows only after the range test. For a 32-bit int, "3000000000" parses
// but exceeds 2147483647, so the prompt appears instead of a wrapped value.
template <typename T> void ExchangeSigned(CDataExchange* pDX, int nIDC, T& value) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        CString text;
        text.Format("%lld", static_cast<long long>(value));
        SetControlText(control, text);
        return;
    }
    long long parsed = 0;
    if (!ParseSigned(ControlText(control), parsed) || parsed < std::numeric_limits<T>::min() ||
        parsed > std::numeric_limits<T>::max())
        pDX->FailWith(kPromptInt);
    // Reached only with a valid number, as FailWith does not return; after a failure the member
    // keeps its old value.
    value = static_cast<T>(parsed);
}

// The unsigned counterpart of ExchangeSigned; for a 32-bit UINT, "4294967295" is the largest text
// accepted.
template <typename T> void ExchangeUnsigned(CDataExchange* pDX, int nIDC, T& value) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        CString text;
        text.Format("%llu", static_cast<unsigned long long>(value));
        SetControlText(control, text);
        return;
    }
    unsigned long long parsed = 0;
    if (!ParseUnsigned(ControlText(control), parsed) || parsed > std::numeric_limits<T>::max())
        pDX->FailWith(kPromptUInt);
    value = static_cast<T>(parsed);
}

// `digits` is the number of significant decimal digits the type can hold. A float 0.1 widened to
// double would show as 0.100000001490116 with 15 digits, but shows as 0.1 with FLT_DIG, which is
// 6.
template <typename T> void ExchangeReal(CDataExchange* pDX, int nIDC, T& value, int digits) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        CString text;
        text.Format("%.*g", digits, static_cast<double>(value));
        SetControlText(control, text);
        return;
    }
    double parsed = 0;
    // The limit matters for float: "1e39" is a finite double but too large for a float, so it is
    // refused before the cast.
    if (!ParseReal(ControlText(control), parsed) ||
        std::fabs(parsed) > static_cast<double>(std::numeric_limits<T>::max()))
        pDX->FailWith(kPromptReal);
    value = static_cast<T>(parsed);
}

// Both bounds are inclusive, and a loading pass is not checked. When this runs after a DDX_
// routine, the member already holds the rejected value, so a caller must not use it once
// UpdateData has answered FALSE.
template <typename T> void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, const char* format) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString low;
    CString high;
    if constexpr (std::is_floating_point_v<T>) {
        low.Format("%.*g", std::is_same_v<T, float> ? FLT_DIG : DBL_DIG, static_cast<double>(minVal));
        high.Format("%.*g", std::is_same_v<T, float> ? FLT_DIG : DBL_DIG, static_cast<double>(maxVal));
    } else if constexpr (std::is_signed_v<T>) {
        low.Format("%lld", static_cast<long long>(minVal));
        high.Format("%lld", static_cast<long long>(maxVal));
    } else {
        low.Format("%llu", static_cast<unsigned long long>(minVal));
        high.Format("%llu", static_cast<unsigned long long>(maxVal));
    }
    CString prompt;
    prompt.Format(format, static_cast<LPCSTR>(low), static_cast<LPCSTR>(high));
    pDX->FailWith(prompt);
}

// Shared by combo and list boxes. With nothing selected the get message answers -1, which is
// stored as the index; loading -1 clears the selection.
void ExchangeIndex(CDataExchange* pDX, int nIDC, int& index, UINT get, UINT set) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(control, get, 0, 0));
    else
        ::SendMessage(control, set, static_cast<WPARAM>(index), 0);
}

// Asks the control for its dialog code rather than testing its class, so whatever answers
// DLGC_RADIOBUTTON counts as a radio button.
bool IsRadio(HWND hWnd) {
    const auto code = static_cast<UINT>(::SendMessage(hWnd, WM_GETDLGCODE, 0, 0));
    return (code & DLGC_RADIOBUTTON) != 0;
}

} // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

// Throws before touching the recorded control when the id is unknown. UpdateData catches only
// CUserException, so this error is not reported as failed input.
HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (control == nullptr)
        AfxThrowInvalidArgException(); // a template without the control is a programming error
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND control = PrepareCtrl(nIDC);
    // Must follow PrepareCtrl, which resets the flag to FALSE.
    m_bEditLastControl = TRUE;
    return control;
}

// The selection 0 to -1 covers the whole text, so the user's next keystroke replaces the rejected
// entry. It is sent only to controls prepared as edits.
void CDataExchange::Fail() {
    if (HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, m_idLastControl)) {
        afxwin::DialogNavigation::Focus(control);
        if (m_bEditLastControl)
            ::SendMessage(control, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

// The prompt comes first, so the focus is set after the message box has closed.
void CDataExchange::FailWith(const CString& prompt) {
    AfxMessageBox(prompt, MB_ICONEXCLAMATION);
    Fail();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ControlText(control);
    else
        SetControlText(control, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    ExchangeSigned(pDX, nIDC, value);
}
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
    ExchangeSigned(pDX, nIDC, value);
}
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    ExchangeUnsigned(pDX, nIDC, value);
}
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
    ExchangeReal(pDX, nIDC, value, DBL_DIG);
}
void DDX_Text(CDataExchange* pDX, int nIDC, float& value) {
    ExchangeReal(pDX, nIDC, value, FLT_DIG);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(control, BM_GETCHECK, 0, 0));
    else
        ::SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// Walks the siblings from `nIDC` on, in the order the window table gives them, and numbers only
// the radio buttons. With three buttons and the second checked, saving yields 1; loading 1 checks
// the second and unchecks the other two, and loading -1 unchecks them all.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND first = pDX->PrepareCtrl(nIDC);
    std::vector<HWND> siblings = afxwin::WindowTable::Instance().Children(::GetParent(first));
    auto at = std::find(siblings.begin(), siblings.end(), first);
    // Stays -1 if the walk finds no checked button.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (auto it = at; it != siblings.end(); ++it) {
        // WS_GROUP marks the start of the next group. The first button is exempt because it
        // normally carries that style itself, which would end the walk at once.
        if (it != at && (GetWindowLongPtr(*it, GWL_STYLE) & WS_GROUP))
            break;
        // Other controls between the buttons, such as a label, are passed over without using up an
        // index.
        if (!IsRadio(*it))
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessage(*it, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        } else {
            ::SendMessage(*it, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    ExchangeIndex(pDX, nIDC, index, CB_GETCURSEL, CB_SETCURSEL);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    ExchangeIndex(pDX, nIDC, index, LB_GETCURSEL, LB_SETCURSEL);
}

// Loading prefers a matching list entry, so that the selection agrees with the text. Without a
// match the text goes into the edit part, and a drop-down list, which has none, keeps its
// selection.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = ControlText(control);
        return;
    }
    // A start of -1 searches the list from its first entry.
    const LRESULT found = ::SendMessage(control, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                        reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value)));
    if (found != CB_ERR)
        ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
    else if ((GetWindowLongPtr(control, GWL_STYLE) & CBS_DROPDOWNLIST) != CBS_DROPDOWNLIST)
        SetControlText(control, value);
}

// Works in both directions alike. Once the member has a handle, later passes return at once and do
// not change the recorded control.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd != nullptr)
        return;
    HWND control = pDX->PrepareCtrl(nIDC);
    // A window another object owns already (a hosted control's own object) is not taken over:
    // the member stands for it, as the member CreateControl makes does.
    if (CWnd* owner = CWnd::FromHandlePermanent(control); owner != nullptr && owner != &rControl) {
        rControl.m_hWnd = control;
        return;
    }
    // Takes the control over for `rControl`, so that its messages reach the member's handlers.
    if (!rControl.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd))
        AfxThrowInvalidArgException();
}

namespace {

// The picker's own conversions, through a wrapper that borrows the control's handle for the
// exchange (the control may have no CWnd of its own).
class BorrowedPicker : public CDateTimeCtrl {
public:
    explicit BorrowedPicker(HWND control) { m_hWnd = control; }
    // Clears the borrowed handle before the base destructors run, so they find no window to act
    // on. This also holds when the exchange is left by an exception.
    ~BorrowedPicker() override { m_hWnd = nullptr; }
};

} // namespace

void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value) {
    BorrowedPicker picker(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        picker.GetTime(value);
    else
        picker.SetTime(&value);
}

void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, COleDateTime& value) {
    BorrowedPicker picker(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        picker.GetTime(value);
    else
        picker.SetTime(value);
}

// The DDV_MinMax routines differ only in the type they pass to CheckRange, which decides how the
// bounds are printed.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    CheckRange(pDX, value, minVal, maxVal, kPromptRangeInt);
}
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    CheckRange(pDX, value, minVal, maxVal, kPromptRangeInt);
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
    CheckRange(pDX, value, minVal, maxVal, kPromptRangeInt);
}
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) {
    CheckRange(pDX, value, minVal, maxVal, kPromptRangeInt);
}
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
    CheckRange(pDX, value, minVal, maxVal, kPromptRangeReal);
}
void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal) {
    CheckRange(pDX, value, minVal, maxVal, kPromptRangeReal);
}

// Loading sets the limit in the control itself, but only if the last one was prepared as an edit;
// a combo box from DDX_CBString gets none.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (!pDX->m_bSaveAndValidate) {
        if (pDX->m_bEditLastControl)
            ::SendMessage(::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, pDX->m_idLastControl), EM_LIMITTEXT,
                          static_cast<WPARAM>(nChars), 0);
        return;
    }
    // Still checked on saving, since EM_LIMITTEXT restricts typing but not text set by the
    // program. Exactly `nChars` characters pass.
    if (value.GetLength() <= nChars)
        return;
    CString prompt;
    prompt.Format(kPromptMaxChars, nChars);
    pDX->FailWith(prompt);
}
