// Finding and ending processes by their program's file name, with real child processes.
#include "AppTestSupport.h"
#include "Wait.h"

#include "app/core/CVARDOProcessDiagnostic.h"
#include "win/Process.h"
#include "win/Synch.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ProcessesTest : public testing::Test {
protected:
    void SetUp() override {
        // A name that no other process has.
        m_name = "ZukChild" + std::to_string(getpid()) + "_" + std::to_string(std::random_device{}() % 100000) + ".bin";
    }
    void TearDown() override {
        for (pid_t child : m_children) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    }

    // A child that runs the system's sleep under the given program file name.
    pid_t Start(const std::string& name) {
        const fs::path program = m_folder.Path(name);
        if (!fs::exists(program))
            fs::copy_file("/bin/sleep", program);
        const pid_t child = ::fork();
        if (child == 0) {
            ::execl(program.c_str(), name.c_str(), "600", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        m_children.push_back(child);
        // The child runs its program once /proc shows it under the new name.
        testsupport::WaitUntil([&] { return win::ProcessExecutableName(static_cast<DWORD>(child)) == name; },
                               std::chrono::seconds(10));
        return child;
    }

    // Reaps the child; false when it does not end before the deadline.
    bool Ended(pid_t child, int& signal) {
        int status = 0;
        if (!testsupport::WaitUntil([&] { return ::waitpid(child, &status, WNOHANG) == child; },
                                    std::chrono::seconds(10)))
            return false;
        std::erase(m_children, child);
        signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        return true;
    }

    apptest::TempFolder m_folder{"app-processes"};
    std::string m_name;
    std::vector<pid_t> m_children;
    CVARDOProcessDiagnostic m_diagnostic;
};

TEST_F(ProcessesTest, FindsChildrenByTheirProgramsFileName) {
    EXPECT_FALSE(m_diagnostic.IsInProcess(m_name.c_str()));
    const pid_t first = Start(m_name);
    const pid_t second = Start(m_name);
    std::vector<DWORD> ids;
    ASSERT_TRUE(m_diagnostic.GetProcessIDs(m_name.c_str(), ids));
    std::sort(ids.begin(), ids.end());
    std::vector<DWORD> expected{static_cast<DWORD>(first), static_cast<DWORD>(second)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected);

    std::string lower = m_name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(m_diagnostic.IsInProcess(lower.c_str()));
    EXPECT_FALSE(m_diagnostic.IsInProcess(m_name.substr(0, m_name.size() - 4).c_str()));
    EXPECT_FALSE(m_diagnostic.IsInProcess(m_folder.Path(m_name).c_str()));
    EXPECT_TRUE(m_diagnostic.IsInProcessWithId(m_name.c_str(), static_cast<DWORD>(first)));
    EXPECT_FALSE(m_diagnostic.IsInProcessWithId(m_name.c_str(), static_cast<DWORD>(getpid())));
}

TEST_F(ProcessesTest, EndsEveryProcessOfTheNameAndNoOther) {
    const pid_t first = Start(m_name);
    const pid_t second = Start(m_name);
    const std::string otherName = "Other" + m_name;
    const pid_t other = Start(otherName);

    EXPECT_TRUE(m_diagnostic.TerminatedAllProcessesWithName(m_name.c_str()));
    for (pid_t child : {first, second}) {
        int signal = 0;
        ASSERT_TRUE(Ended(child, signal)) << child;
        EXPECT_EQ(signal, SIGKILL);
    }
    EXPECT_FALSE(m_diagnostic.IsInProcess(m_name.c_str()));
    EXPECT_TRUE(m_diagnostic.IsInProcessWithId(otherName.c_str(), static_cast<DWORD>(other)));
    EXPECT_TRUE(m_diagnostic.TerminatedAllProcessesWithName("NoProcessHasThisName.bin"));
}

// Short-lived processes start and end all the time while the snapshots walk the process list:
// each that ends during a walk is left out, and no walk fails.
TEST_F(ProcessesTest, ProcessesThatEndDuringTheWalkAreSkipped) {
    const pid_t named = Start(m_name);
    for (int i = 0; i < 2; ++i) {
        const pid_t churn = ::fork();
        if (churn == 0)
            for (;;) {
                const pid_t child = ::fork();
                if (child == 0)
                    ::_exit(0);
                if (child > 0)
                    ::waitpid(child, nullptr, 0);
            }
        m_children.push_back(churn);
    }
    int failed = 0;
    for (int walk = 0; walk < 100; ++walk) {
        std::vector<DWORD> ids;
        if (!m_diagnostic.GetProcessIDs(m_name.c_str(), ids) || ids != std::vector<DWORD>{static_cast<DWORD>(named)})
            ++failed;
    }
    EXPECT_EQ(failed, 0) << "of 100 walks";
}

TEST_F(ProcessesTest, ProcessHandlesTellRunningFromEnded) {
    const pid_t child = Start(m_name);
    const HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, TRUE, static_cast<DWORD>(child));
    ASSERT_NE(process, nullptr);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeProcess(process, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    ASSERT_TRUE(TerminateProcess(process, 1));
    // Ended but not reaped: the snapshot leaves it out and the handle gives its end.
    testsupport::WaitUntil([&] { return win::ProcessState(static_cast<DWORD>(child)) == 'Z'; },
                           std::chrono::seconds(10));
    EXPECT_FALSE(m_diagnostic.IsInProcess(m_name.c_str()));
    ASSERT_TRUE(GetExitCodeProcess(process, &code));
    EXPECT_EQ(code, 128u + SIGKILL);
    EXPECT_EQ(OpenProcess(PROCESS_ALL_ACCESS, FALSE, static_cast<DWORD>(child)), nullptr);
    CloseHandle(process);
    int signal = 0;
    EXPECT_TRUE(Ended(child, signal));
}

} // namespace
