// The dual interfaces of the device program objects in the type library VARDOINTERFACELib: the
// working table and its entries, the calculator, state, switch and timer instructions. Members in
// slot order after IDispatch; a property's get comes before its put.
#pragma once

#include "devicecom/typelib/TypeLibrary.h"

// Vtable contract for a single working-table entry. The three IUnknown and four IDispatch slots
// come first, so get_ID is slot 7 counted from 0, put_ID slot 8, get_Type slot 9. A compiled
// client calls by these numbers, so a member inserted, removed or moved here sends its calls to
// the wrong function without a compile error.
struct IWorkingTableEntry : IDispatch {
    STDMETHOD(get_ID)(VARIANT* pVal) PURE;
    STDMETHOD(put_ID)(VARIANT newVal) PURE;
    // The kind has no put: it is changed through SetType further down, which reports its outcome
    // in bResult besides the HRESULT.
    STDMETHOD(get_Type)(WorkingTableType* pVal) PURE;
    STDMETHOD(get_Property)(VARIANT* pVal) PURE;
    STDMETHOD(put_Property)(VARIANT newVal) PURE;
    // By the COM rules the caller frees the returned string with SysFreeString, while a string
    // passed to the put stays the caller's own.
    STDMETHOD(get_Name)(BSTR* pVal) PURE;
    STDMETHOD(put_Name)(BSTR newVal) PURE;
    // Text without a put of its own: the unit is set by its code through SetUnit, and GetUnit
    // returns code and text together.
    STDMETHOD(get_Unit)(BSTR* pVal) PURE;
    STDMETHOD(get_Address)(VARIANT* pVal) PURE;
    STDMETHOD(put_Address)(VARIANT newVal) PURE;
    STDMETHOD(get_StartTime)(VARIANT* pVal) PURE;
    STDMETHOD(put_StartTime)(VARIANT newVal) PURE;
    STDMETHOD(get_Cycle)(VARIANT* pVal) PURE;
    STDMETHOD(put_Cycle)(VARIANT newVal) PURE;
    STDMETHOD(get_MicroCycle)(VARIANT* pVal) PURE;
    STDMETHOD(put_MicroCycle)(VARIANT newVal) PURE;
    STDMETHOD(get_Value)(VARIANT* pVal) PURE;
    STDMETHOD(SetGraphicsPos)(VARIANT X, VARIANT Y, VARIANT Z, VARIANT LCD) PURE;
    STDMETHOD(GetGraphicsPos)(VARIANT* X, VARIANT* Y, VARIANT* Z, VARIANT* LCD) PURE;
    // Typed as IUnknown because the instruction interfaces below share no base beyond IDispatch.
    // The caller queries the returned pointer for the one it needs and releases it when done.
    STDMETHOD(get_Instruction)(IUnknown** pVal) PURE;
    STDMETHOD(put_Instruction)(IUnknown* newVal) PURE;
    STDMETHOD(SetUnit)(VARIANT UnitCode, VARIANT* bResult) PURE;
    STDMETHOD(GetUnit)(VARIANT* UnitCode, BSTR* Unit) PURE;
    STDMETHOD(get_CycleType)(VARIANT* pVal) PURE;
    STDMETHOD(put_CycleType)(VARIANT newVal) PURE;
    STDMETHOD(get_AverageViaMicroCycles)(LONG* pVal) PURE;
    STDMETHOD(put_AverageViaMicroCycles)(LONG newVal) PURE;
    STDMETHOD(get_PerformanceCounterReading)(LONG* pVal) PURE;
    STDMETHOD(put_PerformanceCounterReading)(LONG newVal) PURE;
    STDMETHOD(get_Display)(LONG* pVal) PURE;
    STDMETHOD(put_Display)(LONG newVal) PURE;
    STDMETHOD(get_Flash)(LONG* pVal) PURE;
    STDMETHOD(put_Flash)(LONG newVal) PURE;
    STDMETHOD(get_Active)(LONG* pVal) PURE;
    STDMETHOD(put_Active)(LONG newVal) PURE;
    STDMETHOD(SetType)(WorkingTableType newType, VARIANT* bResult) PURE;
    // The two results differ in form: the units arrive in a VARIANT, released with VariantClear,
    // the codes as a bare SAFEARRAY, released with SafeArrayDestroy.
    STDMETHOD(GetAllPossibleMBusUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) PURE;
    STDMETHOD(GetAllPossibleVardoUnits)(VARIANT* saUnits, SAFEARRAY** saUnitCodes) PURE;
    STDMETHOD(get_MicroCycleCount)(VARIANT* pVal) PURE;
    STDMETHOD(get_MicroCycleMilliSeconds)(LONG* pVal) PURE;
    STDMETHOD(put_MicroCycleMilliSeconds)(LONG newVal) PURE;
    STDMETHOD(get_ValueChange)(VARIANT* pVal) PURE;
    STDMETHOD(put_ValueChange)(VARIANT newVal) PURE;
    // Write-only on the entry: to read a firmware version back, a caller has the get on
    // IWorkingTableSet.
    STDMETHOD(put_FirmwareVersion)(VARIANT newVal) PURE;
    STDMETHOD(get_HasGroupID)(VARIANT* pVal) PURE;
    STDMETHOD(put_HasGroupID)(VARIANT newVal) PURE;
    STDMETHOD(get_GroupID)(VARIANT* pVal) PURE;
    STDMETHOD(put_GroupID)(VARIANT newVal) PURE;
    STDMETHOD(get_Sram)(LONG* pVal) PURE;
    STDMETHOD(put_Sram)(LONG newVal) PURE;

protected:
    // Protected and not virtual: deleting through an interface pointer does not compile, so
    // lifetime stays with Release, and no destructor slot enters the vtable.
    ~IWorkingTableEntry() = default;
};
DECLARE_INTERFACE_IID(IWorkingTableEntry, "BE8AEE8E-5D06-4D34-B5D5-69BCD646A4B7");

// The collection of entries. Two keys run side by side: GetAt and RemoveAt take a position,
// GetWithID and Delete an ID. Both are VARIANTs, so the compiler does not notice one passed for
// the other.
struct IWorkingTableSet : IDispatch {
    STDMETHOD(get_Count)(VARIANT* pVal) PURE;
    STDMETHOD(GetAt)(VARIANT pos, IWorkingTableEntry** pVal) PURE;
    // Takes a kind and hands back an entry of the set, whereas AddEntry further down is given an
    // entry that the caller already holds.
    STDMETHOD(Add)(WorkingTableType WTT, IWorkingTableEntry** pVal) PURE;
    STDMETHOD(Delete)(VARIANT ID, VARIANT* bResult) PURE;
    STDMETHOD(RemoveAt)(VARIANT pos, VARIANT* bResult) PURE;
    STDMETHOD(GetWithID)(VARIANT ID, IWorkingTableEntry** pVal) PURE;
    // The name must be a real BSTR from SysAllocString or the like: a plain wide literal lacks the
    // length prefix that BSTR functions read.
    STDMETHOD(SaveToFile)(BSTR FileName, VARIANT* pResult) PURE;
    STDMETHOD(BuildFromFile)(BSTR FileName, VARIANT* pResult) PURE;
    STDMETHOD(GetStartWithZ)(VARIANT pageZ, IWorkingTableEntry** pVal) PURE;
    // Takes the page again but no previous entry, so the place reached is not in the caller's
    // hands. Two walks over the same page of one set cannot be told apart by their arguments.
    STDMETHOD(GetNextWithZ)(VARIANT pageZ, IWorkingTableEntry** pVal) PURE;
    STDMETHOD(get_FileSize)(VARIANT* pVal) PURE;
    STDMETHOD(EstimatedFlashReach)(VARIANT MemoryInKBytes, VARIANT* ReachInDays) PURE;
    STDMETHOD(AddEntry)(IWorkingTableEntry* pNewObject, VARIANT* bResult) PURE;
    STDMETHOD(get_FirmwareVersion)(VARIANT* pVal) PURE;
    STDMETHOD(put_FirmwareVersion)(VARIANT newVal) PURE;

protected:
    ~IWorkingTableSet() = default;
};
DECLARE_INTERFACE_IID(IWorkingTableSet, "81F954D7-9C16-4337-A19B-B04F80A039FE");

// A calculation of up to three numbered values joined by two operators, as in value 1, operator 1,
// value 2, operator 2, value 3. The members with pos reach values and operators by number instead,
// which suits a loop.
struct ICalculatorInstruction : IDispatch {
    // fValue carries either a number or an ID, and bIsID tells which: 12 is the constant 12 when
    // it is false and the entry with ID 12 when it is true.
    STDMETHOD(SetValue_1)(VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) PURE;
    STDMETHOD(GetValue_1)(VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) PURE;
    STDMETHOD(SetValue_2)(VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) PURE;
    STDMETHOD(GetValue_2)(VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) PURE;
    STDMETHOD(SetValue_3)(VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) PURE;
    STDMETHOD(GetValue_3)(VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) PURE;
    STDMETHOD(get_Operator_1)(VARIANT* pVal) PURE;
    STDMETHOD(put_Operator_1)(VARIANT newVal) PURE;
    STDMETHOD(get_Operator_2)(VARIANT* pVal) PURE;
    STDMETHOD(put_Operator_2)(VARIANT newVal) PURE;
    STDMETHOD(get_OperantsCount)(VARIANT* pVal) PURE;
    STDMETHOD(put_OperantsCount)(VARIANT newVal) PURE;
    STDMETHOD(get_Operator)(VARIANT pos, VARIANT* pVal) PURE;
    STDMETHOD(put_Operator)(VARIANT pos, VARIANT newVal) PURE;
    STDMETHOD(SetValue)(VARIANT pos, VARIANT fValue, VARIANT bIsID, EN_CALC_FUNC enCalcFunc) PURE;
    STDMETHOD(GetValue)(VARIANT pos, VARIANT* fValue, VARIANT* bIsID, EN_CALC_FUNC* enCalcFunc) PURE;

protected:
    ~ICalculatorInstruction() = default;
};
DECLARE_INTERFACE_IID(ICalculatorInstruction, "6314E9C0-D63A-4DD6-A19F-C05160CCF75C");

// One term of an extended calculation, read-only. Read the type first, since it tells how the
// value is meant. No CLSID constant exists for it: terms come from ICalculatorExInstruction::Get.
struct ICalcExTherm : IDispatch {
    STDMETHOD(get_Type)(EN_CALCEX_TERMTYPE* pVal) PURE;
    STDMETHOD(get_Value)(VARIANT* pVal) PURE;

protected:
    ~ICalcExTherm() = default;
};
DECLARE_INTERFACE_IID(ICalcExTherm, "203D047D-3715-4F9B-8B38-154FDE17FC6B");

// A formula built by appending terms from left to right. (ID 5 + 2) * 3 takes seven calls: open
// bracket, ID 5, operator 43, value 2, close bracket, operator 42, value 3.
struct ICalculatorExInstruction : IDispatch {
    STDMETHOD(Clear)() PURE;
    STDMETHOD(AppendOpenBracket)() PURE;
    STDMETHOD(AppendCloseBracket)() PURE;
    STDMETHOD(AppendFunction)(EN_CALC_FUNC enCalcFunc) PURE;
    STDMETHOD(AppendValue)(VARIANT fValue) PURE;
    STDMETHOD(AppendID)(VARIANT usValue) PURE;
    STDMETHOD(AppendOperator)(EN_CALC_EX_OPERATOR enCalcExOperator) PURE;
    STDMETHOD(Get)(LONG lPos, ICalcExTherm** pTerm) PURE;
    STDMETHOD(get_TermCount)(LONG* pVal) PURE;
    STDMETHOD(Clone)(ICalculatorExInstruction** pCalcExInst) PURE;
    // Replaces an ID within the sequence, which the append members cannot do. The spelling is part
    // of the contract, because late-bound callers look members up by name.
    STDMETHOD(SubstitudeID)(LONG lPos, VARIANT usValue) PURE;
    STDMETHOD(AppendStat)(VARIANT usValue) PURE;

protected:
    ~ICalculatorExInstruction() = default;
};
DECLARE_INTERFACE_IID(ICalculatorExInstruction, "39290879-33D3-4406-9D40-5440E457A1BC");

struct IStateInstruction : IDispatch {
    STDMETHOD(get_Invert)(VARIANT* pVal) PURE;
    STDMETHOD(put_Invert)(VARIANT newVal) PURE;

protected:
    ~IStateInstruction() = default;
};
DECLARE_INTERFACE_IID(IStateInstruction, "5777D7F5-81A6-46FE-871A-F6C2F3405285");

// Same members as IStateInstruction but a different identifier, so QueryInterface tells the two
// apart; neither derives from the other.
struct IStateIntegrateInstruction : IDispatch {
    STDMETHOD(get_Invert)(VARIANT* pVal) PURE;
    STDMETHOD(put_Invert)(VARIANT newVal) PURE;

protected:
    ~IStateIntegrateInstruction() = default;
};
DECLARE_INTERFACE_IID(IStateIntegrateInstruction, "92A1F461-7F28-4A29-B7CF-4E7EFD8580A4");

// A switch between two borders, either of which can be a fixed value or an address. The upper one
// has bUse to leave it out; the lower one has no such argument.
struct ISwitchInstruction : IDispatch {
    STDMETHOD(SetLowerBorder)(VARIANT bIsAddress, VARIANT vValueAddress, VARIANT* bResult) PURE;
    STDMETHOD(SetUpperBorder)(VARIANT bUse, VARIANT bIsAddress, VARIANT vValueAddress, VARIANT* bResult) PURE;
    STDMETHOD(GetLowerBorder)(VARIANT* bIsAddress, VARIANT* vValueAddress) PURE;
    STDMETHOD(GetUpperBorder)(VARIANT* bUse, VARIANT* bIsAddress, VARIANT* vValueAddress) PURE;
    STDMETHOD(get_LeadingAddress)(VARIANT* pVal) PURE;
    STDMETHOD(put_LeadingAddress)(VARIANT newVal) PURE;
    STDMETHOD(get_Hysteresis)(VARIANT* pVal) PURE;
    STDMETHOD(put_Hysteresis)(VARIANT newVal) PURE;
    STDMETHOD(get_InvertLogik)(VARIANT* pVal) PURE;
    STDMETHOD(put_InvertLogik)(VARIANT newVal) PURE;

protected:
    ~ISwitchInstruction() = default;
};
DECLARE_INTERFACE_IID(ISwitchInstruction, "CD9C4285-9903-47B1-B7AB-F1D2B532054D");

// A list of switching times with the weekdays they apply to. The setter of the type precedes its
// getter here, the reverse of IMultiFunctionTimer.
struct ITimerInstruction : IDispatch {
    STDMETHOD(SetTimerType)(EN_TIMER_TYPE enType) PURE;
    STDMETHOD(GetTimerType)(EN_TIMER_TYPE* enType) PURE;
    STDMETHOD(SetTimerCount)(VARIANT Count, VARIANT* pResult) PURE;
    STDMETHOD(GetTimerCount)(VARIANT* Size) PURE;
    STDMETHOD(SetTimerAt)(VARIANT pos, VARIANT DateTime, VARIANT* bResult) PURE;
    STDMETHOD(GetTimerAt)(VARIANT pos, VARIANT* DateTime) PURE;
    STDMETHOD(AddTimer)(VARIANT DateTime, VARIANT* bResult) PURE;
    STDMETHOD(RemoveTimer)(VARIANT pos, VARIANT* bResult) PURE;
    // The week starts on Monday, while SYSTEMTIME counts from Sunday as 0. The argument index is
    // (wDayOfWeek + 6) % 7: Monday 1 gives 0, Sunday 0 gives 6.
    STDMETHOD(SetWeekDays)(LONG Mo, LONG Tu, LONG We, LONG Th, LONG Fr, LONG Sa, LONG Su, VARIANT* bResult) PURE;
    STDMETHOD(GetWeekDays)(LONG* Mo, LONG* Tu, LONG* We, LONG* Th, LONG* Fr, LONG* Sa, LONG* Su, VARIANT* bResult) PURE;
    STDMETHOD(RemoveAll)() PURE;
    STDMETHOD(get_Invert)(VARIANT* pVal) PURE;
    STDMETHOD(put_Invert)(VARIANT newVal) PURE;

protected:
    ~ITimerInstruction() = default;
};
DECLARE_INTERFACE_IID(ITimerInstruction, "531D8AE8-8BAF-4BE3-9776-08024220C1B1");

// Here GetTimerType is slot 7 and SetTimerType slot 8, so a call laid out for ITimerInstruction
// would read where it meant to write.
struct IMultiFunctionTimer : IDispatch {
    STDMETHOD(GetTimerType)(EN_MICROTIMER_TYPE* enType) PURE;
    STDMETHOD(SetTimerType)(EN_MICROTIMER_TYPE enType) PURE;
    STDMETHOD(get_Resolution)(VARIANT* pVal) PURE;
    STDMETHOD(put_Resolution)(VARIANT newVal) PURE;
    STDMETHOD(get_SignalID)(VARIANT* pVal) PURE;
    STDMETHOD(put_SignalID)(VARIANT newVal) PURE;
    STDMETHOD(get_Time_1)(VARIANT* pVal) PURE;
    STDMETHOD(put_Time_1)(VARIANT newVal) PURE;
    STDMETHOD(get_Time_2)(VARIANT* pVal) PURE;
    STDMETHOD(put_Time_2)(VARIANT newVal) PURE;
    // Tells whether Time_1 holds a time or the ID of an entry that supplies it, so the two
    // properties have to be changed together.
    STDMETHOD(get_Time_1_isID)(VARIANT* pVal) PURE;
    STDMETHOD(put_Time_1_isID)(VARIANT newVal) PURE;
    STDMETHOD(get_Time_2_isID)(VARIANT* pVal) PURE;
    STDMETHOD(put_Time_2_isID)(VARIANT newVal) PURE;
    STDMETHOD(get_StartStatus)(VARIANT* pVal) PURE;
    STDMETHOD(put_StartStatus)(VARIANT newVal) PURE;

protected:
    ~IMultiFunctionTimer() = default;
};
DECLARE_INTERFACE_IID(IMultiFunctionTimer, "B113EB54-41FE-4AA4-A9B3-B1802C112CFD");
