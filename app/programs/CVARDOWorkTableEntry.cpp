#include "app/programs/CVARDOWorkTableEntry.h"

#include "app/core/CVARDOConversions.h"
#include "app/core/CVARDOManagerAppCore.h"
#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/NumberText.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/core/CVARDOVariant.h"

#include "com/CComBSTR.h"
#include "com/CComVariant.h"

#include "zukcommon/CUniqueId.h"

#include <algorithm>
#include <set>

namespace {

zuk::CUniqueId gEntryIds(1.0);

} // namespace

// Written in this order, CYCLE or VALUE_CHANGE between the two parts; all but UNICUEID are read.
const CVARDOXmlField<CVARDOWorkTableEntry> CVARDOWorkTableEntry::kHead[9] = {
    {"TROVIBOX_MAC_ID", kXmlMember<&CVARDOWorkTableEntry::m_troviboxMacId>},
    {"HASGROUPID", kXmlMember<&CVARDOWorkTableEntry::m_hasGroupId>},
    {"GROUPID", kXmlMember<&CVARDOWorkTableEntry::m_groupId>},
    {"UNICUEID", kXmlMember<&CVARDOWorkTableEntry::m_uniqueId>},
    {"PROGRAMID", kXmlMember<&CVARDOWorkTableEntry::m_programId>},
    {"NAME", kXmlMember<&CVARDOWorkTableEntry::m_name>},
    {"DESCRIPTION", kXmlMember<&CVARDOWorkTableEntry::m_description>},
    {"UNIT", kXmlMember<&CVARDOWorkTableEntry::m_unit>},
    {"ADDRESS", kXmlMember<&CVARDOWorkTableEntry::m_address>},
};

const CVARDOXmlField<CVARDOWorkTableEntry> CVARDOWorkTableEntry::kCycles[2] = {
    {"CYCLE", kXmlMember<&CVARDOWorkTableEntry::m_cycle>},
    {"VALUE_CHANGE", kXmlMember<&CVARDOWorkTableEntry::m_valueChange>},
};

const CVARDOXmlField<CVARDOWorkTableEntry> CVARDOWorkTableEntry::kTail[12] = {
    {"TYPECYCLE", kXmlMember<&CVARDOWorkTableEntry::m_typeCycle>},
    {"MICROCYCLE", kXmlMember<&CVARDOWorkTableEntry::m_microCycle>},
    {"TYPEMICROCYCLE", kXmlMember<&CVARDOWorkTableEntry::m_typeMicroCycle>},
    {"XPOSITION", kXmlMember<&CVARDOWorkTableEntry::m_x>},
    {"YPOSITION", kXmlMember<&CVARDOWorkTableEntry::m_y>},
    {"ZPOSITION", kXmlMember<&CVARDOWorkTableEntry::m_z>},
    {"LCDPOSITION", kXmlMember<&CVARDOWorkTableEntry::m_lcd>},
    {"STARTTIME", kXmlMember<&CVARDOWorkTableEntry::m_startTime>},
    {"ACTIVE", kXmlMember<&CVARDOWorkTableEntry::m_active>},
    {"SRAM", kXmlMember<&CVARDOWorkTableEntry::m_sram>},
    {"FLASH", kXmlMember<&CVARDOWorkTableEntry::m_flash>},
    {"AVERAGE", kXmlMember<&CVARDOWorkTableEntry::m_average>},
};

CVARDOWorkTableEntry::CVARDOWorkTableEntry(int typeCode) {
    Initialize(typeCode);
}

CVARDOWorkTableEntry::CVARDOWorkTableEntry(CVARDOWorkTable* owner, int typeCode) : m_owner(owner) {
    Initialize(typeCode);
}

CVARDOWorkTableEntry::~CVARDOWorkTableEntry() {
    RemoveInstruction();
    RemoveReferences();
}

bool CVARDOWorkTableEntry::Initialize(int typeCode) {
    return vardo::Guarded("CVARDOWorkTableEntry::Initialize", false, [&] {
        SetProgramId(m_owner != nullptr ? m_owner->GetUniqueId() : CString());
        m_hasGroupId = false;
        m_groupId = "";
        m_cycle = "15";
        m_microCycle = "0";
        m_valueChange = "0.000";
        m_typeCycle = "DEF_MINUTES";
        m_uniqueId = gEntryIds.CreateId();
        m_typeMicroCycle = "DEF_SECONDS";
        m_x = m_y = m_z = m_lcd = -1;
        setWorkTableType(typeCode);
        m_referenced = false;
        return true;
    });
}

bool CVARDOWorkTableEntry::SetNewUniqueId() {
    return vardo::Guarded("CVARDOWorkTableEntry::SetNewUniqueId", false, [&] {
        m_uniqueId = gEntryIds.CreateId();
        return true;
    });
}

bool CVARDOWorkTableEntry::UpdateTableIdWithOffset(int offset) {
    return vardo::Guarded("CVARDOWorkTableEntry::UpdateTableIdWithOffset", false, [&] {
        // In 64 bits: an ID near the end of an int plus the offset would overflow one.
        constexpr long long limit = 1LL << 62;
        const long long shifted = std::clamp<long long>(CVARDONumberReader::ToLong(GetId()), -limit, limit) + offset;
        CString text;
        text.Format("%lld", shifted);
        SetId(text);
        return true;
    });
}

void CVARDOWorkTableEntry::CopyFrom(const CVARDOWorkTableEntry& other) {
    if (&other == this)
        return;
    m_typeCode = other.m_typeCode;
    m_groupId = other.m_groupId;
    m_hasGroupId = other.m_hasGroupId;
    m_uniqueId = other.m_uniqueId;
    m_programId = other.m_programId;
    m_x = other.m_x;
    m_y = other.m_y;
    m_z = other.m_z;
    m_lcd = other.m_lcd;
    m_address = other.m_address;
    m_unit = other.m_unit;
    m_active = other.m_active;
    m_flash = other.m_flash;
    m_sram = other.m_sram;
    m_average = other.m_average;
    m_name = other.m_name;
    m_description = other.m_description;
    m_id = other.m_id;
    m_cycle = other.m_cycle;
    m_valueChange = other.m_valueChange;
    m_microCycle = other.m_microCycle;
    m_typeCycle = other.m_typeCycle;
    m_typeMicroCycle = other.m_typeMicroCycle;
    m_startTime = other.m_startTime;
    m_troviboxMacId = other.m_troviboxMacId;
    m_referenced = other.m_referenced;
    m_instruction.reset(other.m_instruction != nullptr ? other.m_instruction->Clone() : nullptr);
}

CVARDOWorkTableEntry* CVARDOWorkTableEntry::Clone() const {
    auto copy = std::make_unique<CVARDOWorkTableEntry>(m_typeCode);
    copy->CopyFrom(*this);
    return copy.release();
}

CString CVARDOWorkTableEntry::GetTypeName() const {
    return NYXVardoGlobalData::GetInstance()->GetTypeNameFromId(m_typeCode);
}

void CVARDOWorkTableEntry::setWorkTableType(int typeCode) {
    vardo::Guarded("CVARDOWorkTableEntry::setWorkTableType", 0, [&] {
        if (typeCode == 0)
            return 0;
        m_typeCode = typeCode;
        if (!CreateInstruction(typeCode))
            vardo::LogFailure(
                "CVARDOWorkTableEntry::setWorkTableType - Failed to create entry instruction from type: " +
                vardo::DecimalText(typeCode));
        return 0;
    });
}

bool CVARDOWorkTableEntry::CreateInstruction(int typeCode) {
    return vardo::Guarded("CVARDOWorkTableEntry::CreateInstruction", false, [&] {
        if (!RemoveInstruction()) {
            vardo::LogFailure("CVARDOWorkTableEntry::CreateInstruction - Failed to remove old entry instruction");
            return false;
        }
        m_instruction.reset(CVARDOInstruction::CreateInstruction(typeCode));
        if (m_instruction == nullptr) {
            vardo::LogFailure("CVARDOWorkTableEntry::CreateInstruction - Failed to create entry instruction");
            return false;
        }
        return true;
    });
}

bool CVARDOWorkTableEntry::RemoveInstruction() {
    return vardo::Guarded("CVARDOWorkTableEntry::RemoveInstruction", false, [&] {
        m_instruction.reset();
        return true;
    });
}

void CVARDOWorkTableEntry::UpdateAllValues() {
    vardo::Guarded("CVARDOWorkTableEntry::UpdateAllValues", 0, [&] {
        if (m_instruction != nullptr)
            m_instruction->NormalizeValues();
        return 0;
    });
}

bool CVARDOWorkTableEntry::UpdateAll() {
    return vardo::Guarded("CVARDOWorkTableEntry::UpdateAll", false, [&] {
        CVARDOConversions conversions;
        const CString typeCycle = GetTypeCycle();
        if (!typeCycle.IsEmpty() && typeCycle.Find("DEF_") < 0)
            SetTypeCycle(conversions.GetCommandTypeCycleFromStringTypeCycle(typeCycle));
        const CString typeMicroCycle = GetTypeMicroCycle();
        if (!typeMicroCycle.IsEmpty() && typeMicroCycle.Find("DEF_") < 0)
            SetTypeMicroCycle(conversions.GetCommandTypeMicroCycleFromStringTypeMicroCycle(typeMicroCycle));
        return true;
    });
}

zuk::CXmlHandler* CVARDOWorkTableEntry::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOWorkTableEntry::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        const std::string name = getString(event);
        if (name == "INSTRUCTION")
            return StartInstruction(event);
        if (name == "REFERENCES")
            return &References();
        // A loaded entry keeps the unique ID of its construction.
        if (name == "UNICUEID")
            return zuk::gSwallowTagSet;
        zuk::CXmlHandler* handler = CVARDOXml::Find(kHead, name, *this);
        if (handler == nullptr)
            handler = CVARDOXml::Find(kCycles, name, *this);
        if (handler == nullptr)
            handler = CVARDOXml::Find(kTail, name, *this);
        return handler != nullptr ? handler : zuk::gSwallowTagSet;
    });
}

bool CVARDOWorkTableEntry::endElement() {
    return UpdateAll();
}

// The instruction element may name the kind itself: by number in COMMAND_TYPE, else by the
// DEF_ name or, in older files, the display name in TYPE.
zuk::CXmlHandler* CVARDOWorkTableEntry::StartInstruction(const StartElementEvent& event) {
    const CString commandType = getAttribute("COMMAND_TYPE", event).c_str();
    const CString type = getAttribute("TYPE", event).c_str();
    if (!commandType.IsEmpty()) {
        setWorkTableType(CVARDONumberReader::ToInt(commandType));
    } else if (!type.IsEmpty()) {
        const CString name = type.Find("DEF_") >= 0 ? type : CVARDOConversions().GetCommandTypeFromStringType(type);
        setWorkTableType(NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(name));
    }
    if (m_instruction == nullptr) {
        vardo::LogFailure("CVARDOWorkTableEntry::startElement - failed to create instruction");
        return zuk::gSwallowTagSet;
    }
    return m_instruction->startElement(event);
}

bool CVARDOWorkTableEntry::ChangeValueCycle() const {
    return GetTypeCycle().CompareNoCase("DEF_CHANGE_VALUE") == 0;
}

bool CVARDOWorkTableEntry::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOWorkTableEntry::streamElement", false, [&] {
        CVARDOXml::StartLine(stream, tag, indent, {{"ID", m_id.string()}, {"TYPE", GetTypeName().GetString()}});
        const int depth = indent + 1;
        const CVARDOXmlField<CVARDOWorkTableEntry>& cycle = kCycles[ChangeValueCycle() ? 1 : 0];
        if (!CVARDOXml::WriteChildren(stream, kHead, *this, depth) ||
            !cycle.value(*this).streamElementNamed(stream, cycle.name, depth) ||
            !CVARDOXml::WriteChildren(stream, kTail, *this, depth))
            return false;
        if (m_instruction != nullptr && !m_instruction->streamElement(stream, "INSTRUCTION", depth))
            return false;
        if (m_references != nullptr && !m_references->streamElement(stream, "REFERENCES", depth))
            return false;
        return CVARDOXml::EndLine(stream, tag, indent);
    });
}

CVARDOReferenceCollection& CVARDOWorkTableEntry::References() {
    if (m_references == nullptr)
        m_references = std::make_unique<CVARDOReferenceCollection>();
    return *m_references;
}

bool CVARDOWorkTableEntry::AddReference(CVARDOReference* reference) {
    return vardo::Guarded("CVARDOWorkTableEntry::AddReference", false, [&] {
        if (reference == nullptr) {
            vardo::LogFailure("CVARDOWorkTableEntry::AddReference - Invalid reference");
            return false;
        }
        if (!References().AddReference(reference)) {
            vardo::LogFailure("CVARDOWorkTableEntry::AddReference - Failed to add reference in collection");
            return false;
        }
        return true;
    });
}

bool CVARDOWorkTableEntry::RemoveReferences() {
    return m_references == nullptr || m_references->RemoveReferences();
}

CVARDOReference* CVARDOWorkTableEntry::GetReferenceWithId(CString id) const {
    return m_references != nullptr ? m_references->GetReferenceWithId(id) : nullptr;
}

std::vector<CString> CVARDOWorkTableEntry::ReferencedIds(const CMapStringToString& references) {
    std::vector<CString> ids;
    for (POSITION position = references.GetStartPosition(); position != nullptr;) {
        CString id;
        CString value;
        references.GetNextAssoc(position, id, value);
        ids.push_back(id);
    }
    return ids;
}

CVARDOReference* CVARDOWorkTableEntry::GetReferenceWithTableId(CString tableId) const {
    return m_references != nullptr ? m_references->GetReferenceWithTableId(tableId) : nullptr;
}

CVARDOReference* CVARDOWorkTableEntry::GetExternalReferenceAt(int index) const {
    return m_references != nullptr ? m_references->GetExternalReferenceAt(index) : nullptr;
}

CVARDOReference* CVARDOWorkTableEntry::GetReferenceAt(int position) const {
    return m_references != nullptr ? m_references->GetReferenceAt(position) : nullptr;
}

int CVARDOWorkTableEntry::GetExternalReferenceCount() const {
    return m_references != nullptr ? m_references->GetExternalReferenceCount() : 0;
}

bool CVARDOWorkTableEntry::IsAllExternalReferenceDescribed(int mode) const {
    return vardo::Guarded("CVARDOWorkTableEntry::IsAllExternalReferenceDescribed", false, [&] {
        if (mode == 0 && IsInputReading(m_typeCode)) {
            const CString address = GetAddress();
            const long input = CVARDONumberReader::ToLong(address);
            if (address.IsEmpty() || input < 0 || input > 7)
                return false;
        }
        return m_references == nullptr || m_references->IsAllExternalReferenceDescribed(mode);
    });
}

bool CVARDOWorkTableEntry::GetAllInstructionReferences(CMapStringToString& references) {
    return vardo::Guarded("CVARDOWorkTableEntry::GetAllInstructionReferences", false, [&] {
        if (m_instruction == nullptr) {
            vardo::LogFailure("CVARDOWorkTableEntry::GetAllInstructionReferences - Invalid instruction");
            return false;
        }
        if (!m_instruction->GetAllReferences(*this, references)) {
            vardo::LogFailure(
                "CVARDOWorkTableEntry::GetAllInstructionReferences - Failed to get all instruction references");
            return false;
        }
        return true;
    });
}

bool CVARDOWorkTableEntry::GetAllReferences(CMapStringToString& references) {
    return vardo::Guarded("CVARDOWorkTableEntry::GetAllReferences", false, [&] {
        references.RemoveAll();
        if (IsInputReading(m_typeCode)) {
            references.SetAt(GetAddress(), GetUniqueId());
            return true;
        }
        if (!GetAllInstructionReferences(references)) {
            vardo::LogFailure("CVARDOWorkTableEntry::GetAllReferences - Failed to get all instruction references");
            return false;
        }
        return true;
    });
}

namespace {

// Network variables: value n of the entry with table ID t is 10000 + t * 100 + n.
constexpr long kFirstNetworkVariable = 10000;
constexpr long kFirstGlobalVariable = 65000;

bool IsNetworkVariable(long value) {
    return value > kFirstNetworkVariable && value < kFirstGlobalVariable;
}

long TableIdOfNetworkVariable(long value) {
    return (value - kFirstNetworkVariable) / 100;
}

// In order of their texts.
std::set<CString> Keys(const CMapStringToString& map) {
    const std::vector<CString> keys = CVARDOWorkTableEntry::ReferencedIds(map);
    return {keys.begin(), keys.end()};
}

} // namespace

bool CVARDOWorkTableEntry::IsReferencedToTableId(CString tableId) {
    return vardo::Guarded("CVARDOWorkTableEntry::IsReferencedToTableId", false, [&] {
        if (m_instruction == nullptr) {
            vardo::LogFailure("CVARDOWorkTableEntry::IsReferencedToTableId - Invalid instruction");
            return false;
        }
        CMapStringToString references;
        if (!m_instruction->GetAllReferences(*this, references))
            return false;
        const long wanted = CVARDONumberReader::ToLong(tableId);
        for (const CString& reference : Keys(references)) {
            const long value = CVARDONumberReader::ToLong(reference);
            if (reference == tableId || (IsNetworkVariable(value) && TableIdOfNetworkVariable(value) == wanted))
                return true;
        }
        return false;
    });
}

// Read as IsReferencedToTableId reads them, for all table IDs at once.
void CVARDOWorkTableEntry::AddReadIds(ReadIds& ids) {
    vardo::Guarded("CVARDOWorkTableEntry::IsReferencedToTableId", [&] {
        if (m_instruction == nullptr) {
            vardo::LogFailure("CVARDOWorkTableEntry::IsReferencedToTableId - Invalid instruction");
            return;
        }
        CMapStringToString references;
        if (!m_instruction->GetAllReferences(*this, references))
            return;
        for (const CString& reference : Keys(references)) {
            ids.texts.insert(reference);
            const long value = CVARDONumberReader::ToLong(reference);
            if (IsNetworkVariable(value))
                ids.owners.insert(TableIdOfNetworkVariable(value));
        }
    });
}

bool CVARDOWorkTableEntry::ReadIds::Include(const CString& tableId) const {
    return texts.count(tableId) != 0 || owners.count(CVARDONumberReader::ToLong(tableId)) != 0;
}

namespace {

using Group = std::set<CString>;
using Groups = std::map<CString, Group>;

// Moves the references of `group` to `target`: a table ID, or a network variable that keeps
// its value number under the target's table ID. The new texts are the result.
Group MoveGroup(CVARDOInstruction& instruction, CVARDOInstructionEntry& entry, const Group& group,
                const CString& target) {
    const long targetValue = CVARDONumberReader::ToLong(target);
    Group moved;
    for (const CString& reference : group) {
        const long value = CVARDONumberReader::ToLong(reference);
        const CString renamed =
            value <= kFirstNetworkVariable || targetValue >= kFirstNetworkVariable
                ? target
                : vardo::DecimalText(static_cast<int>(kFirstNetworkVariable + targetValue * 100 + value % 100));
        instruction.UpdateInstructionReferencesWithTableId(entry, reference, renamed);
        moved.insert(renamed);
    }
    return moved;
}

} // namespace

void CVARDOWorkTableEntry::SubstituteAllInstructionReferences(const CVARDOReferenceRenaming& renaming) {
    vardo::Guarded("CVARDOWorkTableEntry::SubstituteAllInstructionReferences", 0, [&] {
        if (m_instruction == nullptr) {
            vardo::LogFailure("CVARDOWorkTableEntry::SubstituteAllInstructionReferences - Invalid instruction");
            return 0;
        }
        CMapStringToString found;
        if (!m_instruction->GetAllReferences(*this, found)) {
            vardo::LogFailure("CVARDOWorkTableEntry::SubstituteAllInstructionReferences - Failed to get all "
                              "instruction references");
            return 0;
        }
        const std::set<CString> references = Keys(found);
        Groups groups;
        for (const CString& reference : references) {
            const long value = CVARDONumberReader::ToLong(reference);
            if (value >= kFirstGlobalVariable)
                continue;
            if (IsNetworkVariable(value)) {
                CVARDOReference* description = GetReferenceWithTableId(reference);
                if (description != nullptr && description->IsExternal()) {
                    const auto target = renaming.find(reference);
                    if (target == renaming.end())
                        continue;
                    description->SetTableId(target->second);
                }
                groups[vardo::DecimalText(static_cast<int>(TableIdOfNetworkVariable(value)))].insert(reference);
            }
            groups[reference].insert(reference);
        }

        // Direct moves, pass after pass, until a pass postpones as many pairs as the one before.
        std::map<CString, CString> postponed;
        std::size_t remembered = 0;
        do {
            remembered = postponed.size();
            postponed.clear();
            for (const auto& [from, to] : renaming) {
                const auto group = groups.find(from);
                if (group == groups.end())
                    continue;
                if (groups.count(to) != 0 && renaming.count(to) != 0) {
                    postponed[from] = to;
                    continue;
                }
                MoveGroup(*m_instruction, *this, group->second, to);
                groups.erase(group);
            }
        } while (postponed.size() != remembered);

        // The pairs left move into each other: each goes to a temporary text first. A
        // temporary must be a text that no reference, no old and no new text holds, or the
        // last step would move unrelated references along with it.
        const auto taken = [&](const CString& text) {
            if (references.count(text) != 0 || renaming.count(text) != 0 || postponed.count(text) != 0 ||
                groups.count(text) != 0)
                return true;
            for (const auto& pair : renaming) {
                if (pair.second == text)
                    return true;
            }
            return false;
        };
        std::uint16_t counter = 100;
        std::map<CString, CString> parked;
        for (const auto& [from, to] : postponed) {
            CString temporary;
            do {
                temporary = vardo::DecimalText(counter++);
            } while (taken(temporary));
            parked[temporary] = to;
            groups[temporary] = MoveGroup(*m_instruction, *this, groups[from], temporary);
        }
        for (const auto& [temporary, to] : parked)
            MoveGroup(*m_instruction, *this, groups[temporary], to);
        return 0;
    });
}

namespace {

// Firmware from which the device takes a message's lines as a bit mask, and stores on change.
constexpr int kFirmwareLineMask = 1400;
constexpr int kFirmwareStoreOnChange = 1500;

// The server's cycle units.
constexpr BYTE kCycleSeconds = 1;
constexpr BYTE kCycleMinutes = 2;
constexpr BYTE kCycleOnChange = 3;

bool IsMessage(WorkingTableType type) {
    return type == RUD_MESSAGEONCOND || type == RUD_MESSAGEONDATA;
}

// The server object's calls raise _com_error for a failed HRESULT.
void Call(HRESULT result) {
    com::ThrowIfFailed(result);
}

// An entry without a display slot (stored files leave LCDPOSITION out) takes the slot that
// newly placed entries get, because the server refuses a slot beyond 15 together with X, Y and Z.
constexpr long kDefaultLcdPosition = 1;

} // namespace

// The server answers a position it refuses with success and keeps none of it, so what it
// stored is read back: a lost position must not pass as a filled entry.
bool CVARDOWorkTableEntry::SendGraphicsPosition(IWorkingTableEntry* entry) const {
    const long lcd = GetLCDPosition() < 0 ? kDefaultLcdPosition : GetLCDPosition();
    const BYTE sent[] = {static_cast<BYTE>(GetXPosition()), static_cast<BYTE>(GetYPosition()),
                         static_cast<BYTE>(GetZPosition()), static_cast<BYTE>(lcd)};
    const CVARDOVariant variant;
    Call(entry->SetGraphicsPos(variant.FromByte(sent[0]), variant.FromByte(sent[1]), variant.FromByte(sent[2]),
                               variant.FromByte(sent[3])));
    CComVariant stored[4];
    Call(entry->GetGraphicsPos(&stored[0], &stored[1], &stored[2], &stored[3]));
    for (int i = 0; i < 4; ++i) {
        if (FAILED(stored[i].ChangeType(VT_UI1)) || stored[i].bVal != sent[i]) {
            vardo::LogFailure("CVARDOManagerView::CreateAndFillWorkingTableEntry - Invalid entry position: " + GetId());
            return false;
        }
    }
    return true;
}

bool CVARDOWorkTableEntry::FillWorkingTableEntry(IWorkingTableEntry* entry, int firmwareVersion) const {
    const CVARDOVariant variant;
    WorkingTableType type{};
    Call(CVARDOXml::Present(entry).get_Type(&type));
    const BYTE unitCode = CVARDOInstructionLookup::UnitCode(GetUnit());
    if (m_instruction == nullptr || !m_instruction->WriteToWorkTable(entry, firmwareVersion))
        return false;

    CString address = GetAddress();
    if (IsMessage(type)) {
        address.Trim();
        if (firmwareVersion >= kFirmwareLineMask)
            address = vardo::DecimalText(CVARDOConversions().GetBitMaskFromList(address, ","));
    }
    CComVariant accepted;
    Call(entry->SetUnit(variant.FromByte(unitCode), &accepted));
    Call(entry->put_Address(variant.FromLong(CVARDONumberReader::ToLong(address))));
    Call(entry->put_Name(CComBSTR(GetName().GetString())));
    if (!SendGraphicsPosition(entry))
        return false;

    const CString typeCycle = GetTypeCycle();
    if (typeCycle.CompareNoCase("DEF_SECONDS") == 0) {
        Call(entry->put_CycleType(variant.FromByte(kCycleSeconds)));
    } else if (typeCycle.CompareNoCase("DEF_MINUTES") == 0) {
        Call(entry->put_CycleType(variant.FromByte(kCycleMinutes)));
    } else if (ChangeValueCycle() && firmwareVersion >= kFirmwareStoreOnChange) {
        Call(entry->put_CycleType(variant.FromByte(kCycleOnChange)));
        Call(entry->put_ValueChange(
            variant.FromFloat(static_cast<float>(CVARDONumberReader::ToDouble(GetValueChange())))));
    }
    const CString typeMicroCycle = GetTypeMicroCycle();
    if (typeMicroCycle.CompareNoCase("DEF_SECONDS") == 0)
        Call(entry->put_MicroCycleMilliSeconds(0));
    else if (typeMicroCycle.CompareNoCase("DEF_MILLISECONDS") == 0)
        Call(entry->put_MicroCycleMilliSeconds(1));
    // The server refuses a cycle while the unit is "on change".
    if (!ChangeValueCycle())
        Call(entry->put_Cycle(variant.FromLong(CVARDONumberReader::ToLong(GetCycle()))));
    Call(entry->put_MicroCycle(variant.FromLong(CVARDONumberReader::ToLong(GetMicroCycle()))));
    Call(entry->put_HasGroupID(variant.FromBool(HasGroupId() ? 1 : 0)));
    Call(entry->put_Active(IsActive() ? 1 : 0));
    Call(entry->put_Flash(IsFlash() ? 1 : 0));
    Call(entry->put_Sram(IsSram() ? 1 : 0));
    Call(entry->put_AverageViaMicroCycles(IsAverage() ? 1 : 0));

    const long tableId = CVARDONumberReader::ToLong(GetId());
    if (tableId < 1) {
        vardo::LogFailure("CVARDOManagerView::CreateAndFillWorkingTableEntry - Invalid entry table ID: " + GetId());
        return false;
    }
    Call(entry->put_ID(variant.FromLong(tableId)));
    Call(entry->put_StartTime(variant.FromDateTime(GetStartTime())));
    // The server keeps a group code only while the group flag is set, so the flag goes first.
    if (HasGroupId()) {
        const BYTE group = CVARDOXml::Present(CVARDOManagerAppCore::GetApp()).GetCommandGroupCode(GetGroupId());
        Call(entry->put_GroupID(variant.FromByte(group)));
    }
    return true;
}

#define VARDO_TEXT_ACCESSORS(Getter, Setter, member)                                                                   \
    CString CVARDOWorkTableEntry::Getter() const {                                                                     \
        return CVARDOXml::Text(member);                                                                                \
    }                                                                                                                  \
    void CVARDOWorkTableEntry::Setter(CString value) {                                                                 \
        CVARDOXml::Store(member, value);                                                                               \
    }

VARDO_TEXT_ACCESSORS(GetTroviboxMacId, SetTroviboxMacId, m_troviboxMacId)
VARDO_TEXT_ACCESSORS(GetUniqueId, SetUniqueId, m_uniqueId)
VARDO_TEXT_ACCESSORS(GetGroupId, SetGroupId, m_groupId)
VARDO_TEXT_ACCESSORS(GetProgramId, SetProgramId, m_programId)
VARDO_TEXT_ACCESSORS(GetName, SetName, m_name)
VARDO_TEXT_ACCESSORS(GetDescription, SetDescription, m_description)
VARDO_TEXT_ACCESSORS(GetUnit, SetUnit, m_unit)
VARDO_TEXT_ACCESSORS(GetAddress, SetAddress, m_address)
VARDO_TEXT_ACCESSORS(GetCycle, SetCycle, m_cycle)
VARDO_TEXT_ACCESSORS(GetTypeCycle, SetTypeCycle, m_typeCycle)
VARDO_TEXT_ACCESSORS(GetMicroCycle, SetMicroCycle, m_microCycle)
VARDO_TEXT_ACCESSORS(GetTypeMicroCycle, SetTypeMicroCycle, m_typeMicroCycle)
VARDO_TEXT_ACCESSORS(GetId, SetId, m_id)
VARDO_TEXT_ACCESSORS(GetValueChange, SetValueChange, m_valueChange)
