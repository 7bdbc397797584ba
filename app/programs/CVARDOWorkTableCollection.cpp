#include "app/programs/CVARDOWorkTableCollection.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/records/CVARDOAppInfo.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/programs/CVARDOIdMapFile.h"
#include "app/programs/CVARDOTableIdRenumbering.h"
#include "app/records/CVARDOXmlFile.h"

#include "zukcommon/CFileUtility.h"

#include <vector>

namespace {

long CollectionNumber(const CString& text) {
    return CVARDONumberReader::ToLong(text);
}

CString PositionText(int position) {
    return vardo::DecimalText(position);
}

// "1" to "16" exactly as the writer and the lookups expect them: no sign, no leading zero.
bool IsPlainPosition(const CString& text) {
    const long value = CollectionNumber(text);
    return value >= 1 && value <= CVARDOWorkTableCollection::kMaxPrograms &&
           PositionText(static_cast<int>(value)) == text;
}

bool IsInputReadingName(const CString& typeName) {
    for (const char* name :
         {"DEF_READ_TEMP", "DEF_READ_AD", "DEF_READ_COUNTER", "DEF_READ_STATE", "DEF_STATEINTEGRATOR"}) {
        if (typeName.CompareNoCase(name) == 0)
            return true;
    }
    return false;
}

} // namespace

CVARDOWorkTableCollection::CVARDOWorkTableCollection() {
    RemoveAllPrograms();
}

CVARDOWorkTableCollection::~CVARDOWorkTableCollection() {
    RemoveAllPrograms();
}

template <class Match> CVARDOWorkTable* CVARDOWorkTableCollection::FindProgram(Match&& match) const {
    for (POSITION position = m_programs.GetStartPosition(); position != nullptr;) {
        CString key;
        CVARDOWorkTable* program = nullptr;
        m_programs.GetNextAssoc(position, key, program);
        if (program != nullptr && match(*program))
            return program;
    }
    return nullptr;
}

template <class Answer> CVARDOWorkTableEntry* CVARDOWorkTableCollection::FirstEntry(Answer&& answer) const {
    CVARDOWorkTableEntry* entry = nullptr;
    FindProgram([&](const CVARDOWorkTable& program) {
        entry = answer(program);
        return entry != nullptr;
    });
    return entry;
}

template <class Answer>
CVARDOWorkTableEntry* CVARDOWorkTableCollection::EntryOfHolders(const CVARDOEntryHolders::Holders* holders,
                                                                Answer&& answer) const {
    if (!m_holders.Trusted())
        return FirstEntry(answer);
    if (holders == nullptr)
        return nullptr;
    // A key two programs hold goes to the one the walk meets first.
    const CVARDOWorkTable* only = holders->Only();
    return only != nullptr ? answer(*only) : FirstEntry(answer);
}

void CVARDOWorkTableCollection::LetGo(CVARDOWorkTable* program) {
    m_holders.Release(*program);
    m_programs.RemoveKey(program->GetUniqueId());
}

bool CVARDOWorkTableCollection::AddProgram(CVARDOWorkTable* program) {
    return vardo::Guarded("CVARDOWorkTableCollection::AddProgram", false, [&] {
        if (program == nullptr) {
            vardo::LogFailure("CVARDOWorkTableCollection::AddProgram - Invalid program for add");
            return false;
        }
        if (program->GetUniqueId().IsEmpty()) {
            vardo::LogFailure("CVARDOWorkTableCollection::AddProgram - Empty program ID");
            return false;
        }
        CVARDOWorkTable* held = nullptr;
        if (m_programs.Lookup(program->GetUniqueId(), held) && held != program)
            program->SetNewUniqueId();
        m_programs.SetAt(program->GetUniqueId(), program);
        m_holders.Hold(*program, program->GetOwner() == this);
        return true;
    });
}

bool CVARDOWorkTableCollection::AddProgramFromImport(CVARDOWorkTable* program) {
    return vardo::Guarded("CVARDOWorkTableCollection::AddProgramFromImport", false, [&] {
        if (program == nullptr) {
            vardo::LogFailure("CVARDOWorkTableCollection::AddProgramFromImport - Invalid program");
            return false;
        }
        for (int position = 1; position <= kMaxPrograms; ++position) {
            if (GetProgramWithPosition(PositionText(position)) == nullptr) {
                program->SetId(PositionText(position));
                program->UpdateAllEntriesWithZPosition();
                program->SetOwner(this);
                return AddProgram(program);
            }
        }
        return false;
    });
}

CVARDOWorkTable* CVARDOWorkTableCollection::GetProgramWithId(CString uniqueId) const {
    CVARDOWorkTable* program = nullptr;
    return m_programs.Lookup(uniqueId, program) ? program : nullptr;
}

CVARDOWorkTable* CVARDOWorkTableCollection::GetProgramWithPosition(CString position) const {
    return vardo::Guarded("CVARDOWorkTableCollection::GetProgramWithPosition", static_cast<CVARDOWorkTable*>(nullptr),
                          [&] {
                              const long value = CollectionNumber(position);
                              if (value < 1 || value > kMaxPrograms)
                                  return static_cast<CVARDOWorkTable*>(nullptr);
                              return FindProgram([&](const CVARDOWorkTable& program) {
                                  return program.GetId().CompareNoCase(position) == 0;
                              });
                          });
}

CVARDOWorkTable* CVARDOWorkTableCollection::GetProgramAt(const int& index) const {
    int remaining = index;
    return index < 0 ? nullptr : FindProgram([&](const CVARDOWorkTable&) { return remaining-- == 0; });
}

bool CVARDOWorkTableCollection::DestroyProgram(const CString& uniqueId) {
    CVARDOWorkTable* program = nullptr;
    if (!m_programs.Lookup(uniqueId, program))
        return false;
    m_holders.Release(*program);
    m_programs.RemoveKey(uniqueId);
    // The program's entries go with it, told to no owner: one moved in from another collection
    // may have outlived it.
    delete program;
    return true;
}

bool CVARDOWorkTableCollection::RemoveProgramWithId(CString uniqueId) {
    return vardo::Guarded("CVARDOWorkTableCollection::RemoveProgramWithId", false,
                          [&] { return DestroyProgram(uniqueId); });
}

bool CVARDOWorkTableCollection::RemoveProgramWithPosition(CString position) {
    return vardo::Guarded("CVARDOWorkTableCollection::RemoveProgramWithPosition", false, [&] {
        const CVARDOWorkTable* program =
            FindProgram([&](const CVARDOWorkTable& each) { return each.GetId().CompareNoCase(position) == 0; });
        return program != nullptr && DestroyProgram(program->GetUniqueId());
    });
}

bool CVARDOWorkTableCollection::RemoveAllPrograms() {
    return vardo::Guarded("CVARDOWorkTableCollection::RemoveAllPrograms", false, [&] {
        // None of the keys stays: the index goes whole rather than program by program.
        m_holders.Clear();
        while (const CVARDOWorkTable* program = GetProgramAt(0))
            DestroyProgram(program->GetUniqueId());
        m_programs.RemoveAll();
        m_tableIdCounter = 0;
        return true;
    });
}

bool CVARDOWorkTableCollection::MoveProgramFromPosToPos(const int& from, const int& to) {
    return vardo::Guarded("CVARDOWorkTableCollection::MoveProgramFromPosToPos", false, [&] {
        CVARDOWorkTable* moved = GetProgramWithPosition(PositionText(from + 1));
        if (moved == nullptr) {
            vardo::LogFailure(
                "CVARDOWorkTableCollection::MoveProgramFromPosToPos - Failed to get program with position: " +
                PositionText(from + 1));
            return false;
        }
        if (from == to)
            return true;
        std::vector<CVARDOWorkTable*> others;
        for (int position = 1; position <= kMaxPrograms; ++position) {
            CVARDOWorkTable* program = GetProgramWithPosition(PositionText(position));
            if (program != nullptr && program != moved)
                others.push_back(program);
        }
        int next = 1;
        for (CVARDOWorkTable* program : others) {
            if (next == to + 1)
                ++next;
            program->SetId(PositionText(next++));
        }
        moved->SetId(PositionText(to + 1));
        return moved->UpdateAllEntriesWithZPosition();
    });
}

bool CVARDOWorkTableCollection::UpdateProgramsPosition() {
    return vardo::Guarded("CVARDOWorkTableCollection::UpdateProgramsPosition", false, [&] {
        std::vector<std::pair<CString, CString>> renumbered;
        int next = 1;
        for (int position = 1; position <= kMaxPrograms; ++position) {
            if (const CVARDOWorkTable* program = GetProgramWithPosition(PositionText(position)))
                renumbered.emplace_back(program->GetUniqueId(), PositionText(next++));
        }
        for (const auto& [uniqueId, position] : renumbered) {
            CVARDOWorkTable* program = GetProgramWithId(uniqueId);
            program->SetId(position);
            program->UpdateAllEntriesWithZPosition();
        }
        return true;
    });
}

bool CVARDOWorkTableCollection::IsEmptyCollection() const {
    return vardo::Guarded("CVARDOWorkTableCollection::IsEmptyCollection", false, [&] {
        return FindProgram([](const CVARDOWorkTable& program) { return program.GetEntryCount() > 0; }) == nullptr;
    });
}

int CVARDOWorkTableCollection::CountEntries() const {
    return vardo::Guarded("CVARDOWorkTableCollection::CountEntries", 0, [&] {
        int count = 0;
        FindProgram([&](const CVARDOWorkTable& program) {
            count += program.GetEntryCount();
            return false;
        });
        return count;
    });
}

bool CVARDOWorkTableCollection::UpdateAllValues() {
    return vardo::Guarded("CVARDOWorkTableCollection::UpdateAllValues", false, [&] {
        FindProgram([](CVARDOWorkTable& program) {
            program.UpdateAllValues();
            return false;
        });
        return true;
    });
}

bool CVARDOWorkTableCollection::ImportPrograms(CVARDOWorkTableCollection& imported) {
    return vardo::Guarded("CVARDOWorkTableCollection::ImportPrograms", false, [&] {
        if (GetProgramCount() + imported.GetProgramCount() > kMaxPrograms) {
            vardo::LogFailure("CVARDOWorkTableCollection::ImportPrograms - Too many programs");
            return false;
        }
        imported.NumberEntriesWithoutTableId();
        int offset = UpdateLastTableId();
        if (offset > 0)
            imported.UpdateAllProgramsEntryTableIdWithOffset(&offset);
        for (int position = 1; position <= kMaxPrograms; ++position) {
            CVARDOWorkTable* program = imported.GetProgramWithPosition(PositionText(position));
            if (program == nullptr)
                continue;
            imported.LetGo(program);
            if (!AddProgramFromImport(program))
                delete program;
        }
        // Programs without a reachable position go with the imported collection.
        return true;
    });
}

bool CVARDOWorkTableCollection::GetCollectionProgramId(CMapStringToString* result) const {
    return vardo::Guarded("CVARDOWorkTableCollection::GetCollectionProgramId", false, [&] {
        CMapStringToString& ids = CVARDOXml::Present(result);
        ids.RemoveAll();
        const CVARDOWorkTable* unplaced = FindProgram([&](const CVARDOWorkTable& program) {
            if (program.GetId().IsEmpty())
                return true;
            ids.SetAt(program.GetUniqueId(), program.GetId());
            return false;
        });
        if (unplaced != nullptr) {
            vardo::LogFailure("CVARDOWorkTableCollection::GetCollectionProgramId - Failed to get program position");
            return false;
        }
        return true;
    });
}

CVARDOWorkTableEntry* CVARDOWorkTableCollection::getEntryWithId(CString uniqueId) const {
    return EntryOfHolders(m_holders.OfUniqueId(uniqueId),
                          [&](const CVARDOWorkTable& program) { return program.getEntryWithId(uniqueId); });
}

CVARDOWorkTableEntry* CVARDOWorkTableCollection::getEntryWithTableId(CString tableId) const {
    return EntryOfHolders(m_holders.OfTableId(CollectionNumber(tableId)),
                          [&](const CVARDOWorkTable& program) { return program.getEntryWithTableId(tableId); });
}

CVARDOWorkTableEntry* CVARDOWorkTableCollection::getEntryWithXYZPosition(const int& x, const int& y,
                                                                         const int& z) const {
    return FirstEntry([&](const CVARDOWorkTable& program) { return program.getEntryWithXYZPosition(x, y, z); });
}

CVARDOWorkTableEntry* CVARDOWorkTableCollection::GetEntryWithAdressAndType(CString address, CString typeName,
                                                                           CString uniqueId) const {
    return FirstEntry([&](const CVARDOWorkTable& program) {
        return program.GetEntryWithAddressAndType(address, typeName, uniqueId);
    });
}

CVARDOWorkTableEntry* CVARDOWorkTableCollection::getMBusEntryWithInstructions(const BOOL& useName, CString name,
                                                                              const BOOL& useAddress, CString address,
                                                                              const BOOL& usePrimary,
                                                                              const BOOL& primary) const {
    return FirstEntry([&](const CVARDOWorkTable& program) {
        return program.GetMBusEntryWithInstructionAttributes(useName, name, useAddress, address, usePrimary, primary);
    });
}

bool CVARDOWorkTableCollection::RemoveEntryWithId(CString uniqueId) {
    return vardo::Guarded("CVARDOWorkTableCollection::RemoveEntryWithId", false, [&] {
        if (FindProgram([&](CVARDOWorkTable& program) { return program.RemoveEntryWithId(uniqueId); }) == nullptr)
            return false;
        UpdateLastTableId();
        return true;
    });
}

bool CVARDOWorkTableCollection::RemoveEntryWithTableId(CString tableId) {
    return vardo::Guarded("CVARDOWorkTableCollection::RemoveEntryWithTableId", false, [&] {
        if (FindProgram([&](CVARDOWorkTable& program) { return program.RemoveEntryWithTableId(tableId); }) == nullptr)
            return false;
        UpdateLastTableId();
        return true;
    });
}

bool CVARDOWorkTableCollection::GetAllCommandsWithProperties(CString tableId, CString name, CString typeName,
                                                             CString address, const BOOL& matchCase,
                                                             const BOOL& wholeName, CVARDOEntryMap* result) const {
    return vardo::Guarded("CVARDOWorkTableCollection::GetAllCommandsWithProperties", false, [&] {
        CVARDOEntryMap& found = CVARDOXml::Present(result);
        found.RemoveAll();
        FindProgram([&](const CVARDOWorkTable& program) {
            CVARDOEntryMap named;
            program.GetAllEntriesWithName(name, matchCase, wholeName, &named);
            for (POSITION position = named.GetStartPosition(); position != nullptr;) {
                CString key;
                CVARDOWorkTableEntry* entry = nullptr;
                named.GetNextAssoc(position, key, entry);
                const bool fits = (typeName.CompareNoCase("DEF_UNDEFINED") == 0 ||
                                   typeName.CompareNoCase(entry->GetTypeName()) == 0) &&
                                  (address.IsEmpty() || address.CompareNoCase(entry->GetAddress()) == 0) &&
                                  (tableId.IsEmpty() || tableId.CompareNoCase(entry->GetId()) == 0);
                if (fits)
                    found.SetAt(entry->GetId(), entry);
            }
            return false;
        });
        return found.GetCount() > 0;
    });
}

bool CVARDOWorkTableCollection::GetParentNameAndIdAndVariableNameAndUnitForNetworkVariableWithId(
    CString variableId, CString& parentId, CString& parentName, CString& variableName, CString& unit) const {
    return vardo::Guarded(
        "CVARDOWorkTableCollection::GetParentNameAndIdAndVariableNameAndUnitForNetworkVariableWithId", false, [&] {
            if (variableId.IsEmpty()) {
                vardo::LogFailure(
                    "CVARDOWorkTableCollection::GetParentNameAndIdAndVariableNameAndUnitForNetworkVariableWithId "
                    "- Empty network variable ID");
                return false;
            }
            for (int position = 1; position <= GetProgramCount(); ++position) {
                const CVARDOWorkTable* program = GetProgramWithPosition(PositionText(position));
                if (program != nullptr && program->GetParentNameAndIdAndVariableNameAndUnitForNetworkVariableWithId(
                                              variableId, parentId, parentName, variableName, unit))
                    return true;
            }
            return false;
        });
}

bool CVARDOWorkTableCollection::IsExistFiledCommandsWithSameFirstFiveBits(CStringArray* result) const {
    return vardo::Guarded("CVARDOWorkTableCollection::IsExistFiledCommandsWithSameFirstFiveBits", false, [&] {
        for (int position = 1; position <= GetProgramCount(); ++position) {
            const CVARDOWorkTable* program = GetProgramWithPosition(PositionText(position));
            if (program == nullptr)
                continue;
            const int level = position - 1;
            for (int y = 0; y < CVARDOWorkTable::kRows; ++y) {
                for (int x = 0; x < CVARDOWorkTable::kColumns; ++x) {
                    const CVARDOWorkTableEntry* entry = program->getEntryWithXYZPosition(x, y, level);
                    const auto* field = entry != nullptr
                                            ? dynamic_cast<const CVARDOFieldInstruction*>(entry->GetInstruction())
                                            : nullptr;
                    if (field == nullptr || entry->GetTypeName().CompareNoCase("DEF_READ_FIELD") != 0 ||
                        !entry->IsActive() || !field->IsWrite() || field->GetCommand().GetLength() <= 4)
                        continue;
                    IsExistFieldCommandsWithFirstFiveBits(field->GetCommand().Left(5), result);
                    if (CVARDOXml::Present(result).GetSize() > 1)
                        return true;
                }
            }
        }
        return false;
    });
}

bool CVARDOWorkTableCollection::IsExistFieldCommandsWithFirstFiveBits(CString prefix, CStringArray* result) const {
    return vardo::Guarded("CVARDOWorkTableCollection::IsExistFieldCommandsWithFirstFiveBits", false, [&] {
        CVARDOXml::Present(result).RemoveAll();
        FindProgram([&](const CVARDOWorkTable& program) {
            program.GetAllFieldCommandsIdsWithSameFirstFiveBits(prefix, result);
            return false;
        });
        return true;
    });
}

int CVARDOWorkTableCollection::GetNextOverSramID() const {
    try {
        int total = 0;
        FindProgram([&](const CVARDOWorkTable& program) {
            total = program.CountSramEntries(total);
            return false;
        });
        return total;
    } catch (...) {
        vardo::LogFailure("CVARDOWorkTableCollection::GetNextOverSramID - exception");
        return 0;
    }
}

CString CVARDOWorkTableCollection::GetNextTableId() {
    try {
        if (IsEmptyCollection() && !m_keepTableIdCounter)
            m_tableIdCounter = 0;
        ++m_tableIdCounter;
        while (getEntryWithTableId(PositionText(m_tableIdCounter)) != nullptr)
            ++m_tableIdCounter;
        return PositionText(m_tableIdCounter);
    } catch (...) {
        vardo::LogFailure("CVARDOWorkTableCollection::GetNextTableId - unknown exception caught");
        return PositionText(m_tableIdCounter);
    }
}

int CVARDOWorkTableCollection::UpdateLastTableId() {
    return vardo::Guarded("CVARDOWorkTableCollection::UpdateLastTableId", 0, [&] {
        int highest = 0;
        FindProgram([&](const CVARDOWorkTable& program) {
            highest = std::max(highest, program.GetMaxId());
            return false;
        });
        m_tableIdCounter = highest;
        return highest;
    });
}

bool CVARDOWorkTableCollection::UpdateAllProgramsEntryTableIdWithOffset(int* offset) {
    return vardo::Guarded("CVARDOWorkTableCollection::UpdateAllProgramsEntryTableIdWithOffset", false, [&] {
        const int shift = CVARDOXml::Present(offset);
        // One map over all programs: a reference from one shifted program into another follows
        // the shift instead of keeping an ID that now belongs to an unrelated command.
        CVARDOReferenceRenaming renaming;
        FindProgram([&](CVARDOWorkTable& program) {
            program.ShiftEntriesTableId(shift, renaming);
            return false;
        });
        FindProgram([&](CVARDOWorkTable& program) {
            program.SubstituteAllReferences(renaming);
            return false;
        });
        return true;
    });
}

void CVARDOWorkTableCollection::SwitchTableId(CVARDOWorkTableEntry* entry, CString oldId, CString newId) {
    vardo::Guarded("CVARDOWorkTableCollection::SwitchTableId", 0, [&] {
        FindProgram([&](CVARDOWorkTable& program) { return program.SwitchTableId(entry, oldId, newId); });
        return 0;
    });
}

void CVARDOWorkTableCollection::UpdateAllReferencesForEntryWithTableId(CString oldId, CString newId) {
    vardo::Guarded("CVARDOWorkTableCollection::UpdateAllReferencesForEntryWithTableId", 0, [&] {
        FindProgram([&](CVARDOWorkTable& program) {
            program.UpdateAllReferencesForEntryWithTableId(oldId, newId);
            return false;
        });
        return 0;
    });
}

void CVARDOWorkTableCollection::NumberEntriesWithoutTableId() {
    long long highest = 0;
    for (const auto& [uniqueId, id] : GetAllEntryTableIds())
        highest = std::max<long long>(highest, id);
    FindProgram([&](CVARDOWorkTable& program) {
        program.NumberEntriesWithoutTableId(highest);
        return false;
    });
}

std::map<CString, long> CVARDOWorkTableCollection::GetAllEntryTableIds() const {
    std::map<CString, long> snapshot;
    for (int position = 1; position <= GetProgramCount(); ++position) {
        const CVARDOWorkTable* program = GetProgramWithPosition(PositionText(position));
        if (program == nullptr)
            continue;
        for (const CVARDOWorkTableEntry* entry : program->EntriesOnSheet())
            snapshot[entry->GetUniqueId()] = CollectionNumber(entry->GetId());
    }
    return snapshot;
}

bool CVARDOWorkTableCollection::UpdateAllProgramsEntryTableIdWithGap(int low, int high) {
    return vardo::Guarded("CVARDOWorkTableCollection::UpdateAllProgramsEntryTableIdWithGap", false, [&] {
        const std::map<CString, long> before = GetAllEntryTableIds();
        int counter = 0;
        for (int position = 1; position <= GetProgramCount(); ++position) {
            CVARDOWorkTable* program = GetProgramWithPosition(PositionText(position));
            if (program != nullptr && !program->UpdateAllEntriesTableIdFromIdWithGap(&counter, low, high)) {
                vardo::LogFailure("CVARDOWorkTableCollection::UpdateAllProgramsEntryTableIdWithGap - Failed to update "
                                  "all entries table ID for program: " +
                                  program->GetName());
                return false;
            }
        }
        const std::map<CString, long> after = GetAllEntryTableIds();
        std::map<int, int> idMap;
        for (const auto& [uniqueId, oldId] : before) {
            const auto renumbered = after.find(uniqueId);
            if (renumbered != after.end())
                idMap[static_cast<int>(oldId)] = static_cast<int>(renumbered->second);
        }
        SetTableIdCounter(counter);
        CVARDOTableIdRenumbering* view = CVARDOTableIdRenumbering::GetCurrent();
        if (idMap.empty() || view == nullptr)
            return true;
        CString path;
        if (!view->ChooseIdMapPath(path))
            return true;
        zuk::CDateTime now;
        now.SetCurrentTime(true, false);
        CVARDOIdMapFile::Device device;
        const bool connected = view->GetConnectedDevice(device.name, device.mac);
        CVARDOIdMapFile::Write(
            path, CVARDOIdMapFile::Text(idMap, now, view->GetFirmwareNumber(), connected ? &device : nullptr));
        return true;
    });
}

CString CVARDOWorkTableCollection::GetNextTableIdWithGap(int* start, int* low, int* high) {
    try {
        const int from = CVARDOXml::Present(low);
        const int to = CVARDOXml::Present(high);
        const auto inBand = [&] { return m_tableIdCounter >= from && m_tableIdCounter <= to; };
        // The first candidate is checked against the band too: an entry moved into the band
        // would keep its ID there from then on.
        m_tableIdCounter = CVARDOXml::Present(start) + 1;
        while (inBand() || getEntryWithTableId(PositionText(m_tableIdCounter)) != nullptr)
            ++m_tableIdCounter;
        return PositionText(m_tableIdCounter);
    } catch (...) {
        vardo::LogFailure("CVARDOWorkTableCollection::GetNextTableIdWithGap - unknown exception caught");
        return PositionText(m_tableIdCounter);
    }
}

bool CVARDOWorkTableCollection::GetAllReferencedCommandsForEntryWithId(CString tableId,
                                                                       CMapStringToString* result) const {
    return vardo::Guarded("CVARDOWorkTableCollection::GetAllReferencedCommandsForEntryWithId", false, [&] {
        CVARDOXml::Present(result).RemoveAll();
        if (tableId.IsEmpty()) {
            vardo::LogFailure(
                "CVARDOWorkTableCollection::GetAllReferencedCommandsForEntryWithId - Empty entry table ID");
            return false;
        }
        const CVARDOWorkTable* failed = FindProgram([&](const CVARDOWorkTable& program) {
            return !program.GetAllReferencedCommandsForEntryWithId(tableId, result);
        });
        if (failed != nullptr) {
            vardo::LogFailure(
                "CVARDOWorkTableCollection::GetAllReferencedCommandsForEntryWithId - unknown exception caught");
            return false;
        }
        return true;
    });
}

void CVARDOWorkTableCollection::UpdateAllEntriesReferencedFlag() {
    vardo::Guarded("CVARDOWorkTableCollection::UpdateAllEntriesReferencedFlag", 0, [&] {
        // Every instruction's references are read once: asking each entry about all the others
        // read them once per entry.
        CVARDOWorkTableEntry::ReadIds read;
        FindProgram([&](const CVARDOWorkTable& program) {
            program.ForEachEntry([&](CVARDOWorkTableEntry& entry) {
                entry.AddReadIds(read);
                return true;
            });
            return false;
        });
        // An entry without table ID ends the whole walk; entries not reached keep their mark.
        FindProgram([&](const CVARDOWorkTable& program) {
            return !program.ForEachEntry([&](CVARDOWorkTableEntry& entry) {
                if (entry.GetId().IsEmpty()) {
                    vardo::LogFailure(
                        "CVARDOWorkTableCollection::GetAllReferencedCommandsForEntryWithId - Empty entry table ID");
                    return false;
                }
                entry.SetReferenced(read.Include(entry.GetId()) ? 1 : 0);
                return true;
            });
        });
        return 0;
    });
}

bool CVARDOWorkTableCollection::GetAllReferencesForEntryWithId(CString uniqueId, CMapStringToString* references) {
    return vardo::Guarded("CVARDOWorkTableCollection::GetAllReferencesForEntryWithId", false, [&] {
        CMapStringToString& found = CVARDOXml::Present(references);
        found.RemoveAll();
        if (uniqueId.IsEmpty()) {
            vardo::LogFailure("CVARDOWorkTableCollection::GetAllReferencesForEntryWithId - Empty entry ID");
            return false;
        }
        CVARDOWorkTableEntry* entry = getEntryWithId(uniqueId);
        if (entry == nullptr) {
            vardo::LogFailure(
                "CVARDOWorkTableCollection::GetAllReferencesForEntryWithId - Failed to get entry with ID: " + uniqueId);
            return false;
        }
        FindProgram([&](const CVARDOWorkTable& program) {
            return program.GetAllReferencesForEntryWithId(uniqueId, references);
        });
        for (const CString& key : CVARDOWorkTableEntry::ReferencedIds(found)) {
            if (key.IsEmpty() || entry->GetReferenceWithTableId(key) != nullptr)
                continue;
            auto reference = std::make_unique<CVARDOReference>();
            if (IsInputReadingName(entry->GetTypeName())) {
                // A reading of the device's own inputs describes itself, for the template's user.
                reference->SetExternal(true);
                reference->SetUnit(entry->GetUnit());
                reference->SetName(entry->GetName());
                reference->SetTableId(entry->GetId());
                reference->SetType(entry->GetTypeName());
            } else {
                reference->SetTableId(key);
                const long value = CollectionNumber(key);
                if (value > 0 && value < 10000) {
                    if (const CVARDOWorkTableEntry* target = getEntryWithTableId(key)) {
                        reference->SetExternal(false);
                        reference->SetName(target->GetName());
                        reference->SetType(target->GetTypeName());
                        reference->SetUnit(target->GetUnit());
                    }
                } else if (value > 10000 && value < 65000) {
                    reference->SetType("DEF_NETWORK_VARIABLE");
                    CString parentId;
                    CString parentName;
                    CString name;
                    CString unit;
                    if (GetParentNameAndIdAndVariableNameAndUnitForNetworkVariableWithId(key, parentId, parentName,
                                                                                         name, unit)) {
                        reference->SetName(name);
                        reference->SetUnit(unit);
                    }
                }
            }
            if (!entry->AddReference(reference.get())) {
                vardo::LogFailure(
                    "CVARDOWorkTableCollection::GetAllReferencesForEntryWithId - Failed to add reference");
                return false;
            }
            reference.release();
        }
        return true;
    });
}

zuk::CXmlHandler* CVARDOWorkTableCollection::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOWorkTableCollection::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        const std::string name = getString(event);
        if (name == "APPINFO")
            return m_appInfo != nullptr ? static_cast<zuk::CXmlHandler*>(m_appInfo) : zuk::gSwallowTagSet;
        if (name != "PROGRAM")
            return zuk::gSwallowTagSet;
        CString position = getAttribute("ID", event).c_str();
        // A position that the writer and the transfer would never reach, or one already held,
        // becomes the lowest free one before the entries arrive, so that none is refused.
        if (!IsPlainPosition(position) || GetProgramWithPosition(position) != nullptr) {
            CString free;
            for (int candidate = 1; candidate <= kMaxPrograms && free.IsEmpty(); ++candidate) {
                if (GetProgramWithPosition(PositionText(candidate)) == nullptr)
                    free = PositionText(candidate);
            }
            vardo::LogFailure("CVARDOWorkTableCollection::startElement - Program position \"" + position +
                              "\" replaced by \"" + free + "\"");
            position = free;
        }
        auto program = std::make_unique<CVARDOWorkTable>(position, this);
        program->SetId(position);
        program->SetPriority(getAttribute("PRIORITY", event).c_str());
        if (!AddProgram(program.get()))
            return zuk::gSwallowTagSet;
        return program.release();
    });
}

bool CVARDOWorkTableCollection::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOWorkTableCollection::streamElement", false, [&] {
        CVARDOXml::StartLine(stream, tag, indent, {{"COUNT", std::to_string(GetProgramCount())}});
        if (m_appInfo != nullptr && !m_appInfo->streamElement(stream, "APPINFO", indent))
            return false;
        for (int position = 1; position <= GetProgramCount(); ++position) {
            CVARDOWorkTable* program = GetProgramWithPosition(PositionText(position));
            if (program == nullptr)
                continue;
            program->SetChannelListMode(m_channelList);
            const bool written = program->streamElement(stream, "PROGRAM", indent + 1);
            program->SetChannelListMode(false);
            if (!written)
                return false;
        }
        return CVARDOXml::EndLine(stream, tag, indent);
    });
}

bool CVARDOWorkTableCollection::SaveToFile(CString path) {
    return vardo::Guarded("CVARDOWorkTableCollection::SaveToFile", false, [&] {
        if (!path.IsEmpty() && zuk::CFileUtility::existFile(path.GetString()) &&
            !zuk::CFileUtility::setWritable(path.GetString(), false))
            return false;
        // The new file replaces the old one only once complete; program files can hold a
        // meter's password, so only their owner may read them.
        return CVARDOXmlFile::Write("CVARDOWorkTableCollection::SaveToFile", *this, path, "PROGRAMS",
                                    win::ReplaceMode::OwnerOnly, "error saving to ");
    });
}

void CVARDOWorkTableCollection::TakeProgramsOf(CVARDOWorkTableCollection& read) {
    // Programs in the order of their positions, so that a collision moves the later one.
    std::vector<CVARDOWorkTable*> programs;
    for (int position = 1; position <= kMaxPrograms; ++position) {
        if (CVARDOWorkTable* program = read.GetProgramWithPosition(PositionText(position)))
            programs.push_back(program);
    }
    for (CVARDOWorkTable* program : programs) {
        read.LetGo(program);
        // Table IDs are unique over the device: one held already takes the next free one.
        program->SetOwner(this);
        program->ForEachEntry([&](CVARDOWorkTableEntry& entry) {
            if (getEntryWithTableId(entry.GetId()) != nullptr)
                program->SwitchTableId(&entry, entry.GetId(), GetNextTableId());
            return true;
        });
        const bool added =
            GetProgramWithPosition(program->GetId()) == nullptr ? AddProgram(program) : AddProgramFromImport(program);
        if (!added) {
            vardo::LogFailure("CVARDOWorkTableCollection::OpenFromFile - No free position, program dropped: " +
                              program->GetName());
            delete program;
        }
    }
}

bool CVARDOWorkTableCollection::OpenFromFile(CString path, int clearBefore) {
    return vardo::Guarded("CVARDOWorkTableCollection::OpenFromFile", false, [&] {
        m_clearBeforeReading = clearBefore;
        if (!CVARDOXmlFile::CanOpen("CVARDOWorkTableCollection::OpenFromFile", path, "Invalid file name"))
            return false;
        // The file is read into a collection of its own and moved over only when it read,
        // so that a file that does not read leaves the programs as they were.
        CVARDOWorkTableCollection read;
        read.SetAppInfo(m_appInfo);
        if (!CVARDOXmlFile::Read("CVARDOWorkTableCollection::OpenFromFile", read, path))
            return false;
        read.UpdateAllValues();
        // Positions with a gap (1 and 3 of two programs) close up, so that the save and the
        // transfer, which walk 1 to the count, reach every program read.
        read.UpdateProgramsPosition();
        read.FindProgram([](CVARDOWorkTable& program) {
            program.PlaceEntriesOnFreeCells();
            return false;
        });
        if (m_clearBeforeReading)
            RemoveAllPrograms();
        TakeProgramsOf(read);
        m_clearBeforeReading = 0;
        return true;
    });
}
