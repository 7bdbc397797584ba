// The record cursor and VARIANT members shared by every instruction kind.
#include "ObjectTestSupport.h"

#include <cstring>

using namespace objects_test;

namespace {

// The switch instruction serves only as a concrete object through which the cursor and VARIANT
// members are reached. m_instruction is a borrowed pointer from a dynamic_cast, valid only as long
// as m_object holds its reference.
class InstructionRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Assigning the raw pointer makes m_object take a reference of its own, so the object
        // outlives the temporary that Create returns.
        m_object = Create<ISwitchInstruction>(CLSID_SwitchInstruction).p;
        ASSERT_TRUE(m_object);
        m_instruction = InstructionOf(m_object);
        ASSERT_NE(m_instruction, nullptr);
    }

    CComPtr<ISwitchInstruction> m_object;
    CInstruction* m_instruction = nullptr;
};

TEST_F(InstructionRecordTest, Cursor_ReadsAndWritesLittleEndianAndIeee) {
    BYTE in[] = {0x34, 0x12};
    m_instruction->BufInit(in, sizeof in);
    unsigned short word = 0;
    EXPECT_EQ(m_instruction->BufRead(word), 1);
    EXPECT_EQ(word, 0x1234);

    // The 18 bytes are exactly 4 + 4 + 8 + 2. 258 is 0x0102 and lands as 02 01 00 00; 1.0f is
    // 0x3F800000 and -2 is 0xFFFE, again low byte first.
    BYTE out[18] = {};
    m_instruction->BufInit(out, sizeof out);
    EXPECT_EQ(m_instruction->BufWrite(258u), 1);
    EXPECT_EQ(m_instruction->BufWrite(1.0f), 1);
    EXPECT_EQ(m_instruction->BufWrite(1.0), 1);
    EXPECT_EQ(m_instruction->BufWrite(static_cast<short>(-2)), 1);
    const BYTE expected[] = {0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x00,
                             0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, 0xFE, 0xFF};
    EXPECT_EQ(std::memcmp(out, expected, sizeof out), 0);
}

TEST_F(InstructionRecordTest, Cursor_NeverMovesPastTheBuffer) {
    BYTE in[] = {1, 2, 3};
    m_instruction->BufInit(in, sizeof in);
    unsigned int value = 77;
    EXPECT_EQ(m_instruction->BufRead(value), 0);
    EXPECT_EQ(value, 77u) << "a short read leaves the target alone";
    unsigned char byte = 9;
    EXPECT_EQ(m_instruction->BufRead(byte), 0) << "the short read consumed the rest";
    EXPECT_EQ(byte, 9);

    BYTE out[2] = {0xAA, 0xAA};
    m_instruction->BufInit(out, sizeof out);
    // Unlike the numeric read above, a write is not all or nothing: the two low bytes 44 and 33 go
    // out before the buffer ends, and the result is still 0.
    EXPECT_EQ(m_instruction->BufWrite(0x11223344u), 0);
    EXPECT_EQ(out[0], 0x44) << "bytes that fitted stay written";
    EXPECT_EQ(out[1], 0x33);
    char text[4] = {};
    BYTE source[] = {'a', 'b'};
    m_instruction->BufInit(source, sizeof source);
    // Three characters are wanted and two are there: both are copied although the result is 0. The
    // zeroed array supplies the terminator that the string comparison needs.
    EXPECT_EQ(m_instruction->BufRead(text, 3), 0);
    EXPECT_STREQ(text, "ab");
}

TEST_F(InstructionRecordTest, Variant_GetGivesExactTypesAndPutConverts) {
    VARIANT out;
    ASSERT_EQ(m_instruction->get(static_cast<short>(-1), &out), S_OK);
    EXPECT_EQ(out.vt, VT_I2);
    EXPECT_EQ(out.iVal, -1);
    ASSERT_EQ(m_instruction->get(static_cast<unsigned short>(65535), &out), S_OK);
    EXPECT_EQ(out.vt, VT_UI2);
    EXPECT_EQ(out.uiVal, 65535);

    unsigned char target = 5;
    // 300 is above 255, the most a byte holds, so the conversion fails before the target is
    // touched.
    EXPECT_EQ(m_instruction->put(target, Text("300")), DISP_E_OVERFLOW);
    EXPECT_EQ(target, 5);
    EXPECT_EQ(m_instruction->put(target, Text("200")), S_OK);
    EXPECT_EQ(target, 200);
}

TEST_F(InstructionRecordTest, Variant_PutLeavesTheCallersTextIntact) {
    CComVariant text = Text("12.5");
    float value = 0;
    ASSERT_EQ(m_instruction->put(value, text), S_OK);
    EXPECT_FLOAT_EQ(value, 12.5f);
    ASSERT_EQ(text.vt, VT_BSTR);
    EXPECT_EQ(com::Cp1252FromBstr(text.bstrVal), "12.5");
}

} // namespace
