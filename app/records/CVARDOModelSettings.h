// The program's settings that the model records use, read from the registry store in the
// program's profile section (HKEY_CURRENT_USER\Software\ostrel\Dodevovadiva-Rezozav\Settings),
// so that records need no application object.
#pragma once

#include "afx/CString.h"

#include <cstdint>

class CVARDOModelSettings {
public:
    // The key of every record's password cipher (value "PasswordKey"). Made on first use from
    // 25 random characters and kept in the store from then on: files hold passwords that
    // decipher only under the key they were written with. Never logged.
    static CString PasswordKey();
    // False once this run has made a key that the store could not take: the run enciphers
    // under it, but what it writes will not decipher in a later run.
    static bool PasswordKeyKept();
    // The SMS service centre that a new telephone-targets record holds (value "SmsGateway");
    // empty when not set.
    static CString SmsGateway();

    // While one lives, its thread reads each setting at most once and keeps the value of that
    // read: the store's file is looked at once, and the records that a device makes together are
    // keyed alike. What the thread writes meanwhile is read back.
    class Snapshot {
    public:
        Snapshot();
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
    };

private:
    static bool Read(const char* name, CString& value);
    static bool Write(const char* name, const CString& value);
    static CString NewPasswordKey();
    // The store's version as the thread's snapshot, if one lives, has it.
    static std::uint64_t StoreVersion();
};
