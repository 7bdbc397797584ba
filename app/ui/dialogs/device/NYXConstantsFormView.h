// Page 8 of the configuration sheet: the connected device's table of named constants, which its
// programs read by ID (65100 upwards). Names and values are edited in a grid, written back, cleared
// and exchanged with constants files; every constant keeps the row of its ID.
#pragma once

#include "app/ui/framework/CTroviListX.h"
#include "app/ui/framework/CVARDOBasePropPage.h"

#include "afx/CString.h"
#include "afxwin/ole/EventSinkMap.h"

class CDC;
class NYXConstantsConfigCollection;

class NYXConstantsFormView : public CVARDOConfigBasePropPage {
    DECLARE_DYNCREATE(NYXConstantsFormView)
public:
    static constexpr int kFirstConstantId = 65100;
    static constexpr int kMostConstants = 60;

    NYXConstantsFormView();

    // How many constants a device of `firmware` holds.
    static int ConstantLimit(long firmware);

    // With FALSE nothing is read; otherwise the page follows the document's connection and reads.
    virtual BOOL ReadVariable(BOOL bRead);
    virtual BOOL ResetPage();
    virtual BOOL IsPageModified();

    // The constants of `constants` in the rows of their IDs; false when the file gave none.
    bool ImportConstants(const NYXConstantsConfigCollection& constants);
    // The grid's constants, each under the ID its row shows.
    NYXConstantsConfigCollection* ExportConstants();

    CTroviListX& GetGrid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnButtonRead();
    void OnButtonSave();
    void OnButtonRemove();
    void OnButtonImport();
    void OnButtonExport();
    void OnItemEditEnd(LONG row, LONG column, const VARIANT* value, BOOL* result);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

    CTroviListX m_grid;
    bool m_bGridInitialized = false;
    bool m_bHasContent = false;

private:
    void InitListCtrl();
    void FillListCtrlWithValues();
    void EnableButtons(bool hasRows);
    void ClearRows();
    // A fill's frame: the grid built once and emptied without drawing, then drawn whole again.
    void StartFill();
    void EndFill();
    void AddConstantRow(int id, const CString& name, double value);
    // Rows up to `count`, each with the ID of its place.
    void FillEmptyRowsUpTo(long count);
    long Firmware();
    // The file chooser for a constants file (open or save by `open`), in the folder remembered
    // from the last one; the chosen path, empty when cancelled.
    CString ChooseConstantsFile(BOOL open, DWORD flags);
    void RememberFolderOf(const CString& path);
};
