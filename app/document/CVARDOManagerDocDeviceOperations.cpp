// The one pattern of the document's device operations: the checks of an operation's table row in
// their order, the call, its answer as a boolean, the follow-up, and what an exception from the
// device library does to the connection.
#include "app/document/CVARDOManagerDoc.h"

#include "app/core/Guard.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

CComVariant CVARDOManagerDoc::ArrayVariant(SAFEARRAY* array, VARTYPE element) {
    CComVariant variant;
    if (array != nullptr) {
        variant.vt = VT_ARRAY | element;
        variant.parray = array;
    }
    return variant;
}

void CVARDOManagerDoc::LogDeviceFailure(const char* operation, const char* text) {
    CString line;
    line.Format("CVARDOManagerDoc::%s - %s", operation, text);
    vardo::LogFailure(line);
}

bool CVARDOManagerDoc::Passes(DeviceCheck check, const void* record) {
    switch (check) {
    case DeviceCheck::None:
        return true;
    case DeviceCheck::Root:
        return !!m_pVardo;
    case DeviceCheck::Connection:
        return !!m_pConnection;
    case DeviceCheck::View:
        return m_pView != nullptr;
    case DeviceCheck::Record:
        return record != nullptr;
    case DeviceCheck::Live:
        return IsDeviceConnected() != FALSE;
    case DeviceCheck::Workspace:
        return m_pWorkSpace != nullptr;
    }
    return false;
}

IVardoConnection& CVARDOManagerDoc::LiveConnection() {
    if (!m_pConnection)
        _com_issue_error(E_POINTER);
    return *m_pConnection;
}

bool CVARDOManagerDoc::Answer(const std::function<HRESULT(VARIANT* result)>& call) {
    CComVariant result;
    com::ThrowIfFailed(call(&result));
    return m_variant.ToBool(result);
}

long CVARDOManagerDoc::ViewFirmware() const {
    const IVARDOProgramView* view = KeptView();
    return view != nullptr ? view->GetFirmwareNumber() : 0;
}

void CVARDOManagerDoc::AfterDeviceException(AfterException after) {
    bool drop = false;
    switch (after) {
    case AfterException::Keep:
        return;
    case AfterException::Drop:
        drop = true;
        break;
    case AfterException::DropWhenAlive:
        drop = vardo::Guarded("CVARDOManagerDoc::AfterDeviceException", false,
                              [&] { return m_pConnection && ConnectionAnswersAlive(); });
        break;
    case AfterException::DropWhenConnected:
        drop = IsDeviceConnected() != FALSE;
        break;
    }
    if (drop) {
        DisconnectFromDevice();
        ConnectionTimeOut();
    }
}

BOOL CVARDOManagerDoc::RunDeviceOperation(const DeviceOperation& operation, const void* record,
                                          const std::function<bool()>& call) {
    for (const CheckRule& rule : operation.checks) {
        if (rule.check == DeviceCheck::None)
            break;
        if (!Passes(rule.check, record)) {
            LogDeviceFailure(operation.name, rule.text);
            return FALSE;
        }
    }
    try {
        if (!call()) {
            if (operation.failure != nullptr)
                LogDeviceFailure(operation.name, operation.failure);
            return FALSE;
        }
        if (operation.marksModified && m_pWorkSpace != nullptr)
            m_pWorkSpace->SetModified(TRUE);
        return TRUE;
    } catch (...) {
        LogDeviceFailure(operation.name, operation.exceptionText);
        AfterDeviceException(operation.afterException);
        return FALSE;
    }
}
