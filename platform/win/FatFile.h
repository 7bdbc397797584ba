// A file in the root directory of an unmounted FAT device or card image, opened by CreateFile as
// "<device>/<NAME>", so that a card is written the same way whether it is mounted or not.
#pragma once

#include "win/FatVolume.h"
#include "win/KernelObject.h"

#include <memory>
#include <string>

namespace win {

class FatFile : public KernelObject {
public:
    // True when `path`'s folder part is a device or image file rather than a folder.
    static bool IsOnDevice(const std::string& path);
    // The file `path` opened with CreateFile's disposition, or null with the last error set.
    static FatFile* Open(const std::string& path, DWORD access, DWORD disposition);

    BOOL Write(const void* bytes, DWORD size, LPDWORD written);
    // The new position, INVALID_SET_FILE_POINTER with the last error set on failure.
    DWORD Seek(LONGLONG distance, DWORD method, LPLONG distanceHigh);
    DWORD Size() const { return m_volume->FileSize(m_slot); }

private:
    FatFile(std::unique_ptr<FatVolume> volume, int slot) : m_volume(std::move(volume)), m_slot(slot) {}
    ~FatFile() override = default;

    std::unique_ptr<FatVolume> m_volume;
    int m_slot;
    ULONGLONG m_position = 0;
};

} // namespace win
