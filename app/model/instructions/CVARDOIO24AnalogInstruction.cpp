/*
 * Keeps an analog output's range, source id and source name as text, reads and writes them as XML
 * through kFields, and turns range and id into server values when a program is sent. The id "0"
 * stands for no source: Initialize sets it, and GetAllReferences passes over it.
 */
#include "app/model/instructions/CVARDOIO24AnalogInstruction.h"

#include "app/core/Guard.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDONumberReader.h"

#include "com/CComVariant.h"

// In read and write order.
const CVARDOXmlField<CVARDOIO24AnalogInstruction> CVARDOIO24AnalogInstruction::kFields[3] = {
    {"TYPE", kXmlMember<&CVARDOIO24AnalogInstruction::m_type>},
    {"SIGNALID", kXmlMember<&CVARDOIO24AnalogInstruction::m_signalId>},
    {"SIGNALNAME", kXmlMember<&CVARDOIO24AnalogInstruction::m_signalName>},
};

CVARDOIO24AnalogInstruction::CVARDOIO24AnalogInstruction() {
    Initialize();
}

bool CVARDOIO24AnalogInstruction::Initialize() {
    return vardo::Guarded("CVARDOIO24AnalogInstruction::Initialize", false, [&] {
        // These defaults hold until a file, a setter or CopyFrom replaces them, so an element
        // absent from a file leaves its default in place.
        m_type = kCurrent;
        m_signalName = "";
        m_signalId = "0";
        return true;
    });
}

bool CVARDOIO24AnalogInstruction::GetAllReferences(CVARDOInstructionEntry&, CMapStringToString& references) {
    return vardo::Guarded("CVARDOIO24AnalogInstruction::GetAllReferences", false, [&] {
        // Tests the number, not the text: "0" gives 0 and adds nothing, while "57" adds the pair
        // "57", "57".
        if (CVARDONumberReader::ToLong(GetSignalId()) > 0)
            references.SetAt(GetSignalId(), GetSignalId());
        return true;
    });
}

void CVARDOIO24AnalogInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry&, CString oldId,
                                                                         CString newId) {
    // An exact text comparison; only the id changes, and the stored signal name stays until
    // SetSignalName is called.
    if (GetSignalId() == oldId)
        SetSignalId(newId);
}

CVARDOInstruction* CVARDOIO24AnalogInstruction::Clone() const {
    auto* clone = new CVARDOIO24AnalogInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOIO24AnalogInstruction::CopyFrom(const CVARDOIO24AnalogInstruction& other) {
    if (&other == this)
        return;
    // Clone starts from the defaults of the constructor, so a field left out here would silently
    // fall back to them in each clone.
    CopyBase(other);
    m_type = other.m_type;
    m_signalId = other.m_signalId;
    m_signalName = other.m_signalName;
}

bool CVARDOIO24AnalogInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return FillServerObject<IIO24DAInstruction>(
               entry, "CVARDOIO24AnalogInstruction::WriteToWorkTable - Failed to get VE24 DA Instruction interface",
               [&](IIO24DAInstruction* output) {
                   // Case is ignored, so "0...20MA" also counts as current. The letter crosses as
                   // one unsigned byte, 73 for 'I' and 85 for 'U'.
                   if (GetType().CompareNoCase(kCurrent) == 0)
                       com::ThrowIfFailed(output->put_DAType(CComVariant(static_cast<BYTE>('I'))));
                   else if (GetType().CompareNoCase(kVoltage) == 0)
                       com::ThrowIfFailed(output->put_DAType(CComVariant(static_cast<BYTE>('U'))));
                   // Sent for each output, with or without a source; the default "0" goes across
                   // as the number 0.
                   com::ThrowIfFailed(
                       output->put_ID_Source(CComVariant(static_cast<INT>(CVARDONumberReader::ToInt(GetSignalId())))));
                   return true;
               }) &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

zuk::CXmlHandler* CVARDOIO24AnalogInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOIO24AnalogInstruction::startElement", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(kFields, event, *this); });
}

bool CVARDOIO24AnalogInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("CVARDOIO24AnalogInstruction::streamElement", false,
                          [&] { return CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1); });
}
