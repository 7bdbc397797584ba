// Shared pieces of the bus object tests: objects created by class identifier through the build
// tree's registry store, records written as hex, and the log lines a call writes.
#pragma once

#include "Hex.h"
#include "LogCapture.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/DString.h"

#include <gtest/gtest.h>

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

using testsupport::LogCapture;
using testsupport::ToHex;

inline std::vector<BYTE> Bytes(std::string_view hex) {
    return testsupport::BytesFromHex(hex);
}

// Hex text without blanks, as ToHex gives it.
inline std::string HexText(std::string_view hex) {
    return ToHex(Bytes(hex));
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

} // namespace bustest
