// The value column of the detail record for the instruction kinds that calculate, time, switch,
// send messages or control. Each writer takes the instruction of its kind and gives the column;
// the extended calculator's column is empty without a formula object.
#pragma once

#include "afx/CString.h"

class CVARDOBaseInstruction;
class CVARDOCalculatorInstruction;
class CVARDOHCCounterInstruction;
class CVARDOHxCalcInstruction;
class CVARDOManagerAppCore;
class CVARDOMessageOnCondInstruction;
class CVARDOMultiTimerInstruction;
class CVARDOPeakOptInstruction;
class CVARDOThresholdSwitchInstruction;
class CVARDOTimerInstruction;
class NYXPIDInstruction;
class NYXVARDOCalcExInstruction;

class CVARDOAutoDocLogicDetails {
public:
    static CString Humidity(CVARDOManagerAppCore& app, const CVARDOHxCalcInstruction& humidity);
    // The formula, built from the terms of the instruction's server object; `instruction` may be
    // null. A failing server call raises _com_error.
    static CString CalcEx(const NYXVARDOCalcExInstruction* instruction);
    static CString Calculator(CVARDOManagerAppCore& app, const CVARDOCalculatorInstruction& calculator);
    static CString Timer(CVARDOManagerAppCore& app, const CVARDOTimerInstruction& timer);
    // The switch and the VE24 relay.
    static CString ThresholdSwitch(CVARDOManagerAppCore& app, const CVARDOThresholdSwitchInstruction& threshold);
    static CString HeatMeter(CVARDOManagerAppCore& app, const CVARDOHCCounterInstruction& meter);
    static CString PeakOptimiser(CVARDOManagerAppCore& app, const CVARDOPeakOptInstruction& optimiser);
    static CString MultiTimer(CVARDOManagerAppCore& app, const CVARDOMultiTimerInstruction& timer);
    // The system monitoring and the send-data message.
    static CString Message(CVARDOManagerAppCore& app, const CVARDOBaseInstruction& message);
    static CString MessageOnCondition(CVARDOManagerAppCore& app, const CVARDOMessageOnCondInstruction& message);
    // 36 lines, each a tab, the field and its own line break.
    static CString Pid(CVARDOManagerAppCore& app, const NYXPIDInstruction& pid);
};
