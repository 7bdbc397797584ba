/*
 * Holds the settings of a heat or cold meter, reads and writes them as XML through kFields and
 * copies them into the server's IHeatColdMeterInstruction. Its references to other table entries
 * are the flow and return temperature ids, which are reported and rewritten as text and become
 * numbers only in Fill. Writing to the work table fills the server's object first and then calls
 * the base class.
 */
#include "app/model/instructions/CVARDOHCCounterInstruction.h"

#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDONumberReader.h"

#include "com/CComVariant.h"

// In read and write order.
const CVARDOXmlField<CVARDOHCCounterInstruction> CVARDOHCCounterInstruction::kFields[11] = {
    {"FLOWTEMPID", kXmlMember<&CVARDOHCCounterInstruction::m_flowTempId>},
    {"RETURNTEMPID", kXmlMember<&CVARDOHCCounterInstruction::m_returnTempId>},
    {"FLOWTEMPNAME", kXmlMember<&CVARDOHCCounterInstruction::m_flowTempName>},
    {"RETURNTEMPNAME", kXmlMember<&CVARDOHCCounterInstruction::m_returnTempName>},
    {"HEATCAPACITY", kXmlMember<&CVARDOHCCounterInstruction::m_heatCapacity>},
    {"ID_POWER", kXmlMember<&CVARDOHCCounterInstruction::m_idPower>},
    {"VIRTUALCOUNTER", kXmlMember<&CVARDOHCCounterInstruction::m_virtualCounter>},
    {"PERHOUR", kXmlMember<&CVARDOHCCounterInstruction::m_perHour>},
    {"HEATMETER", kXmlMember<&CVARDOHCCounterInstruction::m_heatMeter>},
    {"VIRTUALINPUT", kXmlMember<&CVARDOHCCounterInstruction::m_virtualInput>},
    {"CURRENT_POWER", kXmlMember<&CVARDOHCCounterInstruction::m_currentPower>},
};

namespace {

// An id of "0" or a text without a leading number refers to no entry and is left out. The id is
// its own key in the map, so flow and return temperatures with the same id give one reference.
void Report(CMapStringToString& references, const CString& id) {
    if (CVARDONumberReader::ToLong(id) > 0)
        references.SetAt(id, id);
}

// The full 32-bit number is passed on, with no narrowing on this side, so that the server can
// refuse an id that is too large.
CComVariant Id(const CString& text) {
    return CComVariant(static_cast<INT>(CVARDONumberReader::ToInt(text)));
}

} // namespace

// The owning entry is not used: unlike a field instruction, this kind does not report the entry's
// ADDRESS.
bool CVARDOHCCounterInstruction::GetAllReferences(CVARDOInstructionEntry&, CMapStringToString& references) {
    return vardo::Guarded("CVARDOHCCounterInstruction::GetAllReferences", false, [&] {
        Report(references, GetFlowTempId());
        Report(references, GetReturnTempId());
        return true;
    });
}

void CVARDOHCCounterInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry&, CString oldId,
                                                                        CString newId) {
    // The two ids are tested independently, as both may name the same entry. With "12" in both,
    // replacing "12" by "15" changes both. The texts must be equal, so "012" would stay. The
    // temperature names are not touched.
    if (GetFlowTempId() == oldId)
        SetFlowTempId(newId);
    if (GetReturnTempId() == oldId)
        SetReturnTempId(newId);
}

// The caller receives a new object and has to take ownership of it.
CVARDOInstruction* CVARDOHCCounterInstruction::Clone() const {
    auto* clone = new CVARDOHCCounterInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOHCCounterInstruction::CopyFrom(const CVARDOHCCounterInstruction& other) {
    if (&other == this)
        return;
    // Every member is copied by its own line, so a new field has to be added here and in kFields,
    // and in Fill if the server is to receive it.
    CopyBase(other);
    SetFlowTempId(other.GetFlowTempId());
    SetReturnTempId(other.GetReturnTempId());
    // The names are written with the instruction: a copy without them would save them empty.
    SetFlowTempName(other.GetFlowTempName());
    SetReturnTempName(other.GetReturnTempName());
    SetHeatCapacity(other.GetHeatCapacity());
    SetCurrentPower(other.GetCurrentPower());
    SetIdPower(other.GetIdPower());
    SetVirtualCounter(other.GetVirtualCounter());
    SetPerHour(other.IsPerHour());
    SetHeatMeter(other.IsHeatMeter());
    SetVirtualInput(other.IsVirtualInput());
}

// Fill reports errors by throwing and has no result, so the lambda returns true once it has come
// through. The base class is called only after that.
bool CVARDOHCCounterInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return FillServerObject<IHeatColdMeterInstruction>(
               entry, "CVARDOHCCounterInstruction::WriteToWorkTable - Failed to heat cold meter interface",
               [&](IHeatColdMeterInstruction* meter) {
                   Fill(*meter);
                   return true;
               }) &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

void CVARDOHCCounterInstruction::Fill(IHeatColdMeterInstruction& meter) const {
    // This put has to stay first, because the server accepts the other settings only after it. The
    // setting is held as text: "TRUE" in any case turns it on, while "1" or an empty text leaves
    // it off.
    com::ThrowIfFailed(meter.put_CurrentPower(CComVariant(GetCurrentPower().CompareNoCase("TRUE") == 0)));
    com::ThrowIfFailed(meter.put_HeatMeter(CComVariant(IsHeatMeter())));
    com::ThrowIfFailed(meter.put_IDCurentPower(CComVariant(static_cast<INT>(GetIdPower()))));
    com::ThrowIfFailed(meter.put_perHour(CComVariant(IsPerHour())));
    // The switch comes from VIRTUALINPUT and the counter number from VIRTUALCOUNTER. The number is
    // sent even when the switch is off.
    com::ThrowIfFailed(meter.put_UseVirtualCounter(CComVariant(IsVirtualInput())));
    com::ThrowIfFailed(meter.put_VirtualCounter(CComVariant(static_cast<INT>(GetVirtualCounter()))));
    com::ThrowIfFailed(meter.put_FlowTemperatureID(Id(GetFlowTempId())));
    com::ThrowIfFailed(meter.put_ReturnTemperatureID(Id(GetReturnTempId())));
    // The capacity is kept as text, so the XML retains what was entered, and is rounded to a float
    // only here.
    com::ThrowIfFailed(meter.put_Cp(CComVariant(static_cast<float>(CVARDONumberReader::ToDouble(GetHeatCapacity())))));
}

// No element depends on another here, so the order in which a file lists them does not matter for
// reading.
zuk::CXmlHandler* CVARDOHCCounterInstruction::startElementImpl(const StartElementEvent& event) {
    return CVARDOXml::Child(kFields, event, *this);
}

// The tag is not used, as only the children are written, one level below the element itself.
bool CVARDOHCCounterInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1);
}

CString CVARDOHCCounterInstruction::GetFlowTempId() const {
    return CVARDOXml::Text(m_flowTempId);
}
// Stored without a check; whether the text counts as a reference is decided in Report.
void CVARDOHCCounterInstruction::SetFlowTempId(CString id) {
    CVARDOXml::Store(m_flowTempId, id);
}
CString CVARDOHCCounterInstruction::GetReturnTempId() const {
    return CVARDOXml::Text(m_returnTempId);
}
void CVARDOHCCounterInstruction::SetReturnTempId(CString id) {
    CVARDOXml::Store(m_returnTempId, id);
}
CString CVARDOHCCounterInstruction::GetFlowTempName() const {
    return CVARDOXml::Text(m_flowTempName);
}
void CVARDOHCCounterInstruction::SetFlowTempName(CString name) {
    CVARDOXml::Store(m_flowTempName, name);
}
CString CVARDOHCCounterInstruction::GetReturnTempName() const {
    return CVARDOXml::Text(m_returnTempName);
}
void CVARDOHCCounterInstruction::SetReturnTempName(CString name) {
    CVARDOXml::Store(m_returnTempName, name);
}
CString CVARDOHCCounterInstruction::GetHeatCapacity() const {
    return CVARDOXml::Text(m_heatCapacity);
}
void CVARDOHCCounterInstruction::SetHeatCapacity(CString capacity) {
    CVARDOXml::Store(m_heatCapacity, capacity);
}
CString CVARDOHCCounterInstruction::GetCurrentPower() const {
    return CVARDOXml::Text(m_currentPower);
}
// Takes a text, not a bool as the other switches do. Pass "TRUE" to turn it on, since Fill treats
// any other word as off.
void CVARDOHCCounterInstruction::SetCurrentPower(CString on) {
    CVARDOXml::Store(m_currentPower, on);
}
