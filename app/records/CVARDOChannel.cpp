#include "app/records/CVARDOChannel.h"

#include "app/core/CVARDOConversions.h"
#include "app/core/Guard.h"
#include "app/records/CVARDOIdCheck.h"
#include "app/records/CVARDOOpcXml.h"

#include "zukcommon/CUniqueId.h"

#include <array>

namespace {

zuk::CUniqueId gChannelIds(0.4);

const char* const kKindTexts[] = {"StandardChannel", "ProgramChannel", "NetworkChannel", "RelayChannel"};

struct ValueType {
    const char* commandType;
    const char* xsdType;
};
const ValueType kValueTypes[] = {
    {"DEF_READ_TEMP", "xsd:float"},
    {"DEF_READ_STATE", "xsd:int"},
    {"DEF_VE24STATE", "xsd:int"},
    {"DEF_SWITCH", "xsd:boolean"},
    {"DEF_VE24SWITCH", "xsd:boolean"},
    {"DEF_RELAY", "xsd:boolean"},
    {"DEF_READ_AD", "xsd:double"},
    {"DEF_READ_COUNTER", "xsd:double"},
    {"DEF_READ_MBUS", "xsd:double"},
    {"DEF_MBUS_SYNC", "xsd:double"},
    {"DEF_READ_MODBUS", "xsd:double"},
    {"DEF_READ_FIELD", "xsd:double"},
    {"DEF_WRITE_FIELD", "xsd:double"},
    {"DEF_LONBUS", "xsd:double"},
    {"DEF_CALCULATOR", "xsd:double"},
    {"DEF_CALCULATOR_EXT", "xsd:double"},
    {"DEF_TIMER", "xsd:double"},
    {"DEF_HEATCOLDMETER", "xsd:double"},
    {"DEF_HEATCOLDMETER_X", "xsd:double"},
    {"DEF_STATEINTEGRATOR", "xsd:double"},
    {"DEF_PEAKLOADOPTIMIZER", "xsd:double"},
    {"DEF_MULTIFUNCTIONTIMER", "xsd:double"},
    {"DEF_MESSAGEONWORKING", "xsd:double"},
    {"DEF_MESSAGEONDATA", "xsd:double"},
    {"DEF_MESSAGEONCOND", "xsd:double"},
    {"DEF_VE24ANALOG", "xsd:double"},
    {"DEF_VE24COUNTER", "xsd:double"},
    {"DEF_NETWORK_VARIABLE", "xsd:double"},
    {"DEF_SBUS", "xsd:double"},
    {"DEF_PID_CONTROL", "xsd:double"},
    {"DEF_CLBUS", "xsd:double"},
    {"DEF_HX_CALC", "xsd:double"},
};

struct Property {
    const char* id;
    const char* name;
    const char* xsdType;
};
const Property kProperties[7] = {
    {"5", "AccessRights", "xsd:int"}, {"6", "ScanRate", "xsd:float"},   {"801", "Active", "xsd:boolean"},
    {"802", "Unit", "xsd:string"},    {"803", "Readout", "xsd:string"}, {"804", "Address", "xsd:string"},
    {"805", "Type", "xsd:string"},
};

const char kDegreeSign = '\xB0';

const char* XsdType(const CString& commandType) {
    for (const ValueType& type : kValueTypes) {
        if (commandType.CompareNoCase(type.commandType) == 0)
            return type.xsdType;
    }
    return "";
}

} // namespace

CVARDOChannel::CVARDOChannel() {
    Initialize();
}

CVARDOChannel::~CVARDOChannel() {
    RemoveAllSubChannels();
    delete m_data;
    m_data = nullptr;
}

bool CVARDOChannel::Initialize() {
    return vardo::Guarded("CVARDOChannel::Initialize", false, [&] {
        m_data = nullptr;
        m_color = kRed;
        SetType("DEF_UNDEFINED");
        SetValue("");
        SetReadout("");
        m_valueValid = true;
        m_scanRate = 100;
        m_period = 100000;
        m_samplingRate = 10000;
        m_accessRights = 3;
        return SetNewUniqueId();
    });
}

bool CVARDOChannel::SetNewUniqueId() {
    return vardo::Guarded("CVARDOChannel::SetNewUniqueId", false, [&] {
        m_id = gChannelIds.CreateId();
        return true;
    });
}

zuk::CXmlHandler* CVARDOChannel::startElement(const StartElementEvent&) {
    return zuk::gSwallowTagSet;
}

CString CVARDOChannel::ElementName() const {
    const CString name = CVARDOConversions().ConvertStringToXmlName(GetName());
    return GetParentId().IsEmpty() ? name : GetId() + "_" + name;
}

bool CVARDOChannel::streamElement(std::ostream& stream, std::string, int indent) const {
    return vardo::Guarded("CVARDOChannel::streamElement", false, [&] {
        CString unit = GetUnit();
        unit.Remove(kDegreeSign);
        const int kind = GetChannelKind();
        const char* kindText = kind >= 0 && kind < 4 ? kKindTexts[kind] : "";
        CVARDOOpcXml::BrowseElementStart(stream, indent, ElementName(), kindText, GetId());
        CVARDOOpcXml::Line(stream, indent + 1, "<Item>");
        CVARDOOpcXml::Value(stream, indent + 2, XsdType(GetType()), GetPeriod(), GetSamplingRate(), GetValue());
        const std::array<CString, 7> contents = {CString(std::to_string(GetAccessRights()).c_str()),
                                                 CString(std::to_string(GetScanRate()).c_str()),
                                                 CString("true"),
                                                 unit,
                                                 GetReadout(),
                                                 GetAddress(),
                                                 GetType()};
        for (std::size_t i = 0; i < contents.size(); ++i) {
            const Property& property = kProperties[i];
            CVARDOOpcXml::Property(stream, indent + 2, property.id, property.name, property.xsdType, contents[i]);
        }
        CVARDOOpcXml::Line(stream, indent + 1, "</Item>");
        CVARDOOpcXml::Line(stream, indent, "</BrowseElement>");
        return static_cast<bool>(stream);
    });
}

bool CVARDOChannel::AddSubChannel(CVARDOChannel* channel) {
    return vardo::Guarded("CVARDOChannel::AddSubChannel", false, [&] {
        if (!vardo::CanAddWithId("CVARDOChannel::AddSubChannel", "channel", channel))
            return false;
        m_subChannels.Put(channel->GetId(), channel);
        return true;
    });
}

bool CVARDOChannel::RemoveAllSubChannels() {
    return vardo::Guarded("CVARDOChannel::RemoveAllSubChannels", false, [&] {
        m_subChannels.RemoveAll();
        return true;
    });
}

bool CVARDOChannel::RemoveSubChannelWithId(CString id) {
    return vardo::Guarded("CVARDOChannel::RemoveSubChannelWithId", false, [&] { return m_subChannels.Remove(id); });
}

CVARDOChannel* CVARDOChannel::GetSubChannelWithId(CString id) const {
    return vardo::Guarded("CVARDOChannel::GetSubChannelWithId", static_cast<CVARDOChannel*>(nullptr),
                          [&] { return m_subChannels.Get(id); });
}

CVARDOChannel* CVARDOChannel::GetSubChannelWithXYZPosition(const long& x, const long& y, const long& z) const {
    return vardo::Guarded("CVARDOChannel::GetSubChannelWithXYZPosition", static_cast<CVARDOChannel*>(nullptr), [&] {
        return m_subChannels.FindIf([&](const CString&, CVARDOChannel* each) { return each->IsAt(x, y, z); });
    });
}
