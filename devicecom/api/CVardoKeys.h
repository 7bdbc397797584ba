// The two AES keys of the log-in exchanges: the device password key, shared with the device
// firmware (it also protects new device passwords), and the proxy key, shared with the proxy
// server. Both are settings of the registry store, in the server's settings key (values
// "DeviceKey" and "ProxyKey"), whose defaults are the keys the firmware and the proxy are built
// with. Keys are never logged.
#pragma once

#include "afx/CString.h"
#include "zukcommon/DString.h"

class CVardoKeys {
public:
    static CString DevicePasswordKey();
    static CString ProxyKey();

    // The 16-byte block of the log-in and of new passwords: head, the password's bytes, zero
    // bytes up to 16, enciphered under the device key. False when the password is longer than
    // 14 bytes, head and password do not fit 16 bytes, or the cipher fails.
    static bool PasswordBlock(const zuk::DString& head, const CString& password, zuk::DString& block);

    // A value of the server's settings key; `fallback` when it is not set. The search reads its
    // local address and subnet settings beside the keys.
    static CString ReadSetting(const char* name, const CString& fallback);
};
