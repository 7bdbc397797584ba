// The view's programs in program files: all of them saved and opened again in place of the
// shown ones or added to them, the 16-program limit, files that fail or hold nothing, the export
// of the current program, and a binary image from the server's working-table stream.
#include "ProgramDeviceFixture.h"

#include "AppTestSupport.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOProgramListDlg.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"

#include <QFileDialog>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace programviewtest {
namespace {

std::string MaskedXml(const CVARDOWorkTableCollection& programs) {
    std::ostringstream stream;
    EXPECT_TRUE(programs.streamElement(stream, "PROGRAMS", 0));
    return std::regex_replace(stream.str(), std::regex("<(UNICUEID|PROGRAMID)>[^<]*</"), "<$1>~</");
}

// The largest table ID of the programs at the positions from `first` to `last`.
int LargestTableId(const CVARDOWorkTableCollection& programs, int first, int last) {
    int largest = 0;
    for (int position = first; position <= last; ++position) {
        CString text;
        text.Format("%i", position);
        const CVARDOWorkTable* program = programs.GetProgramWithPosition(text);
        if (program == nullptr)
            continue;
        for (const auto& [uniqueId, tableId] : programs.GetAllEntryTableIds())
            if (program->GetEntryWithUniqueId(uniqueId) != nullptr)
                largest = std::max(largest, static_cast<int>(tableId));
    }
    return largest;
}

class ProgramFiles : public ProgramDeviceFixture {
protected:
    // The program-list dialog answered with `answer`.
    void ChooseListMode(INT_PTR answer) { responder.Expect(afxwin::ModalKind::Dialog, answer); }
    // Programs at the positions 1 to `count`, each with a relay on cell `cell`.
    void MakePrograms(int count, int cell = 9) {
        for (int position = 1; position <= count; ++position) {
            CString text;
            text.Format("%i", position);
            ASSERT_TRUE(view->CreateProgram(text, TRUE));
            ASSERT_NE(view->CreateNewInputWithTypeInRect("DEF_SWITCH", cell, TRUE), nullptr);
        }
    }
    // All programs saved to `name` in the test's folder; its path.
    std::string SaveAll(const char* name) {
        const std::string path = folder.Path(name);
        ChooseFile(path);
        EXPECT_TRUE(view->SaveAllProgramsInFile());
        return path;
    }

    apptest::TempFolder folder{"program-files"};
};

TEST_F(ProgramFiles, SavedProgramsReplaceTheShownOnesWithTheSameModel) {
    ASSERT_TRUE(view->CreateStandardProgram());
    MakePrograms(0);
    CString second = "2";
    ASSERT_TRUE(view->CreateProgram(second, TRUE));
    ASSERT_NE(view->CreateNewInputWithTypeInRect("DEF_SWITCH", 12, TRUE), nullptr);
    const std::string path = SaveAll("alle.qvt");
    const std::string saved = MaskedXml(programs());
    // An independent parser reads what was written.
    EXPECT_EQ(std::system(("python3 -c 'import sys,xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' " + path).c_str()),
              0);
    EXPECT_EQ(std::string(app.GetProfileString("Settings", "LastSaveAllProgramsDir", "")), folder.Path("").c_str());
    ASSERT_NE(view->CreateNewInputWithTypeInRect("DEF_SWITCH", 13, TRUE), nullptr);
    ChooseListMode(IDOK);
    EXPECT_TRUE(view->OpenProgramFromFile(path.c_str()));
    EXPECT_EQ(MaskedXml(programs()), saved);
    EXPECT_EQ(tabs().GetItemCount(), 2);
}

TEST_F(ProgramFiles, AddedProgramsTakeFreePositionsAndTableIdsAboveTheShownOnes) {
    MakePrograms(5, 20);
    const std::string path = SaveAll("fuenf.qvt");
    ASSERT_TRUE(view->RemoveAllProgramsFromView());
    MakePrograms(11);
    const int largest = LargestTableId(programs(), 1, 11);
    ChooseListMode(CVARDOProgramListDlg::kAdd);
    EXPECT_TRUE(view->OpenProgramFromFile(path.c_str()));
    ASSERT_EQ(programs().GetProgramCount(), 16);
    int lowestAdded = 1 << 30;
    for (const auto& [uniqueId, tableId] : programs().GetAllEntryTableIds())
        for (int position = 12; position <= 16; ++position) {
            CString text;
            text.Format("%i", position);
            if (programs().GetProgramWithPosition(text)->GetEntryWithUniqueId(uniqueId) != nullptr)
                lowestAdded = std::min(lowestAdded, static_cast<int>(tableId));
        }
    EXPECT_GT(lowestAdded, largest);
    EXPECT_EQ(programs().CountEntries(), 16);
}

TEST_F(ProgramFiles, AddingBeyondSixteenProgramsIsRefusedAndAddsNothing) {
    MakePrograms(5, 20);
    const std::string path = SaveAll("fuenf.qvt");
    ASSERT_TRUE(view->RemoveAllProgramsFromView());
    MakePrograms(12);
    ChooseListMode(CVARDOProgramListDlg::kAdd);
    Answer(IDCANCEL);
    EXPECT_TRUE(view->OpenProgramFromFile(path.c_str()));
    EXPECT_EQ(programs().GetProgramCount(), 12);
    EXPECT_EQ(messages, (std::vector<std::string>{"Die maximale Programmanzahl von 16 ist erreicht."}));
}

TEST_F(ProgramFiles, AFileThatFailsOrHoldsNoProgramLeavesTheShownProgramsInReplaceMode) {
    MakePrograms(3);
    const std::string shown = MaskedXml(programs());
    const std::string broken = folder.Path("kaputt.qvt");
    std::ofstream(broken) << "<PROGRAMS COUNT = \"1\"><PROGRAM ID = \"1\"";
    const std::string empty = folder.Path("leer.qvt");
    std::ofstream(empty) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROGRAMS COUNT = \"0\">\n</PROGRAMS>\n";
    ChooseListMode(IDOK);
    EXPECT_FALSE(view->OpenProgramFromFile(broken.c_str()));
    ChooseListMode(IDOK);
    Answer(IDCANCEL);
    EXPECT_FALSE(view->OpenProgramFromFile(empty.c_str()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Das gelesene Programm von Datei \"" + empty + "\" ist leer!");
    EXPECT_EQ(MaskedXml(programs()), shown);
    EXPECT_EQ(tabs().GetItemCount(), 3);
    // "Abbrechen" in the program-list dialog changes nothing either.
    ChooseListMode(IDCANCEL);
    EXPECT_TRUE(view->OpenProgramFromFile(empty.c_str()));
    EXPECT_EQ(programs().GetProgramCount(), 3);
}

TEST_F(ProgramFiles, TheCurrentProgramIsExportedAloneAndAFailedExportIsShown) {
    MakePrograms(2);
    const std::string path = folder.Path("eines.qvt");
    Answer(IDOK);
    ChooseFile(path);
    view->SendMessage(WM_COMMAND, 32909, 0);
    std::ifstream written(path);
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("<PROGRAMS COUNT = \"1\">"), std::string::npos);
    EXPECT_NE(text.find("<APPINFO>"), std::string::npos);
    // The file holds the program's entry as it is, under its own table and unique IDs.
    const CVARDOWorkTableEntry* entry = view->GetSelectedProgram()->getEntryAt(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(text.find("<ENTRY ID = \"" + std::string(entry->GetTableId()) + "\""), std::string::npos);
    EXPECT_NE(text.find("<UNICUEID>" + std::string(entry->GetUniqueId()) + "</UNICUEID>"), std::string::npos);
    // The record names the program file as built here, with its version and size.
    const std::string program = std::string(ZUK_BINARY_DIR) + "/bin/TBQ";
    EXPECT_NE(text.find("<VERSION>1, 0, 0, 0</VERSION>"), std::string::npos);
    EXPECT_NE(text.find("<FILESIZE>" + std::to_string(std::filesystem::file_size(program)) + "</FILESIZE>"),
              std::string::npos);
    EXPECT_EQ(std::string(app.GetProfileString("Settings", "LastSaveCurrentProgramDir", "")), folder.Path(""));
    // A folder where no file can be made (not even by the super-user) fails the export, and the
    // user is told.
    Answer(IDOK);
    ChooseFile("/proc/eines.qvt");
    responder.ExpectMessageBox(IDOK, "Schreibrechte");
    view->SendMessage(WM_COMMAND, 32909, 0);
    EXPECT_EQ(messages, (std::vector<std::string>(2, "Mit dieser Funktion wird nur das aktuell aktive Programm exportiert!")));
}

TEST_F(ProgramFiles, ABinaryImageOpensAsAfterADeviceRead) {
    view->ConnectedUnit().m_nFirmwareVersion = 2517;
    ASSERT_TRUE(view->CreateStandardProgram());
    const int entries = programs().CountEntries();
    CComPtr<IWorkingTableSet> set;
    ASSERT_TRUE(view->CreateWorkingTableSetFromFolderTabs(set));
    ASSERT_EQ(set->put_FirmwareVersion(CComVariant(static_cast<INT>(2517))), S_OK);
    const std::string path = folder.Path("programm.bin");
    CComVariant written;
    ASSERT_EQ(set->SaveToFile(CComBSTR(path.c_str()), &written), S_OK);
    ASSERT_TRUE(view->RemoveAllProgramsFromView());
    view->OpenFromBinaryFile(path.c_str());
    EXPECT_EQ(programs().CountEntries(), entries);
    EXPECT_GT(tabs().GetItemCount(), 0);
    // A file the server cannot read shows "failed" and changes nothing.
    const std::string junk = folder.Path("junk.bin");
    std::ofstream(junk) << "kein Programm";
    responder.ExpectMessageBox(IDOK, "failed");
    view->OpenFromBinaryFile(junk.c_str());
    EXPECT_EQ(programs().CountEntries(), entries);
}

} // namespace
} // namespace programviewtest
