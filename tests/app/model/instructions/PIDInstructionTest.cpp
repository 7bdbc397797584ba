// The PID controller: its 44 elements, references, copies and templates, and what comes back
// from the server's PID object after a send.
#include "KindTestSupport.h"
#include "ModelTestSupport.h"

#include "app/model/instructions/NYXPIDInstruction.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

namespace {

using kindtest::Created;

// The write order, with the value each element of a new instruction holds.
const std::vector<std::pair<std::string, std::string>> kNewChildren = {
    {"Name", ""},
    {"Discription", ""},
    {"STARTSTOPID", "0"},
    {"SETPOINTID", "0"},
    {"ACTUALVALUEID", "0"},
    {"TRANSFERFUNCTIONID", "0"},
    {"VALVEONID", "0"},
    {"VALVEOFFID", "0"},
    {"ANCILLARYID", "0"},
    {"OPENSWITCHFEEDBACKID", "0"},
    {"CLOSESWITCHFEEDBACKID", "0"},
    {"POSITIONFEEDBACKID", "0"},
    {"MAXSETPOINTVALUE", "0"},
    {"MINSETPOINTVALUE", "0"},
    {"MAXMINOFFSETUNTILSECURITY", "0"},
    {"PFACTOR", "0"},
    {"IFACTOR", "0"},
    {"DFACTOR", "0"},
    {"TOTALFACTOR", "0"},
    {"INTEGRALOFFSET", "0"},
    {"OFFPOS", "0"},
    {"ONPOS", "0"},
    {"OVERRUNPOS", "0"},
    {"HYSTERESIS", "0"},
    {"SETPOINTCHANGE", "0"},
    {"CONTROLLERTYPE", "0"},
    {"ANTIRUSTPROTECTION", "0"},
    {"ANTIRUSTTYPE", "0"},
    {"ANTIRUSTRUNTIME", "0"},
    {"DEBUG", "FALSE"},
    {"MAXSECURITYCHECKON", "FALSE"},
    {"MAXSECURITYANCILLARYOFF", "FALSE"},
    {"MAXSECURITYSETPOINTTOMIN", "FALSE"},
    {"MAXSECURITYSETPOINTTOMAX", "FALSE"},
    {"MINSECURITYCHECKON", "FALSE"},
    {"MINSECURITYANCILLARYOFF", "FALSE"},
    {"MINSECURITYSETPOINTTOMIN", "FALSE"},
    {"MINSECURITYSETPOINTTOMAX", "FALSE"},
    {"OFFANDIDLEPOS", "0"},
    {"DRIVETOOFFANDIDLEPOS", "FALSE"},
    {"STARTOFFDELAY", "0"},
    {"STARTONDELAY", "0"},
    {"LOOKAHEAD", "0"},
    {"LOOKBACK", "0"},
};

// Takes the instruction that Created builds with code 59 through its XML element, Clone,
// CopySettingsFrom, the reference calls and a send. kNewChildren supplies both names and order of
// the expected text, so a new element has to be entered there at its place. Most sends go through
// kindtest::Sent; the refusal test calls WriteToWorkTable itself in order to look at the entry
// afterwards. Templates acts as the parent element of several instructions, each of which is the
// XML handler for its own element.
std::unique_ptr<NYXPIDInstruction> Pid() {
    return Created<NYXPIDInstruction>(59);
}

TEST(PIDInstructionTest, NewInstructionWritesAll44ElementsAndReadsBackEqual) {
    auto pid = Pid();
    std::string expected = "<INSTRUCTION TYPE = \"DEF_PID_CONTROL\">\n";
    for (const auto& [name, value] : kNewChildren)
        expected += "\t<" + name + ">" + value + "</" + name + ">\n";
    expected += "</INSTRUCTION>\n";
    EXPECT_EQ(instructiontest::Written(*pid), expected);

    auto read = Pid();
    // Values other than the defaults, so that the zeros in the text must really be stored: if
    // PFACTOR were skipped, 3.5 would turn up in the comparison below.
    read->SetPFactor(3.5);
    read->SetLookback(4);
    instructiontest::ReadElement(*read, expected);
    EXPECT_EQ(instructiontest::Written(*read), expected);
}

TEST(PIDInstructionTest, ReadsNamesExactlyAndKeepsFieldsAFileLacks) {
    auto pid = Pid();
    pid->SetPFactor(2.0);
    // PFACTOR is absent, so the 2.0 set before has to survive. OTHER is unknown and passed over,
    // and the escaped brackets in the description come back as plain characters.
    instructiontest::Read(*pid, "<lookback>7</lookback><LOOKBACK>5</LOOKBACK><Name>Heizkreis</Name>"
                                "<Discription>Vorlauf &lt;60&gt;</Discription><SETPOINTCHANGE>12.25</SETPOINTCHANGE>"
                                "<MINSECURITYSETPOINTTOMAX>TRUE</MINSECURITYSETPOINTTOMAX><OTHER>1</OTHER>");
    EXPECT_EQ(pid->GetLookback(), 5);
    EXPECT_EQ(pid->GetName(), "Heizkreis");
    EXPECT_EQ(pid->GetDescription(), "Vorlauf <60>");
    EXPECT_EQ(pid->GetSetPointChange(), 12.25);
    EXPECT_TRUE(pid->IsMinSecuritySetPointToMax());
    // The names of the MIN and MAX flags differ in one part only; setting one must not touch the
    // other.
    EXPECT_FALSE(pid->IsMaxSecuritySetPointToMax());
    EXPECT_EQ(pid->GetPFactor(), 2.0);
}

TEST(PIDInstructionTest, ClonesAndTemplatesCopyTheirSettings) {
    auto pid = Pid();
    pid->SetName("Vorlage");
    pid->SetDescription("Kessel");
    pid->SetSetPointId(9);
    pid->SetPositionFeedbackId(4);
    pid->SetPFactor(0.75);
    pid->SetControllerType(3);
    pid->SetMaxSecurityAncillaryOff(true);
    pid->SetOffAndIdlePos(33.5);
    pid->SetLookahead(40);
    std::unique_ptr<CVARDOInstruction> clone(pid->Clone());
    auto& copy = dynamic_cast<NYXPIDInstruction&>(*clone);
    EXPECT_EQ(copy.GetTypeCode(), 59);
    // A clone loses name and description but keeps the table ids.
    EXPECT_EQ(copy.GetName(), "");
    EXPECT_EQ(copy.GetDescription(), "");
    EXPECT_EQ(copy.GetSetPointId(), 9);
    EXPECT_EQ(copy.GetPositionFeedbackId(), 4);
    EXPECT_EQ(copy.GetPFactor(), 0.75);
    EXPECT_EQ(copy.GetControllerType(), 3);
    EXPECT_TRUE(copy.IsMaxSecurityAncillaryOff());
    EXPECT_EQ(copy.GetOffAndIdlePos(), 33.5);
    EXPECT_EQ(copy.GetLookahead(), 40);

    // A template brings its settings, never its table ids, name or type.
    NYXPIDInstruction target;
    // Built directly and not through Created, so the type code is set by hand.
    target.SetTypeCode(59);
    target.SetSetPointId(2);
    target.SetName("eigen");
    target.CopySettingsFrom(*pid);
    // Unlike Clone, CopySettingsFrom leaves ids alone: 2 is not replaced by 9, and the feedback id
    // stays 0 although the source has 4.
    EXPECT_EQ(target.GetSetPointId(), 2);
    EXPECT_EQ(target.GetPositionFeedbackId(), 0);
    EXPECT_EQ(target.GetName(), "eigen");
    EXPECT_EQ(target.GetPFactor(), 0.75);
    EXPECT_EQ(target.GetLookahead(), 40);
    EXPECT_TRUE(target.IsMaxSecurityAncillaryOff());
}

TEST(PIDInstructionTest, ReferencesAreTheIdsOtherThanZeroRewrittenByNumber) {
    auto pid = Pid();
    pid->SetSetPointId(12);
    // The same id in two fields gives one key in the map, and the fields still at 0 give none.
    pid->SetActualValueId(12);
    instructiontest::OwningEntry entry;
    CMapStringToString references;
    EXPECT_TRUE(pid->GetAllReferences(entry, references));
    CString value;
    EXPECT_EQ(references.GetCount(), 1);
    EXPECT_TRUE(references.Lookup("12", value));
    EXPECT_EQ(value, "12");
    // Only zero means no reference; a negative id is reported like any other.
    pid->SetStartStopId(-3);
    EXPECT_TRUE(pid->GetAllReferences(entry, references));
    EXPECT_TRUE(references.Lookup("-3", value));

    // The new id is read by its leading number, so "15x" stores 15, and both fields that held 12
    // change.
    pid->UpdateInstructionReferencesWithTableId(entry, "12", "15x");
    EXPECT_EQ(pid->GetSetPointId(), 15);
    EXPECT_EQ(pid->GetActualValueId(), 15);
    EXPECT_EQ(pid->GetStartStopId(), -3);
    // Old ids are compared as decimal numbers, not as texts: " 015" matches 15 despite the blank
    // and the zero. Both fields go to 7, which "07" then finds in the next call.
    pid->UpdateInstructionReferencesWithTableId(entry, " 015", "7");
    EXPECT_EQ(pid->GetSetPointId(), 7);
    pid->UpdateInstructionReferencesWithTableId(entry, "07", "8");
    EXPECT_EQ(pid->GetActualValueId(), 8);
}

TEST(PIDInstructionTest, SettingsComeBackInTheWidthsTheDeviceKeeps) {
    auto pid = Pid();
    pid->SetName("bleibt");
    pid->SetStartStopId(5);
    // The largest id that fits in 16 bits; it has to come back unchanged and not as -1.
    pid->SetTransferFunctionId(65535);
    pid->SetOverrunPos(12.5);
    // Above what the device keeps: 25 comes back as 20, and the set point change of 150 below as
    // 100.
    pid->SetLookahead(25);
    pid->SetSetPointChange(150);
    pid->SetPFactor(0.1);
    pid->SetControllerType(3);
    pid->SetAntiRustType(2);
    pid->SetDebug(true);
    pid->SetMaxSecurityCheckOn(true);
    pid->SetMinSecuritySetPointToMin(true);
    pid->SetDriveToOffAndIdlePos(true);
    pid->SetOffAndIdlePos(40);
    pid->SetStartOnDelay(254);
    pid->SetLookback(11);
    CComPtr<IWorkingTableEntry> entry = kindtest::Sent(*pid, RUD_PIDCONTROLER);
    ASSERT_TRUE(entry);
    CComQIPtr<INYX_PIDControllerInstruction> sent = kindtest::Stored<INYX_PIDControllerInstruction>(*entry);
    ASSERT_TRUE(sent);

    NYXPIDInstruction back;
    back.SetName("Vorlage");
    back.SetDescription("Text");
    // With false the values flow from the server object into the instruction. Its own name and
    // description stay, as the checks at the end show: "Vorlage", not the sender's "bleibt".
    ASSERT_TRUE(back.UpdateInterface(sent, false));
    EXPECT_EQ(back.GetOverrunPos(), 12.5);
    EXPECT_EQ(back.GetLookahead(), 20);
    EXPECT_EQ(back.GetSetPointChange(), 100.0);
    // The factor passes through a float, and 0.1f widened to double is not equal to 0.1, so the
    // expected value takes the same way.
    EXPECT_EQ(back.GetPFactor(), static_cast<double>(0.1f));
    EXPECT_EQ(back.GetStartStopId(), 5);
    EXPECT_EQ(back.GetTransferFunctionId(), 65535);
    EXPECT_EQ(back.GetControllerType(), 3);
    EXPECT_EQ(back.GetAntiRustType(), 2);
    EXPECT_TRUE(back.IsDebug());
    EXPECT_TRUE(back.IsMaxSecurityCheckOn());
    EXPECT_FALSE(back.IsMaxSecuritySetPointToMin());
    EXPECT_TRUE(back.IsMinSecuritySetPointToMin());
    EXPECT_TRUE(back.IsDriveToOffAndIdlePos());
    EXPECT_EQ(back.GetOffAndIdlePos(), 40.0);
    EXPECT_EQ(back.GetStartOnDelay(), 254);
    EXPECT_EQ(back.GetLookback(), 11);
    EXPECT_EQ(back.GetName(), "Vorlage");
    EXPECT_EQ(back.GetDescription(), "Text");

    // A value inside the range shows the coarse steps: 50 comes back as about 50.2. As back still
    // holds 100 from the first read, the check also proves that the second one took effect.
    pid->SetSetPointChange(50);
    entry = kindtest::Sent(*pid, RUD_PIDCONTROLER);
    ASSERT_TRUE(entry);
    ASSERT_TRUE(back.UpdateInterface(kindtest::Stored<INYX_PIDControllerInstruction>(*entry), false));
    EXPECT_NEAR(back.GetSetPointChange(), 50.2, 0.1);
}

TEST(PIDInstructionTest, ARefusedSettingLeavesTheEntryAsItWas) {
    auto pid = Pid();
    pid->SetStartStopId(5);
    // This is the value that gets refused; the start-stop id of 5 set before it would be accepted
    // on its own.
    pid->SetControllerType(300);
    CComPtr<IWorkingTableEntry> entry = instructiontest::EntryOf(RUD_PIDCONTROLER);
    // A plain pointer that takes no reference of its own; entry keeps the object alive and must
    // outlast its use.
    IWorkingTableEntry* raw = entry;
    apptest::LogCapture log;
    EXPECT_FALSE(pid->WriteToWorkTable(raw, 2024));
    EXPECT_NE(log.Lines().find("NYXPIDInstruction::UpdateInterface - unknown exception caught"), std::string::npos);
    CComVariant startStop;
    ASSERT_EQ(kindtest::Stored<INYX_PIDControllerInstruction>(*entry)->get_StartStopID(&startStop), S_OK);
    // Still 0 and not 5: a refused setting must not leave the server object half filled with the
    // values that were fine.
    EXPECT_EQ(kindtest::Long(startStop), 0);

    // An entry of another kind holds no PID object, so the write stops with its own message before
    // any setting is tried.
    CComPtr<IWorkingTableEntry> other = instructiontest::EntryOf(RUD_READSBUS);
    raw = other;
    apptest::LogCapture missing;
    EXPECT_FALSE(pid->WriteToWorkTable(raw, 2024));
    EXPECT_NE(missing.Lines().find("NYXPIDInstruction::WriteToWorkTable - Failed to get PID instruction interface"),
              std::string::npos);
}

// The template file: one PIDTEMPLATE element per template, read back by the instruction.
class Templates : public zuk::CXmlHandler {
public:
    // Makes a new instruction for each PIDTEMPLATE and returns it as the handler for that
    // element's content. The returned pointer is only lent; m_templates stays the owner.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        if (getString(event) != "PIDTEMPLATE")
            return zuk::gSwallowTagSet;
        m_templates.push_back(std::make_unique<NYXPIDInstruction>());
        return m_templates.back().get();
    }
    // Writes the parent tag under the name it is given and the templates one level deeper. Passing
    // "PIDTEMPLATE" as the tag is what replaces INSTRUCTION in the output of each instruction.
    bool streamElement(std::ostream& stream, std::string tag, int depth) const override {
        tabs(stream, depth) << '<' << tag << '>' << std::endl;
        for (const auto& pid : m_templates)
            pid->streamElement(stream, "PIDTEMPLATE", depth + 1);
        tabs(stream, depth) << "</" << tag << '>' << std::endl;
        return true;
    }
    // In file order. Held by pointer so that an instruction stays at its address when the vector
    // grows, as the reader may still be using the one handed out by startElement.
    std::vector<std::unique_ptr<NYXPIDInstruction>> m_templates;
};

TEST(PIDInstructionTest, TemplatesAreWrittenAsPidTemplateElements) {
    Templates templates;
    // The ampersand in the second name has to be escaped on writing and restored on reading.
    for (const char* name : {"Fussbodenheizung", "Lueftung & Klima"}) {
        templates.m_templates.push_back(std::make_unique<NYXPIDInstruction>());
        templates.m_templates.back()->SetName(name);
        templates.m_templates.back()->SetDescription("schnell");
        templates.m_templates.back()->SetIFactor(0.5);
    }
    std::string written;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&templates, "1.0").WriteDataString(written, "PID_Templates", true, true));
    EXPECT_NE(written.find("\t<PIDTEMPLATE TYPE = \""), std::string::npos);
    EXPECT_NE(written.find("\t\t<Name>Lueftung &amp; Klima</Name>\n\t\t<Discription>schnell</Discription>\n"),
              std::string::npos)
        << written;

    apptest::TempFolder folder("vardo_pid_templates");
    modeltest::WriteFileBytes(folder.Path("PID_Templates.xml"), written);
    // A check by an outside parser: an error shared by the project's own writer and reader would
    // cancel out in the round trip below.
    EXPECT_TRUE(modeltest::XmllintAccepts(folder.Path("PID_Templates.xml")));
    Templates read;
    ASSERT_TRUE(zuk::CXmlTreeBuilder(&read, "1.0").ReadDataString(written, true));
    // Fatal on a mismatch, because the next lines index into the vector.
    ASSERT_EQ(read.m_templates.size(), 2u);
    EXPECT_EQ(read.m_templates[1]->GetName(), "Lueftung & Klima");
    EXPECT_EQ(read.m_templates[0]->GetIFactor(), 0.5);
}

} // namespace
