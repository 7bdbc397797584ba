// Shared pieces of the device object tests: objects created by class identifier through the
// build tree's registry store, VARIANT arguments, and byte strings written as hex.
#pragma once

#include "Hex.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/objects/CInstruction.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/DString.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace objects_test {

template <class Interface> CComPtr<Interface> Create(REFCLSID clsid) {
    CComPtr<Interface> object;
    EXPECT_EQ(object.CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    return object;
}

inline CInstruction* InstructionOf(IUnknown* object) {
    return dynamic_cast<CInstruction*>(object);
}

using testsupport::ToHex;

inline zuk::DString Hex(std::string_view text) {
    return testsupport::DStringFromHex(text);
}

// Hex text written with blanks, as ToHex gives it.
inline std::string HexText(std::string_view hex) {
    return ToHex(Hex(hex));
}

// The record an instruction object streams.
inline zuk::DString Streamed(IUnknown* object) {
    zuk::DString out;
    EXPECT_TRUE(InstructionOf(object)->stream(out));
    return out;
}

inline bool Build(IUnknown* object, const zuk::DString& record) {
    return InstructionOf(object)->build(reinterpret_cast<const BYTE*>(record.getstr()), record.laenge());
}

inline CComVariant I4(int value) {
    return CComVariant(static_cast<INT>(value));
}

inline CComVariant Text(const char* text) {
    return CComVariant(text);
}

} // namespace objects_test
