// The LON read (type 28) and multi-function timer (type 54) commands of the device's working
// table read into their model instructions.
#include "app/device/CVARDOLonTimerReaders.h"

#include "app/core/CVARDOComValues.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/device/IVARDOUnitDocument.h"
#include "app/model/instructions/CVARDOLONBusInstruction.h"
#include "app/model/instructions/CVARDOLONBusValueConfig.h"
#include "app/model/instructions/CVARDOMultiTimerInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/device/ServerInstruction.h"

namespace {

using namespace vardo::readout;

// Signal ids below this one name a command of the program.
constexpr long kFirstNonCommandId = 1000;

CString SnvtName(IVardo* root, const CComVariant& type) {
    if (root == nullptr)
        return CString();
    CComBSTR name;
    com::ThrowIfFailed(root->GetSNVTname(type, &name));
    return zuk::CStringUtility::bstrToCString(name);
}

// The value at `position` of the device's list; false, logged, when the device refuses it.
bool ReadLonValue(ILONInstruction& server, IVardo* root, long position, CVARDOLONBusInstruction& instruction) {
    CComVariant index, type, unit, found;
    CComBSTR name;
    com::ThrowIfFailed(server.GetValue(CComVariant(static_cast<INT>(position)), &index, &type, &unit, &name, &found));
    if (!CVARDOComValues::Flag(found)) {
        CString text;
        text.Format("CVARDOManagerView::ReadLonBusInstructionFromDeviceCommand - Failed to get LON-Bus value from "
                    "position: %i",
                    static_cast<int>(position));
        vardo::LogFailure(text);
        return false;
    }
    CComVariant indexByte;
    com::ThrowIfFailed(indexByte.ChangeType(VT_UI1, &index));
    auto* config = new CVARDOLONBusValueConfig;
    config->SetPosition(vardo::DecimalText(static_cast<int>(position)));
    config->SetIndex(vardo::DecimalText(indexByte.bVal));
    config->SetSnvtType(SnvtName(root, type));
    config->SetName(zuk::CStringUtility::bstrToCString(name));
    if (!instruction.AddValueConfig(config))
        delete config;
    return true;
}

CString SignalName(IWorkingTableSet* table, long signal) {
    if (table == nullptr || signal <= 0 || signal >= kFirstNonCommandId)
        return CString();
    CComPtr<IWorkingTableEntry> command;
    com::ThrowIfFailed(table->GetWithID(CComVariant(static_cast<INT>(signal)), &command));
    return command ? Text([&](BSTR* text) { return command->get_Name(text); }) : CString();
}

} // namespace

BOOL CVARDOLonTimerReaders::ReadLonBusInstructionFromDeviceCommand(IVardo*, IWorkingTableEntry* deviceEntry,
                                                                   CVARDOWorkTableEntry* entry) {
    return zuk::Guarded(
        "CVARDOManagerView::ReadLonBusInstructionFromDeviceCommand - unknown exception caught by read lon-bus "
        "instruction",
        FALSE, [&]() -> BOOL {
            CComQIPtr<ILONInstruction> lon = TypedInstruction<ILONInstruction>(
                *deviceEntry,
                "CVARDOManagerView::ReadLonBusInstructionFromDeviceCommand - Failed to get unknown LON-Bus instruction",
                "CVARDOManagerView::ReadLonBusInstructionFromDeviceCommand - Failed to get LON-Bus instruction");
            if (!lon)
                return FALSE;
            ILONInstruction& server = *lon.p;
            CString neuronId = Text([&](BSTR* text) { return server.get_NeuronID(text); });
            auto* instruction = EntryInstruction<CVARDOLONBusInstruction>(entry);
            if (instruction == nullptr) {
                vardo::LogFailure("CVARDOManagerView::ReadLonBusInstructionFromDeviceCommand - Failed to get device "
                                  "LON-Bus instruction");
                return FALSE;
            }
            neuronId.Trim();
            instruction->SetNeuronId(neuronId);
            const long count = Long([&](VARIANT* v) { return server.get_ValueCount(v); });
            IVARDOUnitDocument* document = m_host.UnitDocument();
            const CComPtr<IVardo> root = document != nullptr ? document->getVardo() : CComPtr<IVardo>();
            for (long position = 0; position < count; ++position) {
                if (!ReadLonValue(server, root.p, position, *instruction))
                    return FALSE;
            }
            return TRUE;
        });
}

BOOL CVARDOLonTimerReaders::ReadMultiTimerInstructionFromDeviceCommand(IVardo*, IWorkingTableSet* deviceTable,
                                                                       IWorkingTableEntry* deviceEntry,
                                                                       CVARDOWorkTableEntry* entry) {
    return zuk::Guarded(
        "CVARDOManagerView::ReadMultiTimerInstructionFromDeviceCommand - unknown exception caught by read multi timer "
        "instruction",
        FALSE, [&]() -> BOOL {
            constexpr const char* kNoTimer =
                "CVARDOManagerView::ReadMultiTimerInstructionFromDeviceCommand - Failed to get multi timer instruction";
            CComQIPtr<IMultiFunctionTimer> timer =
                TypedInstruction<IMultiFunctionTimer>(*deviceEntry, kNoTimer, kNoTimer);
            if (!timer)
                return FALSE;
            IMultiFunctionTimer& server = *timer.p;
            const bool time1IsId = Byte([&](VARIANT* v) { return server.get_Time_1_isID(v); }) == 1;
            const bool time2IsId = Byte([&](VARIANT* v) { return server.get_Time_2_isID(v); }) == 1;
            EN_MICROTIMER_TYPE type{};
            com::ThrowIfFailed(server.GetTimerType(&type));
            const CString typeName = CVARDOMultiTimerInstruction::GetTypeName(static_cast<int>(type));
            const long signal = Word([&](VARIANT* v) { return server.get_SignalID(v); });
            const CString signalName = SignalName(deviceTable, signal);
            const CString time1 = vardo::DecimalText(Word([&](VARIANT* v) { return server.get_Time_1(v); }));
            const CString time2 = vardo::DecimalText(Word([&](VARIANT* v) { return server.get_Time_2(v); }));
            const BYTE resolutionByte = Byte([&](VARIANT* v) { return server.get_Resolution(v); });
            const CString resolution =
                resolutionByte == '0' ? "DEF_SECONDS" : (resolutionByte == '1' ? "DEF_MILLISECONDS" : "");
            const CString startStatus = CVARDOMultiTimerInstruction::GetStartStatusName(
                Byte([&](VARIANT* v) { return server.get_StartStatus(v); }));
            auto* instruction = EntryInstruction<CVARDOMultiTimerInstruction>(entry);
            if (instruction == nullptr) {
                vardo::LogFailure("CVARDOManagerView::ReadMultiTimerInstructionFromDeviceCommand - Failed to get "
                                  "program multi timer instruction");
                return FALSE;
            }
            instruction->SetType(typeName);
            instruction->SetSignalId(vardo::DecimalText(static_cast<int>(signal)));
            instruction->SetSignalName(signalName);
            instruction->SetResolution(resolution);
            instruction->SetTime1(time1);
            instruction->SetTime2(time2);
            instruction->SetTime1IsId(time1IsId);
            instruction->SetTime2IsId(time2IsId);
            instruction->SetStartStatus(startStatus);
            return TRUE;
        });
}
