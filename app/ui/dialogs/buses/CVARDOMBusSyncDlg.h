// The editor of an M-Bus synchronisation (DEF_MBUS_SYNC, template 220): one telegram the device
// sends on an M-Bus port, made of its C, A and CI fields and user data, at a baud rate. With the
// C field "0x00" (no telegram) the other fields are disabled. Every change goes into the
// instruction at once; TestProperty checks A and C before the sheet takes the entry.
#pragma once

#include "afx/CArray.h"
#include "afx/CString.h"
#include "afxwin/controls/CComboBox.h"
#include "app/ui/dialogs/instructions/CVARDOInstructionEditorDlg.h"
#include "win/WinTypes.h"

class CVARDOMbusSyncInstruction;

class CVARDOMBusSyncDlg : public CVARDOInstructionEditorDlg {
public:
    enum { IDD = 220 };

    // One CI code the list offers and its name.
    struct ApplicationLayer {
        BYTE code = 0;
        CString text;
    };

    // Made at once as a child of `pParent`, the element page.
    explicit CVARDOMBusSyncDlg(CWnd* pParent);

    BOOL UpdateEditField();
    BOOL ReadEditField();
    // A from 0 to 255 and C from 0x00 to 0xFF; FALSE after the message naming the field.
    BOOL TestProperty();

    void OnEditChangeComboA();
    void OnSelChangeComboA();
    void OnEditChangeComboC();
    void OnSelChangeComboC();
    void OnSelChangeComboCI();
    void OnEditChangeComboBaud();
    void OnEditChangeComboPort();
    void OnChangeEditUserData();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL Initialize() override;
    void OnOK() override;
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    BOOL InitValues();
    // A, CI, baud and user data are enabled unless C is "0x00".
    void CheckC();
    // The CI table's row whose code is the low byte of the hexadecimal `text`, or -1.
    int CIRow(const CString& text) const;
    // Message 33286 for `field` with its range.
    void RefuseField(const char* field, const char* lowest, const char* highest);

    CString m_strA;
    CString m_strC;
    CString m_strCI;
    CString m_strBaud;
    CString m_strPort;
    CString m_strUserData;
    CComboBox m_comboA;
    CComboBox m_comboC;
    CComboBox m_comboBaud;
    CComboBox m_comboCI;
    CComboBox m_comboPort;
    CArray<ApplicationLayer, ApplicationLayer&> m_applicationLayers;
    CVARDOMbusSyncInstruction* m_pSyncInstruction = nullptr;
};
