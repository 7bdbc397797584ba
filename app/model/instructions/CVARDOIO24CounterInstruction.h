// The counters of a VE24 module (type 199): 24 counter records, one per input position, whose
// flash flags, units and names fill the server's VE24CounterInstruction when a program is sent.
// A file keeps each record's name, flash flag and unit.
#pragma once

#include "app/model/instructions/CVARDOIO24Counter.h"
#include "app/model/instructions/CVARDOIO24Records.h"
#include "app/model/instructions/CVARDOInstruction.h"

#include "afx/CStringArray.h"
#include "zukcommon/CVariantUtilities.h"

class CVARDOIO24CounterInstruction : public CVARDOInstruction {
public:
    // The element name of the records inside the instruction's element.
    static constexpr const char* kRecordTag = "DEF_VE24COUNTER";
    // The longest names text that the server keeps whole.
    static constexpr int kLongestNames = 225;

    CVARDOIO24CounterInstruction();

    // The 24 default records: named "Z_0" to "Z_23", flash set, unit "kWh".
    bool Initialize();
    bool RemoveAllCounters();
    // The record of a position 0 to 23 (logged and null for any other).
    CVARDOIO24Counter* GetCounterAt(int position) const;

    bool getCountersActive(zuk::CIntArray& active) const;
    // Only an element 1 sets a flag.
    void setCountersActive(const zuk::CIntArray& active);
    bool getCountersUnit(CStringArray& units) const;
    void setCountersUnit(const CStringArray& units);
    bool getCountersName(CStringArray& names) const;
    void setCountersName(const CStringArray& names);
    CString getCountersNameAsCString() const;
    bool SetActiveCountersProperties(const CStringArray& names, const zuk::CIntArray& active,
                                     const CStringArray& units);

    CVARDOInstruction* Clone() const override;
    // Refuses, logged, names that the server would cut or split differently when read back.
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    // Names, flash flags and units; not ids, readings or factors.
    void CopyFrom(const CVARDOIO24CounterInstruction& other);

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    bool NamesFitTheServer() const;
    bool SendCounters(IIO24CounterInstruction& counters) const;

    CVARDOIO24Records<CVARDOIO24Counter> m_counters;
};
