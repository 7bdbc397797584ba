// Dial-up networking on Linux: a phone-book entry is a pppd peer file, a connection is the pppd
// process that `pppd call <entry>` started, and its handle is that process's id. Credentials go
// to pppd as an options file on a private descriptor, never on its command line. Codes follow
// the Win32 forms the dial-up object reports: 0 success, ERROR_INVALID_HANDLE for a connection
// that is gone.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "win/WinTypes.h"

#include <string>

class CPppDialer {
public:
    // Registry-store setting of the peer-file folder, below the process's base key.
    static constexpr const char* SettingsKey = "ZukRAS";
    static constexpr const char* PeersFolderValue = "PeersFolder";
    static constexpr const char* DefaultPeersFolder = "/etc/ppp/peers";

    // Codes of this dialer besides the Win32 ones.
    static constexpr DWORD ErrorEntryNotFound = 623;
    static constexpr DWORD ErrorPppdExit = 1000; // + pppd's exit status
    static constexpr DWORD ErrorPppdNotStarted = 1100;

    // Runs pppd for `entry` and waits until its link is up (or pppd ends). On success the
    // handle is the pppd process; on failure it is 0.
    static DWORD Dial(const CString& entry, const CString& user, const CString& password, const CString& domain,
                      LONG& handle);
    // 0 while the connection's pppd runs, ERROR_INVALID_HANDLE once it has ended (or for a
    // handle that is not one of this process's connections).
    static DWORD Status(LONG handle);
    // Asks the connection's pppd to end the link.
    static DWORD HangUp(LONG handle);
    // The peer files of the phone book, in name order. ERROR_PATH_NOT_FOUND when the folder
    // cannot be read.
    static DWORD Entries(CStringArray& names);
    // The text of a code, empty for a code without one.
    static CString ErrorText(DWORD code);
    // A name that can only mean a file in the peers folder: not empty, no path separator, no
    // leading '-' (pppd would take it as an option), not "." or "..", no control characters.
    static bool IsValidEntryName(const CString& entry);

private:
    static std::string PeersFolder();
};
