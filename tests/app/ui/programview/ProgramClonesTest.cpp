// Clones of programs, entries, references, channels and value lines: the written XML of a clone
// equals its source's, priorities and programs behind a gap included, and a clone into the
// source's own collection gets fresh entry identities.
#include "app/core/NYXVardoGlobalData.h"
#include "app/records/CVARDOChannel.h"
#include "app/model/instructions/CVARDOModBusValueConfig.h"
#include "app/programs/CVARDOReference.h"
#include "app/programs/CVARDOWeekTimerValueConfig.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/programview/CVARDOManagerView.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include "AppTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Writes the whole collection as one document. A failed write is reported here, so two empty texts
// cannot pass unnoticed as equal.
std::string Written(CVARDOWorkTableCollection& collection) {
    std::string document;
    EXPECT_TRUE(zuk::CXmlTreeBuilder(&collection, "1.0").WriteDataString(document, "PROGRAMS", true, false));
    return document;
}

// Writes a single element under the given tag. Both sides of a comparison need the same tag, since
// it becomes part of the text.
std::string Written(const zuk::CXmlHandler& handler, const char* tag) {
    std::ostringstream stream;
    EXPECT_TRUE(handler.streamElement(stream, tag, 0));
    return stream.str();
}

// Holds the source collection and the view whose clone methods are tested. Most tests compare the
// written XML of source and clone, which covers each written field without naming it.
class ProgramClonesTest : public ::testing::Test {
protected:
    // The global data must exist before AddEntry looks up a type ID by its name.
    void SetUp() override { NYXVardoGlobalData::CreateInstance(); }

    // Uses EXPECT rather than ASSERT because a fatal assertion can only stand in a function
    // returning void. The pointer is returned so that the caller can add entries.
    CVARDOWorkTable* AddProgram(const char* position, const char* name, const char* priority) {
        auto* program = new CVARDOWorkTable(position, &source);
        program->SetName(name);
        program->SetPriority(priority);
        EXPECT_TRUE(source.AddProgram(program));
        return program;
    }
    // All entries have the same type; table ID, name and coordinates tell them apart. Table ID
    // "3", for example, gives the name "Eingang 3".
    CVARDOWorkTableEntry* AddEntry(CVARDOWorkTable* program, const char* tableId, int x, int y) {
        auto* entry = new CVARDOWorkTableEntry(NYXVardoGlobalData::GetInstance()->GetTypeIdFromName("DEF_READ_TEMP"));
        entry->SetId(tableId);
        entry->SetName(CString("Eingang ") + tableId);
        entry->SetXPosition(x);
        entry->SetYPosition(y);
        EXPECT_TRUE(program->AddEntry(entry));
        return entry;
    }
    // Programs at 1, 2 and 4 with priorities 5, 0 and 9; the first entry references the third.
    void FillWithGap() {
        CVARDOWorkTable* first = AddProgram("1", "Heizung", "5");
        AddProgram("2", "Lueftung", "0");
        // Position 3 stays empty, so the count is 3 while the highest position is 4. A clone that
        // walked the positions from 1 to the count would lose this program.
        CVARDOWorkTable* fourth = AddProgram("4", "Licht", "9");
        CVARDOWorkTableEntry* referencing = AddEntry(first, "1", 0, 0);
        AddEntry(first, "2", 3, 1);
        AddEntry(fourth, "3", 7, 12);
        // The fields get values of their own, so that one left out by the clone shows up in the
        // written text.
        auto* reference = new CVARDOReference;
        reference->SetName("Licht");
        reference->SetUnit("I/O");
        reference->SetToId("X1");
        // Table ID 3 is the entry in the program at position 4, so the reference leads out of its
        // own program.
        reference->SetTableId("3");
        reference->SetExternal(true);
        reference->SetId("r1");
        reference->SetType("DEF_READ_TEMP");
        reference->SetDescription("Aussen");
        ASSERT_TRUE(referencing->AddReference(reference));
    }

    // Declared before the view, so it is in place when the view is constructed and goes only after
    // the view is destroyed.
    apptest::ScopedConfigHome config;
    CVARDOManagerView view;
    CVARDOWorkTableCollection source;
};

TEST_F(ProgramClonesTest, ACollectionCloneWritesAsItsSourcePrioritiesAndGapIncluded) {
    FillWithGap();
    // The caller owns the clone, here and in the tests below, hence the unique_ptr around each
    // result.
    std::unique_ptr<CVARDOWorkTableCollection> clone(view.GetProgramCollectionClone(&source));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetProgramCount(), 3) << "the program behind the gap";
    EXPECT_EQ(Written(*clone), Written(source));
    ASSERT_NE(clone->GetProgramWithPosition("1"), nullptr);
    // Checked directly as well, so that a lost priority is named and does not depend on the XML
    // containing it.
    EXPECT_EQ(clone->GetProgramWithPosition("1")->GetPriority(), "5");
    EXPECT_EQ(clone->GetProgramWithPosition("4")->GetPriority(), "9");
    // The clone has to hold program objects of its own; sharing the pointers would also give equal
    // XML.
    EXPECT_NE(clone->GetProgramWithPosition("1"), source.GetProgramWithPosition("1"));
}

TEST_F(ProgramClonesTest, ASelectionClonesOnlyTheChosenPrograms) {
    FillWithGap();
    CMapStringToString selection;
    // The map serves as a set: the unique ID of a program is the key that selects it.
    selection.SetAt(source.GetProgramWithPosition("4")->GetUniqueId(), "");
    std::unique_ptr<CVARDOWorkTableCollection> clone(view.GetProgramCollectionCloneFromList(&source, &selection));
    ASSERT_NE(clone, nullptr);
    ASSERT_EQ(clone->GetProgramCount(), 1);
    // The program is found at "4" in the clone too, so a selection keeps the positions and does
    // not close up the gap.
    EXPECT_EQ(Written(*clone->GetProgramWithPosition("4"), "PROGRAM"),
              Written(*source.GetProgramWithPosition("4"), "PROGRAM"));

    CMapStringToString none;
    std::unique_ptr<CVARDOWorkTableCollection> empty(view.GetProgramCollectionCloneFromList(&source, &none));
    ASSERT_NE(empty, nullptr);
    // An empty selection gives an empty collection, neither null nor a copy of everything.
    EXPECT_EQ(empty->GetProgramCount(), 0);
    apptest::LogCapture log;
    EXPECT_EQ(view.GetProgramCollectionClone(nullptr), nullptr);
    EXPECT_NE(log.Lines().find("CVARDOManagerView::GetProgramCollectionClone - Invalid source program collection"),
              std::string::npos);
}

TEST_F(ProgramClonesTest, AProgramClonedIntoItsOwnCollectionGetsFreshEntryIdentities) {
    FillWithGap();
    CVARDOWorkTable* original = source.GetProgramWithPosition("1");
    // Without a parent collection the identities cannot clash with the originals, so the whole
    // text can be compared.
    std::unique_ptr<CVARDOWorkTable> alone(view.GetProgramClone(original, nullptr));
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(Written(*alone, "PROGRAM"), Written(*original, "PROGRAM")) << "no parent: every identity kept";

    // Now the originals are in the same collection. The clone's IDs must differ, so the entries
    // are compared field by field instead of as text.
    std::unique_ptr<CVARDOWorkTable> inside(view.GetProgramClone(original, &source));
    ASSERT_NE(inside, nullptr);
    ASSERT_EQ(inside->GetEntryCount(), 2);
    for (int index = 0; index < 2; ++index) {
        const CVARDOWorkTableEntry* copy = inside->getEntryAt(index);
        const CVARDOWorkTableEntry* from = original->getEntryAt(index);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy->GetId(), from->GetId());
        EXPECT_NE(copy->GetUniqueId(), from->GetUniqueId());
    }
    const CVARDOReference* kept = inside->getEntryAt(0)->GetReferenceAt(0);
    ASSERT_NE(kept, nullptr);
    // The target lies outside the cloned program and gets no new ID, so the copied reference still
    // leads to an existing entry.
    EXPECT_EQ(kept->GetTableId(), "3") << "references are copied as they are";
    EXPECT_EQ(Written(*kept, "REFERENCE"), Written(*original->getEntryAt(0)->GetReferenceAt(0), "REFERENCE"));
}

TEST_F(ProgramClonesTest, ChannelsAndValueLinesCopyTheirValuesAndNullGivesNull) {
    CVARDOChannel channel;
    channel.SetId("opc-7");
    channel.SetName("Vorlauf");
    // The literal is split because C would otherwise be read as a further hex digit of the escape.
    channel.SetUnit("\xb0"
                    "C");
    channel.SetType("DEF_READ_TEMP");
    channel.SetXPosition(3);
    channel.SetScanRate(250);
    channel.SetColor(RGB(255, 0, 0));
    channel.SetChannelKind(1);
    std::unique_ptr<CVARDOChannel> copy(view.GetChannelClone(&channel));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Written(*copy, "CHANNEL"), Written(channel, "CHANNEL"));
    // The text comparison alone would not show this, so the clone's data pointer is checked on its
    // own.
    EXPECT_EQ(copy->GetData(), nullptr) << "the measured data stay with the source";

    CVARDOWeekTimerValueConfig line;
    line.SetName("Morgen");
    line.SetMonday(TRUE);
    std::unique_ptr<CVARDOWeekTimerValueConfig> lineCopy(view.GetCloneWeekTimerValueConfig(&line));
    ASSERT_NE(lineCopy, nullptr);
    EXPECT_EQ(Written(*lineCopy, "VALUECONFIG"), Written(line, "VALUECONFIG"));
    CVARDOModBusValueConfig value;
    value.SetId("m1");
    value.SetName("Druck");
    value.SetFactor("0.1");
    std::unique_ptr<CVARDOModBusValueConfig> valueCopy(view.GetCloneModBusValueConfig(&value));
    ASSERT_NE(valueCopy, nullptr);
    EXPECT_EQ(Written(*valueCopy, "VALUECONFIG"), Written(value, "VALUECONFIG"));

    // The capture starts after the successful clones, so the empty log speaks for the two null
    // calls alone. A null program collection, by contrast, is logged as an error.
    apptest::LogCapture log;
    EXPECT_EQ(view.GetCloneModBusValueConfig(nullptr), nullptr);
    EXPECT_EQ(view.GetCloneCalcValueConfig(nullptr), nullptr);
    EXPECT_EQ(log.Lines(), "") << "a null line is no failure";
}

} // namespace
