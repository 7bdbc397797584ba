// All programs of one device, at most 16, at the positions "1" to "16": owns them, keeps their
// positions without gaps, hands out table IDs unique over all of them, answers lookups across
// them, and reads and writes the program collection file (root PROGRAMS).
#pragma once

#include "app/programs/CVARDOEntryHolders.h"
#include "app/programs/CVARDOWorkTable.h"

#include "afx/CMapStringToPtr.h"
#include "afx/CTypedPtrMap.h"

#include <map>
#include <memory>

class CVARDOAppInfo;

class CVARDOWorkTableCollection : public zuk::CXmlHandler {
public:
    static constexpr int kMaxPrograms = 16;

    CVARDOWorkTableCollection();
    ~CVARDOWorkTableCollection() override;
    CVARDOWorkTableCollection(const CVARDOWorkTableCollection&) = delete;
    CVARDOWorkTableCollection& operator=(const CVARDOWorkTableCollection&) = delete;

    int GetProgramCount() const { return static_cast<int>(m_programs.GetCount()); }
    void SetAppInfo(CVARDOAppInfo* info) { m_appInfo = info; }
    // The MAC address of the device the programs were read from; empty when none was recorded.
    void SetDeviceMacAddress(const CString& mac) { m_deviceMacAddress = mac; }
    const CString& GetDeviceMacAddress() const { return m_deviceMacAddress; }
    void SetTableIdCounter(int counter) { m_tableIdCounter = counter; }
    // The program view sets it after opening a command template: the counter then never
    // restarts in a collection without entries.
    void SetKeepTableIdCounter(bool keep) { m_keepTableIdCounter = keep; }
    void SetChannelListMode(bool on) { m_channelList = on; }

    // Programs.
    bool AddProgram(CVARDOWorkTable* program);
    // At the lowest free position; false when all 16 are taken.
    bool AddProgramFromImport(CVARDOWorkTable* program);
    CVARDOWorkTable* GetProgramWithId(CString uniqueId) const;
    // Null outside 1 to 16; matches the position text ignoring case ("01" is not "1").
    CVARDOWorkTable* GetProgramWithPosition(CString position) const;
    CVARDOWorkTable* GetProgramAt(const int& index) const;
    bool RemoveProgramWithId(CString uniqueId);
    bool RemoveProgramWithPosition(CString position);
    bool RemoveAllPrograms();
    // 0-based positions.
    bool MoveProgramFromPosToPos(const int& from, const int& to);
    // Positions become 1 to the count in their previous order.
    bool UpdateProgramsPosition();
    bool IsEmptyCollection() const;
    int CountEntries() const;
    bool UpdateAllValues();
    bool GetCollectionProgramId(CMapStringToString* result) const;
    // Moves the programs of a collection read for an import over: their table IDs, and every
    // reference between them, first shift past the highest table ID held here, and each then
    // takes the lowest free position. An import that would make more than 16 programs is
    // refused whole and changes nothing.
    bool ImportPrograms(CVARDOWorkTableCollection& imported);
    // Entries whose table ID is no number above 0 get IDs after the highest in the collection.
    void NumberEntriesWithoutTableId();

    // The programs held here report each change of their maps of entries to it.
    CVARDOEntryHolders& EntryHolders() { return m_holders; }

    // Entries across all programs.
    CVARDOWorkTableEntry* getEntryWithId(CString uniqueId) const;
    CVARDOWorkTableEntry* getEntryWithTableId(CString tableId) const;
    CVARDOWorkTableEntry* getEntryWithXYZPosition(const int& x, const int& y, const int& z) const;
    CVARDOWorkTableEntry* GetEntryWithAdressAndType(CString address, CString typeName, CString uniqueId) const;
    CVARDOWorkTableEntry* getMBusEntryWithInstructions(const BOOL& useName, CString name, const BOOL& useAddress,
                                                       CString address, const BOOL& usePrimary,
                                                       const BOOL& primary) const;
    bool RemoveEntryWithId(CString uniqueId);
    bool RemoveEntryWithTableId(CString tableId);
    bool GetAllCommandsWithProperties(CString tableId, CString name, CString typeName, CString address,
                                      const BOOL& matchCase, const BOOL& wholeName, CVARDOEntryMap* result) const;
    bool GetParentNameAndIdAndVariableNameAndUnitForNetworkVariableWithId(CString variableId, CString& parentId,
                                                                          CString& parentName, CString& variableName,
                                                                          CString& unit) const;
    bool IsExistFiledCommandsWithSameFirstFiveBits(CStringArray* result) const;
    bool IsExistFieldCommandsWithFirstFiveBits(CString prefix, CStringArray* result) const;
    bool GetAllFieldCommandsIdsWithSameFirstFiveBits(CString prefix, CStringArray* result) const {
        return IsExistFieldCommandsWithFirstFiveBits(prefix, result);
    }
    int GetNextOverSramID() const;

    // Table IDs.
    CString GetNextTableId();
    // The counter becomes the highest table ID in use (0 without entries).
    int UpdateLastTableId();
    int RefreshLastTableId() { return UpdateLastTableId(); }
    void SetLastTableIdFromCollection() { UpdateLastTableId(); }
    // Shifts every table ID of every program by the offset; every reference between the
    // shifted entries follows, whichever programs they stand in.
    bool UpdateAllProgramsEntryTableIdWithOffset(int* offset);
    void SwitchTableId(CVARDOWorkTableEntry* entry, CString oldId, CString newId);
    void SwitchEntryTableId(CVARDOWorkTableEntry* entry, CString oldId, CString newId) {
        SwitchTableId(entry, oldId, newId);
    }
    void UpdateAllReferencesForEntryWithTableId(CString oldId, CString newId);

    // Renumbering: consecutive table IDs in sheet order, the band low to high left alone
    // (none when high is -1). Without a current CVARDOTableIdRenumbering the run ends once
    // the model changed; with one it offers the ID map file.
    bool UpdateAllProgramsEntryTableIdWithGap(int low, int high);
    CString GetNextTableIdWithGap(int* start, int* low, int* high);
    // Entry unique ID to table ID, for the positions 1 to the count in grid order.
    std::map<CString, long> GetAllEntryTableIds() const;

    // References between commands.
    bool GetAllReferencedCommandsForEntryWithId(CString tableId, CMapStringToString* result) const;
    void UpdateAllEntriesReferencedFlag();
    bool GetAllReferencesForEntryWithId(CString uniqueId, CMapStringToString* references);

    // PROGRAMS: APPINFO and the programs in position order.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;
    bool SaveToFile(CString path);
    // Reads a program collection file or a one-program file; a file that does not read
    // changes nothing. With `clearBefore` the programs held before go once the file has read.
    bool OpenFromFile(CString path, int clearBefore);

private:
    // The first program, in map order, for which match(program) holds.
    template <class Match> CVARDOWorkTable* FindProgram(Match&& match) const;
    template <class Answer> CVARDOWorkTableEntry* FirstEntry(Answer&& answer) const;
    // What FirstEntry(answer) gives, asking only the programs the index says hold the key.
    template <class Answer>
    CVARDOWorkTableEntry* EntryOfHolders(const CVARDOEntryHolders::Holders* holders, Answer&& answer) const;
    // Takes the program out of the programs without destroying it.
    void LetGo(CVARDOWorkTable* program);
    bool DestroyProgram(const CString& uniqueId);
    void TakeProgramsOf(CVARDOWorkTableCollection& read);

    bool m_channelList = false;
    int m_clearBeforeReading = 0;
    int m_keepTableIdCounter = 0;
    CTypedPtrMap<CMapStringToPtr, CString, CVARDOWorkTable*> m_programs;
    CVARDOEntryHolders m_holders;
    int m_tableIdCounter = 0;
    CVARDOAppInfo* m_appInfo = nullptr;
    CString m_deviceMacAddress;
};
