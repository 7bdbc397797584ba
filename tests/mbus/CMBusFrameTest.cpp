/*
 * Checks how CMBusFrame reads raw bytes into link layer fields and builds bytes back from those
 * fields. SetFrame looks for a complete frame, SetNoFrame takes bare user data and supplies the
 * header itself, and GetFrame writes the telegram anew from the current fields. The frame type
 * follows from the field values, so changing a field can change the kind of frame that is built.
 * Parse and Built wrap the two directions so that tests can compare whole byte strings.
 */
#include "mbus/CMBusFrame.h"

#include "MBusTestData.h"

#include <gtest/gtest.h>

namespace {

using mbustest::Bytes;
using mbustest::Hex;

Bytes Built(CMBusFrame& frame) {
    // GetFrame has to come before GetFrameSize, because building sets the size. A refused build
    // gives null, which becomes an empty byte string here.
    const unsigned char* out = frame.GetFrame();
    return out != nullptr ? Bytes(out, out + frame.GetFrameSize()) : Bytes{};
}

bool Parse(CMBusFrame& frame, const Bytes& bytes) {
    return frame.SetFrame(bytes.data(), static_cast<int>(bytes.size()));
}

TEST(CMBusFrame, ShortFrameAfterNoise) {
    CMBusFrame frame;
    // The two noise bytes are passed over up to the start byte 10 and do not count in the size of
    // 5. The checksum is 5B + 01 = 5C.
    ASSERT_TRUE(Parse(frame, Hex("00 FF 10 5B 01 5C 16")));
    EXPECT_EQ(frame.GetFrameType(), CMBusFrame::FRAME_SHORT);
    EXPECT_EQ(frame.m_ucC, 0x5B);
    EXPECT_EQ(frame.m_ucA, 0x01);
    EXPECT_EQ(frame.GetFrameSize(), 5);
    EXPECT_GT(frame.m_dReceptionTime, 40000.0); // stamped with the current time
    EXPECT_STREQ(frame.GetFrameName(), "short");
}

TEST(CMBusFrame, AcceptsAndRefusesByTheFormatRules) {
    struct Case {
        const char* name;
        const char* hex;
        bool accepted;
        CMBusFrame::enFRAMETYPE type;
    };
    // A short frame needs five bytes, with a matching checksum, but its stop byte is not compared
    // and more bytes may follow. A long frame must match in both L fields, checksum, stop byte and
    // total length. The checksum is the low byte of the sum from C on: 08 + 01 + 72 + AA = 0x125,
    // so 25.
    const Case cases[] = {
        {"short frame with extra bytes and any stop byte", "10 5B 01 5C 00 AA", true, CMBusFrame::FRAME_SHORT},
        {"short frame with a wrong checksum", "10 5B 01 5D 16", false, CMBusFrame::FRAME_UNKNOWN},
        {"short frame cut short", "10 5B 01 5C", false, CMBusFrame::FRAME_UNKNOWN},
        {"control frame", "68 03 03 68 53 FE BD 0E 16", true, CMBusFrame::FRAME_CONTROL},
        {"long frame", "68 04 04 68 08 01 72 AA 25 16", true, CMBusFrame::FRAME_LONG},
        {"long frame followed by one more byte", "68 04 04 68 08 01 72 AA 25 16 00", false, CMBusFrame::FRAME_UNKNOWN},
        {"long frame with differing L fields", "68 04 05 68 08 01 72 AA 25 16", false, CMBusFrame::FRAME_UNKNOWN},
        {"long frame with a wrong checksum", "68 04 04 68 08 01 72 AA 26 16", false, CMBusFrame::FRAME_UNKNOWN},
        {"long frame with a wrong stop byte", "68 04 04 68 08 01 72 AA 25 17", false, CMBusFrame::FRAME_UNKNOWN},
        {"the type follows the fields: C 0 is an acknowledge", "10 00 01 01 16", true, CMBusFrame::FRAME_ACKNOWLEDGE},
        {"the type follows the fields: CI 0 is a short frame", "68 04 04 68 08 01 00 AA B3 16", true,
         CMBusFrame::FRAME_SHORT},
        {"no start character", "00 01 02 03", false, CMBusFrame::FRAME_UNKNOWN},
    };
    for (const Case& c : cases) {
        // A new frame for each case, so that nothing from an accepted one can carry over into the
        // next.
        CMBusFrame frame;
        EXPECT_EQ(Parse(frame, Hex(c.hex)), c.accepted) << c.name;
        // The type in the refused rows only fills the column and is not compared.
        if (c.accepted) {
            EXPECT_EQ(frame.GetFrameType(), c.type) << c.name;
        }
    }
}

TEST(CMBusFrame, LongFrameWithLThreeIsAControlFrame) {
    CMBusFrame frame;
    // L counts C, A and CI as well as the user data. With L = 3 nothing is left for user data, so
    // the pointer stays null.
    ASSERT_TRUE(Parse(frame, Hex("68 03 03 68 53 FE BD 0E 16")));
    EXPECT_EQ(frame.GetFrameType(), CMBusFrame::FRAME_CONTROL);
    EXPECT_EQ(frame.m_ucCI, 0xBD);
    EXPECT_EQ(frame.m_pUserData, nullptr);
    EXPECT_EQ(frame.m_iUserDataLength, 0);
}

TEST(CMBusFrame, SingleCharacter) {
    CMBusFrame frame;
    ASSERT_TRUE(Parse(frame, Hex("E5")));
    EXPECT_EQ(frame.GetFrameType(), CMBusFrame::FRAME_ACKNOWLEDGE);
    EXPECT_TRUE(frame.m_bAcknowledge);
    EXPECT_EQ(frame.GetFrameSize(), 1);
    // The OR of the three bytes is 0 only if each of them is 0.
    EXPECT_EQ(frame.m_ucC | frame.m_ucA | frame.m_ucCI, 0);
    EXPECT_EQ(Built(frame), Hex("E5"));
}

TEST(CMBusFrame, BuildsEveryKindByteExact) {
    CMBusFrame frame;
    // With CI still 0 the fields describe a short frame.
    frame.m_ucC = 0x5B;
    frame.m_ucA = 0x01;
    EXPECT_EQ(Built(frame), Hex("10 5B 01 5C 16"));
    // The same object is used again on purpose: a CI other than 0 now calls for the 68 form, and
    // GetFrame must not hand out the short frame built before.
    frame.m_ucC = 0x53;
    frame.m_ucA = 0xFE;
    frame.m_ucCI = 0xBD;
    EXPECT_EQ(Built(frame), Hex("68 03 03 68 53 FE BD 0E 16"));
    EXPECT_EQ(frame.GetFrameType(), CMBusFrame::FRAME_CONTROL);
    // The built buffer keeps one zero byte after the frame.
    EXPECT_EQ(frame.GetFrame()[9], 0);
}

TEST(CMBusFrame, RealTelegramParsesAndBuildsBackByteExact) {
    const Bytes telegram = Hex(mbustest::ReadFile(mbustest::FixtureFolder("frames") + "/abb_f95.hex"));
    ASSERT_EQ(telegram.size(), 100u);
    CMBusFrame frame;
    ASSERT_TRUE(Parse(frame, telegram));
    EXPECT_EQ(frame.GetFrameType(), CMBusFrame::FRAME_LONG);
    // 0x5E is the L field, 94 bytes. Less C, A and CI that is 91 bytes of user data; with four
    // bytes before and two after, the telegram has its 100 bytes.
    EXPECT_EQ(frame.m_iUserDataLength, 0x5E - 3);
    EXPECT_EQ(frame.m_pUserData[frame.m_iUserDataLength], 0); // terminating zero
    EXPECT_EQ(Built(frame), telegram);
    EXPECT_STREQ(frame.GetFrameName(), "long");
}

TEST(CMBusFrame, DataWithoutFrameBecomeAVariableResponse) {
    CMBusFrame frame;
    const Bytes empty;
    // Empty input is refused and leaves the header fields unset, so no frame without data comes
    // about.
    EXPECT_FALSE(frame.SetNoFrame(empty.data(), 0));
    EXPECT_EQ(frame.GetFrameType(), CMBusFrame::FRAME_UNKNOWN);
    EXPECT_EQ(frame.m_ucC, 0);

    const Bytes data = Hex("AA BB");
    ASSERT_TRUE(frame.SetNoFrame(data.data(), 2));
    EXPECT_EQ(frame.GetFrameType(), CMBusFrame::FRAME_LONG);
    // Until a build the size is that of the bare data, 2. The built telegram below has 11 bytes.
    EXPECT_EQ(frame.GetFrameSize(), 2);
    // Unlike SetFrame, SetNoFrame sets no reception time.
    EXPECT_EQ(frame.m_dReceptionTime, 0);
    // CS = 08 + FD + 72 + AA + BB = 0x2DC -> DC
    EXPECT_EQ(Built(frame), Hex("68 05 05 68 08 FD 72 AA BB DC 16"));
}

TEST(CMBusFrame, CopyTakesUserDataButNotTheBuiltFrame) {
    CMBusFrame source;
    const Bytes data = Hex("01 02 03");
    ASSERT_TRUE(source.SetNoFrame(data.data(), 3));
    // Builds the source's telegram first, so that there is a buffer which the copy could wrongly
    // take over.
    ASSERT_NE(source.GetFrame(), nullptr);

    CMBusFrame copy(source);
    EXPECT_EQ(copy.m_pFrame, nullptr);
    ASSERT_NE(copy.m_pUserData, nullptr);
    EXPECT_NE(copy.m_pUserData.get(), source.m_pUserData.get());
    EXPECT_EQ(Bytes(copy.m_pUserData.get(), copy.m_pUserData.get() + 3), data);
    EXPECT_EQ(copy.GetFrameType(), CMBusFrame::FRAME_LONG);
    // Clearing the source must leave the copy's bytes readable, which holds only if they are its
    // own.
    source.clear();
    EXPECT_EQ(copy.m_pUserData[2], 0x03);
}

TEST(CMBusFrame, RefusesToBuildMoreUserDataThanTheLFieldCounts) {
    CMBusFrame frame;
    // L is one byte and includes C, A and CI: 253 + 3 = 256 no longer fits, while 252 + 3 = 255
    // just does. SetNoFrame still accepts the 253 bytes; the refusal comes at the build, as a null
    // pointer and size 0.
    const Bytes data(253, 0x11);
    ASSERT_TRUE(frame.SetNoFrame(data.data(), 253));
    EXPECT_EQ(frame.GetFrame(), nullptr);
    EXPECT_EQ(frame.GetFrameSize(), 0);
    const Bytes most(252, 0x11);
    ASSERT_TRUE(frame.SetNoFrame(most.data(), 252));
    ASSERT_NE(frame.GetFrame(), nullptr);
    // The 9 bytes around the data are the four of the start (68 L L 68), then C, A and CI, and at
    // the end checksum and stop byte.
    EXPECT_EQ(frame.GetFrameSize(), 252 + 9);
    EXPECT_EQ(frame.GetFrame()[1], 255);
}

} // namespace
