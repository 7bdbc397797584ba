// The M-Bus generator (template 314, modeless, owned by the program view): a list of meters,
// read from an M-Bus CSV template or made by hand, from whose selected rows the program gets its
// M-Bus read instructions. The rows' entries belong to the dialog and to no program; row n shows
// the entry with key n. The list and its enabling are here, the template files in
// CVARDOMBusReadChannelDlgTemplate.cpp, the list commands and the writer in
// CVARDOMBusReadChannelDlgCommands.cpp and the generation in CVARDOMBusReadChannelDlgGenerate.cpp.
#pragma once

#include "afx/CString.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/framework/CVARDOResizableDlg.h"

#include <memory>
#include <vector>

class CVARDOMbusInstruction;

class CVARDOMBusReadChannelDlg : public CVARDOResizableDlg {
public:
    enum { IDD = 314 };
    // A template holds at most this many entries.
    static constexpr int kMaxEntries = 100;
    // The cells of a program sheet: 8 columns by 13 rows.
    static constexpr int kSheetCells = 104;

    explicit CVARDOMBusReadChannelDlg(CWnd* pOwner);

    BOOL OnInitDialog() override;

    // Empties the list and shows a row for every entry; sets the save buttons' enabling and
    // clears the header check box.
    bool FillListCtrl();
    // Deletes every entry.
    bool RemoveAllInstruction();
    // The row of the entry with key `key`.
    bool InsertListRow(int key);
    bool AddInstructionRow(int key) { return InsertListRow(key); }

    // The template's entries, in key order.
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    CVARDOWorkTableEntry* GetEntry(int key) const;
    CVARDOListCtrl& GetListCtrl() { return m_list; }
    const CString& GetPath() const { return m_strPath; }

    // Template files (19.102).
    void OnButtonOpenMbusCsv();
    void OnButtonReadMbusChannels();
    // List commands and the writer.
    void OnButtonNewMbusChannel();
    void OnButtonRemoveMbusChannel();
    void OnButtonMbusChannelsProperty();
    void OnButtonSaveMbuschannel();
    void OnButtonSaveAsMbuschannel();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    // "Generieren".
    void OnOK() override;
    void OnCancel() override;
    void OnChangeEditMbusChannelPath();
    void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClkList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    BOOL Initialize();
    bool InitListCtrl();
    void ResizeListCtrl();
    void Enable(int id, BOOL enable);
    // "Generieren", "Löschen" and "Eigenschaften" by the selection.
    void EnableSelectionCommands();
    // A new entry of type 10 whose instruction the caller fills.
    static std::unique_ptr<CVARDOWorkTableEntry> NewMeterEntry();
    static CVARDOMbusInstruction* MeterOf(CVARDOWorkTableEntry* entry);
    // A message with its OK button hidden, answered by "Beenden"; `argument` fills its "%s".
    void ShowNotice(UINT stringId, const CString& argument = CString());

    // Reading: the lines of `path` into entries; FALSE (after the message) when it stops on a file error.
    BOOL ReadTemplate(const CString& path);
    // Writing: the rows' lines; FALSE after the message naming the row and column it refuses.
    BOOL FormatTemplate(CString& bytes);
    // The save dialog; TRUE with a chosen path in m_strPath.
    BOOL ChooseSavePath();
    // Generation: a new sheet named "Programm M-Bus<counter>", made the active one.
    bool MakeRunSheet(int sheetCounter);
    // Whether the device program holds `meter` already by the chosen checks, asking once what to
    // do with it (unless asked not to again); FALSE when the user cancels the generation.
    BOOL AskExisting(const CVARDOMbusInstruction& meter, const BOOL checks[3], bool& exists);

    CString m_strPath;
    CVARDOListCtrl m_list;
    std::vector<std::unique_ptr<CVARDOWorkTableEntry>> m_entries;
    int m_nUpdate = 0;
    int m_nNoFurtherQuestion = 0;
};
