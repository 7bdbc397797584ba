#include "devicecom/base/CRecordCursor.h"

CRecordCursor::CRecordCursor(zuk::DString& bytes)
    : CRecordCursor(reinterpret_cast<BYTE*>(bytes.getstr()), static_cast<ULONG>(bytes.laenge())) {}

CRecordCursor::CRecordCursor(const zuk::DString& bytes)
    : CRecordCursor(reinterpret_cast<const BYTE*>(bytes.getstr()), static_cast<ULONG>(bytes.laenge())) {}

bool CRecordCursor::Seek(ULONG position) {
    if (position > m_length)
        return false;
    m_position = position;
    return true;
}

bool CRecordCursor::ReadByte(BYTE& byte) {
    if (m_source == nullptr || m_position >= m_length)
        return false;
    byte = m_source[m_position++];
    return true;
}

bool CRecordCursor::WriteByte(BYTE byte) {
    if (m_target == nullptr || m_position >= m_length)
        return false;
    m_target[m_position++] = byte;
    return true;
}

bool CRecordCursor::ReadBytes(char* destination, ULONG count) {
    for (ULONG i = 0; i < count; ++i) {
        BYTE byte = 0;
        if (!ReadByte(byte))
            return false;
        destination[i] = static_cast<char>(byte);
    }
    return true;
}

bool CRecordCursor::WriteBytes(const char* source, ULONG count) {
    for (ULONG i = 0; i < count; ++i) {
        if (!WriteByte(static_cast<BYTE>(source[i])))
            return false;
    }
    return true;
}
