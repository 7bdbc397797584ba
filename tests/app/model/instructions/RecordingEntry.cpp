#include "RecordingEntry.h"

CComPtr<IWorkingTableEntry> RecordingEntry::Create(IWorkingTableEntry* real, RecordingJournal& journal, Wrap wrap) {
    CComPtr<IWorkingTableEntry> entry = RecordingObject<IWorkingTableEntry>::Create<RecordingEntry>(real, journal);
    static_cast<RecordingEntry*>(entry.p)->m_wrap = std::move(wrap);
    return entry;
}

STDMETHODIMP RecordingEntry::get_Instruction(IUnknown** pVal) {
    Note("get_Instruction");
    CComPtr<IUnknown> real;
    const HRESULT hr = m_real->get_Instruction(&real);
    if (FAILED(hr) || pVal == nullptr)
        return hr;
    m_behind = real;
    m_handedOut = m_wrap(real, *m_journal);
    *pVal = m_handedOut ? m_handedOut.p : real.p;
    (*pVal)->AddRef();
    return hr;
}

STDMETHODIMP RecordingEntry::put_Instruction(IUnknown* newVal) {
    CComQIPtr<IUnknown> identity(newVal);
    const bool handedOut = identity && identity.p == m_handedOut.p;
    NoteTyped("put_Instruction", {handedOut ? "recorded" : "other"});
    return m_real->put_Instruction(handedOut ? m_behind.p : newVal);
}

STDMETHODIMP RecordingEntry::put_FirmwareVersion(VARIANT newVal) {
    Note("put_FirmwareVersion", newVal);
    return m_real->put_FirmwareVersion(newVal);
}
