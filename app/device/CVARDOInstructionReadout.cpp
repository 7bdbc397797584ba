// One command of the device program turned into a new model entry whose instruction carries
// every setting of the device's: the entry is created for the command's type code, and the kind
// is read by its bus reader, copies itself from the device object, or is copied property by
// property by the procedures of its family's source. The entry is destroyed on every failure.
#include "app/device/CVARDOInstructionReadout.h"

#include "app/core/CVARDOVariant.h"
#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOCLBusInstruction.h"
#include "app/model/instructions/CVARDOHxCalcInstruction.h"
#include "app/model/instructions/CVARDOSBusInstructionConfig.h"
#include "app/model/instructions/NYXPIDInstruction.h"
#include "app/model/instructions/NYXVARDOCalcExInstruction.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/device/CVARDOLonTimerReaders.h"
#include "app/device/CVARDOMBusReaders.h"
#include "app/device/CVARDOModBusReaders.h"
#include "com/CComBSTR.h"
#include "com/_com_error.h"

#include <memory>

namespace {

using Source = CVARDOInstructionReadout::InstructionSource;
using Texts = CVARDOInstructionReadout::KindTexts;
using Copy = bool (*)(const Source&, const Texts&);

// A kind that copies itself from its device interface.
template <class Device, class Model>
bool CopyBySelf(const Source& source, const Texts& texts, bool (*copy)(Model&, Device*)) {
    // The device object is fetched before the model instruction, and the copy runs only when both
    // exist. The CComPtr holds the device object until the copy is done.
    CComPtr<Device> device = CVARDOInstructionReadout::DeviceInstructionOf<Device>(source, texts);
    if (!device)
        return false;
    Model* model = CVARDOInstructionReadout::ModelInstructionOf<Model>(source, texts);
    if (model == nullptr)
        return false;
    copy(*model, device);
    return true;
}

// Both template arguments are spelled out because they cannot be deduced from a lambda. The lambda
// captures nothing, which is what lets it convert to the plain function pointer CopyBySelf
// expects.
bool CopySBus(const Source& source, const Texts& texts) {
    return CopyBySelf<ISBusInstruction, CVARDOSBusInstructionConfig>(
        source, texts, [](CVARDOSBusInstructionConfig& model, ISBusInstruction* device) {
            return model.UpdateInterface(device, false);
        });
}

bool CopyCLBus(const Source& source, const Texts& texts) {
    return CopyBySelf<ICLBusInstruction, CVARDOCLBusInstruction>(
        source, texts,
        [](CVARDOCLBusInstruction& model, ICLBusInstruction* device) { return model.UpdateInterface(device, FALSE); });
}

bool CopyHx(const Source& source, const Texts& texts) {
    return CopyBySelf<IHXInstruction, CVARDOHxCalcInstruction>(
        source, texts, [](CVARDOHxCalcInstruction& model, IHXInstruction* device) {
            // This model takes a smart pointer, so the raw pointer is wrapped in a temporary one
            // that adds its own reference and releases it again.
            return model.UpdateInterface(CComPtr<IHXInstruction>(device), false);
        });
}

bool CopyCalcEx(const Source& source, const Texts& texts) {
    return CopyBySelf<ICalculatorExInstruction, NYXVARDOCalcExInstruction>(
        source, texts, [](NYXVARDOCalcExInstruction& model, ICalculatorExInstruction* device) {
            // The model takes over the reference it is given.
            device->AddRef();
            // CopyBySelf's CComPtr still releases its own reference afterwards. Without the extra
            // AddRef one reference would be released twice.
            model.ReadFromInstruction(device);
            return true;
        });
}

bool CopyPid(const Source& source, const Texts& texts) {
    return CopyBySelf<INYX_PIDControllerInstruction, NYXPIDInstruction>(
        source, texts, [](NYXPIDInstruction& model, INYX_PIDControllerInstruction* device) {
            return model.UpdateInterface(device, false);
        });
}

// The kinds copied here or by the model, with their three failure texts.
struct CopiedKind {
    // The device's type code, compared with the entry's; codes must be unique in the table because
    // the search stops at the first match.
    int code;
    Copy copy;
    Texts texts;
};

// Adding a kind takes one row here, as long as its code is neither in kReadKinds nor 54, since
// both are handled earlier and would hide the row. Codes 52 and 56 share one copy procedure and
// its texts.
const CopiedKind kCopiedKinds[] = {
    {3,
     &CVARDOInstructionReadout::CopyStateInstruction,
     {"Failed to get state instruction", "Failed to get device state instruction",
      "unknown exception caught by status"}},
    {5,
     &CVARDOInstructionReadout::CopyStateIntegrateInstruction,
     {"Failed to get state instruction", "Failed to get device state instruction",
      "unknown exception caught by status integral"}},
    {13,
     &CopySBus,
     {"Failed to get SBus instruction", "Failed to get SBus instruction", "unknown exception caught by SBus read"}},
    {14,
     &CopyCLBus,
     {"Failed to get CLBus instruction", "Failed to get CLBus instruction", "unknown exception caught by CLBus read"}},
    {50,
     &CVARDOInstructionReadout::CopyCalculatorInstruction,
     {"Failed to get calculator instruction", "Failed to get device calculator instruction",
      "unknown exception caught by calculator"}},
    {51,
     &CVARDOInstructionReadout::CopyTimerInstruction,
     {"Failed to get from unknown timer instruction", "Failed to get timer instruction",
      "unknown exception caught by timer"}},
    {52,
     &CVARDOInstructionReadout::CopyHeatColdMeterInstruction,
     {"Failed to get HCMeter instruction", "Failed to get device HCMeter instruction",
      "unknown exception caught by heatcold meter"}},
    {53,
     &CVARDOInstructionReadout::CopyPeakLoadInstruction,
     {"Failed to get peak load instruction", "Failed to get device peak load instruction",
      "unknown exception caught by peak load optimizer"}},
    {56,
     &CVARDOInstructionReadout::CopyHeatColdMeterInstruction,
     {"Failed to get HCMeter instruction", "Failed to get device HCMeter instruction",
      "unknown exception caught by heatcold meter"}},
    {57,
     &CopyHx,
     {"Failed to get Hx instruction", "Failed to get Hx instruction",
      "unknown exception caught by Hx instruction read"}},
    {58,
     &CopyCalcEx,
     {"Failed to get extended calc instruction", "Failed to get extended calc instruction",
      "unknown exception caught by extended calc read"}},
    {59,
     &CopyPid,
     {"Failed to get PID instruction", "Failed to get PID instruction", "unknown exception caught by PID read"}},
    {100,
     &CVARDOInstructionReadout::CopySwitchInstruction,
     {"Failed to get from unknown switch instruction", "Failed to get switch instruction",
      "unknown exception caught by switch"}},
    {121,
     &CVARDOInstructionReadout::CopySystemMonitoringInstruction,
     {"Failed to get send data instruction", "Failed to get device send data instruction",
      "unknown exception caught by message on working"}},
    {122,
     &CVARDOInstructionReadout::CopyMessageOnCondInstruction,
     {"Failed to get message limit instruction", "Failed to get device email instruction",
      "unknown exception caught by message on cond"}},
    {123,
     &CVARDOInstructionReadout::CopySendDataInstruction,
     {"Failed to get send data instruction", "Failed to get device send data instruction",
      "unknown exception caught by message on data"}},
    {196,
     &CVARDOInstructionReadout::CopyVE24StateInstruction,
     {"Failed to get from unknown ve24 state instruction", "Failed to get ve24 state instruction",
      "unknown exception caught by ve24 state"}},
    {197,
     &CVARDOInstructionReadout::CopyVE24RelayInstruction,
     {"Failed to get from unknown ve24 switch instruction", "Failed to get ve24 switch instruction",
      "unknown exception caught by ve24 switch"}},
    {198,
     &CVARDOInstructionReadout::CopyVE24AnalogInstruction,
     {"Failed to get from unknown ve24 analog instruction", "Failed to get ve24 analog instruction",
      "unknown exception caught by ve24 analog"}},
    {199,
     &CVARDOInstructionReadout::CopyVE24CounterInstruction,
     {"Failed to get from unknown ve24 counter instruction", "Failed to get ve24 counter model instruction",
      "unknown exception caught by ve24 counter"}},
};

// The kinds read by a bus reader, with the text logged when the reader reports failure.
using BusRead = BOOL (*)(IVARDOUnitReadoutHost&, IVardo*, IWorkingTableEntry*, CVARDOWorkTableEntry*);
// Unlike a copied kind, a read kind has a single text, because its reader does the whole job and
// reports just success or failure.
struct ReadKind {
    int code;
    BusRead read;
    const char* failure;
};

// The reader method is a template argument, so each instantiation is an ordinary function that
// fits BusRead and can stand in the table.
template <class Readers, BOOL (Readers::*Reader)(IVardo*, IWorkingTableEntry*, CVARDOWorkTableEntry**)>
BOOL ReadThrough(IVARDOUnitReadoutHost& host, IVardo* root, IWorkingTableEntry* device, CVARDOWorkTableEntry* entry) {
    // The reader object lives for this one call. It is given the address of the local parameter,
    // so if it changed the pointer the caller would not see it; the entry stays with the caller's
    // unique_ptr.
    return (Readers(host).*Reader)(root, device, &entry);
}

// The LON reader takes the entry pointer itself, not a pointer to it, so it does not fit
// ReadThrough and needs its own adapter.
BOOL ReadLon(IVARDOUnitReadoutHost& host, IVardo* root, IWorkingTableEntry* device, CVARDOWorkTableEntry* entry) {
    return CVARDOLonTimerReaders(host).ReadLonBusInstructionFromDeviceCommand(root, device, entry);
}

const ReadKind kReadKinds[] = {
    {10, &ReadThrough<CVARDOMBusReaders, &CVARDOMBusReaders::ReadMbusInstructionFromDeviceCommand>,
     "unknown exception caught by read mbus instruction"},
    {11, &ReadThrough<CVARDOModBusReaders, &CVARDOModBusReaders::ReadModBusInstructionFromDeviceCommand>,
     "unknown exception caught by read mod-bus instruction"},
    {12, &ReadThrough<CVARDOModBusReaders, &CVARDOModBusReaders::ReadModBusTCPInstructionFromDeviceCommand>,
     "unknown exception caught by read mod-bus instruction"},
    {20, &ReadThrough<CVARDOModBusReaders, &CVARDOModBusReaders::ReadFieldInstructionFromDeviceCommand>,
     "unknown exception caught by read field instruction"},
    {28, &ReadLon, "unknown exception caught by read lon-bus instruction"},
    {101, &ReadThrough<CVARDOMBusReaders, &CVARDOMBusReaders::ReadMbusSpecialInstructionFromDeviceCommand>,
     "unknown exception caught by read mbus special instruction"},
};

// Kept out of kReadKinds because its reader also needs the program table, for which BusRead has no
// parameter.
constexpr int kMultiTimerCode = 54;

} // namespace

void CVARDOInstructionReadout::LogInstructionFailure(const char* text) {
    vardo::LogFailure(CString("CVARDOManagerView::ReadWorkTableEntryFromDevice - ") + text);
}

// A failed call throws, while a call that succeeds without giving an object returns an empty
// pointer, so callers have to check it.
CComPtr<IUnknown> CVARDOInstructionReadout::DeviceInstructionObject(const InstructionSource& source) {
    CComPtr<IUnknown> object;
    com::ThrowIfFailed(source.device.get_Instruction(&object));
    return object;
}

CString CVARDOInstructionReadout::ReferencedLabel(IWorkingTableSet* table, long id, bool withUnit) {
    // Only ids 1 to 999 are looked up; 0, negative ids and 1000 upwards give an empty text without
    // asking the device.
    if (table == nullptr || id <= 0 || id >= 1000)
        return CString();
    CComPtr<IWorkingTableEntry> referenced;
    com::ThrowIfFailed(table->GetWithID(CVARDOVariant().FromLong(id), &referenced));
    // An id the table does not know gives an empty text too, but a failed COM call throws.
    if (!referenced)
        return CString();
    CComBSTR name;
    com::ThrowIfFailed(referenced->get_Name(&name));
    CString label(name.m_str);
    if (!withUnit)
        return label;
    CComBSTR unit;
    com::ThrowIfFailed(referenced->get_Unit(&unit));
    // For the name "Pump" and the unit "kW" this gives "Pump [kW]"; an empty unit still leaves the
    // brackets, "Pump []".
    return label + " [" + CString(unit.m_str) + "]";
}

// The caller owns the returned entry and must expect nullptr. The type code picks one of four
// ways: a bus reader, the multi timer reader, a copy procedure, or no read at all.
CVARDOWorkTableEntry* CVARDOInstructionReadout::ReadWorkTableEntryFromDevice(CComPtr<IVardo>& root,
                                                                             CComPtr<IWorkingTableSet> table,
                                                                             CComPtr<IWorkingTableEntry>& entry,
                                                                             CVARDOWorkTable* owner) {
    WorkingTableType type{};
    com::ThrowIfFailed(entry->get_Type(&type));
    const int code = static_cast<int>(type);
    // The unique_ptr owns the entry until release(), so each early return and any exception
    // destroys a half-filled entry.
    auto created = std::make_unique<CVARDOWorkTableEntry>(owner, code);
    for (const ReadKind& kind : kReadKinds)
        if (kind.code == code) {
            // No try block surrounds the readers here: an exception that leaves one passes on to
            // the caller, whereas one from a copy procedure is caught below.
            if (!kind.read(m_host, root.p, entry.p, created.get())) {
                LogInstructionFailure(kind.failure);
                return nullptr;
            }
            return created.release();
        }
    if (code == kMultiTimerCode) {
        if (!CVARDOLonTimerReaders(m_host).ReadMultiTimerInstructionFromDeviceCommand(root.p, table.p, entry.p,
                                                                                      created.get())) {
            LogInstructionFailure("unknown exception caught by read multi timer instruction");
            return nullptr;
        }
        return created.release();
    }
    // The source borrows its pointers and the new entry for the duration of the copy, so a copy
    // procedure must not keep it.
    const InstructionSource source{root.p, table.p, *entry, code, *created};
    for (const CopiedKind& kind : kCopiedKinds)
        if (kind.code == code) {
            bool copied = false;
            try {
                // If the procedure throws, copied stays false, the kind's exception text is logged
                // and nullptr is returned. A plain false is not logged again here.
                copied = kind.copy(source, kind.texts);
            } catch (...) {
                LogInstructionFailure(kind.texts.exception);
            }
            return copied ? created.release() : nullptr;
        }
    // A code in neither table, such as 55, is no failure: the entry is returned as its constructor
    // built it, with no settings read from the device.
    return created.release();
}

// The instruction belongs to the entry being built, so what a copy procedure writes through this
// pointer ends up in the entry that is returned.
CVARDOInstruction* CVARDOInstructionReadout::ModelInstruction(const InstructionSource& source) {
    return source.entry.GetInstruction();
}
