// Read-out chunks written by the chunk writer, fed to the data set in successive calls as the
// connection's flash read does, and the records walked through IDataSet.
#include "DataTestSupport.h"
#include "devicecom/objects/CDataSet.h"
#include "zukcommon/CVariantUtilities.h"

#include <cmath>

namespace {

using datatest::Bytes;
using datatest::kDeviceTime;
using flashtest::Concat;
using flashtest::FloatBytes;
using flashtest::Record;
using flashtest::U32Bytes;

constexpr std::uint32_t kEightHours = 8 * 3600;

Bytes Float(std::uint32_t time, std::uint16_t id, float value) {
    return Record(time, id, RUD_READAD, FloatBytes(value));
}

Bytes Counter(std::uint32_t time, std::uint16_t id, std::uint32_t whole, float fraction) {
    return Record(time, id, RUD_READCOUNTER, Concat({U32Bytes(whole), FloatBytes(fraction)}));
}

class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_set.CoCreateInstance(CLSID_DataSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
        // The connection recognises the server's own data set behind the interface.
        m_impl = dynamic_cast<CDataSet*>(m_set.p);
        ASSERT_NE(m_impl, nullptr);
    }

    bool Feed(const std::string& chunk, DATE firstTime = 0.0) {
        const zuk::DString bytes(chunk.data(), static_cast<long>(chunk.size()));
        return m_impl->SetData(firstTime, bytes, m_blocks);
    }

    void SetDebug() {
        VARIANT on;
        on.vt = VT_I2;
        on.iVal = 1;
        ASSERT_EQ(m_set->put_Debug(on), S_OK);
    }

    LONG Count() {
        CComVariant count;
        EXPECT_EQ(m_set->get_Count(&count), S_OK);
        return count.lVal;
    }

    CComPtr<IData> At(int position) {
        CComPtr<IData> data;
        EXPECT_EQ(m_set->DataAt(CComVariant(position), &data), S_OK);
        return data;
    }

    // IDs and values of every record, in set order.
    std::vector<std::pair<int, double>> Records() {
        std::vector<std::pair<int, double>> records;
        for (LONG i = 0; i < Count(); ++i) {
            CComPtr<IData> data = At(static_cast<int>(i));
            CComVariant id;
            CComVariant value;
            EXPECT_EQ(data->get_ID(&id), S_OK);
            EXPECT_EQ(data->get_Value(&value), S_OK);
            records.emplace_back(id.iVal, value.dblVal);
        }
        return records;
    }

    LONG Overrun() {
        LONG overrun = -1;
        EXPECT_EQ(m_set->get_RingBufferOverrun(&overrun), S_OK);
        return overrun;
    }

    CComPtr<IDataSet> m_set;
    CDataSet* m_impl = nullptr;
    int m_blocks = 0;
};

using Ids = std::vector<std::pair<int, double>>;

TEST_F(DataSetTest, SplitRecordAcrossTwoChunksIsJoinedOnce) {
    const Bytes a = Float(kDeviceTime, 1, 1.5f);
    const Bytes b = Counter(kDeviceTime + 60, 2, 1000, 0.5f);
    const Bytes c = Float(kDeviceTime + 120, 3, 2.5f);
    flashtest::FlashChunkWriter writer;
    // Block 1 ends with b's header and the first 4 of its 8 value bytes.
    writer.AddBlock(Concat({a, Bytes(b.begin(), b.begin() + 14)}));
    ASSERT_TRUE(Feed(writer.Take(1)));
    EXPECT_EQ(Count(), 1);
    // Block 2 begins with the 4 bytes that finish b.
    writer.AddBlock(Concat({Bytes(b.begin() + 14, b.end()), c}), 4);
    ASSERT_TRUE(Feed(writer.Take(2)));
    EXPECT_EQ(Records(), (Ids{{1, 1.5}, {2, 1000.5}, {3, 2.5}}));
    EXPECT_EQ(m_blocks, 2);
}

TEST_F(DataSetTest, RecordsCutOverManyBlocksOfEverySizeComeOutInOrder) {
    for (std::uint32_t size : {256u, 512u, 528u}) {
        m_impl->RemoveAllData();
        std::vector<Bytes> records;
        Ids expected;
        for (int i = 0; i < 60; ++i) {
            records.push_back(Float(kDeviceTime + i, static_cast<std::uint16_t>(i + 1), i * 0.25f));
            expected.emplace_back(i + 1, i * 0.25);
        }
        flashtest::FlashChunkWriter writer(size);
        writer.AddRecords(records);
        const auto blocks = static_cast<std::uint32_t>(writer.BlockCount());
        ASSERT_TRUE(Feed(writer.Take(blocks))) << size;
        EXPECT_EQ(Records(), expected) << "block size " << size;
    }
}

TEST_F(DataSetTest, SequenceGapDropsTheCarriedRecordStart) {
    const Bytes b = Counter(kDeviceTime + 60, 2, 7, 0.25f);
    flashtest::FlashChunkWriter writer;
    writer.AddBlock(Concat({Float(kDeviceTime, 1, 1.0f), Bytes(b.begin(), b.begin() + 14)}));
    ASSERT_TRUE(Feed(writer.Take(1)));
    // A chunk that does not continue the previous one: the unfinished record is not joined
    // with bytes of another block, and the block's own records are still read.
    writer.AddBlock(Concat({Bytes(b.begin() + 14, b.end()), Float(kDeviceTime + 120, 3, 3.0f)}), 4);
    ASSERT_TRUE(Feed(writer.Take(9)));
    EXPECT_EQ(Records(), (Ids{{1, 1.0}, {3, 3.0}}));
}

TEST_F(DataSetTest, ErasedFlashAndInvalidKindEndTheirBlockOnly) {
    const Bytes erased(10, 0xFF);
    const Bytes badKind = Record(kDeviceTime + 10, 9, 251, {1});
    flashtest::FlashChunkWriter writer;
    writer.AddBlock(Concat({Float(kDeviceTime, 1, 1.0f), erased, Float(kDeviceTime + 5, 2, 2.0f)}));
    writer.AddBlock(Concat({Float(kDeviceTime + 20, 3, 3.0f), badKind, Float(kDeviceTime + 25, 4, 4.0f)}));
    writer.AddBlock(Float(kDeviceTime + 30, 5, 5.0f));
    ASSERT_TRUE(Feed(writer.Take(3)));
    EXPECT_EQ(Records(), (Ids{{1, 1.0}, {3, 3.0}, {5, 5.0}}));
}

TEST_F(DataSetTest, BadCrcEndsTheChunkAndKeepsEarlierBlocks) {
    flashtest::FlashChunkWriter writer;
    writer.AddBlock(Float(kDeviceTime, 1, 1.0f));
    writer.AddBlock(Float(kDeviceTime + 1, 2, 2.0f));
    writer.CorruptLastCrc();
    writer.AddBlock(Float(kDeviceTime + 2, 3, 3.0f));
    EXPECT_TRUE(Feed(writer.Take(3)));
    EXPECT_EQ(Records(), (Ids{{1, 1.0}}));
    EXPECT_EQ(m_blocks, 1);

    // A chunk whose only block is bad holds nothing valid.
    writer.AddBlock(Float(kDeviceTime + 3, 4, 4.0f));
    writer.CorruptLastCrc();
    EXPECT_FALSE(Feed(writer.Take(4)));
    EXPECT_EQ(Count(), 1);
}

TEST_F(DataSetTest, ShortOrTruncatedChunks) {
    EXPECT_FALSE(Feed(std::string(6, '\0')));
    flashtest::FlashChunkWriter writer;
    writer.AddBlock(Float(kDeviceTime, 1, 1.0f));
    writer.AddBlock(Float(kDeviceTime + 1, 2, 2.0f));
    std::string chunk = writer.Take(2);
    // The second block is cut short: the complete first block still counts.
    chunk.resize(chunk.size() - 100);
    EXPECT_TRUE(Feed(chunk));
    EXPECT_EQ(Records(), (Ids{{1, 1.0}}));
}

TEST_F(DataSetTest, RecordEightHoursBeforeThePreviousBlockMeansOverrun) {
    const auto chunk = [] {
        flashtest::FlashChunkWriter writer;
        writer.AddBlock(Concat({Float(kDeviceTime, 1, 1.0f), Float(kDeviceTime + 1, 2, 2.0f)}));
        writer.AddBlock(
            Concat({Float(kDeviceTime - kEightHours, 3, 3.0f), Float(kDeviceTime - kEightHours + 1, 4, 4.0f)}));
        return writer.Take(2);
    }();
    ASSERT_TRUE(Feed(chunk));
    EXPECT_EQ(Overrun(), 1);
    EXPECT_EQ(Records(), (Ids{{1, 1.0}, {2, 2.0}}));

    // In debug mode the overrun is reported and the records are kept.
    ASSERT_EQ(m_set->Cleanup(), S_OK);
    EXPECT_EQ(Overrun(), 0);
    SetDebug();
    ASSERT_TRUE(Feed(chunk));
    EXPECT_EQ(Overrun(), 1);
    EXPECT_EQ(Count(), 4);
}

TEST_F(DataSetTest, FirstTimeFilterSkipsOlderRecords) {
    const auto chunk = [] {
        flashtest::FlashChunkWriter writer;
        writer.AddBlock(Concat(
            {Float(kDeviceTime + 500, 1, 1.0f), Float(kDeviceTime + 300, 2, 2.0f), Float(kDeviceTime + 400, 3, 3.0f)}));
        return writer.Take(1);
    }();
    ASSERT_TRUE(Feed(chunk, datatest::DeviceTimeAsDate(kDeviceTime + 350)));
    EXPECT_EQ(Records(), (Ids{{1, 1.0}, {3, 3.0}}));

    m_impl->RemoveAllData();
    ASSERT_TRUE(Feed(chunk, 0.0));
    EXPECT_EQ(Count(), 3);
    CComVariant first;
    CComVariant last;
    ASSERT_EQ(m_set->get_FirstTime(&first), S_OK);
    ASSERT_EQ(m_set->get_LastTime(&last), S_OK);
    EXPECT_NEAR(first.dblVal, datatest::DeviceTimeAsDate(kDeviceTime + 300), 1e-7);
    EXPECT_NEAR(last.dblVal, datatest::DeviceTimeAsDate(kDeviceTime + 500), 1e-7);
}

TEST_F(DataSetTest, RecordsWithoutValidTimeEndTheirBlock) {
    flashtest::FlashChunkWriter writer;
    writer.AddBlock(Concat({Float(kDeviceTime, 1, 1.0f), Float(1000, 2, 2.0f), Float(kDeviceTime + 2, 3, 3.0f)}));
    writer.AddBlock(
        Concat({Float(kDeviceTime + 3, 4, 4.0f), Float(0xF0000000u, 5, 5.0f), Float(kDeviceTime + 5, 6, 6.0f)}));
    ASSERT_TRUE(Feed(writer.Take(2)));
    EXPECT_EQ(Records(), (Ids{{1, 1.0}, {4, 4.0}}));
}

// A big record of 1000 value bytes in three parts: 489 + 499 + 12 bytes.
class BigFileTest : public DataSetTest {
protected:
    static constexpr std::uint16_t kTotal = 1000;
    static constexpr std::uint32_t kIdentity = kDeviceTime + 7;

    BigFileTest() {
        for (std::size_t i = 0; i < kTotal; ++i)
            m_value.push_back(static_cast<std::uint8_t>(i * 13));
    }

    Bytes Header() const { return Bytes(m_record.begin(), m_record.begin() + 10); }
    Bytes Piece(std::size_t first, std::size_t count) const {
        return Bytes(m_value.begin() + first, m_value.begin() + first + count);
    }
    void AddPart(flashtest::FlashChunkWriter& writer, std::uint8_t index) const {
        static constexpr std::size_t kStart[] = {0, 489, 988, 1000};
        writer.AddFilePart(kTotal, 3, index, kIdentity, index == 0 ? Header() : Bytes{},
                           Piece(kStart[index], kStart[index + 1] - kStart[index]));
    }

    Bytes m_value;
    // Its header announces no size of its own: the parts carry the value bytes.
    Bytes m_record = Record(kIdentity, 77, RUD_RSSFEED, {});
};

TEST_F(BigFileTest, ThreePartsOverTwoChunksGiveOneRecord) {
    flashtest::FlashChunkWriter writer;
    AddPart(writer, 0);
    AddPart(writer, 1);
    ASSERT_TRUE(Feed(writer.Take(2)));
    EXPECT_EQ(Count(), 0);
    AddPart(writer, 2);
    ASSERT_TRUE(Feed(writer.Take(3)));
    ASSERT_EQ(Count(), 1);
    CComVariant bigFile;
    ASSERT_EQ(m_set->get_BigFile(&bigFile), S_OK);
    EXPECT_EQ(bigFile.lVal, 1);

    CComPtr<IData> data = At(0);
    CComBSTR bytes;
    ASSERT_EQ(data->GetBinaryData(&bytes), S_OK);
    ASSERT_EQ(bytes.ByteLength(), kTotal);
    EXPECT_EQ(Bytes(reinterpret_cast<const std::uint8_t*>(bytes.m_str),
                    reinterpret_cast<const std::uint8_t*>(bytes.m_str) + kTotal),
              m_value);
    CComVariant id;
    ASSERT_EQ(data->get_ID(&id), S_OK);
    EXPECT_EQ(id.iVal, 77);
}

TEST_F(BigFileTest, MissingPartDropsTheFileAndANewStartIsAssembled) {
    flashtest::FlashChunkWriter writer;
    AddPart(writer, 0);
    AddPart(writer, 2);
    ASSERT_TRUE(Feed(writer.Take(2)));
    EXPECT_EQ(Count(), 0);

    // An unfinished file is given up when the next one starts.
    AddPart(writer, 0);
    AddPart(writer, 1);
    AddPart(writer, 0);
    AddPart(writer, 1);
    AddPart(writer, 2);
    ASSERT_TRUE(Feed(writer.Take(7)));
    EXPECT_EQ(Count(), 1);
}

TEST_F(DataSetTest, WalkByPositionIdAndType) {
    flashtest::FlashChunkWriter writer;
    writer.AddBlock(Concat({Float(kDeviceTime, 5, 1.0f), Record(kDeviceTime + 1, 6, RUD_READSTATE, {1}),
                            Float(kDeviceTime + 2, 5, 2.0f), Record(kDeviceTime + 3, 5, RUD_READSTATE, {0})}));
    ASSERT_TRUE(Feed(writer.Take(1)));

    const auto valueOf = [](IData* data) {
        CComVariant value;
        EXPECT_EQ(data->get_Value(&value), S_OK);
        return value.dblVal;
    };
    CComPtr<IData> data;
    ASSERT_EQ(m_set->GetNext(CComVariant(5), &data), S_OK);
    EXPECT_EQ(valueOf(data), 1.0);
    data.Release();
    ASSERT_EQ(m_set->GetNext(CComVariant(5), &data), S_OK);
    EXPECT_EQ(valueOf(data), 2.0);
    data.Release();
    ASSERT_EQ(m_set->GetNextByType(CComVariant(5), CComVariant(static_cast<int>(RUD_READSTATE)), &data), S_OK);
    EXPECT_EQ(valueOf(data), 0.0);
    data.Release();
    EXPECT_EQ(m_set->GetNext(CComVariant(5), &data), S_OK);
    EXPECT_EQ(data.p, nullptr);

    ASSERT_EQ(m_set->Rewind(), S_OK);
    ASSERT_EQ(m_set->GetNextType(CComVariant(static_cast<int>(RUD_READSTATE)), &data), S_OK);
    EXPECT_EQ(valueOf(data), 1.0);
    data.Release();
    EXPECT_EQ(m_set->GetNext(CComVariant(99), &data), S_OK);
    EXPECT_EQ(data.p, nullptr);
    EXPECT_EQ(m_set->DataAt(CComVariant(4), &data), S_OK);
    EXPECT_EQ(data.p, nullptr);
    EXPECT_EQ(m_set->GetNextType(CComVariant(1), nullptr), E_POINTER);
}

TEST_F(DataSetTest, SortOnlyInDebugMode) {
    flashtest::FlashChunkWriter writer;
    writer.AddBlock(
        Concat({Float(kDeviceTime + 9, 1, 1.0f), Float(kDeviceTime + 3, 2, 2.0f), Float(kDeviceTime + 6, 3, 3.0f)}));
    ASSERT_TRUE(Feed(writer.Take(1)));
    CComVariant sorted;
    ASSERT_EQ(m_set->Sort(CComVariant(0), &sorted), S_OK);
    EXPECT_EQ(sorted.boolVal, VARIANT_FALSE);
    EXPECT_EQ(Records(), (Ids{{1, 1.0}, {2, 2.0}, {3, 3.0}}));
    SetDebug();
    ASSERT_EQ(m_set->Sort(CComVariant(0), &sorted), S_OK);
    EXPECT_NE(sorted.boolVal, VARIANT_FALSE);
    EXPECT_EQ(Records(), (Ids{{2, 2.0}, {3, 3.0}, {1, 1.0}}));
}

TEST_F(DataSetTest, AddDataTakesAChunkAsByteArray) {
    flashtest::FlashChunkWriter writer;
    writer.AddBlock(Float(kDeviceTime, 1, 4.0f));
    const std::string chunk = writer.Take(1);
    SAFEARRAY* array = nullptr;
    ASSERT_TRUE(zuk::CVariantUtilities::SafeArrayFromDString(
        &array, zuk::DString(chunk.data(), static_cast<long>(chunk.size()))));
    VARIANT start;
    start.vt = VT_DATE;
    start.date = 0.0;
    CComVariant ok;
    EXPECT_EQ(m_set->AddData(start, array, &ok), S_OK);
    EXPECT_NE(ok.boolVal, VARIANT_FALSE);
    EXPECT_EQ(Records(), (Ids{{1, 4.0}}));
    SafeArrayDestroy(array);
    EXPECT_EQ(m_set->AddData(start, nullptr, &ok), E_POINTER);
    CComVariant size;
    ASSERT_EQ(m_set->get_FileSize(&size), S_OK);
    EXPECT_DOUBLE_EQ(size.dblVal, chunk.size() / 1024.0);
}

} // namespace
