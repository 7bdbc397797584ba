#include "app/programs/CVARDONetworkAttribute.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/records/CVARDOOpcXml.h"

#include <algorithm>
#include <initializer_list>

// One Property line of the configuration form: its number, name, value type and the text it
// carries (the password as stored, enciphered).
struct CVARDONetworkAttribute::Property {
    const char* id;
    const char* name;
    const char* xsdType;
    CString (*value)(const CVARDONetworkAttribute& attribute);
};

namespace {

template <auto Member> CString TextOf(const CVARDONetworkAttribute& attribute) {
    return CVARDOXml::Text(attribute.*Member);
}

template <auto Member> CString NumberOf(const CVARDONetworkAttribute& attribute) {
    return vardo::DecimalText(static_cast<int>(attribute.*Member));
}

// The property numbers each interface kind writes, in order; every kind adds 709 after them.
struct KindLines {
    int kind;
    std::initializer_list<const char*> ids;
};
const KindLines kKindLines[] = {
    {CVARDONetworkAttribute::TCP_IP, {"701", "702", "703", "704"}},
    {CVARDONetworkAttribute::ISDN, {"701", "705", "704"}},
    {CVARDONetworkAttribute::MODEM, {"701", "705", "704", "706", "707", "708"}},
    {CVARDONetworkAttribute::SERIAL, {"701", "703", "704", "705"}},
    {CVARDONetworkAttribute::PROXY, {"701", "703", "704", "710", "711"}},
};
const char* const kUpdateNetworkVariablesId = "709";

} // namespace

const CVARDOXmlField<CVARDONetworkAttribute> CVARDONetworkAttribute::kFields[2] = {
    {"ID", kXmlMember<&CVARDONetworkAttribute::m_id>},
    {"TYPE", kXmlMember<&CVARDONetworkAttribute::m_type>},
};

const CVARDONetworkAttribute::Property CVARDONetworkAttribute::kProperties[11] = {
    {"701", "Interface", "xsd:string", TextOf<&CVARDONetworkAttribute::m_interface>},
    {"702", "Address", "xsd:string", TextOf<&CVARDONetworkAttribute::m_address>},
    {"703", "Port", "xsd:long", NumberOf<&CVARDONetworkAttribute::m_port>},
    {"704", "Password", "xsd:string", TextOf<&CVARDONetworkAttribute::m_password>},
    {"705", "Phone", "xsd:string", TextOf<&CVARDONetworkAttribute::m_phone>},
    {"706", "COM", "xsd:string", TextOf<&CVARDONetworkAttribute::m_com>},
    {"707", "Baud", "xsd:long", NumberOf<&CVARDONetworkAttribute::m_baud>},
    {"708", "ModemInit", "xsd:int", NumberOf<&CVARDONetworkAttribute::m_modemInit>},
    {"709", "UpdateNetworkVariables", "xsd:long", NumberOf<&CVARDONetworkAttribute::m_updateNetworkVariables>},
    {"710", "User", "xsd:string", TextOf<&CVARDONetworkAttribute::m_user>},
    {"711", "DevNum", "xsd:long", NumberOf<&CVARDONetworkAttribute::m_devNum>},
};

CVARDONetworkAttribute::CVARDONetworkAttribute() {
    Initialize();
}

bool CVARDONetworkAttribute::Initialize() {
    return vardo::Guarded("CVARDONetworkAttribute::Initialize", false, [&] {
        m_cipher.Key();
        m_opcForm = false;
        m_baud = 9600;
        m_modemInit = 2;
        m_port = 2083;
        m_updateNetworkVariables = 60;
        m_interfaceKind = NONE;
        return true;
    });
}

bool CVARDONetworkAttribute::streamElement(std::ostream& stream, std::string tag, int indent) const {
    if (!m_opcForm)
        return CVARDOXmlRecord::streamElement(stream, tag, indent);
    return vardo::Guarded("CVARDONetworkAttribute::streamElement", false,
                          [&] { return WriteProperties(stream, indent); });
}

bool CVARDONetworkAttribute::WriteProperties(std::ostream& stream, int depth) const {
    const auto write = [&](const char* id) {
        const Property* property = std::find_if(std::begin(kProperties), std::end(kProperties),
                                                [&](const Property& each) { return CString(each.id) == id; });
        CVARDOOpcXml::Property(stream, depth, property->id, property->name, property->xsdType, property->value(*this));
    };
    for (const KindLines& lines : kKindLines) {
        if (lines.kind == m_interfaceKind) {
            for (const char* id : lines.ids)
                write(id);
        }
    }
    write(kUpdateNetworkVariablesId);
    return static_cast<bool>(stream);
}
