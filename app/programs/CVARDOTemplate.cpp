/*
 * Keeps a template's entries on a grid of kColumns by kRows cells and loads, writes, renumbers and
 * moves them. The map that owns them is keyed by unique ID; the table ID is a separate text by
 * which instructions refer to entries. GridOrder visits cells and MapOrder visits the whole map,
 * and the choice between them decides which entries a method reaches. Renumbering changes the
 * table IDs first and then sends the old and new ones through Substitute so that the instructions
 * follow. A file is loaded into a second template, its positions are put in order, and the entries
 * are swapped in.
 */
#include "app/programs/CVARDOTemplate.h"

#include "app/programs/CVARDOReference.h"

#include "app/core/Guard.h"
#include "app/core/NYXVardoGlobalData.h"
#include "app/core/NumberText.h"
#include "app/records/CVARDOXml.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/records/CVARDOXmlFile.h"

#include "zukcommon/CUniqueId.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

zuk::CUniqueId gTemplateIds(0.4);

// The entry's position shifted by (dx, dy), or by (-dx, -dy) when subtracting; false when it
// leaves the grid in the direction of the shift.
bool Shifted(const CVARDOWorkTableEntry& entry, int dx, int dy, bool subtract, long& x, long& y) {
    // The new position is stored even when the answer is false, so callers must test the result
    // before using x and y. Only one side is checked: adding tests the right and lower edges,
    // subtracting tests for values below 0.
    x = entry.GetXPosition() + (subtract ? -dx : dx);
    y = entry.GetYPosition() + (subtract ? -dy : dy);
    return subtract ? x >= 0 && y >= 0 : x < CVARDOTemplate::kColumns && y < CVARDOTemplate::kRows;
}

} // namespace

CVARDOTemplate::CVARDOTemplate() {
    Initialize();
}

CVARDOTemplate::~CVARDOTemplate() {
    RemoveAllEntries();
}

// Gives a new ID and leaves entries and name alone.
bool CVARDOTemplate::Initialize() {
    return vardo::Guarded("CVARDOTemplate::Initialize", false, [&] {
        m_id = gTemplateIds.CreateId();
        return true;
    });
}

// Row by row, each from left to right. It takes one entry per cell, so an entry outside the grid,
// or one behind another on the same cell, is missing from the result; use MapOrder where none may
// be missed.
std::vector<CVARDOWorkTableEntry*> CVARDOTemplate::GridOrder() const {
    std::vector<CVARDOWorkTableEntry*> entries;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            if (CVARDOWorkTableEntry* entry = GetEntryWithXYPosition(x, y))
                entries.push_back(entry);
        }
    }
    return entries;
}

// The visitor returns false to keep the walk going to the end. The result is a separate list of
// pointers, so a caller may remove entries from the map while looping over it.
std::vector<CVARDOWorkTableEntry*> CVARDOTemplate::MapOrder() const {
    std::vector<CVARDOWorkTableEntry*> entries;
    m_entries->FindIf([&](const CString&, CVARDOWorkTableEntry* entry) {
        entries.push_back(entry);
        return false;
    });
    return entries;
}

// Position counts entries in grid order, not cells: with entries at (3, 0) and (0, 1) only,
// position 0 is the first and position 1 the second. Each call builds the order anew, so moving an
// entry can change what a position means.
CVARDOWorkTableEntry* CVARDOTemplate::GetEntryAt(int position) const {
    return vardo::Guarded("CVARDOTemplate::GetEntryAt", static_cast<CVARDOWorkTableEntry*>(nullptr), [&] {
        const std::vector<CVARDOWorkTableEntry*> entries = GridOrder();
        return position >= 0 && position < static_cast<int>(entries.size()) ? entries[position] : nullptr;
    });
}

CVARDOWorkTableEntry* CVARDOTemplate::GetEntryWithId(CString uniqueId) const {
    return vardo::Guarded("CVARDOTemplate::GetEntryWithId", static_cast<CVARDOWorkTableEntry*>(nullptr),
                          [&]() -> CVARDOWorkTableEntry* {
                              if (uniqueId.IsEmpty()) {
                                  vardo::LogFailure("CVARDOTemplate::GetEntryWithId - Empty entry ID");
                                  return nullptr;
                              }
                              return m_entries->Get(uniqueId);
                          });
}

// Compares the ID the instructions use, not the map's key, and so has to search. If several
// entries share a table ID, the first in the map's order is returned.
CVARDOWorkTableEntry* CVARDOTemplate::GetEntryWithTableId(CString tableId) const {
    return vardo::Guarded("CVARDOTemplate::GetEntryWithTableId", static_cast<CVARDOWorkTableEntry*>(nullptr), [&] {
        return m_entries->FindIf([&](const CString&, const CVARDOWorkTableEntry* entry) {
            return entry->GetId().CompareNoCase(tableId) == 0;
        });
    });
}

CVARDOWorkTableEntry* CVARDOTemplate::GetEntryWithXYPosition(int x, int y) const {
    return vardo::Guarded("CVARDOTemplate::GetEntryWithXYPosition", static_cast<CVARDOWorkTableEntry*>(nullptr), [&] {
        return m_entries->FindIf([&](const CString&, const CVARDOWorkTableEntry* entry) {
            return entry->GetXPosition() == x && entry->GetYPosition() == y;
        });
    });
}

// Takes the first empty cell in reading order. On a full grid it returns false and leaves x and y
// unchanged.
bool CVARDOTemplate::GetEntryFreePostion(int& x, int& y) const {
    return vardo::Guarded("CVARDOTemplate::GetEntryFreePostion", false, [&] {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                if (GetEntryWithXYPosition(column, row) == nullptr) {
                    x = column;
                    y = row;
                    return true;
                }
            }
        }
        return false;
    });
}

// Resolves conflicts by changing the new entry, never those already held: a known unique ID is
// replaced by a new one, and a taken cell by the first free one. With (0, 0) taken, an entry meant
// for it goes to the next free cell of the row. On false the entry was not stored and still
// belongs to the caller.
bool CVARDOTemplate::AddEntry(CVARDOWorkTableEntry* entry) {
    return vardo::Guarded("CVARDOTemplate::AddEntry", false, [&] {
        if (entry == nullptr) {
            vardo::LogFailure("CVARDOTemplate::AddEntry - Invalid entry");
            return false;
        }
        if (entry->GetUniqueId().IsEmpty()) {
            vardo::LogFailure("CVARDOTemplate::AddEntry - Empty entry ID");
            return false;
        }
        // Has to come before Put, which would otherwise replace the entry already held under this
        // ID.
        if (m_entries->Get(entry->GetUniqueId()) != nullptr)
            entry->SetNewUniqueId();
        if (GetEntryWithXYPosition(entry->GetXPosition(), entry->GetYPosition()) != nullptr) {
            int x = 0;
            int y = 0;
            if (!GetEntryFreePostion(x, y)) {
                vardo::LogFailure("CVARDOTemplate::AddEntry - Failed to get for entry free XY position");
                return false;
            }
            entry->SetXPosition(x);
            entry->SetYPosition(y);
        }
        m_entries->Put(entry->GetUniqueId(), entry);
        return true;
    });
}

bool CVARDOTemplate::RemoveEntryWithId(CString uniqueId) {
    return vardo::Guarded("CVARDOTemplate::RemoveEntryWithId", false, [&] { return m_entries->Remove(uniqueId); });
}

bool CVARDOTemplate::RemoveAllEntries() {
    return vardo::Guarded("CVARDOTemplate::RemoveAllEntries", false, [&] {
        m_entries->RemoveAll();
        return true;
    });
}

// An outside reference's table ID is a placeholder that its reference record names: it stays
// as it is even where it equals the old table ID of an entry of the template, or the instruction
// would point at that entry and no longer match its reference.
void CVARDOTemplate::Substitute(const CVARDOReferenceRenaming& renaming,
                                const std::vector<CVARDOWorkTableEntry*>& entries) {
    for (CVARDOWorkTableEntry* entry : entries) {
        // Each entry needs its own copy, since what is left out depends on its own outside
        // references. With a renaming of 3 to 1 and 5 to 2, an entry whose outside reference has
        // table ID 5 gets only 3 to 1, while the others get both.
        CVARDOReferenceRenaming own = renaming;
        for (int index = 0; index < entry->GetExternalReferenceCount(); ++index)
            if (const CVARDOReference* outside = entry->GetExternalReferenceAt(index))
                own.erase(outside->GetTableId());
        entry->SubstituteAllInstructionReferences(own);
    }
}

// Numbers the entries 1, 2, 3 and so on in grid order. Table IDs 7, 2, 9 become 1, 2, 3, and the
// renaming then holds 7 to 1 and 9 to 3; the unchanged 2 is left out.
bool CVARDOTemplate::UpdateAllEntryId() {
    return vardo::Guarded("CVARDOTemplate::UpdateAllEntryId", false, [&] {
        const std::vector<CVARDOWorkTableEntry*> entries = GridOrder();
        CVARDOReferenceRenaming renaming;
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const CString old = entries[k]->GetId();
            if (old.IsEmpty()) {
                vardo::LogFailure("CVARDOTemplate::UpdateAllEntryId - Empty entry ID");
                return false;
            }
            const CString renumbered = vardo::DecimalText(static_cast<int>(k) + 1);
            entries[k]->SetId(renumbered);
            if (old != renumbered)
                renaming[old] = renumbered;
        }
        // Only after the loop is the renaming complete: an instruction may refer to an entry that
        // comes later in the grid.
        Substitute(renaming, entries);
        return true;
    });
}

bool CVARDOTemplate::UpdateAllEntriesTableIdWithOffset(int offset) {
    return vardo::Guarded("CVARDOTemplate::UpdateAllEntriesTableIdWithOffset", false, [&] {
        // Map order, so that entries the grid walk would miss get the offset too.
        const std::vector<CVARDOWorkTableEntry*> entries = MapOrder();
        CVARDOReferenceRenaming renaming;
        for (CVARDOWorkTableEntry* entry : entries) {
            // Must be read before the update overwrites it. The new ID is then read back from the
            // entry, so the renaming holds exactly what the entry made of the offset.
            const CString old = entry->GetId();
            entry->UpdateTableIdWithOffset(offset);
            renaming[old] = entry->GetId();
        }
        Substitute(renaming, entries);
        return true;
    });
}

// Compares as numbers, so "10" ranks above "9". Entries without a table ID are passed over, and a
// template without entries gives 0.
int CVARDOTemplate::GetMaxId() const {
    return vardo::Guarded("CVARDOTemplate::GetMaxId", 0, [&] {
        int highest = 0;
        for (const CVARDOWorkTableEntry* entry : GridOrder()) {
            if (!entry->GetId().IsEmpty())
                highest = std::max(highest, CVARDONumberReader::ToInt(entry->GetId()));
        }
        return highest;
    });
}

// The column and row minimums are taken separately and may come from different entries: (2, 5) and
// (4, 1) give 2 and 1. Without entries the results stay at kColumns and kRows, which are not valid
// positions.
bool CVARDOTemplate::GetMinXYPositions(int& minX, int& minY) const {
    return vardo::Guarded("CVARDOTemplate::GetMinXYPositions", false, [&] {
        minX = kColumns;
        minY = kRows;
        for (const CVARDOWorkTableEntry* entry : GridOrder()) {
            minX = std::min(minX, static_cast<int>(entry->GetXPosition()));
            minY = std::min(minY, static_cast<int>(entry->GetYPosition()));
        }
        return true;
    });
}

// A trial run of UpdateAllEntriesWithXYPostions with the same arguments: it looks for an entry
// that could not move and changes nothing. Ask it first when the move must happen for all entries
// or none.
bool CVARDOTemplate::IsPossibleUpdateAllEntriesWithXYPostions(int dx, int dy, bool subtract) const {
    return vardo::Guarded("CVARDOTemplate::IsPossibleUpdateAllEntriesWithXYPostions", false, [&] {
        if (dx == 0 && dy == 0)
            return true;
        return m_entries->FindIf([&](const CString&, const CVARDOWorkTableEntry* entry) {
            long x = 0;
            long y = 0;
            return !Shifted(*entry, dx, dy, subtract, x, y);
        }) == nullptr;
    });
}

bool CVARDOTemplate::UpdateAllEntriesWithXYPostions(int dx, int dy, bool subtract) {
    return vardo::Guarded("CVARDOTemplate::UpdateAllEntriesWithXYPostions", false, [&] {
        if (dx == 0 && dy == 0)
            return true;
        // Walks the map until the first entry that cannot move; those before it stay moved.
        return m_entries->FindIf([&](const CString&, CVARDOWorkTableEntry* entry) {
            long x = 0;
            long y = 0;
            // Returning true ends the walk, and a found entry makes the method return false. The
            // position is set only after this test, so the entry that cannot move keeps its old
            // place.
            if (!Shifted(*entry, dx, dy, subtract, x, y))
                return true;
            entry->SetXPosition(x);
            entry->SetYPosition(y);
            return false;
        }) == nullptr;
    });
}

// Moves the entries as a block towards the top left corner, keeping their distances. Entries at
// (2, 1) and (4, 3) have the minimums 2 and 1 and end at (0, 0) and (2, 2). For a template without
// entries there is nothing to move and the result is true.
bool CVARDOTemplate::UpdateAllEntriesWithMinXYPostions() {
    return vardo::Guarded("CVARDOTemplate::UpdateAllEntriesWithMinXYPostions", false, [&] {
        int minX = 0;
        int minY = 0;
        if (!GetMinXYPositions(minX, minY)) {
            vardo::LogFailure("CVARDOTemplate::UpdateAllEntriesWithMinXYPostions - Failed to get min positions");
            return false;
        }
        if (!UpdateAllEntriesWithXYPostions(minX, minY, true)) {
            vardo::LogFailure(
                "CVARDOTemplate::UpdateAllEntriesWithMinXYPostions - Failed to update all entries with min position");
            return false;
        }
        return true;
    });
}

// Makes sure that GridOrder, and with it the writer, reaches the entries. Those it already finds
// keep their cells; the rest, outside the grid or second on a cell, go to the first free cells.
void CVARDOTemplate::PlaceEntriesOnFreeCells() {
    vardo::Guarded("CVARDOTemplate::PlaceEntriesOnFreeCells", 0, [&] {
        bool held[kRows][kColumns] = {};
        const std::vector<CVARDOWorkTableEntry*> placed = GridOrder();
        // The positions can serve as array indexes because GridOrder returns only entries inside
        // the grid.
        for (const CVARDOWorkTableEntry* entry : placed)
            held[entry->GetYPosition()][entry->GetXPosition()] = true;
        for (CVARDOWorkTableEntry* entry : MapOrder()) {
            if (std::find(placed.begin(), placed.end(), entry) != placed.end())
                continue;
            // Cells are numbered row by row, so the quotient by kColumns is the row and the
            // remainder the column. If kColumns were 8, cell 10 would be row 1, column 2.
            int cell = 0;
            while (cell < kRows * kColumns && held[cell / kColumns][cell % kColumns])
                ++cell;
            if (cell == kRows * kColumns) {
                // The entry is logged before it is removed, because the map owns it and the
                // pointer is not to be used afterwards.
                vardo::LogFailure("CVARDOTemplate::PlaceEntriesOnFreeCells - No free cell, entry dropped: " +
                                  entry->GetId());
                m_entries->Remove(entry->GetUniqueId());
                continue;
            }
            vardo::LogFailure("CVARDOTemplate::PlaceEntriesOnFreeCells - Entry moved to a free cell: " +
                              entry->GetId());
            // Marked at once, or the next misplaced entry would be given the same cell.
            held[cell / kColumns][cell % kColumns] = true;
            entry->SetXPosition(cell % kColumns);
            entry->SetYPosition(cell / kColumns);
        }
        return 0;
    });
}

zuk::CXmlHandler* CVARDOTemplate::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOTemplate::startElement", zuk::gSwallowTagSet, [&] { return Child(event); });
}

zuk::CXmlHandler* CVARDOTemplate::Child(const StartElementEvent& event) {
    const std::string tag = getString(event);
    // The template element is nested in TEMPLATES, so the same object goes on handling what is
    // inside it. Its attributes are not read here.
    if (tag == "TEMPLATE")
        return this;
    if (tag != "ENTRY")
        return zuk::gSwallowTagSet;
    const int code = NYXVardoGlobalData::GetInstance()->GetTypeIdFromName(getAttribute("TYPE", event).c_str());
    // Owned here until AddEntry succeeds, so a refused entry is deleted and its element skipped.
    // After success the map is the owner and release() only hands the pointer to the parser.
    auto entry = std::make_unique<CVARDOWorkTableEntry>(code);
    entry->SetId(getAttribute("ID", event).c_str());
    if (!AddEntry(entry.get()))
        return zuk::gSwallowTagSet;
    return entry.release();
}

bool CVARDOTemplate::streamElement(std::ostream& stream, std::string, int indent) const {
    return vardo::Guarded("CVARDOTemplate::streamElement", false, [&] {
        CVARDOXml::StartLine(stream, "TEMPLATES", indent);
        // The application information is optional; without it the element is left out and writing
        // goes on.
        if (m_appInfo != nullptr && !m_appInfo->streamElement(stream, "APPINFO", indent))
            return false;
        return StreamTemplate(stream, indent) && CVARDOXml::EndLine(stream, "TEMPLATES", 0);
    });
}

bool CVARDOTemplate::StreamTemplate(std::ostream& stream, int indent) const {
    return vardo::Guarded("CVARDOTemplate::StreamTemplate", false, [&] {
        CVARDOXml::StartLine(
            stream, "TEMPLATE", 0,
            {{"ID", m_id.string()}, {"NAME", m_name.string()}, {"ENTRYCOUNT", std::to_string(GetEntryCount())}});
        // Grid order makes the output follow the positions and not the map's keys. An entry that
        // GridOrder misses is not written.
        for (const CVARDOWorkTableEntry* entry : GridOrder()) {
            if (!entry->streamElement(stream, "ENTRY", indent + 1))
                return false;
        }
        return CVARDOXml::EndLine(stream, "TEMPLATE", indent);
    });
}

bool CVARDOTemplate::SaveToFile(CString path) const {
    return vardo::Guarded("CVARDOTemplate::SaveToFile", false, [&] {
        // A template can hold a meter's password: readable by its owner only.
        return CVARDOXmlFile::Write("CVARDOTemplate::SaveToFile", *this, path, "TEMPLATE", win::ReplaceMode::OwnerOnly,
                                    "error saving to file: ");
    });
}

bool CVARDOTemplate::OpenFromFile(CString path) {
    return vardo::Guarded("CVARDOTemplate::OpenFromFile", false, [&] {
        if (!CVARDOXmlFile::CanOpen("CVARDOTemplate::OpenFromFile", path, "Invalid template file name"))
            return false;
        // Read into a template of its own, so that a file that does not read leaves the
        // entries as they were.
        CVARDOTemplate read;
        if (!CVARDOXmlFile::Read("CVARDOTemplate::OpenFromFile", read, path))
            return false;
        // Needed because AddEntry ran when each ENTRY opened, before its content was read:
        // positions loaded after that check can coincide or lie outside the grid.
        read.PlaceEntriesOnFreeCells();
        // Only the entries change hands; this template keeps its own ID and name. The former
        // entries are now held by the local template and are removed with it on return.
        std::swap(m_entries, read.m_entries);
        return true;
    });
}
