/*
 * Checks typed characters, backspace and Delete by building the text they would leave, trying that
 * copy in IsValidText, and letting the edit control act only if it passes. SetEditType turns the
 * type into the pattern for this check; an empty pattern switches keystroke checks off. Values set
 * from code pass the same check before they reach the window. IsValidText also notes in m_bFormula
 * whether the text it last saw was a formula, and ResolveFormula relies on that flag.
 */
#include "controls/grid/widgets/CTroviEdit.h"

#include "zukcommon/CMathUtility.h"
#include "zukcommon/CRegexp.h"
#include "zukcommon/MOCEvaluator.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct TypePattern {
    unsigned short type;
    const char* pattern;
};

// The patterns accept every prefix of a value, so that it can be typed character by character.
// The name's letters are the Latin-1 umlauts and sharp s of the ANSI code page.
constexpr TypePattern kPatterns[] = {
    {TROVI_EDIT_DIGITS, "[0-9]*"},
    {TROVI_EDIT_ALNUM, "([0-9]|[a-zA-Z])*"},
    {TROVI_EDIT_SIGNED, "-?[0-9]*"},
    {TROVI_EDIT_DATE,
     "([0-3]?[0-9]?|[0-3]?[0-9][\\.][0-1]?[0-9]?|[0-3]?[0-9][\\.][0-1]?[0-9][\\.][1-2]?[0-9]?[0-9]?[0-9]?)"},
    {TROVI_EDIT_TIME, "([0-2]?[0-9]?|[0-2]?[0-9][:][0-5]?[0-9]?|[0-2]?[0-9][:][0-5]?[0-9]?[:][0-5]?[0-9]?)"},
    {TROVI_EDIT_NAME, "[-0-9a-zA-Z_\xE4\xC4\xF6\xD6\xFC\xDC\xDF() ]*"},
};

// Each place adds one optional digit, and the separator is optional too. With 2 places "12,34"
// matches and "12,345" does not, but "12345" does, since the digits before the separator are
// unlimited.
CString DecimalPattern(int places) {
    CString pattern("-?[0-9]*[\\.,]?");
    for (int i = 0; i < places; ++i)
        pattern += "[0-9]?";
    return pattern;
}

} // namespace

BEGIN_MESSAGE_MAP(CTroviEdit, CEdit)
ON_WM_CHAR()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CTroviEdit::CTroviEdit() = default;

bool CTroviEdit::IsDecimal() const {
    return m_nEditType == TROVI_EDIT_DECIMAL || m_nEditType == TROVI_EDIT_DECIMAL_NOFORMULA;
}

bool CTroviEdit::TakesFormula() const {
    return m_nEditType == TROVI_EDIT_DIGITS || m_nEditType == TROVI_EDIT_DECIMAL || m_nEditType == TROVI_EDIT_SIGNED;
}

// A decimalPlaces of 0 or less keeps the number set before, which starts at 2. A type that is
// neither decimal nor in the table, such as TROVI_EDIT_ANY, gets an empty pattern.
bool CTroviEdit::SetEditType(unsigned short type, int decimalPlaces) {
    m_nEditType = type;
    if (IsDecimal() && decimalPlaces > 0)
        m_iDecimalPlaces = decimalPlaces;
    CString pattern;
    if (IsDecimal())
        pattern = DecimalPattern(m_iDecimalPlaces > 0 ? m_iDecimalPlaces : 2);
    for (const TypePattern& entry : kPatterns)
        if (entry.type == type)
            pattern = entry.pattern;
    SetPattern(pattern);
    return true;
}

// The anchors make the pattern cover the whole text, not just a part of it. Empty stays empty,
// because "^$" would accept nothing but empty text.
void CTroviEdit::SetPattern(const CString& pattern) {
    m_strPattern = pattern.IsEmpty() ? CString() : "^" + pattern + "$";
}

bool CTroviEdit::SetIntegerRange(int min, int max) {
    m_iMin = min;
    m_iMax = max;
    return true;
}

bool CTroviEdit::SetRealRange(double min, double max) {
    m_dMin = min;
    m_dMax = max;
    return true;
}

bool CTroviEdit::IsValidText(CString& text) {
    zuk::CRegexp expression(m_strPattern, 0);
    if (!expression.Match(text)) {
        m_bFormula = TakesFormula() && text.Left(1) == "=";
        return m_bFormula != 0;
    }
    m_bFormula = 0;
    if (m_nEditType == TROVI_EDIT_DIGITS || m_nEditType == TROVI_EDIT_SIGNED) {
        // Empty text and a lone "-" read as 0 here, so they pass only if the range includes 0.
        const long value = std::strtol(text, nullptr, 10);
        return value >= m_iMin && value <= m_iMax;
    }
    if (IsDecimal()) {
        text.Replace(",", ".");
        const double value = std::strtod(text, nullptr);
        return value >= m_dMin && value <= m_dMax;
    }
    return true;
}

// Takes a copy because IsValidText may rewrite it: "1,5" in a decimal type is shown as "1.5".
bool CTroviEdit::ShowIfValid(CString text) {
    if (!IsValidText(text))
        return false;
    SetWindowText(text);
    return true;
}

bool CTroviEdit::SetIntegerValue(int value) {
    if (IsDecimal())
        return SetRealValue(value);
    CString text;
    text.Format("%d", value);
    return ShowIfValid(text);
}

bool CTroviEdit::SetRealValue(double value) {
    CString text;
    if (IsDecimal()) {
        CString format;
        // The format is built first: 2 places give "%.2f", which turns 1.5 into "1.50".
        format.Format("%%.%df", m_iDecimalPlaces);
        text.Format(format, value);
    } else {
        text.Format("%f", value);
    }
    return ShowIfValid(text);
}

bool CTroviEdit::SetTextValue(CString text) {
    return ShowIfValid(text);
}

// strtol stops at the first character that cannot belong to a number, so "=2+3" reads as 0 until
// ResolveFormula has replaced it.
bool CTroviEdit::GetIntegerValue(int* value) const {
    CString text;
    GetWindowText(text);
    *value = static_cast<int>(std::strtol(text, nullptr, 10));
    return true;
}

bool CTroviEdit::GetRealValue(double* value) const {
    CString text;
    GetWindowText(text);
    text.Replace(",", ".");
    *value = std::strtod(text, nullptr);
    return true;
}

bool CTroviEdit::GetTextValue(CString* text) const {
    GetWindowText(*text);
    return true;
}

BOOL CTroviEdit::SubclassEdit(UINT controlId, CWnd* parent, unsigned short type) {
    SetEditType(type, 0);
    return SubclassDlgItem(controlId, parent);
}

// With 2 places, a decimal type works out "=1,5*2" as "1.5*2" and shows "3.00"; the whole-number
// types round first. An expression that fails counts as 0.
bool CTroviEdit::ResolveFormula(CString* text) {
    GetWindowText(*text);
    if (!m_bFormula)
        return true;
    CString expression = text->Mid(1);
    expression.Replace(",", ".");
    double result = 0;
    zuk::MOCEvaluator evaluator;
    if (!evaluator.SetNewExpression(expression, {}) || !evaluator.evaluate(result, {}, false))
        result = 0;
    if (m_nEditType == TROVI_EDIT_DIGITS || m_nEditType == TROVI_EDIT_SIGNED)
        SetIntegerValue(static_cast<int>(zuk::CMathUtility::RoundValue(static_cast<float>(result))));
    else if (m_nEditType == TROVI_EDIT_DECIMAL)
        SetRealValue(result);
    GetWindowText(*text);
    return true;
}

BOOL CTroviEdit::PreTranslateMessage(MSG* pMsg) {
    return CEdit::PreTranslateMessage(pMsg);
}

CString CTroviEdit::CandidateFor(UINT nChar) const {
    CString candidate;
    GetWindowText(candidate);
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (nChar == VK_BACK) {
        if (start != end)
            candidate.Delete(start, end - start);
        else if (start > 0)
            candidate.Delete(start - 1);
    } else {
        candidate.Delete(start, end - start);
        candidate.Insert(start, static_cast<char>(nChar));
    }
    return candidate;
}

void CTroviEdit::OnChar(UINT nChar, UINT, UINT) {
    if (m_strPattern.IsEmpty() || (nChar < 32 && nChar != VK_BACK)) {
        Default(); // control characters, pasting among them, pass unchecked
        return;
    }
    CString candidate = CandidateFor(nChar);
    if (IsValidText(candidate))
        Default();
    else
        OnInvalidInput();
}

void CTroviEdit::TypeCharacter(UINT nChar) {
    if (nChar < 32 && nChar != VK_BACK)
        return;
    CString candidate = CandidateFor(nChar);
    // IsValidText gets a second copy so that a typed comma stays a comma in the box.
    CString checked = candidate;
    if (!m_strPattern.IsEmpty() && !IsValidText(checked)) {
        OnInvalidInput();
        return;
    }
    int start = 0;
    int end = 0;
    GetSel(start, end);
    SetWindowText(candidate);
    // Setting the text loses the caret, so it is worked out from the old selection. With 2 to 5
    // selected, a letter leaves it at 3 and backspace at 2.
    const int caret = nChar == VK_BACK ? (start != end ? start : std::max(start - 1, 0)) : start + 1;
    SetSel(caret, caret);
}

void CTroviEdit::OnKeyDown(UINT nChar, UINT, UINT) {
    // Delete sends no WM_CHAR, so OnChar would miss it. Without a selection it takes the one
    // character after the caret.
    if (m_strPattern.IsEmpty() || nChar != VK_DELETE) {
        Default();
        return;
    }
    CString candidate;
    GetWindowText(candidate);
    int start = 0;
    int end = 0;
    GetSel(start, end);
    candidate.Delete(start, start != end ? end - start : 1);
    if (IsValidText(candidate))
        Default();
    else
        OnInvalidInput();
}
