// One row object of the hosted grid control (what CTroviListX's AddRow, GetRow and
// GetRowWithId hand out), with its cells, colours, row ID and position as calls by dispatch
// identifier. The wrapper holds the row's reference; a failed call raises _com_error, as the
// server's wrappers do, for the calling dialog's catch-all.
#pragma once

#include "afx/CString.h"
#include "com/CComPtr.h"
#include "com/Dispatch.h"
#include "com/CComVariant.h"

class CTroviListX;

class CTroviListXRow {
public:
    CTroviListXRow() = default;
    // Takes over the reference that the grid handed out with `row` (null: no row).
    explicit CTroviListXRow(IDispatch* row);

    bool IsValid() const { return m_row != nullptr; }
    IDispatch* Get() const { return m_row; }

    // The cell as text, empty when it holds nothing.
    CString GetValue(long column) const;
    // The cell as the grid holds it (its column's data type).
    CComVariant GetCell(long column) const;
    void SetValue(long column, const VARIANT& value);
    // The cell set as a column of `columnType` takes it, whatever the cell's own column is.
    void SetValueEx(long column, const VARIANT& value, long columnType);
    // A colour of the grid's ColorType.
    void SetBkColor(long column, long colour);
    void SetTextColor(long column, long colour);
    CString GetRowId() const;
    void SetRowId(const CString& id);
    long GetPosition() const;

    // What AddRow takes for its values or its redraw flag left out: VT_ERROR with
    // DISP_E_PARAMNOTFOUND.
    static CComVariant Omitted();
    // A new empty row at the end of `grid`, both of AddRow's arguments left out; invalid when the
    // grid refused it.
    static CTroviListXRow AppendTo(CTroviListX& grid);

    // The indexed property of a row or column object; the result of the call.
    static HRESULT GetIndexed(IDispatch* object, DISPID dispid, long index, VARIANT& value);
    static HRESULT PutIndexed(IDispatch* object, DISPID dispid, long index, const VARIANT& value);
    // A plain property of a row or column object; a failure raises _com_error.
    static CComVariant GetPlain(IDispatch* object, DISPID dispid);
    static void PutPlain(IDispatch* object, DISPID dispid, const VARIANT& value);

private:
    CComPtr<IDispatch> m_row;
};
