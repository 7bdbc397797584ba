/*
 * Carries the settings of an h-x calculation between its members, the XML elements of a file and
 * the VARIANT properties of the server's IHXInstruction. kFields drives both the reading and the
 * writing of XML, while UpdateInterface picks ToServer or FromServer for the server side. Sensor
 * ids, pressure and humidity are held as text and become numbers in ToServer. The flag
 * m_systemPressIsId decides what the pressure text means, so the two have to be copied, sent and
 * read together.
 */
#include "app/model/instructions/CVARDOHxCalcInstruction.h"

#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDONumberReader.h"

#include "com/CComVariant.h"
#include "zukcommon/CStringUtility.h"

// In read and write order.
const CVARDOXmlField<CVARDOHxCalcInstruction> CVARDOHxCalcInstruction::kFields[7] = {
    {"TEMPOUTSIDE", kXmlMember<&CVARDOHxCalcInstruction::m_tempOutside>},
    {"HUMIDITYOUTSIDE", kXmlMember<&CVARDOHxCalcInstruction::m_humidityOutside>},
    {"TEMPINSIDE", kXmlMember<&CVARDOHxCalcInstruction::m_tempInside>},
    {"HUMIDITYINSIDE", kXmlMember<&CVARDOHxCalcInstruction::m_humidityInside>},
    {"SYSTEMPRESS", kXmlMember<&CVARDOHxCalcInstruction::m_systemPress>},
    {"SYSTEMPRESSISID", kXmlMember<&CVARDOHxCalcInstruction::m_systemPressIsId>},
    {"CriticalHumidity", kXmlMember<&CVARDOHxCalcInstruction::m_criticalHumidity>},
};

namespace {

CComVariant Whole(const CString& text) {
    return CComVariant(static_cast<INT>(CVARDONumberReader::ToInt(text)));
}

// A fixed pressure crosses as the server's real, so that a fraction the unit holds goes back
// with it; a pressure ID as a whole number.
CComVariant Pressure(const CString& text, bool isId) {
    return isId ? Whole(text) : CComVariant(CVARDONumberReader::ToDouble(text));
}

// A read-back value as text; an empty VARIANT gives an empty text.
CString HxCalcText(CComVariant& value) {
    // Converts the VARIANT in place, so the caller's value is a string afterwards; bstrVal may be
    // read only once this has succeeded.
    com::ThrowIfFailed(value.ChangeType(VT_BSTR));
    return zuk::CStringUtility::bstrToCString(value.bstrVal);
}

template <class Get> CComVariant HxCalcProperty(Get&& get) {
    CComVariant value;
    com::ThrowIfFailed(get(&value));
    return value;
}

} // namespace

// Hands the visitor the members themselves, not copies, which lets one walk serve both collecting
// ids and replacing them. The pressure joins only when its flag is set: a fixed pressure of 101325
// would otherwise pass for the entry with id 101325.
template <class Visit> void CVARDOHxCalcInstruction::ForEachReference(Visit&& visit) {
    for (zuk::CXmlString* sensor : {&m_tempInside, &m_tempOutside, &m_humidityOutside, &m_humidityInside})
        visit(*sensor);
    if (IsSystemPressId())
        visit(m_systemPress);
}

bool CVARDOHxCalcInstruction::GetAllReferences(CVARDOInstructionEntry&, CMapStringToString& references) {
    // The map is keyed by id, so an entry that serves two fields appears once: inside temperature
    // "12" and inside humidity "12" leave one pair.
    ForEachReference([&](const zuk::CXmlString& field) {
        const CString id = CVARDOXml::Text(field);
        if (!id.IsEmpty())
            references.SetAt(id, id);
    });
    return true;
}

void CVARDOHxCalcInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry&, CString oldId,
                                                                     CString newId) {
    // Compares as text and goes on after a match, so each field that names the old entry gets the
    // new id. A fixed pressure that happens to read like oldId is not visited and keeps its value.
    ForEachReference([&](zuk::CXmlString& field) {
        if (CVARDOXml::Text(field) == oldId)
            CVARDOXml::Store(field, newId);
    });
}

CVARDOInstruction* CVARDOHxCalcInstruction::Clone() const {
    auto* clone = new CVARDOHxCalcInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOHxCalcInstruction::CopyFrom(const CVARDOHxCalcInstruction& other) {
    if (&other == this)
        return;
    // CopyBase covers the base class; the fields below are this class's own, and Clone relies on
    // this list being complete.
    CopyBase(other);
    SetTempOutside(other.GetTempOutside());
    SetTempInside(other.GetTempInside());
    SetHumidityOutside(other.GetHumidityOutside());
    SetHumidityInside(other.GetHumidityInside());
    SetSystemPress(other.GetSystemPress());
    // Has to go with the pressure text above: "57" is an entry with the flag set and 57 pascal
    // without it.
    m_systemPressIsId = other.IsSystemPressId();
    SetCriticalHumidity(other.GetCriticalHumidity());
}

bool CVARDOHxCalcInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    // The base class writes its part only after the fill has returned true.
    return FillServerObject<IHXInstruction>(
               entry, "CVARDOHxCalcInstruction::WriteToWorkTable - Failed to get hx instruction interface",
               [&](IHXInstruction* hx) { return UpdateInterface(hx, true); }) &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

bool CVARDOHxCalcInstruction::UpdateInterface(CComPtr<IHXInstruction> hx, bool toServer) {
    return vardo::Guarded("CVARDOHxCalcInstruction::UpdateInterface", false, [&] {
        IHXInstruction& server = CVARDOXml::Present(hx.p);
        if (toServer)
            ToServer(server);
        else
            FromServer(server);
        return true;
    });
}

void CVARDOHxCalcInstruction::ToServer(IHXInstruction& hx) const {
    // Number 1 is inside and 2 is outside. FromServer reads back by the same pairing, so a change
    // here needs the same change there.
    com::ThrowIfFailed(hx.put_AddressTemp1(Whole(GetTempInside())));
    com::ThrowIfFailed(hx.put_AddressTemp2(Whole(GetTempOutside())));
    com::ThrowIfFailed(hx.put_AddressHum1(Whole(GetHumidityInside())));
    com::ThrowIfFailed(hx.put_AddressHum2(Whole(GetHumidityOutside())));
    com::ThrowIfFailed(hx.SetSystemPressure(Pressure(GetSystemPress(), IsSystemPressId()),
                                            CComVariant(static_cast<INT>(IsSystemPressId() ? 1 : 0), VT_INT)));
    // The server puts its default in place of a humidity it cannot take.
    (void)hx.put_CriticalHumity(CComVariant(CVARDONumberReader::ToDouble(GetCriticalHumidity())));
}

void CVARDOHxCalcInstruction::FromServer(IHXInstruction& hx) {
    // The getters run and the flag is converted before the first setter, so a getter that throws
    // leaves the instruction as it was. The conversions to text come later, inside the setter
    // calls, and a failure there keeps the fields already set.
    CComVariant pressure, isId;
    com::ThrowIfFailed(hx.GetSystemPressure(&pressure, &isId));
    CComVariant temp1 = HxCalcProperty([&](VARIANT* v) { return hx.get_AddressTemp1(v); });
    CComVariant temp2 = HxCalcProperty([&](VARIANT* v) { return hx.get_AddressTemp2(v); });
    CComVariant hum1 = HxCalcProperty([&](VARIANT* v) { return hx.get_AddressHum1(v); });
    CComVariant hum2 = HxCalcProperty([&](VARIANT* v) { return hx.get_AddressHum2(v); });
    // The getter's result is ignored; if it leaves this VARIANT empty, the critical humidity
    // becomes an empty text.
    CComVariant humidity;
    (void)hx.get_CriticalHumity(&humidity);
    com::ThrowIfFailed(isId.ChangeType(VT_BOOL));
    SetTempInside(HxCalcText(temp1));
    SetTempOutside(HxCalcText(temp2));
    SetHumidityInside(HxCalcText(hum1));
    SetHumidityOutside(HxCalcText(hum2));
    SetSystemPress(HxCalcText(pressure));
    // VARIANT_TRUE is -1, not 1, hence the comparison with VARIANT_FALSE.
    m_systemPressIsId = isId.boolVal != VARIANT_FALSE;
    SetCriticalHumidity(HxCalcText(humidity));
}

zuk::CXmlHandler* CVARDOHxCalcInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOHxCalcInstruction::startElementImpl", zuk::gSwallowTagSet,
                          [&] { return CVARDOXml::Child(kFields, event, *this); });
}

bool CVARDOHxCalcInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("CVARDOHxCalcInstruction::streamElementImpl", false,
                          [&] { return CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1); });
}

CString CVARDOHxCalcInstruction::GetTempOutside() const {
    return CVARDOXml::Text(m_tempOutside);
}
void CVARDOHxCalcInstruction::SetTempOutside(CString id) {
    CVARDOXml::Store(m_tempOutside, id);
}
CString CVARDOHxCalcInstruction::GetHumidityOutside() const {
    return CVARDOXml::Text(m_humidityOutside);
}
void CVARDOHxCalcInstruction::SetHumidityOutside(CString id) {
    CVARDOXml::Store(m_humidityOutside, id);
}
CString CVARDOHxCalcInstruction::GetTempInside() const {
    return CVARDOXml::Text(m_tempInside);
}
void CVARDOHxCalcInstruction::SetTempInside(CString id) {
    CVARDOXml::Store(m_tempInside, id);
}
CString CVARDOHxCalcInstruction::GetHumidityInside() const {
    return CVARDOXml::Text(m_humidityInside);
}
void CVARDOHxCalcInstruction::SetHumidityInside(CString id) {
    CVARDOXml::Store(m_humidityInside, id);
}
CString CVARDOHxCalcInstruction::GetSystemPress() const {
    return CVARDOXml::Text(m_systemPress);
}
// Leaves m_systemPressIsId alone; a caller that switches between a fixed value and an id has to
// set the flag as well.
void CVARDOHxCalcInstruction::SetSystemPress(CString pressure) {
    CVARDOXml::Store(m_systemPress, pressure);
}
CString CVARDOHxCalcInstruction::GetCriticalHumidity() const {
    return CVARDOXml::Text(m_criticalHumidity);
}
void CVARDOHxCalcInstruction::SetCriticalHumidity(CString humidity) {
    CVARDOXml::Store(m_criticalHumidity, humidity);
}
