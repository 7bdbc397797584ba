#include "app/ui/dialogs/bustests/CVARDOMBusApplicationTestDlg.h"

#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOMbusSyncInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/core/CVARDOComValues.h"
#include "com/CComBSTR.h"
#include "com/_com_error.h"

#include <cstdlib>

CVARDOMBusApplicationTestDlg::CVARDOMBusApplicationTestDlg(CWnd* pParent)
    : CVARDOBusResultTestDlg(IDD, pParent, "CVARDOMBusApplicationTestDlg", "VARDOMBusApplicationTestDlg") {}

bool CVARDOMBusApplicationTestDlg::Initialize() {
    static constexpr const char* kWhere = "CVARDOMBusApplicationTestDlg::Initialize";
    return vardo::Guarded(kWhere, false, [&] {
        if (!TakeEntryAndConnection(kWhere))
            return false;
        m_pInstruction = TakeInstructionAs<CVARDOMbusSyncInstruction>(kWhere, "Invalid mbus application instruction");
        if (m_pInstruction == nullptr)
            return false;
        CComPtr<IMBusSpecialInstruction> server = CreateInstruction<IMBusSpecialInstruction>(
            CLSID_MBusSpecialInstruction, kWhere, "Failed to create MBus special instruction interface");
        if (!server)
            return false;
        FillTelegram(*server);
        CComBSTR reply;
        com::ThrowIfFailed(m_pConnection->TestMBusSpecial(server, &reply));
        m_resultField.SetWindowText(CVARDOComValues::Text(reply));
        return reply.Length() != 0;
    });
}

// A is decimal, C and CI hexadecimal; the port only for firmware that knows it.
void CVARDOMBusApplicationTestDlg::FillTelegram(IMBusSpecialInstruction& server) {
    const auto hexShort = [&](const CString& text) {
        return static_cast<short>(m_conversions.ConvertHexStringToInt(text));
    };
    com::ThrowIfFailed(server.put_A_Field(m_variant.FromShort(static_cast<short>(std::atoi(m_pInstruction->GetA())))));
    com::ThrowIfFailed(server.put_C_Field(m_variant.FromShort(hexShort(m_pInstruction->GetC()))));
    com::ThrowIfFailed(server.put_CI_Field(m_variant.FromShort(hexShort(m_pInstruction->GetCI()))));
    com::ThrowIfFailed(server.put_Baud(m_variant.FromLong(std::atol(m_pInstruction->GetBaud()))));
    CComBSTR userData(static_cast<const char*>(m_pInstruction->GetUserData()));
    com::ThrowIfFailed(server.put_UserData(userData));
    if (FirmwareNumber() >= kMBusPortFirmware)
        com::ThrowIfFailed(server.put_Port(m_variant.FromByte(MBusPortNumber(m_pInstruction->GetPort()))));
}
