// The editor of a LON read instruction (DEF_LONBUS, template 569): the node's neuron ID, stored
// into the instruction at every change, and the list of up to 18 network values (index, SNVT
// type, name), edited on the editor's own copies and handed to the instruction by ReadEditField.
// The device keeps the whole instruction in one record, so a new value must leave it room.
#pragma once

#include "afx/CStringArray.h"
#include "afxwin/ole/EventSinkMap.h"
#include "app/model/instructions/CVARDOLONBusInstruction.h"
#include "app/model/instructions/CVARDOLONBusValueConfig.h"
#include "app/ui/framework/CTroviListX.h"
#include "app/ui/dialogs/buses/CVARDOValueConfigSet.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CVARDOLONBusDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 569 };
    enum Column : long { kNumberColumn, kIndexColumn, kTypeColumn, kNameColumn };
    // The rows the device record holds.
    static constexpr int kMostRows = 18;

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOLONBusDlg(CWnd* pParent);

    BOOL UpdateEditField();
    BOOL ReadEditField();
    BOOL TestProperty();

    CTroviListX& GetGrid() { return m_troviList; }
    const CStringArray& GetSnvtNames() const { return m_arrSnvtNames; }
    // 2 × rows + 11 + for each row its name's length + 1 stays below 255.
    bool IsPossibleLength();

    // "Letzte empfangene ID".
    void OnButtonLastId();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL Initialize() override;
    const char* InitializeFailureText() const override { return "Failed to initialize dialog"; }
    void OnOK() override;
    void OnDestroy();
    void OnChangeEditNeuronId();

    void OnNewEntry(LONG row, BOOL* result);
    void OnEntryDelete(LONG row, BOOL* result);
    void OnRowInserted(LONG row, BOOL* result);
    void OnEntryUpEnd(LONG row, BOOL* result);
    void OnEntryDownEnd(LONG row, BOOL* result);
    void OnItemEditBegin(LONG row, LONG column, const VARIANT* value, BOOL* result);
    void OnItemEditEnd(LONG row, LONG column, const VARIANT* value, BOOL* result);
    DECLARE_MESSAGE_MAP()
    DECLARE_EVENTSINK_MAP()

private:
    bool InitListCtrl();
    bool InitValues();
    bool InitValuesConfig();
    bool SetValuesConfig();
    bool AddEntry(const CVARDOLONBusValueConfig* config);
    bool ReNum();
    CVARDOLONBusValueConfig* GetValueConfigWithId(const CString& id) const;
    bool RemoveValuesConfigWithId(const CString& id);
    // The row id of grid row `position`, empty (logged under `where`) for a row it cannot read.
    CString RowId(long position, const char* where);

    CTroviListX m_troviList;
    CString m_strNeuronId;
    CStringArray m_arrSnvtNames;
    CVARDOLONBusInstruction* m_pInstruction = nullptr;
    bool m_bInitialized = false;
    CVARDOValueConfigSet<CVARDOLONBusValueConfig> m_values;
};
