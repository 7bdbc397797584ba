// Growable byte string with a read position. Zero bytes are ordinary content; the buffer always
// keeps one NUL after the last byte so that getstr() can be handed to C text functions.
#pragma once

#include <iosfwd>
#include <string>

namespace zuk {

class DString {
public:
    DString() = default;
    DString(const char* text);
    DString(const char* bytes, long count);
    DString(const DString&) = default;
    DString(DString&&) noexcept = default;
    DString& operator=(const DString&) = default;
    DString& operator=(DString&&) noexcept = default;
    DString& operator=(const char* text);
    virtual ~DString() = default;

    // Length in bytes, without the terminating NUL.
    long laenge() const { return static_cast<long>(m_bytes.size()); }
    // Empties the content and rewinds the read position.
    void leere();

    char* getstr() { return m_bytes.data(); }
    const char* getstr() const { return m_bytes.c_str(); }
    // Copies up to count bytes from position into destination (no terminator written); gives the
    // number of bytes copied, 0 when the position lies outside the content.
    long getstr(char* destination, long position, long count) const;

    DString& addstr(const char* bytes, long count);
    DString& addstr(const char* text);
    // Replaces the whole content; the read position goes back to the start.
    void putstr(const char* bytes, long count);
    void putstr(const char* text);
    // Inserts count bytes at position (appends when position is at or past the end).
    void insertstr(const char* bytes, long count, long position);

    // Byte access; callers keep the index below laenge(). Overloads for the common index types
    // keep the built-in pointer subscript of the conversion below out of the way.
    char& operator[](int index) { return m_bytes[static_cast<std::size_t>(index)]; }
    char& operator[](long index) { return m_bytes[static_cast<std::size_t>(index)]; }
    char& operator[](unsigned int index) { return m_bytes[index]; }
    char& operator[](unsigned long index) { return m_bytes[index]; }
    char operator[](int index) const { return m_bytes[static_cast<std::size_t>(index)]; }
    char operator[](long index) const { return m_bytes[static_cast<std::size_t>(index)]; }
    char operator[](unsigned int index) const { return m_bytes[index]; }
    char operator[](unsigned long index) const { return m_bytes[index]; }

    operator char*() { return m_bytes.data(); }
    operator const char*() const { return m_bytes.c_str(); }

    // Appending: a character (also an unsigned byte) adds one byte, a text its characters without
    // the terminator, a number its decimal digits.
    DString& operator<<(char byte);
    DString& operator<<(unsigned char byte);
    DString& operator<<(const char* text);
    DString& operator<<(long number);
    DString& operator<<(int number);
    DString& operator<<(unsigned long number);
    DString& operator<<(unsigned int number);
    DString& operator<<(const DString& other);
    DString& operator<<(DString& (*manipulator)(DString&)) { return manipulator(*this); }
    DString& operator+=(const char* text);
    DString& operator+=(const DString& other);

    // Reading from the read position. gcount() gives the bytes moved by the last read or get.
    DString& read(char* destination, long count);
    // As std::istream::get: up to size - 1 bytes before the delimiter (which stays unread),
    // always NUL-terminated when size > 0.
    DString& get(char* destination, long size, char delimiter = '\n');
    long gcount() const { return m_lastCount; }
    void rewind();
    // True when no byte is left to read.
    bool eof() const { return m_readPosition >= m_bytes.size(); }
    long readPosition() const { return static_cast<long>(m_readPosition); }

    // Searches give the 0-based position of the first match, -1 when absent or the text is empty.
    long suche(const char* text) const;
    long suche_ab_position(const char* text, long start) const;
    long suche_case_insensitive(const char* text) const;

protected:
    std::string m_bytes;

private:
    std::size_t m_readPosition = 0;
    long m_lastCount = 0;
};

// Manipulators: line end (one 0x0A byte) and tab (one 0x09 byte).
DString& endl(DString& text);
DString& tab(DString& text);

// Replaces the content with the rest of the stream.
std::istream& operator>>(std::istream& in, DString& text);
// Writes the bytes unchanged, zero bytes included.
std::ostream& operator<<(std::ostream& out, const DString& text);

} // namespace zuk
