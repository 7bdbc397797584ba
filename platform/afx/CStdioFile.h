// A buffered file with lines. In text mode (the default; typeBinary turns it off) a written LF
// becomes CR LF and a CR LF read becomes LF. ReadString into a CString takes lines ending in LF
// or CR LF in either mode.
#pragma once

#include "afx/CFile.h"

#include <string>

class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile() = default;
    // Opens or throws a new CFileException.
    CStdioFile(LPCTSTR fileName, UINT openFlags);

    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    void Close() override;
    void Abort() override;

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;

    // The next line without its line end; FALSE at the end of the file when nothing was left.
    BOOL ReadString(CString& line);
    // Up to maxChars - 1 characters, the LF included when it fits, terminated; null at the end.
    LPTSTR ReadString(LPTSTR buffer, UINT maxChars);
    void WriteString(LPCTSTR text);

private:
    // The next byte as read (after the CR LF translation), or -1 at the end of the file.
    int NextByte();
    int PeekRaw();
    // Gives the bytes read ahead back to the file, so that a write or seek starts where the
    // caller believes the file is.
    void DropReadAhead();

    bool m_text = true;
    std::string m_readAhead;
    std::size_t m_readPos = 0;
};
