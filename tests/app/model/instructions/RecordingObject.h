// Base of the recording server objects: a COM object of one dual interface that notes every
// call in a journal and passes it on to a real server object.
#pragma once

#include "RecordingJournal.h"

#include "com/CComObject.h"
#include "com/CComObjectRootEx.h"
#include "com/CComPtr.h"
#include "com/Dispatch.h"

template <class Interface>
class RecordingObject : public CComObjectRootEx<CComMultiThreadModel>, public IDispatchImpl<Interface> {
public:
    BEGIN_COM_MAP(RecordingObject)
    COM_INTERFACE_ENTRY(Interface)
    COM_INTERFACE_ENTRY(IDispatch)
    END_COM_MAP()

    // A new recorder of `Recorder`'s class in front of `real`.
    template <class Recorder> static CComPtr<Interface> Create(Interface* real, RecordingJournal& journal) {
        CComObject<Recorder>* recorder = nullptr;
        CComPtr<Interface> held;
        if (SUCCEEDED(CComObject<Recorder>::CreateInstance(&recorder))) {
            recorder->m_real = real;
            recorder->m_journal = &journal;
            held = recorder;
        }
        return held;
    }

    Interface* Real() const { return m_real; }

protected:
    // Notes a call whose arguments are VARIANTs.
    template <class... Variants> void Note(const char* call, const Variants&... arguments) {
        m_journal->Add(call, {RecordingJournal::TypeName(arguments)...});
    }
    void NoteTyped(const char* call, std::initializer_list<std::string> types) { m_journal->Add(call, types); }

    CComPtr<Interface> m_real;
    RecordingJournal* m_journal = nullptr;
};
