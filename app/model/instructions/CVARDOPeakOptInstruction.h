// The peak-load optimisation (type 53): the device limits the power measured on one of its
// counter inputs by switching a load, with a target power for the high and the low tariff, a
// priority and a switching type (instant off, cycling, or on/off with its minimum and maximum
// times); another entry's value enables it. Held as entered, converted when the server's
// PeakLoadInstruction is filled.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"

#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlString.h"

class CVARDOPeakOptInstruction : public CVARDOInstruction {
public:
    // The device keeps the counter input and the priority in one byte each.
    static constexpr long kHighestByte = 255;

    CVARDOPeakOptInstruction();

    // Counter input "0", priority "1", the times "0", night tariff "0.000", instant off.
    bool Initialize();

    CString GetInput() const { return m_input.string(); }
    void SetInput(CString input) { m_input = input.GetString(); }
    CString GetPriority() const { return m_priority.string(); }
    void SetPriority(CString priority) { m_priority = priority.GetString(); }
    CString GetDayTariff() const { return m_dayTariff.string(); }
    void SetDayTariff(CString power) { m_dayTariff = power.GetString(); }
    CString GetNightTariff() const { return m_nightTariff.string(); }
    void SetNightTariff(CString power) { m_nightTariff = power.GetString(); }
    CString GetMinOnTime() const { return m_minOnTime.string(); }
    void SetMinOnTime(CString seconds) { m_minOnTime = seconds.GetString(); }
    CString GetMinOffTime() const { return m_minOffTime.string(); }
    void SetMinOffTime(CString seconds) { m_minOffTime = seconds.GetString(); }
    CString GetMaxOffTime() const { return m_maxOffTime.string(); }
    void SetMaxOffTime(CString seconds) { m_maxOffTime = seconds.GetString(); }
    CString GetChannelId() const { return m_channelId.string(); }
    void SetChannelId(CString id) { m_channelId = id.GetString(); }
    CString GetChannelName() const { return m_channelName.string(); }
    void SetChannelName(CString name) { m_channelName = name.GetString(); }
    bool IsDirectlyOff() const { return m_directlyOff; }
    void SetDirectlyOff(bool on) { m_directlyOff = on; }
    bool IsSynchronize() const { return m_synchronize; }
    void SetSynchronize(bool on) { m_synchronize = on; }
    bool IsOnOff() const { return m_onOff; }
    void SetOnOff(bool on) { m_onOff = on; }

    // The enabling entry, when its id is a number above 0.
    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    // Refuses, logged, a counter input or a priority outside 0 to 255.
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    void CopyFrom(const CVARDOPeakOptInstruction& other);

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const CVARDOXmlField<CVARDOPeakOptInstruction> kFields[12];

    // The server's name of the first switching type that is on; empty when none is.
    CString TypeText() const;

    zuk::CXmlString m_input;
    zuk::CXmlString m_priority;
    zuk::CXmlString m_dayTariff;
    zuk::CXmlString m_nightTariff;
    zuk::CXmlString m_minOnTime;
    zuk::CXmlString m_minOffTime;
    zuk::CXmlString m_maxOffTime;
    zuk::CXmlString m_channelId;
    zuk::CXmlString m_channelName;
    zuk::CXmlBool m_directlyOff;
    zuk::CXmlBool m_synchronize;
    zuk::CXmlBool m_onOff;
};
