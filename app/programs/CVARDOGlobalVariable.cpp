#include "app/programs/CVARDOGlobalVariable.h"

#include "app/core/Guard.h"
#include "zukcommon/XmlText.h"

const CVARDOXmlField<CVARDOGlobalVariable> CVARDOGlobalVariable::kFields[4] = {
    {"INDEX", kXmlMember<&CVARDOGlobalVariable::m_index>},
    {"NAME", kXmlMember<&CVARDOGlobalVariable::m_name>},
    {"STATE", kXmlMember<&CVARDOGlobalVariable::m_state>},
    {"VALUE", kXmlMember<&CVARDOGlobalVariable::m_value>},
};

CVARDOGlobalVariable::CVARDOGlobalVariable() {
    Initialize();
}

bool CVARDOGlobalVariable::Initialize() {
    return vardo::Guarded("CVARDOGlobalVariable::Initialize", false, [&] {
        SetState(0);
        SetValue(0.0);
        return true;
    });
}

bool CVARDOGlobalVariable::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOGlobalVariable::streamElement", false, [&] {
        // One blank before "=" and none after it, as the workspace files hold it.
        zuk::XmlText::PutStartLine(stream, indent, tag, {{"ID", GetId().GetString()}}, " =");
        return CVARDOXml::WriteChildren(stream, kFields, *this, indent + 1) && CVARDOXml::EndLine(stream, tag, indent);
    });
}
