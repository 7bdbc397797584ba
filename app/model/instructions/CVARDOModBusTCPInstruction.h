// Reading a Modbus TCP station (type 12): the request's parameters as numbers, the station's
// IP address and port, and the values of the answer. The element is written without TYPE and
// read whole by this class; the entry that holds the instruction hands it the element. It
// fills the server's ModbusTCPInstruction object, and a device's program reads back into it.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"
#include "app/model/instructions/CVARDOModBusValueList.h"

#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlDouble.h"
#include "zukcommon/CXmlInteger.h"
#include "zukcommon/CXmlString.h"

class CVARDOModBusTCPInstruction : public CVARDOInstruction {
public:
    CVARDOModBusTCPInstruction() = default;
    ~CVARDOModBusTCPInstruction() override;

    // 0 to 7 of a value type text (case ignored); -1 for any other.
    static int GetValueTypeFromText(CString text);

    // INSTRUCTION makes the object the handler of its children, which it reads all itself.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override;
    // The element without TYPE: the fields, then the configurations at the positions 1 to n,
    // then any others.
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override;

    // Takes the configuration and sets VALUECOUNT to the number held; a missing one or one
    // without id is refused (logged) and stays the caller's.
    bool AddValueConfig(CVARDOModBusValueConfig* config);
    bool RemoveAllValueConfigs();
    CVARDOModBusValueConfig* getValueConfigWithIndex(CString index) const;
    int GetValueConfigCount() const { return m_values.Count(); }
    const CVARDOModBusValueList& GetValueConfigs() const { return m_values; }

    // The owning entry's ADDRESS when it is a positive number.
    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    // Every field but the signal's, and copies (new ids) of the configurations at the
    // positions 1 to n.
    void CopyFrom(const CVARDOModBusTCPInstruction& other);

    // Fills a server object; false, logged, for a function the station has no code for, an
    // address that is not four numbers 0 to 255 separated by points, an unknown value type, or
    // a missing position.
    bool CreateAndFillWorkingTableEntry(CComPtr<IModbusTCPInstruction> modbus);
    // Takes the server object's settings and adds its values, their unit texts from `root`.
    bool ReadFromInstructionInterface(CComPtr<IModbusTCPInstruction> modbus, CComPtr<IVardo> root);

    bool IsInvertedValue() const { return m_invertedValue; }
    void SetInvertedValue(bool on) { m_invertedValue = on; }
    int GetSubAddress() const { return m_subAddress; }
    void SetSubAddress(int subAddress) { m_subAddress = subAddress; }
    int GetPort() const { return m_port; }
    void SetPort(int port) { m_port = port; }
    int GetSignalId() const { return m_signalId; }
    void SetSignalId(int id) { m_signalId = id; }
    CString GetSignalName() const;
    void SetSignalName(CString name);
    CString GetIpAddress() const;
    void SetIpAddress(CString address);
    int GetFunction() const { return m_function; }
    void SetFunction(int function) { m_function = function; }
    int GetWordSize() const { return m_wordSize; }
    void SetWordSize(int wordSize) { m_wordSize = wordSize; }
    int GetValueCount() const { return m_valueCount; }
    void SetValueCount(int count) { m_valueCount = count; }
    int GetParamIndex() const { return m_paramIndex; }
    void SetParamIndex(int index) { m_paramIndex = index; }
    int GetPreCommand() const { return m_preCommand; }
    void SetPreCommand(int preCommand) { m_preCommand = preCommand; }
    double GetHysteresis() const { return m_hysteresis; }
    void SetHysteresis(double hysteresis) { m_hysteresis = hysteresis; }
    int GetDataFormat() const { return m_dataFormat; }
    void SetDataFormat(int format) { m_dataFormat = format; }
    int GetByteOrder() const { return m_byteOrder; }
    void SetByteOrder(int order) { m_byteOrder = order; }

private:
    static const CVARDOXmlField<CVARDOModBusTCPInstruction> kFields[14];

    bool CanSend() const;
    void ReadValues(IModbusTCPInstruction& modbus, IVardo& root, int count);

    zuk::CXmlBool m_invertedValue{false};
    zuk::CXmlInteger m_subAddress{255};
    zuk::CXmlInteger m_port{502};
    zuk::CXmlInteger m_signalId{0};
    zuk::CXmlString m_signalName;
    zuk::CXmlString m_ipAddress;
    zuk::CXmlInteger m_function{3};
    zuk::CXmlInteger m_wordSize{1};
    zuk::CXmlInteger m_valueCount{1};
    zuk::CXmlInteger m_paramIndex{0};
    zuk::CXmlInteger m_preCommand{0};
    zuk::CXmlDouble m_hysteresis{0.0};
    zuk::CXmlInteger m_dataFormat{2};
    zuk::CXmlInteger m_byteOrder{0};
    CVARDOModBusValueList m_values;
};
