// Thermal power and energy from a flow temperature, a return temperature and a flow, for
// heating and cooling (types 52, power calculator, and 56, heat meter; one class for both).
// The temperature ids are table ids held as text; they go to the server as 32-bit numbers, so
// that an id the device cannot hold is refused rather than cut to another entry's.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"

#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlInteger.h"
#include "zukcommon/CXmlString.h"

class CVARDOHCCounterInstruction : public CVARDOInstruction {
public:
    // The two temperature ids when above 0.
    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    // The current-power setting first: the server takes the others only after it.
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    // Every field but the two temperature names.
    void CopyFrom(const CVARDOHCCounterInstruction& other);

    CString GetFlowTempId() const;
    void SetFlowTempId(CString id);
    CString GetReturnTempId() const;
    void SetReturnTempId(CString id);
    CString GetFlowTempName() const;
    void SetFlowTempName(CString name);
    CString GetReturnTempName() const;
    void SetReturnTempName(CString name);
    CString GetHeatCapacity() const;
    void SetHeatCapacity(CString capacity);
    CString GetCurrentPower() const;
    void SetCurrentPower(CString on);
    int GetIdPower() const { return m_idPower; }
    void SetIdPower(int id) { m_idPower = id; }
    int GetVirtualCounter() const { return m_virtualCounter; }
    void SetVirtualCounter(int counter) { m_virtualCounter = counter; }
    bool IsPerHour() const { return m_perHour; }
    void SetPerHour(bool on) { m_perHour = on; }
    bool IsHeatMeter() const { return m_heatMeter; }
    void SetHeatMeter(bool on) { m_heatMeter = on; }
    bool IsVirtualInput() const { return m_virtualInput; }
    void SetVirtualInput(bool on) { m_virtualInput = on; }

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const CVARDOXmlField<CVARDOHCCounterInstruction> kFields[11];

    void Fill(IHeatColdMeterInstruction& meter) const;

    zuk::CXmlString m_flowTempId;
    zuk::CXmlString m_returnTempId;
    zuk::CXmlString m_flowTempName;
    zuk::CXmlString m_returnTempName;
    zuk::CXmlString m_heatCapacity;
    zuk::CXmlString m_currentPower;
    zuk::CXmlInteger m_idPower;
    zuk::CXmlInteger m_virtualCounter;
    zuk::CXmlBool m_perHour;
    zuk::CXmlBool m_heatMeter;
    zuk::CXmlBool m_virtualInput;
};
