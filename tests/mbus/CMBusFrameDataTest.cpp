/*
 * Checks the container for one parsed M-Bus frame and the typed values it holds. Fill puts a
 * recognisable state into a CMBusFrameData, and the tests then copy, clear or extend it and look
 * at what is left. The central rule is ownership: each container has its own value objects and its
 * own manufacturer bytes, so no change to one may reach another.
 */
#include "mbus/CMBusFrameData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// The list takes such a value by push_back but hands out pointer-like elements, which is why the
// tests read them with an arrow.
CMBusValue Value(double number, const char* unit, CMBusValue::enVALUETYPE type) {
    CMBusValue value;
    value.m_dValue = number;
    value.m_strUnit = unit;
    value.setType(type);
    return value;
}

// Header fields and data as a parse leaves them.
void Fill(CMBusFrameData& data) {
    data.m_aValues.push_back(Value(12.5, "m^3", CMBusValue::VALUE_INSTANTANEOUS));
    data.m_aValues.push_back(Value(3, "W", CMBusValue::VALUE_MAXIMUM));
    data.m_bValid = true;
    data.m_strManufacturer = "KAM";
    data.m_strMedium = "Water";
    data.m_strVersion = "1a";
    data.m_ulIdentNumber = 12345678;
    data.m_ulAccessNumber = 7;
    data.m_dTime = 40000.5;
    data.m_usFrameSize = 42;
    data.m_bIncomplete = true;
    static const unsigned char vendor[] = {1, 2, 3};
    // Buffer and length are separate fields and have to be set together; the length is what tells
    // a reader how many bytes are there.
    data.m_pManufacturerData = std::make_unique<unsigned char[]>(3);
    std::memcpy(data.m_pManufacturerData.get(), vendor, 3);
    data.m_iManufacturerDataLength = 3;
}

TEST(CMBusValue, TypeTextsAndOutOfRangeTypes) {
    CMBusValue value;
    EXPECT_EQ(value.m_dValue, 0.0);
    EXPECT_TRUE(value.m_strUnit.IsEmpty());
    const char* names[] = {"unknown", "instantaneous", "minimum", "maximum", "error"};
    for (int type = 0; type <= 4; ++type) {
        value.setType(static_cast<CMBusValue::enVALUETYPE>(type));
        EXPECT_STREQ(value.getType(), names[type]);
    }
    // 7 lies outside the named types. setType stores VALUE_UNKNOWN in its place, so getType has a
    // text for whatever was passed.
    value.setType(static_cast<CMBusValue::enVALUETYPE>(7));
    EXPECT_EQ(value.m_eType, CMBusValue::VALUE_UNKNOWN);
    EXPECT_STREQ(value.getType(), "unknown");
}

TEST(CMBusFrameData, CopyOwnsItsValuesAndData) {
    CMBusFrameData copy;
    {
        // The source ends with this inner block. The checks after it would read freed memory if
        // the copy shared anything with it.
        CMBusFrameData source;
        Fill(source);
        // The copy already exists, so this runs the assignment operator and not the copy
        // constructor.
        copy = source;
        // Compares the element pointers, not the numbers: equal pointers would mean shared values.
        EXPECT_NE(copy.m_aValues[0], source.m_aValues[0]);
        EXPECT_NE(copy.m_pManufacturerData.get(), source.m_pManufacturerData.get());
    }
    ASSERT_EQ(copy.m_aValues.size(), 2u);
    EXPECT_EQ(copy.m_aValues[0]->m_dValue, 12.5);
    EXPECT_STREQ(copy.m_aValues[1]->m_strUnit, "W");
    EXPECT_EQ(copy.m_aValues[1]->m_eType, CMBusValue::VALUE_MAXIMUM);
    ASSERT_EQ(copy.m_iManufacturerDataLength, 3);
    EXPECT_EQ(copy.m_pManufacturerData[2], 3);
    EXPECT_EQ(copy.m_ulIdentNumber, 12345678u);
    EXPECT_STREQ(copy.m_strVersion, "1a");
    EXPECT_EQ(copy.m_usFrameSize, 42);
    EXPECT_TRUE(copy.m_bIncomplete);
    EXPECT_TRUE(copy.m_bValid);
}

TEST(CMBusFrameData, ClearKeepsTheHeaderUnlessAllIsAsked) {
    CMBusFrameData data;
    Fill(data);
    // With false the values and the manufacturer bytes go, and the length drops to 0 with its
    // buffer, while the header fields stay.
    data.clear(false);
    EXPECT_TRUE(data.m_aValues.empty());
    EXPECT_EQ(data.m_pManufacturerData, nullptr);
    EXPECT_EQ(data.m_iManufacturerDataLength, 0);
    EXPECT_STREQ(data.m_strManufacturer, "KAM");
    EXPECT_EQ(data.m_ulIdentNumber, 12345678u);

    data.clear(true);
    EXPECT_TRUE(data.m_strManufacturer.IsEmpty());
    EXPECT_TRUE(data.m_strVersion.IsEmpty());
    EXPECT_EQ(data.m_ulIdentNumber, 0u);
    // A cleared time is -1, so it differs from a time of 0.
    EXPECT_EQ(data.m_dTime, -1.0);
    EXPECT_FALSE(data.m_bValid);
    EXPECT_FALSE(data.m_bIncomplete);
    EXPECT_TRUE(data.m_bLSBFirst);
    EXPECT_EQ(data.m_usFrameSize, 42); // the frame size is left alone
}

TEST(CMBusFrameData, AppendValuesAddsCopiesEvenOfItsOwnList) {
    CMBusFrameData data;
    Fill(data);
    CMBusValueArray more;
    more.push_back(Value(1, "kWh", CMBusValue::VALUE_MINIMUM));
    EXPECT_TRUE(data.AppendValues(more));
    ASSERT_EQ(data.m_aValues.size(), 3u);
    EXPECT_NE(data.m_aValues[2], more[0]);
    EXPECT_STREQ(data.m_aValues[2]->m_strUnit, "kWh");

    // Here the list is source and target at once. An append that ran to the live end would never
    // finish, as the end moves with each new element. Three values become six: index 3 is the copy
    // of index 0 (12.5) and index 5 that of index 2 (kWh).
    EXPECT_TRUE(data.AppendValues(data.m_aValues));
    ASSERT_EQ(data.m_aValues.size(), 6u);
    EXPECT_EQ(data.m_aValues[3]->m_dValue, 12.5);
    EXPECT_STREQ(data.m_aValues[5]->m_strUnit, "kWh");
}

} // namespace
