#include "zukcommon/DString.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>

namespace zuk {

namespace {

// Lower case of a Windows-1252 byte: ASCII letters, the accented letters 0xC0-0xDE (without the
// multiplication sign 0xD7) and the four letters of the 0x80 row that have a lower-case partner.
unsigned char FoldCase(unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z')
        return static_cast<unsigned char>(byte + 0x20);
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)
        return static_cast<unsigned char>(byte + 0x20);
    switch (byte) {
    case 0x8A: // S with caron
    case 0x8C: // OE ligature
    case 0x8E: // Z with caron
        return static_cast<unsigned char>(byte + 0x10);
    case 0x9F: // Y with diaeresis
        return 0xFF;
    default:
        return byte;
    }
}

bool SameIgnoringCase(char a, char b) {
    return FoldCase(static_cast<unsigned char>(a)) == FoldCase(static_cast<unsigned char>(b));
}

std::size_t ClampedCount(long count) {
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

} // namespace

DString::DString(const char* text) {
    addstr(text);
}

DString::DString(const char* bytes, long count) {
    addstr(bytes, count);
}

DString& DString::operator=(const char* text) {
    putstr(text);
    return *this;
}

void DString::leere() {
    m_bytes.clear();
    rewind();
}

long DString::getstr(char* destination, long position, long count) const {
    if (destination == nullptr || position < 0 || position >= laenge() || count <= 0)
        return 0;
    const long copied = std::min(count, laenge() - position);
    std::memcpy(destination, m_bytes.data() + position, static_cast<std::size_t>(copied));
    return copied;
}

DString& DString::addstr(const char* bytes, long count) {
    if (bytes != nullptr)
        m_bytes.append(bytes, ClampedCount(count));
    return *this;
}

DString& DString::addstr(const char* text) {
    if (text != nullptr)
        m_bytes.append(text);
    return *this;
}

void DString::putstr(const char* bytes, long count) {
    // Built aside first: the source may point into this string's own buffer.
    std::string replacement = bytes != nullptr ? std::string(bytes, ClampedCount(count)) : std::string();
    m_bytes.swap(replacement);
    rewind();
}

void DString::putstr(const char* text) {
    putstr(text, text != nullptr ? static_cast<long>(std::strlen(text)) : 0);
}

void DString::insertstr(const char* bytes, long count, long position) {
    if (bytes == nullptr || count <= 0)
        return;
    const std::string inserted(bytes, ClampedCount(count));
    const std::size_t at = std::min(ClampedCount(position), m_bytes.size());
    m_bytes.insert(at, inserted);
}

DString& DString::operator<<(char byte) {
    m_bytes.push_back(byte);
    return *this;
}

DString& DString::operator<<(unsigned char byte) {
    return *this << static_cast<char>(byte);
}

DString& DString::operator<<(const char* text) {
    return addstr(text);
}

DString& DString::operator<<(long number) {
    m_bytes += std::to_string(number);
    return *this;
}

DString& DString::operator<<(int number) {
    return *this << static_cast<long>(number);
}

DString& DString::operator<<(unsigned long number) {
    m_bytes += std::to_string(number);
    return *this;
}

DString& DString::operator<<(unsigned int number) {
    return *this << static_cast<unsigned long>(number);
}

DString& DString::operator<<(const DString& other) {
    m_bytes += other.m_bytes;
    return *this;
}

DString& DString::operator+=(const char* text) {
    return addstr(text);
}

DString& DString::operator+=(const DString& other) {
    return *this << other;
}

DString& DString::read(char* destination, long count) {
    m_lastCount = 0;
    if (destination == nullptr || count <= 0 || eof())
        return *this;
    const std::size_t moved = std::min(ClampedCount(count), m_bytes.size() - m_readPosition);
    std::memcpy(destination, m_bytes.data() + m_readPosition, moved);
    m_readPosition += moved;
    m_lastCount = static_cast<long>(moved);
    return *this;
}

DString& DString::get(char* destination, long size, char delimiter) {
    m_lastCount = 0;
    if (destination == nullptr || size <= 0)
        return *this;
    const std::size_t room = static_cast<std::size_t>(size) - 1;
    std::size_t moved = 0;
    while (moved < room && m_readPosition < m_bytes.size() && m_bytes[m_readPosition] != delimiter)
        destination[moved++] = m_bytes[m_readPosition++];
    destination[moved] = '\0';
    m_lastCount = static_cast<long>(moved);
    return *this;
}

void DString::rewind() {
    m_readPosition = 0;
    m_lastCount = 0;
}

long DString::suche(const char* text) const {
    return suche_ab_position(text, 0);
}

long DString::suche_ab_position(const char* text, long start) const {
    if (text == nullptr || *text == '\0' || start < 0 || start >= laenge())
        return -1;
    const std::size_t found = m_bytes.find(text, static_cast<std::size_t>(start));
    return found == std::string::npos ? -1 : static_cast<long>(found);
}

long DString::suche_case_insensitive(const char* text) const {
    if (text == nullptr || *text == '\0')
        return -1;
    const char* needleEnd = text + std::strlen(text);
    const auto found = std::search(m_bytes.begin(), m_bytes.end(), text, needleEnd, SameIgnoringCase);
    return found == m_bytes.end() ? -1 : static_cast<long>(found - m_bytes.begin());
}

DString& endl(DString& text) {
    return text << '\n';
}

DString& tab(DString& text) {
    return text << '\t';
}

std::istream& operator>>(std::istream& in, DString& text) {
    const std::string rest{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    text.putstr(rest.data(), static_cast<long>(rest.size()));
    return in;
}

std::ostream& operator<<(std::ostream& out, const DString& text) {
    return out.write(text.getstr(), text.laenge());
}

} // namespace zuk
