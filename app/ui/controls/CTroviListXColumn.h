// One column object of the hosted grid control (what CTroviListX's InsertColumn and GetColumn
// hand out): the properties the program's dialogs change after a column exists. The wrapper
// holds the column's reference; a failed call raises _com_error for the calling dialog's
// catch-all, as the row wrapper does.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "com/CComPtr.h"
#include "com/Dispatch.h"

class CTroviListXColumn {
public:
    CTroviListXColumn() = default;
    // Takes over the reference that the grid handed out with `column` (null: no column).
    explicit CTroviListXColumn(IDispatch* column);

    bool IsValid() const { return m_column != nullptr; }

    void SetDataType(long dataType);
    void SetColumnType(long columnType);
    void SetDecimalPlace(long places);
    void SetWidth(long width);
    void SetMinValue(double minimum);
    void SetMaxValue(double maximum);
    // The texts its drop-down list offers, in order.
    void SetComboList(const CStringArray& texts);

private:
    CComPtr<IDispatch> m_column;
};
