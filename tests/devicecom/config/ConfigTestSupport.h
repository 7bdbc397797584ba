// Shared pieces of the configuration and controller object tests: objects made in the test's
// own process, the log lines they write, VARIANT and BSTR arguments, and byte strings as hex.
#pragma once

#include "com/CComBSTR.h"
#include "com/CComObject.h"
#include "com/CComVariant.h"
#include "zukcommon/CMonitor.h"
#include "zukcommon/DString.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

namespace config_test {

// A new object of server class T with one reference, released at the end of the scope.
template <class T> class Made {
public:
    Made() {
        EXPECT_EQ(CComObject<T>::CreateInstance(&m_object), S_OK);
        m_object->AddRef();
    }
    ~Made() { m_object->Release(); }
    Made(const Made&) = delete;
    Made& operator=(const Made&) = delete;

    T* operator->() const { return m_object; }
    T* get() const { return m_object; }

private:
    CComObject<T>* m_object = nullptr;
};

// Collects what the logger writes to stderr while it lives. The logger writes there only when
// ZUK_LOG_STDERR is set as it starts, which the test program's main takes care of.
class LogCapture {
public:
    LogCapture() {
        zuk::CMonitor::getMonitor()->cleanup();
        char path[] = "/tmp/zuk-config-log-XXXXXX";
        const int file = mkstemp(path);
        m_path = path;
        std::fflush(stderr);
        m_savedStderr = dup(STDERR_FILENO);
        dup2(file, STDERR_FILENO);
        close(file);
    }
    ~LogCapture() {
        zuk::CMonitor::getMonitor()->cleanup();
        dup2(m_savedStderr, STDERR_FILENO);
        close(m_savedStderr);
        std::remove(m_path.c_str());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // What was logged so far, once the logger has written its queue.
    std::string text() {
        zuk::CMonitor::getMonitor()->cleanup();
        std::ifstream file(m_path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }
    bool Logged(std::string_view line) { return text().find(line) != std::string::npos; }

private:
    int m_savedStderr;
    std::string m_path;
};

// "0A 0b0C" -> the bytes 0x0A 0x0B 0x0C; blanks are ignored.
inline zuk::DString Hex(std::string_view text) {
    std::string bytes;
    std::string digits;
    for (char c : text) {
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    }
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return zuk::DString(bytes.data(), static_cast<long>(bytes.size()));
}

inline std::string ToHex(const zuk::DString& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (long i = 0; i < bytes.laenge(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

// Hex text written with blanks, in the form ToHex gives.
inline std::string HexText(std::string_view hex) {
    return ToHex(Hex(hex));
}

// The hex of a text's characters.
inline std::string HexOf(std::string_view text) {
    return ToHex(zuk::DString(text.data(), static_cast<long>(text.size())));
}

inline const BYTE* Bytes(const zuk::DString& record) {
    return reinterpret_cast<const BYTE*>(record.getstr());
}

// Builds `object` from `record` with the object's own record operation.
template <class T> bool BuildFrom(T* object, const zuk::DString& record) {
    return object->build(Bytes(record), record.laenge());
}

template <class T> zuk::DString StreamOf(T* object) {
    zuk::DString out;
    EXPECT_TRUE(object->stream(out));
    return out;
}

inline CComVariant I4(int value) {
    return CComVariant(static_cast<INT>(value));
}

inline CComVariant R4(float value) {
    return CComVariant(value);
}

inline CComVariant Bool(bool value) {
    return CComVariant(value);
}

inline CComVariant Text(const char* text) {
    return CComVariant(text);
}

// A VARIANT out value read back as a 32-bit integer, whatever its integer type.
inline long AsLong(const VARIANT& value) {
    CComVariant converted;
    EXPECT_EQ(VariantChangeType(&converted, &value, 0, VT_I4), S_OK);
    return converted.lVal;
}

inline std::string TextOf(BSTR text) {
    return com::Cp1252FromBstr(text);
}

} // namespace config_test
