/*
 * Appends records to a buffer in memory; the separator also follows the last column, just before
 * the line end.
 */
#include "app/ui/autodoc/CVARDOAutoDocOutput.h"

void CVARDOAutoDocOutput::WriteRecord(std::initializer_list<CString> columns) {
    for (const CString& column : columns) {
        m_bytes.append(column.GetString(), static_cast<std::size_t>(column.GetLength()));
        m_bytes.append(m_separator.GetString(), static_cast<std::size_t>(m_separator.GetLength()));
    }
    m_bytes += "\r\n";
}
