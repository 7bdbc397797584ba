// The PC's list of time zones, read once from the registry, sorted from west to east, answered
// by index.
#pragma once

#include "afx/CArray.h"
#include "afx/CMapStringToPtr.h"
#include "afx/CStringArray.h"
#include "afx/CTypedPtrMap.h"
#include "app/core/CVARDORegistryTimeZoneInfo.h"

class CVARDORegistryManager;

class CVARDOTimeZoneInfoManager {
public:
    CVARDOTimeZoneInfoManager();
    virtual ~CVARDOTimeZoneInfoManager();
    CVARDOTimeZoneInfoManager(const CVARDOTimeZoneInfoManager&) = delete;
    CVARDOTimeZoneInfoManager& operator=(const CVARDOTimeZoneInfoManager&) = delete;

    // Null, logged, for an index outside the list.
    CVARDORegistryTimeZoneInfo* GetRegistryTimeZoneInfoFromIndex(const int& index);
    // The index of the PC's own zone, -1 when the list has none that matches.
    int GetCurrentTimeZone();
    int GetCount() const { return static_cast<int>(m_zones.GetSize()); }
    int GetTimeZoneCount() const { return GetCount(); }

private:
    void EnumerateTimeZones();
    void GetFullTimeZoneInfoFromRegistry(CVARDORegistryManager& registry);
    void SortTimeZoneList();
    BOOL RemoveAllRegistryTimeZoneInfo();

    CStringArray m_keyNames;
    CArray<CVARDORegistryTimeZoneInfo*, CVARDORegistryTimeZoneInfo*> m_zones;
    CTypedPtrMap<CMapStringToPtr, CString, CVARDORegistryTimeZoneInfo*> m_byId; // owns the records
};
