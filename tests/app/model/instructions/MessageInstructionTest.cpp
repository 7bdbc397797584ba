// The message instructions: protocol display texts normalised after a program file was read,
// the element each writes, references and copies, and what each sends into its server object.
#include "InstructionTestSupport.h"
#include "AppTestSupport.h"

#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/model/instructions/CVARDOSendDataInstruction.h"
#include "app/model/instructions/CVARDOSystemMonitoringInstruction.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using apptest::G;

// Takes the three message kinds (codes 121, 122 and 123) from element text to the values in their
// server objects. Instructions come from the factory by code and are filled by parsing or by
// setters; their written element is compared, or they are sent into an entry prepared for the same
// kind, whose stored object is then queried. Texts without a known meaning fall back to neutral
// values such as NO_LINE or NO_SEV instead of failing the send. A send returns false and logs when
// the entry does not offer the right interface, whereas an error from the server object arrives as
// an exception.
template <class Kind> std::unique_ptr<Kind> Created(int code) {
    std::unique_ptr<Kind> instruction(dynamic_cast<Kind*>(CVARDOInstruction::CreateInstruction(code)));
    EXPECT_NE(instruction, nullptr) << code;
    return instruction;
}

// Fetches the entry's object as IUnknown and asks it for the wanted interface. The result is empty
// when the object does not support that interface, so a caller that needs a clear failure checks
// it before use.
template <class Interface> CComQIPtr<Interface> Sent(CComPtr<IWorkingTableEntry>& entry) {
    CComPtr<IUnknown> object;
    EXPECT_EQ(entry->get_Instruction(&object), S_OK);
    return CComQIPtr<Interface>(object);
}

TEST(MessageInstructionTest, ProtocolDisplayTextsBecomeNames) {
    // Display texts are replaced by their DEF_ names, while names that are already known keep
    // their spelling: def_tcpip stays lower case and still maps to TCPIP_LINE. Fax is in neither
    // group, so it survives unchanged and counts as NO_LINE.
    const struct {
        const char* read;
        const char* normalized;
        EN_LINE_TYPE line;
    } cases[] = {{"e-mail", "DEF_EMAIL", EMAIL_LINE},
                 {"DEF_EMAIL", "DEF_EMAIL", EMAIL_LINE},
                 {"Telefon", "DEF_PHONE", PHONE_LINE},
                 {"kein", "DEF_NOLINE", NO_LINE},
                 {"Fax", "Fax", NO_LINE},
                 {"def_tcpip", "def_tcpip", TCPIP_LINE}};
    for (const auto& c : cases) {
        auto instruction = Created<CVARDOSystemMonitoringInstruction>(121);
        // ID is not among the children this kind writes. It stands here to show that a further
        // child does not disturb the protocol.
        instructiontest::Read(*instruction, std::string("<PROTOCOL>") + c.read + "</PROTOCOL><ID>5</ID>");
        instruction->NormalizeValues();
        EXPECT_EQ(instruction->GetProtocol(), c.normalized) << c.read;
        EXPECT_EQ(CVARDOBaseInstruction::GetLineTypeFromProtocol(instruction->GetProtocol()), c.line) << c.read;
    }
}

TEST(MessageInstructionTest, LineKindsWriteAndReadTheirProtocol) {
    const struct {
        int code;
        const char* name;
    } cases[] = {{121, "DEF_MESSAGEONWORKING"}, {123, "DEF_MESSAGEONDATA"}};
    for (const auto& c : cases) {
        // Both kinds are handled through their common base class, which holds the protocol, so one
        // loop covers them.
        auto instruction = Created<CVARDOBaseInstruction>(c.code);
        EXPECT_EQ(instruction->GetProtocol(), "DEF_NOLINE");
        instruction->SetProtocol("DEF_TCPIP");
        const std::string written = instructiontest::Written(*instruction);
        EXPECT_EQ(written, std::string("<INSTRUCTION TYPE = \"") + c.name +
                               "\">\n\t<PROTOCOL>DEF_TCPIP</PROTOCOL>\n</INSTRUCTION>\n");
        auto reread = Created<CVARDOBaseInstruction>(c.code);
        instructiontest::ReadElement(*reread, written);
        EXPECT_EQ(reread->GetProtocol(), "DEF_TCPIP");
        std::unique_ptr<CVARDOInstruction> clone(instruction->Clone());
        // typeid on the dereferenced pointers compares the dynamic classes, so a clone that was
        // cut down to the base class would fail here.
        EXPECT_TRUE(typeid(*clone) == typeid(*instruction));
        EXPECT_EQ(dynamic_cast<CVARDOBaseInstruction&>(*clone).GetProtocol(), "DEF_TCPIP");
        EXPECT_EQ(clone->GetTypeCode(), c.code);
    }
}

TEST(MessageInstructionTest, ConditionWritesItsFieldsInOrderAndReadsThemBackEscaped) {
    auto condition = Created<CVARDOMessageOnCondInstruction>(122);
    EXPECT_EQ(condition->GetOperator(), ">");
    EXPECT_EQ(condition->GetText(), G("Nachricht von: %H (%M) Anweisung(%I): %N Geräte Zeit: %T Wert %V ist %O %S."));
    // The ID nested in OTHER must not replace the instruction's own: 12 has to survive although 9
    // comes later. OTHER itself is dropped when the element is written.
    instructiontest::Read(*condition, "<PROTOCOL>DEF_SMS</PROTOCOL><ID>12</ID><NAME>Kessel</NAME><TYPE>Warning</TYPE>"
                                      "<TRESHOLD>12.5</TRESHOLD><OPERATOR>&lt;</OPERATOR><TEXT>a &amp; b</TEXT>"
                                      "<WORKINGORDER>w</WORKINGORDER><OTHER><ID>9</ID></OTHER>");
    const std::string written = instructiontest::Written(*condition);
    EXPECT_EQ(written, "<INSTRUCTION TYPE = \"DEF_MESSAGEONCOND\">\n\t<PROTOCOL>DEF_SMS</PROTOCOL>\n\t<ID>12</ID>\n"
                       "\t<NAME>Kessel</NAME>\n\t<TYPE>Warning</TYPE>\n\t<TRESHOLD>12.5</TRESHOLD>\n"
                       "\t<OPERATOR>&lt;</OPERATOR>\n\t<TEXT>a &amp; b</TEXT>\n\t<WORKINGORDER>w</WORKINGORDER>\n"
                       "</INSTRUCTION>\n");
    auto reread = Created<CVARDOMessageOnCondInstruction>(122);
    instructiontest::ReadElement(*reread, written);
    // Writing again after reading must give the identical text. That would fail if &lt; or &amp;
    // were escaped twice or left undecoded.
    EXPECT_EQ(instructiontest::Written(*reread), written);
    EXPECT_EQ(reread->GetOperator(), "<");
    EXPECT_EQ(reread->GetText(), "a & b");

    std::unique_ptr<CVARDOInstruction> clone(condition->Clone());
    auto& copy = dynamic_cast<CVARDOMessageOnCondInstruction&>(*clone);
    // The clone takes over everything except the name. Replacing the six characters of Kessel with
    // nothing turns the source's text into the expected one, with an empty NAME element.
    EXPECT_EQ(instructiontest::Written(copy), std::string(written).replace(written.find("Kessel"), 6, ""));
    // Changing the copy must leave the source's threshold at 12.5, so the two share no field
    // storage.
    copy.SetThreshold("1");
    EXPECT_EQ(condition->GetThreshold(), "12.5");
}

TEST(MessageInstructionTest, ConditionReferencesItsValueId) {
    instructiontest::OwningEntry owner;
    auto condition = Created<CVARDOMessageOnCondInstruction>(122);
    CMapStringToString references;
    // Without an id there is nothing to reference. The call still succeeds and leaves the map
    // empty.
    EXPECT_TRUE(condition->GetAllReferences(owner, references));
    EXPECT_EQ(references.GetCount(), 0);
    // Ids are compared as whole texts, neither as numbers nor by prefix. Replacing 12 by 70
    // therefore leaves 012 and 120 alone.
    const struct {
        const char* id;
        const char* after;
    } cases[] = {{"12", "70"}, {"012", "012"}, {"120", "120"}};
    for (const auto& c : cases) {
        condition->SetId(c.id);
        condition->UpdateInstructionReferencesWithTableId(owner, "12", "70");
        EXPECT_EQ(condition->GetId(), c.after) << c.id;
    }
    // The loop ends with id 120, so 12 is set again before the lookup. The reference is stored
    // with the id as both key and value.
    condition->SetId("12");
    EXPECT_TRUE(condition->GetAllReferences(owner, references));
    CString value;
    EXPECT_TRUE(references.Lookup("12", value));
    EXPECT_EQ(value, "12");
}

// The English names match in any case, so EMERGENCY gives 7. The German display texts and the
// empty text give 0, the same result as no severity.
TEST(MessageInstructionTest, SeverityTexts) {
    const struct {
        const char* text;
        int severity;
    } cases[] = {{"warning", 3}, {"Warnung", 0}, {"Kein", 0}, {"EMERGENCY", 7}, {"Info", 1}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CVARDOMessageOnCondInstruction::GetSeverityFromText(c.text), c.severity) << c.text;
}

TEST(MessageInstructionTest, ConditionSendsItsSevenValues) {
    // The rows pair the texts with what must arrive. Numbers are read up to the first character
    // that does not fit: 40000x gives 40000, which would overflow a signed 16-bit value, 1,5 stops
    // at the comma and gives 1.0, and abc gives 0. An empty operator falls back to >. The working
    // order is true for a single w in either case, and false for WW.
    const struct {
        const char* id;
        const char* threshold;
        const char* compare;
        const char* severity;
        const char* protocol;
        const char* workingOrder;
        int sentId;
        float sentThreshold;
        char sentCompare;
        EN_SEVERITY_LEVEL sentSeverity;
        EN_LINE_TYPE sentLine;
        bool sentWorkingOrder;
    } cases[] = {
        {"", "", ">", "", "DEF_NOLINE", "", 0, 0.0f, '>', NO_SEV, NO_LINE, false},
        {"12", "12.5", "<", "Warning", "DEF_EMAIL", "w", 12, 12.5f, '<', SEV_WARNING, EMAIL_LINE, true},
        {"40000x", "1,5", "=", "error", "Fax", "WW", 40000, 1.0f, '=', SEV_ERROR, NO_LINE, false},
        {"7", "abc", "", "Warnung", "def_sms", "W", 7, 0.0f, '>', NO_SEV, SMS_LINE, true},
    };
    for (const auto& c : cases) {
        auto condition = Created<CVARDOMessageOnCondInstruction>(122);
        condition->SetId(c.id);
        condition->SetThreshold(c.threshold);
        condition->SetOperator(c.compare);
        condition->SetType(c.severity);
        condition->SetProtocol(c.protocol);
        condition->SetWorkingOrder(c.workingOrder);
        condition->SetText("Wert %V");
        CComPtr<IWorkingTableEntry> entry = instructiontest::EntryOf(RUD_MESSAGEONCOND);
        // The raw pointer adds no reference of its own; entry keeps the object alive through the
        // write and the queries after it.
        IWorkingTableEntry* raw = entry;
        ASSERT_TRUE(condition->WriteToWorkTable(raw, 2024)) << c.id;
        CComQIPtr<IMsgOnCondInstruction> sent = Sent<IMsgOnCondInstruction>(entry);
        ASSERT_TRUE(sent);
        CComVariant id, threshold, compare, workingOrder;
        CComBSTR text;
        EN_SEVERITY_LEVEL severity = NO_SEV;
        EN_LINE_TYPE line = NO_LINE;
        ASSERT_EQ(sent->get_ValueID(&id), S_OK);
        ASSERT_EQ(sent->get_Treshhold(&threshold), S_OK);
        ASSERT_EQ(sent->get_CompareOperator(&compare), S_OK);
        ASSERT_EQ(sent->get_MessageTxt(&text), S_OK);
        ASSERT_EQ(sent->get_Severity(&severity), S_OK);
        ASSERT_EQ(sent->get_LineType(&line), S_OK);
        ASSERT_EQ(sent->get_WorkingOrder(&workingOrder), S_OK);
        // ChangeType converts in place, so the union member read below matches the variant's type
        // whichever numeric type the server chose.
        ASSERT_EQ(id.ChangeType(VT_I4), S_OK);
        ASSERT_EQ(threshold.ChangeType(VT_R4), S_OK);
        ASSERT_EQ(compare.ChangeType(VT_UI1), S_OK);
        ASSERT_EQ(workingOrder.ChangeType(VT_BOOL), S_OK);
        EXPECT_EQ(id.lVal, c.sentId) << c.id;
        EXPECT_FLOAT_EQ(threshold.fltVal, c.sentThreshold) << c.id;
        EXPECT_EQ(static_cast<char>(compare.bVal), c.sentCompare) << c.id;
        EXPECT_EQ(std::string(CString(text).GetString()), "Wert %V") << c.id;
        EXPECT_EQ(severity, c.sentSeverity) << c.id;
        EXPECT_EQ(line, c.sentLine) << c.id;
        // VARIANT_TRUE is -1, not 1, so the value is compared with VARIANT_FALSE to get a plain
        // bool.
        EXPECT_EQ(workingOrder.boolVal != VARIANT_FALSE, c.sentWorkingOrder) << c.id;
    }
}

TEST(MessageInstructionTest, LineKindsSendTheirLineType) {
    auto data = Created<CVARDOSendDataInstruction>(123);
    data->SetProtocol("DEF_PHONE");
    CComPtr<IWorkingTableEntry> dataEntry = instructiontest::EntryOf(RUD_MESSAGEONDATA);
    IWorkingTableEntry* raw = dataEntry;
    ASSERT_TRUE(data->WriteToWorkTable(raw, 2024));
    EN_LINE_TYPE line = NO_LINE;
    ASSERT_EQ(Sent<IMsgOnDataInstruction>(dataEntry)->get_LineType(&line), S_OK);
    EXPECT_EQ(line, PHONE_LINE);

    // The send-data object refuses SMS; the error reaches the caller.
    data->SetProtocol("DEF_SMS");
    EXPECT_THROW(data->WriteToWorkTable(raw, 2024), _com_error);

    auto working = Created<CVARDOSystemMonitoringInstruction>(121);
    // The same protocol that the send-data object refuses is accepted here. The variable line
    // still holds PHONE_LINE from the first query, so SMS_LINE can only come from the second.
    working->SetProtocol("DEF_SMS");
    CComPtr<IWorkingTableEntry> workingEntry = instructiontest::EntryOf(RUD_MESSAGEONWORKING);
    raw = workingEntry;
    ASSERT_TRUE(working->WriteToWorkTable(raw, 2024));
    ASSERT_EQ(Sent<IMsgOnWorkingInstruction>(workingEntry)->get_LineType(&line), S_OK);
    EXPECT_EQ(line, SMS_LINE);
}

TEST(MessageInstructionTest, MissingInterfacesAreLogged) {
    const struct {
        int code;
        const char* log;
    } cases[] = {
        {121, "CVARDOSystemMonitoringInstruction::WriteToWorkTable - Failed to msg on working instruction"},
        {122, "CVARDOMessageOnCondInstruction::WriteToWorkTable - Failed to get message limit instruction"},
        {123, "CVARDOSendDataInstruction::WriteToWorkTable - Failed to msg on data interface"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CVARDOInstruction> instruction(CVARDOInstruction::CreateInstruction(c.code));
        // The entry is set up for a calculator, so its object lacks the interface that each
        // message kind asks for. The send must answer false and must not throw.
        CComPtr<IWorkingTableEntry> entry = instructiontest::EntryOf(RUD_CALCULATOR);
        IWorkingTableEntry* raw = entry;
        // The capture is created inside the loop, before the send, so each case searches its own
        // log lines for its own message.
        apptest::LogCapture log;
        EXPECT_FALSE(instruction->WriteToWorkTable(raw, 2024));
        EXPECT_NE(log.Lines().find(c.log), std::string::npos) << c.code;
    }
}

} // namespace
