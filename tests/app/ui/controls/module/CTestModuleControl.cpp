/*
 * Implements a test control that a host drives through a dispatch table, storing what it is given
 * so that it can be read back. The object, cookie and language are kept as they arrive. Setting
 * the cookie also fetches an interface from the global interface table, and the connection
 * property then exposes that pointer.
 */
#include "CTestModuleControl.h"

#include "com/GlobalInterfaceTable.h"

CTestModuleControl::CTestModuleControl() : COleControl(DIID_TestModuleEvents) {}

std::span<const com::DispatchEntry> CTestModuleControl::GetDispatchTable() const {
    using C = CTestModuleControl;
    // Static storage is required: the returned span only points at these entries and would dangle
    // if they were local to the call.
    static constexpr com::DispatchEntry entries[] = {
        com::DispatchProperty<C, &C::GetObject, &C::PutObject, COleControl>(CTroviModuleX::kDispatchObject,
                                                                            VT_DISPATCH),
        com::DispatchProperty<C, &C::GetCookie, &C::PutCookie, COleControl>(CTroviModuleX::kConnectionCookie, VT_I4),
        com::DispatchMethod<&C::SetLanguage, COleControl>(CTroviModuleX::kSetLanguage, VT_EMPTY, {VT_I4}),
        com::DispatchProperty<C, &C::GetLanguage, nullptr, COleControl>(test_module::kLanguage, VT_I4),
        com::DispatchProperty<C, &C::GetConnection, nullptr, COleControl>(test_module::kConnection, VT_UNKNOWN),
    };
    return entries;
}

HRESULT CTestModuleControl::GetObject(VARIANT*, VARIANT* result) {
    result->vt = VT_DISPATCH;
    result->pdispVal = m_object;
    // The result carries its own reference, which the receiver releases; with no object stored it
    // is VT_DISPATCH holding null.
    if (m_object != nullptr)
        m_object->AddRef();
    return S_OK;
}

HRESULT CTestModuleControl::PutObject(VARIANT* args) {
    // Any variant type other than exactly VT_DISPATCH, VT_EMPTY for example, clears the stored
    // object.
    m_object = args[0].vt == VT_DISPATCH ? CComPtr<IDispatch>(args[0].pdispVal) : CComPtr<IDispatch>();
    return S_OK;
}

HRESULT CTestModuleControl::GetCookie(VARIANT*, VARIANT* result) {
    result->vt = VT_I4;
    result->lVal = m_cookie;
    return S_OK;
}

HRESULT CTestModuleControl::PutCookie(VARIANT* args) {
    m_cookie = args[0].lVal;
    // The old connection goes first, so a failed lookup leaves it null while the new cookie stays
    // stored.
    m_connection.Release();
    CComPtr<IGlobalInterfaceTable> table;
    if (FAILED(com::CreateStdGlobalInterfaceTable(IID_IGlobalInterfaceTable, reinterpret_cast<void**>(&table))))
        return E_FAIL;
    return table->GetInterfaceFromGlobal(static_cast<DWORD>(m_cookie), IID_IUnknown,
                                         reinterpret_cast<void**>(&m_connection));
}

HRESULT CTestModuleControl::SetLanguage(VARIANT* args, VARIANT*) {
    m_language = args[0].lVal;
    return S_OK;
}

HRESULT CTestModuleControl::GetLanguage(VARIANT*, VARIANT* result) {
    result->vt = VT_I4;
    result->lVal = m_language;
    return S_OK;
}

HRESULT CTestModuleControl::GetConnection(VARIANT*, VARIANT* result) {
    result->vt = VT_UNKNOWN;
    result->punkVal = m_connection;
    if (result->punkVal != nullptr)
        result->punkVal->AddRef();
    return S_OK;
}
