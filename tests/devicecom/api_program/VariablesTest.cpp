// Global variables in their blocks of 20 and the network variable tables, against the simulated
// device: what goes on the wire, what comes back, and transfers that stop part-way.
#include "ProgramFixture.h"
#include "devicecom/api/CVardoConnection.h"
#include "devicecom/base/CVariantArg.h"
#include "devicecom/objects/CNetworkVariables.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CVariantUtilities.h"

#include <cstring>

namespace apitest {
namespace {

constexpr std::uint16_t kBlockCodes[] = {423, 447, 448};

float FloatAt(const sim::Bytes& bytes, std::size_t offset) {
    float value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

// A variables block as the device keeps it: `count` slots holding 1.5, 2.5, ... and the names.
sim::Bytes VariablesBlock(int count, const std::string& names, std::size_t length = 512) {
    sim::Bytes block(100, 0);
    for (int i = 0; i < count; ++i) {
        block[i * 5] = 1;
        const float value = 1.5f + static_cast<float>(i);
        std::memcpy(block.data() + i * 5 + 1, &value, 4);
    }
    block.insert(block.end(), names.begin(), names.end());
    block.resize(length, 0);
    return block;
}

class Variables : public ProgramConnection {
protected:
    std::vector<std::uint16_t> CodesSince(std::size_t from) const {
        std::vector<std::uint16_t> codes;
        const std::vector<sim::SimFrame> all = device.Requests();
        for (std::size_t i = from; i < all.size(); ++i)
            codes.push_back(all[i].code);
        return codes;
    }

    bool SetVars(int count, const std::vector<std::string>& names) {
        zuk::CDoubleArray values;
        for (int i = 0; i < count; ++i)
            values.Add(i + 0.25);
        SAFEARRAY* valueArray = nullptr;
        zuk::CVariantUtilities::SafeArrayFromCDoubleArray(&valueArray, values);
        CStringArray texts;
        for (const std::string& name : names)
            texts.Add(CString(name.c_str()));
        CComVariant nameList;
        zuk::CStringUtility::VariantFromCStringArray(nameList, texts);
        CComVariant result;
        EXPECT_EQ(connection->SetGlobalVars(valueArray, nameList.parray, &result), S_OK);
        SafeArrayDestroy(valueArray);
        EXPECT_EQ(result.vt, VT_BOOL);
        return result.boolVal == VARIANT_TRUE;
    }

    // Reads the variables; false when the method answered false.
    bool GetVars(std::vector<double>& values, std::vector<std::string>& names) {
        SAFEARRAY* valueArray = nullptr;
        SAFEARRAY* nameArray = nullptr;
        CComVariant result;
        EXPECT_EQ(connection->GetGlobalVars(&valueArray, &nameArray, &result), S_OK);
        if (result.boolVal != VARIANT_TRUE) {
            EXPECT_EQ(valueArray, nullptr);
            EXPECT_EQ(nameArray, nullptr);
            return false;
        }
        zuk::CDoubleArray read;
        EXPECT_TRUE(zuk::CVariantUtilities::CDoubleArrayFromSafeArray(read, valueArray));
        values.assign(read.GetData(), read.GetData() + read.GetSize());
        CComVariant holder;
        holder.vt = VT_ARRAY | VT_BSTR;
        holder.parray = nameArray;
        CStringArray texts;
        EXPECT_TRUE(zuk::CStringUtility::CStringArrayFromVariant(texts, holder));
        for (INT_PTR i = 0; i < texts.GetSize(); ++i)
            names.emplace_back(texts[i].GetString());
        SafeArrayDestroy(valueArray);
        return true;
    }
};

TEST_F(Variables, SetGlobalVars_25ValuesGoInTwoBlocks) {
    SetFirmware(2600);
    std::vector<std::string> names;
    for (int i = 0; i < 25; ++i)
        names.push_back("v" + std::to_string(i));
    const std::size_t before = device.Requests().size();
    EXPECT_TRUE(SetVars(25, names));
    EXPECT_EQ(CodesSince(before), (std::vector<std::uint16_t>{423, 447}));
    const sim::Bytes second = Record(447);
    ASSERT_EQ(second.size(), 512u);
    for (int slot = 0; slot < 20; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(second[slot * 5], slot < 5 ? 1 : 0);
        EXPECT_FLOAT_EQ(FloatAt(second, slot * 5 + 1), slot < 5 ? 20.25f + static_cast<float>(slot) : 0.0f);
    }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(second.data()) + 100), "v20;v21;v22;v23;v24");
    // The values decide how many blocks go out: five values with the same names make one.
    const std::size_t again = device.Requests().size();
    EXPECT_TRUE(SetVars(5, names));
    EXPECT_EQ(CodesSince(again), (std::vector<std::uint16_t>{423}));
}

// Each would leave variables or names off the device while reporting success; nothing is sent.
TEST_F(Variables, SetGlobalVars_VariablesTheDeviceCannotKeepAreRefused) {
    struct Case {
        const char* what;
        int firmware;
        int count;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"61 values", 2600, 61, {}},
        {"21 values on firmware before 2.5.14", 2513, 21, {}},
        {"names beyond 412 bytes in one block", 2600, 2, std::vector<std::string>(20, std::string(21, 'n'))},
        {"a name holding ';'", 2600, 2, {"a;b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFirmware(c.firmware);
        const std::size_t before = device.Requests().size();
        EXPECT_FALSE(SetVars(c.count, c.names));
        EXPECT_TRUE(CodesSince(before).empty());
    }
    SetFirmware(2513);
    EXPECT_TRUE(SetVars(20, std::vector<std::string>(20, std::string(19, 'n'))));
}

TEST_F(Variables, SetGlobalVars_FailingBlockEndsTheTransferAsFailure) {
    SetFirmware(2600);
    device.SetHandler(447, [](const sim::SimFrame&, sim::DeviceState&) {
        return std::optional<sim::SimReply>(sim::SimReply{0, {}});
    });
    const std::size_t before = device.Requests().size();
    EXPECT_FALSE(SetVars(45, {}));
    EXPECT_EQ(CodesSince(before), (std::vector<std::uint16_t>{423, 447}));
}

TEST_F(Variables, GetGlobalVars_ReadsFurtherBlocksOnlyAfterAFullOne) {
    struct Case {
        const char* what;
        int firmware;
        std::vector<int> counts; // slots held by blocks 1 to 3
        std::vector<std::uint16_t> reads;
        std::size_t values;
    };
    const Case cases[] = {
        {"20 then 7", 2600, {20, 7, 5}, {523, 547}, 27},
        {"19 in block 1", 2600, {19, 20, 20}, {523}, 19},
        {"three full blocks", 2600, {20, 20, 20}, {523, 547, 548}, 60},
        {"old firmware", 2513, {20, 20, 20}, {523}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFirmware(c.firmware);
        for (std::size_t block = 0; block < 3; ++block)
            SetRecord(kBlockCodes[block], VariablesBlock(c.counts[block], "b" + std::to_string(block) + "x;y"));
        const std::size_t before = device.Requests().size();
        std::vector<double> values;
        std::vector<std::string> names;
        ASSERT_TRUE(GetVars(values, names));
        EXPECT_EQ(values.size(), c.values);
        EXPECT_DOUBLE_EQ(values.back(), 1.5 + (c.values - 1) % 20);
        EXPECT_EQ(CodesSince(before), c.reads);
        EXPECT_EQ(names.size(), 2 * c.reads.size());
        EXPECT_EQ(names[0], "b0x");
    }
}

TEST_F(Variables, GetGlobalVars_ReplyLengthLimitsAndABrokenSecondBlock) {
    SetRecord(423, VariablesBlock(2, "", 49));
    std::vector<double> values;
    std::vector<std::string> names;
    EXPECT_FALSE(GetVars(values, names));
    SetRecord(423, VariablesBlock(2, "", 50));
    EXPECT_TRUE(GetVars(values, names));
    EXPECT_EQ(values.size(), 2u);

    SetRecord(423, VariablesBlock(20, "a"));
    SetRecord(447, VariablesBlock(3, "b", 49));
    std::vector<double> incomplete;
    EXPECT_FALSE(GetVars(incomplete, names));
}

// A block the firmware does not keep, or no block at all, is refused before anything is sent.
TEST_F(Variables, InternalBlockOperationsRefuseBlocksTheFirmwareDoesNotKeep) {
    auto* object = dynamic_cast<CVardoConnection*>(connection.p);
    ASSERT_NE(object, nullptr);
    struct Case {
        int firmware;
        int block;
        bool taken;
    };
    const Case cases[] = {{2513, 0, true},  {2513, 1, false},  {2514, 1, true},  {2600, 2, true},
                          {2600, 3, false}, {2600, -1, false}, {2513, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firmware << " block " << c.block);
        SetFirmware(c.firmware);
        if (c.taken)
            SetRecord(kBlockCodes[c.block], VariablesBlock(1, "n"));
        zuk::CDoubleArray values;
        values.Add(1.0);
        CStringArray names;
        names.Add("n");
        const std::size_t before = device.Requests().size();
        EXPECT_EQ(object->Internal_SetGlobalVars(values, names, c.block), c.taken);
        zuk::ExtendedDString read;
        EXPECT_EQ(object->Internal_GetGlobalVars(values, read, c.block), c.taken);
        EXPECT_EQ(CodesSince(before).size(), c.taken ? 2u : 0u);
    }
}

TEST_F(Variables, GlobalVars_RoundTripThroughTheDevice) {
    std::vector<std::string> names;
    for (int i = 0; i < 45; ++i)
        names.push_back("var" + std::to_string(i));
    ASSERT_TRUE(SetVars(45, names));
    std::vector<double> values;
    std::vector<std::string> read;
    ASSERT_TRUE(GetVars(values, read));
    ASSERT_EQ(values.size(), 45u);
    EXPECT_DOUBLE_EQ(values[44], 44.25);
    EXPECT_EQ(read, names);
}

class NetworkVariables : public Variables {
protected:
    // A table of `rows` rows of 16 bytes with ascending IDs.
    static sim::Bytes Table(std::size_t rows) {
        sim::Bytes table(rows * 16, 0);
        for (std::size_t row = 0; row < rows; ++row) {
            table[row * 16] = static_cast<std::uint8_t>(row + 1);
            table[row * 16 + 1] = static_cast<std::uint8_t>((row + 1) >> 8);
        }
        return table;
    }

    static std::int32_t Count(INetworkVariables* variables) {
        CComVariant count;
        variables->get_VarCount(&count);
        std::int32_t value = -1;
        CVariantArg::Read(count, value);
        return value;
    }
};

TEST_F(NetworkVariables, BothKindsAreReadPartByPart) {
    SetRecord(sim::kNetworkTableRecord, Table(100));
    SetRecord(sim::kWrcNetworkTableRecord, Table(3));
    CComPtr<INetworkVariables> variables;
    ASSERT_EQ(connection->ReadNetworkVariables(&variables), S_OK);
    ASSERT_TRUE(variables);
    EXPECT_EQ(Count(variables), 100);
    EXPECT_EQ(Received(40).size(), 2u);
    CComPtr<INetworkVariables> wrc;
    ASSERT_EQ(connection->ReadWRCNetworkVariables(&wrc), S_OK);
    ASSERT_TRUE(wrc);
    EXPECT_EQ(Count(wrc), 3);
}

TEST_F(NetworkVariables, OldFirmwareReadsTheWholeTable) {
    SetFirmware(2401);
    SetRecord(sim::kNetworkTableRecord, Table(5));
    CComPtr<INetworkVariables> variables;
    ASSERT_EQ(connection->ReadNetworkVariables(&variables), S_OK);
    ASSERT_TRUE(variables);
    EXPECT_EQ(Count(variables), 5);
    EXPECT_EQ(Received(40), std::vector<sim::Bytes>{sim::Bytes{}});
}

TEST_F(NetworkVariables, ResultCodesDecideBetweenTableAndFailure) {
    struct Case {
        const char* what;
        std::int16_t code;
        sim::Bytes reply;
        HRESULT hr;
        std::int32_t count; // -1: no object
    };
    const Case cases[] = {
        {"9 bytes marked last", 2, sim::Bytes(9, 0x01), S_OK, 0},
        {"empty table", -3, {}, S_OK, 0},
        {"less memory", -2, {}, S_FALSE, -1},
        {"unknown error", 0, {}, S_FALSE, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device.SetHandler(40, [c](const sim::SimFrame&, sim::DeviceState&) {
            return std::optional<sim::SimReply>(sim::SimReply{static_cast<std::uint16_t>(c.code), c.reply});
        });
        CComPtr<INetworkVariables> variables;
        EXPECT_EQ(connection->ReadNetworkVariables(&variables), c.hr);
        EXPECT_EQ(variables ? Count(variables) : -1, c.count);
    }
}

// Parts that arrived before the device broke off are not a table.
TEST_F(NetworkVariables, ReadStoppingPartWayIsAFailure) {
    device.SetHandler(40, [](const sim::SimFrame& request, sim::DeviceState&) {
        const bool first = request.payload.size() == 2 && request.payload[0] == 0 && request.payload[1] == 0;
        return std::optional<sim::SimReply>(first ? sim::SimReply{1, Table(64)} : sim::SimReply{0xFFFF, {}});
    });
    CComPtr<INetworkVariables> variables;
    EXPECT_EQ(connection->ReadNetworkVariables(&variables), S_FALSE);
    EXPECT_FALSE(variables);
}

TEST_F(NetworkVariables, TableThatNeverEndsIsCutOffPast65535Bytes) {
    device.SetHandler(40, [](const sim::SimFrame&, sim::DeviceState&) {
        return std::optional<sim::SimReply>(sim::SimReply{1, sim::Bytes(7000, 0x01)});
    });
    CComPtr<INetworkVariables> variables;
    EXPECT_EQ(connection->ReadNetworkVariables(&variables), S_FALSE);
    EXPECT_EQ(Received(40).size(), 10u);
}

} // namespace
} // namespace apitest
