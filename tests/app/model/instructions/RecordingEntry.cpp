#include "RecordingEntry.h"

#include "com/Bstr.h"

#include <sstream>

CComPtr<IWorkingTableEntry> RecordingEntry::Create(IWorkingTableEntry* real, RecordingJournal& journal, Wrap wrap) {
    CComPtr<IWorkingTableEntry> entry = RecordingObject<IWorkingTableEntry>::Create<RecordingEntry>(real, journal);
    static_cast<RecordingEntry*>(entry.p)->m_wrap = std::move(wrap);
    return entry;
}

STDMETHODIMP RecordingEntry::get_Instruction(IUnknown** pVal) {
    if (!m_wrap)
        return m_real->get_Instruction(pVal);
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
    if (!m_wrap)
        return m_real->put_Instruction(newVal);
    CComQIPtr<IUnknown> identity(newVal);
    const bool handedOut = identity && identity.p == m_handedOut.p;
    NoteTyped("put_Instruction", {handedOut ? "recorded" : "other"});
    return m_real->put_Instruction(handedOut ? m_behind.p : newVal);
}

std::string RecordingEntry::Shown(const VARIANT& value) {
    std::ostringstream text;
    text << RecordingJournal::TypeName(value);
    switch (value.vt) {
    case VT_UI1:
        text << ' ' << static_cast<int>(value.bVal);
        break;
    case VT_I4:
        text << ' ' << value.lVal;
        break;
    case VT_R4:
        text << ' ' << value.fltVal;
        break;
    case VT_BOOL:
        text << ' ' << value.boolVal;
        break;
    case VT_DATE:
        text.str("DATE");
        break;
    default:
        break;
    }
    return text.str();
}

HRESULT RecordingEntry::put_Name(BSTR newVal) {
    NoteTyped("put_Name", {"BSTR " + com::Cp1252FromBstr(newVal)});
    return m_real->put_Name(newVal);
}

HRESULT RecordingEntry::SetGraphicsPos(VARIANT X, VARIANT Y, VARIANT Z, VARIANT LCD) {
    NoteTyped("SetGraphicsPos", {Shown(X), Shown(Y), Shown(Z), Shown(LCD)});
    return m_real->SetGraphicsPos(X, Y, Z, LCD);
}

HRESULT RecordingEntry::SetUnit(VARIANT UnitCode, VARIANT* bResult) {
    NoteTyped("SetUnit", {Shown(UnitCode)});
    return m_real->SetUnit(UnitCode, bResult);
}
