#include "devicecom/link/CLogFileConnection.h"

#include "devicecom/base/CRecordCursor.h"
#include "devicecom/base/LinkLog.h"
#include "devicecom/link/ByteOrder.h"
#include "devicecom/link/CFlashBlock.h"
#include "win/FileApi.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

namespace QXL_VARDO {

namespace {

constexpr long kLogFileRequestLength = 9;
constexpr long kFirstBlockOffset = 8; // behind the record length and the reply's continuation
constexpr UINT kLogFileReadShared = CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary;

constexpr CFlashBlock::TimeRule kLogFileTimeRule{false, "CLogFileConnection::getDataBlockTime - empty block",
                                                 "CLogFileConnection::getDataBlockTime - invalid block offset"};

// A name from the folder search that is a plain file name inside the folder.
bool IsBareName(const char* name) {
    return std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0 && std::strchr(name, '/') == nullptr &&
           std::strchr(name, '\\') == nullptr;
}

bool ReadDword(CFile& file, DWORD& value) {
    BYTE bytes[4];
    if (file.Read(bytes, sizeof(bytes)) != sizeof(bytes))
        return false;
    value = LittleEndianAt<DWORD>(bytes);
    return true;
}

// The reply of a file that has no further record: a continuation of 0 and no blocks.
void PutEndOfData(zuk::DString& reply, const char* text) {
    LogLine(CMonitor::Info, text);
    reply.leere();
    AppendLittleEndian<DWORD>(reply, 0);
}

} // namespace

DWORD CLogFileConnection::FirstBlockTime(const CString& path) {
    CFile file;
    BYTE head[CFlashBlock::kLength];
    if (!file.Open(path, kLogFileReadShared) || file.Read(head, sizeof(head)) != sizeof(head))
        return 0;
    // The block's header and first record lie well inside these 512 bytes even from offset 8.
    return CFlashBlock::FirstRecordTime(head + kFirstBlockOffset, kLogFileTimeRule);
}

bool CLogFileConnection::Connect() {
    m_files.RemoveAll();
    m_bConnected = false;
    const CString pattern = m_strPath + "/TroviboxLog_*.bin";
    WIN32_FIND_DATA found{};
    HANDLE search = FindFirstFile(pattern, &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !IsBareName(found.cFileName))
                continue;
            FILESTOSCAN file;
            file.path = m_strPath + "/" + found.cFileName;
            file.creationTime = found.ftCreationTime;
            file.firstBlockTime = FirstBlockTime(file.path);
            m_files.Add(file);
        } while (FindNextFile(search, &found));
        FindClose(search);
    }
    // The folder search gives no useful order; replaying follows the logged time.
    std::sort(m_files.GetData(), m_files.GetData() + m_files.GetSize(), [](const FILESTOSCAN& a, const FILESTOSCAN& b) {
        return std::tie(a.firstBlockTime, a.path) < std::tie(b.firstBlockTime, b.path);
    });
    if (m_files.GetSize() == 0) {
        LogFormat(CMonitor::Notice, "CLogFileConnection::Connect - there are no log files in directory '%s' to read",
                  m_strPath);
        return false;
    }
    m_bConnected = true;
    LogFormat(CMonitor::Info, "CLogFileConnection::Connect - scanning %d files ...",
              static_cast<int>(m_files.GetSize()));
    return true;
}

bool CLogFileConnection::Disconnect() {
    m_files.RemoveAll();
    m_current = -1;
    m_file.reset();
    m_bConnected = false;
    return true;
}

int CLogFileConnection::SndRcv(zuk::DString& payload, SHORT& code, BYTE, BYTE, BYTE, int) {
    if (!m_bConnected) {
        LogLine(CMonitor::Notice, "CLogFileConnection::SndRcv - no connection");
        return 0;
    }
    if (code != kReadLoggedData) {
        payload.leere();
        LogLine(CMonitor::Notice, "CLogFileConnection::SndRcv - this command is not supported by a log file!");
        return 0;
    }
    code = -1;
    if (payload.laenge() != kLogFileRequestLength) {
        LogLine(CMonitor::Error, "CLogFileConnection::SndRcv - invalid command sequence length");
        return 0;
    }
    CRecordCursor request(static_cast<const zuk::DString&>(payload));
    const auto wanted = request.ReadAt<DWORD>(0);
    auto record = request.ReadAt<std::int32_t>(5);
    payload.leere();
    if (wanted != 0) {
        SelectFileForTime(wanted);
        record = 0;
    } else if (record < 1) {
        LogLine(CMonitor::Notice, "CLogFileConnection::SndRcv - cmd 11: invalid data");
        return 0;
    } else if (record == kNextFile) {
        ++m_current;
        record = 0;
    }
    if (VARDO_GetxData(record, payload))
        code = 1;
    m_file.reset();
    return 1;
}

void CLogFileConnection::SelectFileForTime(DWORD wanted) {
    m_current = 0;
    while (m_current < m_files.GetSize() && wanted >= m_files[m_current].firstBlockTime)
        ++m_current;
    if (m_current > 0)
        --m_current;
}

bool CLogFileConnection::VARDO_GetxData(std::int32_t record, zuk::DString& reply) {
    if (m_current < 0 || m_current >= m_files.GetSize()) {
        LogLine(CMonitor::Info, "CLogFileConnection::VARDO_GetxData - end of log files");
        return false;
    }
    m_file = std::make_unique<CFile>();
    if (!m_file->Open(m_files[m_current].path, kLogFileReadShared))
        return false;
    DWORD length = 0;
    bool haveLength = ReadDword(*m_file, length);
    for (std::int32_t skipped = 0; haveLength && skipped < record; ++skipped) {
        m_file->Seek(length, CFile::current);
        haveLength = ReadDword(*m_file, length);
    }
    if (!haveLength) {
        PutEndOfData(reply, "CLogFileConnection::VARDO_GetxData - end of file");
        return true;
    }
    if (length == 0) {
        PutEndOfData(reply, "CLogFileConnection::VARDO_GetxData - end of data");
        return true;
    }
    // A stated length beyond the file's end is damage; it is never allocated.
    const ULONGLONG left = m_file->GetLength() - m_file->GetPosition();
    std::vector<char> bytes(std::min<ULONGLONG>(length, left));
    if (length > left || m_file->Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size()) {
        PutEndOfData(reply, "CLogFileConnection::VARDO_GetxData - corrupted log filed - aborting");
        return false;
    }
    DWORD following = 0;
    const DWORD next = ReadDword(*m_file, following) ? static_cast<DWORD>(record + 1) : kNextFile;
    reply.leere();
    AppendLittleEndian(reply, next);
    // The record's own continuation field gives way to the one of this replay.
    if (bytes.size() > 4)
        reply.addstr(bytes.data() + 4, static_cast<long>(bytes.size() - 4));
    return true;
}

} // namespace QXL_VARDO
