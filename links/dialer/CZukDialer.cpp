#include "links/dialer/CZukDialer.h"

#include "links/dialer/CPppDialer.h"
#include "win/WinBase.h"
#include "zukcommon/Log.h"
#include "zukcommon/CStringUtility.h"

using zuk::CMonitor;
using zuk::LogFormat;

namespace {

constexpr int kHangUpPolls = 30;
constexpr DWORD kHangUpPollMs = 150;
constexpr int kMaxErrorText = 256;

void SetLong(VARIANT* variant, LONG value) {
    VariantClear(variant);
    variant->vt = VT_I4;
    variant->lVal = value;
}

void SetBool(VARIANT* variant, bool value) {
    VariantClear(variant);
    variant->vt = VT_BOOL;
    variant->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

CString DialErrorText(DWORD code) {
    CString text = CPppDialer::ErrorText(code);
    if (text.IsEmpty())
        text.Format("Undefined RAS Dial Error (%ld).", static_cast<long>(code));
    return text.Left(kMaxErrorText);
}

} // namespace

CZukDialer::CZukDialer() : m_events(*this, IID__IZukDialerEvents) {
    AddConnectionPoint(m_events);
}

STDMETHODIMP CZukDialer::Dial(BSTR Entry, BSTR User, BSTR Pass, BSTR Domain, VARIANT* pConnection) {
    if (pConnection == nullptr)
        return E_POINTER;
    VariantInit(pConnection);
    SetLong(pConnection, 0);
    const CString entry = zuk::CStringUtility::bstrToCString(Entry);
    const CString user = zuk::CStringUtility::bstrToCString(User);
    const CString password = zuk::CStringUtility::bstrToCString(Pass);
    const CString domain = zuk::CStringUtility::bstrToCString(Domain);

    std::lock_guard lock(m_mutex);
    if (m_handle != 0) {
        if (CPppDialer::Status(m_handle) != ERROR_INVALID_HANDLE) {
            LogFormat(CMonitor::Info, "CZukDialer::Dial - still connected");
            return S_OK;
        }
        LogFormat(CMonitor::Warning, "CZukDialer::Dial - connection was not proprerly closed last time");
        m_handle = 0;
    }
    LogFormat(CMonitor::Info, "CZukDialer::Dial - dialing '%s' from system phonebook", entry);
    LONG handle = 0;
    const DWORD code = CPppDialer::Dial(entry, user, password, domain, handle);
    if (code != 0) {
        const CString text = DialErrorText(code);
        if (handle != 0)
            CPppDialer::HangUp(handle);
        LogFormat(CMonitor::Error, "CZukDialer::Dial - failed: %s", text);
        return S_OK;
    }
    LogFormat(CMonitor::Info, "CZukDialer::Dial - succeeded");
    m_handle = handle;
    SetLong(pConnection, handle);
    return S_OK;
}

bool CZukDialer::WaitUntilGone(LONG handle, CString& lastError) {
    for (int poll = 0; poll < kHangUpPolls; ++poll) {
        Sleep(kHangUpPollMs);
        const DWORD status = CPppDialer::Status(handle);
        if (status == ERROR_INVALID_HANDLE)
            return true;
        // A connection that still answers is still there: keep waiting for it to go.
        lastError = CPppDialer::ErrorText(status);
    }
    LogFormat(CMonitor::Error, "CZukDialer::HangUp - connection doesen't disconnect");
    lastError = "connection doesen't disconnect";
    return false;
}

STDMETHODIMP CZukDialer::HangUp(VARIANT Connection, VARIANT* bResult) {
    if (bResult == nullptr)
        return E_POINTER;
    VariantInit(bResult);
    std::lock_guard lock(m_mutex);
    if (m_handle == 0) {
        LogFormat(CMonitor::Info, "CZukDialer::HangUp - not connected");
        SetBool(bResult, true);
        return S_OK;
    }
    if (Connection.vt != VT_I4 || Connection.lVal != m_handle) {
        LogFormat(CMonitor::Notice, "CZukDialer::HangUp - wrong connection identifier");
        SetBool(bResult, false);
        return S_OK;
    }
    const LONG handle = m_handle;
    m_handle = 0;
    CString lastError;
    bool done = false;
    const DWORD code = CPppDialer::HangUp(handle);
    if (code != 0) {
        LogFormat(CMonitor::Error, "CZukDialer::HangUp - hanging up connection failed");
        lastError = DialErrorText(code);
    } else {
        done = WaitUntilGone(handle, lastError);
    }
    if (done)
        LogFormat(CMonitor::Info, "CZukDialer::HangUp - succeeded");
    else
        LogFormat(CMonitor::Notice, "CZukDialer::HangUp - failed:  %s", lastError);
    SetBool(bResult, done);
    return S_OK;
}

STDMETHODIMP CZukDialer::GetPhoneBookEntries(VARIANT* pPhoneBook, VARIANT* pbResult) {
    if (pPhoneBook == nullptr || pbResult == nullptr)
        return E_POINTER;
    VariantInit(pbResult);
    CStringArray names;
    // A phone book that cannot be read is reported, not passed off as an empty one.
    if (CPppDialer::Entries(names) != 0 || !zuk::CStringUtility::VariantFromCStringArray(*pPhoneBook, names)) {
        LogFormat(CMonitor::Error, "CZukDialer::GetPhoneBookEntries - the phone book could not be listed");
        SetLong(pbResult, 0);
        return S_OK;
    }
    SetLong(pbResult, 1);
    return S_OK;
}
