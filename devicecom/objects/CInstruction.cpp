#include "devicecom/objects/CInstruction.h"

CInstruction::~CInstruction() = default;

void CInstruction::BufInit(BYTE* buffer, ULONG length) {
    m_cursor = CRecordCursor(buffer, length);
}

void CInstruction::BufInit(const BYTE* buffer, ULONG length) {
    m_cursor = CRecordCursor(buffer, length);
}

int CInstruction::BufRead(char* destination, unsigned int count) {
    return m_cursor.ReadBytes(destination, count) ? 1 : 0;
}

int CInstruction::BufWrite(const char* source, unsigned int count) {
    return m_cursor.WriteBytes(source, count) ? 1 : 0;
}

HRESULT CInstruction::get(const char* text, BSTR* out) {
    if (out == nullptr)
        return E_POINTER;
    *out = com::BstrFromCp1252(text != nullptr ? text : "");
    return S_OK;
}
