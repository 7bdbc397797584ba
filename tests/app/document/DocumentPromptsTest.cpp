// The document's questions answered by a scripted user in place of the frame's dialogs: what each
// question is shown, and that the document applies the answer to the workspace (or nothing when
// the user cancels).
#include "DocumentTestSupport.h"

#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOTcpIp.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/programs/CVARDONetworkAttribute.h"
#include "app/programs/CVARDOProgram.h"
#include "app/records/CVARDOChannel.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using doctest::ScriptedUser;
using doctest::TestProgram;
using Device = NYXAutoRelease<CVARDOTroviBox>;

// A started program whose workspace holds one project with one building with one router, and
// whose questions go to `user`.
struct PromptedProgram {
    // Start comes first, then the scripted user and the profile path, so both are in place before
    // a case runs an operation. The elements are then built from the workspace down, each added to
    // its parent. The struct deletes none of its raw pointers; a case that detaches the workspace
    // from the document has to delete it itself.
    PromptedProgram() {
        program.Start();
        program.frame.user = &user;
        doctest::SetProfile("WorkSpacePath", "/srv/arbeit");
        workspace = new CVARDOWorkSpace();
        workspace->SetName("Werk");
        program.doc.m_pWorkSpace = workspace;
        project = new CVARDOProject();
        project->SetName("Schule");
        workspace->AddProject(project);
        building = new CVARDOBuilding();
        building->SetName("Altbau");
        // The parent ID is written by hand before the add. The building cases compare the same
        // link on elements the document made.
        building->SetParentId(project->GetId());
        project->AddBuilding(building);
        router = Device(new CVARDOTroviBox());
        router->SetElementName("DEVICE_ROUTER");
        router->SetName("Zentrale");
        router->GetConfigurationCollection()->GetTcpIp()->SetMacAddress("00:0A:14:1E:28:32");
        building->AddDevice(router);
        // Cleared last, so that IsModified in a check reports what the operation did and not this
        // setup.
        workspace->SetModified(FALSE);
    }
    // A channel of the router in a program of its own, as the program read-out leaves it.
    CVARDOChannel* AddChannel(const CString& id) {
        // Hides the member of the same name, the TestProgram, for the rest of this method.
        auto* program = new CVARDOProgram();
        // Has to match the middle part of the channel ID the caller passes: in "<router>::3::7"
        // the 3 is this program and the 7 the channel.
        program->SetId("3");
        auto* channel = new CVARDOChannel();
        channel->SetId(id);
        channel->SetName("Vorlauf");
        channel->SetUnit("K");
        channel->SetColor(255);
        program->AddChannel(channel);
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this method
        // has to return the channel.
        EXPECT_TRUE(router->AddChannelsProgram(program));
        return channel;
    }
    // Counts the tree's logged calls since the program was made, so a check for exactly 1 also
    // catches a rebuild done twice.
    int Rebuilds() const { return program.frame.projectTree.log.Count("UpdateTreeView"); }

    TestProgram program;
    ScriptedUser user;
    CVARDOWorkSpace* workspace = nullptr;
    CVARDOProject* project = nullptr;
    CVARDOBuilding* building = nullptr;
    Device router;
    // Null except in the channel case, whose run fills it so that its check can read the colour
    // back.
    CVARDOChannel* channel = nullptr;
    // Filled only by the sub-device case; as a member the holder outlives the run lambda that
    // creates the device.
    Device below;
};

// One row of the table. Run and check get the same PromptedProgram, so whatever the check needs
// from the run has to be kept there. An ASSERT that fails inside run leaves only that lambda: the
// questions are still compared and check is still called.
struct Case {
    const char* name;
    // Sets the user's answers and runs the operation.
    std::function<void(PromptedProgram&)> run;
    // The questions the user was asked, with what they showed.
    std::vector<std::string> asked;
    std::function<void(PromptedProgram&)> check;
};

// An answer to the new-element sheet that adds a project to the open workspace; a case that wants
// a new workspace flips both workspace flags afterwards. With type 0 the sheet is the only
// question, with type 1 the building question follows. The path differs from the profile's
// /srv/arbeit, so a check can tell whether it was stored.
IVARDODocumentPrompts::NewElement NewProject(const char* name, int type) {
    IVARDODocumentPrompts::NewElement choice;
    choice.addToActiveWorkSpace = true;
    choice.projectApplied = true;
    choice.projectType = type;
    choice.projectName = name;
    choice.projectDescription = "Sporthalle";
    choice.workSpacePath = "/srv/neu";
    return choice;
}

// The table is built once, on the first call. Its lambdas capture nothing and reach all state
// through their argument, so no case can leak into the next.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"a new workspace is made from the sheet's project and its folder is kept",
         [](PromptedProgram& p) {
             // Detached before the delete, so the document never points at a freed workspace. From
             // here on the workspace, project and building pointers of p must not be used, which
             // is why the check goes through the document.
             p.program.doc.m_pWorkSpace = nullptr;
             delete p.workspace;
             p.program.frame.projectTree.selected = FALSE;
             p.user.newElement = NewProject("Schulhaus", 0);
             p.user.newElement.newWorkSpace = true;
             p.user.newElement.addToActiveWorkSpace = false;
             p.program.doc.NewElementFromParent("", "");
         },
         {"new element: /srv/arbeit"},
         [](PromptedProgram& p) {
             CVARDOWorkSpace* made = p.program.doc.GetWorkSpace();
             // Stops the check here when no workspace was made, since the lines below dereference
             // it.
             ASSERT_NE(made, nullptr);
             // The sheet gave only a project name and description; the new workspace takes both
             // over.
             EXPECT_EQ(made->GetName(), "Schulhaus");
             EXPECT_EQ(made->GetDescription(), "Sporthalle");
             ASSERT_EQ(made->GetCountProjects(), 1);
             EXPECT_EQ(made->GetProjectWithPos(0)->GetParentId(), made->GetId());
             EXPECT_EQ(doctest::Profile("WorkSpacePath"), "/srv/neu");
         }},
        {"a cancelled sheet makes nothing and keeps the folder",
         [](PromptedProgram& p) {
             p.user.confirm = false;
             p.program.doc.NewElementFromParent("", "");
         },
         {"new element: /srv/arbeit"},
         [](PromptedProgram& p) {
             EXPECT_EQ(p.program.doc.GetWorkSpace(), p.workspace);
             EXPECT_EQ(doctest::Profile("WorkSpacePath"), "/srv/arbeit");
             EXPECT_FALSE(p.workspace->IsModified());
         }},
        {"a project with a building joins the workspace with the address asked for",
         [](PromptedProgram& p) {
             p.user.newElement = NewProject("Turnhalle", 1);
             p.user.building.name = "Halle";
             p.user.building.town = "Olten";
             p.program.doc.NewElementFromParent(p.workspace->GetId(), "WORKSPACE");
         },
         {"new element: /srv/arbeit", "new building"},
         [](PromptedProgram& p) {
             // Must be exactly two for the lookup below, which uses a comparison as an index: if
             // position 0 holds the old project the comparison is true and gives 1, otherwise it
             // gives 0, so either way it picks the new one.
             ASSERT_EQ(p.workspace->GetCountProjects(), 2);
             // The workspace keeps its projects by ID, not in the order they came.
             const CVARDOProject* made = p.workspace->GetProjectWithPos(p.workspace->GetProjectWithPos(0) == p.project);
             EXPECT_EQ(made->GetName(), "Turnhalle");
             EXPECT_EQ(made->GetParentId(), p.workspace->GetId());
             ASSERT_EQ(made->GetCountBuildings(), 1);
             EXPECT_EQ(made->GetBuildingWithPos(0)->GetName(), "Halle");
             EXPECT_EQ(made->GetBuildingWithPos(0)->GetTown(), "Olten");
             EXPECT_EQ(doctest::Profile("WorkSpacePath"), "/srv/arbeit") << "only a new workspace keeps its folder";
             EXPECT_TRUE(p.workspace->IsModified());
         }},
        {"a new building takes every field of the answer",
         [](PromptedProgram& p) {
             // Filled by position: name, description, town, street, state, postcode, country. The
             // values all differ, so two swapped fields fail the comparison in the check.
             p.user.building = {"Anbau", "Neu", "Aarau", "Hauptstrasse 1", "AG", "5000", "CH"};
             p.program.doc.NewElementFromParent(p.project->GetId(), "PROJECT");
         },
         {"new building"},
         [](PromptedProgram& p) {
             ASSERT_EQ(p.project->GetCountBuildings(), 2);
             const CVARDOBuilding* made = p.project->GetBuildingWithPos(p.project->GetBuildingWithPos(0) == p.building);
             const std::vector<CString> fields{made->GetName(),   made->GetDescription(), made->GetTown(),
                                               made->GetStreet(), made->GetState(),       made->GetPostcode(),
                                               made->GetCountry()};
             // The parentheses round the vector are needed: the macro would otherwise split its
             // argument at the commas inside the braces.
             EXPECT_EQ(fields, (std::vector<CString>{"Anbau", "Neu", "Aarau", "Hauptstrasse 1", "AG", "5000", "CH"}));
             EXPECT_EQ(made->GetParentId(), p.project->GetId());
             EXPECT_EQ(p.Rebuilds(), 1);
         }},
        {"a router takes the typed name over the numbered proposal",
         [](PromptedProgram& p) {
             p.user.typedName = "Keller";
             p.program.doc.NewElementFromParent(p.building->GetId(), "BUILDING");
         },
         {"device name: Davovizadeva_1"},
         [](PromptedProgram& p) {
             ASSERT_EQ(p.building->GetCountDeviceRouter(), 2);
             // The same pick of the other one of two, here on the raw pointers inside the holders.
             const Device made = p.building->GetDeviceWithPos(p.building->GetDeviceWithPos(0).get() == p.router.get());
             EXPECT_EQ(made->GetName(), "Keller");
             // The typed name also becomes the host name in the device's TCP/IP configuration.
             EXPECT_EQ(made->GetConfigurationCollection()->GetTcpIp()->GetHostName(), "Keller");
         }},
        {"a cancelled router name adds none",
         [](PromptedProgram& p) {
             p.user.confirm = false;
             p.program.doc.NewElementFromParent(p.building->GetId(), "BUILDING");
         },
         {"device name: Davovizadeva_1"},
         [](PromptedProgram& p) {
             EXPECT_EQ(p.building->GetCountDeviceRouter(), 1);
             EXPECT_FALSE(p.workspace->IsModified());
         }},
        {"a building full of routers names the next and then refuses it in a message",
         [](PromptedProgram& p) {
             // Starts from the one router of the setup, so 254 are added here. The proposal is
             // still number 1 afterwards, so its number is not the count of devices.
             while (p.building->GetCountDeviceRouter() < 255) {
                 Device router(new CVARDOTroviBox());
                 router->SetElementName("DEVICE_ROUTER");
                 p.building->AddDevice(router);
             }
             // Filling the building is setup too; without this the check could not tell that the
             // refused router left the workspace unmarked.
             p.workspace->SetModified(FALSE);
             // The limit shows only after the name was answered, so the name question comes before
             // the message in the expected list.
             p.program.doc.NewElementFromParent(p.building->GetId(), "BUILDING");
         },
         {"device name: Davovizadeva_1", "message: Es k\xf6nnen maximal 255 Ger\xe4te eingetragen werden!"},
         [](PromptedProgram& p) {
             EXPECT_EQ(p.building->GetCountDeviceRouter(), 255);
             EXPECT_FALSE(p.workspace->IsModified());
         }},
        {"a renamed building marks the workspace and rebuilds the tree",
         [](PromptedProgram& p) {
             p.user.typedName = "Neubau";
             p.program.doc.EditSelectedElementProperty(p.building->GetId(), "BUILDING");
         },
         {"building: Altbau"},
         [](PromptedProgram& p) {
             EXPECT_EQ(p.building->GetName(), "Neubau");
             EXPECT_TRUE(p.workspace->IsModified());
             EXPECT_EQ(p.Rebuilds(), 1);
         }},
        {"a confirmed workspace without a new name marks it but keeps the tree",
         [](PromptedProgram& p) { p.program.doc.EditSelectedElementProperty(p.workspace->GetId(), "WORKSPACE"); },
         {"workspace: Werk "},
         [](PromptedProgram& p) {
             EXPECT_TRUE(p.workspace->IsModified());
             // Confirming alone sets the modified flag, but without a new name there is no
             // rebuild, unlike the renamed building above.
             EXPECT_EQ(p.Rebuilds(), 0);
         }},
        {"a cancelled device dialog leaves the workspace unmarked",
         [](PromptedProgram& p) {
             p.user.confirm = false;
             // Typed although the user cancels, so a document that ignored the cancel would rename
             // the router and fail the check.
             p.user.typedName = "Nirgends";
             p.program.doc.EditSelectedElementProperty(p.router->GetId(), "DEVICE_ROUTER");
         },
         {"device: Zentrale"},
         [](PromptedProgram& p) {
             EXPECT_EQ(p.router->GetName(), "Zentrale");
             EXPECT_FALSE(p.workspace->IsModified());
         }},
        {"a confirmed sub-device dialog marks the workspace without a rebuild",
         [](PromptedProgram& p) {
             p.below = Device(new CVARDOTroviBox());
             p.below->SetElementName("DEVICE_VIA_TCPIP");
             p.below->SetName("Davovizadeva_TCP/IP_1");
             p.below->GetNetworkAttribute()->SetType("TCP/IP");
             ASSERT_TRUE(p.program.doc.AddSubtroviBoxToSelectedRouter(p.router->GetId(), p.below));
             // Set after the add, so 12 is the ID in force when the question is put; name, type
             // and ID all appear in it.
             p.below->GetNetworkAttribute()->SetId("12");
             p.workspace->SetModified(FALSE);
             p.program.doc.EditSelectedElementProperty(p.below->GetId(), "DEVICE_VIA_TCPIP");
         },
         {"network: Davovizadeva_TCP/IP_1 TCP/IP 12"},
         [](PromptedProgram& p) {
             EXPECT_TRUE(p.workspace->IsModified());
             EXPECT_EQ(p.Rebuilds(), 0);
         }},
        {"a channel is shown with its device and takes the chosen colour",
         [](PromptedProgram& p) {
             // The question shows only the last part of this ID, 7, together with the router's
             // name and MAC address.
             p.channel = p.AddChannel(p.router->GetId() + "::3::7");
             // Differs from the 255 set in AddChannel and shown in the question, so the check
             // proves that the answer was applied.
             p.user.colour = 65280;
             p.program.doc.EditSelectedElementProperty(p.router->GetId() + "::3::7", "CHANNEL");
         },
         {"channel: Zentrale 00:0A:14:1E:28:32 7 Vorlauf K 255"},
         [](PromptedProgram& p) {
             EXPECT_EQ(p.channel->GetColor(), 65280u);
             // One redraw of the chart is the only visible follow-up; the workspace stays
             // unmarked.
             EXPECT_EQ(p.program.frame.chart.invalidated.size(), 1u);
             EXPECT_FALSE(p.workspace->IsModified()) << "a colour is no change of the workspace";
         }},
    };
    return cases;
}

TEST(DocumentPrompts, TheDocumentAsksWithTheModelsValuesAndAppliesWhatTheUserAnswered) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, since the cases change and even delete parts of the model.
        PromptedProgram prompted;
        c.run(prompted);
        // Compares the whole list, so an extra, missing or reordered question fails as well. As an
        // EXPECT it still lets the check run.
        EXPECT_EQ(prompted.user.asked.calls, c.asked);
        c.check(prompted);
    }
}

TEST(DocumentPrompts, WithoutAFrameNoQuestionIsAskedAndNothingChanges) {
    PromptedProgram prompted;
    // Only the document loses its frame; the frame object with its scripted user lives on, so its
    // log can still show that nothing was asked.
    prompted.program.doc.m_pMainFrame = nullptr;
    prompted.program.doc.NewElementFromParent("", "");
    prompted.program.doc.NewElementFromParent(prompted.building->GetId(), "BUILDING");
    prompted.program.doc.EditSelectedElementProperty(prompted.building->GetId(), "BUILDING");
    EXPECT_TRUE(prompted.user.asked.calls.empty());
    // With nobody to give a name the router is not added under its proposed one either; the count
    // stays at the one from the setup.
    EXPECT_EQ(prompted.building->GetCountDeviceRouter(), 1);
    EXPECT_FALSE(prompted.workspace->IsModified());
}

} // namespace
