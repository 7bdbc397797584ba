// Reading network variables of one node on the device's LON bus (type 28): the node's Neuron
// ID and a list of values, each a variable by index, SNVT type name and name. The type names
// become the device's codes through the document's server root object when a program is sent.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"
#include "app/model/instructions/CVARDOLONBusValueConfig.h"
#include "app/model/instructions/CVARDOValueList.h"

#include "zukcommon/CXmlString.h"

class CVARDOLONBusInstruction : public CVARDOInstruction {
public:
    // What the device record holds: 18 values, each index in one byte.
    static constexpr int kMostValues = 18;
    static constexpr long kHighestIndex = 255;

    CVARDOLONBusInstruction();

    // No values, the Neuron ID "00 00 00 00 00 00".
    bool Initialize();

    CString GetNeuronId() const { return m_neuronId.string(); }
    void SetNeuronId(CString id) { m_neuronId = id.GetString(); }
    int GetValueConfigCount() const { return m_values.Count(); }
    // Takes the value; a missing one or one without id is refused (logged) and stays the
    // caller's.
    bool AddValueConfig(CVARDOLONBusValueConfig* value);
    bool RemoveValueConfigWithId(CString id);
    bool RemoveAllValueConfigs();
    CVARDOLONBusValueConfig* GetValueConfigWithId(CString id) const;
    CVARDOLONBusValueConfig* GetValueConfigWithIndex(CString index) const;
    CVARDOLONBusValueConfig* GetValueConfigFromPosition(CString position) const;

    CVARDOInstruction* Clone() const override;
    // Fails, logged, for more values or a higher index than the device holds, a position
    // without a value and a value the server refuses.
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    // The Neuron ID and copies, with new ids, of the values at the positions 0 to n - 1.
    void CopyFrom(const CVARDOLONBusInstruction& other);

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    bool FitsTheDevice() const;
    bool SendValues(ILONInstruction& lon);

    zuk::CXmlString m_neuronId;
    CVARDOValueList<CVARDOLONBusValueConfig> m_values;
};
