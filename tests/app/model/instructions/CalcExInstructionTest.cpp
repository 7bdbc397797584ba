// The extended calculator: TERM read and written from the server object's terms, references
// reported and rewritten in the terms, copies, the formula sent into the server's work-table
// entry, and a stored TERM that does not compile whole.
#include "CalcExTestSupport.h"
#include "InstructionTestSupport.h"
#include "AppTestSupport.h"

#include "app/model/instructions/CVARDOCalcExCompiler.h"
#include "app/model/instructions/NYXVARDOCalcExInstruction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace {

using calcextest::Terms;

// 58 is the type code of the extended calculator. The typeid comparison demands exactly this
// class, not one derived from it, which justifies the static_cast below. The term goes into the
// XML as it is, so callers must write < as an entity.
std::unique_ptr<NYXVARDOCalcExInstruction> CalcEx(const char* term = nullptr) {
    std::unique_ptr<CVARDOInstruction> instruction(CVARDOInstruction::CreateInstruction(58));
    EXPECT_TRUE(instruction && typeid(*instruction) == typeid(NYXVARDOCalcExInstruction));
    // release() gives up ownership before the cast pointer is wrapped again, so exactly one smart
    // pointer owns the instruction.
    std::unique_ptr<NYXVARDOCalcExInstruction> calcEx(static_cast<NYXVARDOCalcExInstruction*>(instruction.release()));
    if (term != nullptr)
        instructiontest::Read(*calcEx, std::string("<TERM>") + term + "</TERM>");
    return calcEx;
}

// Builds the expected XML. The TERM line has the same number of tabs as the INSTRUCTION around it,
// and the term must be passed in its escaped form.
std::string Element(const std::string& term, int depth = 0) {
    const std::string tabs(static_cast<std::size_t>(depth), '\t');
    return tabs + "<INSTRUCTION TYPE = \"DEF_CALCULATOR_EXT\">\n" + tabs + "<TERM>" + term + "</TERM>\n" + tabs +
           "</INSTRUCTION>\n";
}

// The terms the server's entry holds after the instruction filled it.
std::string Sent(NYXVARDOCalcExInstruction& calcEx, bool expected = true) {
    CComPtr<IWorkingTableEntry> entry = instructiontest::EntryOf(RUD_EXT_CALC);
    IWorkingTableEntry* raw = entry;
    // The caller states whether sending should succeed. The terms are read back in either case, so
    // a failed send can be shown to have left the entry's object without terms.
    EXPECT_EQ(calcEx.WriteToWorkTable(raw, 2024), expected);
    CComPtr<IUnknown> object;
    EXPECT_EQ(entry->get_Instruction(&object), S_OK);
    // The query gives null if the entry holds some other object; the text returned then cannot be
    // mistaken for an empty formula.
    CComQIPtr<ICalculatorExInstruction> sent(object);
    return sent ? Terms(sent) : "no calculator object";
}

// The trailing blank shows which way a term took. "ref(3) + 2.5 " was compiled and rebuilt, while
// "1e-05" comes back exactly as read because it does not compile: after the 1 follows the unknown
// word e. No lookup is set, so the references also show that stored terms are not refused for
// unknown ids.
TEST(CalcExInstructionTest, TermIsWrittenFromTheTermsAtTheDepthOfTheInstruction) {
    const struct {
        const char* read;
        const char* written;
    } cases[] = {
        {nullptr, ""},
        {"ref(3)+2.5", "ref(3) + 2.5 "},
        {"1 &lt; 2 AND&#13;&#10;valid(7)", "1 &lt; 2 AND valid(7) "},
        // The reader turns a CR LF written as such into a lone LF, which starts no token.
        {"1 +\r\n2", "1 +\n2"},
        {"1e-05", "1e-05"},
        {"0.00001", "0.00001 "},
    };
    for (const auto& c : cases) {
        auto calcEx = CalcEx(c.read);
        EXPECT_EQ(instructiontest::Written(*calcEx, 2), Element(c.written, 2)) << (c.read ? c.read : "new");
        // Reading the output back and writing it again must change nothing, so saving a file
        // repeatedly does not alter its formulas.
        auto reread = CalcEx();
        instructiontest::ReadElement(*reread, instructiontest::Written(*calcEx));
        EXPECT_EQ(instructiontest::Written(*reread), instructiontest::Written(*calcEx));
    }
}

TEST(CalcExInstructionTest, OtherChildrenAreSkippedAndCharacterDataResets) {
    auto calcEx = CalcEx();
    instructiontest::Read(*calcEx, "<NAME>x</NAME><TERM>1+2</TERM><TERM2>3</TERM2>");
    // GetTerm gives the text as read, without the blanks that the rebuilt text would have.
    EXPECT_EQ(calcEx->GetTerm(), "1+2");
    // Text directly below INSTRUCTION leaves the instruction empty: neither the earlier 1+2 nor
    // the 5 that follows in the same element is written.
    instructiontest::ReadElement(*calcEx, "<INSTRUCTION>text<TERM>5</TERM></INSTRUCTION>");
    EXPECT_EQ(instructiontest::Written(*calcEx), Element(""));
}

TEST(CalcExInstructionTest, SendsACloneOfItsTerms) {
    auto calcEx = CalcEx("if(ref(1)>5;1;0)");
    // The condition is wrapped in brackets of its own, as the two results are, with operator 63
    // after it.
    EXPECT_EQ(Sent(*calcEx), "( ( #1 o62 v5 ) o63 ( v1 ) ( v0 ) )");
    auto empty = CalcEx();
    // An empty formula counts as a valid one: sending succeeds and the entry has no terms.
    EXPECT_EQ(Sent(*empty), "");
    CComPtr<ICalculatorExInstruction> cached = calcEx->GetCalcExInterface();
    // Repeated calls return the same object, so changes made through it are what the instruction
    // later writes and sends.
    EXPECT_EQ(cached.p, calcEx->GetCalcExInterface().p);
}

TEST(CalcExInstructionTest, ReadFromTheDeviceKeepsACloneAndReleasesTheGivenObject) {
    CComPtr<ICalculatorExInstruction> device =
        instructiontest::Create<ICalculatorExInstruction>(CLSID_CalculatorExInstruction);
    ASSERT_TRUE(CVARDOCalcExCompiler::CompileCalcExTerm("valid(4)*2", device, true).empty());
    auto calcEx = CalcEx("1+1");
    // ReadFromInstruction takes over one reference, which is added here for it. With a count of 1
    // before, held is 2; the call releases back to 1, and the next AddRef gives 2 again. The
    // Release after it undoes that probe.
    const ULONG held = device.p->AddRef();
    calcEx->ReadFromInstruction(device.p);
    EXPECT_EQ(device.p->AddRef(), held);
    device.p->Release();
    // The text "1+1" read earlier must go, or it could compete with the terms of the device.
    EXPECT_EQ(calcEx->GetTerm(), "");
    EXPECT_NE(calcEx->GetCalcExInterface().p, device.p);
    EXPECT_EQ(instructiontest::Written(*calcEx), Element("valid(4) * 2 "));
    // Emptying the device's object must not reach the instruction, which shows that its terms are
    // a copy.
    ASSERT_EQ(device->Clear(), S_OK);
    EXPECT_EQ(Sent(*calcEx), "s4 o42 v2");

    apptest::LogCapture log;
    // Null is accepted and empties the instruction instead of keeping the previous terms.
    calcEx->ReadFromInstruction(nullptr);
    EXPECT_EQ(instructiontest::Written(*calcEx), Element(""));
}

// Positions count terms from 1, operators included: the references of "ref(5)+valid(9)+ref(5)"
// stand at 1, 3 and 5. The map is keyed by id, so the second ref(5) overwrites the first and 5 is
// reported at position 5. The address "0" of the owner adds no entry.
TEST(CalcExInstructionTest, ReferencesCountTermPositionsAndAreRewrittenInTheTerms) {
    auto calcEx = CalcEx("ref(5)+valid(9)+ref(5)");
    instructiontest::OwningEntry owner;
    owner.SetAddress("0");
    CMapStringToString references;
    EXPECT_TRUE(calcEx->GetAllReferences(owner, references));
    EXPECT_EQ(references.GetCount(), 2);
    CString position;
    EXPECT_TRUE(references.Lookup("5", position));
    EXPECT_EQ(position, "5");
    EXPECT_TRUE(references.Lookup("9", position));
    EXPECT_EQ(position, "3");

    owner.SetAddress("12");
    // Both occurrences of 5 change in one call. The address of the owner changes only if it equals
    // the old id itself, as in the next call.
    calcEx->UpdateInstructionReferencesWithTableId(owner, "5", "40");
    EXPECT_EQ(owner.GetAddress(), "12");
    calcEx->UpdateInstructionReferencesWithTableId(owner, "12", "41");
    calcEx->UpdateInstructionReferencesWithTableId(owner, "9", "65535");
    EXPECT_EQ(owner.GetAddress(), "41");
    // The rewriting works on the terms and leaves the text as read; what is written afterwards
    // comes from the terms.
    EXPECT_EQ(calcEx->GetTerm(), "ref(5)+valid(9)+ref(5)");
    EXPECT_EQ(instructiontest::Written(*calcEx), Element("ref(40) + valid(65535) + ref(40) "));
    references.RemoveAll();
    EXPECT_TRUE(calcEx->GetAllReferences(owner, references));
    // The three are 40, 65535 and the owner's address 41, which is now reported with itself as its
    // position.
    EXPECT_EQ(references.GetCount(), 3);
    EXPECT_TRUE(references.Lookup("41", position));
    EXPECT_EQ(position, "41");

    // The server takes no id beyond 16 bits: logged, the terms stay.
    apptest::LogCapture log;
    calcEx->UpdateInstructionReferencesWithTableId(owner, "40", "70000");
    EXPECT_NE(log.Lines().find("NYXVARDOCalcExInstruction::UpdateInstructionReferencesWithTableId - unknown exception "
                               "caught"),
              std::string::npos);
    EXPECT_EQ(instructiontest::Written(*calcEx), Element("ref(40) + valid(65535) + ref(40) "));
}

TEST(CalcExInstructionTest, CopiesCloneTheTermsOrKeepTheText) {
    // Nothing has asked this instruction for its terms yet, so it holds just the text, and the
    // clone takes that over unchanged.
    auto withoutObject = CalcEx("ref(2)*3");
    std::unique_ptr<CVARDOInstruction> clone(withoutObject->Clone());
    auto* copy = dynamic_cast<NYXVARDOCalcExInstruction*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTypeCode(), 58);
    EXPECT_EQ(copy->GetTerm(), "ref(2)*3");

    auto withObject = CalcEx("ref(2)*3");
    instructiontest::OwningEntry owner;
    // Rewriting the reference needs the terms, so the instruction now has an object that says
    // ref(8) while its text still says ref(2). A copy has to follow the object.
    withObject->UpdateInstructionReferencesWithTableId(owner, "2", "8");
    copy->CopyFrom(*withObject);
    // The two must not share an object, since a change to one formula would then alter the other.
    EXPECT_NE(copy->GetCalcExInterface().p, withObject->GetCalcExInterface().p);
    EXPECT_EQ(instructiontest::Written(*copy), Element("ref(8) * 3 "));
    // Copying onto itself must not clear the terms before they are read.
    copy->CopyFrom(*copy);
    EXPECT_EQ(instructiontest::Written(*copy), Element("ref(8) * 3 "));
    // The source has only text, so the copy must drop its object with ref(8) and compile the text
    // anew.
    copy->CopyFrom(*withoutObject);
    EXPECT_EQ(instructiontest::Written(*copy), Element("ref(2) * 3 "));
}

// In the first case the 16 is the index right after the number 70000, where the server object
// refused the id. The part before it did compile, yet sending "ref(3)+" would change the formula,
// so nothing is sent at all.
TEST(CalcExInstructionTest, AStoredTermThatDoesNotCompileWholeIsKeptAndNotSent) {
    const struct {
        const char* term;
        const char* logged;
    } cases[] = {
        {"ref(3)+ref(70000)", "status 5 from 16 to 16"},
        {"1 + (2 *", "status 1 from 4 to 5"},
        {"1 ? 2", "status 0 from 2 to 5"},
    };
    for (const auto& c : cases) {
        // The capture starts before the instruction is made, because the message appears when the
        // terms are first asked for, not when the file is read.
        apptest::LogCapture log;
        auto calcEx = CalcEx(c.term);
        EXPECT_EQ(instructiontest::Written(*calcEx), Element(c.term)) << c.term;
        EXPECT_EQ(Sent(*calcEx, false), "") << c.term;
        const std::string lines = log.Lines();
        EXPECT_NE(lines.find(std::string("NYXVARDOCalcExInstruction::GetCalcExInterface - Stored term does not "
                                         "compile: ") +
                             c.logged),
                  std::string::npos)
            << lines;
        EXPECT_NE(lines.find("NYXVARDOCalcExInstruction::WriteToWorkTable - Term does not compile, nothing sent"),
                  std::string::npos);
        // The clone must carry the original text as well; copying the partial terms would lose the
        // rest of the formula.
        std::unique_ptr<CVARDOInstruction> clone(calcEx->Clone());
        EXPECT_EQ(instructiontest::Written(*clone), Element(c.term)) << c.term;
    }
}

TEST(CalcExInstructionTest, TheEditorsNewTermsEndTheKeptText) {
    auto calcEx = CalcEx("ref(3)+ref(70000)");
    // The object is handed out even though the stored text did not compile, with whatever terms
    // went in, hence the Clear before new ones are compiled.
    CComPtr<ICalculatorExInstruction> object = calcEx->GetCalcExInterface();
    ASSERT_EQ(object->Clear(), S_OK);
    ASSERT_TRUE(CVARDOCalcExCompiler::CompileCalcExTerm("ref(3)+ref(7)", object, true).empty());
    // Once the object holds a complete formula its terms take precedence, and the kept text is no
    // longer written.
    EXPECT_EQ(instructiontest::Written(*calcEx), Element("ref(3) + ref(7) "));
    EXPECT_EQ(Sent(*calcEx), "#3 o43 #7");

    auto reset = CalcEx("ref(3)+ref(70000)");
    // ResetTerm drops the kept text too, so sending succeeds again, now with an empty formula.
    reset->ResetTerm();
    EXPECT_EQ(instructiontest::Written(*reset), Element(""));
    EXPECT_EQ(Sent(*reset), "");
}

} // namespace
