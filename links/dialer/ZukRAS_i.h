// The type library ZUKRASLib of the dial-up server: the dual interface IZukDialer, its empty
// event interface and the class ZukDialer.
#pragma once

#include "com/Dispatch.h"
#include "com/Variant.h"

struct IZukDialer : IDispatch {
    // dispid 1: the connection handle as a 32-bit integer, 0 when no connection was made.
    STDMETHOD(Dial)(BSTR Entry, BSTR User, BSTR Pass, BSTR Domain, VARIANT* pConnection) PURE;
    // dispid 2: a boolean result.
    STDMETHOD(HangUp)(VARIANT Connection, VARIANT* bResult) PURE;
    // dispid 3: the entry names as a string array; the 32-bit integer 1, or 0 when the phone
    // book could not be listed.
    STDMETHOD(GetPhoneBookEntries)(VARIANT* pPhoneBook, VARIANT* pbResult) PURE;

protected:
    ~IZukDialer() = default;
};
DECLARE_INTERFACE_IID(IZukDialer, "D0BBCB1B-F0D1-4FF2-98B9-7014762DBE4A");

// Outgoing events of ZukDialer; it fires none.
struct _IZukDialerEvents : IDispatch {
protected:
    ~_IZukDialerEvents() = default;
};
DECLARE_INTERFACE_IID(_IZukDialerEvents, "38FDAAC4-BBF5-4EBA-9745-69705EE1343B");

inline constexpr CLSID CLSID_ZukDialer = com::MakeGuid("4D7FCE86-DC12-42CB-B712-775147029C49");
inline constexpr GUID LIBID_ZUKRASLib = com::MakeGuid("0E301967-FF29-48D4-8C8E-4829EE7967D8");
