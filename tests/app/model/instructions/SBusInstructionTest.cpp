// The S-Bus reading: its elements and value list, the size in the device, what a send gives the
// server's SBusInstruction (offsets and factors in thousandths, unit codes from the server's
// list), the read-back, and the settings the device record cannot hold, which are refused.
#include "KindTestSupport.h"

#include "app/core/NumberText.h"
#include "app/model/instructions/CVARDOSBusInstructionConfig.h"
#include "com/CComBSTR.h"
#include "zukcommon/CStringUtility.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kindtest::Created;
using kindtest::Long;

std::unique_ptr<CVARDOSBusInstructionConfig> SBus() {
    return Created<CVARDOSBusInstructionConfig>(13);
}

CVARDOSBusInstructionValue Value(const CString& index, const char* name = "NN", const char* offset = "0.000",
                                 const char* factor = "1.000", const char* unit = "0") {
    CVARDOSBusInstructionValue value;
    value.SetIndex(index);
    value.SetName(name);
    value.SetOffset(offset);
    value.SetFactor(factor);
    value.SetUnit(unit);
    return value;
}

TEST(SBusInstructionTest, NewInstructionWritesTenEmptyElements) {
    EXPECT_EQ(instructiontest::Written(*SBus()),
              "<INSTRUCTION TYPE = \"DEF_SBUS\">\n\t<BAUD></BAUD>\n\t<MODE></MODE>\n\t<PCDADR></PCDADR>\n"
              "\t<PCDCMD></PCDCMD>\n\t<PCDREG></PCDREG>\n\t<DATACNT></DATACNT>\n\t<ERRCNT></ERRCNT>\n"
              "\t<HYSTERESIS></HYSTERESIS>\n\t<PRECMD></PRECMD>\n\t<VALUECNT></VALUECNT>\n</INSTRUCTION>\n");
    CVARDOSBusInstructionValue value;
    EXPECT_EQ(instructiontest::WrittenLine(value), "<VALUECONFIG ID = \"\">\n\t<INDEX></INDEX>\n\t<NAME>NN</NAME>\n"
                                                   "\t<OFFSET>0.000</OFFSET>\n\t<FACTOR>1.000</FACTOR>\n"
                                                   "\t<UNIT>0</UNIT>\n</VALUECONFIG>\n");
}

TEST(SBusInstructionTest, TheValueListIsKeyedByIndexAndCounted) {
    auto sbus = SBus();
    for (const char* index : {"1", "2", "3"})
        ASSERT_NE(sbus->ValueAdd(Value(index)), nullptr);
    EXPECT_EQ(sbus->GetValueCnt(), "3");
    sbus->ValueAdd(Value("3", "neu"));
    EXPECT_EQ(sbus->GetValueCnt(), "3");
    EXPECT_EQ(sbus->getValueConfigWithIndex(2)->GetName(), "neu");
    EXPECT_EQ(sbus->getValueConfigWithIndex("1"), sbus->getValueConfigWithIndex(0));
    EXPECT_TRUE(sbus->ValueRemove("9"));
    EXPECT_EQ(sbus->GetValueCnt(), "3");
    EXPECT_TRUE(sbus->ValueRemove("2"));
    EXPECT_EQ(sbus->GetValueCnt(), "2");
    sbus->SetBaud("4");
    apptest::LogCapture log;
    EXPECT_FALSE(kindtest::Sent(*sbus, RUD_READSBUS));
    EXPECT_NE(log.Lines().find("CVARDOSBusInstructionConfig::UpdateInterface - Failed to get SBus value"),
              std::string::npos);
    EXPECT_TRUE(sbus->ValueRemove(""));
    EXPECT_EQ(sbus->GetValueCnt(), "0");
    EXPECT_EQ(sbus->GetCountValues(), 0);

    // A value's INDEX element does not move it from the key of its ID.
    instructiontest::Read(*sbus, "<VALUECONFIG ID=\"4\"><INDEX>5</INDEX><NAME>Zaehler</NAME></VALUECONFIG>");
    ASSERT_NE(sbus->getValueConfigWithIndex(3), nullptr);
    EXPECT_EQ(sbus->getValueConfigWithIndex(3)->GetIndex(), "5");
    EXPECT_EQ(sbus->GetValueCnt(), "1");
}

TEST(SBusInstructionTest, SizeCountsTheNamesOfTheCountedValues) {
    auto sbus = SBus();
    sbus->ValueAdd(Value("1", "12345678901234567890"));
    sbus->ValueAdd(Value("2", ""));
    sbus->ValueAdd(Value("3", ""));
    EXPECT_EQ(sbus->GetInstructionSize(), 50);
    sbus->ValueRemove("2");
    sbus->SetValueCnt("3");
    EXPECT_EQ(sbus->GetInstructionSize(), 44);
}

TEST(SBusInstructionTest, ValuesGoOutInThousandthsWithTheServersUnitCodes) {
    kindtest::ServerUnits units;
    auto sbus = SBus();
    sbus->SetBaud("8");
    sbus->SetMode("1");
    sbus->SetPcdAdr("3");
    sbus->SetPcdCmd("6");
    sbus->SetPcdReg("70000");
    sbus->SetDataCnt("2");
    sbus->SetHysteresis("12");
    sbus->ValueAdd(Value("1", "Leistung", "-1.5", "32.767", "KWH"));
    sbus->ValueAdd(Value("2", "Temperatur", "1.2345", "-32.768", "unbekannt"));
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*sbus, RUD_READSBUS);
    ASSERT_TRUE(entry);
    CComQIPtr<ISBusInstruction> sent = kindtest::Stored<ISBusInstruction>(*entry);
    CComVariant offset, factor, unit, reg, baud;
    ASSERT_EQ(sent->get_m_OffsetAt(CComVariant(static_cast<BYTE>(0)), &offset), S_OK);
    ASSERT_EQ(sent->get_m_FactorAt(CComVariant(static_cast<BYTE>(1)), &factor), S_OK);
    ASSERT_EQ(sent->get_m_UnitAt(CComVariant(static_cast<BYTE>(0)), &unit), S_OK);
    ASSERT_EQ(sent->get_m_usPcdReg(&reg), S_OK);
    ASSERT_EQ(sent->get_m_ucBaud(&baud), S_OK);
    EXPECT_EQ(Long(offset), -1500);
    EXPECT_EQ(Long(factor), -32768);
    EXPECT_EQ(units.TextOf(static_cast<BYTE>(Long(unit))), "kWh");
    EXPECT_EQ(Long(reg), 70000 & 0xFFFF);
    EXPECT_EQ(Long(baud), 8);

    auto back = SBus();
    back->ValueAdd(Value("7"));
    ASSERT_TRUE(back->UpdateInterface(sent, false));
    ASSERT_EQ(back->GetCountValues(), 2);
    EXPECT_EQ(back->GetValueCnt(), "2");
    EXPECT_EQ(back->GetPcdCmd(), "6");
    EXPECT_EQ(back->GetHysteresis(), "12");
    const CVARDOSBusInstructionValue* first = back->getValueConfigWithIndex(0);
    const CVARDOSBusInstructionValue* second = back->getValueConfigWithIndex(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetName(), "Leistung");
    EXPECT_EQ(first->GetOffset(), "-1.500");
    EXPECT_EQ(first->GetFactor(), "32.767");
    EXPECT_EQ(first->GetUnit(), "kWh");
    EXPECT_EQ(second->GetIndex(), "2");
    EXPECT_EQ(second->GetOffset(), "1.234");
    EXPECT_EQ(second->GetFactor(), "-32.768");
    // A text the list does not hold goes out as 0, which the list does not hold either.
    EXPECT_EQ(second->GetUnit(), "???");
}

// What the device held, read back and sent again without an edit, is what it holds.
TEST(SBusInstructionTest, ReadBackThousandthsGoBackUnchanged) {
    kindtest::ServerUnits units;
    auto sbus = SBus();
    sbus->SetDataCnt("2");
    sbus->ValueAdd(Value("1", "a", "4.095", "-0.109"));
    sbus->ValueAdd(Value("2", "b", "-32.767", "1.001"));
    CComPtr<IWorkingTableEntry> first = kindtest::Sent(*sbus, RUD_READSBUS);
    ASSERT_TRUE(first);
    auto back = SBus();
    ASSERT_TRUE(back->UpdateInterface(kindtest::Stored<ISBusInstruction>(*first), false));
    CComPtr<IWorkingTableEntry> again = kindtest::Sent(*back, RUD_READSBUS);
    ASSERT_TRUE(again);
    const long expected[][2] = {{4095, -109}, {-32767, 1001}};
    for (BYTE position = 0; position < 2; ++position) {
        CComVariant offset, factor;
        ASSERT_EQ(kindtest::Stored<ISBusInstruction>(*again)->get_m_OffsetAt(CComVariant(position), &offset), S_OK);
        ASSERT_EQ(kindtest::Stored<ISBusInstruction>(*again)->get_m_FactorAt(CComVariant(position), &factor), S_OK);
        EXPECT_EQ(Long(offset), expected[position][0]);
        EXPECT_EQ(Long(factor), expected[position][1]);
    }
}

TEST(SBusInstructionTest, WhatTheDeviceRecordCannotHoldIsRefusedBeforeSending) {
    const struct {
        const char* baud;
        const char* offset;
        const char* factor;
        int values;
        const char* log;
    } cases[] = {
        {"9600", "0", "1", 1, "Invalid baud rate code: 9600"},
        {"3", "0", "1", 1, "Invalid baud rate code: 3"},
        {"32", "40", "1", 1, "Offset or factor out of range at value 1"},
        {"1", "0", "-32.769", 2, "Offset or factor out of range at value 1"},
        {"16", "0", "1", 256, "Too many values: 256"},
    };
    for (const auto& c : cases) {
        auto sbus = SBus();
        sbus->SetBaud(c.baud);
        for (int index = 1; index <= c.values; ++index)
            sbus->ValueAdd(Value(vardo::DecimalText(index), "v", c.offset, c.factor));
        apptest::LogCapture log;
        EXPECT_FALSE(kindtest::Sent(*sbus, RUD_READSBUS)) << c.log;
        EXPECT_NE(log.Lines().find(std::string("CVARDOSBusInstructionConfig::UpdateInterface - ") + c.log),
                  std::string::npos)
            << c.log;
    }
    // No rate chosen yet ("" or "0") goes out as 0, as a fresh instruction does.
    for (const char* baud : {"", "0", "1", "2", "4", "8", "16", "32"}) {
        auto sbus = SBus();
        sbus->SetBaud(baud);
        for (int index = 1; index <= 255; ++index)
            sbus->ValueAdd(Value(vardo::DecimalText(index), "", "-32.768", "32.767"));
        EXPECT_TRUE(kindtest::Sent(*sbus, RUD_READSBUS)) << baud;
    }
}

TEST(SBusInstructionTest, TheEntrysAddressIsTheReferenceAndCopiesKeepTheValues) {
    auto sbus = SBus();
    instructiontest::OwningEntry entry;
    CMapStringToString references;
    EXPECT_TRUE(sbus->GetAllReferences(entry, references));
    EXPECT_EQ(references.GetCount(), 0);
    entry.SetAddress("0");
    EXPECT_TRUE(sbus->GetAllReferences(entry, references));
    CString value;
    EXPECT_TRUE(references.Lookup("0", value));
    sbus->UpdateInstructionReferencesWithTableId(entry, "0", "17");
    EXPECT_EQ(entry.GetAddress(), "17");

    sbus->SetPcdAdr("5");
    sbus->ValueAdd(Value("1", "a"));
    sbus->ValueAdd(Value("2", "b"));
    sbus->ValueAdd(Value("9", "c"));
    std::unique_ptr<CVARDOInstruction> clone(sbus->Clone());
    auto& copy = dynamic_cast<CVARDOSBusInstructionConfig&>(*clone);
    EXPECT_EQ(copy.GetTypeCode(), 13);
    EXPECT_EQ(copy.GetPcdAdr(), "5");
    EXPECT_EQ(copy.GetCountValues(), 2);
    EXPECT_EQ(copy.getValueConfigWithIndex(1)->GetName(), "b");

    // The copy keeps the source's VALUECNT; a file read counts the values it holds.
    EXPECT_EQ(copy.GetValueCnt(), "3");
    auto read = SBus();
    instructiontest::ReadElement(*read, instructiontest::Written(copy));
    EXPECT_EQ(read->GetValueCnt(), "2");
    ASSERT_EQ(read->GetCountValues(), 2);
    EXPECT_EQ(read->getValueConfigWithIndex(1)->GetName(), "b");
}

} // namespace
