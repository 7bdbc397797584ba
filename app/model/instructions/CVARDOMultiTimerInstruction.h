// The short-time relay function of a device program (type 54): driven by the value of another
// entry (the signal), it switches its output with a start or stop delay, both, as a clock pulse
// or as a wiping pulse. Its two times are constants or the table ids of entries that hold them.
// Resolution and type texts that older files hold in display form are normalised when
// TIME2_IS_ID, the last element, starts.
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"

#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlString.h"

class CVARDOMultiTimerInstruction : public CVARDOInstruction {
public:
    CVARDOMultiTimerInstruction();

    // Signal "0", resolution "DEF_SECONDS", start status "DEF_OFF", type "DEF_START_DELAYED",
    // times "0", neither time an id.
    bool Initialize();

    // The server's EN_MICROTIMER_TYPE of a type name (case ignored); 0 for any other text.
    static int GetMicroTimerType(CString type);
    // The type name of a server type code; empty for any other code.
    static CString GetTypeName(int code);
    // The start status name of the server's state byte (3 direct, 1 on); "DEF_OFF" for any other.
    static CString GetStartStatusName(int state);

    // The owning entry's ADDRESS, the signal and each time that is an id, when above 0.
    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    void CopyFrom(const CVARDOMultiTimerInstruction& other);

    CString GetSignalId() const;
    void SetSignalId(CString id);
    CString GetSignalName() const;
    void SetSignalName(CString name);
    CString GetResolution() const;
    void SetResolution(CString resolution);
    CString GetStartStatus() const;
    void SetStartStatus(CString status);
    CString GetType() const;
    void SetType(CString type);
    CString GetTime1() const;
    void SetTime1(CString time);
    CString GetTime2() const;
    void SetTime2(CString time);
    bool IsTime1Id() const { return m_time1IsId; }
    void SetTime1IsId(bool on) { m_time1IsId = on; }
    bool IsTime2Id() const { return m_time2IsId; }
    void SetTime2IsId(bool on) { m_time2IsId = on; }

    // The element ended: display texts of an older file become their names, whichever
    // elements the file holds.
    bool endElement() override;

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    static const CVARDOXmlField<CVARDOMultiTimerInstruction> kFields[9];

    // Display texts of resolution and type become their names.
    void NormalizeDisplayTexts();

    zuk::CXmlString m_signalId;
    zuk::CXmlString m_signalName;
    zuk::CXmlString m_resolution;
    zuk::CXmlString m_startStatus;
    zuk::CXmlString m_type;
    zuk::CXmlString m_time1;
    zuk::CXmlString m_time2;
    zuk::CXmlBool m_time1IsId;
    zuk::CXmlBool m_time2IsId;
};
