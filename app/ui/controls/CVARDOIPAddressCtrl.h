// The program's IPv4 address field: the control's four bytes to and from the dotted text in which
// the model keeps addresses, a syntax check of such texts, and an address kept in the profile.
#pragma once

#include "afxwin/controls/CIPAddressCtrl.h"

class CVARDOIPAddressCtrl : public CIPAddressCtrl {
    DECLARE_DYNAMIC(CVARDOIPAddressCtrl)
public:
    // The address as "%u.%u.%u.%u" (blank fields as 0); the number of non-blank fields, -1 on failure.
    int GetAddress(CString& text);
    void SetAddress(const char* text);
    static CString ByteAddressToString(BYTE field0, BYTE field1, BYTE field2, BYTE field3);
    // Up to four tokens between points and line breaks, each read as a number cut to its low byte.
    static void StringAddressToByte(const char* text, BYTE& field0, BYTE& field1, BYTE& field2, BYTE& field3);
    // Trims the text, then: only digits and points, and every part between points 1 to 3 long.
    static BOOL ParseAddress(CString& text);
    CString ReadProfileAddress(LPCSTR section, LPCSTR entry, LPCSTR defaultText);
    void WriteProfileAddress(LPCSTR section, LPCSTR entry);
};
