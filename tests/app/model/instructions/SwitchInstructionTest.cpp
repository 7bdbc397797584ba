// The threshold switches, the switch and the VE24 relay instruction: their element, copies,
// references and what each sends into its server object.
#include "KindTestSupport.h"

#include "app/model/instructions/CVARDOIO24RelayInstruction.h"
#include "app/model/instructions/CVARDOSwitchInstruction.h"

#include <gtest/gtest.h>

namespace {

using kindtest::Created;
using kindtest::Long;

std::string Element(const char* typeName, const char* lowerLimit) {
    return std::string("<INSTRUCTION TYPE = \"") + typeName +
           "\">\n\t<HYSTERESIS>0.1</HYSTERESIS>\n\t<LEADINGADDRESS></LEADINGADDRESS>\n"
           "\t<LEADINGNAME></LEADINGNAME>\n\t<UPPERID></UPPERID>\n\t<LOWERID></LOWERID>\n"
           "\t<UPPERNAME></UPPERNAME>\n\t<LOWERNAME></LOWERNAME>\n\t<UPPERLIMIT>FALSE</UPPERLIMIT>\n"
           "\t<UPPERVALUE>TRUE</UPPERVALUE>\n\t<UPPERADDRESS>FALSE</UPPERADDRESS>\n\t<LOWERLIMIT>" +
           lowerLimit +
           "</LOWERLIMIT>\n\t<LOWERVALUE>TRUE</LOWERVALUE>\n\t<LOWERADDRESS>FALSE</LOWERADDRESS>\n"
           "\t<OUTPUTREVERSE>FALSE</OUTPUTREVERSE>\n</INSTRUCTION>\n";
}

TEST(SwitchInstructionTest, NewInstructionsDifferOnlyInTheLowerLimit) {
    EXPECT_EQ(instructiontest::Written(*Created<CVARDOSwitchInstruction>(100)), Element("DEF_SWITCH", "TRUE"));
    EXPECT_EQ(instructiontest::Written(*Created<CVARDOIO24RelayInstruction>(197)), Element("DEF_VE24SWITCH", "FALSE"));
}

struct SentSwitch {
    long invert, upperUse, upperIsAddress, lowerIsAddress, leading;
    double upper, lower, hysteresis;
};

template <class Interface, class Kind> SentSwitch SentOf(Kind& instruction, WorkingTableType type) {
    SentSwitch sent{};
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(instruction, type);
    EXPECT_TRUE(entry);
    if (!entry)
        return sent;
    CComQIPtr<Interface> server = kindtest::Stored<Interface>(*entry);
    CComVariant invert, use, upperIsAddress, upper, lowerIsAddress, lower, hysteresis, leading;
    EXPECT_EQ(server->get_InvertLogik(&invert), S_OK);
    EXPECT_EQ(server->GetUpperBorder(&use, &upperIsAddress, &upper), S_OK);
    EXPECT_EQ(server->GetLowerBorder(&lowerIsAddress, &lower), S_OK);
    EXPECT_EQ(server->get_Hysteresis(&hysteresis), S_OK);
    EXPECT_EQ(server->get_LeadingAddress(&leading), S_OK);
    sent.invert = Long(invert) != 0;
    sent.upperUse = Long(use) != 0;
    sent.upperIsAddress = Long(upperIsAddress) != 0;
    sent.lowerIsAddress = Long(lowerIsAddress) != 0;
    sent.leading = Long(leading);
    sent.upper = kindtest::Double(upper);
    sent.lower = kindtest::Double(lower);
    sent.hysteresis = kindtest::Double(hysteresis);
    return sent;
}

template <class Kind, class Interface> void CheckSends(int code, WorkingTableType type) {
    const SentSwitch fresh = SentOf<Interface>(*Created<Kind>(code), type);
    EXPECT_EQ(fresh.invert + fresh.upperUse + fresh.lowerIsAddress + fresh.leading, 0);
    EXPECT_EQ(fresh.upper, 0.0);
    EXPECT_EQ(fresh.lower, 0.0);
    EXPECT_FLOAT_EQ(static_cast<float>(fresh.hysteresis), 0.1f);

    // 12.7 as a fixed border, 12 as an id.
    for (const bool isId : {false, true}) {
        auto instruction = Created<Kind>(code);
        instruction->SetUpperLimit(1);
        instruction->SetUpperAddress(isId ? 1 : 0);
        instruction->SetUpperId("12.7");
        instruction->SetLowerAddress(isId ? 1 : 0);
        instruction->SetLowerId("3.5");
        instruction->SetOutputReverse(1);
        instruction->SetHysteresis("0.5");
        instruction->SetLeadingAddress("65537");
        const SentSwitch sent = SentOf<Interface>(*instruction, type);
        EXPECT_EQ(sent.invert, 1);
        EXPECT_EQ(sent.upperUse, 1);
        EXPECT_EQ(sent.upperIsAddress, isId ? 1 : 0);
        EXPECT_FLOAT_EQ(static_cast<float>(sent.upper), isId ? 12.0f : 12.7f);
        EXPECT_EQ(sent.lowerIsAddress, isId ? 1 : 0);
        EXPECT_FLOAT_EQ(static_cast<float>(sent.lower), isId ? 3.0f : 3.5f);
        EXPECT_EQ(sent.hysteresis, 0.5);
        EXPECT_EQ(sent.leading, 1);
    }
}

TEST(SwitchInstructionTest, BothKindsSendBordersAsValuesOrIds) {
    CheckSends<CVARDOSwitchInstruction, ISwitchInstruction>(100, RUD_SWITCH);
    CheckSends<CVARDOIO24RelayInstruction, IIO24SwitchInstruction>(197, RUD_VE24SWITCH);
}

template <class Kind> void CheckBorderReferences(int code) {
    for (const bool isId : {false, true}) {
        auto instruction = Created<Kind>(code);
        instruction->SetLeadingAddress("07");
        instruction->SetLowerId("25");
        instruction->SetLowerAddress(isId ? 1 : 0);
        instruction->SetUpperId("26");
        instruction->SetUpperAddress(isId ? 1 : 0);
        instruction->SetUpperName("Sollwert");
        instructiontest::OwningEntry entry;
        CMapStringToString references;
        EXPECT_TRUE(instruction->GetAllReferences(entry, references));
        EXPECT_EQ(references.GetCount(), isId ? 3 : 1) << code;
        CString value;
        EXPECT_TRUE(references.Lookup("07", value));
        instruction->UpdateInstructionReferencesWithTableId(entry, "25", "30");
        instruction->UpdateInstructionReferencesWithTableId(entry, "7", "8");
        EXPECT_EQ(instruction->GetLowerId(), isId ? "30" : "25");
        EXPECT_EQ(instruction->GetLeadingAddress(), "07");
        std::unique_ptr<CVARDOInstruction> clone(instruction->Clone());
        EXPECT_EQ(dynamic_cast<Kind&>(*clone).GetUpperName(), "Sollwert");
        EXPECT_EQ(instructiontest::Written(*clone), instructiontest::Written(*instruction));
    }
}

TEST(SwitchInstructionTest, BordersCountAsReferencesOnlyWhenTheyAreIds) {
    CheckBorderReferences<CVARDOSwitchInstruction>(100);
    CheckBorderReferences<CVARDOIO24RelayInstruction>(197);
}

TEST(SwitchInstructionTest, FlagSettersTakeOnlyOneAsTrue) {
    auto instruction = Created<CVARDOSwitchInstruction>(100);
    instruction->SetOutputReverse(2);
    instruction->SetLowerLimit(0);
    EXPECT_FALSE(instruction->IsOutputReverse());
    EXPECT_FALSE(instruction->IsLowerLimit());
    instruction->SetOutputReverse(1);
    EXPECT_TRUE(instruction->IsOutputReverse());
}

} // namespace
