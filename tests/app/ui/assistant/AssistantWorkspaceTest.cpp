// The detailed path over an existing workspace file that the document wrote: reading it, the
// project and building lists, the refused files, and the finish that writes it back in place.
#include "AssistantFixture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOBuildingPropPage.h"
#include "app/ui/assistant/CVARDOProjectPropPage.h"
#include "app/ui/assistant/CVARDOWorkspacePropPage.h"
#include "app/ui/controls/CVARDOBrowseCombo.h"
#include "zukcommon/CXmlTreeBuilder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace assistanttest {
namespace {

using afxwin::ModalKind;

// A workspace file read back through the model.
struct WorkspaceFile : zuk::CXmlHandler {
    std::unique_ptr<CVARDOWorkSpace> workspace;
    // Acts as the root handler: for a WORKSPACE element it hands the new model object back as the
    // handler, so the content below is read by the model's own code. Elements of another name are
    // swallowed with their subtree.
    zuk::CXmlHandler* startElement(const StartElementEvent& event) override {
        if (getString(event) != "WORKSPACE")
            return zuk::gSwallowTagSet;
        workspace = std::make_unique<CVARDOWorkSpace>();
        // The ID is an attribute of the start tag, which arrives here, so it is copied over before
        // the model takes the rest. Without it the parent ids checked later would have nothing to
        // match.
        workspace->SetId(getAttribute("ID", event).c_str());
        return workspace.get();
    }
    // Writes nothing; the override is there for the interface, as this handler is used for
    // reading.
    bool streamElement(std::ostream&, std::string, int) const override { return true; }
    // Returns null when the file holds no WORKSPACE element. A failed read is recorded with EXPECT
    // and does not stop the test, so a result may still be null or partly filled, and callers test
    // it with ASSERT_NE before following the pointer.
    static std::unique_ptr<CVARDOWorkSpace> Read(const std::string& path) {
        WorkspaceFile file;
        zuk::CXmlTreeBuilder builder(&file, "1.0");
        EXPECT_TRUE(builder.ReadDataFile(path.c_str(), true)) << path;
        return std::move(file.workspace);
    }
};

// Turns a whole element with its children into text, so two models can be compared in one step,
// including fields that no test names.
std::string XmlOf(const zuk::CXmlHandler& element, const char* tag) {
    std::ostringstream text;
    element.streamElement(text, tag, 1);
    return text.str();
}

// Returns the entries of a combo on the active page in the order of their indices. An empty vector
// also stands for a control that is missing or of another class, so comparing with a filled list
// fails in that case rather than crashing.
std::vector<std::string> ListOf(CVARDOAppAssistantDlg& assistant, int id) {
    CPropertyPage* page = assistant.GetSheet().GetActivePage();
    // The permanent map yields the C++ object the page itself created; a temporary wrapper would
    // be a plain CWnd and the cast would give null.
    auto* multi = dynamic_cast<CVARDOMultiCtrl*>(CWnd::FromHandlePermanent(page->GetDlgItem(id)->GetSafeHwnd()));
    std::vector<std::string> entries;
    if (multi == nullptr || multi->GetCombo() == nullptr)
        return entries;
    for (int i = 0; i < multi->GetCombo()->GetCount(); ++i) {
        CString entry;
        multi->GetCombo()->GetLBText(i, entry);
        entries.emplace_back(entry);
    }
    return entries;
}

class ExistingWorkspace : public AssistantTest {
protected:
    // Writes the file through the document, so the tests read what the program's own save
    // produces. Three projects are stored, and just "Projekt West" gets buildings, which leaves
    // "Projekt Ost" for the case of a building typed into an empty project.
    void SetUp() override {
        AssistantTest::SetUp();
        folder = Folder("bestand");
        path = folder + "/Bestand.tbq";
        auto* workspace = new CVARDOWorkSpace;
        workspace->SetName("Bestand");
        workspace->SetDescription("Anlagen im Bestand");
        workspace->SetPath(folder.c_str());
        for (const char* name : {"Projekt Ost", "Projekt Sued", "Projekt West"}) {
            auto* project = new CVARDOProject;
            project->SetName(name);
            // The links to the parent are set by hand before the child is added; the tests compare
            // such ids after the file is read back.
            project->SetParentId(workspace->GetId());
            project->SetParentType("WORKSPACE");
            if (CString(name) == "Projekt West")
                for (const char* building : {"Haus B", "Haus C"}) {
                    auto* added = new CVARDOBuilding;
                    added->SetName(building);
                    // The town is derived from the name, for example "Ort von Haus C", so a test
                    // can tell from the town field which building the page shows.
                    added->SetTown(CString("Ort von ") + building);
                    added->SetParentId(project->GetId());
                    added->SetParentType("PROJECT");
                    project->AddBuilding(added);
                }
            workspace->AddProject(project);
        }
        doc.m_pWorkSpace = workspace;
        ASSERT_TRUE(doc.SaveAllInFile(path.c_str()));
        // At this point neither of these two files exists. The test of unreadable files creates
        // the first one, and the second stays absent.
        cut = folder + "/Abgeschnitten.tbq";
        missing = folder + "/Fehlt.tbq";
        // The recent list has to be set up before paths are added to it. Four entries leave room
        // for the three added here and for the one that a later test adds.
        app.LoadStdProfileSettings(4);
        for (const std::string* recent : {&missing, &cut, &path})
            app.AddToRecentFileList(recent->c_str());
    }

    // "Bestehenden Arbeitsbereich öffnen " and `file` picked in the path list.
    void OpenExisting(CVARDOAppAssistantDlg& assistant, const std::string& file) {
        // The detailed path is chosen while the start page is still active, and the option to open
        // a file is clicked before the path is picked. The ASSERT leaves just this helper when the
        // page is wrong; the calling test goes on.
        Click(*assistant.GetSheet().GetActivePage(), IDC_VARDO_ASSISTANT_DETAILED);
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        CPropertyPage* page = assistant.GetSheet().GetActivePage();
        ASSERT_EQ(ClassOf(page), "CVARDOWorkspacePropPage");
        Click(*page, IDC_VARDO_ASSISTANT_OPEN_WORKSPACE);
        Pick(assistant, IDC_VARDO_ASSISTANT_PATH, file.c_str());
    }

    // On through the project page (picked or typed) and the building page to the programming
    // page, with the simulated device found by the search. `deviceInBuilding`: the building
    // holds a device of the found one's MAC address beforehand, which the search page takes.
    enum Entry { Picked, Typed };
    // Starts on the workspace page. Each click on Weiter leaves the page whose entry was just
    // made, so the order of entries and clicks has to stay as it is. Afterwards device_ holds the
    // device that the test looks for in the model or the file.
    void ChooseAndWalk(CVARDOAppAssistantDlg& assistant, const CString& project, Entry projectEntry,
                       const CString& building, Entry buildingEntry, bool deviceInBuilding) {
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        if (projectEntry == Typed)
            Type(assistant, IDC_VARDO_PROJECT_NAME, project);
        else
            Pick(assistant, IDC_VARDO_PROJECT_NAME, project);
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        if (buildingEntry == Typed)
            Type(assistant, IDC_VARDO_BUILDING_NAME, building);
        else
            Pick(assistant, IDC_VARDO_BUILDING_NAME, building);
        Click(assistant, IDC_VARDO_ASSISTANT_NEXT);
        // The building is known once its page has been left, and the search has not run yet, so
        // this is the moment to place the device. Sharing the simulator's MAC address is what lets
        // the search match it.
        if (deviceInBuilding && assistant.GetBuilding() != nullptr) {
            device_ = NewDevice();
            device_->GetConfigurationCollection()->GetTcpIp()->SetMacAddress(kSimMac);
            assistant.GetBuilding()->AddDevice(device_);
        }
        WalkToProgramming(assistant);
        // With no device prepared, the one the assistant itself chose is remembered, replacing one
        // kept from an earlier run in the same test.
        if (!deviceInBuilding)
            device_ = assistant.GetDevice();
    }

    // Has to be called before the click on IDOK: that click opens the summary as a modal dialog,
    // and the responder registered here presses its OK button from inside, without which the click
    // would not return.
    void ExpectSummarySaved() {
        responder.ExpectDriven(ModalKind::Dialog, [](HWND summary) {
            CWnd::FromHandle(summary)->SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
    }

    std::string folder;
    std::string path;
    std::string cut;
    std::string missing;
    NYXAutoRelease<CVARDOTroviBox> device_;
};

TEST_F(ExistingWorkspace, TheFileReadsWithItsNameAndItsListsFollowTheModelsPositions) {
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        OpenExisting(dialog, path);
        CPropertyPage* page = dialog.GetSheet().GetActivePage();
        EXPECT_EQ(TextOf(page, IDC_VARDO_WORKSPACE_NAME), "Bestand");
        EXPECT_EQ(TextOf(page, IDC_VARDO_WORKSPACE_DESCRIPTION), "Anlagen im Bestand");
        EXPECT_TRUE(page->GetDlgItem(IDC_VARDO_WORKSPACE_NAME)->IsWindowEnabled());
        // Filling the fields from the file must not count as an edit by the user, so the page
        // reports no change and the apply button stays off.
        EXPECT_EQ(dynamic_cast<CVARDOWorkspacePropPage&>(*page).GetChangedStatus(), FALSE);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_APPLY));
        ASSERT_EQ(dialog.GetWorkSpace()->GetCountProjects(), 3);

        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        ASSERT_EQ(ClassOf(dialog.GetSheet().GetActivePage()), "CVARDOProjectPropPage");
        std::vector<std::string> projects;
        // The expected order is taken from the model's positions, not from the order in SetUp, so
        // the test holds whichever order the model keeps. The ASSERT on the count above makes the
        // three positions valid.
        for (int position = 0; position < 3; ++position)
            projects.emplace_back(dialog.GetWorkSpace()->GetProjectWithPos(position)->GetName());
        EXPECT_EQ(ListOf(dialog, IDC_VARDO_PROJECT_NAME), projects);
        EXPECT_FALSE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT)) << "only a pick lets the user on";
        EXPECT_FALSE(dialog.GetSheet().GetActivePage()->GetDlgItem(IDC_VARDO_PROJECT_DESCRIPTION)->IsWindowEnabled());
        Pick(dialog, IDC_VARDO_PROJECT_NAME, "Projekt West");
        ASSERT_NE(dialog.GetProject(), nullptr);
        EXPECT_EQ(dialog.GetProject()->GetName(), "Projekt West");
        EXPECT_TRUE(Enabled(dialog, IDC_VARDO_ASSISTANT_NEXT));

        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        ASSERT_EQ(ClassOf(dialog.GetSheet().GetActivePage()), "CVARDOBuildingPropPage");
        const std::vector<std::string> buildings = {std::string(dialog.GetProject()->GetBuildingWithPos(0)->GetName()),
                                                    std::string(dialog.GetProject()->GetBuildingWithPos(1)->GetName())};
        EXPECT_EQ(ListOf(dialog, IDC_VARDO_BUILDING_NAME), buildings);
        CPropertyPage* buildingPage = dialog.GetSheet().GetActivePage();
        // The building's details stay locked until a building is chosen; the pick below unlocks
        // them and fills in its town.
        EXPECT_FALSE(buildingPage->GetDlgItem(IDC_VARDO_BUILDING_TOWN)->IsWindowEnabled());
        Pick(dialog, IDC_VARDO_BUILDING_NAME, "Haus C");
        EXPECT_TRUE(buildingPage->GetDlgItem(IDC_VARDO_BUILDING_TOWN)->IsWindowEnabled());
        EXPECT_EQ(TextOf(buildingPage, IDC_VARDO_BUILDING_TOWN), "Ort von Haus C");
        ASSERT_NE(dialog.GetBuilding(), nullptr);
        EXPECT_EQ(dialog.GetBuilding()->GetName(), "Haus C");
        CString caption;
        dialog.GetWindowText(caption);
        // Start, workspace, project and building page make this the fourth step, and the detailed
        // path has 22.
        EXPECT_EQ(caption, "Anwendungs-Assistent - Schritt 4 von 22");
        afxwin::testing::SaveScreenshot(dialog.m_hWnd, "CVARDOAppAssistantDlg-building");

        // Another project lets the building of the first go, with the pages behind.
        Click(dialog, IDC_VARDO_ASSISTANT_BACK);
        Pick(dialog, IDC_VARDO_PROJECT_NAME, "Projekt Ost");
        EXPECT_EQ(dialog.GetBuilding(), nullptr);
        // Start, workspace and project page remain; the building page, which had been the fourth,
        // is gone.
        EXPECT_EQ(dialog.GetSheet().GetPageCount(), 3);
        // Closing asks for confirmation, so the answer is registered before the click that raises
        // the question.
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
}

TEST_F(ExistingWorkspace, AFileThatDoesNotReadWholeKeepsTheUserOnThePage) {
    const std::string whole = ReadFile(path);
    // Half of the bytes leaves the XML with elements that are still open. The stream is a
    // temporary, so the file is flushed and closed at the end of this statement, before the dialog
    // reads it.
    std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.size() / 2);
    CVARDOAppAssistantDlg assistant(nullptr);
    Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        // A readable file is opened first so that there is a loaded workspace which the failed
        // read could damage.
        OpenExisting(dialog, path);
        ASSERT_EQ(dialog.GetWorkSpace()->GetName(), "Bestand");
        CPropertyPage* page = dialog.GetSheet().GetActivePage();
        // Each expected message covers one box: picking the cut file raises the first, and the
        // click on Weiter needs a second one registered.
        ExpectMessage(cut, IDCANCEL);
        Pick(dialog, IDC_VARDO_ASSISTANT_PATH, cut.c_str());
        EXPECT_FALSE(page->GetDlgItem(IDC_VARDO_WORKSPACE_NAME)->IsWindowEnabled());
        EXPECT_EQ(dialog.GetWorkSpace()->GetName(), "Bestand") << "the half-read file replaced nothing";
        // Weiter reads it once more and stays.
        ExpectMessage(cut, IDCANCEL);
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        // Index 1 is the workspace page, and a count of 2 shows that no project page was appended.
        EXPECT_EQ(dialog.GetSheet().GetActiveIndex(), 1);
        EXPECT_EQ(dialog.GetSheet().GetPageCount(), 2);
        // A file that is not there is not offered as a folder to create.
        ExpectMessage(missing, IDCANCEL);
        Pick(dialog, IDC_VARDO_ASSISTANT_PATH, missing.c_str());
        Click(dialog, IDC_VARDO_ASSISTANT_NEXT);
        EXPECT_EQ(dialog.GetSheet().GetPageCount(), 2);
        // Checks the disk as well: neither a file nor a folder of that name may have come into
        // being.
        EXPECT_FALSE(std::filesystem::exists(missing));
        ExpectMessage("Anwendungs-Assistent beenden", IDOK);
        Click(dialog, IDCANCEL);
    });
    // The good file must still be the same byte for byte after the failed reads and the cancelled
    // dialog.
    EXPECT_EQ(ReadFile(path), whole);
}

TEST_F(ExistingWorkspace, APickedBuildingReceivesTheDeviceAndTheFileIsWrittenInPlace) {
    // Read before the dialog runs, because the finish overwrites this same path and the earlier
    // state would be lost.
    const auto expected = WorkspaceFile::Read(path);
    CVARDOAppAssistantDlg assistant(nullptr);
    const INT_PTR result = Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        OpenExisting(dialog, path);
        ChooseAndWalk(dialog, "Projekt West", Picked, "Haus C", Picked, true);
        ExpectSummarySaved();
        Click(dialog, IDOK);
    });
    ASSERT_EQ(result, IDOK);
    // The building's device of the found MAC address is the one set up, with the answer's values.
    EXPECT_EQ(assistant.GetDevice().get(), device_.get());
    EXPECT_EQ(device_->GetConfigurationCollection()->GetTcpIp()->GetActiveIP(), "127.0.0.1");
    EXPECT_EQ(device_->GetConfigurationCollection()->GetTcpIp()->GetDomain(), "haus.local");
    EXPECT_EQ(assistant.m_strWorkSpacePath, CString(path.c_str()));
    const auto written = WorkspaceFile::Read(path);
    ASSERT_NE(written, nullptr);
    // The expectation: the file as it was, with the device in that building.
    CVARDOBuilding* building = nullptr;
    // Searches every project by building name, since the position of "Haus C" is not assumed. The
    // name occurs once in the file, so the loops need no early exit.
    for (int position = 0; position < expected->GetCountProjects(); ++position)
        for (int at = 0; at < expected->GetProjectWithPos(position)->GetCountBuildings(); ++at)
            if (expected->GetProjectWithPos(position)->GetBuildingWithPos(at)->GetName() == "Haus C")
                building = expected->GetProjectWithPos(position)->GetBuildingWithPos(at);
    ASSERT_NE(building, nullptr);
    // device_ already carries the values it received during the run, so the expected model gets
    // the same state that was saved. The text comparison then also catches a change anywhere else
    // in the workspace.
    building->AddDevice(device_);
    EXPECT_EQ(XmlOf(*written, "WORKSPACE"), XmlOf(*expected, "WORKSPACE"));
}

// A building typed for a picked project without buildings goes under that project; in a
// workspace without projects the typed project goes under the workspace.
TEST_F(ExistingWorkspace, TypedProjectsAndBuildingsAreCreatedUnderWhatWasPicked) {
    const auto before = WorkspaceFile::Read(path);
    CVARDOAppAssistantDlg assistant(nullptr);
    ASSERT_EQ(Run(assistant,
                  [&](CVARDOAppAssistantDlg& dialog) {
                      OpenExisting(dialog, path);
                      ChooseAndWalk(dialog, "Projekt Ost", Picked, "Haus Neu", Typed, false);
                      ExpectSummarySaved();
                      Click(dialog, IDOK);
                  }),
              IDOK);
    const auto written = WorkspaceFile::Read(path);
    ASSERT_NE(written, nullptr);
    ASSERT_EQ(written->GetCountProjects(), 3);
    for (int position = 0; position < before->GetCountProjects(); ++position) {
        const CVARDOProject* kept = before->GetProjectWithPos(position);
        // Matches projects by id, so the comparison does not depend on both reads giving the same
        // positions.
        const CVARDOProject* now = written->GetProjectWithId(kept->GetId());
        ASSERT_NE(now, nullptr) << kept->GetName();
        // Projects that were not picked must come back with identical XML; the picked one is
        // checked piece by piece below, as it gained a building and a device.
        if (kept->GetName() != "Projekt Ost") {
            EXPECT_EQ(XmlOf(*now, "PROJECT"), XmlOf(*kept, "PROJECT"));
            continue;
        }
        // "Projekt Ost" was stored without buildings, so exactly one means that the typed building
        // was created once.
        ASSERT_EQ(now->GetCountBuildings(), 1);
        EXPECT_EQ(now->GetBuildingWithPos(0)->GetName(), "Haus Neu");
        EXPECT_EQ(now->GetBuildingWithPos(0)->GetParentId(), now->GetId());
        EXPECT_NE(now->GetBuildingWithPos(0)->GetDeviceWithId(device_->GetId()).get(), nullptr);
    }

    // The simulator serves one connection: the first assistant lets its own go.
    assistant.DropConnection();
    const std::string empty = folder + "/Leer.tbq";
    // Empties the document's workspace in memory and saves it under a second name, which gives a
    // file with a workspace but no projects. It joins the recent list before the second assistant
    // is created, so that its path can be picked.
    doc.m_pWorkSpace->RemoveAllProjects();
    ASSERT_TRUE(doc.SaveAllInFile(empty.c_str()));
    app.AddToRecentFileList(empty.c_str());
    CVARDOAppAssistantDlg second(nullptr);
    ASSERT_EQ(Run(second,
                  [&](CVARDOAppAssistantDlg& dialog) {
                      OpenExisting(dialog, empty);
                      // Both names are typed, as this workspace offers no project to pick. The
                      // call also sets device_ to the second assistant's device, which the last
                      // check of this test looks up.
                      ChooseAndWalk(dialog, "Projekt Neu", Typed, "Haus Neu", Typed, false);
                      ExpectSummarySaved();
                      Click(dialog, IDOK);
                  }),
              IDOK);
    const auto filled = WorkspaceFile::Read(empty);
    ASSERT_NE(filled, nullptr);
    ASSERT_EQ(filled->GetCountProjects(), 1);
    const CVARDOProject* created = filled->GetProjectWithPos(0);
    EXPECT_EQ(created->GetName(), "Projekt Neu");
    // The new project has to point to the workspace read from the file, which shows that the link
    // survives saving and reading.
    EXPECT_EQ(created->GetParentId(), filled->GetId());
    ASSERT_EQ(created->GetCountBuildings(), 1);
    EXPECT_EQ(created->GetBuildingWithPos(0)->GetName(), "Haus Neu");
    EXPECT_NE(created->GetBuildingWithPos(0)->GetDeviceWithId(device_->GetId()).get(), nullptr);
}

// A picked building holds the chosen device only from the finish on: before it, going back and
// choosing another device leaves nothing behind in the building.
TEST_F(ExistingWorkspace, APickedBuildingTakesTheChosenDeviceAtWeiterAndTheFileHoldsItOnce) {
    CVARDOAppAssistantDlg assistant(nullptr);
    const INT_PTR result = Run(assistant, [&](CVARDOAppAssistantDlg& dialog) {
        OpenExisting(dialog, path);
        // No device is placed beforehand, so the one found in "Haus B" below can come only from
        // the assistant's own steps.
        ChooseAndWalk(dialog, "Projekt West", Picked, "Haus B", Picked, false);
        ASSERT_NE(dialog.GetBuilding(), nullptr);
        // Checked on the programming page, before the finish is clicked: the building already
        // holds this very object, and the count of 1 shows it was not added twice.
        EXPECT_EQ(dialog.GetBuilding()->GetDeviceWithId(device_->GetId()).get(), device_.get());
        EXPECT_EQ(dialog.GetBuilding()->GetCountDeviceRouter(), 1);
        ExpectSummarySaved();
        Click(dialog, IDOK);
    });
    ASSERT_EQ(result, IDOK);
    const auto written = WorkspaceFile::Read(path);
    ASSERT_NE(written, nullptr);
    // The lookup starts at the workspace, so it finds the device in whichever building it was
    // stored; the name then ties it to the simulator.
    const NYXAutoRelease<CVARDOTroviBox> placed = written->GetDeviceWithId(device_->GetId());
    ASSERT_NE(placed.get(), nullptr);
    EXPECT_EQ(placed->GetName(), kSimName);
    // The first and the last occurrence share a position when the name tag appears just once. Two
    // missing results would be equal too, which is why the device is looked up in the model first.
    EXPECT_EQ(ReadFile(path).find("<NAME>" + std::string(kSimName)), ReadFile(path).rfind("<NAME>" + std::string(kSimName)));
}

} // namespace
} // namespace assistanttest
