// The workspace, project and building property dialogs, opened through the document's edit of
// the selected element: OK only after a real change, the typing limits, what OK and Cancel leave
// in the model and in the saved workspace file (read back by python3), and a new building that
// has no name.
#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using afxwin::ModalKind;
using dialogtest::Enabled;
using dialogtest::Press;
using dialogtest::Text;
using dialogtest::Type;

class ElementPropertyDlgTest : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        workspace = new CVARDOWorkSpace();
        workspace->SetName("Areal");
        workspace->SetDescription("Alle Liegenschaften");
        doc.m_pWorkSpace = workspace;
        project = new CVARDOProject();
        project->SetName("Schule");
        project->SetParentId(workspace->GetId());
        project->SetParentType("WORKSPACE");
        workspace->AddProject(project);
        building = new CVARDOBuilding();
        building->SetName("Turnhalle");
        building->SetTown("Bern");
        building->SetParentId(project->GetId());
        building->SetParentType("PROJECT");
        project->AddBuilding(building);
        workspace->SetModified(FALSE);
    }
    void Edit(const CString& id, const char* type, const std::function<void(HWND)>& drive) {
        responder.ExpectDriven(ModalKind::Dialog, drive);
        doc.EditSelectedElementProperty(id, type);
    }

    CVARDOWorkSpace* workspace = nullptr;
    CVARDOProject* project = nullptr;
    CVARDOBuilding* building = nullptr;
};

// Per dialog: its name field, a second field, what the element holds there, and the screenshot.
struct Kind {
    const char* type;
    int name;
    int other;
    const char* shot;
};

TEST_F(ElementPropertyDlgTest, OkWaitsForARealChangeWithANameAndWritesItIntoTheElement) {
    const Kind kinds[] = {
        {"WORKSPACE", IDC_VARDO_WORKSPACE_NAME, IDC_VARDO_WORKSPACE_DESCRIPTION, "CVARDOWorkSpacePropertyDlg"},
        {"PROJECT", IDC_VARDO_PROJECT_NAME, IDC_VARDO_PROJECT_DESCRIPTION, "CVARDOProjectPropertyDlg"},
        {"BUILDING", IDC_VARDO_BUILDING_NAME, IDC_VARDO_BUILDING_TOWN, "CVARDOBuildingPropertyDlg"},
    };
    const CString ids[] = {workspace->GetId(), project->GetId(), building->GetId()};
    for (int i = 0; i < 3; ++i) {
        const Kind& kind = kinds[i];
        Edit(ids[i], kind.type, [&](HWND dialog) {
            EXPECT_FALSE(Enabled(dialog, IDOK)) << kind.type << ": at the start";
            CString name = Text(dialog, kind.name);
            Type(dialog, kind.name, name.MakeUpper());
            EXPECT_FALSE(Enabled(dialog, IDOK)) << kind.type << ": only the letter case changed";
            Type(dialog, kind.other, "Neu");
            EXPECT_TRUE(Enabled(dialog, IDOK)) << kind.type << ": a real change";
            CWnd::FromHandle(::GetDlgItem(dialog, kind.name))->SetWindowText("");
            EXPECT_FALSE(Enabled(dialog, IDOK)) << kind.type << ": no name";
            Type(dialog, kind.name, "Nord");
            EXPECT_TRUE(Enabled(dialog, IDOK)) << kind.type;
            afxwin::testing::SaveScreenshot(dialog, kind.shot);
            Press(dialog, IDOK);
        });
    }
    EXPECT_EQ(workspace->GetName(), "Nord");
    EXPECT_EQ(workspace->GetDescription(), "Neu");
    EXPECT_EQ(project->GetName(), "Nord");
    EXPECT_EQ(project->GetDescription(), "Neu");
    EXPECT_EQ(building->GetName(), "Nord");
    EXPECT_EQ(building->GetTown(), "Neu");
    EXPECT_TRUE(workspace->IsModified());

    app.SetWorkspaceFileName(config.Folder() + "/Areal.tbq");
    ASSERT_TRUE(doc.SaveAll());
    const std::string saved = dialogtest::Python(R"(import sys, xml.etree.ElementTree as ET
ws = ET.parse(sys.argv[1]).getroot().find('WORKSPACE')
b = ws.find('.//BUILDING')
print(ws.findtext('NAME'), ws.findtext('DESCRIPTION'), b.findtext('NAME'), b.findtext('TOWN'))
)",
                                                 config.Folder() + "/Areal.tbq");
    EXPECT_EQ(saved, "Nord Neu Nord Neu\n");
}

TEST_F(ElementPropertyDlgTest, CancelLeavesTheElementAsItWas) {
    Edit(building->GetId(), "BUILDING", [&](HWND dialog) {
        Type(dialog, IDC_VARDO_BUILDING_NAME, "Aula");
        Type(dialog, IDC_VARDO_BUILDING_COUNTRY, "Schweiz");
        Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(building->GetName(), "Turnhalle");
    EXPECT_EQ(building->GetCountry(), "");
    EXPECT_FALSE(workspace->IsModified());
}

TEST_F(ElementPropertyDlgTest, TheLimitsStopTheTyping) {
    struct Limit {
        const char* type;
        int field;
        int length; // 0: none
    };
    const Limit limits[] = {
        {"WORKSPACE", IDC_VARDO_WORKSPACE_NAME, 255}, {"WORKSPACE", IDC_VARDO_WORKSPACE_DESCRIPTION, 255},
        {"PROJECT", IDC_VARDO_PROJECT_NAME, 255},     {"PROJECT", IDC_VARDO_PROJECT_DESCRIPTION, 255},
        {"BUILDING", IDC_VARDO_BUILDING_NAME, 0},     {"BUILDING", IDC_VARDO_BUILDING_DESCRIPTION, 71},
        {"BUILDING", IDC_VARDO_BUILDING_TOWN, 30},    {"BUILDING", IDC_VARDO_BUILDING_STREET, 30},
        {"BUILDING", IDC_VARDO_BUILDING_STATE, 30},   {"BUILDING", IDC_VARDO_BUILDING_POSTCODE, 30},
        {"BUILDING", IDC_VARDO_BUILDING_COUNTRY, 30},
    };
    const CString typed(CString('x', 300));
    for (const Limit& limit : limits) {
        const CString id = CString(limit.type) == "WORKSPACE" ? workspace->GetId()
                           : CString(limit.type) == "PROJECT" ? project->GetId()
                                                              : building->GetId();
        Edit(id, limit.type, [&](HWND dialog) {
            Type(dialog, limit.field, typed);
            EXPECT_EQ(Text(dialog, limit.field).GetLength(), limit.length == 0 ? 300 : limit.length)
                << limit.type << " " << limit.field;
            Press(dialog, IDCANCEL);
        });
    }
}

// Enter in the building's description stays in the field (a new line); in its name it is the
// dialog's OK.
TEST_F(ElementPropertyDlgTest, EnterInTheBuildingsDescriptionStaysInTheField) {
    Edit(building->GetId(), "BUILDING", [&](HWND dialog) {
        for (const auto& [field, wanted] : {std::pair{IDC_VARDO_BUILDING_DESCRIPTION, true},
                                            std::pair{IDC_VARDO_BUILDING_NAME, false}}) {
            HWND edit = ::GetDlgItem(dialog, field);
            MSG enter{edit, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
            const LRESULT code = ::SendMessage(edit, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter));
            EXPECT_EQ((code & DLGC_WANTALLKEYS) != 0, wanted) << field;
        }
        Press(dialog, IDCANCEL);
    });
}

TEST_F(ElementPropertyDlgTest, ANewBuildingWithoutANameIsRefusedAndTheDialogStays) {
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
        EXPECT_FALSE(Enabled(dialog, IDOK));
        Type(dialog, IDC_VARDO_BUILDING_TOWN, "Thun");
        EXPECT_TRUE(Enabled(dialog, IDOK)) << "without a building any edit enables OK";
        responder.ExpectMessageBox(IDOK, "Geben Sie einen Namen an.");
        Press(dialog, IDOK);
        EXPECT_TRUE(::IsWindowVisible(dialog));
        Type(dialog, IDC_VARDO_BUILDING_NAME, "Werkhof");
        Press(dialog, IDOK);
    });
    doc.NewElementFromParent(project->GetId(), "PROJECT");
    ASSERT_EQ(project->GetCountBuildings(), 2);
    const CVARDOBuilding* made =
        project->GetBuildingWithPos(0) == building ? project->GetBuildingWithPos(1) : project->GetBuildingWithPos(0);
    EXPECT_EQ(made->GetName(), "Werkhof");
    EXPECT_EQ(made->GetTown(), "Thun");
}

} // namespace
