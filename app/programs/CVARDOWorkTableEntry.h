// One command line of a device program or of a command template: its own settings (table ID,
// name, unit, address, cycles, position on the program sheet, storage flags, command group),
// the one instruction that its type code makes, and the descriptions of what it refers to.
// Persisted as ENTRY (or CHANNEL in a program's channel list); fills the device server's
// working-table entry when a program goes to the device.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"
#include "app/model/instructions/CVARDOInstructionEntry.h"
#include "app/programs/CVARDOReferenceCollection.h"

#include "afx/CMapStringToString.h"
#include "afx/CString.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/CDateTime.h"
#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlDateTime.h"
#include "zukcommon/CXmlLong.h"
#include "zukcommon/CXmlString.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

class CVARDOWorkTable;

// Old reference or table-ID text to its new text, walked in ascending order of the old text.
using CVARDOReferenceRenaming = std::map<CString, CString>;

class CVARDOWorkTableEntry : public zuk::CXmlHandler, public CVARDOInstructionEntry {
public:
    explicit CVARDOWorkTableEntry(int typeCode);
    CVARDOWorkTableEntry(CVARDOWorkTable* owner, int typeCode);
    ~CVARDOWorkTableEntry() override;
    CVARDOWorkTableEntry(const CVARDOWorkTableEntry&) = delete;
    CVARDOWorkTableEntry& operator=(const CVARDOWorkTableEntry&) = delete;

    // The defaults of a new line and the instruction of `typeCode`.
    bool Initialize(int typeCode);
    bool SetNewUniqueId();
    // The table ID becomes its own value (0 when it has none) plus the offset.
    bool UpdateTableIdWithOffset(int offset);
    // A copy with the same identity and values and a copy of the instruction; no references,
    // no owner. The caller owns it.
    CVARDOWorkTableEntry* Clone() const;
    // Every value of `other`, its type and a copy of its instruction, its identity included; the
    // owner stays this entry's, and pointers to this entry stay good.
    void CopyFrom(const CVARDOWorkTableEntry& other);
    // The DEF_ name of the type code; "DEF_UNDEFINED" for a code without one.
    CString GetTypeName() const;

    // A code of 0 changes nothing; another code is kept and replaces the instruction by a fresh
    // one of that code (none when the code has no instruction class).
    void setWorkTableType(int typeCode);
    int getWorkTableType() const { return m_typeCode; }
    bool CreateInstruction(int typeCode);
    bool RemoveInstruction();
    CVARDOInstruction* GetInstruction() const { return m_instruction.get(); }
    // Takes ownership of the instruction, deleting the one held before.
    void SetInstruction(CVARDOInstruction* instruction) { m_instruction.reset(instruction); }
    // The instruction's after-load step.
    void UpdateAllValues();
    // Cycle units of older files (display texts) become their DEF_ names.
    bool UpdateAll();

    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // The entry element ended: its cycle units become DEF_ names, whether or not it holds an
    // instruction.
    bool endElement() override;
    bool streamElement(std::ostream& stream, std::string tag, int indent) const override;

    // Writes the instruction and then the line's own values into the server entry, as the
    // device takes them. A failed server call raises _com_error to the caller.
    bool FillWorkingTableEntry(IWorkingTableEntry* entry, int firmwareVersion) const;
    bool CreateAndFillWorkingTableEntry(IWorkingTableEntry* entry, int firmwareVersion) const {
        return FillWorkingTableEntry(entry, firmwareVersion);
    }

    CString GetTroviboxMacId() const;
    void SetTroviboxMacId(CString id);
    void SetTroviBoxMacId(CString id) { SetTroviboxMacId(id); }
    CString GetUniqueId() const;
    void SetUniqueId(CString id);
    CString GetGroupId() const;
    void SetGroupId(CString id);
    CString GetProgramId() const;
    void SetProgramId(CString id);
    CString GetName() const;
    void SetName(CString name);
    CString GetDescription() const;
    void SetDescription(CString description);
    CString GetUnit() const;
    void SetUnit(CString unit);
    CString GetAddress() const override;
    void SetAddress(CString address) override;
    CString GetCycle() const;
    void SetCycle(CString cycle);
    CString GetTypeCycle() const;
    void SetTypeCycle(CString type);
    CString GetMicroCycle() const;
    void SetMicroCycle(CString cycle);
    CString GetTypeMicroCycle() const;
    void SetTypeMicroCycle(CString type);
    // The table ID.
    CString GetId() const;
    void SetId(CString id);
    CString GetTableId() const { return GetId(); }
    CString GetValueChange() const;
    void SetValueChange(CString value);
    long GetXPosition() const { return m_x; }
    void SetXPosition(long x) { m_x = static_cast<std::int32_t>(x); }
    long GetYPosition() const { return m_y; }
    void SetYPosition(long y) { m_y = static_cast<std::int32_t>(y); }
    long GetZPosition() const { return m_z; }
    void SetZPosition(long z) { m_z = static_cast<std::int32_t>(z); }
    long GetLCDPosition() const { return m_lcd; }
    void SetLCDPosition(long position) { m_lcd = static_cast<std::int32_t>(position); }
    void SetLcdPosition(long position) { SetLCDPosition(position); }
    zuk::CDateTime GetStartTime() const { return m_startTime; }
    void SetStartTime(const zuk::CDateTime& time) { m_startTime = zuk::CDateTime(time.GetDATE()); }
    // The flag setters store true only for 1.
    bool HasGroupId() const { return m_hasGroupId; }
    void SetHasGroupId(int flag) { m_hasGroupId = flag == 1; }
    bool IsActive() const { return m_active; }
    void SetActive(int flag) { m_active = flag == 1; }
    bool IsSram() const { return m_sram; }
    void SetSram(int flag) { m_sram = flag == 1; }
    bool IsFlash() const { return m_flash; }
    void SetFlash(int flag) { m_flash = flag == 1; }
    bool IsAverage() const { return m_average; }
    void SetAverage(int flag) { m_average = flag == 1; }
    bool IsReferenced() const { return m_referenced; }
    void SetReferenced(int flag) { m_referenced = flag == 1; }

    // The descriptions of what the line refers to; the collection exists from the first
    // added description or read REFERENCES on.
    bool AddReference(CVARDOReference* reference);
    bool RemoveReferences();
    CVARDOReference* GetReferenceWithId(CString id) const;
    CVARDOReference* GetReferenceWithTableId(CString tableId) const;
    CVARDOReference* GetExternalReferenceAt(int index) const;
    CVARDOReference* GetReferenceAt(int position) const;
    int GetExternalReferenceCount() const;
    // The table IDs of a map of references as the instructions hand them out (the keys), in
    // the map's order.
    static std::vector<CString> ReferencedIds(const CMapStringToString& references);
    CVARDOReferenceCollection* GetReferenceCollection() const { return m_references.get(); }
    CVARDOReferenceCollection* GetReferences() const { return GetReferenceCollection(); }
    // Mode 0 also asks a reading of the device's own inputs for an input number 0 to 7.
    bool IsAllExternalReferenceDescribed(int mode) const;

    // The reference texts the line reads: for the readings of the device's own inputs its
    // ADDRESS (with its unique ID as value), for the others those of the instruction.
    bool GetAllReferences(CMapStringToString& references);
    bool GetAllInstructionReferences(CMapStringToString& references);
    // Whether the instruction reads the entry with this table ID or one of its values.
    bool IsReferencedToTableId(CString tableId);
    // What the instructions of many entries read, gathered once: the reference texts and the
    // table IDs whose values they read. An entry is read when its table ID is among them.
    struct ReadIds {
        std::set<CString> texts;
        std::set<long> owners;
        bool Include(const CString& tableId) const;
    };
    void AddReadIds(ReadIds& ids);
    // Rewrites the instruction's references after table IDs were renumbered: a reference to a
    // table ID and the references to that entry's values move together; pairs that move into
    // each other go through temporary texts that nothing else uses.
    void SubstituteAllInstructionReferences(const CVARDOReferenceRenaming& renaming);

private:
    // The codes of the readings of the device's own inputs.
    static bool IsInputReading(int typeCode) { return typeCode >= 1 && typeCode <= 5; }
    bool ChangeValueCycle() const;
    // False when the server kept another position than the one sent.
    bool SendGraphicsPosition(IWorkingTableEntry* entry) const;
    zuk::CXmlHandler* StartInstruction(const StartElementEvent& event);
    CVARDOReferenceCollection& References();

    static const CVARDOXmlField<CVARDOWorkTableEntry> kHead[9];
    static const CVARDOXmlField<CVARDOWorkTableEntry> kCycles[2];
    static const CVARDOXmlField<CVARDOWorkTableEntry> kTail[12];

    zuk::CXmlString m_troviboxMacId;
    zuk::CXmlString m_uniqueId;
    zuk::CXmlString m_groupId;
    zuk::CXmlString m_programId;
    zuk::CXmlString m_name;
    zuk::CXmlString m_description;
    zuk::CXmlString m_unit;
    zuk::CXmlString m_address;
    zuk::CXmlString m_cycle;
    zuk::CXmlString m_typeCycle;
    zuk::CXmlString m_microCycle;
    zuk::CXmlString m_typeMicroCycle;
    zuk::CXmlString m_id;
    zuk::CXmlString m_valueChange;
    zuk::CXmlLong m_x;
    zuk::CXmlLong m_y;
    zuk::CXmlLong m_z;
    zuk::CXmlLong m_lcd;
    zuk::CXmlDateTime m_startTime;
    zuk::CXmlBool m_hasGroupId;
    zuk::CXmlBool m_active;
    zuk::CXmlBool m_sram;
    zuk::CXmlBool m_flash;
    zuk::CXmlBool m_average;

    bool m_referenced = false;
    CVARDOWorkTable* m_owner = nullptr;
    std::unique_ptr<CVARDOInstruction> m_instruction;
    std::unique_ptr<CVARDOReferenceCollection> m_references;
    int m_typeCode = 0;
};
