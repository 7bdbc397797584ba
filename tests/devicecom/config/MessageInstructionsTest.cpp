// The message instructions: condition, data and working messages and the e-mail instruction.
#include "ConfigTestSupport.h"

#include "devicecom/objects/CEmailInstruction.h"
#include "devicecom/objects/CMsgOnCondInstruction.h"
#include "devicecom/objects/CMsgOnDataInstruction.h"
#include "devicecom/objects/CMsgOnWorkingInstruction.h"

using namespace config_test;

namespace {

CComVariant Char(char value) {
    CComVariant variant;
    variant.vt = VT_I1;
    variant.cVal = value;
    return variant;
}

std::string Message(CMsgOnCondInstruction* message) {
    CComBSTR text;
    EXPECT_EQ(message->get_MessageTxt(&text), S_OK);
    return TextOf(text);
}

// The operator a get handed out, once it has succeeded.
char OperatorOf(HRESULT hr, const VARIANT& value) {
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(value.vt, VT_I1);
    return value.cVal;
}

TEST(MsgOnCondInstruction, NewObjectStreamsItsDefaults) {
    Made<CMsgOnCondInstruction> message;
    // ID 0, threshold 0, ">", notice (2) over the phone line (3).
    EXPECT_EQ(ToHex(StreamOf(message.get())), HexText("0000 00000000 3E 23"));
}

TEST(MsgOnCondInstruction, RoundTripsItsRecord) {
    Made<CMsgOnCondInstruction> message;
    ASSERT_EQ(message->put_ValueID(I4(0x0102)), S_OK);
    ASSERT_EQ(message->put_Treshhold(R4(2.0f)), S_OK);
    ASSERT_EQ(message->put_CompareOperator(Char('<')), S_OK);
    ASSERT_EQ(message->put_Severity(SEV_ERROR), S_OK);
    ASSERT_EQ(message->put_LineType(EMAIL_LINE), S_OK);
    ASSERT_EQ(message->put_WorkingOrder(Bool(true)), S_OK);
    ASSERT_EQ(message->put_MessageTxt(CComBSTR("Kessel \xC4nderung")), S_OK);
    const std::string golden = HexText("0201 00000040 BC 41") + HexOf("Kessel \xC4nderung");
    EXPECT_EQ(ToHex(StreamOf(message.get())), golden);

    Made<CMsgOnCondInstruction> read;
    ASSERT_TRUE(BuildFrom(read.get(), Hex(golden)));
    EXPECT_EQ(ToHex(StreamOf(read.get())), golden);
    CComVariant value;
    ASSERT_EQ(read->get_WorkingOrder(&value), S_OK);
    EXPECT_EQ(value.vt, VT_BOOL);
    EXPECT_EQ(value.boolVal, 1);
    ASSERT_EQ(read->get_ValueID(&value), S_OK);
    EXPECT_EQ(value.vt, VT_I4);
    EXPECT_EQ(value.lVal, 0x0102);
    EN_SEVERITY_LEVEL severity = NO_SEV;
    EN_LINE_TYPE line = NO_LINE;
    ASSERT_EQ(read->get_Severity(&severity), S_OK);
    ASSERT_EQ(read->get_LineType(&line), S_OK);
    EXPECT_EQ(severity, SEV_ERROR);
    EXPECT_EQ(line, EMAIL_LINE);
    EXPECT_EQ(Message(read.get()), "Kessel \xC4nderung");
}

TEST(MsgOnCondInstruction, BuildDecodesOperatorAndLevels) {
    struct Case {
        const char* record;
        char compareOperator;
        bool workingOrder;
        EN_SEVERITY_LEVEL severity;
        EN_LINE_TYPE line;
    } const cases[] = {
        {"0000 00000000 BC 43", '<', true, SEV_ERROR, PHONE_LINE},
        {"0000 00000000 21 10", '>', false, SEV_INFO, NO_LINE}, // "!" is no operator
        {"0000 00000000 3D 74", '=', false, SEV_EMERGENCY, SMS_LINE},
        {"0000 00000000 A1 00", '>', true, NO_SEV, NO_LINE},
    };
    for (const Case& c : cases) {
        Made<CMsgOnCondInstruction> message;
        ASSERT_EQ(message->put_WorkingOrder(Bool(true)), S_OK);
        ASSERT_TRUE(BuildFrom(message.get(), Hex(c.record))) << c.record;
        CComVariant value;
        EXPECT_EQ(OperatorOf(message->get_CompareOperator(&value), value), c.compareOperator);
        ASSERT_EQ(message->get_WorkingOrder(&value), S_OK);
        EXPECT_EQ(value.boolVal != 0, c.workingOrder) << c.record;
        EN_SEVERITY_LEVEL severity = NO_SEV;
        EN_LINE_TYPE line = NO_LINE;
        message->get_Severity(&severity);
        message->get_LineType(&line);
        EXPECT_EQ(severity, c.severity);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(Message(message.get()), "") << "an 8-byte record has no text";
    }
}

TEST(MsgOnCondInstruction, SecondBuildReplacesTheText) {
    Made<CMsgOnCondInstruction> message;
    ASSERT_TRUE(BuildFrom(message.get(), Hex("0000 00000000 3E 23" + HexOf("first message"))));
    ASSERT_TRUE(BuildFrom(message.get(), Hex("0000 00000000 3E 23" + HexOf("2nd"))));
    EXPECT_EQ(Message(message.get()), "2nd");
    LogCapture log;
    EXPECT_FALSE(BuildFrom(message.get(), Hex("0000 00000000 3E")));
    EXPECT_TRUE(log.Logged("CMsgOnCondInstruction::build - invalid instruction size"));
    EXPECT_EQ(Message(message.get()), "2nd");
}

TEST(MsgOnCondInstruction, SeverityBeyondItsNibbleIsCut) {
    Made<CMsgOnCondInstruction> message;
    ASSERT_EQ(message->put_Severity(static_cast<EN_SEVERITY_LEVEL>(16)), S_OK);
    ASSERT_EQ(message->put_LineType(TCPIP_LINE), S_OK);
    EXPECT_EQ(ToHex(StreamOf(message.get())).substr(14, 2), "02");
}

TEST(MsgOnCondInstruction, PutsRefuseOperatorsAndCutLongTexts) {
    Made<CMsgOnCondInstruction> message;
    LogCapture log;
    ASSERT_EQ(message->put_CompareOperator(Char('!')), S_OK);
    EXPECT_TRUE(log.Logged("CMsgOnCondInstruction::put_CompareOperator - invalid operator"));
    CComVariant value;
    EXPECT_EQ(OperatorOf(message->get_CompareOperator(&value), value), '>');
    ASSERT_EQ(message->put_MessageTxt(CComBSTR(std::string(300, 'm').c_str())), S_OK);
    EXPECT_TRUE(
        log.Logged("CMsgOnCondInstruction::put_MessageTxt - message exceeds possible size (250 chars) -> cutting"));
    EXPECT_EQ(Message(message.get()), std::string(250, 'm'));
    EXPECT_TRUE(FAILED(message->put_ValueID(I4(70000))));
    CComVariant header;
    ASSERT_EQ(message->get_WriteHeader(&header), S_OK);
    EXPECT_EQ(header.vt, VT_EMPTY) << "accepted and left unwritten";
}

TEST(EmailInstruction, RoundTripsItsRecord) {
    Made<CEmailInstruction> email;
    ASSERT_EQ(email->put_ValueID(I4(-2)), S_OK);
    ASSERT_EQ(email->put_Treshhold(R4(1.0f)), S_OK);
    ASSERT_EQ(email->put_CompareOperator(Char('?')), S_OK) << "any operator is stored";
    ASSERT_EQ(email->put_MessageTxt(CComBSTR("alarm")), S_OK);
    const std::string golden = HexText("FEFF 0000803F 3F 21") + HexOf("alarm");
    EXPECT_EQ(ToHex(StreamOf(email.get())), golden);
    Made<CEmailInstruction> read;
    ASSERT_TRUE(BuildFrom(read.get(), Hex(golden)));
    EXPECT_EQ(ToHex(StreamOf(read.get())), golden);
    CComVariant id;
    ASSERT_EQ(read->get_ValueID(&id), S_OK);
    EXPECT_EQ(id.vt, VT_I2);
    EXPECT_EQ(id.iVal, -2);

    LogCapture log;
    EXPECT_FALSE(BuildFrom(read.get(), Hex("0000 00000000 3E 21")));
    EXPECT_TRUE(log.Logged("CEmailInstruction::build - invalid instruction size"));
    ASSERT_EQ(read->put_MessageTxt(CComBSTR(std::string(251, 'e').c_str())), S_OK);
    EXPECT_TRUE(
        log.Logged("CEmailInstruction::put_MessageTxt - email message exceeds possible size (250 chars) -> cutting"));
}

TEST(MsgOnDataInstruction, RefusesTheSmsLine) {
    Made<CMsgOnDataInstruction> message;
    ASSERT_EQ(message->put_LineType(TCPIP_LINE), S_OK);
    EXPECT_EQ(message->put_LineType(SMS_LINE), E_INVALIDARG);
    EXPECT_EQ(ToHex(StreamOf(message.get())), "02");
    ASSERT_TRUE(BuildFrom(message.get(), Hex("F3")));
    EN_LINE_TYPE line = NO_LINE;
    ASSERT_EQ(message->get_LineType(&line), S_OK);
    EXPECT_EQ(line, PHONE_LINE);
    LogCapture log;
    EXPECT_FALSE(BuildFrom(message.get(), Hex("0102")));
    EXPECT_FALSE(BuildFrom(message.get(), Hex("")));
    EXPECT_TRUE(log.Logged("CMsgOnDataInstruction::build - invalid instruction size"));
}

TEST(MsgOnWorkingInstruction, AcceptsEveryLineAndMarksItsByte) {
    Made<CMsgOnWorkingInstruction> message;
    ASSERT_EQ(message->put_LineType(SMS_LINE), S_OK);
    EXPECT_EQ(ToHex(StreamOf(message.get())), "14");
    ASSERT_TRUE(BuildFrom(message.get(), Hex("11")));
    EN_LINE_TYPE line = NO_LINE;
    ASSERT_EQ(message->get_LineType(&line), S_OK);
    EXPECT_EQ(line, EMAIL_LINE);
    LogCapture log;
    EXPECT_FALSE(BuildFrom(message.get(), Hex("1111")));
    EXPECT_TRUE(log.Logged("CMsgOnWorkingInstruction::build - invalid instruction size"));
}

} // namespace
