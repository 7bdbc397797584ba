// The running program's lookup as far as the document's unit table answers it: it knows no
// programs, devices or variables. It is the program's lookup while it lives.
#pragma once

#include "app/model/CVARDOUnitTable.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"

namespace modeltest {

class UnitTableLookup : public CVARDOInstructionLookup {
public:
    UnitTableLookup() { SetCurrent(this); }
    ~UnitTableLookup() { SetCurrent(nullptr); }
    UnitTableLookup(const UnitTableLookup&) = delete;
    UnitTableLookup& operator=(const UnitTableLookup&) = delete;

    CVARDOUnitTable& Units() { return m_table; }

    BYTE GetUnitCodeFromString(const CString& unit) const override { return m_table.GetUnitCodeFromString(unit); }
    CString GetUnitStringFromCode(BYTE code) const override { return m_table.GetUnitStringFromCode(code); }
    void GetUnitStrings(CStringArray& texts) const override { m_table.GetUnitStrings(texts); }
    bool HasWorkTableCollection() const override { return false; }
    bool HasEntryWithTableId(const CString&) const override { return false; }
    bool HasConnectedDevice() const override { return false; }
    bool HasGlobalVariableCollection() const override { return false; }
    bool HasGlobalVariable(const CString&) const override { return false; }
    int GetNetworkVariableCount() const override { return -1; }
    void FetchNetworkVariables() override {}
    bool HasNetworkVariable(const CString&) const override { return false; }

private:
    CVARDOUnitTable m_table;
};

} // namespace modeltest
