// The program's edit box for typed values: every typed character is tried on a copy of the text,
// which must match the type's pattern (and lie in the type's range) before the character is let
// through; a refused character beeps. A paste is checked the same way, as the text it would
// give. Backspace and Delete are never checked.
#pragma once

#include "afxwin/controls/CEdit.h"

#include <cstdint>

// Value types of SetType.
enum {
    EDT_UNSIGNED = 1,
    EDT_ALNUM = 2,
    EDT_IDENT = 3,
    EDT_DECIMAL = 4,
    EDT_INTEGER = 8,
    EDT_DATE = 16,
    EDT_TIME = 32,
    EDT_NAME = 64,
    EDT_DECIMAL_COMMA = 128,
    EDT_NONE = 0xFFFF
};

class CVARDOTroviEdit : public CEdit {
public:
    CVARDOTroviEdit();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent, int type);
    BOOL SetType(int type, int places);
    BOOL SetPattern(const CString& expression);
    BOOL SetRange(std::int32_t minimum, std::int32_t maximum);
    BOOL SetRange(double minimum, double maximum);
    BOOL CheckValue(const CString& text);
    BOOL SetValue(int value);
    BOOL SetValue(double value);
    BOOL SetValue(const CString& text);
    BOOL GetValue(int& value);
    BOOL GetValue(double& value);
    BOOL GetValue(CString& value);
    CString GetText() const;

    // A typed character or a paste was refused: the beep of 3000 Hz for 500 ms.
    virtual void OnInvalidInput();

    // The clipboard's CF_TEXT; false when there is none or the clipboard cannot be opened.
    static bool ReadClipboardText(CWnd* owner, CString& text);

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    // The text the box would hold with `inserted` in place of the selection.
    CString TextWithInsertion(const CString& inserted) const;

    DECLARE_MESSAGE_MAP()

    std::int32_t m_intMinimum = INT32_MIN;
    std::int32_t m_intMaximum = INT32_MAX;
    std::int32_t m_places = 2;
    double m_realMinimum = -3.4028234663852886e38;
    double m_realMaximum = 3.4028234663852886e38;
    std::uint16_t m_type = EDT_NONE;
    UINT m_id = 0;
    CWnd* m_parent = nullptr;
    CString m_pattern;
};
