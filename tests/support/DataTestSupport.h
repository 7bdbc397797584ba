// Shared pieces of the logged-data tests: objects created by class identifier through the build
// tree's registry store, data objects made from one record, and the real M-Bus telegrams of the
// shared fixtures.
#pragma once

#include "FlashChunkWriter.h"
#include "Hex.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "devicecom/objects/CData.h"
#include "devicecom/typelib/VARDOinterface_i.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace datatest {

using flashtest::Bytes;

template <class Interface> CComPtr<Interface> Create(REFCLSID clsid) {
    CComPtr<Interface> object;
    EXPECT_EQ(object.CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    return object;
}

// A data object holding one record, as the data set hands it out.
inline CComPtr<IData> DataOf(const Bytes& record) {
    CDataBasics::Header header{};
    std::copy_n(record.begin(), header.size(), header.begin());
    const CDataBasics basics(header, record.data() + header.size(), record.size() - header.size());
    CComPtr<IData> data;
    EXPECT_EQ(CData::Create(basics, &data), S_OK);
    return data;
}

inline LONG LastError(IData* data) {
    CComVariant code;
    EXPECT_EQ(data->get_LastError(&code), S_OK);
    return code.lVal;
}

inline std::string Text(BSTR text) {
    return com::Cp1252FromBstr(text);
}

inline Bytes HexBytes(const std::string& text) {
    return testsupport::BytesFromHexNumbers(text);
}

inline Bytes FixtureTelegram(const std::string& name) {
    const char* shared = std::getenv("ZUK_TEST_DATA");
    std::ifstream file(std::string(shared != nullptr ? shared : ZUK_SOURCE_DIR "/../shared") +
                       "/fixtures/mbus/frames/" + name + ".hex");
    std::stringstream text;
    text << file.rdbuf();
    return HexBytes(text.str());
}

// A device time in 2024 (seconds since 1980-01-01), well before the newest time a data set accepts.
inline constexpr std::uint32_t kDeviceTime = 1388534400;

// The device clock (seconds since 1980-01-01) as an OLE date, computed here on its own.
inline double DeviceTimeAsDate(std::uint32_t seconds) {
    return 29221.0 + seconds / 86400.0;
}

} // namespace datatest
