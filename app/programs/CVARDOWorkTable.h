// One program (sheet) of a device's working table: a named, numbered set of entries on a grid
// of 8 columns by 13 rows, its level Z being its position minus one. Owns its entries and
// indexes them by unique ID and by table ID; keeps every added entry on a free cell; names the
// network variables its entries produce; written as PROGRAM, alone in a program file as well.
#pragma once

#include "app/programs/CVARDOWorkTableEntry.h"

#include "afx/CMapStringToPtr.h"
#include "afx/CMapStringToString.h"
#include "afx/CStringArray.h"
#include "afx/CTypedPtrMap.h"
#include "zukcommon/CXmlString.h"

#include <array>
#include <map>
#include <vector>
#include <memory>

class CVARDOAppInfo;
class CVARDOEntryHolders;
class CVARDOWorkTableCollection;

// Entries found by a lookup, keyed by table ID; not owned.
using CVARDOEntryMap = CTypedPtrMap<CMapStringToPtr, CString, CVARDOWorkTableEntry*>;

class CVARDOWorkTable : public zuk::CXmlHandler {
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 13;

    CVARDOWorkTable(CString position, CVARDOWorkTableCollection* owner);
    CVARDOWorkTable(CVARDOWorkTableCollection* owner, CString position) : CVARDOWorkTable(position, owner) {}
    ~CVARDOWorkTable() override;
    CVARDOWorkTable(const CVARDOWorkTable&) = delete;
    CVARDOWorkTable& operator=(const CVARDOWorkTable&) = delete;

    // A new unique ID, both write modes off, priority "0".
    bool Initialize();
    // A new unique ID, which the entries take as their PROGRAMID.
    bool SetNewUniqueId();

    // The position "1" to "16".
    CString GetId() const;
    void SetId(CString id);
    CString GetPosition() const { return GetId(); }
    void SetPosition(CString position) { SetId(position); }
    CString GetUniqueId() const;
    void SetUniqueId(CString id);
    CString GetName() const;
    void SetName(CString name);
    CString GetPriority() const;
    void SetPriority(CString priority);
    void SetAppInfo(CVARDOAppInfo* info) { m_appInfo = info; }
    void SetChannelListMode(bool on) { m_channelList = on; }
    CVARDOWorkTableCollection* GetOwner() const { return m_owner; }
    // A program read into one collection and moved into another.
    void SetOwner(CVARDOWorkTableCollection* owner);
    int GetEntryCount() const { return static_cast<int>(m_byUniqueId.size()); }
    // The position read as a number, minus one; -1 for a position that is no number.
    int GetLevel() const;

    // visit(entry) for every entry in unique-ID order, until one gives false; whether all gave
    // true.
    template <class Visit> bool ForEachEntry(Visit&& visit) const {
        for (const auto& [key, entry] : m_byUniqueId) {
            if (!visit(*entry))
                return false;
        }
        return true;
    }

    // uniqueKey(key) for every key of the unique-ID map and tableKey(number) for every key of the
    // table-ID map, as the maps hold them (an entry's IDs may have changed since), for the owner's
    // index of which program holds which key.
    template <class UniqueKey, class TableKey> void ForEachKey(UniqueKey&& uniqueKey, TableKey&& tableKey) const {
        for (const auto& [key, entry] : m_byUniqueId)
            uniqueKey(key);
        for (const auto& [key, entry] : m_byTableId)
            tableKey(key);
    }

    // Takes ownership on success; a refused entry stays with the caller.
    bool AddEntry(CVARDOWorkTableEntry* entry);
    bool RemoveEntryWithId(CString uniqueId);
    // False, removing nothing, when the entry under that number has another table-ID text.
    bool RemoveEntryWithTableId(CString tableId);
    bool RemoveEntry(CString tableId) { return RemoveEntryWithTableId(tableId); }
    bool RemoveAllEntries();
    // The index-th entry in grid order on this program's level.
    CVARDOWorkTableEntry* getEntryAt(const int& index) const;
    // The entries getEntryAt gives for 0, 1, ... in that order, from one walk of the cells: a loop
    // over getEntryAt walks the cells again for each index.
    std::vector<CVARDOWorkTableEntry*> EntriesOnSheet() const;
    CVARDOWorkTableEntry* getEntryWithXYZPosition(const int& x, const int& y, const int& z) const;
    CVARDOWorkTableEntry* getEntryWithId(CString uniqueId) const;
    CVARDOWorkTableEntry* getEntryWithTableId(CString tableId) const;
    CVARDOWorkTableEntry* GetEntryWithTableId(CString tableId) const { return getEntryWithTableId(tableId); }
    CVARDOWorkTableEntry* GetEntryWithUniqueId(CString uniqueId) const { return getEntryWithId(uniqueId); }
    CVARDOWorkTableEntry* GetEntryWithId(CString uniqueId) const { return getEntryWithId(uniqueId); }
    // The first free cell of level z in grid order.
    bool GetEntryFreePostion(int& x, int& y, const int& z) const;
    CVARDOWorkTableEntry* GetEntryWithAddressAndType(CString address, CString typeName, CString uniqueId) const;
    bool GetAllEntriesWithName(CString name, const BOOL& matchCase, const BOOL& wholeName,
                               CVARDOEntryMap* result) const;
    CVARDOWorkTableEntry* GetMBusEntryWithInstructionAttributes(const BOOL& useName, CString name,
                                                                const BOOL& useAddress, CString address,
                                                                const BOOL& usePrimary, const BOOL& primary) const;
    bool GetAllFieldCommandsIdsWithSameFirstFiveBits(CString prefix, CStringArray* result) const;
    int CountSramEntries(int total) const;

    int GetMinId() const;
    int GetMaxId() const;
    bool SwitchTableId(CVARDOWorkTableEntry* entry, CString oldId, CString newId);
    // Shifts every table ID by the offset; references among this program's entries follow.
    bool UpdateAllEntriesTableIdWithOffset(int* offset);
    // The first half of the shift: the table IDs move and the index follows; the old-to-new
    // pairs are added to `renaming` for the references.
    bool ShiftEntriesTableId(int offset, CVARDOReferenceRenaming& renaming);
    // Entries whose table ID is no number above 0 get the IDs after `highest`, counted on; an
    // imported one would otherwise be shifted onto the highest ID in use.
    void NumberEntriesWithoutTableId(long long& highest);
    // Every entry's references follow the renaming.
    void SubstituteAllReferences(const CVARDOReferenceRenaming& renaming);
    // The renumbering step of this program: consecutive table IDs from the counter on, in grid
    // order, leaving the band low to high alone (none when high is -1).
    bool UpdateAllEntriesTableIdFromIdWithGap(int* counter, int low, int high);

    bool UpdateAllEntriesWithZPosition();
    bool UpdateAllEntriesWithProgramId();
    bool UpdateAllValues();
    // After a read: an entry off the grid, off this level or on a cell held by another moves
    // to the first free cell of the level, or is dropped when there is none; both logged.
    void PlaceEntriesOnFreeCells();

    bool GetAllReferencesForEntryWithId(CString uniqueId, CMapStringToString* references) const;
    bool GetAllReferencedCommandsForEntryWithId(CString tableId, CMapStringToString* result) const;
    void UpdateAllReferencesForEntryWithTableId(CString oldId, CString newId);

    // Names value n of the entry with table ID t from the network variable 10000 + t * 100 + n.
    bool GetParentNameAndIdAndVariableNameAndUnitForNetworkVariableWithId(CString variableId, CString& parentId,
                                                                          CString& parentName, CString& variableName,
                                                                          CString& unit) const;

    // NAME and ENTRY are read; anything else is skipped.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;
    // This program alone in a program file, wrapped in PROGRAMS.
    bool SaveToFile(CString path);

private:
    // The entry on each cell of one level, row by row.
    static constexpr std::size_t kCells = kColumns * kRows;
    using Cells = std::array<CVARDOWorkTableEntry*, kCells>;

    Cells CellsOfLevel(int z) const;
    bool IsOnCell(const CVARDOWorkTableEntry& entry, int x, int y, int z) const;
    // The table ID that `pick` keeps over the entries the grid walk reaches, the first one
    // starting the comparison; 0 without entries.
    int ExtremeTableId(const char* where, const int& (*pick)(const int&, const int&)) const;
    void Destroy(CVARDOWorkTableEntry* entry);
    void RebuildTableIdIndex();
    // The maps change only here, each change told to the owner's index of holders.
    void IndexUniqueId(CVARDOWorkTableEntry* entry);
    void IndexTableId(long key, CVARDOWorkTableEntry* entry);
    void UnindexTableId(std::map<long, CVARDOWorkTableEntry*>::iterator indexed);
    void UnindexAllTableIds();
    CVARDOEntryHolders* OwnerHolders() const;
    bool WriteProgram(std::ostream& stream, const std::string& tag, int indent) const;

    bool m_channelList = false;
    bool m_standAlone = false;
    std::map<CString, std::unique_ptr<CVARDOWorkTableEntry>> m_byUniqueId;
    std::map<long, CVARDOWorkTableEntry*> m_byTableId;
    zuk::CXmlString m_uniqueId;
    zuk::CXmlString m_name;
    zuk::CXmlString m_id;
    zuk::CXmlString m_priority;
    CVARDOAppInfo* m_appInfo = nullptr;
    CVARDOWorkTableCollection* m_owner = nullptr;
    // An entry that AddEntry refused while reading: it reads its element and is then destroyed.
    std::unique_ptr<CVARDOWorkTableEntry> m_refused;
};
