// The common part of the typed XML values: a value of type T with its XmlText form.
#pragma once

#include "zukcommon/CXmlValue.h"
#include "zukcommon/XmlText.h"

#include <type_traits>

namespace zuk {

template <typename T> class CXmlTypedValue : public CXmlValue {
public:
    CXmlTypedValue() = default;
    CXmlTypedValue(const T& value) : m_value(value) {}

    CXmlTypedValue& operator=(const T& value) {
        m_value = value;
        return *this;
    }
    operator T() const { return m_value; }

    // A text is written from where it is held, without a copy; the forms of the other types
    // hold nothing to escape.
    bool streamElementNamed(std::ostream& stream, std::string_view tag, int depth) const override {
        if constexpr (std::is_same_v<T, std::string>)
            return XmlText::PutValueLine(stream, depth, tag, m_value);
        else if constexpr (std::is_same_v<T, bool>)
            return XmlText::PutFormLine(stream, depth, tag, XmlText::FlagForm(m_value));
        else
            return XmlText::PutFormLine(stream, depth, tag, XmlText::FormOf(m_value).text());
    }

protected:
    std::string valueText() const override { return XmlText::Format(m_value); }
    bool setValueText(const std::string& text) override { return XmlText::Parse(text, m_value); }

    T m_value{};
};

} // namespace zuk
