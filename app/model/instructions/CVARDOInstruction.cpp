#include "app/model/instructions/CVARDOInstruction.h"

#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/model/instructions/CVARDOInstructionRegistry.h"

#include <typeinfo>

namespace {

const char* const kValueTypeNames[] = {"ONE_BIT",       "SIGNED_BYTE",  "UNSIGNED_BYTE",  "SIGNED_WORD",
                                       "UNSIGNED_WORD", "SIGNED_DWORD", "UNSIGNED_DWORD", "EN_VAL_32BIT_FLOAT"};

} // namespace

CVARDOInstruction* CVARDOInstruction::CreateInstruction(int code) {
    return CVARDOInstructionRegistry::Create(code);
}

CString CVARDOInstruction::GetValueTypeName(int valueType) {
    constexpr int count = static_cast<int>(std::size(kValueTypeNames));
    return valueType >= 0 && valueType < count ? CString(kValueTypeNames[valueType]) : CString();
}

zuk::CXmlHandler* CVARDOInstruction::startElement(const StartElementEvent& event) {
    if (getString(event) != "INSTRUCTION")
        return startElementImpl(event);
    // The plain reading kinds have no children of their own.
    return typeid(*this) == typeid(CVARDOInstruction) ? zuk::gSwallowTagSet : this;
}

bool CVARDOInstruction::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return vardo::Guarded("CVARDOInstruction::streamElement", false, [&] {
        const CString typeName = NYXVardoGlobalData::GetInstance()->GetTypeNameFromId(m_typeCode);
        tabs(stream, depth) << '<' << tag << " TYPE = \"" << typeName.GetString() << "\">" << std::endl;
        if (!streamElementImpl(stream, "", depth))
            return false;
        tabs(stream, depth) << "</" << tag << '>' << std::endl;
        return true;
    });
}

bool CVARDOInstruction::GetAllReferences(CVARDOInstructionEntry&, CMapStringToString&) {
    return true;
}

void CVARDOInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry&, CString, CString) {}

CVARDOInstruction* CVARDOInstruction::Clone() const {
    auto* clone = new CVARDOInstruction;
    clone->CopyBase(*this);
    return clone;
}

bool CVARDOInstruction::WriteToWorkTable(IWorkingTableEntry*&, int) {
    return true;
}

void CVARDOInstruction::CopyBase(const CVARDOInstruction& other) {
    if (&other != this)
        m_typeCode = other.m_typeCode;
}

bool CVARDOInstruction::streamElementImpl(std::ostream&, std::string, int) const {
    return true;
}

zuk::CXmlHandler* CVARDOInstruction::startElementImpl(const StartElementEvent&) {
    return zuk::gSwallowTagSet;
}
