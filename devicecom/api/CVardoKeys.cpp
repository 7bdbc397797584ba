#include "devicecom/api/CVardoKeys.h"

#include "devicecom/CVARDOinterfaceApp.h"
#include "win/Registry.h"
#include "zukcommon/CAES_Cypher.h"

#include <array>

namespace {

constexpr int kKeyLength = 16;
constexpr int kKeysMaxPassword = 14;

// The device key is kept transformed, so that it does not stand in the module as plain text.
constexpr BYTE kKeyMask = 0x3C;
constexpr std::array<BYTE, kKeyLength> kStoredDeviceKey = {0x68, 0x4A, 0x04, 0x1F, 0x57, 0x6D, 0x0E, 0x51,
                                                           0x1D, 0x70, 0x4C, 0x08, 0x46, 0x6E, 0x0B, 0x44};
constexpr std::array<BYTE, kKeyLength> kStoredProxyKey = {0x6C, 0x44, 0x09, 0x18, 0x6B, 0x52, 0x05, 0x4D,
                                                          0x79, 0x0E, 0x4E, 0x1D, 0x74, 0x58, 0x0A, 0x57};

CString Unmask(const std::array<BYTE, kKeyLength>& stored) {
    CString key;
    for (BYTE byte : stored)
        key += static_cast<char>(byte ^ kKeyMask);
    return key;
}

} // namespace

CString CVardoKeys::ReadSetting(const char* name, const CString& fallback) {
    // The server's own settings key, where its language setting lives too.
    const CString path = CString(CVARDOinterfaceApp::kProfileKey) + "\\" + CVARDOinterfaceApp::kSettingsSection;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path.GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return fallback;
    char value[64] = {};
    DWORD size = sizeof(value) - 1;
    DWORD type = 0;
    const bool found =
        RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(value), &size) == ERROR_SUCCESS &&
        type == REG_SZ;
    RegCloseKey(key);
    return found ? CString(value) : fallback;
}

CString CVardoKeys::DevicePasswordKey() {
    return ReadSetting("DeviceKey", Unmask(kStoredDeviceKey));
}

CString CVardoKeys::ProxyKey() {
    return ReadSetting("ProxyKey", Unmask(kStoredProxyKey));
}

bool CVardoKeys::PasswordBlock(const zuk::DString& head, const CString& password, zuk::DString& block) {
    if (password.GetLength() > kKeysMaxPassword || head.laenge() + password.GetLength() > kKeyLength)
        return false;
    zuk::DString plain = head;
    plain.addstr(password.GetString(), password.GetLength());
    while (plain.laenge() < kKeyLength)
        plain << '\0';
    CString key = DevicePasswordKey();
    return zuk::CAES_Cypher::AES_Encript(plain, block, key);
}
