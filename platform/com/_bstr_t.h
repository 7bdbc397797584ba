// A shared, counted BSTR for callers: copies share one text; the text is readable as UTF-16 and
// as Windows-1252.
#pragma once

#include "com/Bstr.h"

#include <memory>
#include <string>

class _bstr_t {
public:
    _bstr_t() = default;
    // Windows-1252 text.
    _bstr_t(const char* text);
    _bstr_t(LPCOLESTR text);
    // Copies `text`, or takes it over when `copy` is false.
    _bstr_t(BSTR text, bool copy);

    // The Windows-1252 form, valid while this holder lives; null for an empty holder.
    operator const char*() const;
    operator LPCOLESTR() const;
    bool operator!() const { return GetBSTR() == nullptr; }
    bool operator==(const _bstr_t& other) const;
    bool operator!=(const _bstr_t& other) const { return !(*this == other); }
    _bstr_t& operator+=(const _bstr_t& text);
    _bstr_t operator+(const _bstr_t& text) const;

    unsigned int length() const { return SysStringLen(GetBSTR()); }
    // A new BSTR with the text, owned by the caller.
    BSTR copy() const;
    // Takes over `text`, letting go of the shared one.
    void Attach(BSTR text);
    // Hands the text over to the caller; the holder is empty afterwards.
    BSTR Detach();
    BSTR GetBSTR() const { return m_data ? m_data->text : nullptr; }

private:
    struct Data {
        explicit Data(BSTR owned) : text(owned) {}
        ~Data() { SysFreeString(text); }
        Data(const Data&) = delete;
        Data& operator=(const Data&) = delete;
        BSTR text;
        // Built on first use of the narrow form.
        mutable std::unique_ptr<std::string> narrow;
    };
    std::shared_ptr<Data> m_data;
};
