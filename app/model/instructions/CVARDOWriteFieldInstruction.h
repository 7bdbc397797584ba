// The write-field kind (type 21): a signal, the table id and name of another entry, with the
// port settings and command of a field-bus module. It lives in the model only and fills no
// server object. Its signal id counts as a reference, so that renumbering the entries keeps it
// pointing at its signal.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"

#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlString.h"

class CVARDOWriteFieldInstruction : public CVARDOInstruction {
public:
    CVARDOWriteFieldInstruction();

    // Signal "0" without name, baud "9600".
    bool Initialize();

    // The signal id when above 0.
    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    // Leaves the server entry untouched.
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    // Command, baud, checksum and device type; the signal stays this object's own.
    void CopyFrom(const CVARDOWriteFieldInstruction& other);

    CString GetSignalId() const;
    void SetSignalId(CString id);
    CString GetSignalName() const;
    void SetSignalName(CString name);
    CString GetDeviceType() const;
    void SetDeviceType(CString type);
    CString GetBaud() const;
    void SetBaud(CString baud);
    CString GetCommand() const;
    void SetCommand(CString command);
    bool IsChecksum() const { return m_checksum; }
    void SetChecksum(int on) { m_checksum = on == 1; }

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const CVARDOXmlField<CVARDOWriteFieldInstruction> kFields[6];

    zuk::CXmlString m_signalId;
    zuk::CXmlString m_signalName;
    zuk::CXmlString m_deviceType;
    zuk::CXmlString m_baud;
    zuk::CXmlString m_command;
    zuk::CXmlBool m_checksum;
};
