#include "app/ui/dialogs/buses/CVARDOMBusSyncDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMbusSyncInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOMBusChoice.h"
#include "app/ui/dialogs/buses/CVARDOMBusTemplateLine.h"
#include "app/ui/framework/CVARDOComboTexts.h"
#include "app/ui/framework/IVARDOProgramView.h"

#include <cstdlib>

namespace {

constexpr const char* kSyncCFields[] = {"0x00", "0x40", "0x53", "0x5B"};
// "0x00" sends no telegram, so nothing else of it counts.
constexpr const char* kSyncNoTelegram = "0x00";

struct SyncCIRow {
    BYTE code;
    const char* text;
};
constexpr SyncCIRow kSyncCIRows[] = {
    {0x51, "data send"},           {0x52, "selection of slaves"},  {0x50, "Application reset"},
    {0x54, "synchronize action"},  {0xB8, "set baudrate to 300"},  {0xB9, "set baudrate to 600"},
    {0xBA, "set baudrate to 1200"}, {0xBB, "set baudrate to 2400"}, {0xBC, "set baudrate to 4800"},
    {0xBD, "set baudrate to 9600"}, {0xBE, "set baudrate to 19200"}, {0xBF, "set baudrate to 38400"},
    {0x00, "CI == 0"}};

// What InitValues selects: C "0x40", CI "data send", baud "2400".
constexpr int kSyncFirstC = 1;
constexpr int kSyncFirstBaud = 1;

// The device keeps A in one byte.
constexpr long kSyncHighestA = 255;
constexpr long kSyncHighestC = 0xFF;

} // namespace

CVARDOMBusSyncDlg::CVARDOMBusSyncDlg(CWnd* pParent)
    : CVARDOInstructionEditorDlg(IDD, pParent, "CVARDOMBusSyncDlg") {
    Create(IDD, pParent);
}

void CVARDOMBusSyncDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOInstructionEditorDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_MBUS_SYNC_A, m_comboA);
    DDX_Control(pDX, IDC_VARDO_MBUS_SYNC_C, m_comboC);
    DDX_Control(pDX, IDC_VARDO_MBUS_BAUD, m_comboBaud);
    DDX_Control(pDX, IDC_VARDO_MBUS_SYNC_CI, m_comboCI);
    DDX_Control(pDX, IDC_VARDO_MBUS_PORT, m_comboPort);
}

BEGIN_MESSAGE_MAP(CVARDOMBusSyncDlg, CVARDOInstructionEditorDlg)
ON_CBN_EDITCHANGE(IDC_VARDO_MBUS_SYNC_A, OnEditChangeComboA)
ON_CBN_SELCHANGE(IDC_VARDO_MBUS_SYNC_A, OnSelChangeComboA)
ON_CBN_EDITCHANGE(IDC_VARDO_MBUS_SYNC_C, OnEditChangeComboC)
ON_CBN_SELCHANGE(IDC_VARDO_MBUS_SYNC_C, OnSelChangeComboC)
ON_CBN_SELCHANGE(IDC_VARDO_MBUS_SYNC_CI, OnSelChangeComboCI)
ON_CBN_SELCHANGE(IDC_VARDO_MBUS_BAUD, OnEditChangeComboBaud)
ON_CBN_SELCHANGE(IDC_VARDO_MBUS_PORT, OnEditChangeComboPort)
ON_EN_CHANGE(IDC_VARDO_MBUS_SYNC_USER_DATA, OnChangeEditUserData)
ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CVARDOMBusSyncDlg::Initialize() {
    return vardo::Guarded("CVARDOMBusSyncDlg::Initialize", FALSE, [&] {
        m_applicationLayers.RemoveAll();
        for (const SyncCIRow& row : kSyncCIRows) {
            ApplicationLayer layer{row.code, row.text};
            m_applicationLayers.Add(layer);
        }
        return TRUE;
    });
}

void CVARDOMBusSyncDlg::OnDestroy() {
    m_applicationLayers.RemoveAll();
    CVARDOInstructionEditorDlg::OnDestroy();
}

BOOL CVARDOMBusSyncDlg::InitValues() {
    m_pSyncInstruction = EntryInstruction<CVARDOMbusSyncInstruction>("Invalid Mbus-Sync instruction");
    if (m_pSyncInstruction == nullptr)
        return FALSE;
    m_comboA.ResetContent();
    CVARDOComboTexts::Fill(m_comboC, kSyncCFields);
    CVARDOComboTexts::Fill(m_comboBaud, CVARDOMBusChoice::BaudRates());
    CVARDOComboTexts::Fill(m_comboPort, CVARDOMBusTemplateLine::PortTexts());
    m_comboCI.ResetContent();
    for (INT_PTR row = 0; row < m_applicationLayers.GetSize(); ++row)
        m_comboCI.AddString(m_applicationLayers[row].text);
    m_comboC.SetCurSel(kSyncFirstC);
    m_comboCI.SetCurSel(0);
    SetDlgItemText(IDC_VARDO_MBUS_SYNC_CI_CODE, m_conversions.IntToHexString(m_applicationLayers[0].code));
    m_comboBaud.SetCurSel(kSyncFirstBaud);
    m_comboPort.SetCurSel(0);
    for (int id : {IDC_VARDO_MBUS_SYNC_A, IDC_VARDO_MBUS_SYNC_CI, IDC_VARDO_MBUS_BAUD, IDC_VARDO_MBUS_SYNC_USER_DATA})
        GetDlgItem(id)->EnableWindow(FALSE);
    return TRUE;
}

int CVARDOMBusSyncDlg::CIRow(const CString& text) const {
    const unsigned long code = std::strtoul(text.GetString(), nullptr, 16) & 0xFFu;
    for (INT_PTR row = 0; row < m_applicationLayers.GetSize(); ++row)
        if (m_applicationLayers[row].code == code)
            return static_cast<int>(row);
    return -1;
}

BOOL CVARDOMBusSyncDlg::UpdateEditField() {
    return vardo::Guarded("CVARDOMBusSyncDlg::UpdateEditField", FALSE, [&] {
        TakeConnectedDevice();
        if (!InitValues())
            return FALSE;
        const CVARDOMbusSyncInstruction& instruction = *m_pSyncInstruction;
        m_strA = instruction.GetA();
        m_strC = instruction.GetC();
        m_strCI = instruction.GetCI();
        m_strPort = instruction.GetPort();
        m_strBaud = instruction.GetBaud();
        m_strUserData = instruction.GetUserData();
        m_comboA.SetWindowText(m_strA);
        if (CVARDOMBusChoice::Select(m_comboC, kSyncCFields, m_strC) < 0)
            m_comboC.SetWindowText(m_strC);
        // A CI, baud or port that no entry shows stays stored as it is, shown without a selection.
        const int ciRow = CIRow(m_strCI);
        m_comboCI.SetCurSel(ciRow);
        SetDlgItemText(IDC_VARDO_MBUS_SYNC_CI_CODE,
                       ciRow >= 0 ? m_conversions.IntToHexString(m_applicationLayers[ciRow].code) : m_strCI);
        CVARDOMBusChoice::Select(m_comboBaud, CVARDOMBusChoice::BaudRates(), m_strBaud);
        CVARDOMBusChoice::Select(m_comboPort, CVARDOMBusTemplateLine::PortKeys(), m_strPort);
        CheckC();
        SetDlgItemText(IDC_VARDO_MBUS_SYNC_USER_DATA, m_strUserData);
        return TRUE;
    });
}

BOOL CVARDOMBusSyncDlg::ReadEditField() {
    return vardo::Guarded("CVARDOMBusSyncDlg::ReadEditField", FALSE, [&] {
        OnEditChangeComboA();
        OnEditChangeComboC();
        OnSelChangeComboCI();
        OnChangeEditUserData();
        OnEditChangeComboBaud();
        OnEditChangeComboPort();
        return TRUE;
    });
}

void CVARDOMBusSyncDlg::RefuseField(const char* field, const char* lowest, const char* highest) {
    CString text;
    text.Format(vardo::LoadText(IDS_VARDO_INVALID_INPUT), field, lowest, highest);
    IVARDOProgramView::ShowNotice(text, this);
}

BOOL CVARDOMBusSyncDlg::TestProperty() {
    return vardo::Guarded("CVARDOMBusSyncDlg::TestProperty", FALSE, [&] {
        OnEditChangeComboA();
        const long a = std::strtol(m_strA.GetString(), nullptr, 10);
        if (a < 0 || a > kSyncHighestA) {
            RefuseField("A", "0", "255");
            return FALSE;
        }
        if (m_pSyncInstruction != nullptr)
            m_pSyncInstruction->SetA(m_strA);
        OnEditChangeComboC();
        const long c = std::strtol(m_strC.GetString(), nullptr, 16);
        if (c < 0 || c > kSyncHighestC) {
            RefuseField("C", "00", "FF");
            return FALSE;
        }
        if (m_pSyncInstruction != nullptr)
            m_pSyncInstruction->SetC(m_strC);
        return TRUE;
    });
}

void CVARDOMBusSyncDlg::OnOK() {
    EnterAfter([&] { ReadEditField(); });
}

void CVARDOMBusSyncDlg::CheckC() {
    const BOOL telegram = m_strC.CompareNoCase(kSyncNoTelegram) != 0;
    for (int id : {IDC_VARDO_MBUS_SYNC_A, IDC_VARDO_MBUS_SYNC_CI, IDC_VARDO_MBUS_BAUD, IDC_VARDO_MBUS_SYNC_USER_DATA})
        GetDlgItem(id)->EnableWindow(telegram);
}

void CVARDOMBusSyncDlg::OnEditChangeComboA() {
    vardo::Guarded("CVARDOMBusSyncDlg::OnEditChangeComboA", [&] {
        m_comboA.GetWindowText(m_strA);
        if (m_pSyncInstruction != nullptr)
            m_pSyncInstruction->SetA(m_strA);
    });
}

void CVARDOMBusSyncDlg::OnSelChangeComboA() {
    vardo::Guarded("CVARDOMBusSyncDlg::OnSelChangeComboA", [&] {
        const int position = m_comboA.GetCurSel();
        if (position < 0)
            return;
        m_comboA.GetLBText(position, m_strA);
        if (m_pSyncInstruction != nullptr)
            m_pSyncInstruction->SetA(m_strA);
    });
}

void CVARDOMBusSyncDlg::OnEditChangeComboC() {
    vardo::Guarded("CVARDOMBusSyncDlg::OnEditChangeComboC", [&] {
        m_comboC.GetWindowText(m_strC);
        if (m_pSyncInstruction != nullptr)
            m_pSyncInstruction->SetC(m_strC);
        CheckC();
    });
}

// The combo's field still shows the previous entry when the selection changes: the list says
// what was chosen.
void CVARDOMBusSyncDlg::OnSelChangeComboC() {
    vardo::Guarded("CVARDOMBusSyncDlg::OnSelChangeComboC", [&] {
        if (CVARDOMBusChoice::Selected(m_comboC, kSyncCFields, m_strC) && m_pSyncInstruction != nullptr)
            m_pSyncInstruction->SetC(m_strC);
        CheckC();
    });
}

void CVARDOMBusSyncDlg::OnSelChangeComboCI() {
    vardo::Guarded("CVARDOMBusSyncDlg::OnSelChangeComboCI", [&] {
        const int row = m_comboCI.GetCurSel();
        if (row < 0 || row >= m_applicationLayers.GetSize())
            return;
        m_strCI = m_conversions.IntToHexString(m_applicationLayers[row].code);
        if (m_pSyncInstruction != nullptr)
            m_pSyncInstruction->SetCI(m_strCI);
        SetDlgItemText(IDC_VARDO_MBUS_SYNC_CI_CODE, m_strCI);
    });
}

void CVARDOMBusSyncDlg::OnEditChangeComboBaud() {
    vardo::Guarded("CVARDOMBusSyncDlg::OnEditChangeComboBaud", [&] {
        if (CVARDOMBusChoice::Selected(m_comboBaud, CVARDOMBusChoice::BaudRates(), m_strBaud) &&
            m_pSyncInstruction != nullptr)
            m_pSyncInstruction->SetBaud(m_strBaud);
    });
}

void CVARDOMBusSyncDlg::OnEditChangeComboPort() {
    vardo::Guarded("CVARDOMBusSyncDlg::OnEditChangeComboPort", [&] {
        if (CVARDOMBusChoice::Selected(m_comboPort, CVARDOMBusTemplateLine::PortKeys(), m_strPort) &&
            m_pSyncInstruction != nullptr)
            m_pSyncInstruction->SetPort(m_strPort);
    });
}

void CVARDOMBusSyncDlg::OnChangeEditUserData() {
    vardo::Guarded("CVARDOMBusSyncDlg::OnChangeEditUserData", [&] {
        GetDlgItemText(IDC_VARDO_MBUS_SYNC_USER_DATA, m_strUserData);
        if (m_pSyncInstruction != nullptr)
            m_pSyncInstruction->SetUserData(m_strUserData);
    });
}
