// The second offline link: a folder of device log files ("TroviboxLog_*.bin"), each a sequence of
// records (u32 length L, then L bytes of a logged-data reply: a u32 continuation and whole flash
// blocks; L = 0 ends the data). Command 11 replays the records as the device would answer them:
// a time picks the file, a record number continues in it, 0x0FFFFFFF moves to the next file.
#pragma once

#include "afx/CArray.h"
#include "afx/CFile.h"
#include "afx/CString.h"
#include "devicecom/link/CConnection.h"

#include <memory>

namespace QXL_VARDO {

class CLogFileConnection : public CConnection {
public:
    static constexpr SHORT kReadLoggedData = 11;
    // The continuation that says "the file ends here, go on with the next one".
    static constexpr std::int32_t kNextFile = 0x0FFFFFFF;

    struct FILESTOSCAN {
        CString path;
        FILETIME creationTime{};
        DWORD firstBlockTime = 0; // 0 when the first block could not be read
    };

    CLogFileConnection() = default;
    ~CLogFileConnection() override = default;

    bool Connect() override;
    bool Disconnect() override;
    bool Listen() override { return false; }
    bool HangUp() override { return false; }
    bool StopListen() override { return false; }
    // Serves command 11; the address bytes and the time-out do not apply offline.
    int SndRcv(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, BYTE routeLine, int timeout) override;

    // The files in the order they are served: by the time of their first block.
    const CArray<FILESTOSCAN, const FILESTOSCAN&>& Files() const { return m_files; }

    CString m_strPath; // the log folder, set before Connect

private:
    static DWORD FirstBlockTime(const CString& path);
    void SelectFileForTime(DWORD wanted);
    bool VARDO_GetxData(std::int32_t record, zuk::DString& reply);

    CArray<FILESTOSCAN, const FILESTOSCAN&> m_files;
    int m_current = -1;
    std::unique_ptr<CFile> m_file; // closed after every request
};

} // namespace QXL_VARDO
