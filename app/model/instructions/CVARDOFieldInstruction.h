// A command to a module on the device's serial field bus (type 20). In read mode the device
// checks the module's answer against the expected character and evaluates it as a list of
// values; in write mode it builds the command from the value of the entry that the owning
// entry's ADDRESS names, and there is no value list. Device types and pre-commands are held as
// codes; display texts of older files become codes when WRITE starts.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOFieldValueConfig.h"
#include "app/model/instructions/CVARDOInstruction.h"
#include "app/model/instructions/CVARDOValueList.h"

#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlString.h"

class CVARDOFieldInstruction : public CVARDOInstruction {
public:
    CVARDOFieldInstruction();
    ~CVARDOFieldInstruction() override;

    // No values; device type "DEF_ANALOG", pre-command "DEF_USEASIS_VALUE", baud "9600".
    bool Initialize();
    bool UpdateAll();
    // A pre-command held as its display text or its character becomes its code.
    bool UpdatePreCommand();
    // A device type held as its display text becomes its code.
    bool UpdateDeviceType();

    // The display text of a device type code (case ignored); "A - Analog" for any other.
    static CString GetDeviceTypeText(CString code);
    // The display text of a pre-command code (case ignored); the unchanged one's for any other.
    static CString GetPreCommandText(CString code);

    // Takes the configuration and sets VALUECOUNT to the number held; a missing one or one
    // without id is refused (logged) and stays the caller's.
    bool AddValueConfig(CVARDOFieldValueConfig* config);
    bool RemoveAllValueConfigs();
    bool RemoveValueConfigWithId(CString id);
    CVARDOFieldValueConfig* getValueConfigWithId(CString id) const;
    CVARDOFieldValueConfig* getValueConfigWithIndex(CString index) const;
    int GetValueConfigCount() const { return m_values.Count(); }
    const CVARDOValueList<CVARDOFieldValueConfig>& GetValueConfigs() const { return m_values; }
    // The settings and value definitions into the server's object of a test read; false, logged,
    // when a value position is missing or a value does not fit the server.
    bool FillTestInstruction(IFieldInstruction& field) const { return Fill(field); }

    // The owning entry's ADDRESS whenever it is not empty.
    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    // Refuses, logged, a missing position and an offset or factor that the server cannot hold.
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    // The fields and, in read mode, copies (new ids) of the values at the positions 1 to n up to
    // the first missing one.
    void CopyFrom(const CVARDOFieldInstruction& other);

    CString GetExpectedResult() const;
    void SetExpectedResult(CString result);
    CString GetDeviceType() const;
    void SetDeviceType(CString type);
    CString GetBaud() const;
    void SetBaud(CString baud);
    CString GetCommand() const;
    void SetCommand(CString command);
    CString GetPreCommand() const;
    void SetPreCommand(CString preCommand);
    CString GetValueCount() const;
    void SetValueCount(CString count);
    CString GetHysteresis() const;
    void SetHysteresis(CString hysteresis);
    bool IsChecksum() const { return m_checksum; }
    void SetChecksum(int on) { m_checksum = on == 1; }
    bool IsWrite() const { return m_write; }
    void SetWrite(int on) { m_write = on == 1; }
    bool IsField2() const { return m_field2; }
    void SetField2(int on) { m_field2 = on == 1; }

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    // The fields; in read mode VALUECOUNT and the values at the positions 1 to n, then any
    // others.
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const CVARDOXmlField<CVARDOFieldInstruction> kFields[9];

    bool Fill(IFieldInstruction& field) const;
    bool SendValues(IFieldInstruction& field) const;
    void CountValues();

    zuk::CXmlString m_expectedResult;
    zuk::CXmlString m_deviceType;
    zuk::CXmlString m_baud;
    zuk::CXmlString m_command;
    zuk::CXmlString m_preCommand;
    zuk::CXmlString m_valueCount;
    zuk::CXmlString m_hysteresis;
    zuk::CXmlBool m_checksum;
    zuk::CXmlBool m_write;
    zuk::CXmlBool m_field2;
    CVARDOValueList<CVARDOFieldValueConfig> m_values;
};
