// The extended calculator (type 58): one free formula. The model keeps it as the text TERM, as
// read from a file, and as a server CalculatorExInstruction object holding the device's terms,
// created and compiled from TERM when first needed. From then on the object is the formula:
// TERM is written from its terms and the device receives a copy of it.
//
// A stored TERM that does not compile whole (a damaged file, an id beyond 16 bits) keeps its
// text: while the object holds only the terms before the error, the text is written back as it
// was read and nothing is sent, until the editor or a read-back gives the object other terms.
#pragma once

#include "app/model/instructions/CVARDOInstruction.h"

#include "zukcommon/CXmlString.h"

class NYXVARDOCalcExInstruction : public CVARDOInstruction {
public:
    NYXVARDOCalcExInstruction();
    ~NYXVARDOCalcExInstruction() override;

    // A new reference to the server object, which is created (and TERM compiled into it, the id
    // check off) when there is none; empty when the object cannot be created, and the next call
    // tries again.
    CComPtr<ICalculatorExInstruction> GetCalcExInterface() const;
    // No object, empty TERM.
    void ResetTerm();
    // Keeps a clone of a formula read from the device, TERM empty; releases `instruction`.
    void ReadFromInstruction(ICalculatorExInstruction* instruction);

    // Character data of the INSTRUCTION element resets the formula.
    void data(const DataEvent& event) override;
    // The entry's address above 0, and every referenced id -> the 1-based position of its last
    // term.
    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    // The address when it equals `oldId`; the terms whose id equals the number of `oldId`.
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    // A clone of the object into the entry. Raises _com_error without an object; false (logged)
    // for a stored TERM that did not compile whole.
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    // Clones the source's object when it has one; never creates it.
    void CopyFrom(const NYXVARDOCalcExInstruction& other);

    CString GetTerm() const;

protected:
    // TERM at the depth of INSTRUCTION itself.
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;

private:
    // Whether the object still holds what a TERM that did not compile whole left in it.
    bool HoldsIncompleteTerm() const;
    // Visits the id and stat terms of the object: (position, id).
    template <class Visit> void ForEachReference(Visit&& visit) const;

    mutable CComPtr<ICalculatorExInstruction> m_object;
    zuk::CXmlString m_term;
    // A clone of the terms that a stored TERM gave when it did not compile whole.
    mutable CComPtr<ICalculatorExInstruction> m_incomplete;
};
