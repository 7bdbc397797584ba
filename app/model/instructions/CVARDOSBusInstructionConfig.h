// Reading a PCD controller over the device's serial S-Bus (type 13): the bus parameters (baud
// code, mode, station, command, register, data count, error count, hysteresis, pre-command)
// and a list of values with name, offset, factor and unit. The settings move to and from the
// server's SBusInstruction object; unit texts become the device's codes through the server
// connection's own unit list. The owning entry's ADDRESS is the instruction's reference.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"
#include "app/model/instructions/CVARDOSBusInstructionValue.h"

#include "afx/CMapStringToPtr.h"
#include "afx/CTypedPtrMap.h"
#include "zukcommon/CXmlString.h"

class CVARDOSBusInstructionConfig : public CVARDOInstruction {
public:
    // The device counts the values in one byte.
    static constexpr int kMostValues = 255;

    CVARDOSBusInstructionConfig() = default;
    ~CVARDOSBusInstructionConfig() override;
    // The ten fields and the values under the keys "1" to n.
    CVARDOSBusInstructionConfig& operator=(const CVARDOSBusInstructionConfig& other);

    // Stores a copy under the value's index, replacing one stored there, and counts the list
    // into VALUECNT; the copy, null on failure.
    CVARDOSBusInstructionValue* ValueAdd(CVARDOSBusInstructionValue value);
    // Removes the value under `index` (no renumbering); an empty text empties the list.
    bool ValueRemove(CString index);
    // The value under the key `position` + 1.
    CVARDOSBusInstructionValue* getValueConfigWithIndex(int position) const;
    // The first value whose index equals the text without regard to case.
    CVARDOSBusInstructionValue* getValueConfigWithIndex(CString index) const;
    // The size in the device: 12, and 6 and the name's length for each counted value.
    int GetInstructionSize() const;
    // `toServer` copies the settings into the server object, otherwise from it (replacing the
    // list); false, logged, when a value is missing or out of the device's range, or a server
    // call fails.
    bool UpdateInterface(ISBusInstruction* sbus, bool toServer);
    // The device's code of a unit text in the server's unit list; 0 for one it does not hold.
    BYTE GetUnit(CString unit) const;
    // The text of a unit code; "???" for a code the list does not hold.
    CString GetUnitCodeFromString(BYTE code) const;

    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    void CopyFrom(const CVARDOSBusInstructionConfig& other);

    CString GetBaud() const { return m_baud.string(); }
    void SetBaud(CString baud) { m_baud = baud.GetString(); }
    CString GetMode() const { return m_mode.string(); }
    void SetMode(CString mode) { m_mode = mode.GetString(); }
    CString GetPcdAdr() const { return m_pcdAddress.string(); }
    void SetPcdAdr(CString address) { m_pcdAddress = address.GetString(); }
    CString GetPcdCmd() const { return m_pcdCommand.string(); }
    void SetPcdCmd(CString command) { m_pcdCommand = command.GetString(); }
    CString GetPcdReg() const { return m_pcdRegister.string(); }
    void SetPcdReg(CString reg) { m_pcdRegister = reg.GetString(); }
    CString GetDataCnt() const { return m_dataCount.string(); }
    void SetDataCnt(CString count) { m_dataCount = count.GetString(); }
    CString GetErrCnt() const { return m_errorCount.string(); }
    void SetErrCnt(CString count) { m_errorCount = count.GetString(); }
    CString GetHysteresis() const { return m_hysteresis.string(); }
    void SetHysteresis(CString hysteresis) { m_hysteresis = hysteresis.GetString(); }
    CString GetPreCmd() const { return m_preCommand.string(); }
    void SetPreCmd(CString command) { m_preCommand = command.GetString(); }
    CString GetValueCnt() const { return m_valueCount.string(); }
    void SetValueCnt(CString count) { m_valueCount = count.GetString(); }
    int GetCountValues() const { return static_cast<int>(m_values.GetCount()); }

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const CVARDOXmlField<CVARDOSBusInstructionConfig> kFields[10];

    // What the device record cannot hold, logged; checked before anything is sent.
    bool FitsTheDevice() const;
    void ToServer(ISBusInstruction& sbus) const;
    void FromServer(ISBusInstruction& sbus);
    void RemoveAllValues();
    void CountValues();
    // Visits the values in the order of their keys' numbers, then any other key.
    template <class Visit> bool ForEachValue(Visit&& visit) const;

    zuk::CXmlString m_baud;
    zuk::CXmlString m_mode;
    zuk::CXmlString m_pcdAddress;
    zuk::CXmlString m_pcdCommand;
    zuk::CXmlString m_pcdRegister;
    zuk::CXmlString m_dataCount;
    zuk::CXmlString m_errorCount;
    zuk::CXmlString m_hysteresis;
    zuk::CXmlString m_preCommand;
    zuk::CXmlString m_valueCount;
    CTypedPtrMap<CMapStringToPtr, CString, CVARDOSBusInstructionValue*> m_values;
};
