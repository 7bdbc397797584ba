// The network variables table: rows by position and by ID.
#include "DataTestSupport.h"
#include "devicecom/objects/CNetworkVariables.h"

namespace {

using datatest::Bytes;
using datatest::kDeviceTime;
using flashtest::Concat;
using flashtest::FloatBytes;
using flashtest::U32Bytes;

Bytes Row(std::uint16_t id, std::uint8_t flags, std::uint8_t unit, std::uint32_t whole, float value) {
    return Concat({{static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8), flags, unit},
                   U32Bytes(kDeviceTime + id),
                   U32Bytes(whole),
                   FloatBytes(value)});
}

class NetworkVariablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_vars.CoCreateInstance(CLSID_NetworkVariables, nullptr, CLSCTX_INPROC_SERVER), S_OK);
        m_impl = dynamic_cast<CNetworkVariables*>(m_vars.p);
        ASSERT_NE(m_impl, nullptr);
    }
    bool SetData(const Bytes& table) { return m_impl->SetData(table.data(), static_cast<int>(table.size())); }
    LONG Count() {
        CComVariant count;
        EXPECT_EQ(m_vars->get_VarCount(&count), S_OK);
        return count.lVal;
    }

    CComPtr<INetworkVariables> m_vars;
    CNetworkVariables* m_impl = nullptr;
};

TEST_F(NetworkVariablesTest, TableLengthsThatAreNotWholeRowsAreRefused) {
    const Bytes two = Concat({Row(1, 0, 3, 0, 1.0f), Row(2, 0, 3, 0, 2.0f)});
    EXPECT_FALSE(SetData({}));
    EXPECT_FALSE(SetData(Bytes(two.begin(), two.begin() + 24)));
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(SetData(two));
    EXPECT_EQ(Count(), 2);
    EXPECT_FALSE(SetData(Bytes(two.begin(), two.begin() + 15)));
    EXPECT_EQ(Count(), 0);
}

TEST_F(NetworkVariablesTest, ValueStateUnitAndTimeOfARow) {
    ASSERT_TRUE(SetData(Concat({Row(1, 0x02, 5, 1000000, 0.25f), Row(2, 0x00, 6, 1000000, 0.25f), Row(3, 0xC2, 7, 0, 0),
                                Row(4, 0x82, 8, 0, 0), Row(5, 0x42, 9, 0, 0)})));
    CComVariant value;
    ASSERT_EQ(m_vars->get_ValueAt_ID(CComVariant(1), &value), S_OK);
    EXPECT_EQ(value.vt, VT_R8);
    EXPECT_DOUBLE_EQ(value.dblVal, 1000000.25);
    ASSERT_EQ(m_vars->get_ValueAt_Pos(CComVariant(1), &value), S_OK);
    EXPECT_DOUBLE_EQ(value.dblVal, 0.25);

    const std::pair<int, int> states[] = {{3, -1}, {4, -2}, {5, 1}, {2, 0}};
    for (const auto& [id, state] : states) {
        ASSERT_EQ(m_vars->get_StateAt_ID(CComVariant(id), &value), S_OK);
        EXPECT_EQ(value.lVal, state) << id;
        ASSERT_EQ(m_vars->get_StateAt_Pos(CComVariant(id - 1), &value), S_OK);
        EXPECT_EQ(value.lVal, state) << id;
    }
    ASSERT_EQ(m_vars->get_UnitAt_Pos(CComVariant(2), &value), S_OK);
    EXPECT_EQ(value.vt, VT_I1);
    EXPECT_EQ(value.cVal, 7);
    ASSERT_EQ(m_vars->get_CollectionTimeAt_Pos(CComVariant(0), &value), S_OK);
    EXPECT_EQ(value.vt, VT_DATE);
    EXPECT_NEAR(value.date, datatest::DeviceTimeAsDate(kDeviceTime + 1), 1e-9);
    ASSERT_EQ(m_vars->get_CollectionTimeAt_ID(CComVariant(4), &value), S_OK);
    EXPECT_EQ(value.vt, VT_R8);
    EXPECT_NEAR(value.dblVal, datatest::DeviceTimeAsDate(kDeviceTime + 4), 1e-9);
}

TEST_F(NetworkVariablesTest, EveryIdIsFoundAndOthersAreInvalidIndexes) {
    std::vector<Bytes> rows;
    for (std::uint16_t id = 1; id <= 10; ++id)
        rows.push_back(Row(id, 0, 1, 0, id * 1.5f));
    ASSERT_TRUE(SetData(Concat(rows)));
    CComVariant value;
    for (int id = 1; id <= 10; ++id) {
        ASSERT_EQ(m_vars->get_ValueAt_ID(CComVariant(id), &value), S_OK) << id;
        EXPECT_DOUBLE_EQ(value.dblVal, id * 1.5);
        ASSERT_EQ(m_vars->get_IDAt_Pos(CComVariant(id - 1), &value), S_OK);
        EXPECT_EQ(value.vt, VT_UI2);
        EXPECT_EQ(value.uiVal, id);
    }
    EXPECT_EQ(m_vars->get_ValueAt_ID(CComVariant(11), &value), static_cast<HRESULT>(QVIE_INVALID_INDEX));
    EXPECT_EQ(m_vars->get_UnitAt_ID(CComVariant(0), &value), static_cast<HRESULT>(QVIE_INVALID_INDEX));
    EXPECT_EQ(m_vars->get_IDAt_Pos(CComVariant(10), &value), static_cast<HRESULT>(QVIE_INVALID_INDEX));
    EXPECT_EQ(m_vars->get_IDAt_Pos(CComVariant(-1), &value), static_cast<HRESULT>(QVIE_INVALID_INDEX));
    EXPECT_TRUE(FAILED(m_vars->get_IDAt_Pos(CComVariant("first"), &value)));
}

} // namespace
