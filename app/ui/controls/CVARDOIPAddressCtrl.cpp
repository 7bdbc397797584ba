/*
 * Converts between the four bytes of the address control and dotted text by means of two static
 * helpers. SetAddress parses with StringAddressToByte, GetAddress formats with
 * ByteAddressToString, and the profile methods go through these two. ParseAddress stands apart: no
 * other method here calls it, so a caller that wants malformed text refused has to ask it first.
 */
#include "app/ui/controls/CVARDOIPAddressCtrl.h"

#include "app/core/Guard.h"
#include "afxwin/docview/CWinApp.h"

#include <cstdlib>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CVARDOIPAddressCtrl, CWnd) // the layer's field keeps no class record of its own

int CVARDOIPAddressCtrl::GetAddress(CString& text) {
    return vardo::Guarded("CVARDOIPAddressCtrl::GetAddress", -1, [&]() -> int {
        BYTE fields[4] = {};
        const int filled = CIPAddressCtrl::GetAddress(fields[0], fields[1], fields[2], fields[3]);
        text = ByteAddressToString(fields[0], fields[1], fields[2], fields[3]);
        return filled;
    });
}

void CVARDOIPAddressCtrl::SetAddress(const char* text) {
    vardo::Guarded("CVARDOIPAddressCtrl::SetAddress", [&] {
        BYTE fields[4] = {};
        StringAddressToByte(text, fields[0], fields[1], fields[2], fields[3]);
        CIPAddressCtrl::SetAddress(fields[0], fields[1], fields[2], fields[3]);
    });
}

CString CVARDOIPAddressCtrl::ByteAddressToString(BYTE field0, BYTE field1, BYTE field2, BYTE field3) {
    CString text;
    text.Format("%u.%u.%u.%u", static_cast<unsigned>(field0), static_cast<unsigned>(field1),
                static_cast<unsigned>(field2), static_cast<unsigned>(field3));
    return text;
}

// Runs of delimiters count as one and missing parts stay 0: "10..300" gives 10, 44, 0, 0, because
// 300 & 0xFF is 44. A null text gives four zeros.
void CVARDOIPAddressCtrl::StringAddressToByte(const char* text, BYTE& field0, BYTE& field1, BYTE& field2,
                                              BYTE& field3) {
    BYTE* fields[4] = {&field0, &field1, &field2, &field3};
    for (BYTE* field : fields)
        *field = 0;
    vardo::Guarded("CVARDOIPAddressCtrl::StringAddressToByte", [&] {
        const std::string scratch = text != nullptr ? text : "";
        constexpr const char* kDelimiters = ".\r\n";
        size_t position = 0;
        for (BYTE* field : fields) {
            const size_t start = scratch.find_first_not_of(kDelimiters, position);
            if (start == std::string::npos)
                break;
            const size_t end = scratch.find_first_of(kDelimiters, start);
            const std::string token = scratch.substr(start, end == std::string::npos ? std::string::npos : end - start);
            *field = static_cast<BYTE>(std::strtoul(token.c_str(), nullptr, 10) & 0xFF);
            if (end == std::string::npos)
                break;
            position = end;
        }
    });
}

// A point closes a part and checks its length, so "1..2" fails at the second point. The number of
// parts and their values are not looked at.
BOOL CVARDOIPAddressCtrl::ParseAddress(CString& text) {
    return vardo::Guarded("CVARDOIPAddressCtrl::ParseAddress", FALSE, [&]() -> BOOL {
        text.Trim();
        BOOL wellFormed = TRUE;
        const int length = text.GetLength();
        int partLength = 0;
        for (int i = 0; i < length; ++i) {
            const char c = text[i];
            if (c == '.') {
                if (partLength < 1 || partLength > 3)
                    wellFormed = FALSE;
                partLength = 0;
            } else {
                if (c < '0' || c > '9')
                    wellFormed = FALSE;
                ++partLength;
            }
        }
        // The last part has no point after it and is checked here; this also rejects an empty text
        // and one that ends in a point.
        return wellFormed && partLength >= 1 && partLength <= 3;
    });
}

// Returns the text as read, while the field shows its parsed form: "10.1" is returned unchanged
// and shown as 10.1.0.0.
CString CVARDOIPAddressCtrl::ReadProfileAddress(LPCSTR section, LPCSTR entry, LPCSTR defaultText) {
    CString text;
    vardo::Guarded("CVARDOIPAddressCtrl::ReadProfileAddress", [&] {
        text = AfxGetApp()->GetProfileString(section, entry, defaultText);
        SetAddress(text);
    });
    return text;
}

void CVARDOIPAddressCtrl::WriteProfileAddress(LPCSTR section, LPCSTR entry) {
    CString text;
    GetAddress(text);
    AfxGetApp()->WriteProfileString(section, entry, text);
}
