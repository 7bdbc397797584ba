// The main program's shared vocabulary of instruction types: each type's code and the picture
// that shows it in trees and lists. One instance, created at start-up and released at
// shut-down; callers copy the holder that GetInstance gives for as long as they use it.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "app/core/NYXAutoRelease.h"

#include <atomic>
#include <map>
#include <utility>

class NYXVardoGlobalData {
public:
    // Before CreateInstance or after ReleaseInstance: logged at level 2 and thrown as the
    // text "Unexpected access to NYXVardoGlobalData".
    static NYXAutoRelease<NYXVardoGlobalData>& GetInstance();
    static void CreateInstance();
    static void ReleaseInstance();

    // Names are compared in upper case; unknown names give 0 and -1, unknown codes
    // "DEF_UNDEFINED".
    int GetTypeIdFromName(CString name) const;
    int GetBitmapIdFromName(CString name) const;
    const CString& GetTypeNameFromId(int code) const;

    // The OBIS identifiers of the connected device's 32 CL-Bus registers (index 0 is register 1),
    // as read from the device; empty before that. Texts beyond the 32nd are not kept.
    void SetCLBusObisKzList(const CStringArray& identifiers);
    const CStringArray& GetCLBusObisKzList() const { return m_clBusObisKz; }
    const CStringArray& GetCLBusObisList() const { return m_clBusObisKz; }

    void AddRef();
    void Release();

private:
    NYXVardoGlobalData();
    ~NYXVardoGlobalData() = default;

    std::atomic<int> m_references{0};
    std::map<CString, std::pair<int, int>> m_byName; // name -> (type code, picture)
    std::map<int, CString> m_byCode;
    CStringArray m_clBusObisKz;
};
