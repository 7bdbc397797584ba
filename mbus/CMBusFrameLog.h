// The `.mbus` frame log: records of the telegrams a master sent and received, back to back with no
// file header. Each record is an OLE date (little-endian double), a byte count n (little-endian
// 32-bit), a direction byte (1 sent by the master, 0 received) and the n raw bytes. This class is
// the one owner of that format: it names, writes and reads the files.
#pragma once

#include "afx/CFile.h"
#include "afx/CString.h"
#include "zukcommon/DString.h"

class CMBusFrameLog {
public:
    static constexpr int kHeadSize = 13;
    static constexpr int kMaxRecordBytes = 1024;

    struct Record {
        double time = 0;
        int direction = 0;
        const unsigned char* bytes = nullptr;
        int length = 0;
    };
    enum class ReadResult { Record, End, TooLong, Truncated };

    CMBusFrameLog() = default;
    CMBusFrameLog(const CMBusFrameLog&) = delete;
    CMBusFrameLog& operator=(const CMBusFrameLog&) = delete;
    ~CMBusFrameLog();

    // "<base>_YYYYMMDDhhmm.<extension>" when a base name (which may hold a path) is given, else
    // "<directory>/<prefix>_YYYYMMDDhhmm.<extension>", from the local time now. An empty directory
    // is the user's data folder of the library.
    static CString BuildName(const CString& baseName, const CString& directory, const char* prefix,
                             const char* extension);
    // $XDG_DATA_HOME/Meterwire (or ~/.local/share/Meterwire), created when missing.
    static CString DefaultDirectory();

    // Replaces a file of that name and opens it for appending.
    bool Open(const CString& name);
    void Close();
    bool IsOpen() const { return m_file.IsOpen(); }
    // Appends one record stamped with the local time; credentials in a sent log-in telegram are
    // overwritten first, so no password lands in the file. Write errors are not reported.
    void Write(const unsigned char* bytes, int length, int direction);
    // Creates or truncates the file and writes one received record holding bytes.
    static void WriteErrorLog(const CString& name, const zuk::DString& bytes);

    // Reads the record at position and moves position past it. End: no complete head is left;
    // TooLong: n is above kMaxRecordBytes; Truncated: fewer than n bytes follow the head.
    static ReadResult ReadRecord(const zuk::DString& data, long& position, Record& record);

private:
    static void AppendRecord(CFile& file, const unsigned char* bytes, int length, int direction);
    static void MaskCredentials(unsigned char* bytes, int length);

    CFile m_file;
};
