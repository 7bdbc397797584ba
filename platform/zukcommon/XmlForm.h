// The text of a number, a flag or a date as a document holds it (see XmlText::FormOf), held in
// place rather than in a string of its own: a document writes one for every such value.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace zuk {

class XmlForm {
public:
    static constexpr std::size_t kRoom = 32;

    XmlForm() = default;
    // `text` of at most kRoom bytes.
    explicit XmlForm(std::string_view text) : m_size(text.size()) { std::memcpy(m_text, text.data(), text.size()); }

    std::string_view text() const { return {m_text, m_size}; }
    // The room to write the text into; resize gives its length.
    char* data() { return m_text; }
    void resize(std::size_t size) { m_size = size; }

private:
    char m_text[kRoom];
    std::size_t m_size = 0;
};

} // namespace zuk
