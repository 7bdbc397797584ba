// The M-Bus instruction: its element, the numeric port of older files, its value
// configurations, copies, and what it sends into the server's MBusInstruction per firmware.
#include "InstructionTestSupport.h"
#include "AppTestSupport.h"

#include "app/model/instructions/CVARDOMbusInstruction.h"
#include "com/CComVariant.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

std::unique_ptr<CVARDOMbusInstruction> Mbus() {
    std::unique_ptr<CVARDOMbusInstruction> mbus(
        dynamic_cast<CVARDOMbusInstruction*>(CVARDOInstruction::CreateInstruction(10)));
    EXPECT_NE(mbus, nullptr);
    return mbus;
}

const char* const kNewElement = "<INSTRUCTION TYPE = \"DEF_READ_MBUS\">\n"
                                "\t<NAME></NAME>\n\t<CYCLE></CYCLE>\n\t<ADDRESS></ADDRESS>\n"
                                "\t<MANUFACTURER></MANUFACTURER>\n\t<BAUD>2400</BAUD>\n\t<PORT>DEF_DAFAULT</PORT>\n"
                                "\t<SECONDARY>FALSE</SECONDARY>\n\t<PRIMARY>TRUE</PRIMARY>\n\t<VERSION>FF</VERSION>\n"
                                "\t<MEDIUM>0xff</MEDIUM>\n\t<PAGE>5B</PAGE>\n\t<VALUE>0</VALUE>\n"
                                "\t<SYNCHRONISE>FALSE</SYNCHRONISE>\n</INSTRUCTION>\n";

TEST(MbusInstructionTest, ValueConfigurationsAreAssignedMemberWiseTheirIdIncluded) {
    CVARDOMBusValueConfig source;
    source.SetIndex("2");
    source.SetName("Energie");
    source.SetUnit("kWh");
    CVARDOMBusValueConfig configuration;
    ASSERT_NE(configuration.GetId(), source.GetId());
    configuration = source;
    EXPECT_EQ(configuration.GetId(), source.GetId());
    EXPECT_EQ(instructiontest::WrittenLine(configuration), instructiontest::WrittenLine(source));
}

TEST(MbusInstructionTest, NewInstructionWritesItsDefaults) {
    EXPECT_EQ(instructiontest::Written(*Mbus()), kNewElement);
}

TEST(MbusInstructionTest, NumericPortBecomesItsNameWhenPageFollows) {
    const struct {
        const char* children;
        const char* port;
    } cases[] = {{"<PORT>1</PORT><PAGE>7B</PAGE>", "DEF_FIELD1"},
                 {"<PORT>2</PORT><PAGE>5B</PAGE>", "DEF_FIELD2"},
                 {"<PORT>1</PORT>", "1"},
                 {"<PAGE>5B</PAGE><PORT>0</PORT>", "0"},
                 {"<PORT>DEF_FIELD2</PORT><PAGE>5B</PAGE>", "DEF_FIELD2"}};
    for (const auto& c : cases) {
        auto mbus = Mbus();
        instructiontest::Read(*mbus, c.children);
        EXPECT_EQ(mbus->GetPort(), c.port) << c.children;
    }
}

TEST(MbusInstructionTest, ValueConfigurationsByPosition) {
    auto mbus = Mbus();
    int count = 3;
    ASSERT_TRUE(mbus->CreateValueConfigs(count));
    std::set<std::string> ids;
    for (const char* index : {"1", "2", "3"}) {
        CVARDOMBusValueConfig* config = mbus->getValueConfigWithIndex(index);
        ASSERT_NE(config, nullptr) << index;
        ids.insert(config->GetId().GetString());
        EXPECT_EQ(config->GetName(), "");
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(mbus->getValueConfigWithIndex("01"), nullptr);
    mbus->getValueConfigWithIndex("2")->SetName("Energie <kWh> & mehr");

    auto reread = Mbus();
    instructiontest::ReadElement(*reread, instructiontest::Written(*mbus));
    EXPECT_EQ(instructiontest::Written(*reread), instructiontest::Written(*mbus));
    EXPECT_EQ(reread->getValueConfigWithIndex("2")->GetName(), "Energie <kWh> & mehr");

    int none = 0;
    ASSERT_TRUE(mbus->CreateValueConfigs(none));
    EXPECT_EQ(mbus->GetCountValueConfigs(), 0);
}

TEST(MbusInstructionTest, ConfigurationsOffThePositionsAreStillWrittenAndDuplicateIdsKeepTheLast) {
    auto mbus = Mbus();
    instructiontest::Read(*mbus, "<VALUECONFIG ID = \"a\"><INDEX>1</INDEX><NAME>first</NAME></VALUECONFIG>"
                                 "<VALUECONFIG ID = \"b\"><INDEX>3</INDEX><NAME>third</NAME></VALUECONFIG>"
                                 "<VALUECONFIG ID = \"c\"><INDEX>1</INDEX><NAME>old</NAME></VALUECONFIG>"
                                 "<VALUECONFIG ID = \"c\"><INDEX>2</INDEX><NAME>new</NAME></VALUECONFIG>"
                                 "<VALUECONFIG><INDEX>4</INDEX></VALUECONFIG>");
    ASSERT_EQ(mbus->GetCountValueConfigs(), 3);
    EXPECT_EQ(mbus->getValueConfigWithId("c")->GetName(), "new");
    const std::string written = instructiontest::Written(*mbus);
    // Positions 1 and 2 first, then the one off the positions.
    const auto first = written.find("first"), second = written.find("new"), third = written.find("third");
    ASSERT_NE(third, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
}

TEST(MbusInstructionTest, CloneKeepsEveryFieldAndCopiesTheConfigurations) {
    auto mbus = Mbus();
    mbus->SetName("Zähler");
    mbus->SetCycle("15");
    mbus->SetValue("4");
    mbus->SetAddress("12345678");
    mbus->SetManufacturer("ABC");
    mbus->SetSecondary(1);
    mbus->SetPrimary(2);
    mbus->SetSynchronise(1);
    mbus->SetPort("DEF_FIELD2");
    int count = 2;
    mbus->CreateValueConfigs(count);
    mbus->getValueConfigWithIndex("1")->SetUnit("kWh");
    std::unique_ptr<CVARDOInstruction> clone(mbus->Clone());
    auto& copy = dynamic_cast<CVARDOMbusInstruction&>(*clone);
    EXPECT_EQ(instructiontest::Written(copy).size(), instructiontest::Written(*mbus).size());
    EXPECT_FALSE(copy.IsPrimary());
    EXPECT_EQ(copy.GetName(), "Zähler");
    EXPECT_EQ(copy.getValueConfigWithIndex("1")->GetUnit(), "kWh");
    EXPECT_NE(copy.getValueConfigWithIndex("1")->GetId(), mbus->getValueConfigWithIndex("1")->GetId());
    copy.getValueConfigWithIndex("1")->SetUnit("MWh");
    EXPECT_EQ(mbus->getValueConfigWithIndex("1")->GetUnit(), "kWh");
}

TEST(MbusInstructionTest, SendsPortAndTimeStampOnlyToFirmwareThatTakesThem) {
    const struct {
        int firmware;
        BYTE port;
        int timeStamp;
    } cases[] = {{2022, 0, 0}, {2023, 2, 0}, {2024, 2, 1}};
    for (const auto& c : cases) {
        auto mbus = Mbus();
        mbus->SetPort("def_field2");
        mbus->SetSynchronise(1);
        mbus->SetAddress("17");
        mbus->SetBaud("9600");
        mbus->SetPage("7B");
        mbus->SetManufacturer("ABC");
        CComPtr<IWorkingTableEntry> entry = instructiontest::EntryOf(RUD_READMBUS, c.firmware);
        IWorkingTableEntry* raw = entry;
        ASSERT_TRUE(mbus->WriteToWorkTable(raw, c.firmware)) << c.firmware;
        CComPtr<IUnknown> object;
        ASSERT_EQ(entry->get_Instruction(&object), S_OK);
        CComQIPtr<IMBusInstruction> sent(object);
        ASSERT_TRUE(sent);
        CComVariant medium, version, page, port, timeStamp, address, baud;
        ASSERT_EQ(sent->get_Medium(&medium), S_OK);
        ASSERT_EQ(sent->get_Version(&version), S_OK);
        ASSERT_EQ(sent->get_Page(&page), S_OK);
        ASSERT_EQ(sent->get_Port(&port), S_OK);
        ASSERT_EQ(sent->get_UseTimeStampFromSync(&timeStamp), S_OK);
        ASSERT_EQ(sent->get_Address(&address), S_OK);
        ASSERT_EQ(sent->get_Baud(&baud), S_OK);
        for (CComVariant* value : {&medium, &version, &page, &port})
            ASSERT_EQ(value->ChangeType(VT_UI1), S_OK);
        for (CComVariant* value : {&timeStamp, &address, &baud})
            ASSERT_EQ(value->ChangeType(VT_I4), S_OK);
        EXPECT_EQ(medium.bVal, 0xFF) << c.firmware;
        EXPECT_EQ(version.bVal, 0xFF) << c.firmware;
        EXPECT_EQ(page.bVal, 0x7B) << c.firmware;
        EXPECT_EQ(address.lVal, 17);
        EXPECT_EQ(baud.lVal, 9600);
        EXPECT_EQ(port.bVal, c.port) << c.firmware;
        EXPECT_EQ(timeStamp.lVal, c.timeStamp) << c.firmware;
    }
}

} // namespace
