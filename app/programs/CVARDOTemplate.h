// A command template: a group of program entries laid out on the grid of a program sheet
// (8 columns X 0 to 7, 13 rows Y 0 to 12), saved as a template file and inserted into a program
// where it fits. Entries are owned under their unique ID. Grid order visits the cells row by
// row from Y 0 and within a row from X 0; in each cell the entry met is the first in the map's
// order on that cell, so an entry off the grid, or a second one on a cell, is never met.
//
// The template does the arithmetic of an insertion (free cell, shift test and shift,
// normalisation to the top-left corner, table-ID renumbering with the references following);
// the program view decides when each step runs.
#pragma once

#include "app/records/CVARDOAppInfo.h"
#include "app/records/CVARDOOwnedMap.h"
#include "app/records/CVARDOXml.h"
#include "app/programs/CVARDOWorkTableEntry.h"

#include "zukcommon/CXmlString.h"

#include <memory>
#include <vector>

class CVARDOTemplate : public zuk::CXmlHandler {
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 13;

    CVARDOTemplate();
    ~CVARDOTemplate() override;
    CVARDOTemplate(const CVARDOTemplate&) = delete;
    CVARDOTemplate& operator=(const CVARDOTemplate&) = delete;

    // A new unique ID.
    bool Initialize();

    CString GetId() const { return CVARDOXml::Text(m_id); }
    void SetId(CString id) { CVARDOXml::Store(m_id, id); }
    CString GetName() const { return CVARDOXml::Text(m_name); }
    void SetName(CString name) { CVARDOXml::Store(m_name, name); }
    // The file the template was read from; never written.
    CString GetFileName() const { return CVARDOXml::Text(m_fileName); }
    void SetFileName(CString path) { CVARDOXml::Store(m_fileName, path); }
    CString GetFilePath() const { return GetFileName(); }
    void SetFilePath(CString path) { SetFileName(path); }
    // Written as APPINFO when set; not owned.
    void SetAppInfo(CVARDOAppInfo* appInfo) { m_appInfo = appInfo; }

    int GetEntryCount() const { return m_entries->GetCount(); }
    // The position-th entry met in grid order, from 0.
    CVARDOWorkTableEntry* GetEntryAt(int position) const;
    CVARDOWorkTableEntry* GetEntryWithId(CString uniqueId) const;
    // The first entry in map order whose table ID equals the text without regard to case.
    CVARDOWorkTableEntry* GetEntryWithTableId(CString tableId) const;
    CVARDOWorkTableEntry* GetEntryWithXYPosition(int x, int y) const;
    // The first cell in grid order without an entry; false when all are taken.
    bool GetEntryFreePostion(int& x, int& y) const;

    // Takes ownership on success: an entry whose unique ID is taken gets a new one, an entry on
    // a taken cell moves to the first free cell. A refused entry stays the caller's.
    bool AddEntry(CVARDOWorkTableEntry* entry);
    bool RemoveEntryWithId(CString uniqueId);
    bool RemoveAllEntries();

    // Table IDs 1 to n in grid order; the references among the entries follow.
    bool UpdateAllEntryId();
    // Every table ID raised by the offset; the references among the entries follow.
    bool UpdateAllEntriesTableIdWithOffset(int offset);
    // The largest table ID of the entries met in grid order; 0 when none.
    int GetMaxId() const;
    int GetLastTableId() const { return GetMaxId(); }
    // The smallest X and Y of the entries met in grid order, from 8 and 13.
    bool GetMinXYPositions(int& minX, int& minY) const;
    // Whether every entry stays on the grid when shifted by (dx, dy), or by (-dx, -dy) when
    // subtract is set; only the bound in the direction of the shift is tested.
    bool IsPossibleUpdateAllEntriesWithXYPostions(int dx, int dy, bool subtract) const;
    // Shifts every entry; false at the first that would leave the grid, the earlier ones moved.
    bool UpdateAllEntriesWithXYPostions(int dx, int dy, bool subtract);
    // Shifts so that the smallest X and the smallest Y become 0.
    bool UpdateAllEntriesWithMinXYPostions();

    bool SaveToFile(CString path) const;
    // Replaces the entries by the file's; a file that does not read changes nothing.
    bool OpenFromFile(CString path);
    // After a read: every entry that grid order does not meet (off the grid, or on a cell held
    // by another) moves to the first free cell, or is dropped when none is left; both logged.
    void PlaceEntriesOnFreeCells();

    // ENTRY children become entries; the TEMPLATE element of a file read with the template as
    // its root hands its children to the template.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // TEMPLATES with APPINFO and the TEMPLATE element, as a template file holds it.
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;
    // The TEMPLATE element alone: its start line unindented, the entries in grid order.
    bool StreamTemplate(std::ostream& stream, int indent) const;

private:
    using Entries = CVARDOOwnedMap<CVARDOWorkTableEntry>;

    std::vector<CVARDOWorkTableEntry*> GridOrder() const;
    std::vector<CVARDOWorkTableEntry*> MapOrder() const;
    zuk::CXmlHandler* Child(const StartElementEvent& event);
    void Substitute(const CVARDOReferenceRenaming& renaming, const std::vector<CVARDOWorkTableEntry*>& entries);

    std::unique_ptr<Entries> m_entries = std::make_unique<Entries>();
    zuk::CXmlString m_id;
    zuk::CXmlString m_name;
    zuk::CXmlString m_fileName;
    CVARDOAppInfo* m_appInfo = nullptr;
};
