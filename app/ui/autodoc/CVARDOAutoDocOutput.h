// The documentation's bytes as they go to the file: records of text columns, each column followed
// by the separator, each record ended by CR LF. The texts are the program's own (code page 1252)
// and go out unchanged; nothing reaches the disk until the writer hands the whole over.
#pragma once

#include "afx/CString.h"

#include <initializer_list>
#include <string>

class CVARDOAutoDocOutput {
public:
    explicit CVARDOAutoDocOutput(const CString& separator) : m_separator(separator) {}

    // Four columns (area, tab, tag, value); the constant record has three (area, tab, value).
    void WriteRecord(std::initializer_list<CString> columns);
    const std::string& Bytes() const { return m_bytes; }

private:
    CString m_separator;
    std::string m_bytes;
};
