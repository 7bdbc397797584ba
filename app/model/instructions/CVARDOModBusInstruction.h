// Reading a Modbus RTU station (type 11): the request's parameters as the editors enter them,
// mostly display texts, and the values of the answer. Texts become codes only when the server's
// ModBusInstruction object is filled; a function or value type text outside its table is
// refused there, before anything is sent.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"
#include "app/model/instructions/CVARDOModBusValueList.h"

#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlInteger.h"
#include "zukcommon/CXmlString.h"

class CVARDOModBusInstruction : public CVARDOInstruction {
public:
    CVARDOModBusInstruction();
    ~CVARDOModBusInstruction() override;

    // No value configurations; address "1", word size "1", baud "9600", function
    // "[0x03] Read Holding Registers", parity "Even[E]", transport "DEF_FIELD1", the rest 0.
    bool Initialize();

    // The function code of a display text (case ignored); 0 for a text of no function.
    static int GetFunctionFromText(CString text);
    // Whether the code is one of the functions of the table.
    static bool IsFunctionCode(int code);
    // 'N', 'E', 'O' or '2' of a parity text (case ignored); 'N' for any other.
    static char GetParityFromText(CString text);
    // '0', '1' or '2' of a transport layer name (case ignored); '0' for any other.
    static char GetTransportLayerFromText(CString text);
    // The display text of a function code (active language); empty for a code of no function.
    static CString GetFunctionText(int code);
    // The text of a parity letter; "None[N]" for any other byte.
    static CString GetParityText(char letter);
    // The name of a transport layer, given as 0 to 2 or '0' to '2'; "DEF_FIELD1" for any other.
    static CString GetTransportLayerText(char layer);
    // 0 to 7 of a value type text (case ignored); -1 for any other.
    static int GetValueTypeFromText(CString text);

    // Takes the configuration and sets VALUECOUNT to the number held; a missing one or one
    // without id is refused (logged) and stays the caller's.
    bool AddValueConfig(CVARDOModBusValueConfig* config);
    bool RemoveAllValueConfigs();
    bool RemoveValueConfigWithId(CString id);
    CVARDOModBusValueConfig* getValueConfigWithId(CString id) const;
    CVARDOModBusValueConfig* getValueConfigWithIndex(CString index) const;
    int GetValueConfigCount() const { return m_values.Count(); }
    // The settings and value definitions into the server's object of a test read; false, logged,
    // when a value position is missing.
    bool FillTestInstruction(IModBusInstruction& modbus) const { return Fill(modbus, GetFunctionFromText(GetFunction())); }
    const CVARDOModBusValueList& GetValueConfigs() const { return m_values; }

    // The owning entry's ADDRESS when it is a positive number.
    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    // Every field and copies (new ids) of the configurations at the positions 1 to n.
    void CopyFrom(const CVARDOModBusInstruction& other);

    int IsInvertedValue() const { return m_invertedValue ? 1 : 0; }
    void SetInvertedValue(int on) { m_invertedValue = on == 1; }
    CString GetAddress() const;
    void SetAddress(CString address);
    CString GetFunction() const;
    void SetFunction(CString function);
    CString GetWordSize() const;
    void SetWordSize(CString wordSize);
    CString GetBaud() const;
    void SetBaud(CString baud);
    CString GetParity() const;
    void SetParity(CString parity);
    CString GetValueCount() const;
    void SetValueCount(CString count);
    CString GetTransportLayer() const;
    void SetTransportLayer(CString layer);
    CString GetParameterIndex() const;
    void SetParameterIndex(CString index);
    int GetPreCommand() const { return m_preCommand; }
    void SetPreCommand(int preCommand) { m_preCommand = preCommand; }
    CString GetHysteresis() const;
    void SetHysteresis(CString hysteresis);

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    // The fields, then the configurations at the positions 1 to n, then any others.
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const CVARDOXmlField<CVARDOModBusInstruction> kFields[11];

    bool Fill(IModBusInstruction& modbus, int functionCode) const;
    void CountValues();

    zuk::CXmlBool m_invertedValue;
    zuk::CXmlString m_address;
    zuk::CXmlString m_function;
    zuk::CXmlString m_wordSize;
    zuk::CXmlString m_baud;
    zuk::CXmlString m_parity;
    zuk::CXmlString m_valueCount;
    zuk::CXmlString m_transportLayer;
    zuk::CXmlString m_parameterIndex;
    zuk::CXmlInteger m_preCommand;
    zuk::CXmlString m_hysteresis;
    CVARDOModBusValueList m_values;
};
