#include "devicecom/objects/CWorkingTableEntry.h"

#include "afx/CByteArray.h"
#include "afx/CStringArray.h"
#include "com/ComApi.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/CVardoCommon.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/objects/RecordNumbers.h"
#include "win/Message.h"
#include "zukcommon/CVariantUtilities.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using QXL_VARDO::CVardoCommon;
using QXL_VARDO::Guarded;
using QXL_VARDO::LogFormat;
using QXL_VARDO::LogLine;
using zuk::CMonitor;

namespace {

// Flag bits of header byte 5.
constexpr BYTE kAverageViaMicroCycles = 0x04;
constexpr BYTE kMicroCycleMilliSeconds = 0x10;
constexpr BYTE kDisplay = 0x20; // also called Sram
constexpr BYTE kFlash = 0x40;
constexpr BYTE kInactive = 0x80;
constexpr BYTE kHasGroupId = 0x80;

constexpr LONG kSaveOnChangeFirmware = 1500;
constexpr BYTE kSaveOnChange = 3;
constexpr BYTE kMinutes = 2;

enum class Instruction { None, EntryAlone, Object };

// Every entry kind: its instruction class, if any, and the bytes one logged value takes in flash.
struct EntryKind {
    BYTE type;
    Instruction instruction;
    const CLSID* clsid;
    BYTE flashBytes;
};

constexpr EntryKind kKinds[] = {
    {VIT_UNKNOWN, Instruction::None, nullptr, 11},
    {VIT_READAD, Instruction::EntryAlone, nullptr, 14},
    {VIT_READCOUNTER, Instruction::EntryAlone, nullptr, 18},
    {VIT_READSTATE, Instruction::Object, &CLSID_StateInstruction, 11},
    {VIT_READTEMP, Instruction::EntryAlone, nullptr, 14},
    {VIT_STATEINTEGRATOR, Instruction::Object, &CLSID_StateIntegrateInstruction, 14},
    {VIT_READMBUS, Instruction::Object, &CLSID_MBusInstruction, 130},
    {VIT_READMODBUS, Instruction::Object, &CLSID_ModBusInstruction, 26},
    {VIT_MODBUSTCP, Instruction::Object, &CLSID_ModbusTCPInstruction, 11},
    {VIT_READSBUS, Instruction::Object, &CLSID_SBusInstruction, 11},
    {VIT_CLBUS, Instruction::Object, &CLSID_CLBusInstruction, 11},
    {VIT_READFIELD, Instruction::Object, &CLSID_FieldInstruction, 30},
    {VIT_WRITEFIELD, Instruction::None, nullptr, 11},
    {VIT_READBACNET, Instruction::None, nullptr, 11},
    {VIT_WRITEBACNET, Instruction::None, nullptr, 11},
    {VIT_LON, Instruction::Object, &CLSID_LONInstruction, 11},
    {VIT_CALCULATOR, Instruction::Object, &CLSID_CalculatorInstruction, 14},
    {VIT_TIMER, Instruction::Object, &CLSID_TimerInstruction, 11},
    {VIT_HEATCOLDMETER, Instruction::Object, &CLSID_HeatColdMeterInstruction, 14},
    {VIT_PEAKLOADOPTIMIZER, Instruction::Object, &CLSID_PeakLoadInstruction, 11},
    {VIT_MULTIFUNCTIONTIMER, Instruction::Object, &CLSID_MultiFunctionTimer, 11},
    {VIT_PIDCONTROL, Instruction::None, nullptr, 11},
    {VIT_HEATCOLDMETER_X, Instruction::Object, &CLSID_HeatColdMeterInstruction, 18},
    {VIT_HX_CALC, Instruction::Object, &CLSID_HXInstruction, 50},
    {VIT_EXT_CALC, Instruction::Object, &CLSID_CalculatorExInstruction, 14},
    {VIT_PIDCONTROLER, Instruction::Object, &CLSID_NYX_PIDControllerInstruction, 11},
    {VIT_ENOCEAN, Instruction::None, nullptr, 11},
    {VIT_WMBUS, Instruction::None, nullptr, 11},
    {VIT_SWITCH, Instruction::Object, &CLSID_SwitchInstruction, 11},
    {VIT_MBUS_SYNC, Instruction::Object, &CLSID_MBusSpecialInstruction, 11},
    {VIT_MESSAGEONWORKING, Instruction::Object, &CLSID_MsgOnWorkingInstruction, 11},
    {VIT_MESSAGEONCOND, Instruction::Object, &CLSID_MsgOnCondInstruction, 11},
    {VIT_MESSAGEONDATA, Instruction::Object, &CLSID_MsgOnDataInstruction, 11},
    {VIT_SMSONWORKING, Instruction::None, nullptr, 11},
    {VIT_SMSONCOND, Instruction::None, nullptr, 11},
    {VIT_SMSONDATA, Instruction::None, nullptr, 11},
    {VIT_VE24STATE, Instruction::Object, &CLSID_VE24StateInstruction, 11},
    {VIT_VE24SWITCH, Instruction::Object, &CLSID_VE24SwitchInstruction, 11},
    {VIT_VE24DA, Instruction::Object, &CLSID_VE24DAInstruction, 11},
    {VIT_VE24COUNTER, Instruction::Object, &CLSID_VE24CounterInstruction, 11},
    {VIT_WTXDATA, Instruction::None, nullptr, 11},
    {VIT_RSSFEED, Instruction::None, nullptr, 11},
};

// The kind of a type byte; a byte that names no kind is taken as VIT_UNKNOWN.
const EntryKind& KindOf(BYTE type) {
    const auto* found =
        std::find_if(std::begin(kKinds), std::end(kKinds), [&](const EntryKind& kind) { return kind.type == type; });
    return found != std::end(kKinds) ? *found : kKinds[0];
}

// PID controller record: a flag word whose bit 0 says that its own micro cycle applies.
constexpr LONG kPidRecordBytes = 119;
constexpr ULONG kPidMicroCycleOffset = 65;
constexpr ULONG kPidFlagsOffset = 103;

CString SystemText(HRESULT hr) {
    char text[512] = {};
    if (FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, static_cast<DWORD>(hr), 0,
                      text, sizeof text, nullptr) == 0) {
        CString code;
        code.Format("0x%08X", static_cast<unsigned>(hr));
        return code;
    }
    return text;
}

// The instruction object behind an interface of this server, or null.
CInstruction* InstructionOf(IUnknown* object) {
    return dynamic_cast<CInstruction*>(object);
}

} // namespace

CWorkingTableEntry::CWorkingTableEntry() {
    CRecordCursor header = Header();
    header.WriteAt<std::uint16_t>(kLengthOffset, kHeaderBytes);
    header.WriteAt<BYTE>(kFlagsOffset, kInactive);
    header.WriteAt<BYTE>(kUnitOffset, 255);
}

CString CWorkingTableEntry::Name() const {
    const char* name = reinterpret_cast<const char*>(m_header.data() + kNameOffset);
    return CString(name, static_cast<int>(std::find(name, name + kNameBytes, '\0') - name));
}

void CWorkingTableEntry::CopyHeaderFrom(const CWorkingTableEntry& source) {
    m_header = source.m_header;
    m_firmware = source.m_firmware;
}

bool CWorkingTableEntry::Stream(zuk::DString& out) {
    out.leere();
    const LONG recordLength = m_record.laenge();
    if (recordLength > kMaxRecordBytes) {
        // Never sent with a length field that does not match the bytes behind it.
        LogFormat(CMonitor::Error, "CWorkingTableEntry::Stream - %d:%s, Type: %d, is too large!",
                  static_cast<int>(ID()), static_cast<const char*>(Name()), static_cast<int>(Type()));
        return false;
    }
    Header().WriteAt<std::uint16_t>(kLengthOffset, static_cast<std::uint16_t>(kHeaderBytes + recordLength));
    out.addstr(reinterpret_cast<const char*>(m_header.data()), kHeaderBytes);
    out.addstr(m_record.getstr(), recordLength);
    return true;
}

bool CWorkingTableEntry::Build(const zuk::DString& in) {
    m_record.leere();
    if (in.laenge() < kHeaderBytes) {
        LogLine(CMonitor::Error, "CWorkingTableEntry::Build - unsufficient data for working table entry");
        return false;
    }
    std::copy_n(reinterpret_cast<const BYTE*>(in.getstr()), kHeaderBytes, m_header.begin());
    m_record.putstr(in.getstr() + kHeaderBytes, in.laenge() - kHeaderBytes);
    if (!Validate()) {
        LogLine(CMonitor::Error, "CWorkingTableEntry::Build - invalid instruction data");
        return false;
    }
    return true;
}

bool CWorkingTableEntry::Validate() {
    m_valid = true;
    if (Type() == VIT_PIDCONTROLER && m_record.laenge() == kPidRecordBytes) {
        // The PID controller brings its own micro cycle, always counted in seconds.
        CRecordCursor record(m_record);
        if (record.ReadAt<std::uint16_t>(kPidFlagsOffset) & 0x0001)
            Header().WriteAt(kMicroCycleOffset, record.ReadAt<std::uint16_t>(kPidMicroCycleOffset));
        SetFlag(kMicroCycleMilliSeconds, false);
    }
    return m_valid;
}

double CWorkingTableEntry::ExtimatedMemoryUsagePerDay() {
    return Guarded("CWorkingTableEntry::ExtimatedMemoryUsagePerDay - exception", 0.0, [&] {
        const bool logged = (Flags() & kInactive) == 0 && (Flags() & kFlash) != 0;
        const double bytes = logged ? KindOf(Type()).flashBytes : 0.0;
        const double cycle = Header().ReadAt<std::uint16_t>(kCycleOffset);
        double recordsPerDay = 96;
        if (cycle == 0)
            recordsPerDay = 0;
        else if (CycleType() == 1)
            recordsPerDay = 86400 / cycle;
        else if (CycleType() == 2)
            recordsPerDay = 1440 / cycle;
        return bytes * recordsPerDay;
    });
}

HRESULT CWorkingTableEntry::GetFlag(BYTE mask, LONG* out) {
    if (out == nullptr)
        return E_POINTER;
    *out = (Flags() & mask) != 0 ? 1 : 0;
    return S_OK;
}

void CWorkingTableEntry::SetFlag(BYTE mask, bool set) {
    const BYTE flags = Flags();
    Header().WriteAt<BYTE>(kFlagsOffset, set ? flags | mask : flags & ~mask);
}

template <class T> HRESULT CWorkingTableEntry::PutHeaderField(ULONG offset, const VARIANT& value) {
    T field{};
    const HRESULT hr = CVariantArg::Read(value, field);
    if (SUCCEEDED(hr))
        Header().WriteAt(offset, field);
    return hr;
}

STDMETHODIMP CWorkingTableEntry::get_ID(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(ID()));
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::put_ID(VARIANT newVal) {
    // Converted like every other setter: a value that is no 16-bit ID is refused, not cut.
    return PutHeaderField<std::uint16_t>(kIdOffset, newVal);
}

STDMETHODIMP CWorkingTableEntry::get_Type(WorkingTableType* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = static_cast<WorkingTableType>(Type());
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::get_Property(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, Flags());
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::put_Property(VARIANT newVal) {
    return PutHeaderField<BYTE>(kFlagsOffset, newVal);
}

STDMETHODIMP CWorkingTableEntry::get_Name(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = com::BstrFromCp1252(static_cast<const char*>(Name()));
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::put_Name(BSTR newVal) {
    return Guarded("CWorkingTableEntry::put_Name - unknown exception caught", E_FAIL, [&] {
        const std::string name = com::Cp1252FromBstr(newVal);
        CRecordCursor header = Header();
        header.Seek(kNameOffset);
        header.WriteBytes(std::string(kNameBytes, '\0').data(), kNameBytes);
        header.Seek(kNameOffset);
        header.WriteBytes(name.data(), static_cast<ULONG>(std::min<std::size_t>(name.size(), kNameBytes)));
        return S_OK;
    });
}

STDMETHODIMP CWorkingTableEntry::get_Unit(BSTR* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    const char* unit = CVardoCommon::getUnit(Header().ReadAt<BYTE>(kUnitOffset));
    *pVal = com::BstrFromCp1252(unit != nullptr ? unit : "");
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::get_Address(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(Header().ReadAt<std::uint16_t>(kAddressOffset)));
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::put_Address(VARIANT newVal) {
    std::int32_t address = 0;
    const HRESULT hr = CVariantArg::Read(newVal, address);
    if (SUCCEEDED(hr))
        Header().WriteAt(kAddressOffset, static_cast<std::uint16_t>(address & 0xFFFF));
    return hr;
}

STDMETHODIMP CWorkingTableEntry::get_StartTime(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, CVardoCommon::RabbitToDATE(Header().ReadAt<std::uint32_t>(kStartTimeOffset)));
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::put_StartTime(VARIANT newVal) {
    DATE start = 0;
    const HRESULT hr = CVariantArg::ReadDate(newVal, start);
    if (SUCCEEDED(hr))
        Header().WriteAt<std::uint32_t>(kStartTimeOffset, CVardoCommon::DATEToRabbit(start));
    return hr;
}

STDMETHODIMP CWorkingTableEntry::get_Cycle(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    if (CycleType() == kSaveOnChange) {
        LogFormat(CMonitor::Warning, "CWorkingTableEntry::get_Cycle - invalid cycle type for entry '%s'",
                  static_cast<const char*>(Name()));
        CVariantArg::Write(pVal, 0.0f);
        return S_OK;
    }
    CVariantArg::Write(pVal, static_cast<std::int32_t>(Header().ReadAt<std::uint16_t>(kCycleOffset)));
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::put_Cycle(VARIANT newVal) {
    if (CycleType() == kSaveOnChange) {
        LogFormat(CMonitor::Warning, "CWorkingTableEntry::put_Cycle - invalid cycle type for entry '%s'",
                  static_cast<const char*>(Name()));
        return E_INVALIDARG;
    }
    return PutHeaderField<std::uint16_t>(kCycleOffset, newVal);
}

STDMETHODIMP CWorkingTableEntry::get_MicroCycle(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(Header().ReadAt<std::uint16_t>(kMicroCycleOffset)));
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::put_MicroCycle(VARIANT newVal) {
    return PutHeaderField<std::uint16_t>(kMicroCycleOffset, newVal);
}

STDMETHODIMP CWorkingTableEntry::get_Value(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CRecordCursor header = Header();
    const float value = header.ReadAt<float>(kValueOffset);
    if (value <= -1e14f) {
        CVariantArg::WriteBoolBits(pVal, VARIANT_FALSE);
        return S_OK;
    }
    const std::uint16_t microCycles = header.ReadAt<std::uint16_t>(kMicroCycleCountOffset);
    if (Type() == VIT_READCOUNTER || Type() == VIT_HEATCOLDMETER_X)
        CVariantArg::Write(pVal, static_cast<float>(header.ReadAt<std::uint32_t>(kIntegerPartOffset) + value));
    else if (microCycles != 0)
        CVariantArg::Write(pVal, value / microCycles);
    else
        CVariantArg::Write(pVal, value);
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::SetGraphicsPos(VARIANT X, VARIANT Y, VARIANT Z, VARIANT LCD) {
    BYTE x = 0, y = 0, z = 0, lcd = 0;
    HRESULT hr = CVariantArg::Read(X, x);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(Y, y);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(Z, z);
    if (SUCCEEDED(hr))
        hr = CVariantArg::Read(LCD, lcd);
    if (FAILED(hr))
        return hr;
    if (z > 15 || lcd > 15) {
        LogLine(CMonitor::Error, "CWorkingTableEntry::SetGraphicPos - invalid Z / LCD");
        return S_OK;
    }
    CRecordCursor header = Header();
    header.WriteAt(kXOffset, x);
    header.WriteAt(kYOffset, y);
    header.WriteAt(kZLcdOffset, static_cast<BYTE>(z << 4 | lcd));
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::GetGraphicsPos(VARIANT* X, VARIANT* Y, VARIANT* Z, VARIANT* LCD) {
    if (X == nullptr || Y == nullptr || Z == nullptr || LCD == nullptr)
        return E_POINTER;
    CRecordCursor header = Header();
    const BYTE zLcd = header.ReadAt<BYTE>(kZLcdOffset);
    CVariantArg::Write(X, header.ReadAt<BYTE>(kXOffset));
    CVariantArg::Write(Y, header.ReadAt<BYTE>(kYOffset));
    CVariantArg::Write(Z, static_cast<BYTE>(zLcd >> 4));
    CVariantArg::Write(LCD, static_cast<BYTE>(zLcd & 0x0F));
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::get_Instruction(IUnknown** pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = nullptr;
    if (!m_valid) {
        LogLine(CMonitor::Notice, "CWorkingTableEntry::get_Instruction - WorkingTableEntry is invalid or not defined");
        return S_OK;
    }
    const EntryKind& kind = KindOf(Type());
    if (kind.instruction == Instruction::EntryAlone)
        return S_OK;
    if (kind.instruction == Instruction::None) {
        LogLine(CMonitor::Error, "CWorkingTableEntry::get_Instruction - invalid type");
        return S_OK;
    }
    return Guarded("CWorkingTableEntry::get_Instruction - exception", E_FAIL, [&] {
        IUnknown* object = nullptr;
        const HRESULT hr = CoCreateInstance(*kind.clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                            reinterpret_cast<void**>(&object));
        if (FAILED(hr) || object == nullptr) {
            LogFormat(CMonitor::Error, "CWorkingTableEntry::get_Instruction - error %s",
                      static_cast<const char*>(SystemText(hr)));
            return FAILED(hr) ? hr : E_FAIL;
        }
        *pVal = object;
        if (m_record.laenge() == 0)
            return S_OK;
        CInstruction* instruction = InstructionOf(object);
        if (instruction == nullptr) {
            LogLine(CMonitor::Error, "CWorkingTableEntry::get_Instruction - invalid instruction object");
            return S_OK;
        }
        if (m_firmware == 0)
            LogLine(CMonitor::Error, "CWorkingTableEntry::get_Instruction - firmware version not set");
        instruction->m_lFirmware = m_firmware;
        instruction->build(reinterpret_cast<const BYTE*>(m_record.getstr()), m_record.laenge());
        return S_OK;
    });
}

STDMETHODIMP CWorkingTableEntry::put_Instruction(IUnknown* newVal) {
    m_record.leere();
    if (newVal == nullptr) {
        LogLine(CMonitor::Notice, "CWorkingTableEntry::put_Instruction - invalid object");
        return S_OK;
    }
    CInstruction* instruction = InstructionOf(newVal);
    if (instruction == nullptr) {
        LogLine(CMonitor::Error, "CWorkingTableEntry::put_Instruction - invalid instruction object");
        return S_OK;
    }
    return Guarded("CWorkingTableEntry::put_Instruction - unknown exception caught", E_FAIL, [&] {
        if (m_firmware == 0)
            LogLine(CMonitor::Error, "CWorkingTableEntry::put_Instruction - firmware version not set");
        instruction->m_lFirmware = m_firmware;
        zuk::DString record;
        if (!instruction->stream(record)) {
            LogLine(CMonitor::Error, "CWorkingTableEntry::put_Instruction - serializing instruction object failed");
            return S_OK;
        }
        m_record = record;
        return S_OK;
    });
}

STDMETHODIMP CWorkingTableEntry::SetUnit(VARIANT UnitCode, VARIANT* bResult) {
    BYTE code = 0;
    const HRESULT hr = CVariantArg::Read(UnitCode, code);
    if (FAILED(hr))
        return hr;
    const bool known = code <= 56 || (code >= 128 && code <= 179);
    if (known)
        Header().WriteAt(kUnitOffset, code);
    else
        LogLine(CMonitor::Error, "CWorkingTableEntry::SetUnit - invalid unit");
    if (bResult != nullptr)
        CVariantArg::Write(bResult, known);
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::GetUnit(VARIANT* UnitCode, BSTR* Unit) {
    if (UnitCode == nullptr || Unit == nullptr)
        return E_POINTER;
    CVariantArg::Write(UnitCode, Header().ReadAt<BYTE>(kUnitOffset));
    return get_Unit(Unit);
}

STDMETHODIMP CWorkingTableEntry::get_CycleType(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, CycleType());
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::put_CycleType(VARIANT newVal) {
    BYTE cycleType = 0;
    const HRESULT hr = CVariantArg::Read(newVal, cycleType);
    if (FAILED(hr))
        return hr;
    if (m_firmware == 0)
        LogLine(CMonitor::Error, "CWorkingTableEntry::put_CycleType - firmware version not set");
    if (m_firmware < kSaveOnChangeFirmware && cycleType == kSaveOnChange) {
        LogLine(CMonitor::Warning, "CWorkingTableEntry::put_CycleType - this firmware does not support save on change");
        cycleType = kMinutes;
    }
    if (cycleType < 1 || cycleType > 3) {
        LogLine(CMonitor::Notice, "CWorkingTableEntry::put_CycleType - invalid cycle type -> setting 'minute'");
        cycleType = kMinutes;
        Header().WriteAt<std::uint16_t>(kCycleOffset, 60);
    }
    Header().WriteAt<BYTE>(kFlagsOffset, static_cast<BYTE>((Flags() & ~0x03) | cycleType));
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::get_AverageViaMicroCycles(LONG* pVal) {
    return GetFlag(kAverageViaMicroCycles, pVal);
}

STDMETHODIMP CWorkingTableEntry::put_AverageViaMicroCycles(LONG newVal) {
    SetFlag(kAverageViaMicroCycles, newVal != 0);
    return S_OK;
}

// What the device does with performance counters is not part of the entry: nothing is stored.
STDMETHODIMP CWorkingTableEntry::get_PerformanceCounterReading(LONG*) {
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::put_PerformanceCounterReading(LONG) {
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::get_Display(LONG* pVal) {
    return GetFlag(kDisplay, pVal);
}

STDMETHODIMP CWorkingTableEntry::put_Display(LONG newVal) {
    SetFlag(kDisplay, newVal != 0);
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::get_Flash(LONG* pVal) {
    return GetFlag(kFlash, pVal);
}

STDMETHODIMP CWorkingTableEntry::put_Flash(LONG newVal) {
    SetFlag(kFlash, newVal != 0);
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::get_Active(LONG* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    *pVal = (Flags() & kInactive) == 0 ? 1 : 0;
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::put_Active(LONG newVal) {
    SetFlag(kInactive, newVal == 0);
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::SetType(WorkingTableType newType, VARIANT* bResult) {
    const BYTE type = static_cast<BYTE>(newType);
    if (type != Type() && m_record.laenge() != 0) {
        LogLine(CMonitor::Notice, "CWorkingTableEntry::SetType - changing entry type -> deleting type specific data");
        m_record.leere();
    }
    Header().WriteAt(kTypeOffset, type);
    const bool valid = Validate();
    if (bResult != nullptr)
        CVariantArg::Write(bResult, valid);
    return S_OK;
}

HRESULT CWorkingTableEntry::UnitTables(VARIANT* saUnits, SAFEARRAY** saUnitCodes, bool mbus) {
    if (saUnits == nullptr || saUnitCodes == nullptr)
        return E_POINTER;
    *saUnitCodes = nullptr;
    return Guarded("CWorkingTableEntry::GetAllPossibleMBusUnits - exception", S_OK, [&] {
        CStringArray texts;
        CByteArray codes;
        if (mbus)
            CVardoCommon::GetAllMbusUnits(texts, codes);
        else
            CVardoCommon::GetAllVardoUnits(texts, codes);
        zuk::DString codeBytes;
        for (INT_PTR i = 0; i < codes.GetSize(); ++i)
            codeBytes << static_cast<unsigned char>(codes[i]);
        VariantInit(saUnits);
        zuk::CVariantUtilities::VariantFromCStringArray(*saUnits, texts);
        zuk::CVariantUtilities::SafeArrayFromDString(saUnitCodes, codeBytes);
        return S_OK;
    });
}

STDMETHODIMP CWorkingTableEntry::GetAllPossibleMBusUnits(VARIANT* saUnits, SAFEARRAY** saUnitCodes) {
    return UnitTables(saUnits, saUnitCodes, true);
}

STDMETHODIMP CWorkingTableEntry::GetAllPossibleVardoUnits(VARIANT* saUnits, SAFEARRAY** saUnitCodes) {
    return UnitTables(saUnits, saUnitCodes, false);
}

STDMETHODIMP CWorkingTableEntry::get_MicroCycleCount(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(Header().ReadAt<std::uint16_t>(kMicroCycleCountOffset)));
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::get_MicroCycleMilliSeconds(LONG* pVal) {
    return GetFlag(kMicroCycleMilliSeconds, pVal);
}

STDMETHODIMP CWorkingTableEntry::put_MicroCycleMilliSeconds(LONG newVal) {
    SetFlag(kMicroCycleMilliSeconds, newVal != 0);
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::get_ValueChange(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    if (CycleType() != kSaveOnChange) {
        LogFormat(CMonitor::Warning, "CWorkingTableEntry::get_ValueChange - invalid cycle type for entry '%s'",
                  static_cast<const char*>(Name()));
        CVariantArg::Write(pVal, 0.0f);
        return S_OK;
    }
    if (m_firmware < kSaveOnChangeFirmware)
        LogLine(CMonitor::Warning,
                "CWorkingTableEntry::get_ValueChange - this firmware does not support the save on change");
    CVariantArg::Write(pVal, Header().ReadAt<std::uint16_t>(kCycleOffset) / 1000.0f);
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::put_ValueChange(VARIANT newVal) {
    if (CycleType() != kSaveOnChange) {
        LogFormat(CMonitor::Warning, "CWorkingTableEntry::put_ValueChange - invalid cycle type for entry '%s'",
                  static_cast<const char*>(Name()));
        return E_INVALIDARG;
    }
    if (m_firmware == 0)
        LogLine(CMonitor::Error, "CWorkingTableEntry::put_ValueChange - firmware version not set");
    if (m_firmware < kSaveOnChangeFirmware) {
        LogLine(CMonitor::Warning,
                "CWorkingTableEntry::put_ValueChange - this firmware does not support the save on change");
        return S_OK;
    }
    float threshold = 0.0f;
    const HRESULT hr = CVariantArg::Read(newVal, threshold);
    if (SUCCEEDED(hr))
        Header().WriteAt(kCycleOffset, LowWordOfRounded(threshold * 1000.0));
    return hr;
}

STDMETHODIMP CWorkingTableEntry::put_FirmwareVersion(VARIANT newVal) {
    std::int32_t version = 0;
    const HRESULT hr = CVariantArg::Read(newVal, version);
    if (SUCCEEDED(hr))
        m_firmware = version;
    return hr;
}

STDMETHODIMP CWorkingTableEntry::get_HasGroupID(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    CVariantArg::Write(pVal, static_cast<std::int32_t>(Header().ReadAt<BYTE>(kGroupOffset) & kHasGroupId ? 1 : 0));
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::put_HasGroupID(VARIANT newVal) {
    // Converted like every other setter rather than read from the raw value field.
    bool hasGroup = false;
    const HRESULT hr = CVariantArg::Read(newVal, hasGroup);
    if (FAILED(hr))
        return hr;
    const BYTE group = Header().ReadAt<BYTE>(kGroupOffset);
    Header().WriteAt<BYTE>(kGroupOffset, hasGroup ? group | kHasGroupId : group & ~kHasGroupId);
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::get_GroupID(VARIANT* pVal) {
    if (pVal == nullptr)
        return E_POINTER;
    const BYTE group = Header().ReadAt<BYTE>(kGroupOffset);
    CVariantArg::Write(pVal, static_cast<std::int32_t>(group & kHasGroupId ? group & 0x7F : -1));
    return S_OK;
}

STDMETHODIMP CWorkingTableEntry::put_GroupID(VARIANT newVal) {
    BYTE groupId = 0;
    const HRESULT hr = CVariantArg::Read(newVal, groupId);
    if (SUCCEEDED(hr) && (Header().ReadAt<BYTE>(kGroupOffset) & kHasGroupId))
        Header().WriteAt<BYTE>(kGroupOffset, groupId | kHasGroupId);
    return hr;
}

STDMETHODIMP CWorkingTableEntry::get_Sram(LONG* pVal) {
    return GetFlag(kDisplay, pVal);
}

STDMETHODIMP CWorkingTableEntry::put_Sram(LONG newVal) {
    SetFlag(kDisplay, newVal != 0);
    return S_OK;
}
