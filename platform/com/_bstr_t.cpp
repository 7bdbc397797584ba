#include "com/_bstr_t.h"

#include <utility>

namespace {

BSTR CopyOf(BSTR text) {
    return text == nullptr ? nullptr : SysAllocStringByteLen(reinterpret_cast<LPCSTR>(text), SysStringByteLen(text));
}

} // namespace

_bstr_t::_bstr_t(const char* text) {
    if (text != nullptr)
        Attach(com::BstrFromCp1252(text));
}

_bstr_t::_bstr_t(LPCOLESTR text) {
    if (text != nullptr)
        Attach(SysAllocString(text));
}

_bstr_t::_bstr_t(BSTR text, bool copy) {
    Attach(copy ? CopyOf(text) : text);
}

_bstr_t::operator const char*() const {
    if (!m_data)
        return nullptr;
    if (!m_data->narrow)
        m_data->narrow = std::make_unique<std::string>(com::Cp1252FromBstr(m_data->text));
    return m_data->narrow->c_str();
}

_bstr_t::operator LPCOLESTR() const {
    return GetBSTR();
}

bool _bstr_t::operator==(const _bstr_t& other) const {
    return com::BstrView(GetBSTR()) == com::BstrView(other.GetBSTR());
}

_bstr_t& _bstr_t::operator+=(const _bstr_t& text) {
    std::u16string joined(com::BstrView(GetBSTR()));
    joined += com::BstrView(text.GetBSTR());
    Attach(SysAllocStringLen(joined.data(), static_cast<UINT>(joined.size())));
    return *this;
}

_bstr_t _bstr_t::operator+(const _bstr_t& text) const {
    _bstr_t joined(*this);
    joined += text;
    return joined;
}

BSTR _bstr_t::copy() const {
    return CopyOf(GetBSTR());
}

void _bstr_t::Attach(BSTR text) {
    m_data = text == nullptr ? nullptr : std::make_shared<Data>(text);
}

BSTR _bstr_t::Detach() {
    if (!m_data)
        return nullptr;
    // Other holders sharing the text keep theirs; this one hands out its own.
    BSTR text = m_data.use_count() == 1 ? std::exchange(m_data->text, nullptr) : CopyOf(m_data->text);
    m_data.reset();
    return text;
}
