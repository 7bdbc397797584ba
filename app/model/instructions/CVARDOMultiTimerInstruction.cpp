#include "app/model/instructions/CVARDOMultiTimerInstruction.h"

#include "app/core/CVARDOConversions.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDOEntryAddress.h"
#include "app/model/instructions/CVARDONumberReader.h"

#include "com/CComVariant.h"

// In write order.
const CVARDOXmlField<CVARDOMultiTimerInstruction> CVARDOMultiTimerInstruction::kFields[9] = {
    {"SIGNALID", kXmlMember<&CVARDOMultiTimerInstruction::m_signalId>},
    {"SIGNALNAME", kXmlMember<&CVARDOMultiTimerInstruction::m_signalName>},
    {"RESOLUTION", kXmlMember<&CVARDOMultiTimerInstruction::m_resolution>},
    {"TYPE", kXmlMember<&CVARDOMultiTimerInstruction::m_type>},
    {"START_STATUS", kXmlMember<&CVARDOMultiTimerInstruction::m_startStatus>},
    {"TIME1", kXmlMember<&CVARDOMultiTimerInstruction::m_time1>},
    {"TIME2", kXmlMember<&CVARDOMultiTimerInstruction::m_time2>},
    {"TIME1_IS_ID", kXmlMember<&CVARDOMultiTimerInstruction::m_time1IsId>},
    {"TIME2_IS_ID", kXmlMember<&CVARDOMultiTimerInstruction::m_time2IsId>},
};

namespace {

struct Coded {
    const char* name;
    int code;
};

constexpr Coded kTypes[] = {{"DEF_START_DELAYED", MC_START_DELAYED},
                            {"DEF_STOP_DELAYED", MC_STOP_DELAYED},
                            {"DEF_STARTSTOP_DELAYED", MC_STARTSTOP_DELAYED},
                            {"DEF_CYCLE_PULSE", MC_CYCLE_PULSE},
                            {"DEF_START_PULSE", MC_START_PULSE},
                            {"DEF_STOP_PULSE", MC_STOP_PULSE}};
constexpr Coded kStartStates[] = {{"DEF_DIRECT", 3}, {"DEF_ON", 1}, {"DEF_OFF", 2}};

template <std::size_t Count> int CodeOf(const Coded (&table)[Count], const CString& name) {
    for (const Coded& row : table) {
        if (name.CompareNoCase(row.name) == 0)
            return row.code;
    }
    return 0;
}

template <std::size_t Count> CString NameOf(const Coded (&table)[Count], int code, const char* other) {
    for (const Coded& row : table) {
        if (row.code == code)
            return row.name;
    }
    return other;
}

bool IsDisplayText(const CString& text) {
    return !text.IsEmpty() && text.Find("DEF_") < 0;
}

bool IsPositive(const CString& id) {
    return CVARDONumberReader::ToLong(id) > 0;
}

void MultiTimerReport(CMapStringToString& references, const CString& id) {
    if (IsPositive(id))
        references.SetAt(id, id);
}

CComVariant TimerNumber(const CString& text) {
    return CComVariant(static_cast<INT>(CVARDONumberReader::ToInt(text)));
}

} // namespace

CVARDOMultiTimerInstruction::CVARDOMultiTimerInstruction() {
    Initialize();
}

bool CVARDOMultiTimerInstruction::Initialize() {
    return vardo::Guarded("CVARDOMultiTimerInstruction::Initialize", false, [&] {
        m_signalId = "0";
        m_signalName = "";
        m_resolution = "DEF_SECONDS";
        m_startStatus = "DEF_OFF";
        m_type = "DEF_START_DELAYED";
        m_time1 = "0";
        m_time2 = "0";
        m_time1IsId = false;
        m_time2IsId = false;
        return true;
    });
}

int CVARDOMultiTimerInstruction::GetMicroTimerType(CString type) {
    return CodeOf(kTypes, type);
}

CString CVARDOMultiTimerInstruction::GetTypeName(int code) {
    return NameOf(kTypes, code, "");
}

CString CVARDOMultiTimerInstruction::GetStartStatusName(int state) {
    return NameOf(kStartStates, state, "DEF_OFF");
}

bool CVARDOMultiTimerInstruction::GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) {
    return vardo::Guarded("CVARDOMultiTimerInstruction::GetAllReferences", false, [&] {
        CVARDOEntryAddress::ReportAbove(entry, references, 0);
        MultiTimerReport(references, GetSignalId());
        if (IsTime1Id())
            MultiTimerReport(references, GetTime1());
        if (IsTime2Id())
            MultiTimerReport(references, GetTime2());
        return true;
    });
}

void CVARDOMultiTimerInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId,
                                                                         CString newId) {
    if (GetSignalId() == oldId)
        SetSignalId(newId);
    if (IsTime1Id() && GetTime1() == oldId)
        SetTime1(newId);
    if (IsTime2Id() && GetTime2() == oldId)
        SetTime2(newId);
    CVARDOEntryAddress::Replace(entry, oldId, newId);
}

CVARDOInstruction* CVARDOMultiTimerInstruction::Clone() const {
    auto* clone = new CVARDOMultiTimerInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOMultiTimerInstruction::CopyFrom(const CVARDOMultiTimerInstruction& other) {
    if (&other == this)
        return;
    CopyBase(other);
    SetSignalId(other.GetSignalId());
    SetSignalName(other.GetSignalName());
    SetResolution(other.GetResolution());
    SetType(other.GetType());
    SetTime1(other.GetTime1());
    SetTime2(other.GetTime2());
    SetTime1IsId(other.IsTime1Id());
    SetTime2IsId(other.IsTime2Id());
    SetStartStatus(other.GetStartStatus());
}

bool CVARDOMultiTimerInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return FillServerObject<IMultiFunctionTimer>(
               entry, "CVARDOMultiTimerInstruction::WriteToWorkTable - Failed to get MultiFunctionTimer interface",
               [&](IMultiFunctionTimer* timer) {
                   com::ThrowIfFailed(timer->put_SignalID(TimerNumber(GetSignalId())));
                   com::ThrowIfFailed(
                       timer->SetTimerType(static_cast<EN_MICROTIMER_TYPE>(GetMicroTimerType(GetType()))));
                   const bool milliseconds = GetResolution().CompareNoCase("DEF_MILLISECONDS") == 0;
                   com::ThrowIfFailed(timer->put_Resolution(CComVariant(static_cast<BYTE>(milliseconds ? '1' : '0'))));
                   com::ThrowIfFailed(
                       timer->put_StartStatus(CComVariant(static_cast<UINT>(CodeOf(kStartStates, GetStartStatus())))));
                   com::ThrowIfFailed(timer->put_Time_1(TimerNumber(GetTime1())));
                   com::ThrowIfFailed(timer->put_Time_2(TimerNumber(GetTime2())));
                   com::ThrowIfFailed(timer->put_Time_1_isID(CComVariant(static_cast<INT>(IsTime1Id() ? 1 : 0))));
                   com::ThrowIfFailed(timer->put_Time_2_isID(CComVariant(static_cast<INT>(IsTime2Id() ? 1 : 0))));
                   return true;
               }) &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

void CVARDOMultiTimerInstruction::NormalizeDisplayTexts() {
    CVARDOConversions conversions;
    if (IsDisplayText(GetResolution()))
        SetResolution(conversions.GetResolutionTypeFromString(GetResolution()));
    if (IsDisplayText(GetType()))
        SetType(conversions.GetMultiTimerTypeFromString(GetType()));
}

zuk::CXmlHandler* CVARDOMultiTimerInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOMultiTimerInstruction::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(kFields, event, *this); });
}

bool CVARDOMultiTimerInstruction::endElement() {
    return vardo::Guarded("CVARDOMultiTimerInstruction::endElement", false, [&] {
        NormalizeDisplayTexts();
        return true;
    });
}

bool CVARDOMultiTimerInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("CVARDOMultiTimerInstruction::streamElement", false,
                          [&] { return CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1); });
}

CString CVARDOMultiTimerInstruction::GetSignalId() const {
    return CVARDOXml::Text(m_signalId);
}
void CVARDOMultiTimerInstruction::SetSignalId(CString id) {
    CVARDOXml::Store(m_signalId, id);
}
CString CVARDOMultiTimerInstruction::GetSignalName() const {
    return CVARDOXml::Text(m_signalName);
}
void CVARDOMultiTimerInstruction::SetSignalName(CString name) {
    CVARDOXml::Store(m_signalName, name);
}
CString CVARDOMultiTimerInstruction::GetResolution() const {
    return CVARDOXml::Text(m_resolution);
}
void CVARDOMultiTimerInstruction::SetResolution(CString resolution) {
    CVARDOXml::Store(m_resolution, resolution);
}
CString CVARDOMultiTimerInstruction::GetStartStatus() const {
    return CVARDOXml::Text(m_startStatus);
}
void CVARDOMultiTimerInstruction::SetStartStatus(CString status) {
    CVARDOXml::Store(m_startStatus, status);
}
CString CVARDOMultiTimerInstruction::GetType() const {
    return CVARDOXml::Text(m_type);
}
void CVARDOMultiTimerInstruction::SetType(CString type) {
    CVARDOXml::Store(m_type, type);
}
CString CVARDOMultiTimerInstruction::GetTime1() const {
    return CVARDOXml::Text(m_time1);
}
void CVARDOMultiTimerInstruction::SetTime1(CString time) {
    CVARDOXml::Store(m_time1, time);
}
CString CVARDOMultiTimerInstruction::GetTime2() const {
    return CVARDOXml::Text(m_time2);
}
void CVARDOMultiTimerInstruction::SetTime2(CString time) {
    CVARDOXml::Store(m_time2, time);
}
