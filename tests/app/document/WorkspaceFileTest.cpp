// The workspace file: what a file opens into, what a save writes (read back by an independent
// parser), and that no failed save or open leaves anything half done.
#include "DocumentTestSupport.h"

#include "afxwin/testing/ModalResponder.h"
#include "app/records/CVARDOAppInfo.h"
#include "app/model/CVARDOBuilding.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using doctest::TestProgram;

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The output of python3 running `script` with the file as its argument.
std::string Python(const std::string& script, const std::string& path) {
    const std::string scriptPath = path + ".py";
    WriteBytes(scriptPath, script);
    const std::string command = "python3 '" + scriptPath + "' '" + path + "'";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        pclose(pipe);
    }
    return output;
}

// The model as its own XML writer gives it: two workspaces are the same when these are.
std::string ModelXml(const CVARDOWorkSpace& workspace) {
    std::ostringstream stream;
    EXPECT_TRUE(workspace.streamElement(stream, "WORKSPACE", 0));
    return stream.str();
}

void AddSampleProject(CVARDOWorkSpace& workspace) {
    auto* project = new CVARDOProject();
    project->SetName("Schule");
    project->SetParentId(workspace.GetId());
    project->SetParentType("WORKSPACE");
    auto* building = new CVARDOBuilding();
    building->SetName("Turnhalle");
    building->SetTown("Bern");
    building->SetParentId(project->GetId());
    building->SetParentType("PROJECT");
    NYXAutoRelease<CVARDOTroviBox> device(new CVARDOTroviBox());
    device->SetElementName("DEVICE_ROUTER");
    device->SetName("Heizung");
    device->SetParentId(building->GetId());
    device->SetParentType("BUILDING");
    building->AddDevice(device);
    project->AddBuilding(building);
    workspace.AddProject(project);
}

// A workspace of `projects` projects "Schule", each with a building and a device.
CVARDOWorkSpace* SampleWorkspace(int projects = 1) {
    auto* workspace = new CVARDOWorkSpace();
    workspace->SetName("Liegenschaften");
    workspace->SetDescription("S\xfc"
                              "d & Nord");
    for (int i = 0; i < projects; ++i)
        AddSampleProject(*workspace);
    workspace->SetModified(TRUE);
    return workspace;
}

class FailingAppInfo : public CVARDOAppInfo {
public:
    bool streamElement(std::ostream& stream, std::string, int) const override {
        stream << "<APPINFO>\n";
        return false;
    }
};

class WorkspaceFileTest : public ::testing::Test {
protected:
    void SetUp() override { program.Start(); }
    std::string Path(const std::string& name) const { return folder.Path(name); }
    BOOL OpenFile(const std::string& path) {
        program.app.SetWorkspaceFileName(path.c_str());
        return program.doc.Open();
    }

    TestProgram program;
    apptest::TempFolder folder{"workspace-file"};
};

TEST_F(WorkspaceFileTest, AFileOpensIntoItsWorkspaceSkippingEverythingElse) {
    const std::string path = Path("fixture.tbq");
    WriteBytes(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<Device_Manager>\n"
                     "<APPINFO><NAME>written only</NAME></APPINFO>\n"
                     "<UNKNOWN><WORKSPACE ID=\"inside-unknown\"><NAME>no</NAME></WORKSPACE></UNKNOWN>\n"
                     "<WORKSPACE ID=\"WS-17\"><NAME>Areal</NAME></WORKSPACE>\n"
                     "</Device_Manager>\n");
    program.doc.m_nDeviceCounter = 4;
    program.doc.m_nTcpIpDeviceCounter = 5;
    ASSERT_TRUE(OpenFile(path));
    ASSERT_NE(program.doc.GetWorkSpace(), nullptr);
    EXPECT_EQ(program.doc.GetWorkSpace()->GetId(), "WS-17");
    EXPECT_EQ(program.doc.GetWorkSpace()->GetName(), "Areal");
    EXPECT_EQ(program.doc.m_nDeviceCounter, 0);
    EXPECT_EQ(program.doc.m_nTcpIpDeviceCounter, 0);
    EXPECT_EQ(program.frame.projectTree.log.Count("UpdateTreeView"), 1);
}

// The second of two WORKSPACE elements replaces the first, which is freed (the leak check sees it).
TEST_F(WorkspaceFileTest, ASecondWorkspaceElementReplacesTheFirst) {
    const std::string path = Path("two-workspaces.tbq");
    WriteBytes(path,
               "<?xml version=\"1.0\"?>\n<Device_Manager>"
               "<WORKSPACE ID=\"first\"><NAME>Alt</NAME><PROJECT ID=\"p\"><NAME>Schule</NAME></PROJECT></WORKSPACE>"
               "<WORKSPACE ID=\"second\"><NAME>Neu</NAME></WORKSPACE></Device_Manager>\n");
    ASSERT_TRUE(OpenFile(path));
    ASSERT_NE(program.doc.GetWorkSpace(), nullptr);
    EXPECT_EQ(program.doc.GetWorkSpace()->GetId(), "second");
    EXPECT_EQ(program.doc.GetWorkSpace()->GetName(), "Neu");
}

TEST_F(WorkspaceFileTest, AFileWithoutWorkspaceOpensAsNone) {
    const std::string path = Path("appinfo-only.tbq");
    WriteBytes(path, "<?xml version=\"1.0\"?>\n<Device_Manager><APPINFO/></Device_Manager>\n");
    EXPECT_TRUE(OpenFile(path));
    EXPECT_EQ(program.doc.GetWorkSpace(), nullptr);
}

TEST_F(WorkspaceFileTest, ASaveWritesTheFileLayoutOwnerOnlyAndReopensToTheSameModel) {
    program.doc.m_pWorkSpace = SampleWorkspace();
    CVARDOAppInfo appInfo;
    appInfo.SetName("TBQ");
    program.view.appInfo = &appInfo;
    const std::string path = Path("new/sub/saved.tbq");
    program.app.SetWorkspaceFileName(path.c_str());
    ASSERT_TRUE(program.doc.SaveAll()) << "the missing folders are made";
    EXPECT_FALSE(program.doc.GetWorkSpace()->IsModified());

    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600);
    const std::string layout = Python(R"(import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print(root.tag, sorted(root.attrib.items()), [c.tag for c in root])
ws = root.find('WORKSPACE')
print(sorted(ws.attrib), ws.findtext('NAME'), ws.findtext('DESCRIPTION'))
print([p.findtext('NAME') for p in ws.findall('PROJECT')])
print(open(sys.argv[1], 'rb').read().split(b'?>')[0].decode())
)",
                                      path);
    EXPECT_EQ(layout, "Device_Manager [] ['APPINFO', 'WORKSPACE']\n"
                      "['ID'] Liegenschaften S\xc3\xbc"
                      "d & Nord\n"
                      "['Schule']\n"
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"\n");

    const std::string saved = ModelXml(*program.doc.GetWorkSpace());
    const CString id = program.doc.GetWorkSpace()->GetId();
    program.doc.RemoveWorkSpace();
    ASSERT_TRUE(OpenFile(path));
    ASSERT_NE(program.doc.GetWorkSpace(), nullptr);
    EXPECT_EQ(program.doc.GetWorkSpace()->GetId(), id);
    EXPECT_EQ(ModelXml(*program.doc.GetWorkSpace()), saved);
}

// A large workspace is a file of more than 10 MB, which the parser refused to take in one piece.
TEST_F(WorkspaceFileTest, AFileOfMoreThanTenMegabytesOpensWhole) {
    constexpr int kProjects = 12;
    program.doc.m_pWorkSpace = SampleWorkspace(kProjects);
    for (int i = 0; i < kProjects; ++i)
        program.doc.GetWorkSpace()->GetProjectWithPos(i)->SetDescription(CString('x', 1024 * 1024));
    const std::string path = Path("large.tbq");
    program.app.SetWorkspaceFileName(path.c_str());
    ASSERT_TRUE(program.doc.SaveAll());
    ASSERT_GT(ReadBytes(path).size(), 10u * 1024 * 1024);
    program.doc.RemoveWorkSpace();
    ASSERT_TRUE(OpenFile(path));
    ASSERT_NE(program.doc.GetWorkSpace(), nullptr);
    EXPECT_EQ(program.doc.GetWorkSpace()->GetCountProjects(), kProjects);
}

TEST_F(WorkspaceFileTest, AFailedSaveLeavesTheOldFileByteForByteAndTheWorkspaceModified) {
    const std::string path = Path("kept.tbq");
    program.doc.m_pWorkSpace = SampleWorkspace();
    program.app.SetWorkspaceFileName(path.c_str());
    ASSERT_TRUE(program.doc.SaveAll());
    const std::string before = ReadBytes(path);
    program.doc.GetWorkSpace()->SetName("changed");

    // A writer that fails half-way.
    program.doc.GetWorkSpace()->SetModified(TRUE);
    FailingAppInfo failing;
    program.view.appInfo = &failing;
    apptest::LogCapture log;
    ModalResponder told;
    told.Expect(ModalKind::Dialog, IDOK);
    EXPECT_FALSE(program.doc.SaveAll());
    EXPECT_NE(log.Lines().find("CVARDOManagerDoc::SaveAll - Failed to save all in file: " + path), std::string::npos);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_TRUE(program.doc.GetWorkSpace()->IsModified());

    // A folder that cannot be written (the super-user writes anywhere).
    if (geteuid() == 0)
        return;
    program.view.appInfo = nullptr;
    ASSERT_EQ(chmod(folder.Path().c_str(), 0500), 0);
    told.Expect(ModalKind::Dialog, IDOK);
    EXPECT_FALSE(program.doc.SaveAll());
    chmod(folder.Path().c_str(), 0700);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_TRUE(program.doc.GetWorkSpace()->IsModified());
}

TEST_F(WorkspaceFileTest, SavingWithoutFileNameWritesNothing) {
    program.doc.m_pWorkSpace = SampleWorkspace();
    program.app.SetWorkspaceFileName("");
    apptest::LogCapture log;
    ModalResponder told;
    told.Expect(ModalKind::Dialog, IDOK);
    EXPECT_FALSE(program.doc.SaveAll());
    EXPECT_NE(log.Lines().find("CVARDOManagerDoc::SaveAll - Invalid file name"), std::string::npos);
    EXPECT_TRUE(program.doc.GetWorkSpace()->IsModified());
}

TEST_F(WorkspaceFileTest, AFileThatIsNoCompleteWorkspaceFileOpensNothingAndSaysWhich) {
    struct Case {
        const char* name;
        const char* content;
        const char* parserLine; // in the log, when the parser has one
    };
    const Case cases[] = {
        {"cut.tbq", "<?xml version=\"1.0\"?>\n<Device_Manager>\n<WORKSPACE ID=\"W\"><NAME>cut", " line "},
        {"malformed.tbq",
         "<?xml version=\"1.0\"?>\n<Device_Manager>\n<WORKSPACE ID=\"W\"></PROJECT>\n</Device_Manager>", " line 3"},
        {"other-root.tbq", "<?xml version=\"1.0\"?>\n<CONFIG><WORKSPACE ID=\"W\"/></CONFIG>\n", nullptr},
    };
    for (const Case& c : cases) {
        const std::string path = Path(c.name);
        WriteBytes(path, c.content);
        apptest::LogCapture log;
        ModalResponder responder;
        responder.Expect(ModalKind::Dialog, IDOK);
        EXPECT_FALSE(OpenFile(path)) << c.name;
        EXPECT_EQ(program.doc.GetWorkSpace(), nullptr) << c.name;
        const std::string lines = log.Lines();
        EXPECT_NE(lines.find("CVARDOManagerDoc::Open - error reading " + path), std::string::npos) << c.name;
        if (c.parserLine != nullptr) {
            EXPECT_NE(lines.find(path + c.parserLine), std::string::npos) << lines;
        }
        EXPECT_EQ(program.frame.projectTree.log.Count("UpdateTreeView"), 0);
    }
}

TEST_F(WorkspaceFileTest, AMissingFileIsLoggedWithoutDialog) {
    apptest::LogCapture log;
    EXPECT_FALSE(OpenFile(Path("missing.tbq")));
    EXPECT_NE(log.Lines().find("CVARDOManagerDoc::Open - file not found " + Path("missing.tbq")), std::string::npos);
}

} // namespace
