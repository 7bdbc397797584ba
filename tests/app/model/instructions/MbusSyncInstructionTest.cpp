// The M-Bus synchronisation: its defaults, the port read as a number, and the telegram's
// fields as the server's MBusSpecialInstruction takes them, with and without the port.
#include "KindTestSupport.h"

#include "app/model/instructions/CVARDOMbusSyncInstruction.h"
#include "com/CComBSTR.h"
#include "zukcommon/CStringUtility.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kindtest::Created;
using kindtest::Long;

// Follows the M-Bus instruction, which the factory makes for code 101, from program-file text to
// numbers in the server's object. Each test fills a fresh instruction from parsed children or
// through setters, then compares its written element, or sends it into a work-table entry and
// reads the stored object back. Two conditions decide what happens to the port: the order of the
// parsed children and the firmware number passed to the send.
std::unique_ptr<CVARDOMbusSyncInstruction> Sync() {
    return Created<CVARDOMbusSyncInstruction>(101);
}

TEST(MbusSyncInstructionTest, NewInstructionWritesItsDefaultsInOrder) {
    EXPECT_EQ(instructiontest::Written(*Sync()),
              "<INSTRUCTION TYPE = \"DEF_MBUS_SYNC\">\n\t<A>0</A>\n\t<C>0x00</C>\n\t<CI>0x00</CI>\n"
              "\t<BAUD>2400</BAUD>\n\t<PORT>DEF_DAFAULT</PORT>\n\t<USERDATA></USERDATA>\n</INSTRUCTION>\n");
}

// The number 2 turns into DEF_FIELD2 when USERDATA is read after PORT, so the order of the
// children decides the result. With USERDATA first the port stays the text 2, which matches no
// port name, and the server gets 0 even with firmware 2023.
TEST(MbusSyncInstructionTest, ANumericPortBecomesItsNameWhenTheUserDataFollows) {
    auto named = Sync();
    instructiontest::Read(*named, "<PORT>2</PORT><USERDATA>0a 1B</USERDATA>");
    EXPECT_EQ(named->GetPort(), "DEF_FIELD2");
    EXPECT_EQ(named->GetUserData(), "0a 1B");

    auto numeric = Sync();
    instructiontest::Read(*numeric, "<USERDATA>01</USERDATA><PORT>2</PORT>");
    EXPECT_EQ(numeric->GetPort(), "2");
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*numeric, RUD_MBUS_SYNC, 2023);
    ASSERT_TRUE(entry);
    CComVariant port;
    ASSERT_EQ(kindtest::Stored<IMBusSpecialInstruction>(*entry)->get_Port(&port), S_OK);
    EXPECT_EQ(Long(port), 0);

    std::unique_ptr<CVARDOInstruction> clone(named->Clone());
    EXPECT_EQ(instructiontest::Written(*clone), instructiontest::Written(*named));
}

TEST(MbusSyncInstructionTest, FieldsReachTheServerAsNumbers) {
    // C is read as hexadecimal with or without the prefix, so 53 gives 0x53, which is 83. A is
    // read as decimal up to the first character that does not fit: 0x10 yields 0, and " 7x" yields
    // 7.
    const struct {
        const char* c;
        const char* a;
        long cField;
        long aField;
    } cases[] = {{"53", "12", 0x53, 12}, {"0x53", "0x10", 0x53, 0}, {"FF", " 7x", 0xFF, 7}};
    for (const auto& c : cases) {
        auto sync = Sync();
        sync->SetC(c.c);
        sync->SetA(c.a);
        sync->SetCI("0x72");
        sync->SetBaud("9600");
        sync->SetUserData("10 ff");
        CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*sync, RUD_MBUS_SYNC);
        ASSERT_TRUE(entry) << c.c;
        CComQIPtr<IMBusSpecialInstruction> sent = kindtest::Stored<IMBusSpecialInstruction>(*entry);
        CComVariant cField, aField, ciField, baud;
        CComBSTR userData;
        ASSERT_EQ(sent->get_C_Field(&cField), S_OK);
        ASSERT_EQ(sent->get_A_Field(&aField), S_OK);
        ASSERT_EQ(sent->get_CI_Field(&ciField), S_OK);
        ASSERT_EQ(sent->get_Baud(&baud), S_OK);
        ASSERT_EQ(sent->get_UserData(&userData), S_OK);
        EXPECT_EQ(Long(cField), c.cField) << c.c;
        EXPECT_EQ(Long(aField), c.aField) << c.a;
        EXPECT_EQ(Long(ciField), 0x72);
        EXPECT_EQ(Long(baud), 9600);
        // The server object returns the user data with a blank after each byte, so the text ends
        // in a blank that the input did not have.
        EXPECT_EQ(zuk::CStringUtility::bstrToCString(userData), "10 ff ");
    }
}

TEST(MbusSyncInstructionTest, ThePortGoesOutFromFirmware2023) {
    for (const int firmware : {2022, 2023}) {
        auto sync = Sync();
        sync->SetPort("def_field1");
        CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*sync, RUD_MBUS_SYNC, firmware);
        ASSERT_TRUE(entry);
        CComVariant port;
        ASSERT_EQ(kindtest::Stored<IMBusSpecialInstruction>(*entry)->get_Port(&port), S_OK);
        // Firmware 2022 leaves the port at 0, while 2023 sends 1 for the same text. The lower-case
        // name shows that the match ignores case.
        EXPECT_EQ(Long(port), firmware >= 2023 ? 1 : 0) << firmware;
    }
}

} // namespace
