// What the header's pop-up menu asks of the window that hosts the columns: the columns it
// lists and what its entries do. The header builds and shows the menu; the host owns the columns
// and carries the choice out.
#pragma once

#include "afx/CString.h"

class CFlatHeaderMenuHost {
public:
    // One column as the menu lists it.
    struct MenuColumn {
        CString text;
        BOOL visible = TRUE;
        BOOL required = FALSE;
    };

    virtual ~CFlatHeaderMenuHost() = default;

    virtual int GetMenuColumnCount() = 0;
    virtual MenuColumn GetMenuColumn(int column) = 0;
    // The text of a fixed entry, from the host's own resources.
    virtual CString MenuText(UINT nID) = 0;
    // Whether the entry that stores the column settings is offered.
    virtual BOOL CanStoreColumns() = 0;
    // Whether the export entry is offered.
    virtual BOOL CanExportList() = 0;

    // The menu's choices.
    virtual void ToggleColumn(int column) = 0;
    virtual void ShowColumn(int column) = 0;
    // Back to the settings the column had before any profile changed it.
    virtual void ResetColumn(int column) = 0;
    virtual void StoreColumns() = 0;
    virtual void ExportList() = 0;
};
