// New entries made by a drop on a cell of the sheet: the type dragged from an entry tool bar of
// the program frame, and the M-Bus entry of a meter dragged from the meter list; and an entry
// added with its box.
#pragma once

#include "afx/CRect.h"
#include "afx/CString.h"
#include "app/ui/Resource.h"
#include "win/WinTypes.h"

#include <memory>

class CVARDODrawObject;
class CVARDOManagerDoc;
class CVARDOMbusInstruction;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;
class IVARDODroppedEntryHost;

class CVARDODroppedEntries {
public:
    // The first commands of the entry tool bar's buttons and of the VE24 one's.
    static constexpr UINT kFirstEntryCommand = ID_VARDO_ENTRY_TEMPERATURE;
    static constexpr UINT kFirstVE24EntryCommand = ID_VARDO_VE24_ENTRY_ANALOG;

    // What the view keeps of a drop, read and written at each use: its programs, the dragged
    // buttons' commands (-1 when none) and the point last dropped on.
    struct ViewState {
        CVARDOWorkTableCollection* const& programs;
        int& entryToolId;
        int& ve24EntryToolId;
        CPoint& drop;
    };

    CVARDODroppedEntries(IVARDODroppedEntryHost& host, const ViewState& state) : m_host(host), m_state(state) {}

    // The command type of an entry tool bar's button; "DEF_UNDEFINED" for another command.
    static CString GetEntryTypeOfToolBarCommand(int id);
    // The dragged type's entry in cell `nCell` of the active program, after asking before an
    // entry there goes.
    void CreateDragDropEntry(int nCell);
    // The M-Bus entry that reads the meter updated (`*created` 0), or a new one with its box in
    // cell `nCell` of the active program (`*created` 1); a failure leaves `*created`.
    BOOL CreateMBusChannelFromList(int nCell, CVARDOMbusInstruction* meter, int* created, int active, int flash);
    // The entry added to its program, its box on the cell it ends on; null after the line.
    CVARDODrawObject* AddEntryWithBox(const char* operation, std::unique_ptr<CVARDOWorkTableEntry> entry, int z);

private:
    // FALSE when the entry in the drop's cell stays.
    BOOL ReplaceStandingEntry(const char* operation, CVARDOManagerDoc& document, CVARDODrawObject* standing);
    BOOL UpdateMBusEntryFromMeter(const CString& prefix, CVARDOWorkTableEntry& entry,
                                  const CVARDOMbusInstruction& meter, int* created, int active, int flash);

    IVARDODroppedEntryHost& m_host;
    ViewState m_state;
};
