#include "app/core/NYXVardoGlobalData.h"

#include "app/core/Guard.h"
#include "zukcommon/CMonitor.h"

namespace {

struct InstructionType {
    const char* name;
    int code;
    int picture;
};

constexpr InstructionType kInstructionTypes[] = {
    {"DEF_READ_TEMP", 4, 403},
    {"DEF_READ_AD", 1, 351},
    {"DEF_READ_COUNTER", 2, 352},
    {"DEF_READ_STATE", 3, 349},
    {"DEF_READ_MBUS", 10, 346},
    {"DEF_MBUS_SYNC", 101, 453},
    {"DEF_READ_MODBUS", 11, 347},
    {"DEF_MODBUSTCP", 12, 621},
    {"DEF_READ_FIELD", 20, 348},
    {"DEF_WRITE_FIELD", 21, 415},
    {"DEF_LONBUS", 28, 568},
    {"DEF_CALCULATOR", 50, 211},
    {"DEF_TIMER", 51, 337},
    {"DEF_SWITCH", 100, 338},
    {"DEF_HEATCOLDMETER", 52, 353},
    {"DEF_HEATCOLDMETER_X", 56, 707},
    {"DEF_STATEINTEGRATOR", 5, 350},
    {"DEF_PEAKLOADOPTIMIZER", 53, 339},
    {"DEF_MULTIFUNCTIONTIMER", 54, 392},
    {"DEF_MESSAGEONWORKING", 121, 340},
    {"DEF_MESSAGEONDATA", 123, 342},
    {"DEF_MESSAGEONCOND", 122, 341},
    {"DEF_VE24ANALOG", 198, 564},
    {"DEF_VE24COUNTER", 199, 563},
    {"DEF_VE24SWITCH", 197, 562},
    {"DEF_VE24STATE", 196, 618},
    {"DEF_SBUS", 13, 592},
    {"DEF_PID_CONTROL", 59, 599},
    {"DEF_CLBUS", 14, 600},
    {"DEF_HX_CALC", 57, 619},
    {"DEF_CALCULATOR_EXT", 58, 620},
};

NYXAutoRelease<NYXVardoGlobalData>& Holder() {
    static NYXAutoRelease<NYXVardoGlobalData> holder;
    return holder;
}

} // namespace

NYXVardoGlobalData::NYXVardoGlobalData() {
    for (const InstructionType& type : kInstructionTypes) {
        m_byName.emplace(type.name, std::pair(type.code, type.picture));
        m_byCode.emplace(type.code, type.name);
    }
}

NYXAutoRelease<NYXVardoGlobalData>& NYXVardoGlobalData::GetInstance() {
    if (!Holder()) {
        vardo::LogLine(zuk::CMonitor::Critical, "NYXVardoGlobalData::GetInstance - global instance not initialized");
        throw "Unexpected access to NYXVardoGlobalData";
    }
    return Holder();
}

void NYXVardoGlobalData::CreateInstance() {
    if (!Holder())
        Holder() = new NYXVardoGlobalData;
}

void NYXVardoGlobalData::ReleaseInstance() {
    if (!!Holder())
        Holder() = nullptr;
}

int NYXVardoGlobalData::GetTypeIdFromName(CString name) const {
    auto found = m_byName.find(name.MakeUpper());
    return found != m_byName.end() ? found->second.first : 0;
}

int NYXVardoGlobalData::GetBitmapIdFromName(CString name) const {
    auto found = m_byName.find(name.MakeUpper());
    return found != m_byName.end() ? found->second.second : -1;
}

const CString& NYXVardoGlobalData::GetTypeNameFromId(int code) const {
    static const CString undefined("DEF_UNDEFINED");
    auto found = m_byCode.find(code);
    return found != m_byCode.end() ? found->second : undefined;
}

void NYXVardoGlobalData::SetCLBusObisKzList(const CStringArray& identifiers) {
    constexpr INT_PTR kRegisters = 32;
    m_clBusObisKz.RemoveAll();
    for (INT_PTR i = 0; i < identifiers.GetSize() && i < kRegisters; ++i)
        m_clBusObisKz.Add(identifiers[i]);
}

void NYXVardoGlobalData::AddRef() {
    ++m_references;
}

void NYXVardoGlobalData::Release() {
    if (--m_references == 0)
        delete this;
}
