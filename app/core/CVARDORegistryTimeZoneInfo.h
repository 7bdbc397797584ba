// One time zone of the registry's list, with the fields its key's values fill.
#pragma once

#include "afx/CString.h"
#include "win/SystemTime.h"

// The registry's layout of a zone's rule (value "TZI", 44 bytes).
struct REG_TZI_FORMAT {
    LONG Bias;
    LONG StandardBias;
    LONG DaylightBias;
    SYSTEMTIME StandardDate;
    SYSTEMTIME DaylightDate;
};
static_assert(sizeof(REG_TZI_FORMAT) == 44);

class CVARDORegistryTimeZoneInfo {
public:
    static constexpr int kTextWidth = 255;

    // Takes a fresh unique identifier.
    CVARDORegistryTimeZoneInfo();
    virtual ~CVARDORegistryTimeZoneInfo() = default;

    // Copies the value's bytes into the field its name (case ignored) names, at most the field's
    // width; texts keep a terminating zero. Other names are ignored.
    void FillFromRegistry(int index, const BYTE* data, const char* name, DWORD size);

    char m_display[kTextWidth] = {};
    char m_daylightName[kTextWidth] = {};
    char m_standardName[kTextWidth] = {};
    char m_mapId[kTextWidth] = {};
    int m_index = 0;
    REG_TZI_FORMAT m_tzi = {};
    CString m_id;
};
