// Shared pieces of the configuration and controller object tests: objects made in the test's
// own process, the log lines they write, VARIANT and BSTR arguments, and byte strings as hex.
#pragma once

#include "Hex.h"
#include "LogCapture.h"
#include "com/CComBSTR.h"
#include "com/CComObject.h"
#include "com/CComVariant.h"
#include "zukcommon/DString.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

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

using testsupport::LogCapture;
using testsupport::ToHex;

inline zuk::DString Hex(std::string_view text) {
    return testsupport::DStringFromHex(text);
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
