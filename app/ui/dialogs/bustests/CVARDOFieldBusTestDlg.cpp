#include "app/ui/dialogs/bustests/CVARDOFieldBusTestDlg.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/core/CVARDOComValues.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

#include <cstdlib>

namespace {

constexpr long kFieldBusTestDecoded = 1;

} // namespace

BEGIN_MESSAGE_MAP(CVARDOFieldBusTestDlg, CVARDOBusResultTestDlg)
ON_BN_CLICKED(IDC_VARDO_BUS_RESULT_TEST_START, OnButtonStart)
END_MESSAGE_MAP()

CVARDOFieldBusTestDlg::CVARDOFieldBusTestDlg(CWnd* pParent)
    : CVARDOBusResultTestDlg(IDD, pParent, "CVARDOFieldBusTestDlg", "VARDOFieldBusTestDlg") {}

// Unlike the application-layer test, the field-bus test catches what its set-up and its "Start"
// throw under its own name.
BOOL CVARDOFieldBusTestDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOFieldBusTestDlg::OnInitDialog", FALSE,
                          [&] { return CVARDOBusResultTestDlg::OnInitDialog(); });
}

void CVARDOFieldBusTestDlg::OnButtonStart() {
    vardo::Guarded("CVARDOFieldBusTestDlg::OnButtonStart", [&] { CVARDOBusResultTestDlg::OnButtonStart(); });
}

// A device that hands back no collection fails the test, as the M-Bus and Modbus tests do.
bool CVARDOFieldBusTestDlg::Initialize() {
    static constexpr const char* kWhere = "CVARDOFieldBusTestDlg::Initialize";
    return vardo::Guarded(kWhere, false, [&] {
        if (!TakeEntryAndConnection(kWhere))
            return false;
        m_pInstruction = TakeInstructionAs<CVARDOFieldInstruction>(kWhere, "Invalid field instruction");
        if (m_pInstruction == nullptr)
            return false;
        CComPtr<IFieldInstruction> server = CreateInstruction<IFieldInstruction>(
            CLSID_FieldInstruction, kWhere, "Failed to create field instruction interface");
        if (!server)
            return false;
        for (int index = 1; index <= m_pInstruction->GetValueConfigCount(); ++index) {
            const CString text = vardo::DecimalText(index);
            if (m_pInstruction->getValueConfigWithIndex(text) == nullptr) {
                LogStep(kWhere, "Failed to get field value config entry");
                return false;
            }
        }
        if (!m_pInstruction->FillTestInstruction(*server))
            return false;
        CComPtr<IFieldDataCollection> collection;
        const CComVariant address(static_cast<INT>(std::atol(m_pEntry->GetAddress())));
        com::ThrowIfFailed(m_pConnection->ReadFieldData(server, address, &collection));
        if (!collection) {
            LogStep(kWhere, "Failed to get field data collection");
            return false;
        }
        CComBSTR answer;
        com::ThrowIfFailed(collection->get_HexData(&answer));
        m_resultField.SetWindowText(CVARDOComValues::Text(answer));
        CComVariant code;
        com::ThrowIfFailed(collection->get_ErrorCode(&code));
        return CVARDOComValues::Number(code) == kFieldBusTestDecoded;
    });
}
