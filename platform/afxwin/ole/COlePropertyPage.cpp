/*
 * Moves values between a page's fields and the properties of the controls it edits, which are
 * found by name through IDispatch. The DDP_ functions take the page from the exchange's dialog
 * window: loading reads the first control at once, while saving only queues the address of the
 * field. DDP_PostProcessing empties that queue, so it has to run after the DDX_ calls that fill
 * the fields, and the fields must still exist then.
 */
#include "afxwin/ole/COlePropertyPage.h"

#include "afxwin/ole/DispatchArguments.h"
#include "com/Bstr.h"
#include "com/DispatchTable.h"

IMPLEMENT_DYNAMIC(COlePropertyPage, CPropertyPage)

namespace {

// The identifier of `name` on `object`, DISPID_UNKNOWN when it has none.
DISPID IdOf(IDispatch& object, LPCSTR name) {
    BSTR text = com::BstrFromCp1252(name);
    LPOLESTR names[] = {text};
    DISPID id = DISPID_UNKNOWN;
    // A failing call may still have written to id, so it is set back to the one value that callers
    // test.
    if (FAILED(object.GetIDsOfNames(GUID_NULL, names, 1, 0, &id)))
        id = DISPID_UNKNOWN;
    SysFreeString(text);
    return id;
}

COlePropertyPage* PageOf(CDataExchange* pDX) {
    return pDX != nullptr ? dynamic_cast<COlePropertyPage*>(pDX->m_pDlgWnd) : nullptr;
}

// What a DDP_ routine does for a field of `type`: read it loading, note it saving.
void ExchangeProperty(CDataExchange* pDX, LPCSTR name, VARTYPE type, void* member) {
    COlePropertyPage* page = PageOf(pDX);
    if (page == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        page->NoteProperty(name, type, member);
    else
        page->ReadProperty(name, type, member);
}

} // namespace

COlePropertyPage::COlePropertyPage(UINT idDlg, UINT idCaption) : CPropertyPage(idDlg, idCaption) {}

void COlePropertyPage::SetObjects(ULONG count, LPDISPATCH* objects) {
    m_objects.clear();
    m_objectArray.clear();
    for (ULONG i = 0; objects != nullptr && i < count; ++i) {
        if (objects[i] == nullptr)
            continue;
        // The smart pointer holds the reference; the raw copy beside it, in the same order, is
        // what GetObjectArray hands out, valid until the next SetObjects.
        m_objects.emplace_back(objects[i]);
        m_objectArray.push_back(objects[i]);
    }
}

LPDISPATCH* COlePropertyPage::GetObjectArray(ULONG* count) {
    if (count != nullptr)
        *count = static_cast<ULONG>(m_objectArray.size());
    return m_objectArray.data();
}

BOOL COlePropertyPage::ReadProperty(LPCSTR name, VARTYPE type, void* value) {
    if (m_objects.empty())
        return FALSE;
    IDispatch& object = *m_objects.front();
    const DISPID id = IdOf(object, name);
    if (id == DISPID_UNKNOWN)
        return FALSE;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    VARIANT result;
    VariantInit(&result);
    HRESULT hr = object.Invoke(id, GUID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr);
    if (SUCCEEDED(hr))
        hr = afxwin::DispatchArguments::StoreResult(result, type, value);
    // Runs after a failed call or conversion too, since the result may own a string or an
    // interface reference.
    VariantClear(&result);
    return SUCCEEDED(hr);
}

void COlePropertyPage::NoteProperty(LPCSTR name, VARTYPE type, const void* value) {
    m_noted.push_back({name, type, value});
}

void COlePropertyPage::WriteNotedProperties() {
    for (const Noted& noted : m_noted) {
        VARIANT value;
        VariantInit(&value);
        value.vt = noted.type;
        // BOOL and LONG fields are both 32 bits wide, so one read serves either type.
        const LONG number = *static_cast<const LONG*>(noted.value);
        // VARIANT_TRUE is -1, not 1: a checked box with 1 in its field goes out as -1.
        if (noted.type == VT_BOOL)
            value.boolVal = number ? VARIANT_TRUE : VARIANT_FALSE;
        else
            value.lVal = number;
        // Automation expects the new value of a property put as a named argument with this
        // identifier.
        DISPID named = DISPID_PROPERTYPUT;
        DISPPARAMS params{&value, &named, 1, 1};
        for (const CComPtr<IDispatch>& object : m_objects) {
            // Looked up anew for each control, as two classes may number the same name
            // differently; a control without the property is passed over.
            if (const DISPID id = IdOf(*object, noted.name); id != DISPID_UNKNOWN)
                object->Invoke(id, GUID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
        }
    }
    m_noted.clear();
}

void DDP_Check(CDataExchange* pDX, int, BOOL& member, LPCSTR pszPropName) {
    ExchangeProperty(pDX, pszPropName, VT_BOOL, &member);
}

void DDP_Radio(CDataExchange* pDX, int, int& member, LPCSTR pszPropName) {
    ExchangeProperty(pDX, pszPropName, VT_I4, &member);
}

void DDP_PostProcessing(CDataExchange* pDX) {
    if (COlePropertyPage* page = PageOf(pDX); page != nullptr && pDX->m_bSaveAndValidate)
        page->WriteNotedProperties();
}
