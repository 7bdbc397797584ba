// The Modbus RTU (type 11), Modbus TCP (type 12) and field-bus (type 20) commands of the device's
// working table read into their model instructions. The scalar properties are all read before
// the model is touched; the value lists follow, their units named by the root object.
#include "app/device/CVARDOModBusReaders.h"
#include "app/core/CVARDOVariant.h"

#include "app/core/Guard.h"
#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/NumberText.h"
#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDOFieldValueConfig.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOModBusTCPInstruction.h"
#include "app/model/instructions/CVARDOModBusValueConfig.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/device/ServerInstruction.h"

namespace {

using namespace vardo::readout;

CString UnitText(IVardo& root, const CComVariant& code) {
    CComBSTR unit;
    com::ThrowIfFailed(root.GetUnit(CVARDOVariant().FromUnitCode(code), &unit));
    return zuk::CStringUtility::bstrToCString(unit);
}

// A one-character text of the byte; empty for the byte 0.
CString Character(BYTE byte) {
    return byte != 0 ? CString(static_cast<char>(byte)) : CString();
}

struct ModBusScalars {
    int inverted = 0;
    long count = 0;
    CString address;
    CString baud;
    CString wordSize;
    int preCommand = 0;
    CString hysteresis;
    CString function;
    CString parameterIndex;
    CString parity;
    CString transportLayer;
};

ModBusScalars ReadModBusScalars(IModBusInstruction& server) {
    ModBusScalars values;
    values.inverted = ValueWord([&](VARIANT* v) { return server.get_InvertedValue(v); }) != 0 ? 1 : 0;
    values.count = Long([&](VARIANT* v) { return server.get_ValueCount(v); });
    values.address = vardo::DecimalText(Long([&](VARIANT* v) { return server.get_Address(v); }));
    values.baud = vardo::DecimalText(Long([&](VARIANT* v) { return server.get_Baud(v); }));
    values.wordSize = vardo::DecimalText(Long([&](VARIANT* v) { return server.get_WordSize(v); }));
    const BYTE preCommand = Byte([&](VARIANT* v) { return server.get_PreCommand(v); });
    values.preCommand = preCommand >= '0' ? preCommand - '0' : 0;
    values.hysteresis = ThreeDecimals(Float([&](VARIANT* v) { return server.get_Hysteresis(v); }));
    values.function =
        CVARDOModBusInstruction::GetFunctionText(Word([&](VARIANT* v) { return server.get_Function(v); }));
    values.parameterIndex = vardo::DecimalText(Word([&](VARIANT* v) { return server.get_ParameterIndex(v); }));
    values.parity = CVARDOModBusInstruction::GetParityText(
        static_cast<char>(Byte([&](VARIANT* v) { return server.get_Parity(v); })));
    values.transportLayer = CVARDOModBusInstruction::GetTransportLayerText(
        static_cast<char>(Byte([&](VARIANT* v) { return server.get_TransportLayer(v); })));
    return values;
}

void WriteModBusScalars(CVARDOModBusInstruction& instruction, const ModBusScalars& values) {
    instruction.SetInvertedValue(values.inverted);
    instruction.SetWordSize(values.wordSize);
    instruction.SetBaud(values.baud);
    instruction.SetFunction(values.function);
    instruction.SetAddress(values.address);
    instruction.SetParameterIndex(values.parameterIndex);
    instruction.SetParity(values.parity);
    instruction.SetValueCount(vardo::DecimalText(static_cast<int>(values.count)));
    instruction.SetHysteresis(values.hysteresis);
    instruction.SetPreCommand(values.preCommand);
    instruction.SetTransportLayer(values.transportLayer);
}

void ReadModBusValues(IModBusInstruction& server, IVardo& root, long count, CVARDOModBusInstruction& instruction) {
    for (long position = 0; position < count; ++position) {
        const CComVariant at(static_cast<INT>(position));
        const CString name = Text([&](BSTR* text) { return server.get_ValueNameAt(at, text); });
        CComVariant unitCode;
        com::ThrowIfFailed(server.get_ValueUnitAt(at, &unitCode));
        EN_VALUE_TYPE type{};
        com::ThrowIfFailed(server.get_ValueDIFAt(at, &type));
        const long factor = Long([&](VARIANT* v) { return server.get_ValueFactorAt(at, v); });
        const CString unit = UnitText(root, unitCode);
        auto* config = new CVARDOModBusValueConfig;
        config->SetIndex(vardo::DecimalText(static_cast<int>(position + 1)));
        config->SetName(name);
        config->SetUnit(unit);
        config->SetType(CVARDOInstruction::GetValueTypeName(static_cast<int>(type)));
        config->SetFactor(vardo::DecimalText(static_cast<int>(factor)));
        if (!instruction.AddValueConfig(config))
            delete config;
    }
}

struct FieldScalars {
    long count = 0;
    CString baud;
    CString command;
    int write = 0;
    int checksum = 0;
    CString expectedResult;
    CString deviceType;
    CString preCommand;
    CString hysteresis;
};

// Reads 1 to 9; the field-2 flag is read while the model is written.
FieldScalars ReadFieldScalars(IFieldInstruction& server, CVARDOManagerAppCore* app) {
    FieldScalars values;
    values.count = Long([&](VARIANT* v) { return server.get_ValueCount(v); });
    values.baud = vardo::DecimalText(Long([&](VARIANT* v) { return server.get_Baud(v); }));
    values.command = Text([&](BSTR* text) { return server.get_Command(text); });
    values.write = ValueWord([&](VARIANT* v) { return server.get_Write(v); }) == 1 ? 1 : 0;
    values.checksum = ValueWord([&](VARIANT* v) { return server.get_Checksum(v); }) == 1 ? 1 : 0;
    values.expectedResult = Character(Byte([&](VARIANT* v) { return server.get_ExpectedResult(v); }));
    const CString deviceType = Character(Byte([&](VARIANT* v) { return server.get_DeviceType(v); }));
    const CString preCommand = Character(Byte([&](VARIANT* v) { return server.get_PreCommand(v); }));
    values.deviceType = app->GetFieldDefDeviceTypeFromStringDeviceType(deviceType);
    values.preCommand = app->GetFieldDefPreCommandFromStringPreCommand(preCommand);
    values.hysteresis = ThreeDecimals(Float([&](VARIANT* v) { return server.get_Hysteresis(v); }));
    return values;
}

void ReadFieldValues(IFieldInstruction& server, IVardo& root, long count, CVARDOFieldInstruction& instruction) {
    for (long position = 0; position < count; ++position) {
        const CComVariant at(static_cast<INT>(position));
        const CString name = Text([&](BSTR* text) { return server.get_ValueNameAt(at, text); });
        CComVariant unitCode;
        com::ThrowIfFailed(server.get_ValueUnitAt(at, &unitCode));
        const float factor = Float([&](VARIANT* v) { return server.get_ValueFactorAt(at, v); });
        const float offset = Float([&](VARIANT* v) { return server.get_ValueOffsetAt(at, v); });
        const CString unit = UnitText(root, unitCode);
        auto* config = new CVARDOFieldValueConfig;
        config->SetIndex(vardo::DecimalText(static_cast<int>(position + 1)));
        config->SetName(name);
        config->SetUnit(unit);
        config->SetOffset(ThreeDecimals(offset));
        config->SetFactor(ThreeDecimals(factor));
        if (!instruction.AddValueConfig(config))
            delete config;
    }
}

} // namespace

BOOL CVARDOModBusReaders::ReadModBusInstructionFromDeviceCommand(IVardo* root, IWorkingTableEntry* deviceEntry,
                                                                 CVARDOWorkTableEntry** entry) {
    return zuk::Guarded(
        "CVARDOManagerView::ReadModBusInstructionFromDeviceCommand - unknown exception caught by read mod-bus "
        "instruction",
        FALSE, [&]() -> BOOL {
            CComQIPtr<IModBusInstruction> modbus = TypedInstruction<IModBusInstruction>(
                *deviceEntry,
                "CVARDOManagerView::ReadModBusInstructionFromDeviceCommand - Failed to get unknown mod-bus instruction",
                "CVARDOManagerView::ReadModBusInstructionFromDeviceCommand - Failed to get mod-bus instruction");
            if (!modbus)
                return FALSE;
            const ModBusScalars values = ReadModBusScalars(*modbus.p);
            if (values.function.IsEmpty()) {
                vardo::LogFailure(
                    "CVARDOManagerView::ReadModBusInstructionFromDeviceCommand - Failed to get mod-bus function");
                return FALSE;
            }
            auto* instruction = EntryInstruction<CVARDOModBusInstruction>(entry);
            if (instruction == nullptr) {
                vardo::LogFailure(
                    "CVARDOManagerView::ReadModBusInstructionFromDeviceCommand - Failed to get program instruction");
                return FALSE;
            }
            WriteModBusScalars(*instruction, values);
            ReadModBusValues(*modbus.p, *root, values.count, *instruction);
            return TRUE;
        });
}

BOOL CVARDOModBusReaders::ReadModBusTCPInstructionFromDeviceCommand(IVardo* root, IWorkingTableEntry* deviceEntry,
                                                                    CVARDOWorkTableEntry** entry) {
    return zuk::Guarded(
        "CVARDOManagerView::ReadModBusTCPInstructionFromDeviceCommand - unknown exception caught by read mod-bus "
        "instruction",
        FALSE, [&]() -> BOOL {
            CComQIPtr<IModbusTCPInstruction> modbus = TypedInstruction<IModbusTCPInstruction>(
                *deviceEntry,
                "CVARDOManagerView::ReadModBusTCPInstructionFromDeviceCommand - Failed to get unknown mod-bus "
                "instruction",
                "CVARDOManagerView::ReadModBusTCPInstructionFromDeviceCommand - Failed to get mod-bus TCP instruction");
            if (!modbus)
                return FALSE;
            auto* instruction = EntryInstruction<CVARDOModBusTCPInstruction>(entry);
            if (instruction == nullptr) {
                vardo::LogFailure(
                    "CVARDOManagerView::ReadModBusTCPInstructionFromDeviceCommand - Failed to get program instruction");
                return FALSE;
            }
            instruction->ReadFromInstructionInterface(CComPtr<IModbusTCPInstruction>(modbus.p), CComPtr<IVardo>(root));
            return TRUE;
        });
}

BOOL CVARDOModBusReaders::ReadFieldInstructionFromDeviceCommand(IVardo* root, IWorkingTableEntry* deviceEntry,
                                                                CVARDOWorkTableEntry** entry) {
    return zuk::Guarded(
        "CVARDOManagerView::ReadFieldInstructionFromDeviceCommand - unknown exception caught by read field instruction",
        FALSE, [&]() -> BOOL {
            CComQIPtr<IFieldInstruction> field = TypedInstruction<IFieldInstruction>(
                *deviceEntry,
                "CVARDOManagerView::ReadFieldInstructionFromDeviceCommand - Failed to get unknown field instruction",
                "CVARDOManagerView::ReadFieldInstructionFromDeviceCommand - Failed to get Field instruction");
            if (!field)
                return FALSE;
            IFieldInstruction& server = *field.p;
            CVARDOManagerAppCore* app = CVARDOManagerAppCore::GetApp();
            if (app == nullptr) {
                vardo::LogFailure(
                    "CVARDOManagerView::ReadFieldInstructionFromDeviceCommand - Failed to get main application");
                return FALSE;
            }
            const FieldScalars values = ReadFieldScalars(server, app);
            auto* instruction = EntryInstruction<CVARDOFieldInstruction>(entry);
            if (instruction == nullptr) {
                vardo::LogFailure("CVARDOManagerView::ReadFieldInstructionFromDeviceCommand - Failed to get program "
                                  "field instruction");
                return FALSE;
            }
            instruction->SetWrite(values.write);
            instruction->SetBaud(values.baud);
            instruction->SetChecksum(values.checksum);
            instruction->SetCommand(values.command);
            instruction->SetHysteresis(values.hysteresis);
            instruction->SetPreCommand(values.preCommand);
            instruction->SetDeviceType(values.deviceType);
            instruction->SetExpectedResult(values.expectedResult);
            instruction->SetField2(ValueWord([&](VARIANT* v) { return server.get_UseField2(v); }) == 1 ? 1 : 0);
            instruction->SetValueCount(vardo::DecimalText(static_cast<int>(values.count)));
            ReadFieldValues(server, *root, values.count, *instruction);
            return TRUE;
        });
}
