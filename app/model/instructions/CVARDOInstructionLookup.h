// What instructions look up in the running program (its document with its unit table, the
// program view, the view's programs and its connected device) without depending on the windows that hold them. The
// program sets one at start-up; tests set their own. Without one, every lookup finds nothing.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "win/WinTypes.h"

class CVARDOInstructionLookup {
public:
    static void SetCurrent(CVARDOInstructionLookup* lookup);
    static CVARDOInstructionLookup* GetCurrent();

    // The character "0": the unit code of a text that no table holds.
    static constexpr BYTE kNoUnitCode = '0';
    // The code of a unit text through the current lookup; kNoUnitCode without one.
    static BYTE UnitCode(const CString& unit);

    // The one-byte device code of a unit text in the document's unit table; a lookup without
    // the table knows no unit.
    virtual BYTE GetUnitCodeFromString(const CString&) const { return kNoUnitCode; }
    // The text of the first row with this code; empty when no row has it.
    virtual CString GetUnitStringFromCode(BYTE) const { return CString(); }
    // Every unit text of the table, in table order.
    virtual void GetUnitStrings(CStringArray& texts) const { texts.RemoveAll(); }

    // The document's server root object, which knows the SNVT codes; null without one.
    virtual IVardo* GetVardo() const { return nullptr; }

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
