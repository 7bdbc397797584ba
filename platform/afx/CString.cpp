#include "afx/CString.h"

#include "win/CodePage.h"
#include "win/Resource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kWhiteSpace = " \t\r\n\v\f";

std::string_view ViewOf(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

// Replaces %I64 by %ll and %I32 by nothing, the Windows forms the C library does not know.
std::string CLibraryForm(const char* format) {
    std::string form;
    for (const char* p = ViewOf(format).data(); p && *p; ++p) {
        form += *p;
        if (*p != '%')
            continue;
        while (p[1] && std::strchr("-+ #0123456789.*", p[1]))
            form += *++p;
        if (std::strncmp(p + 1, "I64", 3) == 0) {
            form += "ll";
            p += 3;
        } else if (std::strncmp(p + 1, "I32", 3) == 0) {
            p += 3;
        } else if (p[1] == '%') {
            form += *++p;
        }
    }
    return form;
}

std::string VPrintf(const char* format, va_list args) {
    const std::string form = CLibraryForm(format);
    va_list measure;
    va_copy(measure, args);
    const int needed = std::vsnprintf(nullptr, 0, form.c_str(), measure);
    va_end(measure);
    if (needed <= 0)
        return {};
    std::string out(static_cast<std::size_t>(needed) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), form.c_str(), args);
    out.resize(static_cast<std::size_t>(needed));
    return out;
}

} // namespace

CString::CString(const char* text) : m_text(ViewOf(text)) {}

CString::CString(const unsigned char* text) : CString(reinterpret_cast<const char*>(text)) {}

CString::CString(const char* text, int length) {
    if (text && length > 0)
        m_text.assign(text, static_cast<std::size_t>(length));
}

CString::CString(char ch, int repeat) : m_text(static_cast<std::size_t>(std::max(repeat, 0)), ch) {}

CString::CString(const WCHAR* text) {
    if (text)
        m_text = win::Utf16ToCp1252(text);
}

CString& CString::operator=(const char* text) {
    SetText(ViewOf(text)); // may alias our own text: assign from a view copies safely
    return *this;
}

CString& CString::operator=(char ch) {
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator=(const WCHAR* text) {
    return *this = CString(text);
}

char CString::GetAt(int index) const {
    return index >= 0 && index < GetLength() ? m_text[static_cast<std::size_t>(index)] : '\0';
}

void CString::SetAt(int index, char ch) {
    if (index >= 0 && index < GetLength())
        m_text[static_cast<std::size_t>(index)] = ch;
}

CString& CString::operator+=(const CString& text) {
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const char* text) {
    m_text.append(ViewOf(text));
    return *this;
}

CString& CString::operator+=(char ch) {
    m_text += ch;
    return *this;
}

void CString::Append(const char* text, int length) {
    if (text && length > 0)
        m_text.append(text, static_cast<std::size_t>(length));
}

int CString::Compare(const char* text) const {
    return Sign(std::string_view(m_text.c_str()).compare(ViewOf(text)));
}

int CString::CompareNoCase(const char* text) const {
    // Folded byte by byte in place: lookups compare this way, and copies of both sides for
    // each call cost more than the comparison. Both sides end at their first NUL.
    const char* left = m_text.c_str();
    const char* right = text != nullptr ? text : "";
    for (;; ++left, ++right) {
        const auto a = static_cast<unsigned char>(win::ToLowerCp1252(*left));
        const auto b = static_cast<unsigned char>(win::ToLowerCp1252(*right));
        if (a != b || a == 0)
            return Sign(a - b);
    }
}

int CString::Clamp(int index) const {
    return std::clamp(index, 0, GetLength());
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    const int from = Clamp(first);
    const int length = std::clamp(count, 0, GetLength() - from);
    return CString(std::string_view(m_text).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(length)));
}

CString CString::Left(int count) const {
    return Mid(0, count);
}

CString CString::Right(int count) const {
    const int length = Clamp(count);
    return Mid(GetLength() - length, length);
}

CString CString::SpanIncluding(const char* charSet) const {
    const auto end = m_text.find_first_not_of(ViewOf(charSet));
    return Left(end == std::string::npos ? GetLength() : static_cast<int>(end));
}

CString CString::SpanExcluding(const char* charSet) const {
    const auto end = m_text.find_first_of(ViewOf(charSet));
    return Left(end == std::string::npos ? GetLength() : static_cast<int>(end));
}

int CString::Find(char ch, int start) const {
    return Find(std::string_view(&ch, 1), start);
}

int CString::Find(const char* sub, int start) const {
    return Find(ViewOf(sub), start);
}

int CString::Find(std::string_view sub, int start) const {
    if (start < 0 || start > GetLength())
        return -1;
    const auto pos = m_text.find(sub, static_cast<std::size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const {
    const auto pos = m_text.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* charSet) const {
    const auto pos = m_text.find_first_of(ViewOf(charSet));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Replace(char oldCh, char newCh) {
    const auto count = std::count(m_text.begin(), m_text.end(), oldCh);
    std::replace(m_text.begin(), m_text.end(), oldCh, newCh);
    return static_cast<int>(count);
}

int CString::Replace(const char* oldText, const char* newText) {
    const std::string from(ViewOf(oldText));
    const std::string to(ViewOf(newText));
    if (from.empty())
        return 0;
    std::string result;
    int count = 0;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = m_text.find(from, pos)) != std::string::npos; pos = hit + from.size()) {
        result.append(m_text, pos, hit - pos).append(to);
        ++count;
    }
    result.append(m_text, pos, std::string::npos);
    m_text.swap(result);
    return count;
}

int CString::Remove(char ch) {
    const auto removed = std::erase(m_text, ch);
    return static_cast<int>(removed);
}

int CString::Insert(int index, char ch) {
    return Insert(index, std::string(1, ch).c_str());
}

int CString::Insert(int index, const char* text) {
    const std::string insert(ViewOf(text));
    m_text.insert(static_cast<std::size_t>(Clamp(index)), insert);
    return GetLength();
}

int CString::Delete(int index, int count) {
    if (index >= 0 && index < GetLength() && count > 0)
        m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return GetLength();
}

CString& CString::Trim() {
    return Trim(kWhiteSpace);
}

CString& CString::Trim(char target) {
    return TrimRight(target).TrimLeft(target);
}

CString& CString::Trim(const char* targets) {
    return TrimRight(targets).TrimLeft(targets);
}

CString& CString::TrimLeft() {
    return TrimLeft(kWhiteSpace);
}

CString& CString::TrimLeft(char target) {
    return TrimLeft(std::string(1, target).c_str());
}

CString& CString::TrimLeft(const char* targets) {
    const auto first = m_text.find_first_not_of(ViewOf(targets));
    m_text.erase(0, first == std::string::npos ? m_text.size() : first);
    return *this;
}

CString& CString::TrimRight() {
    return TrimRight(kWhiteSpace);
}

CString& CString::TrimRight(char target) {
    return TrimRight(std::string(1, target).c_str());
}

CString& CString::TrimRight(const char* targets) {
    const auto last = m_text.find_last_not_of(ViewOf(targets));
    m_text.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CString& CString::MakeUpper() {
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), win::ToUpperCp1252);
    return *this;
}

CString& CString::MakeLower() {
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), win::ToLowerCp1252);
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

void CString::FormatV(const char* format, va_list args) {
    m_text = VPrintf(format, args);
}

char* CString::GetBuffer(int minLength) {
    if (minLength > GetLength())
        m_text.resize(static_cast<std::size_t>(minLength));
    return m_text.data();
}

char* CString::GetBufferSetLength(int length) {
    m_text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0)
        m_text.resize(std::strlen(m_text.c_str()));
    else
        m_text.resize(static_cast<std::size_t>(Clamp(newLength)));
}

CString CString::Tokenize(const char* tokens, int& start) const {
    const std::string_view delimiters = ViewOf(tokens);
    if (start >= 0 && start < GetLength()) {
        if (delimiters.empty()) {
            // No delimiters: the rest is the one token, and the next call ends.
            CString rest = Mid(start);
            start = GetLength();
            return rest;
        }
        const auto from = m_text.find_first_not_of(delimiters, static_cast<std::size_t>(start));
        if (from != std::string::npos) {
            auto until = m_text.find_first_of(delimiters, from);
            if (until == std::string::npos)
                until = m_text.size();
            start = static_cast<int>(until) + 1;
            return Mid(static_cast<int>(from), static_cast<int>(until - from));
        }
    }
    start = -1;
    return CString();
}

BOOL CString::LoadString(UINT id) {
    const char* text = win::FindString(win::GetResourceModule(), id);
    if (!text) {
        Empty();
        return FALSE;
    }
    *this = text;
    return TRUE;
}

CString operator+(const CString& a, const CString& b) {
    CString result(a);
    return result += b;
}

CString operator+(const CString& a, const char* b) {
    CString result(a);
    return result += b;
}

CString operator+(const char* a, const CString& b) {
    CString result(a);
    return result += b;
}

CString operator+(const CString& a, char b) {
    CString result(a);
    return result += b;
}

CString operator+(char a, const CString& b) {
    CString result(a);
    return result += b;
}
