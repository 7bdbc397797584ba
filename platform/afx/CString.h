// 8-bit text in code page Windows-1252, counted byte for byte. Indices and counts are ints, as
// callers compute them; out-of-range arguments are clamped, never a crash.
#pragma once

#include "afx/FormatArg.h"
#include "win/WinTypes.h"

#include <compare>
#include <concepts>
#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class CString {
public:
    CString() = default;
    CString(const char* text);
    CString(const unsigned char* text);
    CString(const char* text, int length);
    CString(char ch, int repeat = 1);
    CString(const std::string& text) : m_text(text) {}
    CString(std::string&& text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}
    // UTF-16 text (a BSTR, for example) becomes cp1252; what cp1252 lacks becomes '?'.
    CString(const WCHAR* text);

    CString& operator=(const char* text);
    CString& operator=(char ch);
    CString& operator=(const WCHAR* text);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    // A byte outside the text reads as 0; writing one is ignored.
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    // Any integer type, so that no index type makes the built-in pointer subscript a rival.
    template <std::integral Index> char operator[](Index index) const {
        if constexpr (std::is_signed_v<Index>) {
            if (index < 0)
                return '\0';
        }
        const auto position = static_cast<std::uintmax_t>(index);
        return position < m_text.size() ? m_text[static_cast<std::size_t>(position)] : '\0';
    }

    operator LPCTSTR() const { return m_text.c_str(); }
    LPCTSTR GetString() const { return m_text.c_str(); }
    const std::string& StdString() const { return m_text; }

    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);
    void Append(const char* text, int length);

    // Byte order (unsigned); CompareNoCase folds cp1252 letters to lower case first.
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;

    // Positions, or -1 when not found or when start lies outside the text.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* charSet) const;

    // Each returns the number of replacements or removals, or the new length.
    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    // Without arguments, white space (space, tab, CR, LF, VT, FF) is trimmed.
    CString& Trim();
    CString& Trim(char target);
    CString& Trim(const char* targets);
    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(const char* targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(const char* targets);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // printf forms with the arguments' types kept (see afx/FormatArg.h).
    template <typename... Args> void Format(const char* format, const Args&... args) {
        m_text = afx::FormatTyped(format, args...);
    }
    template <typename... Args> void AppendFormat(const char* format, const Args&... args) {
        m_text += afx::FormatTyped(format, args...);
    }
    // The format is a string of the current resource module.
    template <typename... Args> void Format(UINT formatId, const Args&... args) {
        CString format;
        format.LoadString(formatId);
        Format(format.GetString(), args...);
    }
    // For C-variadic callers: the C library's forms, with %I64 read as %ll.
    void FormatV(const char* format, va_list args);

    // The buffer holds at least minLength bytes plus a terminating 0; ReleaseBuffer(-1) takes
    // the length up to the first 0.
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // The next token after start, skipping leading delimiters; start becomes -1 at the end.
    CString Tokenize(const char* tokens, int& start) const;

    // A string of the current resource module; false (and empty) when it has none with this id.
    BOOL LoadString(UINT id);

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_text <=> b.m_text; }
    friend std::strong_ordering operator<=>(const CString& a, const char* b) { return a.Compare(b) <=> 0; }

private:
    void SetText(std::string_view text) { m_text.assign(text.data(), text.size()); }
    int Clamp(int index) const;
    int Find(std::string_view sub, int start) const;

    std::string m_text;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);
