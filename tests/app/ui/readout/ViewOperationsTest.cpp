// The view's operations on its programs and sheet: the flash reach through the server's working
// table set, the firmware feature test, the drawing order and selection count of the document's
// objects, and the workspace file test on real files.
#include "ReadoutFixture.h"

#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOInfo.h"
#include "app/programs/CVARDOWorkTable.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/programs/CVARDOTemplate.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOCommandsTemplateDlg.h"
#include "app/document/CVARDODrawObject.h"

#include <fstream>

namespace readouttest {
namespace {

// These tests call the view's operations directly and check their return values, the document's
// object list and the working table set. The fixture builds the sheet contents through the view: a
// program is created first, then entries are added to it and given boxes. Tests that need a
// connection call Connect themselves, which lets others check the behaviour without one. The view
// belongs to the fixture, so what a test hangs on it outlives the test body unless it is released
// there.
class ViewOperations : public Readout {
protected:
    // CreateProgram reports the position it chose through its first argument, and that position is
    // the key for finding the program again.
    CVARDOWorkTable* FirstProgram() {
        CString position;
        EXPECT_TRUE(view.CreateProgram(position, FALSE));
        return view.GetWorkTableCollection()->GetProgramWithPosition(position);
    }
    // An entry of `type` logged every `cycle` of `cycleType`, with its box in `cell`.
    CVARDODrawObject* Logged(CVARDOWorkTable* program, int type, const char* id, int cell, const char* cycleType,
                             const char* cycle, bool flash) {
        // The entry is handed to the program by AddEntry and is not deleted here.
        auto* entry = new CVARDOWorkTableEntry(program, type);
        entry->SetId(id);
        entry->SetName(CString("E") + id);
        // The cell becomes column and row on a sheet eight cells wide, so cell 9 is column 1, row
        // 1. The same cell goes to CreateEntryBox below, which keeps entry and box in agreement.
        entry->SetXPosition(cell % 8);
        entry->SetYPosition(cell / 8);
        entry->SetZPosition(0);
        entry->SetLCDPosition(1);
        entry->SetTypeCycle(cycleType);
        entry->SetCycle(cycle);
        entry->SetActive(1);
        entry->SetFlash(flash ? 1 : 0);
        EXPECT_TRUE(program->AddEntry(entry));
        return view.CreateEntryBox(entry, cell, 0);
    }
};

TEST_F(ViewOperations, TheFlashReachIsTheMemoryOverTheBytesTheFlashCommandsWritePerDay) {
    Connect();
    float memory = 1024;
    // Starts at -1 so that the 0 expected for a table without entries has to be written by the
    // call.
    double days = -1;
    CComPtr<IWorkingTableSet> set;
    ASSERT_TRUE(view.CalculateEstimatedFlashMemoryInDays(&memory, &days, set));
    EXPECT_EQ(days, 0.0) << "no entries: 0 days";

    CVARDOWorkTable* program = FirstProgram();
    ASSERT_NE(program, nullptr);
    ASSERT_NE(Logged(program, 10, "3", 0, "DEF_MINUTES", "15", true), nullptr); // 130 bytes, 96 a day
    ASSERT_NE(Logged(program, 4, "4", 1, "DEF_SECONDS", "60", true), nullptr);  // 14 bytes, 1440 a day
    ASSERT_NE(Logged(program, 50, "5", 2, "DEF_MINUTES", "30", true), nullptr); // 14 bytes, 48 a day
    ASSERT_NE(Logged(program, 11, "6", 3, "DEF_MINUTES", "1", false), nullptr); // not in flash
    // The daily writes follow from the cycles: 1440 / 15 = 96, 86400 / 60 = 1440 and 1440 / 30 =
    // 48. That makes 12480 + 20160 + 672 = 33312 bytes a day, so 1024 KB last about 31.5 days.
    const double perDay = 130.0 * 96 + 14.0 * 1440 + 14.0 * 48;
    ASSERT_TRUE(view.CalculateEstimatedFlashMemoryInDays(&memory, &days, set));
    EXPECT_NEAR(days, 1024.0 * 1024.0 / perDay, 1e-6);
    CComVariant count;
    ASSERT_EQ(set->get_Count(&count), S_OK);
    // The set holds the entry without flash too; it is left out of the daily bytes, not out of the
    // table.
    EXPECT_EQ(count.lVal, 4);
}

TEST_F(ViewOperations, TheFirmwareTextHoldsAFeatureOnlyOnAConnectedDevice) {
    // The text is in place before the connection exists, so the first check fails for lack of a
    // connection and not for lack of the text.
    Model().GetConfigurationCollection()->GetInfo()->SetInfoText4("V2.5.17 MP SP");
    view.SetConnectedTroviBox(model);
    EXPECT_FALSE(view.ConnectedDeviceFirmwareTextContains("MP")) << "no connection";
    Connect();
    EXPECT_TRUE(view.ConnectedDeviceFirmwareTextContains("MP"));
    EXPECT_TRUE(view.HasDeviceFeature("SP"));
    EXPECT_FALSE(view.HasConnectedDeviceFeature("GP"));
    // The text is emptied while connected, which shows that the test looks at the model's current
    // text and not at a copy made on connecting.
    Model().GetConfigurationCollection()->GetInfo()->SetInfoText4("");
    EXPECT_FALSE(view.ConnectedDeviceFirmwareTextContains("MP"));
}

TEST_F(ViewOperations, AnObjectBroughtToTheFrontIsLastInTheDocumentsListAndCommandsAreFoundByCellAndProgram) {
    CVARDOWorkTable* program = FirstProgram();
    CVARDODrawObject* first = Logged(program, 4, "4", 0, "DEF_MINUTES", "15", true);
    CVARDODrawObject* second = Logged(program, 4, "5", 1, "DEF_MINUTES", "15", true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // `first` was created before `second`, so without this call it would not be expected at the
    // tail.
    view.MoveObjectToFront(first);
    EXPECT_EQ(doc.GetObjects()->GetTail(), first);
    EXPECT_EQ(view.GetCountSelectedCommands(), 0);
    EXPECT_TRUE(view.IsPossibleEntrySelectionToMove()) << "nothing selected";
    int cell = 1;
    int programIndex = 0;
    EXPECT_EQ(view.GetCommandWithTableRectAndZPos(&cell, &programIndex), second);
    // The cell stays the same and only the program index changes, so the empty result comes from
    // the program.
    programIndex = 1;
    EXPECT_EQ(view.GetCommandWithTableRectAndZPos(&cell, &programIndex), nullptr);
}

TEST_F(ViewOperations, AWorkspaceFileIsAnExistingFileWithTheEditionsExtension) {
    apptest::TempFolder folder("readout-workspace");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the checks. Their contents are equal, which leaves the extension to decide.
    for (const char* name : {"a.TBQ", "b.vtm", "c.xml"})
        std::ofstream(folder.Path(name)) << "<Device_Manager/>";
    struct Case {
        std::string path;
        BOOL workspace;
    };
    // "a.TBQ" shows that case does not matter. The two .tbq paths without a file have the right
    // extension but do not exist, one of them in a folder that is missing as well.
    const Case cases[] = {{folder.Path("a.TBQ"), TRUE},       {folder.Path("b.vtm"), FALSE},
                          {folder.Path("c.xml"), FALSE},      {folder.Path("missing.tbq"), FALSE},
                          {folder.Path("none/a.tbq"), FALSE}, {"", FALSE}};
    // The expected extension depends on the edition, so the table holds only for this one.
    ASSERT_TRUE(app.IsTBQEdition());
    for (const Case& c : cases)
        EXPECT_EQ(view.IsWorkspaceFile(c.path.c_str()), c.workspace) << c.path;
}

TEST_F(ViewOperations, TheTemplateDialogIsMadeAgainForItsTemplateAndSetting) {
    EXPECT_TRUE(view.UpdateCommandsTemplateDlgWithLanguage()) << "without a dialog";
    CVARDOTemplate commandsTemplate;
    commandsTemplate.SetName("Heizkreis");
    view.m_pCommandsTemplateDlg =
        std::make_unique<CVARDOCommandsTemplateDlg>(&view, &commandsTemplate, CVARDOCommandsTemplateDlg::kImport);
    ASSERT_TRUE(view.m_pCommandsTemplateDlg->Create(IDD_VARDO_COMMANDS_TEMPLATE_DLG, nullptr));
    // Kept for comparing addresses only; after the update it must not be dereferenced, as the view
    // then holds another dialog.
    const CVARDOCommandsTemplateDlg* before = view.m_pCommandsTemplateDlg.get();
    ASSERT_TRUE(view.UpdateCommandsTemplateDlgWithLanguage());
    ASSERT_NE(view.m_pCommandsTemplateDlg, nullptr);
    EXPECT_NE(view.m_pCommandsTemplateDlg.get(), before);
    EXPECT_EQ(view.m_pCommandsTemplateDlg->GetTemplate(), &commandsTemplate);
    EXPECT_EQ(view.m_pCommandsTemplateDlg->GetExportMode(), CVARDOCommandsTemplateDlg::kImport);
    EXPECT_TRUE(::IsWindow(view.m_pCommandsTemplateDlg->m_hWnd));
    CString shown;
    view.m_pCommandsTemplateDlg->GetDlgItemText(IDC_VARDO_COMMANDS_TEMPLATE_NAME, shown);
    // The window names every template it shows anew, and the template takes that name.
    EXPECT_EQ(shown, "Anweisungsvorlage_NN");
    EXPECT_EQ(commandsTemplate.GetName(), "Anweisungsvorlage_NN");
    // This closes the window but leaves the dialog object with the view, so the next update meets
    // a dialog without a window.
    view.m_pCommandsTemplateDlg->DestroyWindow();
    EXPECT_TRUE(view.UpdateCommandsTemplateDlgWithLanguage());
    EXPECT_EQ(view.m_pCommandsTemplateDlg->m_hWnd, nullptr) << "a closed window does not come back";
    // The dialog refers to the template on this test's stack while the view lives on in the
    // fixture, so it is released before the template goes.
    view.m_pCommandsTemplateDlg.reset();
}

} // namespace
} // namespace readouttest
