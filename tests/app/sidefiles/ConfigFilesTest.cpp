// The constants file, the OBIS code list and the PID template file: their text, their reading
// back, and what opening and saving do with paths that do not serve.
#include "AppTestSupport.h"
#include "ModelTestSupport.h"

#include "app/core/NYXVardoGlobalData.h"
#include "app/sidefiles/NYXConstantsConfigCollection.h"
#include "app/sidefiles/NYXObisCodesConfigCollection.h"
#include "app/sidefiles/NYXPIDInstructionTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using apptest::TempFolder;

// The result is a plain pointer. The tests pass it to a collection with Add and do not delete it
// afterwards.
NYXConstantsConfig* Constant(int id, const char* name, double value) {
    auto* constant = new NYXConstantsConfig;
    constant->SetId(id);
    constant->SetName(name);
    constant->SetValue(value);
    return constant;
}

// The ID stands both in the entry and in the key given to AddConfig, so callers pass the same
// number twice.
NYXObisCodesConfig* ObisCode(int id, const char* code) {
    auto* entry = new NYXObisCodesConfig;
    entry->SetID(id);
    entry->SetCode(code);
    return entry;
}

TEST(ConstantsFile, IsWrittenInIdOrderIntoAMissingFolderAndReadsBackEqual) {
    TempFolder folder("constants");
    NYXConstantsConfigCollection constants;
    // The IDs go in as 65102, 65100, 65101, so the ascending order in the file cannot come from
    // the order of adding.
    constants.Add(65102, Constant(65102, "Grenze <5> & \"hoch\"", -20));
    constants.Add(65100, Constant(65100, apptest::G("Faktor für Wärme"), 1.5));
    constants.Add(65101, Constant(65101, "alt", 7));
    // A second entry under an ID takes the place of the first.
    constants.Add(65101, Constant(65101, "Null", 0));
    // Neither neu nor unter exists yet, so saving has to make both folders before it can create
    // the file.
    const std::string path = folder.Path("neu/unter/werte.cst");
    ASSERT_TRUE(constants.SaveToFile(path.c_str()));

    // The expected umlauts are spelled as UTF-8 bytes, C3 BC for ü, so the check is on the bytes
    // of the file. ID 65101 appears once, with the name and value of the entry added last; its
    // value 0 is written out and not left off.
    const std::string golden = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<CONSTANTS>\n"
                               "\t<CONSTANT ID = \"65100\">\n"
                               "\t\t<NAME>Faktor f\xC3\xBCr W\xC3\xA4rme</NAME>\n"
                               "\t\t<VALUE>1.5</VALUE>\n"
                               "\t</CONSTANT>\n"
                               "\t<CONSTANT ID = \"65101\">\n"
                               "\t\t<NAME>Null</NAME>\n"
                               "\t\t<VALUE>0</VALUE>\n"
                               "\t</CONSTANT>\n"
                               "\t<CONSTANT ID = \"65102\">\n"
                               "\t\t<NAME>Grenze &lt;5&gt; &amp; &quot;hoch&quot;</NAME>\n"
                               "\t\t<VALUE>-20</VALUE>\n"
                               "\t</CONSTANT>\n"
                               "</CONSTANTS>\n";
    EXPECT_EQ(modeltest::ReadFileBytes(path), golden);
    EXPECT_TRUE(modeltest::XmllintAccepts(path));

    // OpenFromFile hands over a new collection, which the caller has to delete; the unique_ptr
    // does so on every way out of the test.
    std::unique_ptr<NYXConstantsConfigCollection> read(NYXConstantsConfigCollection::OpenFromFile(path.c_str()));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->GetCount(), 3);
    EXPECT_EQ(read->Find(65100)->GetName(), apptest::G("Faktor für Wärme"));
    EXPECT_EQ(read->Find(65102)->GetValue(), -20.0);
    EXPECT_EQ(read->Find(65102)->GetId(), 65102);
    const std::string again = folder.Path("again.cst");
    // Saving the collection that was read must give the same bytes again, which also covers the
    // fields that are not checked one by one above.
    ASSERT_TRUE(read->SaveToFile(again.c_str()));
    EXPECT_EQ(modeltest::ReadFileBytes(again), golden);
}

TEST(ConstantsFile, RepeatedIdsKeepTheLaterEntryAndUnknownChildrenAreSkipped) {
    TempFolder folder("constants_read");
    const std::string path = folder.Path("c.cst");
    // The ID \" +3x\" reads as 3, since a leading blank and plus sign are accepted and the number
    // ends at the first character that is no digit. Both outer constants therefore share the key
    // 3. The constant inside OTHER is not taken, nor does the NAME inside EXTRA replace the name
    // of its constant.
    modeltest::WriteFileBytes(path,
                              "<?xml version=\"1.0\"?>\n<CONSTANTS>\n"
                              "<CONSTANT ID=\"3\"><NAME>erst</NAME><VALUE>1</VALUE></CONSTANT>\n"
                              "<OTHER><CONSTANT ID=\"9\"/></OTHER>\n"
                              "<CONSTANT ID=\" +3x\"><NAME>dann</NAME><EXTRA><NAME>nein</NAME></EXTRA></CONSTANT>\n"
                              "</CONSTANTS>\n");
    std::unique_ptr<NYXConstantsConfigCollection> read(NYXConstantsConfigCollection::OpenFromFile(path.c_str()));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->GetCount(), 1);
    // The later entry takes the place of the whole earlier one; the two are not merged, so the
    // value 1 of the first is gone.
    EXPECT_EQ(read->Find(3)->GetName(), "dann");
    // A value element that is missing leaves the default.
    EXPECT_EQ(read->Find(3)->GetValue(), 0.0);
}

TEST(ObisCodeFile, IsWrittenInIdOrderAndReadsBackEqual) {
    TempFolder folder("obiscodes");
    NYXObisCodesConfigCollection codes;
    // ID 32 is added before ID 1 to show that the file is ordered by number and not by time of
    // adding.
    codes.AddConfig(32, ObisCode(32, "1-0:2.8.0*255"));
    codes.AddConfig(1, ObisCode(1, "1-0:1.8.0*255"));
    const std::string path = folder.Path("liste.obc");
    ASSERT_TRUE(codes.SaveToFile(path.c_str()));
    EXPECT_EQ(modeltest::ReadFileBytes(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                              "<OBISCODECOLLECTION>\n"
                                              "\t<OBISCODE ID = \"1\">\n"
                                              "\t\t<CODE>1-0:1.8.0*255</CODE>\n"
                                              "\t</OBISCODE>\n"
                                              "\t<OBISCODE ID = \"32\">\n"
                                              "\t\t<CODE>1-0:2.8.0*255</CODE>\n"
                                              "\t</OBISCODE>\n"
                                              "</OBISCODECOLLECTION>\n");
    EXPECT_TRUE(modeltest::XmllintAccepts(path));

    std::unique_ptr<NYXObisCodesConfigCollection> read(NYXObisCodesConfigCollection::OpenFromFile(path.c_str()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetCount(), 2);
    // The ID in the file becomes the key of the collection again, so an entry is found under the
    // number it was added with.
    EXPECT_EQ(read->GetObisCodeWithID(32)->GetCode(), "1-0:2.8.0*255");
    EXPECT_EQ(read->GetConfigWithID(1)->GetID(), 1);
    // A lookup of an absent ID adds nothing.
    EXPECT_EQ(read->GetConfigWithID(2), nullptr);
    EXPECT_EQ(read->GetCount(), 2);
}

TEST(ObisCodeFile, AnIdThatIsNoNumberReadsAsZero) {
    TempFolder folder("obiscodes_id");
    const std::string path = folder.Path("l.obc");
    modeltest::WriteFileBytes(path, "<OBISCODECOLLECTION><OBISCODE ID=\"abc\"><CODE>1.8.0</CODE></OBISCODE>"
                                    "</OBISCODECOLLECTION>");
    std::unique_ptr<NYXObisCodesConfigCollection> read(NYXObisCodesConfigCollection::OpenFromFile(path.c_str()));
    ASSERT_NE(read, nullptr);
    // The entry is kept under the key 0 and not dropped, so finding something under 0 does not
    // mean that the file held the number 0.
    ASSERT_NE(read->GetConfigWithID(0), nullptr);
    EXPECT_EQ(read->GetConfigWithID(0)->GetCode(), "1.8.0");
}

// Both twins refuse what does not open, and give none for a file that does not read: an empty
// collection would be imported as if it were the file.
template <class Collection> void ExpectOpenFailures(const char* className) {
    TempFolder folder("open_failures");
    modeltest::WriteFileBytes(folder.Path("text.txt"), "keine XML-Datei\n");
    // The text is in order up to the point where it breaks off inside a constant. A reader that
    // returned what it had gathered so far would be caught by this file.
    modeltest::WriteFileBytes(folder.Path("cut.xml"), "<?xml version=\"1.0\"?><CONSTANTS><CONSTANT ID=\"1\">");
    struct Case {
        std::string path;
        std::string logged;
    };
    const std::string name(className);
    // The expected lines are built from the class name and the path, so each collection has to log
    // under its own name and say which file failed. An absent file and one that cannot be read
    // have different messages.
    const Case cases[] = {
        {"", name + "::OpenFromFile - Invalid file name"},
        {folder.Path("fehlt.cst"), name + "::OpenFromFile - file not found " + folder.Path("fehlt.cst")},
        {folder.Path("text.txt"), name + "::OpenFromFile - error reading " + folder.Path("text.txt")},
        {folder.Path("cut.xml"), name + "::OpenFromFile - error reading " + folder.Path("cut.xml")},
    };
    for (const Case& c : cases) {
        // Each case has a capture of its own, so a line logged for an earlier case cannot satisfy
        // a later one.
        apptest::LogCapture log;
        // The unique_ptr frees the collection if one is returned against expectation; the check
        // then fails without a leak.
        std::unique_ptr<Collection> read(Collection::OpenFromFile(c.path.c_str()));
        EXPECT_EQ(read, nullptr) << c.path;
        EXPECT_NE(log.Lines().find(c.logged), std::string::npos) << log.Lines();
    }
}

TEST(SideFiles, OpeningWhatDoesNotReadGivesNoneAndLogsWhy) {
    ExpectOpenFailures<NYXConstantsConfigCollection>("NYXConstantsConfigCollection");
    ExpectOpenFailures<NYXObisCodesConfigCollection>("NYXObisCodesConfigCollection");
}

TEST(SideFiles, SavingWhereNoFolderCanBeMadeLogsTheFolderAndWritesNothing) {
    TempFolder folder("save_failures");
    // \"datei\" is an ordinary file, so no folder can be made below it, whatever rights the user
    // running the test has.
    modeltest::WriteFileBytes(folder.Path("datei"), "x");
    const std::string path = folder.Path("datei/unter/werte.cst");
    NYXConstantsConfigCollection constants;
    constants.Add(1, Constant(1, "a", 1));
    {
        // The inner block ends this capture before the second one begins further down, so the two
        // never overlap.
        apptest::LogCapture log;
        EXPECT_FALSE(constants.SaveToFile(path.c_str()));
        // The message names the folder, cut after its last slash: for datei/unter/werte.cst it is
        // datei/unter/.
        EXPECT_NE(log.Lines().find("NYXConstantsConfigCollection::SaveToFile - error creating directory " +
                                   folder.Path("datei/unter/")),
                  std::string::npos)
            << log.Lines();
    }
    apptest::LogCapture log;
    // An empty name is refused with the same wording as on opening, and the collection need not
    // hold anything for that.
    EXPECT_FALSE(NYXObisCodesConfigCollection().SaveToFile(""));
    EXPECT_NE(log.Lines().find("NYXObisCodesConfigCollection::SaveToFile - Invalid file name"), std::string::npos);
}

TEST(PidTemplateFile, TemplatesAreWrittenAsPidControllersAndReadBackInOrder) {
    // The program's global data names the instruction kinds.
    NYXVardoGlobalData::CreateInstance();
    TempFolder folder("pid_templates");
    NYXPIDInstructionTemplates templates;
    for (const char* name : {"Fussbodenheizung", "Lueftung & Klima"}) {
        // The returned pointer refers to the template that the list keeps, so the name and factor
        // set through it are what SaveToFile writes.
        NYXPIDInstruction* pid = templates.AddNewTemplate();
        pid->SetName(name);
        pid->SetPFactor(2.5);
    }
    const std::string path = folder.Path("PID_Templates.xml");
    ASSERT_TRUE(templates.SaveToFile(path.c_str()));
    const std::string written = modeltest::ReadFileBytes(path);
    // A search with rfind from position 0 can only match at the very start, so the result 0 means
    // that the file begins with this text.
    EXPECT_EQ(written.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PID_Templates>\n"
                            "\t<PIDTEMPLATE TYPE = \"DEF_PID_CONTROL\">\n\t\t<Name>Fussbodenheizung</Name>\n",
                            0),
              0u)
        << written;
    EXPECT_NE(written.find("\t\t<Name>Lueftung &amp; Klima</Name>\n"), std::string::npos);
    // 33 is the length of the expected ending: 16 characters for the tab, the end tag of the
    // template and its line break, and 17 for the end tag of the root and its line break.
    EXPECT_EQ(written.substr(written.size() - 33), "\t</PIDTEMPLATE>\n</PID_Templates>\n");
    EXPECT_TRUE(modeltest::XmllintAccepts(path));

    NYXPIDInstructionTemplates read;
    // This template is there to be lost: the count of 2 after opening shows that the file replaces
    // the list and is not appended to it.
    read.AddNewTemplate();
    ASSERT_TRUE(read.OpenFromFile(path.c_str()));
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetAt(1)->GetName(), "Lueftung & Klima");
    EXPECT_EQ(read.GetAt(0)->GetPFactor(), 2.5);
    // The index is checked at both ends: -1 lies before the first template, and 2 equals the
    // count, so it is the first index past the last one.
    EXPECT_EQ(read.GetAt(-1), nullptr);
    EXPECT_EQ(read.GetAt(2), nullptr);
    const std::string again = folder.Path("again.xml");
    ASSERT_TRUE(read.SaveToFile(again.c_str()));
    // Equal bytes after reading and saving again cover the settings of the controllers that no
    // check above looks at.
    EXPECT_EQ(modeltest::ReadFileBytes(again), written);
    NYXVardoGlobalData::ReleaseInstance();
}

TEST(PidTemplateFile, EveryTemplateIsAPidControllerAndAMissingFileLeavesTheListEmpty) {
    TempFolder folder("pid_types");
    const std::string path = folder.Path("PID_Templates.xml");
    // One template names another type and the other names none, yet both must come out as PID
    // controllers, so the TYPE attribute does not decide what is created. The OTHER element
    // between them is skipped and does not end the list.
    modeltest::WriteFileBytes(path, "<PID_Templates><PIDTEMPLATE TYPE=\"DEF_MBUS\"><Name>a</Name></PIDTEMPLATE>"
                                    "<OTHER/><PIDTEMPLATE><Name>b</Name></PIDTEMPLATE></PID_Templates>");
    NYXPIDInstructionTemplates read;
    ASSERT_TRUE(read.LoadFromFile(path.c_str()));
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetAt(0)->GetTypeCode(), RUD_PIDCONTROLER);
    EXPECT_EQ(read.GetAt(1)->GetName(), "b");

    // The two templates loaded above are gone although opening failed. A caller that wants to keep
    // its list on failure has to open the file into another object.
    EXPECT_FALSE(read.OpenFromFile(folder.Path("fehlt.xml").c_str()));
    EXPECT_EQ(read.GetCount(), 0);
}

} // namespace
