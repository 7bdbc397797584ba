// The CL-Bus reading: defaults from a new server object (and without a server), the read-mode
// fix-up and conversions of a send, the read-back, the value list, and the meter password,
// which files and logs hold enciphered only.
#include "KindTestSupport.h"

#include "app/model/instructions/CVARDOCLBusInstruction.h"
#include "app/model/instructions/CVARDOInstructionRegistry.h"
#include "zukcommon/CStringUtility.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kindtest::Created;
using kindtest::Long;

std::unique_ptr<CVARDOCLBusInstruction> ClBus() {
    return Created<CVARDOCLBusInstruction>(14);
}

const char* const kDefaults = "<INSTRUCTION TYPE = \"DEF_CLBUS\">\n\t<CLADR></CLADR>\n\t<CLPW></CLPW>\n"
                              "\t<CLREG></CLREG>\n\t<OBISFLAGS>4294967295</OBISFLAGS>\n\t<CLLASTGANG>0</CLLASTGANG>\n"
                              "\t<FLAGS>6</FLAGS>\n\t<PORT>0</PORT>\n\t<CLLASTDATE></CLLASTDATE>\n\t<U1>1</U1>\n"
                              "\t<U2>1</U2>\n\t<I1>1</I1>\n\t<I2>1</I2>\n\t<ERRCNT>0</ERRCNT>\n"
                              "\t<BAUDRATE>300</BAUDRATE>\n\t<PARITY>1</PARITY>\n\t<DATABITS>1</DATABITS>\n"
                              "</INSTRUCTION>\n";

CVARDOInstruction* NewClBus() {
    return new CVARDOCLBusInstruction;
}

TEST(CLBusInstructionTest, DefaultsAreThoseOfANewServerObjectWithOrWithoutTheServer) {
    EXPECT_EQ(instructiontest::Written(*ClBus()), kDefaults);

    apptest::ScopedConfigHome noServer;
    apptest::LogCapture log;
    CVARDOCLBusInstruction fallback;
    fallback.SetTypeCode(14);
    EXPECT_EQ(instructiontest::Written(fallback), kDefaults);
    // A registry built without the server still creates every kind.
    const CVARDOInstructionRegistry::Row rows[] = {{14, NewClBus}};
    CVARDOInstructionRegistry registry(rows);
    std::unique_ptr<CVARDOInstruction> created(registry.CreateInstruction(14));
    EXPECT_NE(created, nullptr);
    EXPECT_NE(log.Lines().find("CVARDOCLBusInstruction::CVARDOCLBusInstruction - Failed to create CLBus instruction "
                               "interface"),
              std::string::npos);
}

// The device record holds the serial settings from firmware 2508 on.
CComQIPtr<ICLBusInstruction> SentClBus(CVARDOCLBusInstruction& clbus, CComPtr<IWorkingTableEntry>& entry) {
    entry = kindtest::Sent(clbus, RUD_CLBUS, 2508);
    EXPECT_TRUE(entry);
    return entry ? kindtest::Stored<ICLBusInstruction>(*entry) : CComQIPtr<ICLBusInstruction>();
}

TEST(CLBusInstructionTest, TheStandardDataSetAndThePermanentSendingAreFiltered) {
    const struct {
        const char* flags;
        long sent;
    } cases[] = {{"18", 22}, {"128", 132}, {"1", 1}, {"22", 22}, {"0", 0}};
    for (const auto& c : cases) {
        auto clbus = ClBus();
        clbus->SetFlags(c.flags);
        CComPtr<IWorkingTableEntry> entry;
        CComQIPtr<ICLBusInstruction> sent = SentClBus(*clbus, entry);
        ASSERT_TRUE(sent) << c.flags;
        CComVariant flags;
        ASSERT_EQ(sent->get_m_ucFlags(&flags), S_OK);
        EXPECT_EQ(Long(flags), c.sent) << c.flags;
        EXPECT_EQ(clbus->GetFlags(), c.flags);
    }
}

TEST(CLBusInstructionTest, NumbersAreCutAndTheReadBackEmptiesTheValues) {
    auto clbus = ClBus();
    clbus->SetU1("2.9");
    clbus->SetI2("7");
    clbus->SetBaudRate("");
    clbus->SetErrCnt("3");
    clbus->SetClAdr("12345678");
    CComPtr<ICLBusInstruction> server = instructiontest::Create<ICLBusInstruction>(CLSID_CLBusInstruction);
    ASSERT_TRUE(clbus->UpdateInterface(server, TRUE));
    CComVariant u1, obis, baud;
    ASSERT_EQ(server->get_m_usU1(&u1), S_OK);
    ASSERT_EQ(server->get_m_uiObisFlags(&obis), S_OK);
    ASSERT_EQ(server->get_m_ulBaudRate(&baud), S_OK);
    EXPECT_EQ(Long(u1), 2);
    EXPECT_EQ(kindtest::As(obis, VT_UI4).ulVal, 0xFFFFFFFFu);
    EXPECT_EQ(Long(baud), 0);

    clbus->SetBaudRate("9600");
    CComPtr<IWorkingTableEntry> entry;
    CComQIPtr<ICLBusInstruction> sent = SentClBus(*clbus, entry);
    ASSERT_TRUE(sent);
    auto back = ClBus();
    CVARDOCLBusValue value;
    value.SetId("1");
    back->ValueAdd(value);
    ASSERT_TRUE(back->UpdateInterface(sent, FALSE));
    EXPECT_EQ(back->GetCountValues(), 0);
    EXPECT_EQ(back->GetU1(), "2");
    EXPECT_EQ(back->GetI2(), "7");
    EXPECT_EQ(back->GetBaudRate(), "9600");
    EXPECT_EQ(back->GetFlags(), "6");
    EXPECT_EQ(back->GetClAdr(), "12345678");
    EXPECT_EQ(back->GetObisFlags(), "4294967295");
    // The device keeps the error count; a send resets it.
    EXPECT_EQ(back->GetErrCnt(), "0");
}

TEST(CLBusInstructionTest, ValuesAreReadOncePerIdAndSentOnlyWithoutGaps) {
    auto clbus = ClBus();
    instructiontest::Read(*clbus, "<VALUECONFIG ID=\"1\"><OBIS>1.8.0</OBIS></VALUECONFIG><VALUECONFIG ID=\"3\"/>"
                                  "<VALUECONFIG ID=\"3\"></VALUECONFIG>");
    EXPECT_EQ(clbus->GetCountValues(), 2);
    EXPECT_NE(clbus->getValueConfigWithIndex(0), nullptr);
    EXPECT_EQ(clbus->getValueConfigWithIndex(1), nullptr);
    const std::string written = instructiontest::Written(*clbus);
    EXPECT_NE(written.find("\t<VALUECONFIG ID = \"1\">\n\t</VALUECONFIG>\n"), std::string::npos) << written;
    apptest::LogCapture log;
    EXPECT_FALSE(kindtest::Sent(*clbus, RUD_CLBUS));
    EXPECT_NE(log.Lines().find("CVARDOCLBusInstruction::UpdateInterface - Failed to get CLBus value"),
              std::string::npos);

    auto source = ClBus();
    for (const char* id : {"1", "2", "7"}) {
        CVARDOCLBusValue value;
        value.SetId(id);
        source->ValueAdd(value);
    }
    CVARDOCLBusInstruction copy;
    copy = *source;
    EXPECT_EQ(copy.GetCountValues(), 2);
    EXPECT_NE(copy.getValueConfigWithIndex("2"), nullptr);
    EXPECT_EQ(copy.getValueConfigWithIndex("7"), nullptr);
    EXPECT_TRUE(kindtest::Sent(copy, RUD_CLBUS));
}

TEST(CLBusInstructionTest, ThePasswordIsEncipheredInFilesAndReachesTheMeterInClear) {
    apptest::LogCapture log;
    auto clbus = ClBus();
    clbus->SetClPw("geheim42");
    const std::string written = instructiontest::Written(*clbus);
    EXPECT_EQ(written.find("geheim42"), std::string::npos);
    EXPECT_EQ(written.find("<CLPW></CLPW>"), std::string::npos);
    EXPECT_EQ(clbus->GetClPw(), "geheim42");

    auto read = ClBus();
    instructiontest::ReadElement(*read, written);
    EXPECT_EQ(read->GetClPw(), "geheim42");
    std::unique_ptr<CVARDOInstruction> clone(read->Clone());
    EXPECT_EQ(dynamic_cast<CVARDOCLBusInstruction&>(*clone).GetClPw(), "geheim42");

    CComPtr<IWorkingTableEntry> entry;
    CComQIPtr<ICLBusInstruction> sent = SentClBus(*read, entry);
    ASSERT_TRUE(sent);
    CComVariant password;
    ASSERT_EQ(sent->get_m_csCLPw(&password), S_OK);
    EXPECT_EQ(kindtest::Text(password), "geheim42");
    auto back = ClBus();
    ASSERT_TRUE(back->UpdateInterface(sent, FALSE));
    EXPECT_EQ(back->GetClPw(), "geheim42");
    EXPECT_EQ(instructiontest::Written(*back).find("geheim42"), std::string::npos);

    // An older file holds the password in clear: taken as clear, written enciphered.
    auto older = ClBus();
    instructiontest::Read(*older, "<CLPW>altPW77</CLPW>");
    EXPECT_EQ(older->GetClPw(), "altPW77");
    const std::string rewritten = instructiontest::Written(*older);
    EXPECT_EQ(rewritten.find("<CLPW>altPW77</CLPW>"), std::string::npos);
    auto reread = ClBus();
    instructiontest::ReadElement(*reread, rewritten);
    EXPECT_EQ(reread->GetClPw(), "altPW77");

    const std::string lines = log.Lines();
    EXPECT_EQ(lines.find("geheim42"), std::string::npos);
    EXPECT_EQ(lines.find("altPW77"), std::string::npos);
}

} // namespace
