// The baud rates the M-Bus editors offer and how a stored text finds its
// entry in a drop-down list. A stored text that no entry shows leaves the list without a
// selection, so that confirming the editor does not silently replace a value a device or an
// older workspace gave (a baud of 1200 becoming 2400); only the user's choice changes it.
#pragma once

#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"

#include <span>

class CVARDOMBusChoice {
public:
    // "300", "2400", "9600", "19200".
    static std::span<const char* const> BaudRates();

    // Empties the list and adds `texts` in their order.
    static void Fill(CComboBox& combo, std::span<const char* const> texts);
    // Selects the first of `texts` equal to `value` (case ignored), or nothing; the position or -1.
    static int Select(CComboBox& combo, std::span<const char* const> texts, const CString& value);
    // The entry of `texts` at the list's selection; FALSE with no selection or one beyond them.
    static BOOL Selected(const CComboBox& combo, std::span<const char* const> texts, CString& text);
};
