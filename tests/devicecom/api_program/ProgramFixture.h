// A connection to the simulated device with the device program, names, timers, variables,
// configuration and input/output handlers installed, and helpers to look at what it received.
#pragma once

#include "ApiCoreFixture.h"
#include "BusHandlers.h"
#include "IOHandlers.h"
#include "ProgramHandlers.h"
#include "SettingBlockHandlers.h"
#include "devicecom/objects/CWorkingTableSet.h"

namespace apitest {

// A program whose image is given as bytes: lets a test choose the exact length that goes out.
class FixedImageSet : public CWorkingTableSet {
public:
    bool Stream(zuk::DString& out) override {
        out = image;
        return true;
    }
    zuk::DString image;
};

inline zuk::DString Pattern(long length) {
    zuk::DString bytes;
    for (long i = 0; i < length; ++i)
        bytes << static_cast<char>(i * 7 + i / 256);
    return bytes;
}

inline sim::Bytes ToBytes(const zuk::DString& text) {
    return sim::Bytes(text.getstr(), text.getstr() + text.laenge());
}

class ProgramConnection : public ApiCore {
protected:
    void SetUp() override {
        ApiCore::SetUp();
        sim::InstallProgramHandlers(device);
        sim::InstallSettingBlockHandlers(device);
        sim::InstallIOHandlers(device);
        sim::InstallBusHandlers(device);
        connection = Connect("").p;
        ASSERT_TRUE(connection);
    }
    void TearDown() override {
        connection.Release();
        ApiCore::TearDown();
    }

    void SetFirmware(int number) { ASSERT_EQ(connection->put_FirmVer(CComVariant(number)), S_OK); }

    CComPtr<IWorkingTableSet> ImageSet(long length) {
        CComObject<FixedImageSet>* set = nullptr;
        EXPECT_EQ(CComObject<FixedImageSet>::CreateInstance(&set), S_OK);
        set->image = Pattern(length);
        return CComPtr<IWorkingTableSet>(set);
    }

    CComPtr<IVardoConnection> connection;
};

} // namespace apitest
