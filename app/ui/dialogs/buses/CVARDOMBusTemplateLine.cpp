#include "app/ui/dialogs/buses/CVARDOMBusTemplateLine.h"

#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"

#include <array>
#include <iterator>
#include <vector>

namespace {

// The display texts are in sorted order, as a sorted list shows them.
constexpr const char* kTemplatePortTexts[] = {"Default", "Field 1", "Field 2"};
constexpr const char* kTemplatePortKeys[] = {"DEF_DAFAULT", "DEF_FIELD1", "DEF_FIELD2"};

// The entry of `to` at the position of the first of `from` equal to `value`, case ignored.
CString TemplatePortLookup(const char* const (&from)[3], const char* const (&to)[3], const CString& value) {
    for (std::size_t index = 0; index < std::size(from); ++index)
        if (value.CompareNoCase(from[index]) == 0)
            return to[index];
    return CString();
}

std::vector<CString> SplitTemplateLine(const CString& line) {
    std::vector<CString> fields;
    int start = 0;
    for (int separator = line.Find(';'); separator >= 0; separator = line.Find(';', start)) {
        fields.push_back(line.Mid(start, separator - start));
        start = separator + 1;
    }
    if (start < line.GetLength())
        fields.push_back(line.Mid(start));
    return fields;
}

bool TemplateFieldHoldsSeparator(const CString& field) {
    return field.FindOneOf(";\r\n") >= 0;
}

} // namespace

std::span<const char* const> CVARDOMBusTemplateLine::PortTexts() {
    return kTemplatePortTexts;
}

std::span<const char* const> CVARDOMBusTemplateLine::PortKeys() {
    return kTemplatePortKeys;
}

CString CVARDOMBusTemplateLine::PortText(const CString& key) {
    return TemplatePortLookup(kTemplatePortKeys, kTemplatePortTexts, key);
}

CString CVARDOMBusTemplateLine::PortKey(const CString& text) {
    return TemplatePortLookup(kTemplatePortTexts, kTemplatePortKeys, text);
}

CString CVARDOMBusTemplateLine::ModeText(const CVARDOMbusInstruction& instruction) {
    return vardo::LoadText(instruction.IsPrimary() ? IDS_VARDO_PRIMARY : IDS_VARDO_SECONDARY);
}

BOOL CVARDOMBusTemplateLine::Parse(const CString& line, CVARDOMbusInstruction& instruction) {
    if (line.IsEmpty())
        return FALSE;
    std::vector<CString> fields = SplitTemplateLine(line);
    const bool withPort = fields.size() > kPort && !PortKey(fields[kPort]).IsEmpty();
    if (!withPort && fields.size() > kPort)
        fields.insert(fields.begin() + kPort, CString()); // the older layout: its seventh field is the baud
    fields.resize(kFieldCount);
    instruction.SetName(fields[kName]);
    instruction.SetAddress(fields[kAddress]);
    instruction.SetManufacturer(fields[kManufacturer]);
    instruction.SetCycle(fields[kCycle]);
    instruction.SetPage(fields[kPage]);
    if (withPort)
        instruction.SetPort(PortKey(fields[kPort]));
    instruction.SetBaud(fields[kBaud]);
    instruction.SetVersion(fields[kVersion]);
    instruction.SetMedium(fields[kMedium]);
    if (!fields[kValue].IsEmpty())
        instruction.SetValue(fields[kValue]);
    if (fields[kMode].CompareNoCase(vardo::LoadText(IDS_VARDO_PRIMARY)) == 0) {
        instruction.SetPrimary(1);
        instruction.SetSecondary(0);
    } else if (fields[kMode].CompareNoCase(vardo::LoadText(IDS_VARDO_SECONDARY)) == 0) {
        instruction.SetPrimary(0);
        instruction.SetSecondary(1);
    }
    return TRUE;
}

BOOL CVARDOMBusTemplateLine::Format(CVARDOMbusInstruction& instruction, CString& line, int* refusedField) {
    const std::array<CString, kFieldCount> fields = {
        instruction.GetName(),    ModeText(instruction),     instruction.GetAddress(),
        instruction.GetManufacturer(), instruction.GetCycle(), instruction.GetPage(),
        PortText(instruction.GetPort()), instruction.GetBaud(), instruction.GetVersion(),
        instruction.GetMedium(),  instruction.GetValue()};
    CString written;
    for (int field = 0; field < kFieldCount; ++field) {
        if (TemplateFieldHoldsSeparator(fields[field])) {
            if (refusedField != nullptr)
                *refusedField = field;
            return FALSE;
        }
        written += fields[field] + ";";
    }
    line = written;
    return TRUE;
}
