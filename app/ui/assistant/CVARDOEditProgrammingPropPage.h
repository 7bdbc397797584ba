// The assistant's last page (template 531, "Programmierung"): the programs of the device the
// assistant set up, one folder tab each along the bottom edge, the entries of the active one in
// the table above. The page edits the device's own program collection in place; a device without
// programs gets the standard program of 32 inputs. Testing sends every program's names and the
// whole working table to the device; saving makes the device keep what the test sent.
#pragma once

#include "afx/CMapStringToString.h"
#include "afx/CStringArray.h"
#include "afxwin/controls/CStatic.h"
#include "app/ui/assistant/CVARDOAssistantDevicePage.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"
#include "app/ui/controls/CVARDOProgrammingToolBar.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"

class CCmdUI;
class CVARDOProgramming;
class CVARDOWorkTable;
class CVARDOWorkTableCollection;
class CVARDOWorkTableEntry;

class CVARDOEditProgrammingPropPage : public CVARDOAssistantDevicePage {
    DECLARE_DYNCREATE(CVARDOEditProgrammingPropPage)
public:
    CVARDOEditProgrammingPropPage();

    // Whether the last test (or confirmed save) succeeded: what "Übernehmen" follows.
    BOOL GetChangedStatus() override;
    // The assistant's last page appends no page; the sheet's tree follows the pages the path
    // holds now.
    BOOL CheckPageData();
    // The save with its question; FALSE when it is declined or fails.
    BOOL ApplyPageProperty() override;

    // The program list.
    BOOL FillListCtrlWithProgramWithId(const CString& programId);
    BOOL ViewSelectedProgram();
    BOOL AddProgram();
    BOOL RemoveProgram();
    BOOL RemoveAllPrograms();

    // The cells of a row: each changes the entry the row shows.
    BOOL SetNameForItem(CString text, int row);
    BOOL SetTypeForItem(CString text, int row);
    BOOL SetAddressForItem(CString text, int row);
    BOOL SetUnitForItem(CString text, int row);
    // The current value of the row's entry; FALSE when it was not read (a type without a live
    // read, or a refusal of the device).
    BOOL ReadEntryValue(int row, CString& value, CString& readTime, CString& quality);
    BOOL OnItemRead(int row);

    // Programs and entries in the collection.
    CVARDOWorkTableEntry* CreateNewInputWithTypeInRect(const CString& type, int cell, int programIndex,
                                                       const CString& programId, CString& address,
                                                       const CString& name);
    CVARDOWorkTable* CreateProgramFromPosition(const CString& position);
    BOOL CreateEmptyProgram();
    BOOL CreateStandardProgram();
    BOOL CreateAllReadProgram();

    // The device's programs read into the collection: while the page opens behind the programs
    // it holds, on command 32837 in place of them (`replacePrograms`). The collection changes
    // only when the read completed; commands left out are counted to the user.
    BOOL ReadAllProgramsFromConnectedDevice(bool replacePrograms = false);
    BOOL ReadProgramsEntryInstruction(IWorkingTableSet* set, bool replacePrograms = false);
    void OnReadDevicePrograms();
    void OnUpdateReadDevicePrograms(CCmdUI* pCmdUI);
    CComPtr<IWorkingTableSet> m_spWorkingTableSet;

    // The transfer to the device.
    BOOL TestAllProgramsInDevice();
    BOOL CreateAllProgramEntries(CComPtr<IWorkingTableSet>& set);
    BOOL SaveAllProgramsInDevice();

    CVARDOProgrammingToolBar m_toolBar;
    CStatic m_staticTabFrame;
    CVARDOFolderTabCtrl m_programTabs;
    CStringArray m_typeNames;
    CStringArray m_defTypeNames;
    CMapStringToString m_checkedEntries;
    int m_testResult = 0;
    int m_nFirmwareNumber = 0;
    BOOL m_bProgramsTested = FALSE;
    CVARDOProgramming* m_pProgramming = nullptr;
    CVARDOWorkTableCollection* m_pWorkTableCollection = nullptr;

    // The commands of the page.
    void OnNewProgram();
    void OnRemoveProgram();
    void OnRemoveAllPrograms();
    void OnTestPrograms();
    void OnSavePrograms();
    void OnUpdateNewProgram(CCmdUI* pCmdUI);
    void OnUpdateRemoveProgram(CCmdUI* pCmdUI);
    void OnUpdateRemoveAllPrograms(CCmdUI* pCmdUI);
    void OnUpdateTestPrograms(CCmdUI* pCmdUI);
    void OnUpdateSavePrograms(CCmdUI* pCmdUI);
    // The entry commands: a new undefined entry in the next cell, and deleting the checked ones.
    void OnNewEntry();
    void OnCutEntry();
    void OnUpdateNewEntry(CCmdUI* pCmdUI);
    void OnUpdateCutEntry(CCmdUI* pCmdUI);
    // Copy and paste of the checked entries, the one checked entry moved up or down (`up` 1 or
    // 0), the element editor of a row and the properties of the checked rows.
    void OnCopyEntry();
    void OnPasteEntry();
    void OnEntryToTop();
    void OnEntryToDown();
    void OnEntryProperty();
    void OnUpdateCopyEntry(CCmdUI* pCmdUI);
    void OnUpdatePasteEntry(CCmdUI* pCmdUI);
    void OnUpdateEntryToTop(CCmdUI* pCmdUI);
    void OnUpdateEntryToDown(CCmdUI* pCmdUI);
    void OnUpdateEntryProperty(CCmdUI* pCmdUI);
    BOOL IsEntryPosibleToMove(int up);
    BOOL GetEntryPropertyAt(int& row);
    BOOL EntryProperty();
    // Whole programs: the copied one noted in the tab strip, a copy of one behind the last
    // position (refused at 16), a move between tab indexes, and the renumbering after it.
    BOOL CopyProgram();
    BOOL PasteProgram(const CString& programId);
    BOOL MoveProgram(int& from, int& to);
    BOOL UpdateAllPrograms();
    // Entry unique id -> unique id of the program it was copied from.
    CMapStringToString m_entryClipboard;
    // One row more for `entry`.
    BOOL AddEntry(CVARDOWorkTableEntry* entry);
    // The table calls it after each click, also on its header, which checks or clears all rows.
    BOOL ContinueModal() override;

protected:
    BOOL Initialize() override;
    bool SelectsFullRows() const override { return false; }
    // The weights add up to 40, but the columns share the width as 41sts, as the page always did.
    int WeightDivisor() const override { return 41; }
    std::vector<Column> Columns() const override;
    void DeclareColumnKinds() override;
    BOOL FillListCtrl() override;
    void AnchorControls() override;
    bool PassesCheck() override { return true; }
    void OnButtonCell(int row, int column) override;
    void AddChoices(int column, int row, CStringList& choices) override;
    void OnCellEdited(int row, int column, const CString& text) override;
    void ClearLists() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSelectedProgramChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnAddProgram(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDeleteProgram(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCheckChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDoubleClick(int row) override;
    // The last page has no page after it: a click in its list leaves "Weiter >" as it is.
    void OnUpdateEditField() override {}
    void OnProgramMove(NMHDR* pNMHDR, LRESULT* pResult);
    void OnProgramCopy(NMHDR* pNMHDR, LRESULT* pResult);
    void OnProgramPaste(NMHDR* pNMHDR, LRESULT* pResult);
    void OnProgramSave(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The entry table's columns.
    enum ProgrammingColumn {
        kProgRow,
        kProgCheck,
        kProgName,
        kProgHelp,
        kProgType,
        kProgAddress,
        kProgUnit,
        kProgValue,
        kProgTime,
        kProgQuality
    };

    // A program or entry changed: the last test no longer describes the programs.
    void ProgramsChanged();
    // The tool bar along the top edge, the page's children moved below it and the page grown by
    // its height.
    bool CreateToolBar();
    void MakeRoomForToolBar();
    // The tab strip on its placeholder.
    void PlaceTabs();
    // The tab of `program`, made active when `activate`.
    int AddTabFor(CVARDOWorkTable* program, bool activate);
    CVARDOWorkTableEntry* EntryOfRow(int row, const char* operation);
    BOOL SetEntryText(const char* operation, CString text, int row, int column,
                      void (CVARDOWorkTableEntry::*store)(CString));
    bool Restricted() const;
    // The user's answer to `text` with the buttons "Ja" and "Nein".
    bool AnsweredYes(UINT text);
    // `text` with the single button "Beenden".
    void ShowNotice(UINT text);
    void RefreshCommands();
    // The program of the active tab; null (logged for `operation`) without one.
    CVARDOWorkTable* ActiveProgram(const char* operation);
    // A posted vertical-scroll request to the list (SB_BOTTOM, SB_LINEUP, SB_LINEDOWN).
    void ScrollList(UINT code);
    void MoveCheckedEntry(bool up);
    void WriteMovedRow(int row, const CVARDOWorkTableEntry& entry);
    // The programs of a completed read in place of the collection's.
    BOOL TakeOverReadPrograms(CVARDOWorkTableCollection& read);
    // The save question, then the save on "Ja": whether the device now keeps the programs.
    BOOL SaveProgramsAsked();
};
