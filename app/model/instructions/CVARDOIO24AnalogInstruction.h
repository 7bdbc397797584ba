// An analog output of a VE24 module (type 198): its range, current "0...20mA" or voltage
// "0...10V", and the entry whose value it puts out, by table id.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"

#include "zukcommon/CXmlString.h"

class CVARDOIO24AnalogInstruction : public CVARDOInstruction {
public:
    static constexpr const char* kCurrent = "0...20mA";
    static constexpr const char* kVoltage = "0...10V";

    CVARDOIO24AnalogInstruction();

    // Current output, source "0", no source name.
    bool Initialize();

    CString GetType() const { return m_type.string(); }
    void SetType(CString type) { m_type = type.GetString(); }
    CString GetSignalId() const { return m_signalId.string(); }
    void SetSignalId(CString id) { m_signalId = id.GetString(); }
    CString GetSignalName() const { return m_signalName.string(); }
    void SetSignalName(CString name) { m_signalName = name.GetString(); }

    // The source, when its id is a number above 0.
    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    // The output kind as the letter 'I' or 'U' (none for another range text) and the source.
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    void CopyFrom(const CVARDOIO24AnalogInstruction& other);

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const CVARDOXmlField<CVARDOIO24AnalogInstruction> kFields[3];

    zuk::CXmlString m_type;
    zuk::CXmlString m_signalId;
    zuk::CXmlString m_signalName;
};
