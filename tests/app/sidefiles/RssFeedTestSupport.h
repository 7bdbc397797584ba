// What the RSS feed tests share: the document's unit table as the program lookup that the feeds
// ask, and a feed filled in one call.
#pragma once

#include "app/model/CVARDOUnitTable.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"
#include "app/sidefiles/CNYX_RSSFeedConfig.h"

#include <initializer_list>
#include <utility>

namespace feedtest {

// Installed as the current lookup while it lives.
class UnitLookup : public CVARDOInstructionLookup {
public:
    // Units "°C" 1, "%" 2, "km/h" 3, "hPa" 4 and a text for the code "0".
    UnitLookup();
    ~UnitLookup();
    UnitLookup(const UnitLookup&) = delete;
    UnitLookup& operator=(const UnitLookup&) = delete;

    BYTE GetUnitCodeFromString(const CString& unit) const override { return m_units.GetUnitCodeFromString(unit); }
    CString GetUnitStringFromCode(BYTE code) const override { return m_units.GetUnitStringFromCode(code); }
    void GetUnitStrings(CStringArray& texts) const override { m_units.GetUnitStrings(texts); }
    bool HasWorkTableCollection() const override { return false; }
    bool HasEntryWithTableId(const CString&) const override { return false; }
    bool HasConnectedDevice() const override { return false; }
    bool HasGlobalVariableCollection() const override { return false; }
    bool HasGlobalVariable(const CString&) const override { return false; }
    int GetNetworkVariableCount() const override { return -1; }
    void FetchNetworkVariables() override {}
    bool HasNetworkVariable(const CString&) const override { return false; }

private:
    CVARDOUnitTable m_units;
};

struct Token {
    const char* text;
    const char* unit;
};
// A feed with those values and tokens; the caller owns it.
CNYX_RSSFeedConfig* NewFeed(const char* name, int minutes, bool flash, const char* request, const char* host,
                            std::initializer_list<Token> tokens);

} // namespace feedtest
