// The state the report list keeps per cell, beyond what the list view holds: colours, bold
// text, an image, a check box, a "selected" highlight, and in column 0 the row's enabled flag,
// user data, type and ID. A row's records are made when the row is inserted, one per column
// that exists then.
#pragma once

#include "afx/CString.h"
#include "afxwin/gdi/GdiTypes.h"

#include <vector>

struct CVARDOListCellData {
    int m_image = -1;   // small image list index; -1 none
    int m_check = -1;   // -1 no check box, 0 unchecked, 1 checked
    int m_selected = 0; // drawn in the selected-cell colours
    BOOL m_enabled = TRUE;
    BOOL m_bold = FALSE;
    COLORREF m_textColour = GetSysColor(COLOR_WINDOWTEXT);
    COLORREF m_backColour = GetSysColor(COLOR_WINDOW);
    DWORD m_data = 0;
    CString m_type;
    CString m_id;
};

// The records of one row; their count is fixed when the row is inserted.
using CVARDOListRowData = std::vector<CVARDOListCellData>;
