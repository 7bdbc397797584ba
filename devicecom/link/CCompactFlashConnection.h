// An offline link over the copy of a device's memory card in a folder: the working-table file
// QRN.INF and the data file QRN.DAT, a ring of 512-byte flash blocks. It answers the two read
// commands of the connection API, 19 (the working table) and 11 (logged data from a time or a
// continuation block), as the device would; there is no frame on this link.
#pragma once

#include "afx/CFile.h"
#include "afx/CString.h"
#include "devicecom/link/CConnection.h"

#include <memory>

namespace QXL_VARDO {

class CCompactFlashConnection : public CConnection {
public:
    static constexpr SHORT kReadLoggedData = 11;
    static constexpr SHORT kReadWorkingTable = 19;

    CCompactFlashConnection() = default;
    ~CCompactFlashConnection() override = default;

    bool Connect() override;
    bool Disconnect() override;
    bool Listen() override { return false; }
    bool HangUp() override { return false; }
    bool StopListen() override { return false; }
    // Serves commands 19 and 11; the address bytes and the time-out do not apply offline.
    int SndRcv(zuk::DString& payload, SHORT& code, BYTE address, BYTE ownAddress, BYTE routeLine, int timeout) override;

    CString m_strPath; // the image folder, set before Connect

private:
    bool ReadWorkingtable(zuk::DString& table);
    bool cfReadSector(BYTE* buffer, long block);
    // 1 valid, -1 bad parameter, -2 not readable after five failure points.
    int cf_ReadBlockSecure(BYTE* buffer, long block);
    DWORD getDataBlockTime(const BYTE* block) const;
    // The time of a block, 0 unless it reads valid.
    DWORD ValidBlockTime(long block);
    long SearchFirstDataBlock();
    // The block whose time is nearest to wanted, which becomes that block's time when it is valid.
    long VARDO_GetBlockNumber(DWORD& wanted);
    // Appends blocks from start on (512 bytes each, or their first 510) until length bytes are
    // copied; length becomes the bytes copied. Result: the next block, (that block + 1) when an
    // older block ends the ring, 0 when a block does not read valid.
    long CF_ReadXmem(zuk::DString& buffer, long start, DWORD& length, bool wholeBlocks, bool stopAtRingEnd);
    long VARDO_GetxData(DWORD wanted, long block, zuk::DString& reply);
    long LastBlock() const;

    CString m_workingTablePath;
    CString m_dataPath;
    std::unique_ptr<CFile> m_data; // open only while one command 11 is served
    DWORD m_dataSize = 0;
    long m_firstDataBlock = 0;
};

} // namespace QXL_VARDO
