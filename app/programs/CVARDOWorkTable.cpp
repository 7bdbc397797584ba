#include "app/programs/CVARDOWorkTable.h"

#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/records/CVARDOAppInfo.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDOCLBusInstruction.h"
#include "app/model/instructions/CVARDOFieldInstruction.h"
#include "app/model/instructions/CVARDOIO24CounterInstruction.h"
#include "app/model/instructions/CVARDOLONBusInstruction.h"
#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "app/model/instructions/CVARDOModBusInstruction.h"
#include "app/model/instructions/CVARDOModBusTCPInstruction.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/model/instructions/CVARDOSBusInstructionConfig.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/records/CVARDOXmlFile.h"

#include "zukcommon/CUniqueId.h"

#include <algorithm>
#include <limits>

namespace {

zuk::CUniqueId gProgramIds(1.0);

long Number(const CString& text) {
    return CVARDONumberReader::ToLong(text);
}

bool IsOnGrid(long x, long y) {
    return x >= 0 && x < CVARDOWorkTable::kColumns && y >= 0 && y < CVARDOWorkTable::kRows;
}

} // namespace

CVARDOWorkTable::CVARDOWorkTable(CString position, CVARDOWorkTableCollection* owner) : m_owner(owner) {
    SetId(position);
    Initialize();
}

CVARDOWorkTable::~CVARDOWorkTable() {
    // A program dies after its collection let it go (or with the collection): nothing to tell
    // an owner that may be gone already.
    m_owner = nullptr;
    RemoveAllEntries();
}

bool CVARDOWorkTable::Initialize() {
    return vardo::Guarded("CVARDOWorkTable::Initialize", false, [&] {
        m_uniqueId = gProgramIds.CreateId();
        m_channelList = false;
        m_standAlone = false;
        m_priority = "0";
        return true;
    });
}

bool CVARDOWorkTable::SetNewUniqueId() {
    return vardo::Guarded("CVARDOWorkTable::SetNewUniqueId", false, [&] {
        m_uniqueId = gProgramIds.CreateId();
        return UpdateAllEntriesWithProgramId();
    });
}

CString CVARDOWorkTable::GetId() const {
    return CVARDOXml::Text(m_id);
}

void CVARDOWorkTable::SetId(CString id) {
    CVARDOXml::Store(m_id, id);
}

CString CVARDOWorkTable::GetUniqueId() const {
    return CVARDOXml::Text(m_uniqueId);
}

void CVARDOWorkTable::SetUniqueId(CString id) {
    CVARDOXml::Store(m_uniqueId, id);
}

CString CVARDOWorkTable::GetName() const {
    return CVARDOXml::Text(m_name);
}

void CVARDOWorkTable::SetName(CString name) {
    CVARDOXml::Store(m_name, name);
}

CString CVARDOWorkTable::GetPriority() const {
    return CVARDOXml::Text(m_priority);
}

void CVARDOWorkTable::SetPriority(CString priority) {
    CVARDOXml::Store(m_priority, priority);
}

int CVARDOWorkTable::GetLevel() const {
    return static_cast<int>(Number(GetId())) - 1;
}

bool CVARDOWorkTable::AddEntry(CVARDOWorkTableEntry* entry) {
    return vardo::Guarded("CVARDOWorkTable::AddEntry", false, [&] {
        if (entry == nullptr) {
            vardo::LogFailure("CVARDOWorkTable::AddEntry - Invalid entry");
            return false;
        }
        if (GetId().IsEmpty()) {
            vardo::LogFailure("CVARDOWorkTable::AddEntry - Empty program position");
            return false;
        }
        if (entry->GetZPosition() != GetLevel())
            entry->SetZPosition(GetLevel());
        if (entry->GetId().IsEmpty()) {
            vardo::LogFailure("CVARDOWorkTable::AddEntry - Empty entry table ID");
            return false;
        }
        if (entry->GetUniqueId().IsEmpty()) {
            vardo::LogFailure("CVARDOWorkTable::AddEntry - Empty entry unicue ID");
            return false;
        }
        entry->SetProgramId(GetUniqueId());
        if (m_owner != nullptr) {
            if (m_owner->getEntryWithTableId(entry->GetId()) != nullptr)
                entry->SetId(m_owner->GetNextTableId());
            if (m_owner->getEntryWithId(entry->GetUniqueId()) != nullptr)
                entry->SetNewUniqueId();
        }
        if (m_byUniqueId.count(entry->GetUniqueId()) != 0)
            entry->SetNewUniqueId();
        const int x = static_cast<int>(entry->GetXPosition());
        const int y = static_cast<int>(entry->GetYPosition());
        const int z = static_cast<int>(entry->GetZPosition());
        if (getEntryWithXYZPosition(x, y, z) != nullptr) {
            int freeX = x;
            int freeY = y;
            if (!GetEntryFreePostion(freeX, freeY, z)) {
                vardo::LogFailure("CVARDOWorkTable::AddEntry - Failed to get for entry free XYZ position");
                return false;
            }
            entry->SetXPosition(freeX);
            entry->SetYPosition(freeY);
            entry->SetZPosition(z);
        }
        IndexUniqueId(entry);
        IndexTableId(Number(entry->GetId()), entry);
        return true;
    });
}

void CVARDOWorkTable::SetOwner(CVARDOWorkTableCollection* owner) {
    if (m_owner != nullptr && m_owner != owner)
        m_owner->EntryHolders().Disown(*this);
    m_owner = owner;
}

CVARDOEntryHolders* CVARDOWorkTable::OwnerHolders() const {
    return m_owner != nullptr ? &m_owner->EntryHolders() : nullptr;
}

void CVARDOWorkTable::IndexUniqueId(CVARDOWorkTableEntry* entry) {
    const CString key = entry->GetUniqueId();
    m_byUniqueId[key].reset(entry);
    if (CVARDOEntryHolders* holders = OwnerHolders())
        holders->AddUniqueId(*this, key);
}

void CVARDOWorkTable::IndexTableId(long key, CVARDOWorkTableEntry* entry) {
    m_byTableId[key] = entry;
    if (CVARDOEntryHolders* holders = OwnerHolders())
        holders->AddTableId(*this, key);
}

void CVARDOWorkTable::UnindexTableId(std::map<long, CVARDOWorkTableEntry*>::iterator indexed) {
    if (CVARDOEntryHolders* holders = OwnerHolders())
        holders->RemoveTableId(*this, indexed->first);
    m_byTableId.erase(indexed);
}

void CVARDOWorkTable::UnindexAllTableIds() {
    while (!m_byTableId.empty())
        UnindexTableId(m_byTableId.begin());
}

void CVARDOWorkTable::Destroy(CVARDOWorkTableEntry* entry) {
    entry->RemoveInstruction();
    const CString key = entry->GetUniqueId();
    if (m_byUniqueId.erase(key) == 0)
        return;
    if (CVARDOEntryHolders* holders = OwnerHolders())
        holders->RemoveUniqueId(*this, key);
}

bool CVARDOWorkTable::RemoveEntryWithId(CString uniqueId) {
    return vardo::Guarded("CVARDOWorkTable::RemoveEntryWithId", false, [&] {
        const auto found = m_byUniqueId.find(uniqueId);
        if (found == m_byUniqueId.end())
            return false;
        const CString tableId = found->second->GetId();
        const auto indexed = m_byTableId.find(Number(tableId));
        // Only the key that holds this very entry goes with it.
        if (!tableId.IsEmpty() && indexed != m_byTableId.end() && indexed->second == found->second.get())
            UnindexTableId(indexed);
        Destroy(found->second.get());
        return true;
    });
}

bool CVARDOWorkTable::RemoveEntryWithTableId(CString tableId) {
    return vardo::Guarded("CVARDOWorkTable::RemoveEntryWithTableId", false, [&] {
        const auto found = m_byTableId.find(Number(tableId));
        // "007" asked as "7" is another entry's text: removing only the key would leave the
        // entry written and sent under a table ID that the collection hands out again.
        if (found == m_byTableId.end() || found->second->GetId().CompareNoCase(tableId) != 0)
            return false;
        CVARDOWorkTableEntry* entry = found->second;
        UnindexTableId(found);
        Destroy(entry);
        return true;
    });
}

bool CVARDOWorkTable::RemoveAllEntries() {
    return vardo::Guarded("CVARDOWorkTable::RemoveAllEntries", false, [&] {
        for (auto& [key, entry] : m_byUniqueId)
            entry->RemoveInstruction();
        UnindexAllTableIds();
        if (CVARDOEntryHolders* holders = OwnerHolders()) {
            for (const auto& [key, entry] : m_byUniqueId)
                holders->RemoveUniqueId(*this, key);
        }
        m_byUniqueId.clear();
        return true;
    });
}

bool CVARDOWorkTable::IsOnCell(const CVARDOWorkTableEntry& entry, int x, int y, int z) const {
    return entry.GetXPosition() == x && entry.GetYPosition() == y && entry.GetZPosition() == z;
}

CVARDOWorkTableEntry* CVARDOWorkTable::getEntryWithXYZPosition(const int& x, const int& y, const int& z) const {
    for (const auto& [key, entry] : m_byUniqueId) {
        if (IsOnCell(*entry, x, y, z))
            return entry.get();
    }
    return nullptr;
}

// Read from the entries at each call, so that an entry moved by its own setters is found at its new
// cell; where several share a cell, the first in unique-ID order holds it.
CVARDOWorkTable::Cells CVARDOWorkTable::CellsOfLevel(int z) const {
    Cells cells{};
    for (const auto& [key, entry] : m_byUniqueId) {
        const long x = entry->GetXPosition();
        const long y = entry->GetYPosition();
        if (entry->GetZPosition() != z || x < 0 || x >= kColumns || y < 0 || y >= kRows)
            continue;
        CVARDOWorkTableEntry*& cell = cells[static_cast<std::size_t>(y * kColumns + x)];
        if (cell == nullptr)
            cell = entry.get();
    }
    return cells;
}

CVARDOWorkTableEntry* CVARDOWorkTable::getEntryAt(const int& index) const {
    return vardo::Guarded("CVARDOWorkTable::getEntryAt", static_cast<CVARDOWorkTableEntry*>(nullptr), [&] {
        int remaining = index;
        for (CVARDOWorkTableEntry* entry : CellsOfLevel(GetLevel()))
            if (entry != nullptr && remaining-- == 0)
                return entry;
        return static_cast<CVARDOWorkTableEntry*>(nullptr);
    });
}

std::vector<CVARDOWorkTableEntry*> CVARDOWorkTable::EntriesOnSheet() const {
    return vardo::Guarded("CVARDOWorkTable::EntriesOnSheet", std::vector<CVARDOWorkTableEntry*>{}, [&] {
        std::vector<CVARDOWorkTableEntry*> entries;
        for (CVARDOWorkTableEntry* entry : CellsOfLevel(GetLevel()))
            if (entry != nullptr)
                entries.push_back(entry);
        return entries;
    });
}

CVARDOWorkTableEntry* CVARDOWorkTable::getEntryWithId(CString uniqueId) const {
    const auto found = m_byUniqueId.find(uniqueId);
    return found != m_byUniqueId.end() ? found->second.get() : nullptr;
}

CVARDOWorkTableEntry* CVARDOWorkTable::getEntryWithTableId(CString tableId) const {
    const auto found = m_byTableId.find(Number(tableId));
    return found != m_byTableId.end() ? found->second : nullptr;
}

bool CVARDOWorkTable::GetEntryFreePostion(int& x, int& y, const int& z) const {
    const Cells cells = CellsOfLevel(z);
    const auto free = std::find(cells.begin(), cells.end(), nullptr);
    if (free == cells.end())
        return false;
    const auto cell = static_cast<int>(free - cells.begin());
    x = cell % kColumns;
    y = cell / kColumns;
    return true;
}

CVARDOWorkTableEntry* CVARDOWorkTable::GetEntryWithAddressAndType(CString address, CString typeName,
                                                                  CString uniqueId) const {
    return vardo::Guarded("CVARDOWorkTable::GetEntryWithAddressAndType", static_cast<CVARDOWorkTableEntry*>(nullptr),
                          [&] {
                              CVARDOWorkTableEntry* entry = getEntryWithId(uniqueId);
                              const bool fits = entry != nullptr && entry->GetAddress().CompareNoCase(address) == 0 &&
                                                entry->GetTypeName().CompareNoCase(typeName) == 0;
                              return fits ? entry : nullptr;
                          });
}

bool CVARDOWorkTable::GetAllEntriesWithName(CString name, const BOOL& matchCase, const BOOL& wholeName,
                                            CVARDOEntryMap* result) const {
    return vardo::Guarded("CVARDOWorkTable::GetAllEntriesWithName", false, [&] {
        CString wanted = name;
        if (!matchCase)
            wanted.MakeLower();
        for (const auto& [key, entry] : m_byUniqueId) {
            CString own = entry->GetName();
            if (!matchCase)
                own.MakeLower();
            if (wholeName ? own == wanted : own.Find(wanted) >= 0)
                CVARDOXml::Present(result).SetAt(entry->GetId(), entry.get());
        }
        return CVARDOXml::Present(result).GetCount() > 0;
    });
}

CVARDOWorkTableEntry* CVARDOWorkTable::GetMBusEntryWithInstructionAttributes(const BOOL& useName, CString name,
                                                                             const BOOL& useAddress, CString address,
                                                                             const BOOL& usePrimary,
                                                                             const BOOL& primary) const {
    return vardo::Guarded(
        "CVARDOWorkTable::GetMBusEntryWithInstructionAttributes", static_cast<CVARDOWorkTableEntry*>(nullptr), [&] {
            if (!useName && !useAddress && !usePrimary)
                return static_cast<CVARDOWorkTableEntry*>(nullptr);
            for (const auto& [key, entry] : m_byUniqueId) {
                const auto* mbus = dynamic_cast<const CVARDOMbusInstruction*>(entry->GetInstruction());
                if (entry->GetTypeName().CompareNoCase("DEF_READ_MBUS") != 0 || mbus == nullptr)
                    continue;
                if (useName && entry->GetName().CompareNoCase(name) != 0)
                    continue;
                if (useAddress && mbus->GetAddress().CompareNoCase(address) != 0)
                    continue;
                if (usePrimary && mbus->IsPrimary() != (primary != FALSE))
                    continue;
                return entry.get();
            }
            return static_cast<CVARDOWorkTableEntry*>(nullptr);
        });
}

bool CVARDOWorkTable::GetAllFieldCommandsIdsWithSameFirstFiveBits(CString prefix, CStringArray* result) const {
    return vardo::Guarded("CVARDOWorkTable::GetAllFieldCommandsIdsWithSameFirstFiveBits", false, [&] {
        for (const auto& [key, entry] : m_byUniqueId) {
            const auto* field = dynamic_cast<const CVARDOFieldInstruction*>(entry->GetInstruction());
            if (entry->GetTypeName().CompareNoCase("DEF_READ_FIELD") != 0 || !entry->IsActive() || field == nullptr ||
                !field->IsWrite())
                continue;
            const CString command = field->GetCommand();
            if (command.GetLength() > 4 && command.Left(5) == prefix)
                CVARDOXml::Present(result).Add(entry->GetId());
        }
        return true;
    });
}

int CVARDOWorkTable::CountSramEntries(int total) const {
    return vardo::Guarded("CVARDOWorkTable::CountSramEntries", 0, [&] {
        for (const auto& [key, entry] : m_byUniqueId)
            total += entry->IsSram() ? 1 : 0;
        return total;
    });
}

int CVARDOWorkTable::ExtremeTableId(const char* where, const int& (*pick)(const int&, const int&)) const {
    return vardo::Guarded(where, 0, [&] {
        // The entries on the sheet in grid order, met in one walk of the cells: taking them one by
        // one by index walks the cells again for each.
        int extreme = 0;
        bool first = true;
        for (const CVARDOWorkTableEntry* entry : CellsOfLevel(GetLevel()))
            if (entry != nullptr) {
                const int id = static_cast<int>(std::clamp<long>(
                    Number(entry->GetId()), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
                extreme = first ? id : pick(extreme, id);
                first = false;
            }
        return extreme;
    });
}

int CVARDOWorkTable::GetMinId() const {
    return ExtremeTableId("CVARDOWorkTable::GetMinId", std::min<int>);
}

int CVARDOWorkTable::GetMaxId() const {
    return ExtremeTableId("CVARDOWorkTable::GetMaxId", std::max<int>);
}

bool CVARDOWorkTable::SwitchTableId(CVARDOWorkTableEntry* entry, CString oldId, CString newId) {
    return vardo::Guarded("CVARDOWorkTable::SwitchTableId", false, [&] {
        if (entry == nullptr)
            return false;
        const auto found = m_byTableId.find(Number(oldId));
        if (found == m_byTableId.end())
            return false;
        if (found->second != entry) {
            vardo::LogFailure("CVARDOWorkTable::SwitchTableId - entry don't fits");
            return false;
        }
        UnindexTableId(found);
        entry->SetId(newId);
        IndexTableId(Number(newId), entry);
        return true;
    });
}

void CVARDOWorkTable::RebuildTableIdIndex() {
    UnindexAllTableIds();
    for (const auto& [key, entry] : m_byUniqueId)
        IndexTableId(Number(entry->GetId()), entry.get());
}

bool CVARDOWorkTable::ShiftEntriesTableId(int offset, CVARDOReferenceRenaming& renaming) {
    return vardo::Guarded("CVARDOWorkTable::UpdateAllEntriesTableIdWithOffset", false, [&] {
        for (const auto& [key, entry] : m_byUniqueId) {
            const CString old = entry->GetId();
            entry->UpdateTableIdWithOffset(offset);
            renaming[old] = entry->GetId();
        }
        RebuildTableIdIndex();
        return true;
    });
}

void CVARDOWorkTable::NumberEntriesWithoutTableId(long long& highest) {
    for (const auto& [key, entry] : m_byUniqueId) {
        if (Number(entry->GetId()) < 1) {
            CString text;
            text.Format("%lld", ++highest);
            entry->SetId(text);
        }
    }
    RebuildTableIdIndex();
}

void CVARDOWorkTable::SubstituteAllReferences(const CVARDOReferenceRenaming& renaming) {
    for (const auto& [key, entry] : m_byUniqueId)
        entry->SubstituteAllInstructionReferences(renaming);
}

bool CVARDOWorkTable::UpdateAllEntriesTableIdWithOffset(int* offset) {
    return vardo::Guarded("CVARDOWorkTable::UpdateAllEntriesTableIdWithOffset", false, [&] {
        CVARDOReferenceRenaming renaming;
        if (!ShiftEntriesTableId(CVARDOXml::Present(offset), renaming))
            return false;
        SubstituteAllReferences(renaming);
        return true;
    });
}

bool CVARDOWorkTable::UpdateAllEntriesTableIdFromIdWithGap(int* counter, int low, int high) {
    return vardo::Guarded("CVARDOWorkTable::UpdateAllEntriesTableIdFromIdWithGap", false, [&] {
        const auto inBand = [&](long value) { return high != -1 && value >= low && value <= high; };
        int& next = CVARDOXml::Present(counter);
        CVARDOWorkTableCollection& owner = CVARDOXml::Present(m_owner);
        for (CVARDOWorkTableEntry* entry : EntriesOnSheet()) {
            if (inBand(Number(entry->GetId())))
                continue;
            ++next;
            while (inBand(next))
                ++next;
            const CString oldId = entry->GetId();
            const CString newId = vardo::DecimalText(next);
            if (oldId.CompareNoCase(newId) == 0)
                continue;
            if (CVARDOWorkTableEntry* holder = owner.getEntryWithTableId(newId)) {
                const CString holderOld = holder->GetId();
                const CString moved = owner.GetNextTableIdWithGap(counter, &low, &high);
                owner.UpdateAllReferencesForEntryWithTableId(holderOld, moved);
                owner.SwitchTableId(holder, holderOld, moved);
            }
            owner.UpdateAllReferencesForEntryWithTableId(oldId, newId);
            SwitchTableId(entry, oldId, newId);
        }
        return true;
    });
}

bool CVARDOWorkTable::UpdateAllEntriesWithZPosition() {
    return vardo::Guarded("CVARDOWorkTable::UpdateAllEntriesWithZPosition", false, [&] {
        for (const auto& [key, entry] : m_byUniqueId)
            entry->SetZPosition(GetLevel());
        return true;
    });
}

bool CVARDOWorkTable::UpdateAllEntriesWithProgramId() {
    return vardo::Guarded("CVARDOWorkTable::UpdateAllEntriesWithProgramId", false, [&] {
        for (const auto& [key, entry] : m_byUniqueId)
            entry->SetProgramId(GetUniqueId());
        return true;
    });
}

bool CVARDOWorkTable::UpdateAllValues() {
    return vardo::Guarded("CVARDOWorkTable::UpdateAllValues", false, [&] {
        for (const auto& [key, entry] : m_byUniqueId)
            entry->UpdateAllValues();
        return true;
    });
}

void CVARDOWorkTable::PlaceEntriesOnFreeCells() {
    vardo::Guarded("CVARDOWorkTable::PlaceEntriesOnFreeCells", 0, [&] {
        const int level = GetLevel();
        bool held[kRows][kColumns] = {};
        std::vector<CVARDOWorkTableEntry*> homeless;
        for (const auto& [key, entry] : m_byUniqueId) {
            const long x = entry->GetXPosition();
            const long y = entry->GetYPosition();
            if (entry->GetZPosition() == level && IsOnGrid(x, y) && !held[y][x])
                held[y][x] = true;
            else
                homeless.push_back(entry.get());
        }
        for (CVARDOWorkTableEntry* entry : homeless) {
            int x = 0;
            int y = 0;
            bool found = false;
            for (int row = 0; row < kRows && !found; ++row) {
                for (int column = 0; column < kColumns && !found; ++column) {
                    if (!held[row][column]) {
                        x = column;
                        y = row;
                        found = true;
                    }
                }
            }
            if (!found) {
                vardo::LogFailure("CVARDOWorkTable::PlaceEntriesOnFreeCells - No free cell, entry dropped: " +
                                  entry->GetId());
                const auto indexed = m_byTableId.find(Number(entry->GetId()));
                if (indexed != m_byTableId.end() && indexed->second == entry)
                    UnindexTableId(indexed);
                Destroy(entry);
                continue;
            }
            vardo::LogFailure("CVARDOWorkTable::PlaceEntriesOnFreeCells - Entry moved to a free cell: " +
                              entry->GetId());
            held[y][x] = true;
            entry->SetXPosition(x);
            entry->SetYPosition(y);
            entry->SetZPosition(level);
        }
        return 0;
    });
}

bool CVARDOWorkTable::GetAllReferencesForEntryWithId(CString uniqueId, CMapStringToString* references) const {
    return vardo::Guarded("CVARDOWorkTable::GetAllReferencesForEntryWithId", false, [&] {
        CVARDOWorkTableEntry* entry = getEntryWithId(uniqueId);
        return entry != nullptr && entry->GetAllReferences(CVARDOXml::Present(references));
    });
}

bool CVARDOWorkTable::GetAllReferencedCommandsForEntryWithId(CString tableId, CMapStringToString* result) const {
    return vardo::Guarded("CVARDOWorkTable::GetAllReferencedCommandsForEntryWithId", false, [&] {
        if (tableId.IsEmpty()) {
            vardo::LogFailure("CVARDOWorkTable::GetAllReferencedCommandsForEntryWithId - Empty entry table ID");
            return false;
        }
        for (const auto& [key, entry] : m_byUniqueId) {
            if (entry->IsReferencedToTableId(tableId))
                CVARDOXml::Present(result).SetAt(entry->GetUniqueId(), entry->GetName());
        }
        return true;
    });
}

void CVARDOWorkTable::UpdateAllReferencesForEntryWithTableId(CString oldId, CString newId) {
    const CVARDOReferenceRenaming renaming{{oldId, newId}};
    SubstituteAllReferences(renaming);
}

namespace {

constexpr const char* kNetworkVariableLookup =
    "CVARDOWorkTable::GetParentNameAndIdAndVariableNameAndUnitForNetworkVariableWithId";

// The names of the h-x calculator's and the PID controller's values, by value number.
constexpr UINT kHxCalcValueTexts = 721;
constexpr UINT kPidValueTexts = 33940;

struct NetworkValue {
    CString name;
    CString unit;
};

// Walks the instruction's values k = 0, 1, ... and answers the one whose variable is `wanted`.
template <class Lookup> bool FindValue(long tableId, long wanted, int count, Lookup&& lookup, NetworkValue& value) {
    for (int k = 0; k < count; ++k) {
        if (tableId * 100 + k + 10001 == wanted)
            return lookup(k, value);
    }
    return false;
}

template <class Instruction> const Instruction* Expect(const CVARDOInstruction* instruction, const char* missing) {
    const auto* typed = dynamic_cast<const Instruction*>(instruction);
    if (typed == nullptr)
        vardo::LogFailure(CString(kNetworkVariableLookup) + missing);
    return typed;
}

// Value lookups that give a name and a unit.
template <class Instruction>
bool NamedValue(const CVARDOInstruction* instruction, const char* missing, long tableId, long wanted,
                NetworkValue& value) {
    const auto* typed = Expect<Instruction>(instruction, missing);
    return typed != nullptr && FindValue(
                                   tableId, wanted, typed->GetValueConfigCount(),
                                   [&](int k, NetworkValue& found) {
                                       const auto* config = typed->getValueConfigWithIndex(vardo::DecimalText(k + 1));
                                       if (config != nullptr) {
                                           found.name = config->GetName();
                                           found.unit = config->GetUnit();
                                       }
                                       return true;
                                   },
                                   value);
}

} // namespace

bool CVARDOWorkTable::GetParentNameAndIdAndVariableNameAndUnitForNetworkVariableWithId(
    CString variableId, CString& parentId, CString& parentName, CString& variableName, CString& unit) const {
    return vardo::Guarded(kNetworkVariableLookup, false, [&] {
        if (variableId.IsEmpty()) {
            vardo::LogFailure(CString(kNetworkVariableLookup) + " - Empty network variable ID");
            return false;
        }
        const long wanted = Number(variableId);
        const long tableId = (wanted - 10000) / 100;
        const CString tableText = vardo::DecimalText(static_cast<int>(tableId));
        const CVARDOWorkTableEntry* entry = getEntryWithTableId(tableText);
        if (entry == nullptr)
            return false;
        CVARDOInstruction* instruction = entry->GetInstruction();
        if (instruction == nullptr) {
            vardo::LogFailure(CString(kNetworkVariableLookup) + " - Failed to get instruction");
            return false;
        }
        const int number = static_cast<int>(wanted % 100);
        NetworkValue value;
        bool found = false;
        switch (entry->getWorkTableType()) {
        case 10: {
            auto* mbus = dynamic_cast<CVARDOMbusInstruction*>(instruction);
            if (mbus == nullptr) {
                vardo::LogFailure(CString(kNetworkVariableLookup) + " - Failed to get mbus instruction");
                return false;
            }
            // The address names the entry's number of values, described or not.
            mbus->TopUpValueConfigs(Number(entry->GetAddress()));
            found = FindValue(
                tableId, wanted, mbus->GetCountValueConfigs(),
                [&](int k, NetworkValue& result) {
                    const CString key = vardo::DecimalText(k + 1);
                    if (const CVARDOMBusValueConfig* config = mbus->getValueConfigWithIndex(key)) {
                        result.name = config->GetName();
                        result.unit = config->GetUnit();
                    }
                    if (result.name.IsEmpty())
                        result.name.Format("%s_%s", entry->GetName().GetString(), key.GetString());
                    return true;
                },
                value);
            break;
        }
        case 11:
            found = NamedValue<CVARDOModBusInstruction>(instruction, " - Failed to get mod-bus instruction", tableId,
                                                        wanted, value);
            break;
        case 12:
            found = NamedValue<CVARDOModBusTCPInstruction>(instruction, " - Failed to get mod-bus TCP instruction",
                                                           tableId, wanted, value);
            break;
        case 13: {
            const auto* sbus = Expect<CVARDOSBusInstructionConfig>(instruction, " - Failed to get sbus instruction");
            found = sbus != nullptr &&
                    FindValue(
                        tableId, wanted, sbus->GetCountValues(), [](int, NetworkValue&) { return true; }, value);
            break;
        }
        case 14: {
            const auto* clbus = Expect<CVARDOCLBusInstruction>(instruction, " - Failed to get clbus instruction");
            if (clbus == nullptr)
                return false;
            const unsigned long flags = std::strtoul(clbus->GetObisFlags().GetString(), nullptr, 10);
            const CStringArray& identifiers = NYXVardoGlobalData::GetInstance()->GetCLBusObisList();
            for (int bit = 0; bit < 32 && !found; ++bit) {
                if ((flags & (1UL << bit)) != 0 && tableId * 100 + bit + 10001 == wanted) {
                    value.name = bit < identifiers.GetSize() ? identifiers.GetAt(bit) : vardo::DecimalText(bit + 1);
                    found = true;
                }
            }
            break;
        }
        case 20:
            found = NamedValue<CVARDOFieldInstruction>(instruction, " - Failed to get field instruction", tableId,
                                                       wanted, value);
            break;
        case 28: {
            const auto* lon = Expect<CVARDOLONBusInstruction>(instruction, " - Failed to get lon instruction");
            found = lon != nullptr &&
                    FindValue(
                        tableId, wanted, lon->GetValueConfigCount(),
                        [&](int k, NetworkValue& result) {
                            if (const auto* config = lon->GetValueConfigFromPosition(vardo::DecimalText(k)))
                                result.name = config->GetName();
                            return true;
                        },
                        value);
            break;
        }
        case 57:
            value.name = vardo::LoadText(kHxCalcValueTexts + number);
            found = true;
            break;
        case 59:
            value.name = vardo::LoadText(kPidValueTexts + number);
            found = true;
            break;
        case 199: {
            const auto* counters =
                Expect<CVARDOIO24CounterInstruction>(instruction, " - Failed to get VE24CounterCollection instruction");
            const auto* counter = counters != nullptr ? counters->GetCounterAt(number - 1) : nullptr;
            if (counter == nullptr)
                return false;
            value.name = counter->GetName();
            found = true;
            break;
        }
        default:
            value.name.Format("Value%d", number);
            found = true;
            break;
        }
        if (!found)
            return false;
        parentId = tableText;
        parentName = entry->GetName();
        variableName = value.name;
        unit = value.unit;
        return true;
    });
}

zuk::CXmlHandler* CVARDOWorkTable::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOWorkTable::startElement", zuk::gSwallowTagSet, [&]() -> zuk::CXmlHandler* {
        const std::string name = getString(event);
        if (name == "NAME")
            return &m_name;
        if (name != "ENTRY")
            return zuk::gSwallowTagSet;
        const int code = NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(getAttribute("TYPE", event).c_str());
        auto entry = std::make_unique<CVARDOWorkTableEntry>(this, code);
        entry->SetId(getAttribute("ID", event).c_str());
        CVARDOWorkTableEntry* reader = entry.get();
        if (AddEntry(reader))
            entry.release();
        else
            m_refused = std::move(entry);
        return reader;
    });
}

bool CVARDOWorkTable::WriteProgram(std::ostream& stream, const std::string& tag, int indent) const {
    if (m_channelList)
        CVARDOXml::StartLine(stream, tag, indent);
    else
        CVARDOXml::StartLine(stream, tag, indent,
                             {{"ID", m_id.string()},
                              {"PRIORITY", m_priority.string()},
                              {"ENTRYCOUNT", std::to_string(GetEntryCount())}});
    const int depth = indent + 1;
    if (!m_uniqueId.streamElement(stream, "UNICUEID", depth) || !m_name.streamElement(stream, "NAME", depth))
        return false;
    for (const CVARDOWorkTableEntry* entry : EntriesOnSheet()) {
        if (m_channelList && !entry->IsActive())
            continue;
        if (!entry->streamElement(stream, m_channelList ? "CHANNEL" : "ENTRY", depth))
            return false;
    }
    return CVARDOXml::EndLine(stream, tag, indent);
}

bool CVARDOWorkTable::streamElement(std::ostream& stream, std::string tag, int indent) const {
    return vardo::Guarded("CVARDOWorkTable::streamElement", false, [&] {
        if (!m_standAlone)
            return WriteProgram(stream, tag, indent);
        CVARDOXml::StartLine(stream, "PROGRAMS", indent, {{"COUNT", "1"}});
        if (m_appInfo != nullptr && !m_appInfo->streamElement(stream, "APPINFO", indent))
            return false;
        return WriteProgram(stream, "PROGRAM", indent + 1) && CVARDOXml::EndLine(stream, "PROGRAMS", indent);
    });
}

bool CVARDOWorkTable::SaveToFile(CString path) {
    m_standAlone = true;
    // A program file can hold a meter's password: readable by its owner only.
    const bool saved = vardo::Guarded("CVARDOWorkTable::SaveToFile", false, [&] {
        return CVARDOXmlFile::Write("CVARDOWorkTable::SaveToFile", *this, path, "PROGRAM", win::ReplaceMode::OwnerOnly,
                                    "error saving to file: ");
    });
    m_standAlone = false;
    return saved;
}
