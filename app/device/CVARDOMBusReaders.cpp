// The M-Bus commands of the device's working table read into their model instructions: the meter
// read (type 10) and the synchronisation telegram (type 101). Every property is read before the
// model is touched, so a failure leaves the new instruction as it was created.
#include "app/device/CVARDOMBusReaders.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/model/instructions/CVARDOMBusPort.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/model/instructions/CVARDOMbusSyncInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/device/ServerInstruction.h"

namespace {

using namespace vardo::readout;

constexpr int kPortFirmware = 2023;
constexpr int kSyncTimeStampFirmware = 2024;

// The port name of the device's code; `start` for a code of no port.
CString MBusPortName(BYTE code, const CString& start) {
    return code <= 2 ? CVARDOMBusPort::NameOf(vardo::DecimalText(code)) : start;
}

} // namespace

CString CVARDOMBusReaders::GetBracketHexText(char c) {
    if (c == '{')
        return "7B";
    if (c == '[')
        return "5B";
    return CString();
}

BOOL CVARDOMBusReaders::ReadMbusInstructionFromDeviceCommand(IVardo*, IWorkingTableEntry* deviceEntry,
                                                             CVARDOWorkTableEntry** entry) {
    return zuk::Guarded(
        "CVARDOManagerView::ReadMbusInstructionFromDeviceCommand - unknown exception caught by read mbus instruction",
        FALSE, [&]() -> BOOL {
            CComQIPtr<IMBusInstruction> mbus = TypedInstruction<IMBusInstruction>(
                *deviceEntry,
                "CVARDOManagerView::ReadMbusInstructionFromDeviceCommand - Failed to get unknown mbus instruction",
                "CVARDOManagerView::ReadMbusInstructionFromDeviceCommand - Failed to get Mbus instruction");
            if (!mbus)
                return FALSE;
            IMBusInstruction& server = *mbus.p;
            const bool synchronise = m_unit.m_nFirmwareVersion >= kSyncTimeStampFirmware &&
                                     Flag([&](VARIANT* v) { return server.get_UseTimeStampFromSync(v); });
            const CString address = vardo::DecimalText(Long([&](VARIANT* v) { return server.get_Address(v); }));
            const CString baud = vardo::DecimalText(Long([&](VARIANT* v) { return server.get_Baud(v); }));
            CString port = "DEF_DAFAULT";
            if (m_unit.m_nFirmwareVersion >= kPortFirmware)
                port = MBusPortName(Byte([&](VARIANT* v) { return server.get_Port(v); }), port);
            const CString version = FormatByteAsHex(Byte([&](VARIANT* v) { return server.get_Version(v); }));
            const CString medium = FormatByteAsHex(Byte([&](VARIANT* v) { return server.get_Medium(v); }));
            const CString page =
                GetBracketHexText(static_cast<char>(Byte([&](VARIANT* v) { return server.get_Page(v); })));
            const CString vendor = VariantText([&](VARIANT* v) { return server.get_Vendor(v); });
            const bool secondary = Flag([&](VARIANT* v) { return server.get_Secondary(v); });

            auto* instruction = EntryInstruction<CVARDOMbusInstruction>(entry);
            if (instruction == nullptr) {
                vardo::LogFailure(
                    "CVARDOManagerView::ReadMbusInstructionFromDeviceCommand - Failed to get mbus entry instruction");
                return FALSE;
            }
            instruction->SetAddress(address);
            instruction->SetVersion(version);
            instruction->SetMedium(medium);
            instruction->SetPage(page);
            instruction->SetBaud(baud);
            instruction->SetPort(port);
            instruction->SetManufacturer(vendor);
            instruction->SetSynchronise(synchronise ? 1 : 0);
            instruction->SetSecondary(secondary ? 1 : 0);
            instruction->SetPrimary(secondary ? 0 : 1);
            return TRUE;
        });
}

BOOL CVARDOMBusReaders::ReadMbusSpecialInstructionFromDeviceCommand(IVardo*, IWorkingTableEntry* deviceEntry,
                                                                    CVARDOWorkTableEntry** entry) {
    return zuk::Guarded(
        "CVARDOManagerView::ReadMbusSpecialInstructionFromDeviceCommand - unknown exception "
        "caught by read mbus special instruction",
        FALSE, [&]() -> BOOL {
            CComQIPtr<IMBusSpecialInstruction> sync = TypedInstruction<IMBusSpecialInstruction>(
                *deviceEntry,
                "CVARDOManagerView::ReadMbusSpecialInstructionFromDeviceCommand - Failed to get "
                "unknown mbus synchronize instruction",
                "CVARDOManagerView::ReadMbusSpecialInstructionFromDeviceCommand - Failed to get "
                "Mbus Syncronize instruction");
            if (!sync)
                return FALSE;
            IMBusSpecialInstruction& server = *sync.p;
            const CString a = vardo::DecimalText(Long([&](VARIANT* v) { return server.get_A_Field(v); }));
            const CString c =
                FormatIntAsHex(static_cast<unsigned>(Long([&](VARIANT* v) { return server.get_C_Field(v); })));
            const CString ci =
                FormatIntAsHex(static_cast<unsigned>(Long([&](VARIANT* v) { return server.get_CI_Field(v); })));
            const CString baud = vardo::DecimalText(Long([&](VARIANT* v) { return server.get_Baud(v); }));
            const CString userData = Text([&](BSTR* text) { return server.get_UserData(text); });
            CString port;
            if (m_unit.m_nFirmwareVersion >= kPortFirmware)
                port = MBusPortName(Byte([&](VARIANT* v) { return server.get_Port(v); }), port);

            auto* instruction = EntryInstruction<CVARDOMbusSyncInstruction>(entry);
            if (instruction == nullptr) {
                vardo::LogFailure("CVARDOManagerView::ReadMbusSpecialInstructionFromDeviceCommand - "
                                  "Failed to get mbus syncronize entry instruction");
                return FALSE;
            }
            instruction->SetA(a);
            instruction->SetC(c);
            instruction->SetCI(ci);
            instruction->SetPort(port);
            instruction->SetBaud(baud);
            instruction->SetUserData(userData);
            return TRUE;
        });
}
