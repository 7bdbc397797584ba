/*
 * Holds the settings of one M-Bus reading and the list of values it delivers, loads and saves both
 * as XML and sends the settings to the server's M-Bus object. Numeric settings are kept as text
 * and only become numbers in WriteToWorkTable, so a wrong text is not noticed when it is set.
 * During loading, a port given as a number is turned into its name as soon as PAGE starts.
 * CreateValueConfigs builds the value list anew and TopUpValueConfigs fills its gaps; both number
 * from 1.
 */
#include "app/model/instructions/CVARDOMbusInstruction.h"

#include <memory>

#include "app/core/NumberText.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDOMBusPort.h"
#include "app/model/instructions/CVARDONumberReader.h"

#include "com/CComVariant.h"

// In write order.
const CVARDOXmlField<CVARDOMbusInstruction> CVARDOMbusInstruction::kFields[13] = {
    {"NAME", kXmlMember<&CVARDOMbusInstruction::m_name>},
    {"CYCLE", kXmlMember<&CVARDOMbusInstruction::m_cycle>},
    {"ADDRESS", kXmlMember<&CVARDOMbusInstruction::m_address>},
    {"MANUFACTURER", kXmlMember<&CVARDOMbusInstruction::m_manufacturer>},
    {"BAUD", kXmlMember<&CVARDOMbusInstruction::m_baud>},
    {"PORT", kXmlMember<&CVARDOMbusInstruction::m_port>},
    {"SECONDARY", kXmlMember<&CVARDOMbusInstruction::m_secondary>},
    {"PRIMARY", kXmlMember<&CVARDOMbusInstruction::m_primary>},
    {"VERSION", kXmlMember<&CVARDOMbusInstruction::m_version>},
    {"MEDIUM", kXmlMember<&CVARDOMbusInstruction::m_medium>},
    {"PAGE", kXmlMember<&CVARDOMbusInstruction::m_page>},
    {"VALUE", kXmlMember<&CVARDOMbusInstruction::m_value>},
    {"SYNCHRONISE", kXmlMember<&CVARDOMbusInstruction::m_synchronise>},
};

namespace {

// The mask keeps the lowest byte: "5B" goes out as 91, and "1FF" as 255.
CComVariant HexByte(const CString& text) {
    return CComVariant(static_cast<BYTE>(CVARDONumberReader::ToHex(text) & 0xFF));
}

// Address and baud rate are decimal, unlike the fields for HexByte: "10" is 10 here and 16 there.
CComVariant Decimal(const CString& text) {
    return CComVariant(static_cast<INT>(CVARDONumberReader::ToInt(text)));
}

// True goes out as the integer 1, not as a COM VARIANT_BOOL, whose true is -1.
CComVariant MbusFlag(bool on) {
    return CComVariant(static_cast<INT>(on ? 1 : 0));
}

} // namespace

CVARDOMbusInstruction::CVARDOMbusInstruction() {
    Initialize();
}

bool CVARDOMbusInstruction::Initialize() {
    return vardo::Guarded("CVARDOMbusInstruction::Initialize", false, [&] {
        if (!RemoveAllValueConfigs()) {
            vardo::LogFailure("CVARDOMbusInstruction::Initialize - Failed to remove all value configs");
            return false;
        }
        // Version, medium and page are hexadecimal texts, the baud rate is decimal. Name, cycle,
        // address and manufacturer are not reset here.
        m_baud = "2400";
        m_version = "FF";
        m_medium = "0xff";
        m_page = "5B";
        m_secondary = false;
        m_primary = true;
        m_value = "0";
        m_synchronise = false;
        m_port = "DEF_DAFAULT";
        return true;
    });
}

bool CVARDOMbusInstruction::UpdateAll() {
    return vardo::Guarded("CVARDOMbusInstruction::UpdateAll", false, [&] {
        if (UpdatePort())
            return true;
        vardo::LogFailure("CVARDOMbusInstruction::UpdateAll - Failed to update port");
        return false;
    });
}

// Turns a port stored as "1" into "DEF_FIELD1". A name passes unchanged, so this can run any
// number of times.
bool CVARDOMbusInstruction::UpdatePort() {
    return vardo::Guarded("CVARDOMbusInstruction::UpdatePort", false, [&] {
        SetPort(CVARDOMBusPort::NameOf(GetPort()));
        return true;
    });
}

// Replaces the whole list: a count of 3 gives new values with the indexes "1", "2" and "3", and
// zero or less leaves the list empty. Names, units and ids of the old values are lost;
// TopUpValueConfigs keeps them.
bool CVARDOMbusInstruction::CreateValueConfigs(int& count) {
    return vardo::Guarded("CVARDOMbusInstruction::CreateValueConfigs", false, [&] {
        if (!RemoveAllValueConfigs()) {
            vardo::LogFailure("CVARDOMbusInstruction::CreateValueConfigs - Failed to remove all value configs");
            return false;
        }
        for (int position = 1; position <= count; ++position) {
            auto* config = new CVARDOMBusValueConfig;
            config->SetIndex(vardo::DecimalText(position));
            if (!AddValueConfig(config)) {
                vardo::LogFailure(
                    "CVARDOMbusInstruction::CreateValueConfigs - Failed to add value config with index: " +
                    vardo::DecimalText(position));
                return false;
            }
        }
        return true;
    });
}

// Adds only the missing indexes: with "2" present and a count of 3, "1" and "3" are added and "2"
// keeps its name and unit. Values beyond the count are not removed.
void CVARDOMbusInstruction::TopUpValueConfigs(long count) {
    for (long index = 1; index <= count; ++index) {
        const CString text = vardo::DecimalText(static_cast<int>(index));
        if (getValueConfigWithIndex(text) != nullptr)
            continue;
        // Owned here until the list has taken it; a refused value is freed and the loop goes on
        // with the next index.
        auto config = std::make_unique<CVARDOMBusValueConfig>();
        config->SetIndex(text);
        if (AddValueConfig(config.get()))
            config.release();
    }
}

// Takes ownership only when it returns true; after false the caller still has to free the value.
bool CVARDOMbusInstruction::AddValueConfig(CVARDOMBusValueConfig* config) {
    return vardo::Guarded("CVARDOMbusInstruction::AddValueConfig", false, [&] {
        if (config == nullptr) {
            vardo::LogFailure("CVARDOMbusInstruction::AddValueConfig - Invalid value config");
            return false;
        }
        if (config->GetId().IsEmpty()) {
            vardo::LogFailure("CVARDOMbusInstruction::AddValueConfig - Invalid value config id");
            return false;
        }
        m_values.Add(config);
        return true;
    });
}

bool CVARDOMbusInstruction::RemoveAllValueConfigs() {
    return vardo::Guarded("CVARDOMbusInstruction::RemoveAllValueConfigs", false, [&] {
        m_values.RemoveAll();
        return true;
    });
}

bool CVARDOMbusInstruction::RemoveValueConfigWithId(CString id) {
    return vardo::Guarded("CVARDOMBusInstruction::RemoveValueConfigWithId", false,
                          [&] { return m_values.RemoveWithId(id); });
}

CVARDOMBusValueConfig* CVARDOMbusInstruction::getValueConfigWithId(CString id) const {
    return vardo::Guarded("CVARDOMBusInstruction::getValueConfigWithId", static_cast<CVARDOMBusValueConfig*>(nullptr),
                          [&] { return m_values.WithId(id); });
}

CVARDOMBusValueConfig* CVARDOMbusInstruction::getValueConfigWithIndex(CString index) const {
    return vardo::Guarded("CVARDOMBusInstruction::getValueConfigWithIndex",
                          static_cast<CVARDOMBusValueConfig*>(nullptr), [&] { return m_values.WithIndex(index); });
}

CVARDOInstruction* CVARDOMbusInstruction::Clone() const {
    auto* clone = new CVARDOMbusInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOMbusInstruction::CopyFrom(const CVARDOMbusInstruction& other) {
    // Without this test a self-copy would clear the list below before reading it.
    if (&other == this)
        return;
    CopyBase(other);
    m_name = other.m_name;
    m_cycle = other.m_cycle;
    m_version = other.m_version;
    m_medium = other.m_medium;
    m_page = other.m_page;
    m_address = other.m_address;
    m_manufacturer = other.m_manufacturer;
    m_baud = other.m_baud;
    m_port = other.m_port;
    m_value = other.m_value;
    m_secondary = other.m_secondary;
    m_primary = other.m_primary;
    m_synchronise = other.m_synchronise;
    m_values.RemoveAll();
    other.m_values.ForEachToWrite([&](const CVARDOMBusValueConfig& source) {
        // Built field by field because the copy constructor would carry the source's id over; here
        // each copy keeps the new one from its constructor.
        auto* copy = new CVARDOMBusValueConfig;
        copy->SetIndex(source.GetIndex());
        copy->SetName(source.GetName());
        copy->SetUnit(source.GetUnit());
        return AddValueConfig(copy);
    });
}

bool CVARDOMbusInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return FillServerObject<IMBusInstruction>(
               entry, "CVARDOMbusInstruction::WriteToWorkTable - Failed to get mbus instruction interface",
               [&](IMBusInstruction* mbus) {
                   com::ThrowIfFailed(mbus->put_Medium(HexByte(GetMedium())));
                   com::ThrowIfFailed(mbus->put_Page(HexByte(GetPage())));
                   com::ThrowIfFailed(mbus->put_Vendor(CComVariant(GetManufacturer().GetString())));
                   com::ThrowIfFailed(mbus->put_Address(Decimal(GetAddress())));
                   com::ThrowIfFailed(mbus->put_Baud(Decimal(GetBaud())));
                   com::ThrowIfFailed(mbus->put_Version(HexByte(GetVersion())));
                   com::ThrowIfFailed(mbus->put_Secondary(MbusFlag(IsSecondary())));
                   // The port is only set from this firmware on, the limit included; for an older
                   // device the property is left alone. The same holds for the time stamp setting
                   // below, with its own limit.
                   if (firmwareVersion >= kPortFirmware)
                       com::ThrowIfFailed(mbus->put_Port(CComVariant(CVARDOMBusPort::CodeOf(GetPort()))));
                   if (firmwareVersion >= kTimeStampFirmware)
                       com::ThrowIfFailed(mbus->put_UseTimeStampFromSync(MbusFlag(IsSynchronise())));
                   return true;
               }) &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

zuk::CXmlHandler* CVARDOMbusInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOMbusInstruction::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        const std::string name = getString(event);
        if (name == "VALUECONFIG") {
            auto* config = new CVARDOMBusValueConfig;
            // The file's id replaces the one just made, so it survives loading and saving; an
            // empty one makes AddValueConfig refuse the value.
            config->SetId(getAttribute("ID", event).c_str());
            // The value joins the list before its content is read; the returned pointer lets the
            // parser fill it in place.
            if (AddValueConfig(config))
                return config;
            // A refused value was not taken and is still owned here; its content is skipped.
            delete config;
            return zuk::gSwallowTagSet;
        }
        // PORT precedes PAGE in kFields, so the port text is in place when PAGE starts and can be
        // turned into a name. With PAGE ahead of PORT, this would convert the port held before.
        if (name == "PAGE" && !UpdateAll()) {
            vardo::LogFailure("CVARDOMbusInstruction::startElement - Failed to update all properties");
            return zuk::gSwallowTagSet;
        }
        return CVARDOXml::Child(kFields, event, *this);
    });
}

bool CVARDOMbusInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("CVARDOMbusInstruction::streamElement", false, [&] {
        // The settings come first, and the values follow only if those were written.
        return CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1) &&
               m_values.ForEachToWrite([&](const CVARDOMBusValueConfig& config) {
                   return config.streamElement(stream, "VALUECONFIG", depth + 1);
               });
    });
}

// The text accessors from here on only convert; none of them checks its text.
CString CVARDOMbusInstruction::GetName() const {
    return CVARDOXml::Text(m_name);
}
void CVARDOMbusInstruction::SetName(CString name) {
    CVARDOXml::Store(m_name, name);
}
CString CVARDOMbusInstruction::GetCycle() const {
    return CVARDOXml::Text(m_cycle);
}
void CVARDOMbusInstruction::SetCycle(CString cycle) {
    CVARDOXml::Store(m_cycle, cycle);
}
CString CVARDOMbusInstruction::GetVersion() const {
    return CVARDOXml::Text(m_version);
}
void CVARDOMbusInstruction::SetVersion(CString version) {
    CVARDOXml::Store(m_version, version);
}
CString CVARDOMbusInstruction::GetMedium() const {
    return CVARDOXml::Text(m_medium);
}
void CVARDOMbusInstruction::SetMedium(CString medium) {
    CVARDOXml::Store(m_medium, medium);
}
CString CVARDOMbusInstruction::GetPage() const {
    return CVARDOXml::Text(m_page);
}
void CVARDOMbusInstruction::SetPage(CString page) {
    CVARDOXml::Store(m_page, page);
}
CString CVARDOMbusInstruction::GetAddress() const {
    return CVARDOXml::Text(m_address);
}
void CVARDOMbusInstruction::SetAddress(CString address) {
    CVARDOXml::Store(m_address, address);
}
CString CVARDOMbusInstruction::GetManufacturer() const {
    return CVARDOXml::Text(m_manufacturer);
}
void CVARDOMbusInstruction::SetManufacturer(CString manufacturer) {
    CVARDOXml::Store(m_manufacturer, manufacturer);
}
CString CVARDOMbusInstruction::GetBaud() const {
    return CVARDOXml::Text(m_baud);
}
void CVARDOMbusInstruction::SetBaud(CString baud) {
    CVARDOXml::Store(m_baud, baud);
}
CString CVARDOMbusInstruction::GetPort() const {
    return CVARDOXml::Text(m_port);
}
// Stores the text as given. CodeOf knows names only, so a port set as "1" needs UpdatePort before
// sending; otherwise it goes out as 0.
void CVARDOMbusInstruction::SetPort(CString port) {
    CVARDOXml::Store(m_port, port);
}
// Kept and saved, but not among the properties that WriteToWorkTable sets on the M-Bus object.
CString CVARDOMbusInstruction::GetValue() const {
    return CVARDOXml::Text(m_value);
}
void CVARDOMbusInstruction::SetValue(CString value) {
    CVARDOXml::Store(m_value, value);
}
