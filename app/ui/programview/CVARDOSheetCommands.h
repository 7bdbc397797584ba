// The command boxes of the sheets as a whole: their referenced marks from the programs, their
// drawing order, the selected ones counted and checked for a move, one found by its cell, and
// all placed again from their entries.
#pragma once

#include "app/ui/framework/SheetGeometry.h"
#include "win/WinTypes.h"

class CVARDODrawObject;
class CVARDOWorkTableCollection;
class IVARDOSheetCommandHost;

class CVARDOSheetCommands {
public:
    // `programs` is the view's program collection, `cells` its table of cell rectangles as its
    // last layout left it.
    CVARDOSheetCommands(IVARDOSheetCommandHost& host, CVARDOWorkTableCollection* const& programs,
                        const vardo::sheet::CellTable& cells)
        : m_host(host), m_pPrograms(programs), m_cells(cells) {}

    // Every command box's referenced mark from the program collection.
    void UpdateReferencedMarksOfAllCommands();
    // The object drawn last, on top of the others, and repainted; nothing when it is not in the
    // document's list.
    void MoveObjectToFront(CVARDODrawObject* object);
    int GetCountSelectedCommands();
    // Whether every selected command can move to the cell under its position's top-left corner
    // in the current program; TRUE with nothing selected.
    BOOL IsPossibleEntrySelectionToMove();
    // The first command of the document's list in `*cell` of program `*program` (from 0).
    CVARDODrawObject* GetCommandWithTableRectAndZPos(int* cell, int* program);
    BOOL UpdateAllCommandsWithTableRect();

private:
    IVARDOSheetCommandHost& m_host;
    CVARDOWorkTableCollection* const& m_pPrograms;
    const vardo::sheet::CellTable& m_cells;
};
