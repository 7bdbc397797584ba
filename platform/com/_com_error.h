// The exception that callers' wrappers raise for a failed HRESULT.
#pragma once

#include "com/_bstr_t.h"

#include <string>

class _com_error {
public:
    // `description` is the failure's own text, when the raiser has one.
    explicit _com_error(HRESULT hr, _bstr_t description = _bstr_t());

    HRESULT Error() const { return m_hr; }
    // The system's text for the code without its line end, or "Unknown error 0x%08X".
    const char* ErrorMessage() const;
    _bstr_t Description() const { return m_description; }

private:
    HRESULT m_hr;
    _bstr_t m_description;
    mutable std::string m_message;
};

[[noreturn]] void _com_issue_error(HRESULT hr);

namespace com {

// The wrapper form of a call: a failed HRESULT raises _com_error; a success code, S_FALSE and
// positive codes included, is handed back.
inline HRESULT ThrowIfFailed(HRESULT hr) {
    if (FAILED(hr))
        _com_issue_error(hr);
    return hr;
}

} // namespace com
