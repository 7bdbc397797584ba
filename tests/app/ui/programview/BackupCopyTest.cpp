// The timer's backup copy of a workspace of many projects: made a few projects at a time while the
// window serves its messages, written whole on a thread of its own, dropped when the projects
// change under it, and under every fault of the disk the old copy whole or the new one.
#include "ProgramDeviceFixture.h"

#include "AppTestSupport.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/CVARDOProject.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/programview/CVARDOBackupWriter.h"
#include "win/Clock.h"
#include "win/ReplaceFileContent.h"

#include <QTimer>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace programviewtest {
namespace {

constexpr int kProjects = 60;

std::string Content(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteContent(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// The names in `folder` other than `kept`.
std::vector<std::string> OthersIn(const std::string& folder, const std::string& kept) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != kept)
            names.push_back(entry.path().filename().string());
    return names;
}

class BackupCopy : public ProgramDeviceFixture {
protected:
    void SetUp() override {
        ProgramDeviceFixture::SetUp();
        app.WriteProfileString("Settings", "SaveBackupDirectory", Folder().c_str());
        WriteSetting("SaveProgramsBackupCopy", 0);
        for (int number = 1; number <= kProjects; ++number) {
            auto* project = new CVARDOProject;
            CString text;
            text.Format("P%03i", number);
            project->SetId(text);
            text.Format("Liegenschaft %i", number);
            project->SetName(text);
            ASSERT_TRUE(doc.m_pWorkSpace->AddProject(project));
        }
        win::Clock::SetScale(500.0); // the timer's minute passes in an eighth of a second
    }
    void TearDown() override {
        for (const win::ReplaceStep step :
             {win::ReplaceStep::Create, win::ReplaceStep::Write, win::ReplaceStep::Rename})
            win::InjectReplaceFault(step, 0);
        ProgramDeviceFixture::TearDown();
    }

    std::string Folder() const { return copies.Path("backup"); }
    std::string CopyPath() const { return Folder() + "/WorkspaceBackup.TBQ"; }
    std::string DocumentText() {
        std::string text;
        EXPECT_TRUE(doc.SaveAllInString(text));
        return text;
    }
    bool CopyIs(const std::string& content) {
        return afxwin::testing::RunUntil([&] { return Content(CopyPath()) == content && !view->IsBackupUnderWay(); },
                                         10000);
    }

    apptest::TempFolder copies{"backup-copies"};
};

TEST_F(BackupCopy, IsMadeWhileTheWindowServesItsMessagesAndIsTheDocumentsTextWhole) {
    int servedWhileMade = 0;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&] { servedWhileMade += view->IsBackupUnderWay() ? 1 : 0; });
    other.start(0);
    view->StartSaveBackupTimer();
    ASSERT_TRUE(CopyIs(DocumentText()));
    other.stop();
    EXPECT_GT(servedWhileMade, 1) << "the window waited for the whole copy";
    EXPECT_NE(Content(CopyPath()).find("Liegenschaft 60"), std::string::npos);
}

TEST_F(BackupCopy, ProjectsChangedWhileItIsMadeDropItAndTheNextTickCopiesTheWorkspaceAsItIsThen) {
    WriteContent(CopyPath(), "old copy");
    view->StartSaveBackupTimer();
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return view->IsBackupUnderWay(); }, 10000));
    ASSERT_TRUE(doc.m_pWorkSpace->RemoveProjectWithId("P030"));
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return !view->IsBackupUnderWay(); }, 10000));
    EXPECT_EQ(Content(CopyPath()), "old copy") << "a copy of the projects before and after the change was written";
    ASSERT_TRUE(CopyIs(DocumentText()));
    EXPECT_EQ(Content(CopyPath()).find("Liegenschaft 30<"), std::string::npos);
}

// No permission, a full disk, a failed rename: the old copy stays whole, no temporary file is
// left, the failure is logged and the copy is still owed; once the disk takes it, the next tick
// copies the workspace whole, though nothing changed since.
TEST_F(BackupCopy, AFaultOfTheDiskKeepsTheOldCopyWholeAndTheNextTickCopiesItAgain) {
    const struct {
        win::ReplaceStep step;
        int error;
    } faults[] = {
        {win::ReplaceStep::Create, EACCES}, {win::ReplaceStep::Write, ENOSPC}, {win::ReplaceStep::Rename, EIO}};
    for (const auto& fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault.step));
        WriteContent(CopyPath(), "old copy");
        app.SetLastTickToZero();
        win::InjectReplaceFault(fault.step, fault.error);
        apptest::LogCapture log;
        view->StartSaveBackupTimer();
        // The first copy made and its write ended.
        bool made = false;
        ASSERT_TRUE(afxwin::testing::RunUntil(
            [&] {
                made = made || view->IsBackupUnderWay();
                return made && !view->IsBackupUnderWay();
            },
            10000));
        view->StopSaveBackupTimer();
        ASSERT_TRUE(afxwin::testing::RunUntil([&] { return !view->IsBackupUnderWay(); }, 10000));
        EXPECT_NE(log.Lines().find("Failed to save current workspace in file: " + CopyPath()), std::string::npos);
        EXPECT_FALSE(view->IsBackupCurrent()) << "a copy that failed counts as made";
        EXPECT_EQ(Content(CopyPath()), "old copy");
        EXPECT_TRUE(OthersIn(Folder(), "WorkspaceBackup.TBQ").empty());
        win::InjectReplaceFault(fault.step, 0);
        view->StartSaveBackupTimer();
        EXPECT_TRUE(CopyIs(DocumentText()));
        view->StopSaveBackupTimer();
        EXPECT_TRUE(view->IsBackupCurrent());
    }
}

// A backup folder that cannot be made (a file stands at its place): the failure is logged and the
// copy is owed; once the folder can be made, the next tick writes it, though nothing changed since.
TEST_F(BackupCopy, AFolderThatCannotBeMadeIsTriedAgainAtTheNextTick) {
    WriteContent(Folder(), "a file where the folder goes");
    app.SetLastTickToZero();
    apptest::LogCapture log;
    view->SaveBackup();
    EXPECT_NE(log.Lines().find("Failed to create backup directory: " + Folder()), std::string::npos);
    EXPECT_FALSE(view->IsBackupCurrent());
    std::filesystem::remove(Folder());
    view->StartSaveBackupTimer();
    EXPECT_TRUE(CopyIs(DocumentText()));
    view->StopSaveBackupTimer();
}

// A process killed while its writer writes the copy leaves the old copy whole; what it began
// goes at the next start of a writer in that folder.
TEST(BackupWriterKilled, TheOldCopyStaysWholeAndTheBeginningGoesLater) {
    apptest::TempFolder folder("backup-killed");
    const std::string path = folder.Path("WorkspaceBackup.TBQ");
    WriteContent(path, "old copy");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CVARDOBackupWriter writer;
        // Large enough that the kill meets it on its way to the disk.
        writer.Write(path.c_str(), std::vector<std::string>(512, std::string(std::size_t{1} << 20, 'x')),
                     "killed copy");
        writer.Wait(INFINITE);
        ::_exit(0);
    }
    const bool begun =
        afxwin::testing::RunUntil([&] { return OthersIn(folder.Path(), "WorkspaceBackup.TBQ").size() == 1; }, 10000);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(begun) << "the writer did not begin";
    EXPECT_TRUE(WIFSIGNALED(status)) << "the copy was written before the kill";
    EXPECT_EQ(Content(path), "old copy");
    win::RemoveLeftoverTemporaries(folder.Path());
    EXPECT_TRUE(OthersIn(folder.Path(), "WorkspaceBackup.TBQ").empty());
    CVARDOBackupWriter writer;
    ASSERT_TRUE(writer.Write(path.c_str(), {"new ", "copy"}, "copy"));
    ASSERT_TRUE(writer.Wait(10000));
    EXPECT_EQ(Content(path), "new copy");
}

// One copy at a time: a second one while the first is on its way is refused, and the writer's
// end waits for the first to be on the disk whole.
TEST(BackupWriterEnd, TakesNoSecondCopyWhileOneIsUnderWayAndItsEndWaitsForIt) {
    apptest::TempFolder folder("backup-end");
    const std::string path = folder.Path("WorkspaceBackup.TBQ");
    const std::vector<std::string> pieces(64, std::string(std::size_t{1} << 20, 'x'));
    {
        CVARDOBackupWriter writer;
        ASSERT_TRUE(writer.Write(path.c_str(), pieces, "first copy"));
        EXPECT_FALSE(writer.Write(path.c_str(), {"second copy"}, "second copy"));
    }
    EXPECT_EQ(std::filesystem::file_size(path), std::uintmax_t{64} << 20);
    EXPECT_TRUE(OthersIn(folder.Path(), "WorkspaceBackup.TBQ").empty());
}

} // namespace
} // namespace programviewtest
