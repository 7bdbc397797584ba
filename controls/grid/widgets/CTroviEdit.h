// The grid's edit box for one value type: every keystroke that would change the text is tried on
// a copy first and allowed only when the copy still matches the type's pattern and lies within
// its range. The numeric types take a formula instead, "=" and an expression, that is worked out
// when editing ends.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CEdit.h"

#include <cfloat>
#include <climits>

// Edit types.
#define TROVI_EDIT_DIGITS 1
#define TROVI_EDIT_ALNUM 2
#define TROVI_EDIT_DECIMAL 4
#define TROVI_EDIT_SIGNED 8
#define TROVI_EDIT_DATE 16
#define TROVI_EDIT_TIME 32
#define TROVI_EDIT_NAME 64
#define TROVI_EDIT_DECIMAL_NOFORMULA 128
#define TROVI_EDIT_ANY 0xFFFF

class CTroviEdit : public CEdit {
public:
    CTroviEdit();

    bool SetEditType(unsigned short type, int decimalPlaces);
    void SetPattern(const CString& pattern);
    bool SetIntegerRange(int min, int max);
    bool SetRealRange(double min, double max);
    // Whether `text` is a value of the type; the decimal types read "," as "." and rewrite it.
    bool IsValidText(CString& text);
    bool SetIntegerValue(int value);
    bool SetRealValue(double value);
    bool SetTextValue(CString text);
    bool GetIntegerValue(int* value) const;
    bool GetRealValue(double* value) const;
    bool GetTextValue(CString* text) const;
    BOOL SubclassEdit(UINT controlId, CWnd* parent, unsigned short type);
    bool IsFormula() const { return m_bFormula != 0; }
    // Replaces a typed formula by its value and reads the text back into `text`.
    bool ResolveFormula(CString* text);
    unsigned short EditType() const { return m_nEditType; }
    // Types `nChar` as a keystroke would, validated the same way (the in-place editor types the
    // character that started editing).
    void TypeCharacter(UINT nChar);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // A keystroke was refused; nothing is shown or sounded here.
    virtual void OnInvalidInput() {}
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    // The text a typed character (or backspace) would leave.
    CString CandidateFor(UINT nChar) const;
    bool IsDecimal() const;
    bool TakesFormula() const;
    bool ShowIfValid(CString text);

    unsigned short m_nEditType = TROVI_EDIT_ANY;
    CString m_strPattern;
    int m_iMin = INT_MIN;
    int m_iMax = INT_MAX;
    double m_dMin = -static_cast<double>(FLT_MAX);
    double m_dMax = static_cast<double>(FLT_MAX);
    int m_iDecimalPlaces = 2;
    int m_bFormula = 0;
};
