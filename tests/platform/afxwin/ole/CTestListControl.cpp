/*
 * Incoming calls are matched to handlers through one static table, and most handlers work on a
 * shared string array and title, both kept as Windows-1252 text and converted to or from BSTR at
 * the boundary. Changes to what is drawn invalidate the control, and the next draw reads the array
 * again. Adding fires its event after the array has changed, while deleting fires one event before
 * and one after.
 */
#include "CTestListControl.h"

#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/GdiTypes.h"
#include "com/Bstr.h"

using namespace test_control;

namespace {

// Equals 65537 in decimal, the form in which persisted data carries it as _Version.
constexpr DWORD kVersion = 0x10001;
constexpr int kRowHeight = 16;

} // namespace

CTestListControl::CTestListControl() : COleControl(DIID_TestListControlEvents) {}

std::span<const com::DispatchEntry> CTestListControl::GetDispatchTable() const {
    using C = CTestListControl;
    // Static because the returned span only points at the entries and outlives this call.
    static constexpr com::DispatchEntry entries[] = {
        com::DispatchField<C, &C::m_lGridStyle, nullptr, COleControl>(kGridStyle, VT_I4, "GSType"),
        com::DispatchField<C, &C::m_bEditRow, &C::OnEditRowChanged, COleControl>(kEditRow, VT_BOOL, "EditRow"),
        com::DispatchProperty<C, &C::GetRowCount, &C::PutReadOnly, COleControl>(kRowCount, VT_I4),
        com::DispatchProperty<C, &C::GetTitle, &C::PutTitle, COleControl>(kTitle, VT_BSTR),
        com::DispatchProperty<C, &C::GetLocale, nullptr, COleControl>(kLocale, VT_I4),
        com::DispatchMethod<&C::AddRow, COleControl>(kAddRow, VT_I4, {VT_VARIANT, VT_VARIANT}, 1),
        com::DispatchMethod<&C::GetRow, COleControl>(kGetRow, VT_DISPATCH, {VT_I4}),
        com::DispatchMethod<&C::DeleteRow, COleControl>(kDeleteRow, VT_EMPTY, {VT_I4}),
        com::DispatchMethod<&C::Fail, COleControl>(kFail, VT_EMPTY),
    };
    return entries;
}

void CTestListControl::DoPropExchange(CPropExchange* pPX) {
    DWORD version = 0;
    pPX->ExchangeVersion(version, kVersion);
    PX_Bool(pPX, "EditRow", m_bEditRow, TRUE);
    PX_Long(pPX, "GSType", m_lGridStyle, 0);
    // The default applies only when the name is absent; a present but empty Title loads as an
    // empty string.
    PX_String(pPX, "Title", m_strTitle, "Liste");
}

void CTestListControl::OnSetClientSite() {
    // Read once here and cached, so a later change of the ambient locale does not show in
    // GetLocale.
    m_locale = AmbientLocaleID();
}

void CTestListControl::OnDraw(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) {
    COleControl::OnDraw(pDC, rcBounds, rcInvalid);
    pDC->SetBkMode(TRANSPARENT);
    pDC->TextOut(4, 2, m_strTitle);
    // The title takes the first line, hence row + 1: row 0 is drawn at y = 18, row 2 at y = 50.
    for (INT_PTR row = 0; row < m_rows.GetSize(); ++row)
        pDC->TextOut(12, 2 + kRowHeight * static_cast<int>(row + 1), m_rows[row]);
}

HRESULT CTestListControl::GetRowCount(VARIANT*, VARIANT* result) {
    result->vt = VT_I4;
    result->lVal = static_cast<LONG>(m_rows.GetSize());
    return S_OK;
}

HRESULT CTestListControl::PutReadOnly(VARIANT*) {
    return SetNotSupported();
}

HRESULT CTestListControl::GetTitle(VARIANT*, VARIANT* result) {
    result->vt = VT_BSTR;
    result->bstrVal = com::BstrFromCp1252(m_strTitle.GetString());
    return S_OK;
}

HRESULT CTestListControl::PutTitle(VARIANT* args) {
    m_strTitle = com::Cp1252FromBstr(args[0].bstrVal).c_str();
    InvalidateControl();
    return S_OK;
}

HRESULT CTestListControl::GetLocale(VARIANT*, VARIANT* result) {
    result->vt = VT_I4;
    result->lVal = static_cast<LONG>(m_locale);
    return S_OK;
}

HRESULT CTestListControl::AddRow(VARIANT* args, VARIANT* result) {
    VARIANT text;
    // A missing text leaves this VT_EMPTY, which the conditional below turns into an empty string.
    VariantInit(&text);
    // A missing text adds an empty row, as a missing argument of the grid does.
    if (args[0].vt != VT_ERROR && FAILED(VariantChangeType(&text, &args[0], 0, VT_BSTR)))
        return DISP_E_TYPEMISMATCH;
    const INT_PTR position = m_rows.Add(text.vt == VT_BSTR ? CString(com::Cp1252FromBstr(text.bstrVal).c_str()) : "");
    VariantClear(&text);
    // The arguments are variadic, so the index is narrowed to LONG to match VTS_I4.
    FireEvent(kRowText, reinterpret_cast<const BYTE*>(VTS_I4 VTS_BSTR VTS_VARIANT), static_cast<LONG>(position),
              m_rows[position].GetString(), &args[1]);
    InvalidateControl();
    result->vt = VT_I4;
    result->lVal = static_cast<LONG>(position);
    return S_OK;
}

HRESULT CTestListControl::GetRow(VARIANT* args, VARIANT* result) {
    // The row object stands in as the control itself; outside the rows there is none.
    result->vt = VT_DISPATCH;
    // A position outside the rows still succeeds: with three rows, GetRow(3) gives S_OK and null.
    result->pdispVal = nullptr;
    if (args[0].lVal >= 0 && args[0].lVal < m_rows.GetSize()) {
        result->pdispVal = static_cast<IDispatch*>(this);
        // This reference belongs to the caller, who releases it.
        result->pdispVal->AddRef();
    }
    return S_OK;
}

HRESULT CTestListControl::DeleteRow(VARIANT* args, VARIANT*) {
    const LONG row = args[0].lVal;
    if (row < 0 || row >= m_rows.GetSize())
        return E_INVALIDARG;
    BOOL veto = FALSE;
    FireEvent(kEntryDelete, reinterpret_cast<const BYTE*>(VTS_I4 VTS_PBOOL), row, &veto);
    // A veto also returns S_OK, so the caller can tell only from the unchanged row count.
    if (veto)
        return S_OK;
    m_rows.RemoveAt(row);
    InvalidateControl();
    // Carries the index the row had before removal; the count is already one lower.
    FireEvent(kEntryDeleteEnd, reinterpret_cast<const BYTE*>(VTS_I4), row);
    return S_OK;
}

HRESULT CTestListControl::Fail(VARIANT*, VARIANT*) {
    return E_ACCESSDENIED;
}

void CTestListControl::OnEditRowChanged() {
    SetModifiedFlag();
    InvalidateControl();
}
