// A group of data channels built from one device program, held by the device under its ID. It
// has no channel collection yet, so it counts no channel and finds none.
#pragma once

#include "afx/CString.h"
#include "zukcommon/CXmlHandler.h"

class CVARDOProgram {
public:
    virtual ~CVARDOProgram() = default;

    CString GetId() const { return m_id; }
    void SetId(CString id) { m_id = id; }
    CString GetName() const { return m_name; }
    void SetName(CString name) { m_name = name; }
    CString GetProgramName() const { return GetName(); }
    // The program's number counted from 1, as decimal text.
    CString GetNumberText() const { return m_numberText; }
    void SetNumberText(CString text) { m_numberText = text; }
    long GetProgramNumber() const { return m_programNumber; }
    void SetProgramNumber(long number) { m_programNumber = number; }

    int GetCountChannels() const { return 0; }
    zuk::CXmlHandler* GetChannelWithId(const CString&) const { return nullptr; }
    bool RemoveChannelWithId(const CString&) { return false; }

private:
    CString m_id;
    CString m_name;
    CString m_numberText;
    long m_programNumber = 0;
};
