// One command of the device program turned into a new model entry whose instruction carries
// every setting of the device's: the entry is created for the command's type code, and the kind
// is read by its bus reader (CVARDOMBusReaders, CVARDOModBusReaders, CVARDOLonTimerReaders),
// copies itself from the device object, or is copied property by property by the procedures of
// its family's source (CVARDOInstructionReadoutCalc, CVARDOInstructionReadoutSwitch and
// CVARDOInstructionReadoutMessage).
#pragma once

#include "afx/CString.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/CDateTime.h"

class CVARDOInstruction;
class CVARDOWorkTable;
class CVARDOWorkTableEntry;
class IVARDOUnitReadoutHost;

class CVARDOInstructionReadout {
public:
    // "unbegrenzt": the end of a timer that never ends.
    static constexpr UINT kTextUnlimited = 33150;

    explicit CVARDOInstructionReadout(IVARDOUnitReadoutHost& host) : m_host(host) {}

    // Null (logged) when the command cannot be read; the caller owns the entry.
    CVARDOWorkTableEntry* ReadWorkTableEntryFromDevice(CComPtr<IVardo>& root, CComPtr<IWorkingTableSet> table,
                                                       CComPtr<IWorkingTableEntry>& entry, CVARDOWorkTable* owner);
    static CString GetCalcDefFunctionFromVardoLibFunction(int function);
    // Both times as texts: a date timer's as dates, a weekly timer's as HH:MM:SS.
    static BOOL FormatTimerTimes(BOOL dateTimer, const zuk::CDateTime& start, const zuk::CDateTime& end,
                                 CString& startText, CString& endText);
    // The display text of a calculator operator character; empty for one that is none.
    static CString GetOperatorText(char op);

    // What a kind's copy reads from and writes into, and its three failure texts (no device
    // interface, no model instruction of the kind's class, an exception).
    struct InstructionSource {
        IVardo* root;
        IWorkingTableSet* table;
        IWorkingTableEntry& device;
        int type;
        CVARDOWorkTableEntry& entry;
    };
    struct KindTexts {
        const char* noInterface;
        const char* noInstruction;
        const char* exception;
    };
    static void LogInstructionFailure(const char* text);
    static CComPtr<IUnknown> DeviceInstructionObject(const InstructionSource& source);
    static CVARDOInstruction* ModelInstruction(const InstructionSource& source);
    // The device instruction's interface of the kind; null after the kind's first text.
    template <class Device>
    static CComPtr<Device> DeviceInstructionOf(const InstructionSource& source, const KindTexts& texts) {
        CComPtr<IUnknown> object = DeviceInstructionObject(source);
        CComPtr<Device> device;
        if (object)
            object.QueryInterface(&device);
        if (!device)
            LogInstructionFailure(texts.noInterface);
        return device;
    }
    // The new entry's instruction when it is of the kind's class; null after the second text.
    template <class Model> static Model* ModelInstructionOf(const InstructionSource& source, const KindTexts& texts) {
        Model* model = dynamic_cast<Model*>(ModelInstruction(source));
        if (model == nullptr)
            LogInstructionFailure(texts.noInstruction);
        return model;
    }
    // The label of the entry a kind refers to by ID: its name, with " [unit]" when `withUnit`;
    // empty for an ID outside 1 to 999 or one the device program does not hold.
    static CString ReferencedLabel(IWorkingTableSet* table, long id, bool withUnit);
    // The copies of the kinds, one per kind; false after their failure text.
    static bool CopyStateInstruction(const InstructionSource& source, const KindTexts& texts);
    static bool CopyStateIntegrateInstruction(const InstructionSource& source, const KindTexts& texts);
    static bool CopyCalculatorInstruction(const InstructionSource& source, const KindTexts& texts);
    static bool CopyHeatColdMeterInstruction(const InstructionSource& source, const KindTexts& texts);
    static bool CopyPeakLoadInstruction(const InstructionSource& source, const KindTexts& texts);
    static bool CopyTimerInstruction(const InstructionSource& source, const KindTexts& texts);
    static bool CopySwitchInstruction(const InstructionSource& source, const KindTexts& texts);
    static bool CopyVE24StateInstruction(const InstructionSource& source, const KindTexts& texts);
    static bool CopyVE24RelayInstruction(const InstructionSource& source, const KindTexts& texts);
    static bool CopyVE24AnalogInstruction(const InstructionSource& source, const KindTexts& texts);
    static bool CopyVE24CounterInstruction(const InstructionSource& source, const KindTexts& texts);
    static bool CopySystemMonitoringInstruction(const InstructionSource& source, const KindTexts& texts);
    static bool CopyMessageOnCondInstruction(const InstructionSource& source, const KindTexts& texts);
    static bool CopySendDataInstruction(const InstructionSource& source, const KindTexts& texts);

private:
    IVARDOUnitReadoutHost& m_host;
};
