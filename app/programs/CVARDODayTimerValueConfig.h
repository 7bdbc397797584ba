// One line of a device's special-day table: on DATE the device behaves like the day type TYPEID
// (0 to 6 like Monday to Sunday, 7 to 12 like the special-day types T1 to T6), every year when
// YearlyRepeat is set, as the first (StartOfRegion) or last (EndOfRegion) day of a range of
// special days when those are. INDEX is the line's 1-based position in its table; ID identifies
// the line in its collection. A copy copies every field, ID included.
#pragma once

#include "app/programs/CVARDOTimerValueConfig.h"

#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlDateTime.h"
#include "zukcommon/CXmlInteger.h"

class CVARDODayTimerValueConfig : public CVARDOTimerValueConfig<CVARDODayTimerValueConfig> {
public:
    CVARDODayTimerValueConfig();
    // A line read from a file, which has its ID already: no fresh one is made for it.
    explicit CVARDODayTimerValueConfig(CString id);

    // A fresh unique ID and TYPEID 0.
    bool Initialize();

    int GetTypeId() const { return m_typeId; }
    void SetTypeId(int typeId) { m_typeId = typeId; }
    zuk::CDateTime GetDate() const { return m_date; }
    void SetDate(zuk::CDateTime date) { m_date = date; }
    bool IsEndOfRegion() const { return m_endOfRegion; }
    bool IsStartOfRegion() const { return m_startOfRegion; }
    bool IsYearlyRepeat() const { return m_yearlyRepeat; }
    void SetEndOfRegion(BOOL set) { m_endOfRegion = CVARDOXml::Flag(set); }
    void SetStartOfRegion(BOOL set) { m_startOfRegion = CVARDOXml::Flag(set); }
    void SetYearlyRepeat(BOOL set) { m_yearlyRepeat = CVARDOXml::Flag(set); }

private:
    friend class CVARDOXmlRecord<CVARDODayTimerValueConfig>;
    friend class CVARDOTimerValueConfig<CVARDODayTimerValueConfig>;
    static constexpr const char* kClassName = "CVARDODayTimerValueConfig";
    static const CVARDOXmlField<CVARDODayTimerValueConfig> kFields[6];

    zuk::CXmlInteger m_typeId;
    zuk::CXmlDateTime m_date;
    zuk::CXmlBool m_endOfRegion;
    zuk::CXmlBool m_startOfRegion;
    zuk::CXmlBool m_yearlyRepeat;
};
