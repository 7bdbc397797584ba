/*
 * Moves the settings of a PID controller between three places: the members, the XML children
 * listed in kFields, and the server's PID object. WriteToWorkTable sends the members through
 * UpdateInterface and ToServer; with toServer false, the same UpdateInterface fills them through
 * FromServer. Ids, doubles and small integers sit in arrays whose enum index also picks the row in
 * a table of server properties, so both directions run as plain loops. A failed server call
 * throws, and UpdateInterface turns that into false. Name and description take part in the XML
 * only.
 */
#include "app/model/instructions/NYXPIDInstruction.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/model/instructions/CVARDOServerValue.h"

// In write order, which is also the order in which a read compares the names.
const CVARDOXmlField<NYXPIDInstruction> NYXPIDInstruction::kFields[44] = {
    {"Name", kXmlMember<&NYXPIDInstruction::m_name>},
    {"Discription", kXmlMember<&NYXPIDInstruction::m_description>},
    {"STARTSTOPID", kXmlElement<&NYXPIDInstruction::m_ids, kStartStop>},
    {"SETPOINTID", kXmlElement<&NYXPIDInstruction::m_ids, kSetPoint>},
    {"ACTUALVALUEID", kXmlElement<&NYXPIDInstruction::m_ids, kActualValue>},
    {"TRANSFERFUNCTIONID", kXmlElement<&NYXPIDInstruction::m_ids, kTransferFunction>},
    {"VALVEONID", kXmlElement<&NYXPIDInstruction::m_ids, kValveOn>},
    {"VALVEOFFID", kXmlElement<&NYXPIDInstruction::m_ids, kValveOff>},
    {"ANCILLARYID", kXmlElement<&NYXPIDInstruction::m_ids, kAncillary>},
    {"OPENSWITCHFEEDBACKID", kXmlElement<&NYXPIDInstruction::m_ids, kOpenSwitchFeedback>},
    {"CLOSESWITCHFEEDBACKID", kXmlElement<&NYXPIDInstruction::m_ids, kCloseSwitchFeedback>},
    {"POSITIONFEEDBACKID", kXmlElement<&NYXPIDInstruction::m_ids, kPositionFeedback>},
    {"MAXSETPOINTVALUE", kXmlElement<&NYXPIDInstruction::m_reals, kMaxSetPointValue>},
    {"MINSETPOINTVALUE", kXmlElement<&NYXPIDInstruction::m_reals, kMinSetPointValue>},
    {"MAXMINOFFSETUNTILSECURITY", kXmlElement<&NYXPIDInstruction::m_reals, kMaxMinOffsetUntilSecurity>},
    {"PFACTOR", kXmlElement<&NYXPIDInstruction::m_reals, kPFactor>},
    {"IFACTOR", kXmlElement<&NYXPIDInstruction::m_reals, kIFactor>},
    {"DFACTOR", kXmlElement<&NYXPIDInstruction::m_reals, kDFactor>},
    {"TOTALFACTOR", kXmlElement<&NYXPIDInstruction::m_reals, kTotalFactor>},
    {"INTEGRALOFFSET", kXmlElement<&NYXPIDInstruction::m_reals, kIntegralOffset>},
    {"OFFPOS", kXmlElement<&NYXPIDInstruction::m_reals, kOffPos>},
    {"ONPOS", kXmlElement<&NYXPIDInstruction::m_reals, kOnPos>},
    {"OVERRUNPOS", kXmlElement<&NYXPIDInstruction::m_reals, kOverrunPos>},
    {"HYSTERESIS", kXmlElement<&NYXPIDInstruction::m_reals, kHysteresis>},
    {"SETPOINTCHANGE", kXmlElement<&NYXPIDInstruction::m_reals, kSetPointChange>},
    {"CONTROLLERTYPE", kXmlElement<&NYXPIDInstruction::m_bytes, kControllerType>},
    {"ANTIRUSTPROTECTION", kXmlElement<&NYXPIDInstruction::m_bytes, kAntiRustProtection>},
    {"ANTIRUSTTYPE", kXmlElement<&NYXPIDInstruction::m_bytes, kAntiRustType>},
    {"ANTIRUSTRUNTIME", kXmlElement<&NYXPIDInstruction::m_bytes, kAntiRustRunTime>},
    {"DEBUG", kXmlMember<&NYXPIDInstruction::m_debug>},
    {"MAXSECURITYCHECKON", kXmlElement<&NYXPIDInstruction::m_aboveMax, kCheckOn>},
    {"MAXSECURITYANCILLARYOFF", kXmlElement<&NYXPIDInstruction::m_aboveMax, kAncillaryOff>},
    {"MAXSECURITYSETPOINTTOMIN", kXmlElement<&NYXPIDInstruction::m_aboveMax, kSetPointToMin>},
    {"MAXSECURITYSETPOINTTOMAX", kXmlElement<&NYXPIDInstruction::m_aboveMax, kSetPointToMax>},
    {"MINSECURITYCHECKON", kXmlElement<&NYXPIDInstruction::m_belowMin, kCheckOn>},
    {"MINSECURITYANCILLARYOFF", kXmlElement<&NYXPIDInstruction::m_belowMin, kAncillaryOff>},
    {"MINSECURITYSETPOINTTOMIN", kXmlElement<&NYXPIDInstruction::m_belowMin, kSetPointToMin>},
    {"MINSECURITYSETPOINTTOMAX", kXmlElement<&NYXPIDInstruction::m_belowMin, kSetPointToMax>},
    {"OFFANDIDLEPOS", kXmlMember<&NYXPIDInstruction::m_offAndIdlePos>},
    {"DRIVETOOFFANDIDLEPOS", kXmlMember<&NYXPIDInstruction::m_driveToOffAndIdlePos>},
    {"STARTOFFDELAY", kXmlMember<&NYXPIDInstruction::m_startOffDelay>},
    {"STARTONDELAY", kXmlMember<&NYXPIDInstruction::m_startOnDelay>},
    {"LOOKAHEAD", kXmlMember<&NYXPIDInstruction::m_lookahead>},
    {"LOOKBACK", kXmlMember<&NYXPIDInstruction::m_lookback>},
};

namespace {

using Put = HRESULT (STDMETHODCALLTYPE INYX_PIDControllerInstruction::*)(VARIANT);
using PidGet = HRESULT (STDMETHODCALLTYPE INYX_PIDControllerInstruction::*)(VARIANT*);

// Setter and getter of one server property side by side, so that sending and reading back cannot
// drift apart in order. Rows are tied to the model only by position: kActualValue is 2, so row 2
// of kIdProperties must be the ActualValueID pair. A new enum value needs its row at the same
// place, because the loops run up to the enum's count and not to the table's length.
struct PidProperty {
    Put put;
    PidGet get;
};

// In the order of the model's id, double and byte arrays.
constexpr PidProperty kIdProperties[] = {
    {&INYX_PIDControllerInstruction::put_StartStopID, &INYX_PIDControllerInstruction::get_StartStopID},
    {&INYX_PIDControllerInstruction::put_SetPointID, &INYX_PIDControllerInstruction::get_SetPointID},
    {&INYX_PIDControllerInstruction::put_ActualValueID, &INYX_PIDControllerInstruction::get_ActualValueID},
    {&INYX_PIDControllerInstruction::put_TransferFunctionID, &INYX_PIDControllerInstruction::get_TransferFunctionID},
    {&INYX_PIDControllerInstruction::put_ValveOnId, &INYX_PIDControllerInstruction::get_ValveOnId},
    {&INYX_PIDControllerInstruction::put_ValveOffID, &INYX_PIDControllerInstruction::get_ValveOffID},
    {&INYX_PIDControllerInstruction::put_AncillaryId, &INYX_PIDControllerInstruction::get_AncillaryId},
    {&INYX_PIDControllerInstruction::put_CamSwitchOpenFeedbackID,
     &INYX_PIDControllerInstruction::get_CamSwitchOpenFeedbackID},
    {&INYX_PIDControllerInstruction::put_CamSwitchCloseFeedbackID,
     &INYX_PIDControllerInstruction::get_CamSwitchCloseFeedbackID},
    {&INYX_PIDControllerInstruction::put_PositionFeedbackID, &INYX_PIDControllerInstruction::get_PositionFeedbackID},
};
// One row for each value of the enum Real, in the same order. The values go out as doubles and are
// read back in single precision.
constexpr PidProperty kRealProperties[] = {
    {&INYX_PIDControllerInstruction::put_MaxSetPointValue, &INYX_PIDControllerInstruction::get_MaxSetPointValue},
    {&INYX_PIDControllerInstruction::put_MinSetPointValue, &INYX_PIDControllerInstruction::get_MinSetPointValue},
    {&INYX_PIDControllerInstruction::put_MaxMinOffsetUntilSecurity,
     &INYX_PIDControllerInstruction::get_MaxMinOffsetUntilSecurity},
    {&INYX_PIDControllerInstruction::put_PFactor, &INYX_PIDControllerInstruction::get_PFactor},
    {&INYX_PIDControllerInstruction::put_IFactor, &INYX_PIDControllerInstruction::get_IFactor},
    {&INYX_PIDControllerInstruction::put_DFactor, &INYX_PIDControllerInstruction::get_DFactor},
    {&INYX_PIDControllerInstruction::put_TotalFactor, &INYX_PIDControllerInstruction::get_TotalFactor},
    {&INYX_PIDControllerInstruction::put_IntegralOffset, &INYX_PIDControllerInstruction::get_IntegralOffset},
    {&INYX_PIDControllerInstruction::put_OffPos, &INYX_PIDControllerInstruction::get_OffPos},
    {&INYX_PIDControllerInstruction::put_OnPos, &INYX_PIDControllerInstruction::get_OnPos},
    {&INYX_PIDControllerInstruction::put_OverRunPos, &INYX_PIDControllerInstruction::get_OverRunPos},
    {&INYX_PIDControllerInstruction::put_Hysteresis, &INYX_PIDControllerInstruction::get_Hysteresis},
    {&INYX_PIDControllerInstruction::put_SetPointChange, &INYX_PIDControllerInstruction::get_SetPointChange},
};
// One row for each value of the enum Byte. The values go out as VT_INT but come back through an
// unsigned byte, so what FromServer stores here lies between 0 and 255.
constexpr PidProperty kByteProperties[] = {
    {&INYX_PIDControllerInstruction::put_ControllerType, &INYX_PIDControllerInstruction::get_ControllerType},
    {&INYX_PIDControllerInstruction::put_AntiRustProtection, &INYX_PIDControllerInstruction::get_AntiRustProtection},
    {&INYX_PIDControllerInstruction::put_AntiRustType, &INYX_PIDControllerInstruction::get_AntiRustType},
    {&INYX_PIDControllerInstruction::put_AntiRustRuntime, &INYX_PIDControllerInstruction::get_AntiRustRuntime},
};

// Tags the number as VT_INT; the CComVariant constructor for a plain int would make it VT_I4.
CComVariant PidWhole(int value) {
    return CComVariant(static_cast<INT>(value), VT_INT);
}

// Gives 1 for on, not VARIANT_TRUE, which is -1. The way back tests flags with != 0, so that both
// values read as on.
VARIANT_BOOL Bit(bool on) {
    return on ? 1 : 0;
}

// Runs one getter through its member pointer and asks for the result as the given type. The caller
// must read the VARIANT field that belongs to this type (intVal for VT_INT, fltVal for VT_R4, bVal
// for VT_UI1, boolVal for VT_BOOL), since the fields share their storage.
CComVariant Fetched(INYX_PIDControllerInstruction& pid, PidGet get, VARTYPE type) {
    return CVARDOServerValue::Fetch([&](VARIANT* value) { return (pid.*get)(value); }, type);
}

} // namespace

// Adds to the map without clearing it. Key and value are both the id's decimal text, so an id used
// twice gives one entry: the ids 5, 5, 0 and 8 add "5" and "8".
bool NYXPIDInstruction::GetAllReferences(CVARDOInstructionEntry&, CMapStringToString& references) {
    for (const zuk::CXmlInteger& id : m_ids) {
        if (id != 0)
            references.SetAt(vardo::DecimalText(id), vardo::DecimalText(id));
    }
    return true;
}

// Changes each slot that holds the old id, also when several do. Successive calls build on each
// other: 5 to 7 followed by 7 to 9 takes a slot from 5 to 9, so the order of renumberings matters.
void NYXPIDInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry&, CString oldId, CString newId) {
    const long oldNumber = CVARDONumberReader::ToLong(oldId);
    const long newNumber = CVARDONumberReader::ToLong(newId);
    for (zuk::CXmlInteger& id : m_ids) {
        if (id == oldNumber)
            id = static_cast<std::int32_t>(newNumber);
    }
}

// The caller owns the new object. Its name and description keep their initial values, because
// CopyFrom leaves them out.
CVARDOInstruction* NYXPIDInstruction::Clone() const {
    auto* clone = new NYXPIDInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void NYXPIDInstruction::CopyFrom(const NYXPIDInstruction& other) {
    if (&other == this)
        return;
    // The part held by the base class comes first; the ids and the other settings of this class
    // follow.
    CopyBase(other);
    std::copy(std::begin(other.m_ids), std::end(other.m_ids), std::begin(m_ids));
    // Adds the 32 settings that are not ids; with the ten ids above this makes the 42 that also
    // travel to the server.
    CopySettingsFrom(other);
}

// Shared by CopyFrom and by the use as a template, so a setting added here reaches both. The list
// is kept by hand: a new member also needs its place in kFields, ToServer and FromServer, or it is
// lost on that path.
void NYXPIDInstruction::CopySettingsFrom(const NYXPIDInstruction& other) {
    if (&other == this)
        return;
    std::copy(std::begin(other.m_reals), std::end(other.m_reals), std::begin(m_reals));
    std::copy(std::begin(other.m_bytes), std::end(other.m_bytes), std::begin(m_bytes));
    m_debug = other.m_debug;
    std::copy(std::begin(other.m_aboveMax), std::end(other.m_aboveMax), std::begin(m_aboveMax));
    std::copy(std::begin(other.m_belowMin), std::end(other.m_belowMin), std::begin(m_belowMin));
    m_driveToOffAndIdlePos = other.m_driveToOffAndIdlePos;
    m_offAndIdlePos = other.m_offAndIdlePos;
    m_startOffDelay = other.m_startOffDelay;
    m_startOnDelay = other.m_startOnDelay;
    m_lookahead = other.m_lookahead;
    m_lookback = other.m_lookback;
}

// The base class writes its part only after all settings have reached the PID object, since &&
// stops at the first false. UpdateInterface reports a refused setting as false instead of
// throwing, which is what FillServerObject gets to see.
bool NYXPIDInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return FillServerObject<INYX_PIDControllerInstruction>(
               entry, "NYXPIDInstruction::WriteToWorkTable - Failed to get PID instruction interface",
               [&](INYX_PIDControllerInstruction* pid) { return UpdateInterface(pid, true); }) &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

// The one place where the exceptions of ToServer and FromServer are caught. True is reached only
// when the whole copy ran through.
bool NYXPIDInstruction::UpdateInterface(INYX_PIDControllerInstruction* pid, bool toServer) {
    return vardo::Guarded("NYXPIDInstruction::UpdateInterface", false, [&] {
        if (toServer)
            ToServer(CVARDOXml::Present(pid));
        else
            FromServer(CVARDOXml::Present(pid));
        return true;
    });
}

// Stops with an exception at the first call the server refuses; the settings before it have then
// been sent and those after it have not.
void NYXPIDInstruction::ToServer(INYX_PIDControllerInstruction& pid) const {
    for (int id = 0; id < kIdCount; ++id)
        com::ThrowIfFailed((pid.*kIdProperties[id].put)(PidWhole(m_ids[id])));
    for (int real = 0; real < kRealCount; ++real)
        com::ThrowIfFailed((pid.*kRealProperties[real].put)(CComVariant(static_cast<double>(m_reals[real]))));
    for (int byte = 0; byte < kByteCount; ++byte)
        com::ThrowIfFailed((pid.*kByteProperties[byte].put)(PidWhole(m_bytes[byte])));
    // The cast picks CComVariant's bool constructor, which makes a VT_BOOL.
    com::ThrowIfFailed(pid.put_Debug(CComVariant(static_cast<bool>(m_debug))));
    // The server takes the check-on flag last, while kCheckOn is the first value of the enum
    // Security. The flags are therefore named one by one and not passed in array order.
    com::ThrowIfFailed(pid.SetSecurityValueAboveMax(Bit(m_aboveMax[kAncillaryOff]), Bit(m_aboveMax[kSetPointToMin]),
                                                    Bit(m_aboveMax[kSetPointToMax]), Bit(m_aboveMax[kCheckOn])));
    com::ThrowIfFailed(pid.SetSecurityValueBelowMin(Bit(m_belowMin[kAncillaryOff]), Bit(m_belowMin[kSetPointToMin]),
                                                    Bit(m_belowMin[kSetPointToMax]), Bit(m_belowMin[kCheckOn])));
    // The flag and its position travel in one call, so that the server never holds a new flag with
    // an old position.
    com::ThrowIfFailed(
        pid.SetDriveToOffAndIdlePos(Bit(m_driveToOffAndIdlePos), CComVariant(static_cast<double>(m_offAndIdlePos))));
    com::ThrowIfFailed(pid.put_StartOnDelay(PidWhole(m_startOnDelay)));
    com::ThrowIfFailed(pid.put_StartOffDelay(PidWhole(m_startOffDelay)));
    com::ThrowIfFailed(pid.put_Lookahead(PidWhole(m_lookahead)));
    com::ThrowIfFailed(pid.put_LookBack(PidWhole(m_lookback)));
}

// Overwrites the members step by step, so a failure leaves a mix of new and old. If the third
// double cannot be read, the ids and the first two doubles are new and the rest is as before. Name
// and description are not touched.
void NYXPIDInstruction::FromServer(INYX_PIDControllerInstruction& pid) {
    // The ids are stored only once all ten have been read.
    int ids[kIdCount];
    for (int id = 0; id < kIdCount; ++id)
        ids[id] = Fetched(pid, kIdProperties[id].get, VT_INT).intVal;
    std::copy(std::begin(ids), std::end(ids), std::begin(m_ids));
    // The value passes through a float on its way back: a 0.1 sent as a double can return as about
    // 0.1000000015. Compare such values with a tolerance.
    for (int real = 0; real < kRealCount; ++real)
        m_reals[real] = static_cast<double>(Fetched(pid, kRealProperties[real].get, VT_R4).fltVal);
    for (int byte = 0; byte < kByteCount; ++byte)
        m_bytes[byte] = Fetched(pid, kByteProperties[byte].get, VT_UI1).bVal;
    m_debug = Fetched(pid, &INYX_PIDControllerInstruction::get_Debug, VT_BOOL).boolVal != 0;
    // The pair holds a pointer to the member array, not a copy of it, so writing through limit
    // changes m_aboveMax or m_belowMin itself. Both getters must keep the same signature, or the
    // two pairs would differ in type and the list would not compile.
    for (auto [limit, get] : {std::pair{m_aboveMax, &INYX_PIDControllerInstruction::GetSecurityValueAboveMax},
                              std::pair{m_belowMin, &INYX_PIDControllerInstruction::GetSecurityValueBelowMin}}) {
        VARIANT_BOOL ancillaryOff = 0, toMin = 0, toMax = 0, on = 0;
        // All four flags of a limit arrive in one call and are stored only after it succeeded, so
        // one limit never mixes old and new flags. The check-on flag comes last, as in the setter.
        com::ThrowIfFailed((pid.*get)(&ancillaryOff, &toMin, &toMax, &on));
        limit[kCheckOn] = on != 0;
        limit[kAncillaryOff] = ancillaryOff != 0;
        limit[kSetPointToMin] = toMin != 0;
        limit[kSetPointToMax] = toMax != 0;
    }
    VARIANT_BOOL drive = 0;
    CComVariant position;
    com::ThrowIfFailed(pid.GetDriveToOffAndIdlePos(&drive, &position));
    // The server chooses the type of the returned VARIANT, so it is converted in place before
    // fltVal is read. The position and its flag are stored only after this conversion, and so
    // change together.
    com::ThrowIfFailed(position.ChangeType(VT_R4));
    m_offAndIdlePos = static_cast<double>(position.fltVal);
    m_driveToOffAndIdlePos = drive != 0;
    // Both delays and the lookback come back as unsigned bytes, 0 to 255, although they are sent
    // as VT_INT; the lookahead keeps the full integer range.
    m_startOnDelay = Fetched(pid, &INYX_PIDControllerInstruction::get_StartOnDelay, VT_UI1).bVal;
    m_startOffDelay = Fetched(pid, &INYX_PIDControllerInstruction::get_StartOffDelay, VT_UI1).bVal;
    m_lookahead = Fetched(pid, &INYX_PIDControllerInstruction::get_Lookahead, VT_INT).intVal;
    m_lookback = Fetched(pid, &INYX_PIDControllerInstruction::get_LookBack, VT_UI1).bVal;
}

// Finds the member for the element's name in kFields. If the lookup throws, the reader still gets
// a valid handler, gSwallowTagSet, instead of a null pointer.
zuk::CXmlHandler* NYXPIDInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("NYXPIDInstruction::startElementImpl", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(kFields, event, *this); });
}

// Writes the children in the order of kFields, one level deeper than the depth passed in. The
// result is false when writing throws.
bool NYXPIDInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("NYXPIDInstruction::streamElementImpl", false,
                          [&] { return CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1); });
}
