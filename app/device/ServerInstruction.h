// What the readers of the device's commands share: the command's instruction object taken in the
// interface of its kind, and its properties read in the form the model keeps. A failing server
// call raises _com_error, which ends the reader through its exception handler before it has
// written anything.
#pragma once

#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOServerValue.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/_com_error.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/CStringUtility.h"

namespace vardo::readout {

// Null after `noObject` is logged when the entry gives no object, or after `noInterface` when
// the object is not of the kind.
template <class Interface>
CComQIPtr<Interface> TypedInstruction(IWorkingTableEntry& entry, const char* noObject, const char* noInterface) {
    CComPtr<IUnknown> object;
    com::ThrowIfFailed(entry.get_Instruction(&object));
    if (!object) {
        LogFailure(noObject);
        return CComQIPtr<Interface>();
    }
    CComQIPtr<Interface> typed(object);
    if (!typed)
        LogFailure(noInterface);
    return typed;
}

// The instruction the model entry holds, in the class of its kind; null without an entry or for
// another kind.
template <class Instruction> Instruction* EntryInstruction(CVARDOWorkTableEntry* entry) {
    return entry != nullptr ? dynamic_cast<Instruction*>(entry->GetInstruction()) : nullptr;
}
// The same for the entry a reader hands out through `entry`.
template <class Instruction> Instruction* EntryInstruction(CVARDOWorkTableEntry** entry) {
    return EntryInstruction<Instruction>(entry != nullptr ? *entry : nullptr);
}

template <class Get> long Long(Get&& get) {
    return CVARDOServerValue::Fetch(get, VT_I4).lVal;
}

template <class Get> BYTE Byte(Get&& get) {
    return CVARDOServerValue::Fetch(get, VT_UI1).bVal;
}

template <class Get> unsigned short Word(Get&& get) {
    return CVARDOServerValue::Fetch(get, VT_UI2).uiVal;
}

template <class Get> float Float(Get&& get) {
    return CVARDOServerValue::Fetch(get, VT_R4).fltVal;
}

// Non-zero is true, whatever integer type the server gives.
template <class Get> bool Flag(Get&& get) {
    return CVARDOServerValue::Fetch(get, VT_BOOL).boolVal != VARIANT_FALSE;
}

// The 16-bit value word of the variant as the server gives it, without conversion.
template <class Get> short ValueWord(Get&& get) {
    CComVariant value;
    com::ThrowIfFailed(get(&value));
    return value.iVal;
}

template <class Get> CString VariantText(Get&& get) {
    return zuk::CStringUtility::bstrToCString(CVARDOServerValue::Fetch(get, VT_BSTR).bstrVal);
}

template <class Get> CString Text(Get&& get) {
    CComBSTR text;
    com::ThrowIfFailed(get(&text));
    return zuk::CStringUtility::bstrToCString(text);
}

// "%.3f", as the read-out stores floats.
CString ThreeDecimals(double value);

} // namespace vardo::readout
