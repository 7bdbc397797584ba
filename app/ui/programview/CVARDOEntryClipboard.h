// The program view's entry clipboard: the unique ID of one copied entry, pasted as a clone into a
// cell of the active program; and the removal of the selected entries.
#pragma once

#include "afx/CRect.h"
#include "afx/CString.h"
#include "win/WinTypes.h"

class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;
class IVARDOEntryClipboardHost;

class CVARDOEntryClipboard {
public:
    // `programs` is the view's program collection, `clipboardId` its clipboard, `drop` the point
    // last clicked or dropped on.
    CVARDOEntryClipboard(IVARDOEntryClipboardHost& host, CVARDOWorkTableCollection* const& programs,
                         CString& clipboardId, const CPoint& drop)
        : m_host(host), m_pPrograms(programs), m_strClipboardId(clipboardId), m_ptDrop(drop) {}

    // The entry of the only selected box in the active tab's program; null after the log line.
    CVARDOWorkTableEntry* GetSelectedEntry();
    BOOL IsActiveSelectedChannel();
    // The unique ID of the one selected box onto the clipboard.
    void Copy();
    // A clone of the copied entry, named "Kopie von <name>", in the cell of the drop point of the
    // active program, with a new unique ID and the next table ID; FALSE after the log line.
    BOOL Paste();
    // The one selected box and its entry after asking; several selected go as the clear does.
    void RemoveSelection();

private:
    IVARDOEntryClipboardHost& m_host;
    CVARDOWorkTableCollection* const& m_pPrograms;
    CString& m_strClipboardId;
    const CPoint& m_ptDrop;
};
