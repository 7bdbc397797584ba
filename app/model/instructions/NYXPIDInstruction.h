// The PID controller (type 59): the entries it reads and drives by table id, its factors and
// limits, the actuator kind, the limit monitoring, the anti-seizing program and the valve
// feedback. The device does the control; the instruction holds the 44 settings, moves them to
// and from the server's PID object, and doubles as a PID template (with a name and a
// description that never reach the device).
#pragma once

#include "app/records/CVARDOXmlField.h"
#include "app/model/instructions/CVARDOInstruction.h"

#include "zukcommon/CXmlBool.h"
#include "zukcommon/CXmlDouble.h"
#include "zukcommon/CXmlInteger.h"
#include "zukcommon/CXmlString.h"

class NYXPIDInstruction : public CVARDOInstruction {
public:
    // Every table id that is not 0.
    bool GetAllReferences(CVARDOInstructionEntry& entry, CMapStringToString& references) override;
    // Compares numerically: "07" and " 7" both match an id 7.
    void UpdateInstructionReferencesWithTableId(CVARDOInstructionEntry& entry, CString oldId, CString newId) override;
    CVARDOInstruction* Clone() const override;
    // Leaves the entry's record as it was when the server object refuses a setting.
    bool WriteToWorkTable(IWorkingTableEntry*& entry, int firmwareVersion) override;
    // The type code and the 42 settings; not the name and the description.
    void CopyFrom(const NYXPIDInstruction& other);
    // Applies a template: its settings without the table ids, so the instruction keeps its
    // connections to the entries of its own program.
    void CopySettingsFrom(const NYXPIDInstruction& other);

    // `toServer` copies the 42 settings into the server object, otherwise from it; false, logged,
    // at the first server call that fails (what was copied before stays).
    bool UpdateInterface(INYX_PIDControllerInstruction* pid, bool toServer);

    CString GetName() const { return m_name.string(); }
    void SetName(CString name) { m_name = name.GetString(); }
    CString GetDescription() const { return m_description.string(); }
    void SetDescription(CString description) { m_description = description.GetString(); }
    int GetLookback() const { return m_lookback; }
    void SetLookback(int value) { m_lookback = value; }
    int GetLookahead() const { return m_lookahead; }
    void SetLookahead(int value) { m_lookahead = value; }
    int GetStartStopId() const { return m_ids[kStartStop]; }
    void SetStartStopId(int id) { m_ids[kStartStop] = id; }
    int GetSetPointId() const { return m_ids[kSetPoint]; }
    void SetSetPointId(int id) { m_ids[kSetPoint] = id; }
    int GetActualValueId() const { return m_ids[kActualValue]; }
    void SetActualValueId(int id) { m_ids[kActualValue] = id; }
    int GetTransferFunctionId() const { return m_ids[kTransferFunction]; }
    void SetTransferFunctionId(int id) { m_ids[kTransferFunction] = id; }
    int GetValveOnId() const { return m_ids[kValveOn]; }
    void SetValveOnId(int id) { m_ids[kValveOn] = id; }
    int GetValveOffId() const { return m_ids[kValveOff]; }
    void SetValveOffId(int id) { m_ids[kValveOff] = id; }
    int GetAncillaryId() const { return m_ids[kAncillary]; }
    void SetAncillaryId(int id) { m_ids[kAncillary] = id; }
    int GetOpenSwitchFeedbackId() const { return m_ids[kOpenSwitchFeedback]; }
    void SetOpenSwitchFeedbackId(int id) { m_ids[kOpenSwitchFeedback] = id; }
    int GetCloseSwitchFeedbackId() const { return m_ids[kCloseSwitchFeedback]; }
    void SetCloseSwitchFeedbackId(int id) { m_ids[kCloseSwitchFeedback] = id; }
    int GetPositionFeedbackId() const { return m_ids[kPositionFeedback]; }
    void SetPositionFeedbackId(int id) { m_ids[kPositionFeedback] = id; }
    double GetMaxSetPointValue() const { return m_reals[kMaxSetPointValue]; }
    void SetMaxSetPointValue(double value) { m_reals[kMaxSetPointValue] = value; }
    double GetMinSetPointValue() const { return m_reals[kMinSetPointValue]; }
    void SetMinSetPointValue(double value) { m_reals[kMinSetPointValue] = value; }
    double GetMaxMinOffsetUntilSecurity() const { return m_reals[kMaxMinOffsetUntilSecurity]; }
    void SetMaxMinOffsetUntilSecurity(double value) { m_reals[kMaxMinOffsetUntilSecurity] = value; }
    double GetPFactor() const { return m_reals[kPFactor]; }
    void SetPFactor(double value) { m_reals[kPFactor] = value; }
    double GetIFactor() const { return m_reals[kIFactor]; }
    void SetIFactor(double value) { m_reals[kIFactor] = value; }
    double GetDFactor() const { return m_reals[kDFactor]; }
    void SetDFactor(double value) { m_reals[kDFactor] = value; }
    double GetTotalFactor() const { return m_reals[kTotalFactor]; }
    void SetTotalFactor(double value) { m_reals[kTotalFactor] = value; }
    double GetIntegralOffset() const { return m_reals[kIntegralOffset]; }
    void SetIntegralOffset(double value) { m_reals[kIntegralOffset] = value; }
    double GetOffPos() const { return m_reals[kOffPos]; }
    void SetOffPos(double value) { m_reals[kOffPos] = value; }
    double GetOnPos() const { return m_reals[kOnPos]; }
    void SetOnPos(double value) { m_reals[kOnPos] = value; }
    double GetOverrunPos() const { return m_reals[kOverrunPos]; }
    void SetOverrunPos(double value) { m_reals[kOverrunPos] = value; }
    double GetHysteresis() const { return m_reals[kHysteresis]; }
    void SetHysteresis(double value) { m_reals[kHysteresis] = value; }
    double GetSetPointChange() const { return m_reals[kSetPointChange]; }
    void SetSetPointChange(double value) { m_reals[kSetPointChange] = value; }
    int GetControllerType() const { return m_bytes[kControllerType]; }
    void SetControllerType(int value) { m_bytes[kControllerType] = value; }
    int GetAntiRustProtection() const { return m_bytes[kAntiRustProtection]; }
    void SetAntiRustProtection(int value) { m_bytes[kAntiRustProtection] = value; }
    int GetAntiRustType() const { return m_bytes[kAntiRustType]; }
    void SetAntiRustType(int value) { m_bytes[kAntiRustType] = value; }
    int GetAntiRustRunTime() const { return m_bytes[kAntiRustRunTime]; }
    void SetAntiRustRunTime(int value) { m_bytes[kAntiRustRunTime] = value; }
    bool IsDebug() const { return m_debug; }
    void SetDebug(bool on) { m_debug = on; }
    bool IsMaxSecurityCheckOn() const { return m_aboveMax[kCheckOn]; }
    void SetMaxSecurityCheckOn(bool on) { m_aboveMax[kCheckOn] = on; }
    bool IsMaxSecurityAncillaryOff() const { return m_aboveMax[kAncillaryOff]; }
    void SetMaxSecurityAncillaryOff(bool on) { m_aboveMax[kAncillaryOff] = on; }
    bool IsMaxSecuritySetPointToMin() const { return m_aboveMax[kSetPointToMin]; }
    void SetMaxSecuritySetPointToMin(bool on) { m_aboveMax[kSetPointToMin] = on; }
    bool IsMaxSecuritySetPointToMax() const { return m_aboveMax[kSetPointToMax]; }
    void SetMaxSecuritySetPointToMax(bool on) { m_aboveMax[kSetPointToMax] = on; }
    bool IsMinSecurityCheckOn() const { return m_belowMin[kCheckOn]; }
    void SetMinSecurityCheckOn(bool on) { m_belowMin[kCheckOn] = on; }
    bool IsMinSecurityAncillaryOff() const { return m_belowMin[kAncillaryOff]; }
    void SetMinSecurityAncillaryOff(bool on) { m_belowMin[kAncillaryOff] = on; }
    bool IsMinSecuritySetPointToMin() const { return m_belowMin[kSetPointToMin]; }
    void SetMinSecuritySetPointToMin(bool on) { m_belowMin[kSetPointToMin] = on; }
    bool IsMinSecuritySetPointToMax() const { return m_belowMin[kSetPointToMax]; }
    void SetMinSecuritySetPointToMax(bool on) { m_belowMin[kSetPointToMax] = on; }
    double GetOffAndIdlePos() const { return m_offAndIdlePos; }
    void SetOffAndIdlePos(double value) { m_offAndIdlePos = value; }
    bool IsDriveToOffAndIdlePos() const { return m_driveToOffAndIdlePos; }
    void SetDriveToOffAndIdlePos(bool on) { m_driveToOffAndIdlePos = on; }
    int GetStartOffDelay() const { return m_startOffDelay; }
    void SetStartOffDelay(int value) { m_startOffDelay = value; }
    int GetStartOnDelay() const { return m_startOnDelay; }
    void SetStartOnDelay(int value) { m_startOnDelay = value; }

protected:
    zuk::CXmlHandler* startElementImpl(const StartElementEvent& event) override;
    bool streamElementImpl(std::ostream& stream, std::string tag, int depth) const override;

private:
    // The table ids in their reference order.
    enum Id {
        kStartStop,
        kSetPoint,
        kActualValue,
        kTransferFunction,
        kValveOn,
        kValveOff,
        kAncillary,
        kOpenSwitchFeedback,
        kCloseSwitchFeedback,
        kPositionFeedback,
        kIdCount
    };
    // The doubles in the order they are sent and read back.
    enum Real {
        kMaxSetPointValue,
        kMinSetPointValue,
        kMaxMinOffsetUntilSecurity,
        kPFactor,
        kIFactor,
        kDFactor,
        kTotalFactor,
        kIntegralOffset,
        kOffPos,
        kOnPos,
        kOverrunPos,
        kHysteresis,
        kSetPointChange,
        kRealCount
    };
    // The integers that the device keeps in a byte or four bits, in their send order.
    enum Byte { kControllerType, kAntiRustProtection, kAntiRustType, kAntiRustRunTime, kByteCount };
    // The four flags of one limit's monitoring.
    enum Security { kCheckOn, kAncillaryOff, kSetPointToMin, kSetPointToMax, kSecurityCount };

    static const CVARDOXmlField<NYXPIDInstruction> kFields[44];

    void ToServer(INYX_PIDControllerInstruction& pid) const;
    void FromServer(INYX_PIDControllerInstruction& pid);

    zuk::CXmlString m_name;
    zuk::CXmlString m_description;
    zuk::CXmlInteger m_lookback;
    zuk::CXmlInteger m_lookahead;
    zuk::CXmlInteger m_ids[kIdCount];
    zuk::CXmlDouble m_reals[kRealCount];
    zuk::CXmlInteger m_bytes[kByteCount];
    zuk::CXmlBool m_debug;
    zuk::CXmlBool m_aboveMax[kSecurityCount];
    zuk::CXmlBool m_belowMin[kSecurityCount];
    zuk::CXmlDouble m_offAndIdlePos;
    zuk::CXmlBool m_driveToOffAndIdlePos;
    zuk::CXmlInteger m_startOffDelay;
    zuk::CXmlInteger m_startOnDelay;
};
