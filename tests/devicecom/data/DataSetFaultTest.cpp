// A data set that meets an exception while it parses a chunk keeps the records of the earlier
// chunks. The exception is a real allocation failure: this test program's operator new refuses
// one large request when a test arms it.
#include "DataTestSupport.h"
#include "devicecom/objects/CDataSet.h"

#include "AddressSanitizerBuild.h"

#include <cstdlib>
#include <new>

#define OWN_OPERATOR_NEW (!ZUK_ADDRESS_SANITIZER)

#if OWN_OPERATOR_NEW

namespace {
// Requests of at least this many bytes fail once; 0 = every request is served.
thread_local std::size_t g_failFrom = 0;
} // namespace

void* operator new(std::size_t size) {
    if (g_failFrom != 0 && size >= g_failFrom) {
        g_failFrom = 0;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size != 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

namespace {

using datatest::Bytes;
using datatest::kDeviceTime;
using flashtest::FloatBytes;
using flashtest::Record;

TEST(DataSetFault, ExceptionWhileParsingKeepsTheRecordsOfEarlierChunks) {
#if !OWN_OPERATOR_NEW
    GTEST_SKIP() << "the sanitizer owns operator new";
#else
    CComPtr<IDataSet> set;
    ASSERT_EQ(set.CoCreateInstance(CLSID_DataSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
    auto* impl = dynamic_cast<CDataSet*>(set.p);
    ASSERT_NE(impl, nullptr);
    int blocks = 0;
    const auto bytesOf = [](const std::string& chunk) {
        return zuk::DString(chunk.data(), static_cast<long>(chunk.size()));
    };
    const auto feed = [&](const zuk::DString& chunk) { return impl->SetData(0.0, chunk, blocks); };

    flashtest::FlashChunkWriter writer;
    writer.AddBlock(Record(kDeviceTime, 1, RUD_READAD, FloatBytes(1.0f)));
    writer.AddBlock(Record(kDeviceTime + 1, 2, RUD_READAD, FloatBytes(2.0f)));
    ASSERT_TRUE(feed(bytesOf(writer.Take(2))));

    // A record, then a big record of 6000 bytes whose assembly needs a buffer of more than
    // 4 KiB: that request fails.
    writer.AddBlock(Record(kDeviceTime + 2, 3, RUD_READAD, FloatBytes(3.0f)));
    const Bytes header = Record(kDeviceTime + 3, 4, RUD_RSSFEED, {});
    const Bytes part0(489, 0x11);
    const Bytes part(499, 0x22);
    writer.AddFilePart(6000, 13, 0, kDeviceTime + 3, Bytes(header.begin(), header.begin() + 10), part0);
    for (std::uint8_t index = 1; index < 13; ++index)
        writer.AddFilePart(6000, 13, index, kDeviceTime + 3, {}, part);
    const zuk::DString chunk = bytesOf(writer.Take(16));
    g_failFrom = 4096;
    const bool parsed = feed(chunk);
    g_failFrom = 0;
    EXPECT_FALSE(parsed);

    CComVariant count;
    ASSERT_EQ(set->get_Count(&count), S_OK);
    EXPECT_EQ(count.lVal, 2);
    CComVariant last;
    ASSERT_EQ(set->get_LastTime(&last), S_OK);
    EXPECT_NEAR(last.dblVal, datatest::DeviceTimeAsDate(kDeviceTime + 1), 1e-9);

    // The set goes on with the next chunk.
    writer.AddBlock(Record(kDeviceTime + 9, 5, RUD_READAD, FloatBytes(5.0f)));
    ASSERT_TRUE(feed(bytesOf(writer.Take(17))));
    ASSERT_EQ(set->get_Count(&count), S_OK);
    EXPECT_EQ(count.lVal, 3);
#endif
}

} // namespace
