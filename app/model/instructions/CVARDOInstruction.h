// The instruction of one work-table entry, and the complete class of the reading kinds without
// parameters (A/D converter, counter and temperature reading, codes 1, 2 and 4). Each kind
// persists as one INSTRUCTION element whose TYPE attribute names it; subclasses add their child
// elements through startElementImpl and streamElementImpl, and fill the server's instruction
// object in WriteToWorkTable.
#pragma once

#include "afx/CMapStringToString.h"
#include "afx/CString.h"
#include "app/core/Guard.h"
#include "com/CComPtr.h"
#include "com/_com_error.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/CXmlHandler.h"

#include <atomic>

class CVARDOInstructionEntry;

class CVARDOInstruction : public zuk::CXmlHandler {
public:
    CVARDOInstruction() = default;
    CVARDOInstruction(const CVARDOInstruction&) = delete;
    CVARDOInstruction& operator=(const CVARDOInstruction&) = delete;

    // A new instruction of the class registered for `code`, carrying that code and owned by the
    // caller; null for a code without a class.
    static CVARDOInstruction* CreateInstruction(int code);
    // The text of a server value type (0 "ONE_BIT" to 7 "EN_VAL_32BIT_FLOAT"); empty otherwise.
    static CString GetValueTypeName(int valueType);

    // An INSTRUCTION element makes the object the handler of its children, except for the plain
    // reading kinds, whose element content is skipped; any other element goes to
    // startElementImpl.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // The start line with the TYPE name of the code, the kind's children, the end line; false
    // (end line unwritten) when a child fails.
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;
    ~CVARDOInstruction() override = default;

    // Brings fields read from a program file into the form the model expects.
    virtual void NormalizeValues() {}
    // Adds the table ids of the entries whose values the instruction reads (key and value the
    // id's text).
    virtual bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references);
    // Replaces every reference whose text equals `oldId` exactly by `newId`.
    virtual void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId);
    virtual CVARDOInstruction* Clone() const;
    // Fills the server entry's instruction object for a device with `firmwareVersion`.
    virtual bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion);
    // Copies the type code, never the reference count.
    void CopyBase(const CVARDOInstruction& other);

    int GetTypeCode() const { return m_typeCode; }
    void SetTypeCode(int code) { m_typeCode = code; }

    // The count through which NYXAutoRelease holders share the registry's prototypes.
    void AddRef() { ++m_references; }
    void Release() {
        if (--m_references == 0)
            delete this;
    }

protected:
    // The frame of every kind's WriteToWorkTable: the entry's instruction object asked for the
    // kind's interface (`missing` logged at level 3 and false without it), filled by `fill`,
    // and stored back into the entry. A failing server call raises _com_error to the caller.
    template <class Interface, class Fill>
    static bool FillServerObject(IWorkingTableEntry* entry, const char* missing, Fill&& fill) {
        CComPtr<IUnknown> object;
        com::ThrowIfFailed(entry->get_Instruction(&object));
        CComQIPtr<Interface> typed(object);
        if (!typed) {
            vardo::LogFailure(missing);
            return false;
        }
        if (!fill(typed.p))
            return false;
        com::ThrowIfFailed(entry->put_Instruction(object));
        return true;
    }

    virtual bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const;
    virtual zuk::CXmlHandler* startElementImpl(const StartElementEvent& event);

private:
    int m_typeCode = 0;
    std::atomic<int> m_references{0};
};
