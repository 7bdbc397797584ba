// What instructions look up in the running program (its document, the program view, the view's
// programs and its connected device) without depending on the windows that hold them. The
// program sets one at start-up; tests set their own. Without one, every lookup finds nothing.
#pragma once

#include "afx/CString.h"

class CVARDOInstructionLookup {
public:
    static void SetCurrent(CVARDOInstructionLookup* lookup);
    static CVARDOInstructionLookup* GetCurrent();

    // Whether the document, its view and the view's program collection are there.
    virtual bool HasWorkTableCollection() const = 0;
    // An entry with this table id in the view's program collection.
    virtual bool HasEntryWithTableId(const CString& tableId) const = 0;
    virtual bool HasConnectedDevice() const = 0;
    // The connected device's global variable collection, and a variable with this id in it.
    virtual bool HasGlobalVariableCollection() const = 0;
    virtual bool HasGlobalVariable(const CString& id) const = 0;
    // The number of the connected device's network variables; -1 without a collection.
    virtual int GetNetworkVariableCount() const = 0;
    // The view fetches the network variables from the connected device.
    virtual void FetchNetworkVariables() = 0;
    virtual bool HasNetworkVariable(const CString& id) const = 0;

protected:
    ~CVARDOInstructionLookup() = default;
};
