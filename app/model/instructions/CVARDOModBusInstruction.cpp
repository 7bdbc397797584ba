#include "app/model/instructions/CVARDOModBusInstruction.h"

#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDOEntryAddress.h"

// In write order.
const CVARDOXmlField<CVARDOModBusInstruction> CVARDOModBusInstruction::kFields[11] = {
    {"INVERTED_VALUE", kXmlMember<&CVARDOModBusInstruction::m_invertedValue>},
    {"ADDRESS", kXmlMember<&CVARDOModBusInstruction::m_address>},
    {"FUNCTION", kXmlMember<&CVARDOModBusInstruction::m_function>},
    {"WORDSIZE", kXmlMember<&CVARDOModBusInstruction::m_wordSize>},
    {"PARAMETERINDEX", kXmlMember<&CVARDOModBusInstruction::m_parameterIndex>},
    {"BAUD", kXmlMember<&CVARDOModBusInstruction::m_baud>},
    {"PARITY", kXmlMember<&CVARDOModBusInstruction::m_parity>},
    {"HYSTERESIS", kXmlMember<&CVARDOModBusInstruction::m_hysteresis>},
    {"PRE_COMMAND", kXmlMember<&CVARDOModBusInstruction::m_preCommand>},
    {"TRANSPORT_LAYER", kXmlMember<&CVARDOModBusInstruction::m_transportLayer>},
    {"VALUECOUNT", kXmlMember<&CVARDOModBusInstruction::m_valueCount>},
};

namespace {

constexpr const char* kModBusWhere = "CVARDOModBusInstruction::WriteToWorkTable";

struct Function {
    UINT text;
    int code;
};

constexpr Function kModBusFunctions[] = {{33288, 1}, {33289, 2}, {33290, 3},  {33291, 4},
                                         {33354, 5}, {33355, 6}, {33356, 15}, {33357, 16}};
constexpr UINT kDefaultFunction = 33290;

struct Letter {
    const char* text;
    char letter;
};

constexpr Letter kParities[] = {{"None[N]", 'N'}, {"Even[E]", 'E'}, {"Odd[O]", 'O'}, {"Stop[2]", '2'}};
constexpr Letter kTransportLayers[] = {{"DEF_FIELD1", '0'}, {"DEF_UDP", '1'}, {"DEF_FIELD2", '2'}};

template <std::size_t Count> CString TextOf(const Letter (&table)[Count], char letter) {
    for (const Letter& row : table) {
        if (row.letter == letter)
            return row.text;
    }
    return table[0].text;
}

template <std::size_t Count> char LetterOf(const Letter (&table)[Count], const CString& text, char other) {
    for (const Letter& row : table) {
        if (text.CompareNoCase(row.text) == 0)
            return row.letter;
    }
    return other;
}

} // namespace

CVARDOModBusInstruction::CVARDOModBusInstruction() {
    Initialize();
}

CVARDOModBusInstruction::~CVARDOModBusInstruction() {
    RemoveAllValueConfigs();
}

bool CVARDOModBusInstruction::Initialize() {
    return vardo::Guarded("CVARDOModBusInstruction::Initialize", false, [&] {
        if (!RemoveAllValueConfigs()) {
            vardo::LogFailure("CVARDOModBusInstruction::Initialize - Failed to remove all value configs");
            return false;
        }
        m_address = "1";
        m_wordSize = "1";
        m_baud = "9600";
        m_parameterIndex = "0";
        m_preCommand = 0;
        m_hysteresis = "0";
        m_invertedValue = false;
        m_valueCount = "0";
        m_parity = "Even[E]";
        m_transportLayer = "DEF_FIELD1";
        SetFunction(vardo::LoadText(kDefaultFunction));
        return true;
    });
}

int CVARDOModBusInstruction::GetFunctionFromText(CString text) {
    for (const Function& function : kModBusFunctions) {
        if (text.CompareNoCase(vardo::LoadText(function.text)) == 0)
            return function.code;
    }
    return 0;
}

bool CVARDOModBusInstruction::IsFunctionCode(int code) {
    for (const Function& function : kModBusFunctions) {
        if (function.code == code)
            return true;
    }
    return false;
}

CString CVARDOModBusInstruction::GetFunctionText(int code) {
    for (const Function& function : kModBusFunctions) {
        if (function.code == code)
            return vardo::LoadText(function.text);
    }
    return CString();
}

CString CVARDOModBusInstruction::GetParityText(char letter) {
    return TextOf(kParities, letter);
}

CString CVARDOModBusInstruction::GetTransportLayerText(char layer) {
    // The server gives the layer as a number, older records as its digit.
    const char digit = layer >= 0 && layer <= 2 ? static_cast<char>('0' + layer) : layer;
    return TextOf(kTransportLayers, digit);
}

char CVARDOModBusInstruction::GetParityFromText(CString text) {
    return LetterOf(kParities, text, 'N');
}

char CVARDOModBusInstruction::GetTransportLayerFromText(CString text) {
    return LetterOf(kTransportLayers, text, '0');
}

int CVARDOModBusInstruction::GetValueTypeFromText(CString text) {
    return CVARDOModBusValueList::GetValueTypeFromText(text);
}

void CVARDOModBusInstruction::CountValues() {
    m_valueCount = vardo::DecimalText(m_values.Count()).GetString();
}

bool CVARDOModBusInstruction::AddValueConfig(CVARDOModBusValueConfig* config) {
    return vardo::Guarded("CVARDOModBusInstruction::AddValueConfig", false, [&] {
        if (!m_values.AddChecked(config, "CVARDOModBusInstruction::AddValueConfig"))
            return false;
        CountValues();
        return true;
    });
}

bool CVARDOModBusInstruction::RemoveAllValueConfigs() {
    return vardo::Guarded("CVARDOModBusInstruction::RemoveAllValueConfigs", false, [&] {
        m_values.RemoveAll();
        CountValues();
        return true;
    });
}

bool CVARDOModBusInstruction::RemoveValueConfigWithId(CString id) {
    return vardo::Guarded("CVARDOModBusInstruction::RemoveValueConfigWithId", false, [&] {
        if (!m_values.RemoveWithId(id))
            return false;
        CountValues();
        return true;
    });
}

CVARDOModBusValueConfig* CVARDOModBusInstruction::getValueConfigWithId(CString id) const {
    return vardo::Guarded("CVARDOModBusInstruction::getValueConfigWithId",
                          static_cast<CVARDOModBusValueConfig*>(nullptr), [&] { return m_values.WithId(id); });
}

CVARDOModBusValueConfig* CVARDOModBusInstruction::getValueConfigWithIndex(CString index) const {
    return vardo::Guarded("CVARDOModBusInstruction::getValueConfigWithIndex",
                          static_cast<CVARDOModBusValueConfig*>(nullptr), [&] { return m_values.WithIndex(index); });
}

bool CVARDOModBusInstruction::GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) {
    CVARDOEntryAddress::ReportAbove(entry, references, 0);
    return true;
}

void CVARDOModBusInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId,
                                                                     CString newId) {
    CVARDOEntryAddress::Replace(entry, oldId, newId);
}

CVARDOInstruction* CVARDOModBusInstruction::Clone() const {
    auto* clone = new CVARDOModBusInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOModBusInstruction::CopyFrom(const CVARDOModBusInstruction& other) {
    if (&other == this)
        return;
    CopyBase(other);
    m_invertedValue = other.m_invertedValue;
    m_hysteresis = other.m_hysteresis;
    m_preCommand = other.m_preCommand;
    m_wordSize = other.m_wordSize;
    m_baud = other.m_baud;
    m_function = other.m_function;
    m_address = other.m_address;
    m_parameterIndex = other.m_parameterIndex;
    m_parity = other.m_parity;
    m_transportLayer = other.m_transportLayer;
    m_values.CopyPositions(other.m_values, "CVARDOModBusInstruction::CopyFrom");
    m_valueCount = other.m_valueCount;
}

bool CVARDOModBusInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    const int functionCode = GetFunctionFromText(GetFunction());
    if (functionCode == 0) {
        vardo::LogFailure(CString(kModBusWhere) + " - Invalid function \"" + GetFunction() + "\"");
        return false;
    }
    if (!m_values.HasKnownTypes(kModBusWhere))
        return false;
    return FillServerObject<IModBusInstruction>(
               entry, "CVARDOModBusInstruction::WriteToWorkTable - Failed to get modbus instruction interface",
               [&](IModBusInstruction* modbus) { return Fill(*modbus, functionCode); }) &&
           CVARDOModBusValueList::Kept<IModBusInstruction>(*entry, m_values.Count(), kModBusWhere) &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

bool CVARDOModBusInstruction::Fill(IModBusInstruction& modbus, int functionCode) const {
    // The device takes the pre-command as the character of its digit.
    com::ThrowIfFailed(modbus.put_PreCommand(CComVariant(static_cast<INT>((m_preCommand & 0xFF) + '0'), VT_INT)));
    com::ThrowIfFailed(modbus.put_WordSize(CComVariant(static_cast<INT>(CVARDONumberReader::ToLong(GetWordSize())))));
    com::ThrowIfFailed(
        modbus.put_ParameterIndex(CComVariant(static_cast<UINT>(CVARDONumberReader::ToInt(GetParameterIndex())))));
    com::ThrowIfFailed(modbus.put_Address(CComVariant(static_cast<INT>(CVARDONumberReader::ToLong(GetAddress())))));
    com::ThrowIfFailed(modbus.put_Baud(CComVariant(static_cast<INT>(CVARDONumberReader::ToLong(GetBaud())))));
    com::ThrowIfFailed(modbus.put_Function(CComVariant(static_cast<UINT>(functionCode))));
    com::ThrowIfFailed(modbus.put_Parity(CComVariant(static_cast<BYTE>(GetParityFromText(GetParity())))));
    com::ThrowIfFailed(modbus.put_Hysteresis(CComVariant(CVARDONumberReader::ToDouble(GetHysteresis()))));
    com::ThrowIfFailed(modbus.put_ValueCount(CComVariant(static_cast<INT>(m_values.Count()))));
    com::ThrowIfFailed(modbus.put_InvertedValue(CComVariant(static_cast<INT>(IsInvertedValue()))));
    com::ThrowIfFailed(
        modbus.put_TransportLayer(CComVariant(static_cast<BYTE>(GetTransportLayerFromText(GetTransportLayer())))));
    return m_values.Send(modbus, kModBusWhere);
}

zuk::CXmlHandler* CVARDOModBusInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOModBusInstruction::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        if (getString(event) != "VALUECONFIG")
            return CVARDOXml::Child(kFields, event, *this);
        return CVARDOModBusValueList::ReadLine(event,
                                               [&](CVARDOModBusValueConfig* config) { return AddValueConfig(config); });
    });
}

bool CVARDOModBusInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("CVARDOModBusInstruction::streamElement", false, [&] {
        return CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1) &&
               m_values.ForEachToWrite([&](const CVARDOModBusValueConfig& config) {
                   return config.streamElement(stream, "VALUECONFIG", depth + 1);
               });
    });
}

CString CVARDOModBusInstruction::GetAddress() const {
    return CVARDOXml::Text(m_address);
}
void CVARDOModBusInstruction::SetAddress(CString address) {
    CVARDOXml::Store(m_address, address);
}
CString CVARDOModBusInstruction::GetFunction() const {
    return CVARDOXml::Text(m_function);
}
void CVARDOModBusInstruction::SetFunction(CString function) {
    CVARDOXml::Store(m_function, function);
}
CString CVARDOModBusInstruction::GetWordSize() const {
    return CVARDOXml::Text(m_wordSize);
}
void CVARDOModBusInstruction::SetWordSize(CString wordSize) {
    CVARDOXml::Store(m_wordSize, wordSize);
}
CString CVARDOModBusInstruction::GetBaud() const {
    return CVARDOXml::Text(m_baud);
}
void CVARDOModBusInstruction::SetBaud(CString baud) {
    CVARDOXml::Store(m_baud, baud);
}
CString CVARDOModBusInstruction::GetParity() const {
    return CVARDOXml::Text(m_parity);
}
void CVARDOModBusInstruction::SetParity(CString parity) {
    CVARDOXml::Store(m_parity, parity);
}
CString CVARDOModBusInstruction::GetValueCount() const {
    return CVARDOXml::Text(m_valueCount);
}
void CVARDOModBusInstruction::SetValueCount(CString count) {
    CVARDOXml::Store(m_valueCount, count);
}
CString CVARDOModBusInstruction::GetTransportLayer() const {
    return CVARDOXml::Text(m_transportLayer);
}
void CVARDOModBusInstruction::SetTransportLayer(CString layer) {
    CVARDOXml::Store(m_transportLayer, layer);
}
CString CVARDOModBusInstruction::GetParameterIndex() const {
    return CVARDOXml::Text(m_parameterIndex);
}
void CVARDOModBusInstruction::SetParameterIndex(CString index) {
    CVARDOXml::Store(m_parameterIndex, index);
}
CString CVARDOModBusInstruction::GetHysteresis() const {
    return CVARDOXml::Text(m_hysteresis);
}
void CVARDOModBusInstruction::SetHysteresis(CString hysteresis) {
    CVARDOXml::Store(m_hysteresis, hysteresis);
}
