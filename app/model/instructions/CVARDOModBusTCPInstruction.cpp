/*
 * Carries a Modbus TCP read request between its XML element, the member fields with their list of
 * value configurations, and the server's COM object. XML reading and writing share kFields for the
 * plain fields, while VALUECONFIG children go through the list. WriteToWorkTable is the way out:
 * CanSend checks the data, the properties are put, the values follow, and the value count is read
 * back from the entry. ReadFromInstructionInterface is the way in and turns the server's codes
 * into the texts the configurations keep. Refused data is logged and gives false, whereas a
 * property call that fails in this code throws.
 */
#include "app/model/instructions/CVARDOModBusTCPInstruction.h"
#include "app/core/CVARDOComValues.h"
#include "app/core/CVARDOVariant.h"

#include "app/core/NumberText.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDOEntryAddress.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "zukcommon/CStringUtility.h"

#include <string_view>

// In write order.
const CVARDOXmlField<CVARDOModBusTCPInstruction> CVARDOModBusTCPInstruction::kFields[14] = {
    {"INVERTEDVALUE", kXmlMember<&CVARDOModBusTCPInstruction::m_invertedValue>},
    {"SUBADDRESS", kXmlMember<&CVARDOModBusTCPInstruction::m_subAddress>},
    {"PORT", kXmlMember<&CVARDOModBusTCPInstruction::m_port>},
    {"SIGNALID", kXmlMember<&CVARDOModBusTCPInstruction::m_signalId>},
    {"SIGNALNAME", kXmlMember<&CVARDOModBusTCPInstruction::m_signalName>},
    {"IPADDRESS", kXmlMember<&CVARDOModBusTCPInstruction::m_ipAddress>},
    {"FUNCTION", kXmlMember<&CVARDOModBusTCPInstruction::m_function>},
    {"WORDSIZE", kXmlMember<&CVARDOModBusTCPInstruction::m_wordSize>},
    {"VALUECOUNT", kXmlMember<&CVARDOModBusTCPInstruction::m_valueCount>},
    {"PARAMINDEX", kXmlMember<&CVARDOModBusTCPInstruction::m_paramIndex>},
    {"PRECOMMAND", kXmlMember<&CVARDOModBusTCPInstruction::m_preCommand>},
    {"HYSTERESIS", kXmlMember<&CVARDOModBusTCPInstruction::m_hysteresis>},
    {"DATAFORMAT", kXmlMember<&CVARDOModBusTCPInstruction::m_dataFormat>},
    {"BYTEORDER", kXmlMember<&CVARDOModBusTCPInstruction::m_byteOrder>},
};

namespace {

// Shared by CanSend and the list's Send, so whatever stops a transfer is logged under the same
// name.
constexpr const char* kModBusTcpWhere = "CVARDOModBusTCPInstruction::CreateAndFillWorkingTableEntry";

// Four decimal numbers from 0 to 255, each of one to three digits, separated by points: the
// server refuses any other address without an error and keeps its old one.
bool IsDottedQuad(const CString& address) {
    // The view points into the buffer of `address`, which outlives the loop, so no text is copied
    // while parts are cut off the front.
    std::string_view rest(address.GetString(), static_cast<std::size_t>(address.GetLength()));
    for (int part = 0; part < 4; ++part) {
        std::size_t digits = 0;
        int value = 0;
        // Takes up to four digits, one more than allowed, so that "1234" is recognised as too long
        // below. The limit also keeps `value` at 9999 or less, so it cannot overflow.
        while (digits < rest.size() && digits < 4 && rest[digits] >= '0' && rest[digits] <= '9')
            value = value * 10 + (rest[digits++] - '0');
        // An empty part, as in "10..0.1", gives digits 0, and "256" gives value 256; both are
        // refused.
        if (digits == 0 || digits > 3 || value > 255)
            return false;
        rest.remove_prefix(digits);
        // A point must follow the first three numbers; the fourth has none.
        if (part < 3) {
            if (rest.empty() || rest.front() != '.')
                return false;
            rest.remove_prefix(1);
        }
    }
    // Anything left after the fourth number, such as a further point or a space, makes the address
    // invalid.
    return rest.empty();
}

// Hands the getter an empty variant and throws on a failed result, so callers go on only with a
// value the server has given. Taking a callable lets getters with a position argument use it too.
template <class Get> CComVariant ModBusTcpProperty(Get&& get) {
    CComVariant value;
    com::ThrowIfFailed(get(&value));
    return value;
}

// A property read back as a number, whatever integer type the server gives it.
template <class Get> long ModBusTcpNumber(Get&& get) {
    return CVARDOComValues::Number(ModBusTcpProperty(get));
}

} // namespace

// Runs before the members are destroyed, so m_values is still whole when it is emptied.
CVARDOModBusTCPInstruction::~CVARDOModBusTCPInstruction() {
    RemoveAllValueConfigs();
}

// Asks the same table that Send uses for put_ValueDIFAt, so a text accepted here is also one that
// can be sent.
int CVARDOModBusTCPInstruction::GetValueTypeFromText(CString text) {
    return CVARDOModBusValueList::GetValueTypeFromText(text);
}

zuk::CXmlHandler* CVARDOModBusTCPInstruction::startElement(const StartElementEvent& event) {
    const std::string name = getString(event);
    // Returning this object brings the children of INSTRUCTION back to this method, where the
    // branches below sort them.
    if (name == "INSTRUCTION")
        return this;
    // In the order streamElement writes, VALUECOUNT is read before the configurations, and each
    // one added then replaces it with the number held.
    if (name == "VALUECONFIG")
        return CVARDOModBusValueList::ReadLine(event,
                                               [&](CVARDOModBusValueConfig* config) { return AddValueConfig(config); });
    return CVARDOXml::Child(kFields, event, *this);
}

bool CVARDOModBusTCPInstruction::streamElement(std::ostream& stream, std::string tag, int depth) const {
    CVARDOXml::StartLine(stream, tag, depth);
    // The chain stops at the first write that fails, so the closing line is not written after an
    // incomplete body.
    return CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1) &&
           m_values.ForEachToWrite([&](const CVARDOModBusValueConfig& config) {
               return config.streamElement(stream, "VALUECONFIG", depth + 1);
           }) &&
           CVARDOXml::EndLine(stream, tag, depth);
}

bool CVARDOModBusTCPInstruction::AddValueConfig(CVARDOModBusValueConfig* config) {
    return vardo::Guarded("CVARDOModBusTCPInstruction::AddValueConfig", false, [&] {
        // The count changes only once the list has accepted the configuration. After false the
        // caller still owns the object, which is why ReadValues deletes it.
        if (!m_values.AddChecked(config, "CVARDOModBusTCPInstruction::AddValueConfig"))
            return false;
        m_valueCount = m_values.Count();
        return true;
    });
}

bool CVARDOModBusTCPInstruction::RemoveAllValueConfigs() {
    return vardo::Guarded("CVARDOModBusTCPInstruction::RemoveAllValueConfigs", false, [&] {
        m_values.RemoveAll();
        // This field is what VALUECOUNT is written from, so it has to follow the list down to 0.
        m_valueCount = 0;
        return true;
    });
}

CVARDOModBusValueConfig* CVARDOModBusTCPInstruction::getValueConfigWithIndex(CString index) const {
    return vardo::Guarded("CVARDOModBusTCPInstruction::getValueConfigWithIndex",
                          static_cast<CVARDOModBusValueConfig*>(nullptr), [&] { return m_values.WithIndex(index); });
}

// The referenced address belongs to the entry, not to this object's fields. The answer is true
// even when there was nothing to report.
bool CVARDOModBusTCPInstruction::GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) {
    CVARDOEntryAddress::ReportAbove(entry, references, 0);
    return true;
}

void CVARDOModBusTCPInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId,
                                                                        CString newId) {
    CVARDOEntryAddress::Replace(entry, oldId, newId);
}

// The caller owns the new object. Its signal id stays 0 and its signal name empty, because
// CopyFrom does not take them over.
CVARDOInstruction* CVARDOModBusTCPInstruction::Clone() const {
    auto* clone = new CVARDOModBusTCPInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOModBusTCPInstruction::CopyFrom(const CVARDOModBusTCPInstruction& other) {
    // Copying an object onto itself would make CopyPositions append to the list it is walking,
    // whose Count is read again on each pass.
    if (&other == this)
        return;
    CopyBase(other);
    m_invertedValue = other.m_invertedValue;
    m_hysteresis = other.m_hysteresis;
    m_preCommand = other.m_preCommand;
    m_wordSize = other.m_wordSize;
    m_port = other.m_port;
    m_function = other.m_function;
    m_ipAddress = other.m_ipAddress;
    m_paramIndex = other.m_paramIndex;
    m_subAddress = other.m_subAddress;
    m_dataFormat = other.m_dataFormat;
    m_byteOrder = other.m_byteOrder;
    // CopyPositions only adds, so configurations this object already holds stay beside the copies;
    // Clone calls this on a fresh object.
    m_values.CopyPositions(other.m_values, "CVARDOModBusTCPInstruction::GetEntryClone");
    // Copied as stored, not counted anew. Sending does not look at this field but takes
    // m_values.Count().
    m_valueCount = other.m_valueCount;
}

// The steps depend on their order and end at the first false. Kept dereferences `entry` and reads
// the count back, so it needs the entry that the first step has filled: with three configurations
// held, the stored instruction must report 3.
bool CVARDOModBusTCPInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return FillServerObject<IModbusTCPInstruction>(
               entry, "CVARDOModBusTCPInstruction::WriteToWorkTable - Failed to get modbus tcp instruction interface",
               [&](IModbusTCPInstruction* modbus) { return CreateAndFillWorkingTableEntry(modbus); }) &&
           CVARDOModBusValueList::Kept<IModbusTCPInstruction>(*entry, m_values.Count(),
                                                              "CVARDOModBusTCPInstruction::WriteToWorkTable") &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

bool CVARDOModBusTCPInstruction::CanSend() const {
    if (!CVARDOModBusInstruction::IsFunctionCode(m_function)) {
        vardo::LogFailure(CString(kModBusTcpWhere) + " - Invalid function " + vardo::DecimalText(m_function));
        return false;
    }
    if (!IsDottedQuad(GetIpAddress())) {
        vardo::LogFailure(CString(kModBusTcpWhere) + " - Invalid IP address \"" + GetIpAddress() + "\"");
        return false;
    }
    // A missing position passes this check; Send finds it later and refuses it there.
    return m_values.HasKnownTypes(kModBusTcpWhere);
}

bool CVARDOModBusTCPInstruction::CreateAndFillWorkingTableEntry(CComPtr<IModbusTCPInstruction> modbus) {
    // Checking everything before the first put leaves the server's object untouched when the
    // instruction is refused.
    if (!modbus || !CanSend())
        return false;
    com::ThrowIfFailed(modbus->put_PreCommand(CComVariant(static_cast<INT>(m_preCommand))));
    com::ThrowIfFailed(modbus->put_WordSize(CComVariant(static_cast<INT>(m_wordSize))));
    com::ThrowIfFailed(modbus->put_ParameterIndex(CComVariant(static_cast<INT>(m_paramIndex))));
    com::ThrowIfFailed(modbus->put_IpAddress(CComVariant(GetIpAddress().GetString())));
    // The device would otherwise ask every station on the server's default port.
    com::ThrowIfFailed(modbus->put_Port(CComVariant(static_cast<INT>(m_port))));
    com::ThrowIfFailed(modbus->put_SubAddress(CComVariant(static_cast<INT>(m_subAddress))));
    com::ThrowIfFailed(modbus->put_Function(CComVariant(static_cast<INT>(m_function))));
    com::ThrowIfFailed(modbus->put_Hysteresis(CComVariant(static_cast<double>(m_hysteresis))));
    // Has to be set before Send, which fills positions 0 to n-1 of a list whose size the server
    // already knows.
    com::ThrowIfFailed(modbus->put_ValueCount(CComVariant(static_cast<INT>(m_values.Count()))));
    com::ThrowIfFailed(modbus->put_InvertedValue(CComVariant(static_cast<bool>(m_invertedValue))));
    com::ThrowIfFailed(modbus->put_DataFormat(CComVariant(static_cast<INT>(m_dataFormat))));
    com::ThrowIfFailed(modbus->put_DataByteOrder(CComVariant(static_cast<INT>(m_byteOrder))));
    // A missing position gives false here after the settings above have already been put, so the
    // caller must not use the object then.
    return m_values.Send(*modbus.p, kModBusTcpWhere);
}

// Nothing here empties the list, so values read are added to those already held. A getter that
// throws midway leaves the earlier fields overwritten.
bool CVARDOModBusTCPInstruction::ReadFromInstructionInterface(CComPtr<IModbusTCPInstruction> modbus,
                                                              CComPtr<IVardo> root) {
    if (!modbus || !root)
        return false;
    IModbusTCPInstruction& server = *modbus.p;
    const int count = static_cast<int>(ModBusTcpNumber([&](VARIANT* v) { return server.get_ValueCount(v); }));
    // VARIANT_TRUE is -1 as a number, so the test is against 0 and not for 1.
    m_invertedValue = ModBusTcpNumber([&](VARIANT* v) { return server.get_InvertedValue(v); }) != 0;
    m_wordSize = static_cast<std::uint16_t>(ModBusTcpNumber([&](VARIANT* v) { return server.get_WordSize(v); }));
    m_function = static_cast<BYTE>(ModBusTcpNumber([&](VARIANT* v) { return server.get_Function(v); }));
    CComVariant address = ModBusTcpProperty([&](VARIANT* v) { return server.get_IpAddress(v); });
    // bstrVal is valid only once the variant holds a BSTR, hence the conversion before it is read.
    com::ThrowIfFailed(address.ChangeType(VT_BSTR));
    m_ipAddress = zuk::CStringUtility::bstrToCString(address.bstrVal).GetString();
    // The cast keeps the low eight bits: a 255 that arrives as the signed byte -1 becomes 255
    // again.
    m_subAddress = static_cast<BYTE>(ModBusTcpNumber([&](VARIANT* v) { return server.get_SubAddress(v); }));
    m_paramIndex =
        static_cast<std::uint16_t>(ModBusTcpNumber([&](VARIANT* v) { return server.get_ParameterIndex(v); }));
    // Keeps the low 16 bits, so port 50000 arriving as the signed short -15536 is restored.
    m_port = static_cast<std::uint16_t>(ModBusTcpNumber([&](VARIANT* v) { return server.get_Port(v); }));
    // Stands when the server has no values; otherwise each AddValueConfig in ReadValues replaces
    // it with the number held.
    m_valueCount = static_cast<BYTE>(count);
    CComVariant hysteresis = ModBusTcpProperty([&](VARIANT* v) { return server.get_Hysteresis(v); });
    // Makes fltVal the valid member whatever type was given. The result has float precision: 0.1
    // comes back as about 0.1000000015.
    com::ThrowIfFailed(hysteresis.ChangeType(VT_R4));
    m_hysteresis = static_cast<double>(hysteresis.fltVal);
    m_preCommand = static_cast<BYTE>(ModBusTcpNumber([&](VARIANT* v) { return server.get_PreCommand(v); }));
    m_dataFormat = static_cast<BYTE>(ModBusTcpNumber([&](VARIANT* v) { return server.get_DataFormat(v); }));
    m_byteOrder = static_cast<BYTE>(ModBusTcpNumber([&](VARIANT* v) { return server.get_DataByteOrder(v); }));
    ReadValues(server, *root.p, count);
    return true;
}

void CVARDOModBusTCPInstruction::ReadValues(IModbusTCPInstruction& modbus, IVardo& root, int count) {
    for (int position = 0; position < count; ++position) {
        // The server counts from 0 and INDEX from 1, so server position 0 becomes INDEX "1".
        const CComVariant at(static_cast<INT>(position));
        CComBSTR name;
        com::ThrowIfFailed(modbus.get_ValueNameAt(at, &name));
        const CComVariant unitCode = ModBusTcpProperty([&](VARIANT* v) { return modbus.get_ValueUnitAt(at, v); });
        EN_VALUE_TYPE type{};
        com::ThrowIfFailed(modbus.get_ValueDIFAt(at, &type));
        const CComVariant factor = ModBusTcpProperty([&](VARIANT* v) { return modbus.get_ValueFactorAt(at, v); });
        // The server reads a unit code as a signed byte, so a code above 127 goes as one.
        CComBSTR unit;
        // As a signed byte, code 200 is -56. The temporary variant lives until the whole statement
        // ends, long enough for the call.
        com::ThrowIfFailed(root.GetUnit(CVARDOVariant().FromUnitCode(unitCode), &unit));

        // Created after the server calls of this pass, so a failing one throws with no
        // configuration left to free.
        auto* config = new CVARDOModBusValueConfig;
        config->SetIndex(vardo::DecimalText(position + 1));
        config->SetName(zuk::CStringUtility::bstrToCString(name));
        config->SetUnit(zuk::CStringUtility::bstrToCString(unit));
        // Kept as text like the XML; on sending, GetValueTypeFromText compares it with the names
        // from this same function to get the code back.
        config->SetType(GetValueTypeName(static_cast<int>(type)));
        config->SetFactor(vardo::DecimalText(static_cast<int>(CVARDOComValues::Number(factor))));
        if (!AddValueConfig(config))
            delete config;
    }
}

CString CVARDOModBusTCPInstruction::GetSignalName() const {
    return CVARDOXml::Text(m_signalName);
}
void CVARDOModBusTCPInstruction::SetSignalName(CString name) {
    CVARDOXml::Store(m_signalName, name);
}
CString CVARDOModBusTCPInstruction::GetIpAddress() const {
    return CVARDOXml::Text(m_ipAddress);
}
void CVARDOModBusTCPInstruction::SetIpAddress(CString address) {
    CVARDOXml::Store(m_ipAddress, address);
}
