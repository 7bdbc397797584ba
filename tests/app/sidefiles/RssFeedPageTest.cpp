// The RSS feed page in a property sheet offscreen, and its text pane: the test fetch against a
// TCP server on loopback made here (what goes out, the reply shown wrapped, a silent server, a
// closed port, the stop after 1 MiB), the host taken from the request, the cycle's range check,
// and the pane's wrapping and token marks.
#include "RssFeedPageTestSupport.h"
#include "UiTestProgram.h"

#include "app/ui/sidefiles/CNYX_RSSFeedConfigPropPage.h"
#include "app/ui/sidefiles/CNyx_RssFeedView.h"
#include "app/ui/Resource.h"

#include "AppTestSupport.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "com/ComApi.h"
#include "controls/grid/TroviListX_i.h"
#include "win/Clock.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace {

using afxwin::testing::ModalResponder;
using feedtest::Click;
using feedtest::Text;
using feedtest::Type;

// One connection on a loopback port: it records the request up to the blank line, then sends
// `reply` and either closes or stays silent until it is told to stop.
class FeedServer {
public:
    // What follows the reply: Close ends the connection, StaySilent keeps it open without sending,
    // and Flood sends on until the client hangs up or the server is destroyed.
    enum class After { Close, StaySilent, Flood };

    // Binding with port 0 lets the system pick a free port, which getsockname then reports. The
    // socket is already listening when the constructor returns, so a client can connect even if
    // the thread has not reached accept yet.
    FeedServer(std::string reply, After after) : m_reply(std::move(reply)), m_after(after) {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        ::listen(m_listener, 1);
        // Started last, because Serve uses the listener and the reply at once.
        m_thread = std::thread([this] { Serve(); });
    }
    ~FeedServer() {
        // The flag ends the loop after the reply, and the shutdown wakes an accept still waiting
        // because no client ever came. The listener is closed only after the join, so the thread
        // cannot use a descriptor that is already closed.
        m_stop = true;
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }
    int Port() const { return m_port; }
    std::string Request() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_request;
    }

private:
    void Serve() {
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            return;
        std::string request;
        char buffer[512];
        // A request may arrive in several pieces, so the search runs over all that has been
        // collected; a blank line split between two reads is still found. If the client closes or
        // the read fails first, the part received so far is kept.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<size_t>(got));
        }
        {
            // The request is stored before the reply goes out, so a client that has received the
            // reply finds it complete in Request(). The lock is released again before the send,
            // which may block.
            std::lock_guard<std::mutex> lock(m_lock);
            m_request = request;
        }
        ::send(client, m_reply.data(), m_reply.size(), MSG_NOSIGNAL);
        const std::string chunk(4096, 'x');
        while (!m_stop && m_after != After::Close) {
            if (m_after == After::Flood) {
                // Fails once the page has closed its end, which is the normal end of a flood.
                // MSG_NOSIGNAL turns the broken connection into an error return; without it
                // SIGPIPE would end the whole test program.
                if (::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL) < 0)
                    break;
            } else {
                // A short sleep keeps the wait cheap while the destructor's join is held up by
                // about 20 ms at most.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        ::close(client);
    }

    std::string m_reply;
    After m_after;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    // Guards m_request, which the server thread writes and the test thread reads.
    std::mutex m_lock;
    std::string m_request;
    std::thread m_thread;
};

// A port nothing listens on.
int ClosedPort() {
    // The socket is bound to find a free port number but never listens, and is closed before the
    // number is returned, so a connection attempt there is refused.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

// Contains no line break of its own, so each one found in the pane was put in by the wrapping.
const char kReply[] = "<rss><channel><temp>21.5</temp><hum>40</hum><wind>3</wind></channel></rss>";

// The page in a sheet, handed to `drive` while the sheet runs; `more` queues further answers.
void RunPage(const feedtest::PageDrive& drive, const feedtest::MoreAnswers& more = nullptr) {
    // No application object of the program: its own configuration folder would hide the
    // build's registration of the grid control. The page then logs the missing document.
    CoInitialize(nullptr);
    {
        // The inner block destroys the page, and with it the controls it holds, before
        // CoUninitialize runs.
        CNYX_RSSFeedConfigPropPage page;
        feedtest::RunPage(page, drive, more);
    }
    CoUninitialize();
}

TEST(RssFeedPage, LesenSendsTheRequestAndShowsTheWrappedReply) {
    FeedServer server(kReply, FeedServer::After::Close);
    RunPage([&](CNYX_RSSFeedConfigPropPage& page, HWND h) {
        EXPECT_EQ(Text(h, IDC_NYX_RSSFEED_CYCLE), "0");
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(h, IDC_NYX_RSSFEED_READ))) << "no device connection";
        Type(h, IDC_NYX_RSSFEED_REQUEST, "/weather/feed.xml");
        Type(h, IDC_NYX_RSSFEED_HOST, ("127.0.0.1:" + std::to_string(server.Port())).c_str());
        Click(h, IDC_NYX_RSSFEED_TEST);
        // The request line has no protocol version, only the path followed by a blank, and the
        // blank line comes directly after it. The click returns when the fetch is over, so the
        // request can be compared right away.
        EXPECT_EQ(server.Request(), "GET /weather/feed.xml \r\n\r\n");
        // The fetched text is kept as received; only the pane's copy is wrapped. Removing the line
        // breaks from the shown text must therefore give the reply back.
        EXPECT_STREQ(page.GetFetchedText().getstr(), kReply);
        // The pane shows the reply with line breaks after the closing tags, nothing else changed.
        std::string shown = page.GetTextPane().GetDisplayText().getstr();
        EXPECT_NE(shown.find("</temp>\n"), std::string::npos) << shown;
        std::string joined = shown;
        std::erase(joined, '\n');
        EXPECT_EQ(joined, kReply);
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(h, IDC_NYX_RSSFEED_TEST)));
        uitest::Shot(::GetParent(h), "CNYX_RSSFeedConfigPropPage_fetched");
    });
}

TEST(RssFeedPage, ASilentServerEndsTheTestASecondAfterItsLastData) {
    FeedServer server(kReply, FeedServer::After::StaySilent);
    RunPage([&](CNYX_RSSFeedConfigPropPage& page, HWND h) {
        Type(h, IDC_NYX_RSSFEED_REQUEST, "/feed");
        Type(h, IDC_NYX_RSSFEED_HOST, ("127.0.0.1:" + std::to_string(server.Port())).c_str());
        const auto start = std::chrono::steady_clock::now();
        Click(h, IDC_NYX_RSSFEED_TEST);
        const auto took = std::chrono::steady_clock::now() - start;
        // The server keeps the connection open until it is destroyed, so the click can only return
        // through the page's own time limit. The lower bound leaves 100 ms of slack below the
        // second; the upper one allows for a slow machine.
        EXPECT_GE(took, std::chrono::milliseconds(900));
        EXPECT_LT(took, std::chrono::milliseconds(5000));
        EXPECT_STREQ(page.GetFetchedText().getstr(), kReply);
    });
}

TEST(RssFeedPage, TheTestStopsAfterAMebibyteAndKeepsWhatCame) {
    FeedServer server("<rss>", FeedServer::After::Flood);
    apptest::LogCapture log;
    RunPage([&](CNYX_RSSFeedConfigPropPage& page, HWND h) {
        Type(h, IDC_NYX_RSSFEED_REQUEST, "/endless");
        Type(h, IDC_NYX_RSSFEED_HOST, ("127.0.0.1:" + std::to_string(server.Port())).c_str());
        Click(h, IDC_NYX_RSSFEED_TEST);
        const long length = page.GetFetchedText().laenge();
        // The page may pass the limit by part of the last piece it received, so the length is
        // checked against a range: at least the limit, and less than 1500 bytes above it.
        EXPECT_GE(length, CNYX_RSSFeedConfigPropPage::kMaxFetchBytes);
        EXPECT_LT(length, CNYX_RSSFeedConfigPropPage::kMaxFetchBytes + 1500);
        EXPECT_EQ(std::string(page.GetFetchedText().getstr(), 5), "<rss>");
    });
    EXPECT_NE(log.Lines().find("CNYX_RSSFeedConfigPropPage::OnBnClickedButtonTest - stopped after"), std::string::npos);
}

TEST(RssFeedPage, AClosedPortShowsTheSocketErrorAndKeepsThePane) {
    // The port is determined before the page opens, and the one queued answer is for the message
    // box that reports the failed connect.
    const int port = ClosedPort();
    RunPage(
        [&](CNYX_RSSFeedConfigPropPage& page, HWND h) {
            Type(h, IDC_NYX_RSSFEED_REQUEST, "/feed");
            Type(h, IDC_NYX_RSSFEED_HOST, ("127.0.0.1:" + std::to_string(port)).c_str());
            Click(h, IDC_NYX_RSSFEED_TEST);
            EXPECT_EQ(page.GetFetchedText().laenge(), 0);
            EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(h, IDC_NYX_RSSFEED_TEST)));
        },
        [](ModalResponder& responder) { responder.ExpectMessageBox(IDOK, "Connect"); });
}

TEST(RssFeedPage, ARequestWithItsAddressFillsAnEmptyHostField) {
    RunPage([&](CNYX_RSSFeedConfigPropPage&, HWND h) {
        struct Case {
            const char* request;
            const char* host; // already in the field
            const char* expected;
        };
        const Case cases[] = {
            {"HTTP://wetter.example.org/rss/feed.xml", "", "wetter.example.org"},
            {"http://wetter.example.org/rss", "10.0.0.1", "10.0.0.1"}, // a host stays
            {"http:///x/feed.xml", "", ""},                            // no host between
            {"ftp://wetter.example.org/rss", "", ""},
            {"http://a.b/", "", "a.b"},
            {"http://a/", "", ""}, // ten characters or fewer
        };
        for (const Case& c : cases) {
            // All cases share one page, so the host is typed anew each time, even when empty;
            // otherwise the host found in one case would stay and block the next.
            Type(h, IDC_NYX_RSSFEED_HOST, c.host);
            Type(h, IDC_NYX_RSSFEED_REQUEST, c.request);
            ::SendMessage(h, WM_COMMAND, MAKELONG(IDC_NYX_RSSFEED_REQUEST, EN_KILLFOCUS),
                          reinterpret_cast<LPARAM>(::GetDlgItem(h, IDC_NYX_RSSFEED_REQUEST)));
            EXPECT_EQ(Text(h, IDC_NYX_RSSFEED_HOST), c.expected) << c.request;
        }
    });
}

TEST(RssFeedPage, AMinuteCycleOutsideAByteIsRefusedByTheDataExchange) {
    RunPage(
        [&](CNYX_RSSFeedConfigPropPage& page, HWND h) {
            Type(h, IDC_NYX_RSSFEED_CYCLE, "255");
            // 255 is the largest value a byte holds and passes without a message. 300 would turn
            // into 44 if it were cut to a byte, so it has to be refused, and that refusal uses up
            // the one queued answer.
            EXPECT_TRUE(page.UpdateData(TRUE));
            Type(h, IDC_NYX_RSSFEED_CYCLE, "300");
            EXPECT_FALSE(page.UpdateData(TRUE));
        },
        [](ModalResponder& responder) { responder.ExpectMessageBox(IDOK); });
}

// The pane alone, on a host window.
class RssFeedView : public ::testing::Test {
protected:
    void SetUp() override {
        m_host.CreateEx(0, nullptr, "Feed", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 500, 400, nullptr, nullptr);
        ASSERT_TRUE(m_pane.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | WS_VSCROLL,
                                  CRect(5, 5, 405, 305), &m_host, IDC_NYX_RSSFEED_TEXT));
        // Comes after Create because the font is set on an existing window.
        m_pane.InitFont();
    }
    void TearDown() override { m_host.DestroyWindow(); }

    QColor BackgroundAt(long position) {
        auto* edit = qobject_cast<QTextEdit*>(afxwin::testing::WidgetOf(m_pane.m_hWnd));
        // The window's widget may be the text edit itself or a widget around it; both are handled.
        if (edit == nullptr)
            edit = afxwin::testing::WidgetOf(m_pane.m_hWnd)->findChild<QTextEdit*>();
        QTextCursor cursor(edit->document());
        // The format of a cursor is that of the character before it, so the cursor goes one
        // further: for a token at position 1, as in "<temp>", it stands at 2 and reports the
        // format of the "t".
        cursor.setPosition(static_cast<int>(position) + 1);
        return cursor.charFormat().background().color();
    }

    CWnd m_host;
    CNyx_RssFeedView m_pane;
};

TEST_F(RssFeedView, LongLinesBreakWithinTheirLengthAndNothingIsLost) {
    const int length = m_pane.CharactersPerLine();
    // Too small a line length would make the checks below meaningless.
    ASSERT_GT(length, 10);
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "wort" + std::to_string(i) + " ";
    // A run three lines long without a blank forces breaks inside a word, while the 40 words
    // before it can be broken at their blanks. The text has no line break of its own, so deleting
    // all of them must restore it.
    text += std::string(3 * length, 'z');
    m_pane.SetFeedText(zuk::DString(text.c_str()));
    const std::string shown = m_pane.GetDisplayText().getstr();
    std::istringstream lines(shown);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_LE(static_cast<int>(line.size()), length + 1) << line;
    // The run alone needs three lines even at length + 1 characters each, and the words before it
    // add at least one more.
    EXPECT_GT(count, 3);
    std::string joined = shown;
    std::erase(joined, '\n');
    EXPECT_EQ(joined, text);
}

TEST_F(RssFeedView, TokensAreMarkedInOrderAndTheFirstMissingOneIsReported) {
    m_pane.SetFeedText(zuk::DString("<temp>21.5</temp><hum>40</hum><wind>3</wind>"));
    const std::string shown = m_pane.GetDisplayText().getstr();
    CStringArray tokens;
    tokens.Add("temp");
    tokens.Add("rain");
    tokens.Add("wind");
    CArray<COLORREF, COLORREF> colours;
    colours.Add(RGB(127, 255, 212));
    colours.Add(RGB(245, 245, 220));
    // The result is the index of the first token not found, here "rain" at 1. Marking stops there:
    // "temp" before it keeps its colour and "wind" after it gets none, although the text contains
    // it.
    EXPECT_EQ(m_pane.HighlightTokens(tokens, colours), 1);
    EXPECT_EQ(BackgroundAt(static_cast<long>(shown.find("temp"))), QColor(127, 255, 212));
    EXPECT_NE(BackgroundAt(static_cast<long>(shown.find("wind"))), QColor(245, 245, 220));
    // Marked again, the earlier marks go first.
    tokens.RemoveAt(1);
    tokens.SetAt(0, "hum");
    // The list is now "hum", "wind", and a colour belongs to the place in the list, so "hum" gets
    // the one "temp" had before. A result of -1 means that every token was found.
    EXPECT_EQ(m_pane.HighlightTokens(tokens, colours), -1);
    EXPECT_NE(BackgroundAt(static_cast<long>(shown.find("temp"))), QColor(127, 255, 212));
    EXPECT_EQ(BackgroundAt(static_cast<long>(shown.find("hum"))), QColor(127, 255, 212));
    EXPECT_EQ(BackgroundAt(static_cast<long>(shown.find("wind"))), QColor(245, 245, 220));
    uitest::Shot(m_host.m_hWnd, "CNyx_RssFeedView_marked");
    CStringArray none;
    // With no tokens nothing can be missing, so an empty list gives -1 as well.
    EXPECT_EQ(m_pane.HighlightTokens(none, colours), -1);
}

} // namespace
