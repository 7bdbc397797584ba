/*
 * Restricts an edit box to texts of a chosen form by testing what the text would become before it
 * changes. SetType turns a type into an anchored pattern, and CheckValue tests a text against that
 * pattern and, for some types, a range. Typed characters, pastes and SetValue go through it: a
 * refused key or paste beeps, a refused SetValue returns FALSE and leaves the box as it was.
 */
#include "app/ui/controls/CVARDOTroviEdit.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "win/WinUser.h"
#include "zukcommon/CRegexp.h"

#include <cstdlib>

namespace {

constexpr UINT kFirstPrintable = 32;

// The decimal pattern with a separator class and one optional digit per place.
CString DecimalPattern(const char* separators, int places) {
    CString pattern;
    pattern.Format("-?[0-9]*[%s]?", separators);
    for (int i = 0; i < places; ++i)
        pattern += "[0-9]?";
    return pattern;
}

// The patterns must accept half-typed texts, because each keystroke is tested: EDT_DATE lets 3,
// 31. and 31.1 through but refuses 41. They test form alone, so 39.19. passes too.
CString PatternOf(std::uint16_t type, int places) {
    switch (type) {
    case EDT_UNSIGNED:
        return "[0-9]*";
    case EDT_ALNUM:
        return "([0-9]|[a-zA-Z])*";
    case EDT_IDENT:
        return "([0-9]|[a-zA-Z_.-])*";
    case EDT_DECIMAL:
        return places < 1 ? DecimalPattern("\\.", 2) : DecimalPattern("\\.", places);
    case EDT_INTEGER:
        return "-?[0-9]*";
    case EDT_DATE:
        return "([0-3]?[0-9]?|[0-3]?[0-9][\\.][0-1]?[0-9]?|[0-3]?[0-9][\\.][0-1]?[0-9][\\.][1-2]?[0-9]?[0-9]?[0-9]?)";
    case EDT_TIME:
        return "([0-2]?[0-9]?|[0-2]?[0-9][:][0-5]?[0-9]?|[0-2]?[0-9][:][0-5]?[0-9]?[:][0-5]?[0-9]?)";
    case EDT_NAME:
        return "[0-9a-zA-Z_\xE4\xC4\xF6\xD6\xFC\xDC\xDF() ]*"; // the German letters in code page 1252
    case EDT_DECIMAL_COMMA:
        return places < 1 ? DecimalPattern("\\.", 2) : DecimalPattern("\\.,", places);
    default:
        return "";
    }
}

double ReadReal(CString text) {
    // In the C locale strtod stops at a comma and would read 3,5 as 3. A text without a number
    // gives 0.
    text.Replace(",", ".");
    return std::strtod(text, nullptr);
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOTroviEdit, CEdit)
ON_WM_CHAR()
ON_MESSAGE(WM_PASTE, OnPaste)
END_MESSAGE_MAP()

CVARDOTroviEdit::CVARDOTroviEdit() = default;

BOOL CVARDOTroviEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return vardo::Guarded("CVARDOTroviEdit::Create", FALSE, [&]() -> BOOL {
        m_id = nID;
        m_parent = pParentWnd;
        // The window itself gets the control id 0; the caller's id is kept in m_id.
        return CEdit::Create(dwStyle, rect, pParentWnd, 0);
    });
}

BOOL CVARDOTroviEdit::SubclassDlgItem(UINT nID, CWnd* pParent, int type) {
    // Done before subclassing, so that the pattern is in place when messages begin to reach this
    // object.
    SetType(type, 0);
    return CEdit::SubclassDlgItem(nID, pParent);
}

BOOL CVARDOTroviEdit::SetType(int type, int places) {
    return vardo::Guarded("CVARDOTroviEdit::SetType", FALSE, [&]() -> BOOL {
        m_type = static_cast<std::uint16_t>(type);
        if ((m_type == EDT_DECIMAL || m_type == EDT_DECIMAL_COMMA) && places >= 1)
            m_places = places;
        return SetPattern(PatternOf(m_type, places));
    });
}

BOOL CVARDOTroviEdit::SetPattern(const CString& expression) {
    // The anchors make the whole text match. An expression with alternatives needs parentheses
    // around them, or each anchor would bind to just one alternative. An empty expression stays
    // empty, which OnChar and OnPaste take as no restriction.
    m_pattern = expression.IsEmpty() ? CString() : "^" + expression + "$";
    return TRUE;
}

// The two overloads fill separate limits: CheckValue uses the integer pair for EDT_UNSIGNED and
// EDT_INTEGER and the real pair for EDT_DECIMAL. Integer arguments for a decimal box would
// therefore have no effect. The text already in the box is not tested again.
BOOL CVARDOTroviEdit::SetRange(std::int32_t minimum, std::int32_t maximum) {
    m_intMinimum = minimum;
    m_intMaximum = maximum;
    return TRUE;
}

BOOL CVARDOTroviEdit::SetRange(double minimum, double maximum) {
    m_realMinimum = minimum;
    m_realMaximum = maximum;
    return TRUE;
}

BOOL CVARDOTroviEdit::CheckValue(const CString& text) {
    return vardo::Guarded("CVARDOTroviEdit::CheckValue", FALSE, [&]() -> BOOL {
        zuk::CRegexp matcher(m_pattern, 0);
        if (!matcher.Match(text))
            return FALSE;
        // The range also applies while the user types: with 0 to 100, a second 0 after 10 gives
        // 100 and passes, a third gives 1000 and is refused. An empty text or a lone minus counts
        // as 0.
        if (m_type == EDT_UNSIGNED || m_type == EDT_INTEGER) {
            const long long value = std::atoi(text);
            return value >= m_intMinimum && value <= m_intMaximum;
        }
        if (m_type == EDT_DECIMAL) {
            const double value = ReadReal(text);
            return value >= m_realMinimum && value <= m_realMaximum;
        }
        return TRUE;
    });
}

BOOL CVARDOTroviEdit::SetValue(int value) {
    return vardo::Guarded("CVARDOTroviEdit::SetValue", FALSE, [&]() -> BOOL {
        const CString text = vardo::DecimalText(value);
        return SetValue(text);
    });
}

BOOL CVARDOTroviEdit::SetValue(double value) {
    return vardo::Guarded("CVARDOTroviEdit::SetValue", FALSE, [&]() -> BOOL {
        // With m_places = 2 the format becomes %.2f, so 3.14159 is tested and shown as 3.14.
        CString format = "%f";
        if (m_type == EDT_DECIMAL || m_type == EDT_DECIMAL_COMMA)
            format.Format("%%.%df", m_places);
        CString text;
        text.Format(format, value);
        return SetValue(text);
    });
}

BOOL CVARDOTroviEdit::SetValue(const CString& text) {
    return vardo::Guarded("CVARDOTroviEdit::SetValue", FALSE, [&]() -> BOOL {
        if (!CheckValue(text))
            return FALSE;
        SetWindowText(text);
        return TRUE;
    });
}

BOOL CVARDOTroviEdit::GetValue(int& value) {
    return vardo::Guarded("CVARDOTroviEdit::GetValue", FALSE, [&]() -> BOOL {
        value = std::atoi(GetText());
        return TRUE;
    });
}

BOOL CVARDOTroviEdit::GetValue(double& value) {
    return vardo::Guarded("CVARDOTroviEdit::GetValue", FALSE, [&]() -> BOOL {
        value = ReadReal(GetText());
        return TRUE;
    });
}

BOOL CVARDOTroviEdit::GetValue(CString& value) {
    return vardo::Guarded("CVARDOTroviEdit::GetValue", FALSE, [&]() -> BOOL {
        value = GetText();
        return TRUE;
    });
}

CString CVARDOTroviEdit::GetText() const {
    CString text;
    GetWindowText(text);
    return text;
}

void CVARDOTroviEdit::OnInvalidInput() {
    // Beep returns only after the tone has ended, so each refusal holds up the thread for half a
    // second.
    Beep(3000, 500);
}

// Builds the text an insertion would give, leaving the box untouched. With 12345 and the
// characters 2 and 3 selected, inserting 9 first leaves 145 and then gives 1945.
CString CVARDOTroviEdit::TextWithInsertion(const CString& inserted) const {
    CString text = GetText();
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (end > start)
        text.Delete(start, end - start);
    if (start >= text.GetLength())
        text += inserted;
    else
        text.Insert(start, inserted);
    return text;
}

void CVARDOTroviEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    vardo::Guarded("CVARDOTroviEdit::OnChar", [&] {
        // Control characters such as Backspace pass untested, so deleting can leave any remainder,
        // even an empty box, which the numeric GetValue overloads read as 0.
        if (m_pattern.IsEmpty() || nChar < kFirstPrintable) {
            CEdit::OnChar(nChar, nRepCnt, nFlags);
            return;
        }
        if (CheckValue(TextWithInsertion(CString(static_cast<char>(nChar)))))
            CEdit::OnChar(nChar, nRepCnt, nFlags);
        else
            OnInvalidInput();
    });
}

LRESULT CVARDOTroviEdit::OnPaste(WPARAM, LPARAM) {
    // A paste must give a text of the box's form, as typing must: a digits-only box would
    // otherwise hold any text, which GetValue then reads as a wrong number.
    CString pasted;
    // A paste is accepted or refused as a whole, never shortened to fit. Without a pattern or
    // readable clipboard text, the default handler decides.
    if (!m_pattern.IsEmpty() && ReadClipboardText(this, pasted) && !CheckValue(TextWithInsertion(pasted))) {
        OnInvalidInput();
        return 0;
    }
    return Default();
}

bool CVARDOTroviEdit::ReadClipboardText(CWnd* owner, CString& text) {
    if (!::OpenClipboard(owner != nullptr ? owner->m_hWnd : nullptr))
        return false;
    HANDLE data = ::GetClipboardData(CF_TEXT);
    const auto* bytes = data != nullptr ? static_cast<const char*>(::GlobalLock(data)) : nullptr;
    if (bytes != nullptr) {
        // Copied while the memory is locked; the handle belongs to the clipboard and must not be
        // freed here.
        text = bytes;
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return bytes != nullptr;
}
