// The message instruction that reports when a watched value (ID, a table id) crosses a
// threshold: compare operator, threshold, severity (as its display text), message text and
// whether the message is a working order ("W").
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOBaseInstruction.h"

class CVARDOMessageOnCondInstruction : public CVARDOBaseInstruction {
public:
    CVARDOMessageOnCondInstruction();

    // Operator ">", protocol "DEF_NOLINE", the message text of string 33360, the rest empty.
    bool Initialize();
    // The server's severity of a display text (strings 33212 to 33219, case ignored); NO_SEV
    // for any other text.
    static int GetSeverityFromText(CString text);
    // The display text of a server severity (0 to 7); empty for any other.
    static CString GetSeverityText(int severity);

    // The value id when above 0.
    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    // The server's message object filled from the instruction, as a program sends it and as the
    // test of the message sends it; a failing put throws.
    void FillMessage(IMsgOnCondInstruction& message) const;
    using CVARDOBaseInstruction::CopyFrom;
    // Every field but the value name, which the copy holds empty.
    void CopyFrom(const CVARDOMessageOnCondInstruction& other);

    CString GetId() const;
    void SetId(CString id);
    CString GetName() const;
    void SetName(CString name);
    CString GetType() const;
    void SetType(CString severity);
    CString GetThreshold() const;
    void SetThreshold(CString threshold);
    CString GetOperator() const;
    void SetOperator(CString compare);
    CString GetText() const;
    void SetText(CString text);
    CString GetWorkingOrder() const;
    void SetWorkingOrder(CString workingOrder);

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    // PROTOCOL, then ID, NAME, TYPE, TRESHOLD, OPERATOR, TEXT, WORKINGORDER.
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const CVARDOXmlField<CVARDOMessageOnCondInstruction> kFields[7];

    zuk::CXmlString m_valueId;
    zuk::CXmlString m_severity;
    zuk::CXmlString m_valueName;
    zuk::CXmlString m_threshold;
    zuk::CXmlString m_operator;
    zuk::CXmlString m_text;
    zuk::CXmlString m_workingOrder;
};
