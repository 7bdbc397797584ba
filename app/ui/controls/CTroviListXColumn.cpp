/*
 * Sets properties of one grid column by dispatch identifier. The setters pack their value into a
 * variant and leave the call and the raising of errors to CTroviListXRow::PutPlain, so they need a
 * column for which IsValid is true.
 */
#include "app/ui/controls/CTroviListXColumn.h"

#include "app/ui/controls/CTroviListXRow.h"
#include "com/CComVariant.h"
#include "com/SafeArray.h"
#include "controls/grid/TroviListX_i.h"

CTroviListXColumn::CTroviListXColumn(IDispatch* column) {
    // Attach takes the reference without adding one, so the caller must not release it.
    m_column.Attach(column);
}

void CTroviListXColumn::SetDataType(long dataType) {
    CTroviListXRow::PutPlain(m_column, DISPID_TROVICOLUMN_DATATYPE, CComVariant(static_cast<int>(dataType)));
}

void CTroviListXColumn::SetColumnType(long columnType) {
    CTroviListXRow::PutPlain(m_column, DISPID_TROVICOLUMN_COLUMNTYPE, CComVariant(static_cast<int>(columnType)));
}

void CTroviListXColumn::SetDecimalPlace(long places) {
    CTroviListXRow::PutPlain(m_column, DISPID_TROVICOLUMN_DECIMALPLACE, CComVariant(static_cast<int>(places)));
}

void CTroviListXColumn::SetWidth(long width) {
    CTroviListXRow::PutPlain(m_column, DISPID_TROVICOLUMN_WIDTH, CComVariant(static_cast<int>(width)));
}

void CTroviListXColumn::SetMinValue(double minimum) {
    CTroviListXRow::PutPlain(m_column, DISPID_TROVICOLUMN_MINVALUE, CComVariant(minimum));
}

void CTroviListXColumn::SetMaxValue(double maximum) {
    CTroviListXRow::PutPlain(m_column, DISPID_TROVICOLUMN_MAXVALUE, CComVariant(maximum));
}

void CTroviListXColumn::SetComboList(const CStringArray& texts) {
    // This variant owns the array below and frees it when the method ends.
    CComVariant list;
    list.vt = VT_ARRAY | VT_VARIANT;
    list.parray = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(texts.GetSize()));
    for (LONG i = 0; i < static_cast<LONG>(texts.GetSize()); ++i) {
        CComVariant text(static_cast<LPCSTR>(texts.GetAt(i)));
        // SafeArrayPutElement stores a copy, so the local text may go at the end of each round.
        // Without texts the grid gets an array of no elements.
        SafeArrayPutElement(list.parray, &i, &text);
    }
    CTroviListXRow::PutPlain(m_column, DISPID_TROVICOLUMN_COMBOLIST, list);
}
