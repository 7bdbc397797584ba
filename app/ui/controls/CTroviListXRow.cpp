/*
 * Reads and writes one grid row through IDispatch::Invoke. Static helpers carry the plain and the
 * indexed properties, and CTroviListXColumn uses PutPlain too. The indexed pair returns the call's
 * result, which the row methods pass to ThrowIfFailed, while the plain pair raises by itself.
 * Values to be set are copied for the call, and the copy is cleared before a failure is raised.
 */
#include "app/ui/controls/CTroviListXRow.h"

#include "app/ui/framework/CTroviListX.h"
#include "app/core/CVARDOComValues.h"

#include "com/CComVariant.h"
#include "com/DispatchTable.h"
#include "com/_com_error.h"
#include "controls/grid/TroviListX_i.h"

namespace {

// Empty, null and unconvertible values all become an empty text; a number such as 42 becomes "42".
CString RowText(const VARIANT& value) {
    CComVariant text;
    if (value.vt == VT_EMPTY || value.vt == VT_NULL || FAILED(VariantChangeType(&text, &value, 0, VT_BSTR)))
        return CString();
    return CVARDOComValues::Text(text.bstrVal);
}

} // namespace

CTroviListXRow::CTroviListXRow(IDispatch* row) {
    m_row.Attach(row);
}

HRESULT CTroviListXRow::GetIndexed(IDispatch* object, DISPID dispid, long index, VARIANT& value) {
    CComVariant argument(static_cast<int>(index));
    DISPPARAMS params{&argument, nullptr, 1, 0};
    // Initialised without being cleared, so the caller has to pass a variant that owns nothing
    // yet.
    VariantInit(&value);
    return object->Invoke(dispid, GUID_NULL, 0, DISPATCH_PROPERTYGET, &params, &value, nullptr, nullptr);
}

HRESULT CTroviListXRow::PutIndexed(IDispatch* object, DISPID dispid, long index, const VARIANT& value) {
    VARIANTARG arguments[2]; // in reverse order: the new value first
    VariantInit(&arguments[0]);
    VariantInit(&arguments[1]);
    VariantCopy(&arguments[0], &value);
    arguments[1].vt = VT_I4;
    arguments[1].lVal = index;
    // A property put must name its new value with DISPID_PROPERTYPUT. Named arguments come first
    // in the array, which is why the value is at 0 and the index, passed by position, at 1.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{arguments, &named, 2, 1};
    const HRESULT hr = object->Invoke(dispid, GUID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
    VariantClear(&arguments[0]);
    return hr;
}

CString CTroviListXRow::GetValue(long column) const {
    // A failed call raises through GetCell; only a cell that holds nothing or has no text form
    // reads as empty.
    return RowText(GetCell(column));
}

CComVariant CTroviListXRow::GetCell(long column) const {
    CComVariant value;
    com::ThrowIfFailed(GetIndexed(m_row, DISPID_TROVIROW_VALUE, column, value));
    return value;
}

void CTroviListXRow::SetValue(long column, const VARIANT& value) {
    com::ThrowIfFailed(PutIndexed(m_row, DISPID_TROVIROW_VALUE, column, value));
}

void CTroviListXRow::SetValueEx(long column, const VARIANT& value, long columnType) {
    VARIANTARG arguments[3]; // in reverse order
    // Only this slot can own memory; the two longs need neither initialising nor clearing. The
    // reversed order puts the column, the method's first argument, at 2 and the column type at 0.
    VariantInit(&arguments[1]);
    VariantCopy(&arguments[1], &value);
    arguments[0].vt = VT_I4;
    arguments[0].lVal = columnType;
    arguments[2].vt = VT_I4;
    arguments[2].lVal = column;
    DISPPARAMS params{arguments, nullptr, 3, 0};
    const HRESULT hr =
        m_row->Invoke(DISPID_TROVIROW_SETVALUEEX, GUID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
    VariantClear(&arguments[1]);
    // Checked after the copy is cleared, because a raise would skip the clearing.
    com::ThrowIfFailed(hr);
}

void CTroviListXRow::SetBkColor(long column, long colour) {
    com::ThrowIfFailed(PutIndexed(m_row, DISPID_TROVIROW_BKCOLOR, column, CComVariant(static_cast<int>(colour))));
}

void CTroviListXRow::SetTextColor(long column, long colour) {
    com::ThrowIfFailed(PutIndexed(m_row, DISPID_TROVIROW_TEXTCOLOR, column, CComVariant(static_cast<int>(colour))));
}

CComVariant CTroviListXRow::GetPlain(IDispatch* object, DISPID dispid) {
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    CComVariant value;
    com::ThrowIfFailed(object->Invoke(dispid, GUID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr));
    return value;
}

void CTroviListXRow::PutPlain(IDispatch* object, DISPID dispid, const VARIANT& value) {
    VARIANTARG argument;
    VariantInit(&argument);
    VariantCopy(&argument, &value);
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{&argument, &named, 1, 1};
    const HRESULT hr = object->Invoke(dispid, GUID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
    VariantClear(&argument);
    com::ThrowIfFailed(hr);
}

CString CTroviListXRow::GetRowId() const {
    return RowText(GetPlain(m_row, DISPID_TROVIROW_ROWID));
}

void CTroviListXRow::SetRowId(const CString& id) {
    PutPlain(m_row, DISPID_TROVIROW_ROWID, CComVariant(static_cast<LPCSTR>(id)));
}

long CTroviListXRow::GetPosition() const {
    CComVariant position = GetPlain(m_row, DISPID_TROVIROW_POSITION);
    // The type in which the grid gives the number is not relied on: it is converted to a long, and
    // a failed conversion raises.
    com::ThrowIfFailed(position.ChangeType(VT_I4));
    return position.lVal;
}

CComVariant CTroviListXRow::Omitted() {
    CComVariant omitted;
    omitted.vt = VT_ERROR;
    omitted.scode = DISP_E_PARAMNOTFOUND;
    return omitted;
}

CTroviListXRow CTroviListXRow::AppendTo(CTroviListX& grid) {
    return CTroviListXRow(grid.AddRow(Omitted(), Omitted()));
}
