#include "com/_com_error.h"

#include "win/Message.h"

#include <cstdio>
#include <utility>

_com_error::_com_error(HRESULT hr, _bstr_t description) : m_hr(hr), m_description(std::move(description)) {}

const char* _com_error::ErrorMessage() const {
    if (!m_message.empty())
        return m_message.c_str();
    char text[512];
    DWORD length =
        FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, static_cast<DWORD>(m_hr),
                      MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, sizeof text, nullptr);
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r'))
        --length;
    if (length > 0)
        m_message.assign(text, length);
    else {
        std::snprintf(text, sizeof text, "Unknown error 0x%08X", static_cast<unsigned>(m_hr));
        m_message = text;
    }
    return m_message.c_str();
}

void _com_issue_error(HRESULT hr) {
    throw _com_error(hr);
}
