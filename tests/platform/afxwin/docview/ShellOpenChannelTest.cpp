// A later start's command handed to the first instance: taken and carried out on the UI thread
// after the answer, refused while the program cannot take it (the later start gives up at its
// deadline), and nobody listening.
#include "afxwin/docview/ShellOpenChannel.h"

#include <QCoreApplication>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

QCoreApplication& Application() {
    static int argc = 1;
    static char name[] = "shell_open_channel_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

// Sends from a thread of its own while this (UI) thread handles the channel's work.
bool SendWhilePumping(const std::string& name, const std::string& command, int deadlineMs) {
    auto sent =
        std::async(std::launch::async, [&] { return afxwin::ShellOpenChannel::Send(name, command, deadlineMs); });
    while (sent.wait_for(10ms) != std::future_status::ready)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return sent.get();
}

TEST(ShellOpenChannel, ATakenCommandRunsAfterTheAnswerAndARefusedOneNever) {
    Application();
    bool accepting = true;
    std::vector<std::string> executed;
    afxwin::ShellOpenChannel channel("shell-open-test");
    ASSERT_TRUE(channel.Listen([&](const std::string&) { return accepting; },
                               [&](const std::string& command) { executed.push_back(command); }));
    EXPECT_TRUE(SendWhilePumping("shell-open-test", "[open(\"/tmp/a b.tbq\")]", 5000));
    EXPECT_EQ(executed, std::vector<std::string>{"[open(\"/tmp/a b.tbq\")]"});

    accepting = false;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(SendWhilePumping("shell-open-test", "[open(\"/tmp/c.tbq\")]", 300));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    EXPECT_EQ(executed.size(), 1u);
}

TEST(ShellOpenChannel, NobodyListeningIsNotTakenAndANameIsFreeAgainOnlyOnceItsListenerEnded) {
    Application();
    EXPECT_FALSE(SendWhilePumping("shell-open-nobody", "[open(\"/tmp/x.tbq\")]", 200));
    {
        afxwin::ShellOpenChannel first("shell-open-again");
        ASSERT_TRUE(first.Listen([](const std::string&) { return true; }, [](const std::string&) {}));
    }
    afxwin::ShellOpenChannel second("shell-open-again");
    EXPECT_TRUE(second.Listen([](const std::string&) { return true; }, [](const std::string&) {}));
    // A live one's name is not taken over.
    afxwin::ShellOpenChannel third("shell-open-again");
    EXPECT_FALSE(third.Listen([](const std::string&) { return false; }, [](const std::string&) {}));
    EXPECT_TRUE(SendWhilePumping("shell-open-again", "[open(\"/tmp/y.tbq\")]", 5000));
}

} // namespace
