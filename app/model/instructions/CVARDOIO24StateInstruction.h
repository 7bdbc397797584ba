// The state inputs of a VE24 module (type 196): 24 state records, one per input position,
// with the last readings that the state test sets. The server's object takes none of them; a
// file keeps each record's name, flash flag and unit.
#pragma once

#include "app/model/instructions/CVARDOIO24Records.h"
#include "app/model/instructions/CVARDOIO24State.h"
#include "app/model/instructions/CVARDOInstruction.h"

#include "afx/CStringArray.h"
#include "zukcommon/CVariantUtilities.h"

class CVARDOIO24StateInstruction : public CVARDOInstruction {
public:
    // The element name of the records inside the instruction's element.
    static constexpr const char* kRecordTag = "DEF_VE24STATE";

    CVARDOIO24StateInstruction();

    // The 24 default records: named "S_0" to "S_23", flash set, unit "I/O".
    bool Initialize();
    bool RemoveAllStates();
    // The record of a position 0 to 23 (logged and null for any other).
    CVARDOIO24State* GetStateAt(int position) const;

    bool getStatesValue(zuk::CIntArray& values) const;
    void setStatesValue(const zuk::CIntArray& values);
    bool getStatesActive(zuk::CIntArray& active) const;
    // Only an element 1 sets a flag.
    void setStatesActive(const zuk::CIntArray& active);
    bool getStatesUnit(CStringArray& units) const;
    void setStatesUnit(const CStringArray& units);
    bool getStatesName(CStringArray& names) const;
    void setStatesName(const CStringArray& names);
    CString getStatesNameAsCString() const;
    bool SetActiveStatesProperties(const CStringArray& names, const zuk::CIntArray& active, const CStringArray& units);

    CVARDOInstruction* Clone() const override;
    // Hands the server object back untouched.
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    // New records with the other's positions, names, flash flags and units; readings 0.
    void CopyFrom(const CVARDOIO24StateInstruction& other);

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    CVARDOIO24Records<CVARDOIO24State> m_states;
};
