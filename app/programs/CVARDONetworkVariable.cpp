/*
 * Ties each child element name to a member in one table, and writes the record by passing that
 * table to the shared XML helpers.
 */
#include "app/programs/CVARDONetworkVariable.h"

#include "app/core/Guard.h"
#include "zukcommon/XmlText.h"

// The ID has no entry because streamElement writes it as an attribute. The class declares the
// bound 8 too, so a new field changes both.
const CVARDOXmlField<CVARDONetworkVariable> CVARDONetworkVariable::kFields[8] = {
    {"INDEX", kXmlMember<&CVARDONetworkVariable::m_index>},
    {"NAME", kXmlMember<&CVARDONetworkVariable::m_name>},
    {"PARENT_ID", kXmlMember<&CVARDONetworkVariable::m_parentId>},
    {"PARENT_NAME", kXmlMember<&CVARDONetworkVariable::m_parentName>},
    {"UNIT", kXmlMember<&CVARDONetworkVariable::m_unit>},
    {"STATE", kXmlMember<&CVARDONetworkVariable::m_state>},
    {"STARTDATETIME", kXmlMember<&CVARDONetworkVariable::m_startDateTime>},
    {"VALUE", kXmlMember<&CVARDONetworkVariable::m_value>},
};

CVARDONetworkVariable::CVARDONetworkVariable() {
    Initialize();
}

// Resets state and value only; called on a filled record, it keeps the ID, texts and time stamp.
bool CVARDONetworkVariable::Initialize() {
    return vardo::Guarded("CVARDONetworkVariable::Initialize", false, [&] {
        m_state = false;
        m_value = 0.0;
        return true;
    });
}

bool CVARDONetworkVariable::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDONetworkVariable::streamElement", false, [&] {
        // One blank before "=" and none after it, as the workspace files hold it.
        tabs(stream, indent) << '<' << tag << " ID =\"" << zuk::XmlText::EscapeMarkupAttribute(GetId().GetString())
                             << "\">" << std::endl;
        // If WriteChildren returns false, EndLine is skipped, with the opening tag already in the
        // stream.
        return CVARDOXml::WriteChildren(stream, kFields, *this, indent + 1) && CVARDOXml::EndLine(stream, tag, indent);
    });
}
