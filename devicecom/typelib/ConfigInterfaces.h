// The dual interfaces of the device configuration objects (GPRS settings, error-message
// behaviour, RSS feeds and their logged data, templates, web-log data points, the global timer
// table) and of the controller and message instructions (PID, heat/cold meter, h-x, peak load,
// the message kinds and the e-mail instruction). Members in slot order after IDispatch, dispatch
// identifiers in comments; a property's get before its put.
#pragma once

#include "devicecom/typelib/TypeLibrary.h"

struct IGPRS_Config : IDispatch {
    STDMETHOD(get_bUseGPRS)(VARIANT* pVal) PURE; // 1
    STDMETHOD(put_bUseGPRS)(VARIANT newVal) PURE;
    STDMETHOD(get_uProxyPort1)(VARIANT* pVal) PURE; // 2
    STDMETHOD(put_uProxyPort1)(VARIANT newVal) PURE;
    STDMETHOD(get_uProxyPort2)(VARIANT* pVal) PURE; // 3
    STDMETHOD(put_uProxyPort2)(VARIANT newVal) PURE;
    STDMETHOD(get_ProviderName)(BSTR* pVal) PURE; // 4
    STDMETHOD(put_ProviderName)(BSTR newVal) PURE;
    STDMETHOD(get_ProviderUser)(BSTR* pVal) PURE; // 5
    STDMETHOD(put_ProviderUser)(BSTR newVal) PURE;
    STDMETHOD(get_ProviderPass)(BSTR* pVal) PURE; // 6
    STDMETHOD(put_ProviderPass)(BSTR newVal) PURE;
    STDMETHOD(get_ProxyTarget1)(BSTR* pVal) PURE; // 7
    STDMETHOD(put_ProxyTarget1)(BSTR newVal) PURE;
    STDMETHOD(get_ProxyTarget2)(BSTR* pVal) PURE; // 8
    STDMETHOD(put_ProxyTarget2)(BSTR newVal) PURE;
    STDMETHOD(get_PreSharedKey)(BSTR* pVal) PURE; // 9
    STDMETHOD(put_PreSharedKey)(BSTR newVal) PURE;

protected:
    ~IGPRS_Config() = default;
};
TYPELIB_INTERFACE_IID(IGPRS_Config);

struct INYXErrorMessageBehaviour : IDispatch {
    STDMETHOD(get_R1)(VARIANT* pVal) PURE; // 1
    STDMETHOD(put_R1)(VARIANT newVal) PURE;
    STDMETHOD(get_Duration1)(VARIANT* pVal) PURE; // 2
    STDMETHOD(put_Duration1)(VARIANT newVal) PURE;
    STDMETHOD(get_R2)(VARIANT* pVal) PURE; // 3
    STDMETHOD(put_R2)(VARIANT newVal) PURE;
    STDMETHOD(get_Duration2)(VARIANT* pVal) PURE; // 4
    STDMETHOD(put_Duration2)(VARIANT newVal) PURE;
    STDMETHOD(get_MessagesPerDay)(VARIANT* pVal) PURE; // 5
    STDMETHOD(put_MessagesPerDay)(VARIANT newVal) PURE;
    STDMETHOD(get_BusRetries)(VARIANT* pVal) PURE; // 6
    STDMETHOD(put_BusRetries)(VARIANT newVal) PURE;
    STDMETHOD(get_BusCyclesUnitilError)(VARIANT* pVal) PURE; // 7
    STDMETHOD(put_BusCyclesUnitilError)(VARIANT newVal) PURE;
    STDMETHOD(get_BusWaitTimes)(VARIANT* pVal) PURE; // 8
    STDMETHOD(put_BusWaitTimes)(VARIANT newVal) PURE;
    STDMETHOD(get_MessageTargets)(VARIANT* pVal) PURE; // 9
    STDMETHOD(put_MessageTargets)(VARIANT newVal) PURE;

protected:
    ~INYXErrorMessageBehaviour() = default;
};
TYPELIB_INTERFACE_IID(INYXErrorMessageBehaviour);

struct INYXRssFeedConfig : IDispatch {
    STDMETHOD(AddCode)(BSTR Code, VARIANT vType, VARIANT vDisplayPos, VARIANT vUnit, VARIANT* bResult) PURE; // 1
    STDMETHOD(get_Count)(VARIANT* pVal) PURE;                                                                // 2
    STDMETHOD(GetCodeAt)
    (VARIANT vPos, BSTR* Code, VARIANT* vType, VARIANT* vDisplayPos, VARIANT* vUnit, VARIANT* bResult) PURE; // 3

protected:
    ~INYXRssFeedConfig() = default;
};
TYPELIB_INTERFACE_IID(INYXRssFeedConfig);

struct INYXRssFeedDataCollection : IDispatch {
    STDMETHOD(get_ValueByIndex)(LONG lIndex, VARIANT* pVal) PURE; // 1

protected:
    ~INYXRssFeedDataCollection() = default;
};
TYPELIB_INTERFACE_IID(INYXRssFeedDataCollection);

struct INYXTemplates : IDispatch {
    STDMETHOD(get_Count)(VARIANT* pVal) PURE; // 1
    STDMETHOD(GetTemplateAt)
    (VARIANT TPos, VARIANT* TNo, VARIANT* TType, VARIANT* TRevision, VARIANT* TXStart, VARIANT* TYStart,
     VARIANT* TXCount, VARIANT* TYCount, VARIANT* TZ, BSTR* TName) PURE; // 2
    STDMETHOD(AddTemplate)
    (VARIANT TNo, VARIANT TType, VARIANT TRevision, VARIANT TXStart, VARIANT TYStart, VARIANT TXCount, VARIANT TYCount,
     VARIANT TZ, BSTR TName) PURE;                  // 3
    STDMETHOD(RemoveTemplateAt)(VARIANT TPos) PURE; // 4
    STDMETHOD(RemoveAll)() PURE;                    // 5

protected:
    ~INYXTemplates() = default;
};
TYPELIB_INTERFACE_IID(INYXTemplates);

struct IWeblogdatapoints : IDispatch {
    STDMETHOD(get_Count)(VARIANT* pVal) PURE; // 1
    STDMETHOD(put_Count)(VARIANT newVal) PURE;
    STDMETHOD(get_Logcycle)(VARIANT* pVal) PURE; // 2
    STDMETHOD(put_Logcycle)(VARIANT newVal) PURE;
    STDMETHOD(GetDataPointAt)(VARIANT pos, VARIANT* ID, VARIANT* Unit, VARIANT* Type, BSTR* DisplayName) PURE; // 3
    STDMETHOD(SetDataPointAt)(VARIANT pos, VARIANT ID, VARIANT Unit, VARIANT Type, BSTR DisplayName) PURE;     // 4
    STDMETHOD(get_WebLogMemSize)(VARIANT* pVal) PURE;                                                          // 5

protected:
    ~IWeblogdatapoints() = default;
};
TYPELIB_INTERFACE_IID(IWeblogdatapoints);

struct IGlobalTimerTable : IDispatch {
    STDMETHOD(get_Count)(VARIANT* pVal) PURE; // 1
    STDMETHOD(put_Count)(VARIANT newVal) PURE;
    STDMETHOD(get_Time)(VARIANT pos, VARIANT* pVal) PURE; // 2
    STDMETHOD(put_Time)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_Value)(VARIANT pos, VARIANT* pVal) PURE; // 3
    STDMETHOD(put_Value)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_ID)(VARIANT pos, VARIANT* pVal) PURE; // 4
    STDMETHOD(put_ID)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_Name)(VARIANT pos, BSTR* pVal) PURE; // 5
    STDMETHOD(put_Name)(VARIANT pos, BSTR newVal) PURE;
    STDMETHOD(get_Monday)(VARIANT pos, VARIANT* pVal) PURE; // 6
    STDMETHOD(put_Monday)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_Tuesday)(VARIANT pos, VARIANT* pVal) PURE; // 7
    STDMETHOD(put_Tuesday)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_Wednesday)(VARIANT pos, VARIANT* pVal) PURE; // 8
    STDMETHOD(put_Wednesday)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_Thursday)(VARIANT pos, VARIANT* pVal) PURE; // 9
    STDMETHOD(put_Thursday)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_Friday)(VARIANT pos, VARIANT* pVal) PURE; // 10
    STDMETHOD(put_Friday)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_Saturday)(VARIANT pos, VARIANT* pVal) PURE; // 11
    STDMETHOD(put_Saturday)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_Sunday)(VARIANT pos, VARIANT* pVal) PURE; // 12
    STDMETHOD(put_Sunday)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_S1)(VARIANT pos, VARIANT* pVal) PURE; // 13
    STDMETHOD(put_S1)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_S2)(VARIANT pos, VARIANT* pVal) PURE; // 14
    STDMETHOD(put_S2)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_S3)(VARIANT pos, VARIANT* pVal) PURE; // 15
    STDMETHOD(put_S3)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_S4)(VARIANT pos, VARIANT* pVal) PURE; // 16
    STDMETHOD(put_S4)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_S5)(VARIANT pos, VARIANT* pVal) PURE; // 17
    STDMETHOD(put_S5)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_S6)(VARIANT pos, VARIANT* pVal) PURE; // 18
    STDMETHOD(put_S6)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_S7)(VARIANT pos, VARIANT* pVal) PURE; // 19
    STDMETHOD(put_S7)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_S8)(VARIANT pos, VARIANT* pVal) PURE; // 20
    STDMETHOD(put_S8)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(get_S9)(VARIANT pos, VARIANT* pVal) PURE; // 21
    STDMETHOD(put_S9)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(FreeNameSpace)(VARIANT* vFree) PURE;      // 22
    STDMETHOD(get_FirmwareVersion)(VARIANT* pVal) PURE; // 23
    STDMETHOD(put_FirmwareVersion)(VARIANT newVal) PURE;

protected:
    ~IGlobalTimerTable() = default;
};
TYPELIB_INTERFACE_IID(IGlobalTimerTable);

struct INYX_PIDControllerInstruction : IDispatch {
    STDMETHOD(get_StartStopID)(VARIANT* pVal) PURE; // 1
    STDMETHOD(put_StartStopID)(VARIANT newVal) PURE;
    STDMETHOD(GetSecurityValueAboveMax)
    (VARIANT_BOOL* AncillaryOff, VARIANT_BOOL* SetpointToMin, VARIANT_BOOL* SetpointToMax,
     VARIANT_BOOL* SecurityOn) PURE; // 2
    STDMETHOD(SetSecurityValueAboveMax)
    (VARIANT_BOOL AncillaryOff, VARIANT_BOOL SetpointToMin, VARIANT_BOOL SetpointToMax,
     VARIANT_BOOL SecurityOn) PURE; // 3
    STDMETHOD(GetSecurityValueBelowMin)
    (VARIANT_BOOL* AncillaryOff, VARIANT_BOOL* SetpointToMin, VARIANT_BOOL* SetpointToMax,
     VARIANT_BOOL* SecurityOn) PURE; // 4
    STDMETHOD(SetSecurityValueBelowMin)
    (VARIANT_BOOL AncillaryOff, VARIANT_BOOL SetpointToMin, VARIANT_BOOL SetpointToMax,
     VARIANT_BOOL SecurityOn) PURE;                // 5
    STDMETHOD(get_SetPointID)(VARIANT* pVal) PURE; // 6
    STDMETHOD(put_SetPointID)(VARIANT newVal) PURE;
    STDMETHOD(get_ActualValueID)(VARIANT* pVal) PURE; // 7
    STDMETHOD(put_ActualValueID)(VARIANT newVal) PURE;
    STDMETHOD(get_MaxSetPointValue)(VARIANT* pVal) PURE; // 8
    STDMETHOD(put_MaxSetPointValue)(VARIANT newVal) PURE;
    STDMETHOD(get_MinSetPointValue)(VARIANT* pVal) PURE; // 9
    STDMETHOD(put_MinSetPointValue)(VARIANT newVal) PURE;
    STDMETHOD(get_MaxMinOffsetUntilSecurity)(VARIANT* pVal) PURE; // 10
    STDMETHOD(put_MaxMinOffsetUntilSecurity)(VARIANT newVal) PURE;
    STDMETHOD(get_PFactor)(VARIANT* pVal) PURE; // 11
    STDMETHOD(put_PFactor)(VARIANT newVal) PURE;
    STDMETHOD(get_IFactor)(VARIANT* pVal) PURE; // 12
    STDMETHOD(put_IFactor)(VARIANT newVal) PURE;
    STDMETHOD(get_DFactor)(VARIANT* pVal) PURE; // 13
    STDMETHOD(put_DFactor)(VARIANT newVal) PURE;
    STDMETHOD(get_TotalFactor)(VARIANT* pVal) PURE; // 14
    STDMETHOD(put_TotalFactor)(VARIANT newVal) PURE;
    STDMETHOD(get_IntegralOffset)(VARIANT* pVal) PURE; // 15
    STDMETHOD(put_IntegralOffset)(VARIANT newVal) PURE;
    STDMETHOD(get_ControllerType)(VARIANT* pVal) PURE; // 16
    STDMETHOD(put_ControllerType)(VARIANT newVal) PURE;
    STDMETHOD(get_ValveOnId)(VARIANT* pVal) PURE; // 17
    STDMETHOD(put_ValveOnId)(VARIANT newVal) PURE;
    STDMETHOD(get_ValveOffID)(VARIANT* pVal) PURE; // 18
    STDMETHOD(put_ValveOffID)(VARIANT newVal) PURE;
    STDMETHOD(get_AncillaryId)(VARIANT* pVal) PURE; // 19
    STDMETHOD(put_AncillaryId)(VARIANT newVal) PURE;
    STDMETHOD(get_OffPos)(VARIANT* pVal) PURE; // 20
    STDMETHOD(put_OffPos)(VARIANT newVal) PURE;
    STDMETHOD(get_OnPos)(VARIANT* pVal) PURE; // 21
    STDMETHOD(put_OnPos)(VARIANT newVal) PURE;
    STDMETHOD(get_Hysteresis)(VARIANT* pVal) PURE; // 22
    STDMETHOD(put_Hysteresis)(VARIANT newVal) PURE;
    STDMETHOD(get_OverRunPos)(VARIANT* pVal) PURE; // 23
    STDMETHOD(put_OverRunPos)(VARIANT newVal) PURE;
    STDMETHOD(get_AntiRustProtection)(VARIANT* pVal) PURE; // 24
    STDMETHOD(put_AntiRustProtection)(VARIANT newVal) PURE;
    STDMETHOD(get_AntiRustType)(VARIANT* pVal) PURE; // 25
    STDMETHOD(put_AntiRustType)(VARIANT newVal) PURE;
    STDMETHOD(get_AntiRustRuntime)(VARIANT* pVal) PURE; // 26
    STDMETHOD(put_AntiRustRuntime)(VARIANT newVal) PURE;
    STDMETHOD(get_Debug)(VARIANT* pVal) PURE; // 27
    STDMETHOD(put_Debug)(VARIANT newVal) PURE;
    STDMETHOD(get_TransferFunctionID)(VARIANT* pVal) PURE; // 28
    STDMETHOD(put_TransferFunctionID)(VARIANT newVal) PURE;
    STDMETHOD(get_SetPointChange)(VARIANT* pVal) PURE; // 29
    STDMETHOD(put_SetPointChange)(VARIANT newVal) PURE;
    STDMETHOD(get_CamSwitchOpenFeedbackID)(VARIANT* pVal) PURE; // 30
    STDMETHOD(put_CamSwitchOpenFeedbackID)(VARIANT newVal) PURE;
    STDMETHOD(get_CamSwitchCloseFeedbackID)(VARIANT* pVal) PURE; // 31
    STDMETHOD(put_CamSwitchCloseFeedbackID)(VARIANT newVal) PURE;
    STDMETHOD(get_PositionFeedbackID)(VARIANT* pVal) PURE; // 32
    STDMETHOD(put_PositionFeedbackID)(VARIANT newVal) PURE;
    STDMETHOD(SetDriveToOffAndIdlePos)(VARIANT_BOOL Drive, VARIANT pos) PURE;   // 33
    STDMETHOD(GetDriveToOffAndIdlePos)(VARIANT_BOOL* Drive, VARIANT* pos) PURE; // 34
    STDMETHOD(get_StartOnDelay)(VARIANT* pVal) PURE;                            // 35
    STDMETHOD(put_StartOnDelay)(VARIANT newVal) PURE;
    STDMETHOD(get_StartOffDelay)(VARIANT* pVal) PURE; // 36
    STDMETHOD(put_StartOffDelay)(VARIANT newVal) PURE;
    STDMETHOD(get_Lookahead)(VARIANT* pVal) PURE; // 37
    STDMETHOD(put_Lookahead)(VARIANT newVal) PURE;
    STDMETHOD(get_LookBack)(VARIANT* pVal) PURE; // 38
    STDMETHOD(put_LookBack)(VARIANT newVal) PURE;

protected:
    ~INYX_PIDControllerInstruction() = default;
};
TYPELIB_INTERFACE_IID(INYX_PIDControllerInstruction);

struct IHeatColdMeterInstruction : IDispatch {
    STDMETHOD(get_Cp)(VARIANT* pVal) PURE; // 1
    STDMETHOD(put_Cp)(VARIANT newVal) PURE;
    STDMETHOD(get_FlowTemperatureID)(VARIANT* pVal) PURE; // 2
    STDMETHOD(put_FlowTemperatureID)(VARIANT newVal) PURE;
    STDMETHOD(get_ReturnTemperatureID)(VARIANT* pVal) PURE; // 3
    STDMETHOD(put_ReturnTemperatureID)(VARIANT newVal) PURE;
    STDMETHOD(get_CpLatent)(VARIANT* pVal) PURE; // 4
    STDMETHOD(put_CpLatent)(VARIANT newVal) PURE;
    STDMETHOD(get_TLatent_Start)(VARIANT* pVal) PURE; // 5
    STDMETHOD(put_TLatent_Start)(VARIANT newVal) PURE;
    STDMETHOD(get_TLatent_End)(VARIANT* pVal) PURE; // 6
    STDMETHOD(put_TLatent_End)(VARIANT newVal) PURE;
    STDMETHOD(get_CurrentPower)(VARIANT* pVal) PURE; // 7
    STDMETHOD(put_CurrentPower)(VARIANT newVal) PURE;
    STDMETHOD(get_HeatMeter)(VARIANT* pVal) PURE; // 8
    STDMETHOD(put_HeatMeter)(VARIANT newVal) PURE;
    STDMETHOD(get_IDCurentPower)(VARIANT* pVal) PURE; // 9
    STDMETHOD(put_IDCurentPower)(VARIANT newVal) PURE;
    STDMETHOD(get_VirtualCounter)(VARIANT* pVal) PURE; // 10
    STDMETHOD(put_VirtualCounter)(VARIANT newVal) PURE;
    STDMETHOD(get_UseVirtualCounter)(VARIANT* pVal) PURE; // 11
    STDMETHOD(put_UseVirtualCounter)(VARIANT newVal) PURE;
    STDMETHOD(get_perHour)(VARIANT* pVal) PURE; // 12
    STDMETHOD(put_perHour)(VARIANT newVal) PURE;

protected:
    ~IHeatColdMeterInstruction() = default;
};
TYPELIB_INTERFACE_IID(IHeatColdMeterInstruction);

struct IHXInstruction : IDispatch {
    STDMETHOD(get_AddressTemp1)(VARIANT* pVal) PURE; // 1
    STDMETHOD(put_AddressTemp1)(VARIANT newVal) PURE;
    STDMETHOD(get_AddressTemp2)(VARIANT* pVal) PURE; // 2
    STDMETHOD(put_AddressTemp2)(VARIANT newVal) PURE;
    STDMETHOD(get_AddressHum1)(VARIANT* pVal) PURE; // 3
    STDMETHOD(put_AddressHum1)(VARIANT newVal) PURE;
    STDMETHOD(get_AddressHum2)(VARIANT* pVal) PURE; // 4
    STDMETHOD(put_AddressHum2)(VARIANT newVal) PURE;
    STDMETHOD(SetSystemPressure)(VARIANT Pressure, VARIANT IsId) PURE;   // 5
    STDMETHOD(GetSystemPressure)(VARIANT* Pressure, VARIANT* IsId) PURE; // 6
    STDMETHOD(get_CriticalHumity)(VARIANT* pVal) PURE;                   // 7
    STDMETHOD(put_CriticalHumity)(VARIANT newVal) PURE;

protected:
    ~IHXInstruction() = default;
};
TYPELIB_INTERFACE_IID(IHXInstruction);

struct IPeakLoadInstruction : IDispatch {
    STDMETHOD(get_Type)(BSTR* pVal) PURE; // 1
    STDMETHOD(put_Type)(BSTR newVal) PURE;
    STDMETHOD(get_Counter)(VARIANT* pVal) PURE; // 2
    STDMETHOD(put_Counter)(VARIANT newVal) PURE;
    STDMETHOD(get_Priority)(VARIANT* pVal) PURE; // 3
    STDMETHOD(put_Priority)(VARIANT newVal) PURE;
    STDMETHOD(get_HT_Target)(VARIANT* pVal) PURE; // 4
    STDMETHOD(put_HT_Target)(VARIANT newVal) PURE;
    STDMETHOD(get_NT_Target)(VARIANT* pVal) PURE; // 5
    STDMETHOD(put_NT_Target)(VARIANT newVal) PURE;
    STDMETHOD(get_MinOnTime)(VARIANT* pVal) PURE; // 6
    STDMETHOD(put_MinOnTime)(VARIANT newVal) PURE;
    STDMETHOD(get_MaxOffTime)(VARIANT* pVal) PURE; // 7
    STDMETHOD(put_MaxOffTime)(VARIANT newVal) PURE;
    STDMETHOD(get_MinOffTime)(VARIANT* pVal) PURE; // 8
    STDMETHOD(put_MinOffTime)(VARIANT newVal) PURE;
    STDMETHOD(get_ID_Enable)(VARIANT* pVal) PURE; // 9
    STDMETHOD(put_ID_Enable)(VARIANT newVal) PURE;

protected:
    ~IPeakLoadInstruction() = default;
};
TYPELIB_INTERFACE_IID(IPeakLoadInstruction);

struct IMsgOnCondInstruction : IDispatch {
    STDMETHOD(get_ValueID)(VARIANT* pVal) PURE; // 1
    STDMETHOD(put_ValueID)(VARIANT newVal) PURE;
    STDMETHOD(get_Treshhold)(VARIANT* pVal) PURE; // 2
    STDMETHOD(put_Treshhold)(VARIANT newVal) PURE;
    STDMETHOD(get_CompareOperator)(VARIANT* pVal) PURE; // 3
    STDMETHOD(put_CompareOperator)(VARIANT newVal) PURE;
    STDMETHOD(get_MessageTxt)(BSTR* pVal) PURE; // 4
    STDMETHOD(put_MessageTxt)(BSTR newVal) PURE;
    STDMETHOD(get_Severity)(EN_SEVERITY_LEVEL* pVal) PURE; // 5
    STDMETHOD(put_Severity)(EN_SEVERITY_LEVEL newVal) PURE;
    STDMETHOD(get_LineType)(EN_LINE_TYPE* pVal) PURE; // 6
    STDMETHOD(put_LineType)(EN_LINE_TYPE newVal) PURE;
    STDMETHOD(get_WriteHeader)(VARIANT* pVal) PURE; // 7
    STDMETHOD(put_WriteHeader)(VARIANT newVal) PURE;
    STDMETHOD(get_WorkingOrder)(VARIANT* pVal) PURE; // 8
    STDMETHOD(put_WorkingOrder)(VARIANT newVal) PURE;

protected:
    ~IMsgOnCondInstruction() = default;
};
TYPELIB_INTERFACE_IID(IMsgOnCondInstruction);

struct IEmailInstruction : IDispatch {
    STDMETHOD(get_ValueID)(VARIANT* pVal) PURE; // 1
    STDMETHOD(put_ValueID)(VARIANT newVal) PURE;
    STDMETHOD(get_Treshhold)(VARIANT* pVal) PURE; // 2
    STDMETHOD(put_Treshhold)(VARIANT newVal) PURE;
    STDMETHOD(get_CompareOperator)(VARIANT* pVal) PURE; // 3
    STDMETHOD(put_CompareOperator)(VARIANT newVal) PURE;
    STDMETHOD(get_MessageTxt)(BSTR* pVal) PURE; // 4
    STDMETHOD(put_MessageTxt)(BSTR newVal) PURE;

protected:
    ~IEmailInstruction() = default;
};
TYPELIB_INTERFACE_IID(IEmailInstruction);

struct ISMSInstruction : IDispatch {
protected:
    ~ISMSInstruction() = default;
};
TYPELIB_INTERFACE_IID(ISMSInstruction);

struct IMsgOnDataInstruction : IDispatch {
    STDMETHOD(get_LineType)(EN_LINE_TYPE* pVal) PURE; // 1
    STDMETHOD(put_LineType)(EN_LINE_TYPE newVal) PURE;

protected:
    ~IMsgOnDataInstruction() = default;
};
TYPELIB_INTERFACE_IID(IMsgOnDataInstruction);

struct IMsgOnWorkingInstruction : IDispatch {
    STDMETHOD(get_LineType)(EN_LINE_TYPE* pVal) PURE; // 1
    STDMETHOD(put_LineType)(EN_LINE_TYPE newVal) PURE;

protected:
    ~IMsgOnWorkingInstruction() = default;
};
TYPELIB_INTERFACE_IID(IMsgOnWorkingInstruction);
