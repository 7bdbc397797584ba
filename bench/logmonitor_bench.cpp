// Log monitor: three senders write numbered lines in the logger's layout through real sockets
// into the monitor's receiver, document and view; lines per second until the view holds every
// line (goal: 150,000 lines per second, none lost). Beside it the floor: the same shown text put
// into a bare Qt text edit in one insert and painted ("x_floor": the monitor's time over the
// floor's).
#include "CMainFrame.h"
#include "CZukVediduzUdororeApp.h"
#include "CZukVediduzUdororeDoc.h"
#include "CZukVediduzUdororeView.h"
#include "Resource.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWinThread.h"
#include "zukcommon/CMonitor.h"
#include "zukcommon/CRegistryKey.h"

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kPipe = "BenchMonitor";
constexpr int kSenders = 3;
constexpr int kLinesPerSender = 10000;

std::string TextOf(int sender, int n) {
    return "sender " + std::to_string(sender) + " line " + std::to_string(n);
}

// The characters the view holds once every line is shown: time and level columns, text, CR LF.
long ShownLength() {
    long length = 0;
    for (int s = 0; s < kSenders; ++s)
        for (int n = 0; n < kLinesPerSender; ++n)
            length += 9 + 10 + static_cast<long>(TextOf(s, n).size()) + 2;
    return length;
}

// Sends `count` lines through a connection of its own; false when the monitor cannot be reached.
bool SendLines(int sender, int count) {
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    const std::string path = zuk::CMonitor::SocketPath(kPipe);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    bool sent = true;
    for (int n = 0; n < count && sent; ++n) {
        const std::string line =
            "17.12.2026 11:05:49 0471" + std::to_string(sender) + " INFO:     " + TextOf(sender, n);
        sent = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
    }
    ::close(fd);
    return sent;
}

// Seconds for the floor above.
double BareTextEditSeconds(const QTextEdit& like) {
    QString lines;
    for (int n = 0; n < kSenders * kLinesPerSender; ++n)
        lines += QString::fromStdString("11:05:49 INFO:     " + TextOf(n % kSenders, n / kSenders) + "\n");
    QTextEdit edit;
    edit.setUndoRedoEnabled(false);
    edit.setLineWrapMode(like.lineWrapMode());
    edit.setFont(like.font());
    edit.document()->setDefaultFont(like.document()->defaultFont());
    edit.resize(like.size());
    edit.show();
    const auto start = std::chrono::steady_clock::now();
    QTextCursor(edit.document()).insertText(lines);
    edit.repaint();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ThreeSendersIntoTheView(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string runtime = (folder.path() + "/runtime").toStdString();
    ::mkdir(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder.path() + "/config").toStdString().c_str(), 1);
    zuk::CRegistryKey::set_BaseKey("Software\\BRELVIN\\ZQ");
    zuk::CRegistryKey("Monitoring").set("WindowName", kPipe);
    auto app = std::make_unique<CZukVediduzUdororeApp>();
    if (!app->InitInstance()) {
        state.SkipWithError("the monitor did not start");
        return;
    }
    CMainFrame* frame = app->MainFrame();
    auto* document = dynamic_cast<CZukVediduzUdororeDoc*>(frame->GetActiveDocument());
    auto* view = dynamic_cast<CZukVediduzUdororeView*>(frame->GetActiveView());
    document->SetMessageBufferSize(CZukVediduzUdororeDoc::kMaxBufferSize);
    const int total = kSenders * kLinesPerSender;
    const auto* shownIn = qobject_cast<QTextEdit*>(afxwin::testing::WidgetOf(view->GetRichEditCtrl().m_hWnd));
    const long expected = ShownLength();
    long lines = 0;
    for (auto _ : state) {
        frame->SendMessage(WM_COMMAND, ID_CLEAR_MESSAGES, 0);
        std::vector<std::thread> senders;
        std::atomic<bool> reached{true};
        std::atomic<int> finished{0};
        for (int s = 0; s < kSenders; ++s)
            senders.emplace_back([s, &reached, &finished] {
                if (!SendLines(s, kLinesPerSender))
                    reached = false;
                ++finished;
            });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The view takes the lines over as fast as it can while they come (the refresh command
        // rather than the 310 ms tick); once every sender is done, it is checked for all of them.
        bool shown = false;
        while (!shown && std::chrono::steady_clock::now() < deadline) {
            AfxPeekAndPump();
            const bool allSent = finished.load() == kSenders;
            frame->SendMessage(WM_COMMAND, ID_REFRESH, 0);
            shown = allSent && view->GetRichEditCtrl().GetTextLength() == expected;
        }
        for (std::thread& sender : senders)
            sender.join();
        if (!reached || !shown) {
            state.SkipWithError("lines were lost");
            break;
        }
        lines += total;
    }
    state.counters["lines_per_second"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
    if (lines > 0)
        state.counters["x_floor"] =
            benchmark::Counter(BareTextEditSeconds(*shownIn) * static_cast<double>(lines) / total,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    frame->SendMessage(WM_CLOSE);
    AfxPeekAndPump();
    app->ExitInstance();
}

BENCHMARK(ThreeSendersIntoTheView)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
