// What the tests of the formula engine and the extended calculator share: a compact text of a
// server object's terms, and an id lookup whose answers the test sets.
#pragma once

#include "app/model/instructions/CVARDOInstructionLookup.h"
#include "devicecom/api/VARDOinterface_i.h"

#include <set>
#include <string>

namespace calcextest {

// "(" and ")" for brackets, "f<code>" functions, "v<number>" values, "#<id>" references,
// "s<id>" validity terms and "o<code>" operators, separated by blanks.
std::string Terms(ICalculatorExInstruction* object);

// A program with the entries, devices and variables a test sets; it counts the fetches of
// network variables.
class Lookup : public CVARDOInstructionLookup {
public:
    Lookup() { SetCurrent(this); }
    ~Lookup() { SetCurrent(nullptr); }
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;

    bool HasWorkTableCollection() const override { return hasPrograms; }
    bool HasEntryWithTableId(const CString& id) const override { return entries.count(id.GetString()) != 0; }
    bool HasConnectedDevice() const override { return hasDevice; }
    bool HasGlobalVariableCollection() const override { return hasGlobals; }
    bool HasGlobalVariable(const CString& id) const override { return globals.count(id.GetString()) != 0; }
    int GetNetworkVariableCount() const override {
        return hasNetworkCollection ? static_cast<int>(network.size()) : -1;
    }
    void FetchNetworkVariables() override {
        ++fetches;
        hasNetworkCollection = hasNetworkCollection || collectionAfterFetch;
        network.insert(fetched.begin(), fetched.end());
    }
    bool HasNetworkVariable(const CString& id) const override { return network.count(id.GetString()) != 0; }

    bool hasPrograms = true;
    bool hasDevice = true;
    bool hasGlobals = true;
    bool hasNetworkCollection = true;
    bool collectionAfterFetch = true;
    std::set<std::string> entries;
    std::set<std::string> globals;
    std::set<std::string> network;
    std::set<std::string> fetched;
    int fetches = 0;
};

} // namespace calcextest
