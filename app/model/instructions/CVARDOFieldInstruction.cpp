/*
 * Holds the settings and value definitions of one field-bus command, reads and writes them as XML
 * and copies them into the server's IFieldInstruction. While reading, the start of WRITE turns
 * older display texts into codes, and the mode then decides whether value lines are kept, so WRITE
 * has to come after the coded fields and before the values. The methods that change the value list
 * recount VALUECOUNT. Writing to the work table fills the server's object first and goes on to the
 * base class only when that worked.
 */
#include "app/model/instructions/CVARDOFieldInstruction.h"

#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDOEntryAddress.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"

#include "com/CComBSTR.h"
#include "com/CComVariant.h"

// In write order; VALUECOUNT and the values follow in read mode.
const CVARDOXmlField<CVARDOFieldInstruction> CVARDOFieldInstruction::kFields[9] = {
    {"DEVICETYPE", kXmlMember<&CVARDOFieldInstruction::m_deviceType>},
    {"EXPECTEDRESULT", kXmlMember<&CVARDOFieldInstruction::m_expectedResult>},
    {"COMMAND", kXmlMember<&CVARDOFieldInstruction::m_command>},
    {"HYSTERESIS", kXmlMember<&CVARDOFieldInstruction::m_hysteresis>},
    {"PRECOMMAND", kXmlMember<&CVARDOFieldInstruction::m_preCommand>},
    {"BAUD", kXmlMember<&CVARDOFieldInstruction::m_baud>},
    {"CHECKSUM", kXmlMember<&CVARDOFieldInstruction::m_checksum>},
    {"WRITE", kXmlMember<&CVARDOFieldInstruction::m_write>},
    {"FIELD2", kXmlMember<&CVARDOFieldInstruction::m_field2>},
};

namespace {

// Prefix of the log lines in SendValues, which also runs for a test read through
// FillTestInstruction.
constexpr const char* kWhere = "CVARDOFieldInstruction::WriteToWorkTable";

// The display text of a code in a coded table; `other` when no row has it.
CString TextOfCode(std::span<const vardo::CodedRow> rows, const CString& code, const CString& other) {
    // Codes are compared without regard to case, and the first row that matches wins.
    for (const vardo::CodedRow& coded : rows) {
        if (code.CompareNoCase(coded.row.key) == 0)
            return vardo::DisplayText(coded.row);
    }
    return other;
}

// The character the device receives: the first of the text, `other` for an empty one.
BYTE FirstCharacter(const CString& text, char other) {
    // The cast to BYTE keeps a character above 127 from being passed on as a negative number.
    return static_cast<BYTE>(text.IsEmpty() ? other : text[0]);
}

// Numbers are held as text and converted only here, on their way to the server.
CComVariant Float(const CString& text) {
    return CComVariant(static_cast<float>(CVARDONumberReader::ToDouble(text)));
}

// A CComVariant made from a bool holds VARIANT_TRUE, which is -1. Going through INT gives the
// server 1 or 0.
CComVariant Flag(bool on) {
    return CComVariant(static_cast<INT>(on ? 1 : 0));
}

} // namespace

CVARDOFieldInstruction::CVARDOFieldInstruction() {
    Initialize();
}

CVARDOFieldInstruction::~CVARDOFieldInstruction() {
    // The members still exist while this body runs, so the recount inside can still store its text
    // in m_valueCount.
    RemoveAllValueConfigs();
}

// Elements absent from a file keep these defaults. As m_write starts false, a new instruction is
// in read mode and accepts values until WRITE says otherwise.
bool CVARDOFieldInstruction::Initialize() {
    return vardo::Guarded("CVARDOFieldInstruction::Initialize", false, [&] {
        RemoveAllValueConfigs();
        m_write = false;
        m_checksum = false;
        m_command = "";
        m_baud = "9600";
        m_hysteresis = "0";
        m_valueCount = "0";
        m_expectedResult = "";
        m_preCommand = "DEF_USEASIS_VALUE";
        m_deviceType = "DEF_ANALOG";
        m_field2 = false;
        return true;
    });
}

// Called when the WRITE element starts, by which time the device type and pre-command of a file in
// kFields order have been read. A failure in the first step leaves the device type unconverted.
bool CVARDOFieldInstruction::UpdateAll() {
    return vardo::Guarded("CVARDOFieldInstruction::UpdateAll", false, [&] {
        if (!UpdatePreCommand()) {
            vardo::LogFailure("CVARDOFieldInstruction::UpdateAll - Failed to update preselect command");
            return false;
        }
        if (!UpdateDeviceType()) {
            vardo::LogFailure("CVARDOFieldInstruction::UpdateAll - Failed to update device type");
            return false;
        }
        return true;
    });
}

bool CVARDOFieldInstruction::UpdatePreCommand() {
    return vardo::Guarded("CVARDOFieldInstruction::UpdatePreCommand", false, [&] {
        // An empty pre-command is not looked up and stays empty.
        if (!GetPreCommand().IsEmpty())
            SetPreCommand(vardo::KeyOfTextOrCode(vardo::FieldPreCommands(), GetPreCommand(), false, GetPreCommand()));
        return true;
    });
}

bool CVARDOFieldInstruction::UpdateDeviceType() {
    return vardo::Guarded("CVARDOFieldInstruction::UpdateDeviceType", false, [&] {
        for (const vardo::CodedRow& coded : vardo::FieldDeviceTypes()) {
            // Only the display texts: a one-letter type stays as it is.
            if (!GetDeviceType().IsEmpty() && GetDeviceType().CompareNoCase(vardo::DisplayText(coded.row)) == 0) {
                // The type now holds a code and is no longer a text to look up, so the search
                // ends. For example, "a - analog" matches the first row's "A - Analog" without
                // regard to case and becomes that row's key.
                SetDeviceType(coded.row.key);
                break;
            }
        }
        return true;
    });
}

CString CVARDOFieldInstruction::GetDeviceTypeText(CString code) {
    // The first row serves as the fallback, so its position in the table matters. The table must
    // not be empty, since front() needs a row.
    const std::span<const vardo::CodedRow> types = vardo::FieldDeviceTypes();
    return TextOfCode(types, code, vardo::DisplayText(types.front().row));
}

CString CVARDOFieldInstruction::GetPreCommandText(CString code) {
    // Here the last row is the fallback, unlike the device types. A row appended to this table
    // would change what an unknown code is shown and sent as.
    const std::span<const vardo::CodedRow> preCommands = vardo::FieldPreCommands();
    return TextOfCode(preCommands, code, vardo::DisplayText(preCommands.back().row));
}

// Replaces whatever VALUECOUNT was read or set before. A file with VALUECOUNT 5 followed by two
// value lines ends at "2", because each added value stores the new count.
void CVARDOFieldInstruction::CountValues() {
    m_valueCount = vardo::DecimalText(m_values.Count()).GetString();
}

bool CVARDOFieldInstruction::AddValueConfig(CVARDOFieldValueConfig* config) {
    return vardo::Guarded("CVARDOFieldInstruction::AddValueConfig", false, [&] {
        // A refused configuration leaves both the list and VALUECOUNT as they were.
        if (!m_values.AddChecked(config, "CVARDOFieldInstruction::AddValueConfig"))
            return false;
        CountValues();
        return true;
    });
}

// Also used by Initialize and the destructor. The recount brings VALUECOUNT back to "0".
bool CVARDOFieldInstruction::RemoveAllValueConfigs() {
    return vardo::Guarded("CVARDOFieldInstruction::RemoveAllValueConfigs", false, [&] {
        m_values.RemoveAll();
        CountValues();
        return true;
    });
}

bool CVARDOFieldInstruction::RemoveValueConfigWithId(CString id) {
    return vardo::Guarded("CVARDOFieldInstruction::RemoveValueConfigWithId", false, [&] {
        // When nothing was removed the result is false and VALUECOUNT is not touched.
        if (!m_values.RemoveWithId(id))
            return false;
        CountValues();
        return true;
    });
}

CVARDOFieldValueConfig* CVARDOFieldInstruction::getValueConfigWithId(CString id) const {
    return vardo::Guarded("CVARDOFieldInstruction::getValueConfigWithIndex",
                          static_cast<CVARDOFieldValueConfig*>(nullptr), [&] { return m_values.WithId(id); });
}

CVARDOFieldValueConfig* CVARDOFieldInstruction::getValueConfigWithIndex(CString index) const {
    return vardo::Guarded("CVARDOFieldInstruction::getValueConfigWithIndex",
                          static_cast<CVARDOFieldValueConfig*>(nullptr), [&] { return m_values.WithIndex(index); });
}

// The mode is not checked, so an ADDRESS is reported in read mode too. Even "0" counts, as only an
// empty text is left out.
bool CVARDOFieldInstruction::GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) {
    CVARDOEntryAddress::ReportNonEmpty(entry, references);
    return true;
}

void CVARDOFieldInstruction::UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId,
                                                                    CString newId) {
    CVARDOEntryAddress::Replace(entry, oldId, newId);
}

CVARDOInstruction* CVARDOFieldInstruction::Clone() const {
    auto* clone = new CVARDOFieldInstruction;
    clone->CopyFrom(*this);
    return clone;
}

void CVARDOFieldInstruction::CopyFrom(const CVARDOFieldInstruction& other) {
    if (&other == this)
        return;
    // The members are copied one by one, so a new field needs a line here as well as in kFields,
    // or clones lose it.
    CopyBase(other);
    m_expectedResult = other.m_expectedResult;
    m_command = other.m_command;
    m_hysteresis = other.m_hysteresis;
    m_preCommand = other.m_preCommand;
    m_baud = other.m_baud;
    m_write = other.m_write;
    m_checksum = other.m_checksum;
    m_deviceType = other.m_deviceType;
    m_valueCount = other.m_valueCount;
    m_field2 = other.m_field2;
    // A write instruction has no value list to copy. The VALUECOUNT text copied above stays as it
    // is.
    if (other.IsWrite())
        return;
    // Positions start at 1. If the source counts three values but has none at position 2, only the
    // first is copied, and VALUECOUNT ends as "1".
    for (int position = 1; position <= other.m_values.Count(); ++position) {
        const CVARDOFieldValueConfig* source = other.m_values.AtPosition(position);
        if (source == nullptr) {
            vardo::LogFailure("CVARDOFieldInstruction::CopyFrom - Failed to get field config entry with index: " +
                              vardo::DecimalText(position));
            return;
        }
        // The constructor gives the copy its own id, so only index, name, unit, offset and factor
        // are set here.
        auto* copy = new CVARDOFieldValueConfig;
        copy->SetIndex(vardo::DecimalText(position));
        copy->SetName(source->GetName());
        copy->SetUnit(source->GetUnit());
        copy->SetOffset(source->GetOffset());
        copy->SetFactor(source->GetFactor());
        AddValueConfig(copy);
    }
}

// The && keeps the order: the base class writes its part only after Fill has returned true. A
// value refused in SendValues therefore ends the whole write with false.
bool CVARDOFieldInstruction::WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) {
    return FillServerObject<IFieldInstruction>(
               entry, "CVARDOFieldInstruction::WriteToWorkTable - Failed to get field instruction interface",
               [&](IFieldInstruction* field) { return Fill(*field); }) &&
           CVARDOInstruction::WriteToWorkTable(entry, firmwareVersion);
}

// Any failing put throws through ThrowIfFailed, so the settings after it are not sent. The puts of
// single values are handled differently in SendValues.
bool CVARDOFieldInstruction::Fill(IFieldInstruction& field) const {
    // The number sent is that of the values held, not the VALUECOUNT text, which a file or
    // SetValueCount can make differ from the list.
    const int count = m_values.Count();
    // The held code is first turned into its display text, whose first character is what the
    // server gets. An unknown device type, for instance, gives "A - Analog" and so 'A'.
    com::ThrowIfFailed(field.put_PreCommand(CComVariant(FirstCharacter(GetPreCommandText(GetPreCommand()), ' '))));
    // Only the first character counts: "OK" is sent as 'O', and an empty text as a zero byte.
    com::ThrowIfFailed(field.put_ExpectedResult(CComVariant(FirstCharacter(GetExpectedResult(), '\0'))));
    com::ThrowIfFailed(field.put_Baud(CComVariant(static_cast<INT>(CVARDONumberReader::ToLong(GetBaud())))));
    com::ThrowIfFailed(field.put_Checksum(Flag(IsChecksum())));
    com::ThrowIfFailed(field.put_Write(Flag(IsWrite())));
    com::ThrowIfFailed(field.put_Command(CComBSTR(GetCommand().GetString())));
    com::ThrowIfFailed(field.put_DeviceType(CComVariant(FirstCharacter(GetDeviceTypeText(GetDeviceType()), 'A'))));
    com::ThrowIfFailed(field.put_Hysteresis(Float(GetHysteresis())));
    com::ThrowIfFailed(field.put_ValueCount(CComVariant(static_cast<INT>(count))));
    com::ThrowIfFailed(field.put_UseField2(Flag(IsField2())));
    return SendValues(field);
}

// Returns false at the first value that is missing or out of range. The values before it have
// already been put into the server's object by then.
bool CVARDOFieldInstruction::SendValues(IFieldInstruction& field) const {
    for (int position = 0; position < m_values.Count(); ++position) {
        // The server counts values from 0 and the list from 1, so server index 0 takes the value
        // at position 1.
        const CVARDOFieldValueConfig* config = m_values.AtPosition(position + 1);
        if (config == nullptr) {
            vardo::LogFailure(CString(kWhere) + " - Failed to get field value config entry");
            return false;
        }
        // A failed name or unit is ignored, while a failed offset or factor refuses the
        // instruction. In thousandths an offset of 0.5 is 500, but 100 would need 100000, more
        // than 16 bits can hold.
        const CComVariant at(static_cast<INT>(position));
        (void)field.put_ValueNameAt(at, CComBSTR(config->GetName().GetString()));
        (void)field.put_ValueUnitAt(at, CComVariant(CVARDOInstructionLookup::UnitCode(config->GetUnit())));
        // The server keeps offsets and factors in thousandths of 16 bits and would put 0 or 1
        // in place of one it cannot hold.
        if (FAILED(field.put_ValueOffsetAt(at, Float(config->GetOffset()))) ||
            FAILED(field.put_ValueFactorAt(at, Float(config->GetFactor())))) {
            vardo::LogFailure(CString(kWhere) + " - Offset or factor out of range at index " +
                              vardo::DecimalText(position + 1));
            return false;
        }
    }
    return true;
}

zuk::CXmlHandler* CVARDOFieldInstruction::startElementImpl(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOFieldInstruction::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        const std::string name = getString(event);
        // The conversion runs at the start tag, before the content of WRITE is read. If it fails,
        // the element is swallowed and m_write keeps its former value.
        if (name == "WRITE" && !UpdateAll()) {
            vardo::LogFailure("CVARDOFieldInstruction::startElement - Failed to update all");
            return zuk::gSwallowTagSet;
        }
        if (name == "VALUECOUNT")
            return &m_valueCount;
        if (name != "VALUECONFIG")
            return CVARDOXml::Child(kFields, event, *this);
        // Value lines of a write instruction are skipped with all they contain.
        if (IsWrite())
            return zuk::gSwallowTagSet;
        return CVARDOValueList<CVARDOFieldValueConfig>::ReadLine(
            event, [&](CVARDOFieldValueConfig* config) { return AddValueConfig(config); });
    });
}

bool CVARDOFieldInstruction::streamElementImpl(std::ostream& stream, std::string, int depth) const {
    return vardo::Guarded("CVARDOFieldInstruction::streamElement", false, [&] {
        // The fields go first, WRITE among them, because startElementImpl must know the mode
        // before it meets a value line.
        if (!CVARDOXml::WriteChildren(stream, kFields, *this, depth + 1))
            return false;
        // In write mode the output ends with the fields. Otherwise VALUECOUNT precedes the values,
        // and a failed write of either makes the result false.
        return IsWrite() || (m_valueCount.streamElement(stream, "VALUECOUNT", depth + 1) &&
                             m_values.ForEachToWrite([&](const CVARDOFieldValueConfig& config) {
                                 return config.streamElement(stream, "VALUECONFIG", depth + 1);
                             }));
    });
}

CString CVARDOFieldInstruction::GetExpectedResult() const {
    return CVARDOXml::Text(m_expectedResult);
}
// The whole text is kept and saved, although Fill sends just its first character.
void CVARDOFieldInstruction::SetExpectedResult(CString result) {
    CVARDOXml::Store(m_expectedResult, result);
}
CString CVARDOFieldInstruction::GetDeviceType() const {
    return CVARDOXml::Text(m_deviceType);
}
void CVARDOFieldInstruction::SetDeviceType(CString type) {
    CVARDOXml::Store(m_deviceType, type);
}
CString CVARDOFieldInstruction::GetBaud() const {
    return CVARDOXml::Text(m_baud);
}
// Stored unchecked as text; Fill converts it to a number.
void CVARDOFieldInstruction::SetBaud(CString baud) {
    CVARDOXml::Store(m_baud, baud);
}
CString CVARDOFieldInstruction::GetCommand() const {
    return CVARDOXml::Text(m_command);
}
void CVARDOFieldInstruction::SetCommand(CString command) {
    CVARDOXml::Store(m_command, command);
}
CString CVARDOFieldInstruction::GetPreCommand() const {
    return CVARDOXml::Text(m_preCommand);
}
void CVARDOFieldInstruction::SetPreCommand(CString preCommand) {
    CVARDOXml::Store(m_preCommand, preCommand);
}
CString CVARDOFieldInstruction::GetValueCount() const {
    return CVARDOXml::Text(m_valueCount);
}
// Changes the text alone, not the list. The next successful add or removal overwrites it.
void CVARDOFieldInstruction::SetValueCount(CString count) {
    CVARDOXml::Store(m_valueCount, count);
}
CString CVARDOFieldInstruction::GetHysteresis() const {
    return CVARDOXml::Text(m_hysteresis);
}
void CVARDOFieldInstruction::SetHysteresis(CString hysteresis) {
    CVARDOXml::Store(m_hysteresis, hysteresis);
}
