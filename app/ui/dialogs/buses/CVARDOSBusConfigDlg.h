// The editor of an S-Bus instruction (DEF_SBUS, template 589): one request to a PCD controller
// (baud rate, telegram mode, station, command, register, data count, hysteresis). Each combo item
// carries the number the device takes, and the instruction stores that number. The editor works
// on a copy of the whole instruction, whose value list the value list dialog edits, and hands the
// copy to the instruction in ReadEditField.
#pragma once

#include "afxwin/controls/CComboBox.h"
#include "app/model/instructions/CVARDOSBusInstructionConfig.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "app/ui/dialogs/buses/CVARDOListField.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"

class CVARDOSBusConfigDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 589 };
    // A list item: its text and the number the device takes.
    struct Item {
        const char* text;
        int number;
    };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOSBusConfigDlg(CWnd* pParent);

    BOOL UpdateEditField();
    BOOL ReadEditField();
    // ReadEditField's result: the editor has no further check.
    BOOL TestProperty();

    // The working copy that the controls and the value list change.
    const CVARDOSBusInstructionConfig& GetCopy() const { return m_copy; }

    // "Werte Konfiguration".
    void OnButtonValues();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize() override;
    const char* BaseFailureText() const override { return "Failed to initialize base dialog"; }
    const char* InitializeFailureText() const override { return "Failed to initialize SBus dialog"; }
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    // The request's lists: baud rate, telegram mode, command, station and data count.
    using ListField = CVARDOListField<CVARDOSBusConfigDlg, Item, CVARDOSBusInstructionConfig>;
    static const ListField kListFields[];

    bool InitValues();
    // The value list has nothing to prepare before the value list dialog opens.
    BOOL InitValuesConfig();
    void LoadControls();
    void StoreControls();

    CComboBox m_comboBaud;
    CComboBox m_comboMode;
    CComboBox m_comboCommand;
    CComboBox m_comboAddress;
    CComboBox m_comboDataCount;
    CVARDOTroviEdit m_editHysteresis;
    bool m_bListsReady = false;
    CVARDOSBusInstructionConfig* m_pInstruction = nullptr;
    CVARDOSBusInstructionConfig m_copy;
};
