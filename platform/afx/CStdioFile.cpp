/*
 * Adds block-wise read-ahead and line-end translation to CFile. Reads draw on m_readAhead through
 * PeekRaw and NextByte, so the position of the base file runs ahead of the caller's by the unread
 * bytes. Write, Seek and GetPosition correct for that difference, and opening or closing discards
 * the buffer.
 */
#include "afx/CStdioFile.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace {

constexpr UINT kReadAheadSize = 4096;

} // namespace

CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags) {
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
    m_readAhead.clear();
    m_readPos = 0;
    // Text mode is the default; only typeBinary turns the translation off.
    m_text = !(openFlags & typeBinary);
    return CFile::Open(fileName, openFlags, error);
}

void CStdioFile::Close() {
    m_readAhead.clear();
    m_readPos = 0;
    CFile::Close();
}

void CStdioFile::Abort() {
    m_readAhead.clear();
    m_readPos = 0;
    CFile::Abort();
}

int CStdioFile::PeekRaw() {
    if (m_readPos == m_readAhead.size()) {
        m_readAhead.resize(kReadAheadSize);
        const UINT got = CFile::Read(m_readAhead.data(), kReadAheadSize);
        // The buffer shrinks to what was read, so its size marks the end of the data; at the end
        // of the file it is empty.
        m_readAhead.resize(got);
        m_readPos = 0;
        if (got == 0)
            return -1;
    }
    // Through unsigned char a byte 0xFF gives 255 and cannot be mistaken for the end mark -1.
    return static_cast<unsigned char>(m_readAhead[m_readPos]);
}

int CStdioFile::NextByte() {
    const int byte = PeekRaw();
    if (byte < 0)
        return -1;
    ++m_readPos;
    // The '\r' is already consumed, so PeekRaw may refill here and a pair split between two blocks
    // is still joined. A lone '\r' is passed on.
    if (m_text && byte == '\r' && PeekRaw() == '\n') {
        ++m_readPos;
        return '\n';
    }
    return byte;
}

void CStdioFile::DropReadAhead() {
    const auto unread = static_cast<LONGLONG>(m_readAhead.size() - m_readPos);
    m_readAhead.clear();
    m_readPos = 0;
    // Moves back to the caller's position: with 4096 bytes buffered and 100 used, by 3996.
    if (unread > 0)
        CFile::Seek(-unread, current);
}

UINT CStdioFile::Read(void* buffer, UINT count) {
    auto* out = static_cast<char*>(buffer);
    UINT done = 0;
    for (int byte; done < count && (byte = NextByte()) >= 0;)
        out[done++] = static_cast<char>(byte);
    return done;
}

void CStdioFile::Write(const void* buffer, UINT count) {
    DropReadAhead();
    if (!m_text) {
        CFile::Write(buffer, count);
        return;
    }
    std::string translated;
    translated.reserve(count + count / 16);
    const auto* in = static_cast<const char*>(buffer);
    for (UINT i = 0; i < count; ++i) {
        if (in[i] == '\n')
            translated += '\r';
        translated += in[i];
    }
    CFile::Write(translated.data(), static_cast<UINT>(translated.size()));
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
    // The base file stands ahead by the unread bytes: with 50 unread, a move of 10 becomes -40.
    if (from == current)
        offset -= static_cast<LONGLONG>(m_readAhead.size() - m_readPos);
    m_readAhead.clear();
    m_readPos = 0;
    return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetPosition() const {
    return CFile::GetPosition() - (m_readAhead.size() - m_readPos);
}

BOOL CStdioFile::ReadString(CString& line) {
    std::string text;
    int byte = NextByte();
    // FALSE means that nothing was left to read; an empty line gives TRUE and an empty string.
    if (byte < 0) {
        line.Empty();
        return FALSE;
    }
    for (; byte >= 0 && byte != '\n'; byte = NextByte())
        text += static_cast<char>(byte);
    // Binary mode does not join "\r\n", so the '\r' is removed here.
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    line = CString(std::move(text));
    return TRUE;
}

LPTSTR CStdioFile::ReadString(LPTSTR buffer, UINT maxChars) {
    if (!buffer || maxChars == 0)
        return nullptr;
    UINT done = 0;
    // One place stays free for the terminator, and the room is checked before a byte is taken, so
    // none is lost. Unlike the CString form, this one keeps the '\n'.
    for (int byte; done + 1 < maxChars && (byte = NextByte()) >= 0;) {
        buffer[done++] = static_cast<char>(byte);
        if (byte == '\n')
            break;
    }
    buffer[done] = '\0';
    return done > 0 ? buffer : nullptr;
}

void CStdioFile::WriteString(LPCTSTR text) {
    if (text)
        Write(text, static_cast<UINT>(std::strlen(text)));
}
