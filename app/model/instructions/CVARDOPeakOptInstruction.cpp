#include "app/model/instructions/CVARDOPeakOptInstruction.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDONumberReader.h"

#include "com/CComBSTR.h"
#include "com/CComVariant.h"

// In read and write order.
const CVARDOXmlField<CVARDOPeakOptInstruction> CVARDOPeakOptInstruction::kFields[12] = {
    {"INPUT", kXmlMember<&CVARDOPeakOptInstruction::m_input>},
    {"PRIORITY", kXmlMember<&CVARDOPeakOptInstruction::m_priority>},
    {"DAY_TARIFF", kXmlMember<&CVARDOPeakOptInstruction::m_dayTariff>},
    {"NIGHT_TARIFF", kXmlMember<&CVARDOPeakOptInstruction::m_nightTariff>},
    {"MIN_ON_TIME", kXmlMember<&CVARDOPeakOptInstruction::m_minOnTime>},
    {"MIN_OFF_TIME", kXmlMember<&CVARDOPeakOptInstruction::m_minOffTime>},
    {"MAX_OFF_TIME", kXmlMember<&CVARDOPeakOptInstruction::m_maxOffTime>},
    {"DIRECTLY_OFF", kXmlMember<&CVARDOPeakOptInstruction::m_directlyOff>},
    {"SYNCHRONIZE", kXmlMember<&CVARDOPeakOptInstruction::m_synchronize>},
    {"ON_OFF", kXmlMember<&CVARDOPeakOptInstruction::m_onOff>},
    {"CHANNEL_ID", kXmlMember<&CVARDOPeakOptInstruction::m_channelId>},
    {"CHANNEL_NAME", kXmlMember<&CVARDOPeakOptInstruction::m_channelName>},
};

namespace {

CComVariant PeakOptWhole(const CString& text) {
    return CComVariant(static_cast<INT>(CVARDONumberReader::ToInt(text)));
}

CComVariant Power(const CString& text) {
    return CComVariant(static_cast<float>(CVARDONumberReader::ToDouble(text)));
}

bool FitsByte(const CString& text) {
    const long value = CVARDONumberReader::ToLong(text);
    return value >= 0 && value <= CVARDOPeakOptInstruction::kHighestByte;
}

} // namespace

CVARDOPeakOptInstruction::CVARDOPeakOptInstruction() {
    Initialize();
}

bool CVARDOPeakOptInstruction::Initialize() {
    return vardo::Guarded("CVARDOPeakOptInstruction::Initialize", false, [&] {
        m_input = "0";
        m_priority = "1";
        m_minOnTime = "0";
        m_minOffTime = "0";
        m_maxOffTime = "0";
        m_nightTariff = "0.000";
        m_directlyOff = true;
        m_synchronize = false;
        m_onOff = false;
        return true;
    });
}

bool CVARDOPeakOptInstruction::GetAllReferences(CVARDOInstructionEntry&, CMapStringToString& references) {
    return vardo::Guarded("CVARDOPeakOptInstruction::GetAllReferences", false, [&] {
        if (CVARDONumberReader::ToLong(GetChannelId()) > 0)
            references.SetAt(GetChannelId(), GetChannelId());
        return true;
    });
}

void CVARDOPeakOptInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry&, CString oldId,
                                                                      CString newId) {
    if (GetChannelId() == oldId)
        SetChannelId(newId);
}

CVARDOInstruction* CVARDOPeakOptInstruction::Clone() const {
    auto* clone = new CVARDOPeakOptInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOPeakOptInstruction::CopyFrom(const CVARDOPeakOptInstruction& other) {
    if (&other == this)
        return;
    CopyBase(other);
    m_input = other.m_input;
    m_priority = other.m_priority;
    m_dayTariff = other.m_dayTariff;
    m_nightTariff = other.m_nightTariff;
    m_minOnTime = other.m_minOnTime;
    m_minOffTime = other.m_minOffTime;
    m_maxOffTime = other.m_maxOffTime;
    m_channelId = other.m_channelId;
    m_channelName = other.m_channelName;
    m_directlyOff = other.m_directlyOff;
    m_synchronize = other.m_synchronize;
    m_onOff = other.m_onOff;
}

CString CVARDOPeakOptInstruction::TypeText() const {
    if (IsDirectlyOff())
        return "INSTANT_OFF";
    if (IsSynchronize())
        return "TOGGLE_ON_OFF";
    return IsOnOff() ? "ON_OFF" : "";
}

bool CVARDOPeakOptInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return FillServerObject<IPeakLoadInstruction>(
               entry, "CVARDOPeakOptInstruction::WriteToWorkTable - Failed to peak load interface",
               [&](IPeakLoadInstruction* peak) {
                   // The server would keep only the low byte of either.
                   if (!FitsByte(GetInput()) || !FitsByte(GetPriority())) {
                       vardo::LogFailure("CVARDOPeakOptInstruction::WriteToWorkTable - Invalid counter input or "
                                         "priority: " +
                                         GetInput() + ", " + GetPriority());
                       return false;
                   }
                   CComBSTR type(TypeText().GetString());
                   com::ThrowIfFailed(peak->put_Type(type));
                   com::ThrowIfFailed(peak->put_ID_Enable(PeakOptWhole(GetChannelId())));
                   com::ThrowIfFailed(peak->put_HT_Target(Power(GetDayTariff())));
                   com::ThrowIfFailed(peak->put_NT_Target(Power(GetNightTariff())));
                   com::ThrowIfFailed(peak->put_Counter(PeakOptWhole(GetInput())));
                   com::ThrowIfFailed(peak->put_Priority(PeakOptWhole(GetPriority())));
                   com::ThrowIfFailed(peak->put_MinOnTime(PeakOptWhole(GetMinOnTime())));
                   com::ThrowIfFailed(peak->put_MinOffTime(PeakOptWhole(GetMinOffTime())));
                   com::ThrowIfFailed(peak->put_MaxOffTime(PeakOptWhole(GetMaxOffTime())));
                   return true;
               }) &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

zuk::CXmlHandler* CVARDOPeakOptInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOPeakOptInstruction::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(kFields, event, *this); });
}

bool CVARDOPeakOptInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("CVARDOPeakOptInstruction::streamElement", false,
                          [&] { return CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1); });
}
