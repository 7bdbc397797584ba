// Shared pieces of the bus object tests: objects created by class identifier through the build
// tree's registry store, records written as hex, and the log lines a call writes.
#pragma once

#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/api/VARDOinterface_i.h"
#include "devicecom/objects/CInstruction.h"
#include "zukcommon/CMonitor.h"
#include "zukcommon/DString.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace bustest {

template <class Interface> CComPtr<Interface> Create(REFCLSID clsid) {
    CComPtr<Interface> object;
    EXPECT_EQ(object.CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    return object;
}

// The C++ object behind an interface of this server.
template <class T> T& Object(IUnknown* object) {
    return *dynamic_cast<T*>(object);
}

// "0A 0b0C" -> the bytes 0x0A 0x0B 0x0C; blanks are ignored.
inline std::vector<BYTE> Bytes(std::string_view hex) {
    std::vector<BYTE> bytes;
    std::string digits;
    for (char c : hex) {
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    }
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<BYTE>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

inline std::string ToHex(const BYTE* bytes, std::size_t count) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

inline std::string ToHex(const zuk::DString& bytes) {
    return ToHex(reinterpret_cast<const BYTE*>(bytes.getstr()), static_cast<std::size_t>(bytes.laenge()));
}

// Hex text without blanks, as ToHex gives it.
inline std::string HexText(std::string_view hex) {
    const std::vector<BYTE> bytes = Bytes(hex);
    return ToHex(bytes.data(), bytes.size());
}

inline CInstruction& InstructionOf(IUnknown* object) {
    return Object<CInstruction>(object);
}

// The record an instruction object streams, as hex; "refused" when stream fails.
inline std::string Streamed(IUnknown* object, LONG firmware = 2515) {
    CInstruction& instruction = InstructionOf(object);
    instruction.m_lFirmware = firmware;
    zuk::DString out;
    return instruction.stream(out) ? ToHex(out) : "refused";
}

// Builds from an exact copy of the bytes, so that a read past them is caught by the sanitizer.
inline bool Build(IUnknown* object, std::string_view hex, LONG firmware = 2515) {
    CInstruction& instruction = InstructionOf(object);
    instruction.m_lFirmware = firmware;
    const std::vector<BYTE> bytes = Bytes(hex);
    const std::vector<BYTE> exact(bytes.begin(), bytes.end());
    return instruction.build(exact.empty() ? nullptr : exact.data(), static_cast<LONG>(exact.size()));
}

inline CComVariant I4(int value) {
    return CComVariant(static_cast<INT>(value));
}

inline std::string Text(BSTR text) {
    return com::Cp1252FromBstr(text);
}

inline std::string Text(const VARIANT& value) {
    return value.vt == VT_BSTR ? com::Cp1252FromBstr(value.bstrVal) : std::string("<not text>");
}

// Lines the monitor writes while it lives; the test program runs with the monitor copying every
// line to stderr (LogToStderr.cpp).
class LogCapture {
public:
    LogCapture() { testing::internal::CaptureStderr(); }
    std::string Lines() {
        zuk::CMonitor::getMonitor()->cleanup();
        return testing::internal::GetCapturedStderr();
    }
};

} // namespace bustest
