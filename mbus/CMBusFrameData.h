// The header fields and the value list of one decoded M-Bus telegram.
#pragma once

#include "mbus/CMBusValueArray.h"
#include "win/WinTypes.h"

#include <memory>

class CMBusFrameData {
public:
    CMBusFrameData() = default;
    // A copy owns its own values and manufacturer-specific data.
    CMBusFrameData(const CMBusFrameData& other);
    CMBusFrameData& operator=(const CMBusFrameData& other);
    // Takes the values and data over; the source keeps its header fields and no values.
    CMBusFrameData& operator=(CMBusFrameData&& other) noexcept;
    virtual ~CMBusFrameData();

    // all: every field back to its default (the frame size excepted); otherwise only the values
    // and the manufacturer-specific data go.
    void clear(bool all);
    // Appends a copy of each given value; true in every case.
    bool AppendValues(const CMBusValueArray& values);

    CMBusValueArray m_aValues; // in telegram order
    bool m_bValid = false;     // the last parse decoded the telegram
    CString m_strApplicationStatus;
    CString m_strManufacturer;
    CString m_strMedium;
    double m_dTime = -1.0; // OLE DATE of the readings; -1 means none
    DWORD m_ulIdentNumber = 0;
    DWORD m_ulAccessNumber = 0;
    DWORD m_ulPrimaryAddress = 0;
    CString m_strVersion; // lower-case hex without leading zeros
    std::unique_ptr<unsigned char[]> m_pManufacturerData;
    int m_iManufacturerDataLength = 0;
    bool m_bMoreRecords = false; // a following telegram holds further records
    bool m_bLSBFirst = true;
    unsigned char m_ucMediumCode = 0;
    unsigned short m_usFrameSize = 0;
    // A record ran past the end of the data and was dropped: the values stop early.
    bool m_bIncomplete = false;
    // The configuration field says the data are enciphered; they were not decoded into values.
    bool m_bEnciphered = false;

protected:
    // Appends a new value of the given kind; null, with failureText logged at level 3, when memory
    // runs out. The pointer holds until the next value is added.
    CMBusValue* AddValue(CMBusValue::enVALUETYPE type, const char* failureText);
    // Replaces the manufacturer-specific data; false when memory runs out.
    bool SetManufacturerData(const unsigned char* data, int length);

private:
    void CopyHeader(const CMBusFrameData& other);
    bool AppendCopies(const CMBusValueArray& values, const char* failureText);
};
