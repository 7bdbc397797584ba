#include "devicecom/link/CCompactFlashConnection.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "devicecom/link/CFlashBlock.h"
#include "win/FileApi.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace QXL_VARDO {

namespace {

constexpr ULONG kSectorCountOffset = 2;
constexpr ULONG kTableLengthOffset = 518;
constexpr ULONG kTableOffset = 1024;
constexpr long kSectorTableBytes = 510;
constexpr WORD kMaxTableLength = 65520;
constexpr long kMaxBlock = 2400000;
constexpr long kSearchLimit = 5000;
constexpr long kBlocksPerReply = 63;
constexpr int kFailurePoints = 5;
constexpr int kMaxTries = 100;
constexpr DWORD kLowestTime = 255;
constexpr DWORD kHighestTime = 0xFFFFFF00;
constexpr long kRequestLength = 9;
constexpr UINT kReadShared = CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary;

constexpr CFlashBlock::TimeRule kTimeRule{true, "CCompactFlashConnection::getDataBlockTime - empty block",
                                          "CCompactFlashConnection::getDataBlockTime - invalid block offset"};

bool FolderExists(const CString& path) {
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool FileExists(const CString& path) {
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Reads a little-endian value at offset of an open file; false when the file is too short.
template <class T> bool ReadValueAt(CFile& file, ULONG offset, T& value) {
    BYTE bytes[sizeof(T)];
    file.Seek(offset, CFile::begin);
    if (file.Read(bytes, sizeof(T)) != sizeof(T))
        return false;
    value = LittleEndianAt<T>(bytes);
    return true;
}

// The reply code carries a block number; one that SHORT cannot hold stays positive.
SHORT ReplyCode(long result) {
    return static_cast<SHORT>(
        std::clamp<long>(result, std::numeric_limits<SHORT>::min(), std::numeric_limits<SHORT>::max()));
}

} // namespace

bool CCompactFlashConnection::Connect() {
    if (!FolderExists(m_strPath)) {
        LogFormat(CMonitor::Error, "CCompactFlashConnection::Connect - path '%s' does not exist!", m_strPath);
        return false;
    }
    m_workingTablePath = m_strPath + "/QRN.INF";
    m_dataPath = m_strPath + "/QRN.DAT";
    if (!FileExists(m_workingTablePath)) {
        LogFormat(CMonitor::Error, "CCompactFlashConnection::Connect - workingtable file does not exist on drive %s!",
                  m_strPath);
        return false;
    }
    CFile table;
    if (!table.Open(m_workingTablePath, kReadShared)) {
        LogLine(CMonitor::Notice, "CCompactFlashConnection::Connect - can not open working table file");
        return false;
    }
    DWORD sectors = 0;
    ReadValueAt(table, kSectorCountOffset, sectors);
    m_dataSize = sectors * static_cast<DWORD>(CFlashBlock::kLength);
    if (!FileExists(m_dataPath)) {
        LogFormat(CMonitor::Error, "CCompactFlashConnection::Connect - data file does not exist on drive %s!",
                  m_strPath);
        return false;
    }
    CFile data;
    if (!data.Open(m_dataPath, kReadShared))
        return false;
    if (data.GetLength() != m_dataSize) {
        LogLine(CMonitor::Error, "CCompactFlashConnection::Connect - invalid data file size");
        return false;
    }
    LogLine(CMonitor::Info, "CCompactFlashConnection::Connect - succeeded");
    m_bConnected = true;
    return true;
}

bool CCompactFlashConnection::Disconnect() {
    m_bConnected = false;
    return true;
}

int CCompactFlashConnection::SndRcv(zuk::DString& payload, SHORT& code, BYTE, BYTE, BYTE, int) {
    if (!m_bConnected) {
        LogLine(CMonitor::Notice, "CCompactFlashConnection::SndRcv - no connection");
        return 0;
    }
    if (code == kReadWorkingTable) {
        code = ReadWorkingtable(payload) ? 1 : -1;
        return 1;
    }
    if (code != kReadLoggedData) {
        LogLine(CMonitor::Notice,
                "CCompactFlashConnection::SndRcv - this command is not supported by a compact flash card!");
        return 0;
    }
    code = -1;
    if (payload.laenge() != kRequestLength) {
        LogLine(CMonitor::Error, "CCompactFlashConnection::SndRcv - invalid command sequence length");
        return 0;
    }
    CRecordCursor request(static_cast<const zuk::DString&>(payload));
    const auto wanted = request.ReadAt<DWORD>(0);
    const auto block = request.ReadAt<std::int32_t>(5);
    m_data = std::make_unique<CFile>();
    if (!m_data->Open(m_dataPath, kReadShared)) {
        m_data.reset();
        LogLine(CMonitor::Error, "CCompactFlashConnection::SndRcv - canot open data file for reading");
        return 0;
    }
    code = ReplyCode(VARDO_GetxData(wanted, block, payload));
    m_data.reset();
    return 1;
}

bool CCompactFlashConnection::ReadWorkingtable(zuk::DString& table) {
    table.leere();
    CFile file;
    if (!file.Open(m_workingTablePath, kReadShared)) {
        LogLine(CMonitor::Notice, "CCompactFlashConnection::ReadWorkingtable - can not open working table file");
        return false;
    }
    WORD length = 0;
    ReadValueAt(file, kTableLengthOffset, length);
    if (length == 0) {
        LogLine(CMonitor::Info, "CCompactFlashConnection::ReadWorkingtable - no working table on CF-Card");
        return false;
    }
    if (length > kMaxTableLength) {
        LogLine(CMonitor::Notice, "CCompactFlashConnection::ReadWorkingtable - invalid working table size on CF-Card");
        return false;
    }
    file.Seek(kTableOffset, CFile::begin);
    BYTE sector[CFlashBlock::kLength];
    while (table.laenge() < length) {
        const UINT wanted = static_cast<UINT>(std::min<long>(CFlashBlock::kLength, length - table.laenge()));
        const UINT got = file.Read(sector, wanted);
        if (got == 0)
            break;
        table.addstr(reinterpret_cast<const char*>(sector), std::min<long>(got, kSectorTableBytes));
    }
    return true;
}

long CCompactFlashConnection::LastBlock() const {
    return static_cast<long>(m_dataSize / CFlashBlock::kLength) - 1;
}

bool CCompactFlashConnection::cfReadSector(BYTE* buffer, long block) {
    if (!m_data) {
        LogLine(CMonitor::Error, "CCompactFlashConnection::cfReadSector - data file closed");
        return false;
    }
    m_data->Seek(static_cast<LONGLONG>(block) * CFlashBlock::kLength, CFile::begin);
    return m_data->Read(buffer, CFlashBlock::kLength) == CFlashBlock::kLength;
}

int CCompactFlashConnection::cf_ReadBlockSecure(BYTE* buffer, long block) {
    if (!buffer || block < m_firstDataBlock || block > kMaxBlock) {
        LogLine(CMonitor::Error, "CCompactFlashConnection::cf_ReadBlockSecure - bad param");
        return -1;
    }
    int points = 0;
    while (points < kFailurePoints) {
        if (!cfReadSector(buffer, block)) {
            ++points;
            continue;
        }
        const WORD crc = CFlashBlock::ComputedCrc(buffer);
        if (crc != CFlashBlock::StoredCrc(buffer)) {
            ++points;
            continue;
        }
        // A zero CRC also fits a block of zeros; it counts only with some plain data in front.
        if (crc != 0 || std::any_of(buffer, buffer + 10, [](BYTE b) { return b >= 1 && b <= 127; }))
            return 1;
        points += 2;
    }
    return -2;
}

DWORD CCompactFlashConnection::getDataBlockTime(const BYTE* block) const {
    return CFlashBlock::FirstRecordTime(block, kTimeRule);
}

DWORD CCompactFlashConnection::ValidBlockTime(long block) {
    BYTE buffer[CFlashBlock::kLength];
    return cf_ReadBlockSecure(buffer, block) == 1 ? getDataBlockTime(buffer) : 0;
}

long CCompactFlashConnection::SearchFirstDataBlock() {
    return Guarded("CCompactFlashConnection::SearchFirstDataBlock - exeption", -1L, [this] {
        const long limit = std::min(LastBlock(), kSearchLimit);
        BYTE buffer[CFlashBlock::kLength];
        for (long block = 0; block < limit; ++block) {
            if (cf_ReadBlockSecure(buffer, block) != 1)
                continue;
            m_firstDataBlock = block;
            LogFormat(CMonitor::Info, "CCompactFlashConnection::SearchFirstDataBlock - data found at block %d", block);
            return block;
        }
        return -1L;
    });
}

long CCompactFlashConnection::VARDO_GetBlockNumber(DWORD& wanted) {
    const long first = m_firstDataBlock;
    const long last = LastBlock();
    BYTE buffer[CFlashBlock::kLength];
    const int firstRead = cf_ReadBlockSecure(buffer, first);
    if (firstRead == -2) {
        LogLine(CMonitor::Error, "CCompactFlashConnection::VARDO_GetBlockNumber - page not readable");
        return -1;
    }
    const DWORD firstTime = firstRead == 1 ? getDataBlockTime(buffer) : 0;
    // A ring: the newest data may lie in front of the oldest, so the direction of each step
    // depends on which side of the first block's time both the wanted and the found time lie.
    long step = last / 2;
    long block = first + step;
    step /= 2;
    for (int tries = 0; tries < kMaxTries && step >= 1;) {
        block = std::clamp(block, first, last);
        const DWORD time = ValidBlockTime(block);
        if (time == 0) {
            ++tries;
            block -= step;
            continue;
        }
        if (time < kLowestTime || time > kHighestTime) {
            LogLine(CMonitor::Error, "CCompactFlashConnection::VARDO_GetBlockNumber - page not readable");
            // Doubling without end would overflow; a step longer than the ring finds nothing new.
            step = std::min(step * 2, last - first + 1);
            block += 1;
            ++tries;
            continue;
        }
        bool up = false;
        if (time <= wanted)
            up = (wanted > firstTime && time >= firstTime) || (wanted <= firstTime && time <= firstTime);
        else
            up = !((wanted < firstTime && time < firstTime) || (wanted >= firstTime && time > firstTime));
        block += up ? step : -step;
        step = step > 2 ? (step + 1) / 2 : step / 2;
    }
    // The last step may leave the ring; the answer is a block inside it.
    block = std::clamp(block, first, last);
    if (const DWORD time = ValidBlockTime(block); time != 0)
        wanted = time;
    return block;
}

long CCompactFlashConnection::CF_ReadXmem(zuk::DString& buffer, long start, DWORD& length, bool wholeBlocks,
                                          bool stopAtRingEnd) {
    const DWORD perBlock = wholeBlocks ? CFlashBlock::kLength : kSectorTableBytes;
    DWORD copied = 0;
    DWORD startTime = 0;
    BYTE block[CFlashBlock::kLength];
    long number = start;
    for (; copied < length; ++number) {
        if (cf_ReadBlockSecure(block, number) != 1) {
            LogLine(CMonitor::Warning, "CCompactFlashConnection::CF_ReadXmem - reading of data block failed");
            length = copied;
            return 0;
        }
        const DWORD count = std::min(perBlock, length - copied);
        buffer.addstr(reinterpret_cast<const char*>(block), static_cast<long>(count));
        copied += count;
        if (!stopAtRingEnd)
            continue;
        const DWORD time = getDataBlockTime(block);
        if (number == start) {
            startTime = time;
        } else if (time < startTime) {
            // The older block behind the newest data is still delivered; the ring ends there.
            LogLine(CMonitor::Info, "CCompactFlashConnection::CF_ReadXmem - stop on ring buffer end");
            length = copied;
            return number + 1;
        }
    }
    return number;
}

long CCompactFlashConnection::VARDO_GetxData(DWORD wanted, long block, zuk::DString& reply) {
    reply.leere();
    const long first = m_firstDataBlock;
    const long last = LastBlock();
    if (block == first || block >= last) {
        block = last;
        DWORD time = ValidBlockTime(last);
        if (time == 0) {
            block = SearchFirstDataBlock();
            if (block < 0) {
                LogLine(CMonitor::Notice, "CCompactFlashConnection::VARDO_GetxData - there is no data");
                return -1;
            }
            time = ValidBlockTime(block);
        }
        if (time == 0 || time < wanted) {
            DWORD found = wanted;
            block = VARDO_GetBlockNumber(found);
            if (block > m_firstDataBlock && found >= wanted)
                block -= 1;
        }
    }
    block = std::max(block, 0L);
    const long count = block + kBlocksPerReply > last ? std::max(last - block, 0L) : kBlocksPerReply;
    DWORD length = static_cast<DWORD>(count * CFlashBlock::kLength);
    zuk::DString blocks;
    const long result = CF_ReadXmem(blocks, block, length, true, true);
    long next = result == 1 ? block + count : block + static_cast<long>(length / CFlashBlock::kLength);
    if (next >= last)
        next = m_firstDataBlock - 1;
    AppendLittleEndian(reply, static_cast<DWORD>(next));
    reply.addstr(blocks.getstr(), blocks.laenge());
    return result;
}

} // namespace QXL_VARDO
