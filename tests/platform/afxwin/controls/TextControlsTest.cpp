// The multi-line edit and the rich edit: lines, positions and scrolling as the window's messages
// count them, the limit, streams, character formats and colours, and the notifications the
// rich edit's event mask asks for, with EN_MSGFILTER dropping input.
#include "WindowText.h"
#include "NotifiedParent.h"
#include "afxwin/controls/CRichEditCtrl.h"
#include "afxwin/controls/RtfCodec.h"
#include "afxwin/testing/WindowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using afxwin::testing::SaveScreenshot;
using afxwin::testing::WidgetOf;
using controls_test::Notifications;
using controls_test::NotifiedParent;

constexpr UINT kText = 300;

QTextEdit* TextEditOf(const CWnd& control) {
    return qobject_cast<QTextEdit*>(WidgetOf(control.m_hWnd));
}

// Fifty lines "Zeile 00" … "Zeile 49", eight characters each.
CString FiftyLines() {
    std::string text;
    for (int line = 0; line < 50; ++line)
        text += (line > 0 ? "\r\n" : "") + std::string("Zeile ") + (line < 10 ? "0" : "") + std::to_string(line);
    return CString(text.c_str());
}

struct KindCase {
    const char* name;
    bool rich;
    int breakLength; // how many characters a line break counts for
};

class TextKinds : public ::testing::TestWithParam<KindCase> {
protected:
    void SetUp() override {
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL | ES_WANTRETURN;
        const CRect rect(5, 5, 300, 105);
        ASSERT_TRUE(GetParam().rich ? rich.Create(style, rect, &parent, kText)
                                    : plain.Create(style, rect, &parent, kText));
    }
    CEdit& Control() { return GetParam().rich ? rich : plain; }

    NotifiedParent parent;
    CEdit plain;
    CRichEditCtrl rich;
};

TEST_P(TextKinds, LinesAndPositionsCountLineBreaksAsTheKindDoes) {
    CEdit& edit = Control();
    edit.SetWindowText(FiftyLines());
    const int stride = 8 + GetParam().breakLength;
    EXPECT_EQ(edit.GetLineCount(), 50);
    EXPECT_EQ(edit.SendMessage(EM_GETLINECOUNT), 50);
    EXPECT_EQ(edit.LineIndex(3), 3 * stride);
    EXPECT_EQ(edit.LineIndex(50), -1);
    EXPECT_EQ(edit.LineFromChar(3 * stride + 2), 3);
    EXPECT_EQ(edit.LineLength(3 * stride), 8);
    char line[16] = {};
    EXPECT_EQ(edit.GetLine(12, line, sizeof line), 8);
    EXPECT_STREQ(line, "Zeile 12");

    edit.SetSel(3 * stride, 3 * stride + 8);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 3 * stride);
    EXPECT_EQ(end, 3 * stride + 8);
    edit.ReplaceSel("Neu\r\nzwei");
    EXPECT_EQ(edit.GetLineCount(), 51);
    edit.GetSel(start, end);
    EXPECT_EQ(start, 3 * stride + 8 + GetParam().breakLength - 1); // the caret after the insert

    EXPECT_EQ(edit.GetFirstVisibleLine(), 0);
    edit.LineScroll(10);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 10);
    edit.LineScroll(-4);
    EXPECT_EQ(edit.SendMessage(EM_GETFIRSTVISIBLELINE), 6);
    edit.LineScroll(-100);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 0);
}

TEST_P(TextKinds, LimitCutsInsertedTextAndReadOnlyKeepsTheText) {
    CEdit& edit = Control();
    edit.SendMessage(EM_LIMITTEXT, 5);
    edit.ReplaceSel("abcdefgh");
    EXPECT_STREQ(TextOf(edit), "abcde");
    EXPECT_NE(std::find(parent.seen.begin(), parent.seen.end(), controls_test::Notification{kText, EN_MAXTEXT}),
              parent.seen.end());
    QApplication::setActiveWindow(WidgetOf(parent.m_hWnd));
    edit.SetFocus();
    QTest::keyClicks(TextEditOf(edit), "xy"); // nothing more fits
    EXPECT_STREQ(TextOf(edit), "abcde");

    edit.SendMessage(EM_LIMITTEXT, 100);
    edit.SetReadOnly();
    EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
    QTest::keyClicks(TextEditOf(edit), "xy");
    EXPECT_STREQ(TextOf(edit), "abcde");
    edit.SetReadOnly(FALSE);
    QTest::keyClicks(TextEditOf(edit), "xy");
    EXPECT_EQ(TextOf(edit).GetLength(), 7);
}

// The window text's length, counted without making the text, is the length of the text got:
// line breaks as CR LF, a character outside the code page as one '?', a surrogate pair as one.
TEST_P(TextKinds, WindowTextLengthIsTheLengthOfTheText) {
    CEdit& edit = Control();
    edit.SetWindowText("ab\r\ncd");
    EXPECT_EQ(edit.GetWindowTextLength(), 6);
    edit.SetWindowText("");
    QApplication::clipboard()->setText(QString::fromUtf8("ab\ncd\n\xE2\x82\xAC \xE4\xB8\xAD\xF0\x9F\x98\x80\n"));
    QApplication::setActiveWindow(WidgetOf(parent.m_hWnd));
    edit.SetFocus();
    QTest::keyClick(TextEditOf(edit), Qt::Key_V, Qt::ControlModifier);
    EXPECT_STREQ(TextOf(edit), "ab\r\ncd\r\n\x80 ??\r\n");
    EXPECT_EQ(edit.GetWindowTextLength(), TextOf(edit).GetLength());
}

TEST_P(TextKinds, PasteTakesAsMuchAsTheLimitLetsIn) {
    CEdit& edit = Control();
    edit.SendMessage(EM_LIMITTEXT, 12);
    edit.SetWindowText("abc");
    edit.SetSel(3, 3);
    parent.seen.clear();
    QApplication::clipboard()->setText(QStringLiteral("1234\n5678\n90"));
    QApplication::setActiveWindow(WidgetOf(parent.m_hWnd));
    edit.SetFocus();
    QTest::keyClick(TextEditOf(edit), Qt::Key_V, Qt::ControlModifier);
    // The limit counts each line break as the kind does; the cut text is what fits.
    // The rich edit counts a line break as one character but shows it as "\r\n" in its text.
    const CString fitted = GetParam().breakLength == 2 ? "abc1234\r\n567" : "abc1234\r\n5678";
    EXPECT_STREQ(TextOf(edit), fitted);
    EXPECT_EQ(edit.SendMessage(EM_GETLIMITTEXT), 12);
    EXPECT_NE(std::find(parent.seen.begin(), parent.seen.end(), controls_test::Notification{kText, EN_MAXTEXT}),
              parent.seen.end());

    // WM_PASTE from code goes the same way: the full edit takes nothing more.
    edit.SendMessage(WM_PASTE);
    EXPECT_STREQ(TextOf(edit), fitted);
    edit.SendMessage(EM_LIMITTEXT, 100);
    edit.SetSel(0, 3);
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(TextOf(edit).Left(4), CString("1234"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TextKinds, ::testing::Values(KindCase{"edit", false, 2}, KindCase{"richEdit", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MultiLineEdit, ChangesNotifyAndTypedTextFollowsTheStyle) {
    NotifiedParent parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_UPPERCASE, CRect(5, 5, 200, 80), &parent, kText));
    edit.SetWindowText("a\r\nb");
    EXPECT_EQ(parent.seen, (Notifications{{kText, EN_UPDATE}, {kText, EN_CHANGE}}));
    EXPECT_STREQ(TextOf(edit), "a\r\nb");
    EXPECT_EQ(edit.GetWindowTextLength(), 4);
    edit.SetSel(-1, -1);
    edit.SetSel(0, -1);
    EXPECT_EQ(edit.GetSel(), static_cast<DWORD>(MAKELONG(0, 4)));
    edit.SetSel(4, 4);
    QTest::keyClicks(TextEditOf(edit), "cd");
    EXPECT_STREQ(TextOf(edit), "a\r\nbCD");

    // Dialog navigation keeps Enter for the default button unless ES_WANTRETURN.
    MSG enter{edit.m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_FALSE(edit.SendMessage(WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTALLKEYS);
    edit.ModifyStyle(0, ES_WANTRETURN);
    EXPECT_TRUE(edit.SendMessage(WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTALLKEYS);
    EXPECT_EQ(edit.SendMessage(WM_GETDLGCODE) & (DLGC_WANTCHARS | DLGC_HASSETSEL), DLGC_WANTCHARS | DLGC_HASSETSEL);
}

CHARFORMAT ColourFormat(COLORREF colour, bool bold) {
    CHARFORMAT format{};
    format.dwMask = CFM_COLOR | CFM_BOLD;
    format.dwEffects = bold ? CFE_BOLD : 0;
    format.crTextColor = colour;
    return format;
}

// Appends a line in its own colour, as a log view does: caret to the end, format, insert.
void AppendLine(CRichEditCtrl& edit, const char* text, COLORREF colour, bool bold) {
    edit.SetSel(-1, -1);
    CHARFORMAT format = ColourFormat(colour, bold);
    edit.SetSelectionCharFormat(format);
    edit.ReplaceSel(text);
}

TEST(RichEdit, AppendedLinesKeepTheirColoursAndFormatsReadBack) {
    NotifiedParent parent;
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL, CRect(5, 5, 300, 105),
                            &parent, kText));
    CHARFORMAT normal{};
    normal.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BOLD | CFM_ITALIC;
    std::strcpy(normal.szFaceName, "arial");
    normal.yHeight = 195; // size 10 at 96 pixels per inch, as the log view computes it
    normal.crTextColor = RGB(50, 50, 50);
    EXPECT_TRUE(edit.SetDefaultCharFormat(normal));
    AppendLine(edit, "Start\r\n", RGB(0, 0, 128), false);
    AppendLine(edit, "FEHLER Verbindung\r\n", RGB(255, 0, 0), true);
    AppendLine(edit, "Ende", RGB(0, 0, 128), false);
    EXPECT_EQ(edit.GetLineCount(), 3);

    CHARFORMAT read{};
    edit.GetDefaultCharFormat(read);
    EXPECT_STREQ(read.szFaceName, "arial");
    EXPECT_EQ(read.yHeight, 195);
    EXPECT_EQ(read.crTextColor, RGB(50, 50, 50));
    EXPECT_FALSE(read.dwEffects & CFE_BOLD);

    edit.SetSel(edit.LineIndex(1), edit.LineIndex(1) + 6);
    EXPECT_STREQ(edit.GetSelText(), "FEHLER");
    edit.GetSelectionCharFormat(read);
    EXPECT_EQ(read.crTextColor, RGB(255, 0, 0));
    EXPECT_TRUE(read.dwEffects & CFE_BOLD);
    EXPECT_STREQ(read.szFaceName, "arial"); // from the default format
    edit.SetSel(0, 5);
    edit.GetSelectionCharFormat(read);
    EXPECT_EQ(read.crTextColor, RGB(0, 0, 128));
    CString range;
    EXPECT_EQ(edit.GetTextRange(0, 7, range), 7);
    EXPECT_STREQ(range, "Start\rF"); // a paragraph end is one character

    // The window shows the red line in red.
    edit.SetSel(0, 0);
    const QImage shot(QString::fromStdString(SaveScreenshot(edit.m_hWnd, "rich_edit_coloured_line")));
    ASSERT_FALSE(shot.isNull());
    const QRect second = TextEditOf(edit)->cursorRect(QTextCursor(TextEditOf(edit)->document()->findBlockByNumber(1)));
    int red = 0;
    for (int y = second.top(); y <= second.bottom(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            red += shot.pixelColor(x, y).red() > 200 && shot.pixelColor(x, y).green() < 80 ? 1 : 0;
    EXPECT_GT(red, 20);
    EXPECT_TRUE(parent.seen.empty()); // the event mask asks for nothing
}

TEST(RichEdit, EventMaskDecidesTheNotificationsAndMessageFilterDropsInput) {
    NotifiedParent parent;
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(5, 5, 300, 105), &parent, kText));
    std::vector<UINT> filtered;
    UINT dropped = 0;
    parent.answer = [&](NMHDR* header) {
        if (header->code != EN_MSGFILTER)
            return LRESULT{0};
        auto* filter = reinterpret_cast<MSGFILTER*>(header);
        filtered.push_back(filter->msg);
        return LRESULT{filter->msg == WM_CHAR && filter->wParam == dropped ? 1 : 0};
    };
    QApplication::setActiveWindow(WidgetOf(parent.m_hWnd));
    edit.SetFocus();
    EXPECT_EQ(parent.seen, (Notifications{{kText, EN_SETFOCUS}})); // whatever the mask says
    parent.seen.clear();
    QTest::keyClicks(TextEditOf(edit), "a");
    EXPECT_STREQ(TextOf(edit), "a");
    EXPECT_TRUE(parent.seen.empty());

    EXPECT_EQ(edit.SetEventMask(ENM_CHANGE | ENM_SELCHANGE | ENM_KEYEVENTS), ENM_NONE);
    EXPECT_EQ(edit.GetEventMask(), ENM_CHANGE | ENM_SELCHANGE | ENM_KEYEVENTS);
    QTest::keyClick(TextEditOf(edit), 'b');
    EXPECT_STREQ(TextOf(edit), "ab");
    EXPECT_EQ(filtered, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
    // The caret moves on before the change is reported.
    EXPECT_EQ(parent.seen, (Notifications{{kText, EN_MSGFILTER},
                                          {kText, EN_MSGFILTER},
                                          {kText, EN_SELCHANGE},
                                          {kText, EN_CHANGE},
                                          {kText, EN_MSGFILTER}}));

    dropped = 'c';
    QTest::keyClick(TextEditOf(edit), 'c');
    EXPECT_STREQ(TextOf(edit), "ab"); // the parent dropped the character

    parent.seen.clear();
    edit.SetSel(0, 1);
    EXPECT_EQ(parent.seen, (Notifications{{kText, EN_SELCHANGE}}));
    CHARFORMAT bold = ColourFormat(RGB(0, 128, 0), true);
    edit.SetSelectionCharFormat(bold);
    EXPECT_EQ(parent.seen.size(), 1u); // a format is no change of the text
}

// Streams through a string: out appends to it, in hands it over in small pieces.
struct StreamBuffer {
    std::string bytes;
    size_t read = 0;
};

DWORD StreamOutTo(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    reinterpret_cast<StreamBuffer*>(cookie)->bytes.append(reinterpret_cast<const char*>(buffer),
                                                          static_cast<size_t>(size));
    *done = size;
    return 0;
}

DWORD StreamInFrom(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
    auto* stream = reinterpret_cast<StreamBuffer*>(cookie);
    const size_t piece = std::min<size_t>({static_cast<size_t>(size), stream->bytes.size() - stream->read, 3});
    std::memcpy(buffer, stream->bytes.data() + stream->read, piece);
    stream->read += piece;
    *done = static_cast<LONG>(piece);
    return 0;
}

DWORD StreamFails(DWORD_PTR, LPBYTE, LONG, LONG* done) {
    *done = 0;
    return 5;
}

TEST(RichEdit, PlainTextStreamsInAndOut) {
    NotifiedParent parent;
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(5, 5, 300, 105), &parent, kText));
    StreamBuffer in{"Z\xE4hler 1\r\nZ\xE4hler 2"};
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&in), 0, &StreamInFrom};
    EXPECT_EQ(edit.StreamIn(SF_TEXT, stream), 18);
    EXPECT_EQ(stream.dwError, 0u);
    EXPECT_EQ(edit.GetLineCount(), 2);

    StreamBuffer out;
    stream = EDITSTREAM{reinterpret_cast<DWORD_PTR>(&out), 0, &StreamOutTo};
    EXPECT_EQ(edit.StreamOut(SF_TEXT, stream), 18);
    EXPECT_EQ(out.bytes, in.bytes);
    edit.SetSel(0, 8);
    out.bytes.clear();
    edit.StreamOut(SF_TEXT | SFF_SELECTION, stream);
    EXPECT_EQ(out.bytes, "Z\xE4hler 1");

    // A stream that fails changes nothing, in either format.
    stream = EDITSTREAM{0, 0, &StreamFails};
    EXPECT_EQ(edit.StreamIn(SF_TEXT, stream), 0);
    EXPECT_EQ(stream.dwError, 5u);
    EXPECT_EQ(edit.StreamOut(SF_RTF, stream), 0);
    EXPECT_NE(stream.dwError, 0u);
    EXPECT_EQ(edit.GetLineCount(), 2);
}

// ES_CENTER centres every paragraph, also of text set later; a paragraph format set on the
// last paragraph carries over to the next text, and one set on a middle paragraph stays there.
TEST(RichEdit, ParagraphAlignmentFollowsTheStyleAndTheParagraphFormat) {
    NotifiedParent parent;
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_CENTER, CRect(5, 5, 300, 105), &parent, kText));
    QTextEdit* qt = TextEditOf(edit);
    const auto alignmentOf = [qt](int block) {
        return qt->document()->findBlockByNumber(block).blockFormat().alignment();
    };
    edit.SetWindowText("eins\r\nzwei\r\ndrei");
    for (int block = 0; block < 3; ++block)
        EXPECT_TRUE(alignmentOf(block) & Qt::AlignHCenter) << block;

    PARAFORMAT format{};
    format.dwMask = PFM_ALIGNMENT;
    format.wAlignment = PFA_LEFT;
    edit.SetSel(5, 6); // inside "zwei"
    EXPECT_TRUE(edit.SetParaFormat(format));
    EXPECT_TRUE(alignmentOf(1) & Qt::AlignLeft);
    EXPECT_TRUE(alignmentOf(2) & Qt::AlignHCenter);
    PARAFORMAT read{};
    EXPECT_EQ(edit.GetParaFormat(read), PFM_ALIGNMENT);
    EXPECT_EQ(read.wAlignment, PFA_LEFT);
    edit.SetWindowText("neu");
    EXPECT_TRUE(alignmentOf(0) & Qt::AlignHCenter);

    edit.SetWindowText("");
    edit.SetParaFormat(format); // the empty text's only paragraph is the last one
    edit.SetWindowText("links\r\nauch links");
    EXPECT_TRUE(alignmentOf(0) & Qt::AlignLeft);
    EXPECT_TRUE(alignmentOf(1) & Qt::AlignLeft);
}

CHARFORMAT FormatOf(CRichEditCtrl& edit, long start, long end) {
    edit.SetSel(start, end);
    CHARFORMAT format{};
    format.cbSize = sizeof format;
    edit.GetSelectionCharFormat(format);
    return format;
}

// A line break within a paragraph (RTF's \line) shows as CR LF and counts so in the length, the
// length of a text without one, put in after it, too.
TEST(RichEdit, ALineBreakWithinAParagraphCountsInTheWindowTextLength) {
    NotifiedParent parent;
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(5, 5, 300, 105), &parent, kText));
    StreamBuffer in{"{\\rtf1 eins\\line zwei\\par drei}"};
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&in), 0, &StreamInFrom};
    ASSERT_GT(edit.StreamIn(SF_RTF, stream), 0);
    EXPECT_STREQ(TextOf(edit), "eins\r\nzwei\r\ndrei");
    EXPECT_EQ(edit.GetWindowTextLength(), 16);
    edit.SetWindowText("");
    edit.SetWindowText("vier\r\nf\xFCnf");
    EXPECT_EQ(edit.GetWindowTextLength(), 10);
}

// As a word processor writes it: tables, a generator destination, \pard, \u with its stand-in.
constexpr const char* kWrittenRtf =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\r\n"
    "{\\*\\generator Riched20 5.50;}\\viewkind4\\uc1\\pard\\f0\\fs20 Normal \\b fett\\b0  \\i kursiv\\i0\\par\r\n"
    "\\cf1\\f1\\fs24 rot \\u8364? Z\\'e4hler\\cf0\\par\r\n"
    "{\\cf2 blau}\\tab \\{x\\}}";

TEST(RichEdit, RtfStreamsInWithFormatsAndOutAgain) {
    NotifiedParent parent;
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(5, 5, 300, 105), &parent, kText));
    StreamBuffer in{kWrittenRtf};
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&in), 0, &StreamInFrom};
    EXPECT_EQ(edit.StreamIn(SF_RTF, stream), static_cast<long>(in.bytes.size()));
    EXPECT_EQ(edit.GetLineCount(), 3);
    CString line;
    edit.GetTextRange(0, 18, line);
    EXPECT_STREQ(line, "Normal fett kursiv");
    edit.GetTextRange(19, 31, line);
    EXPECT_STREQ(line, "rot \x80 Z\xE4hler");
    edit.GetTextRange(32, 40, line);
    EXPECT_STREQ(line, "blau\t{x}");

    EXPECT_FALSE(FormatOf(edit, 0, 6).dwEffects & CFE_BOLD);
    EXPECT_TRUE(FormatOf(edit, 7, 11).dwEffects & CFE_BOLD);
    EXPECT_TRUE(FormatOf(edit, 12, 18).dwEffects & CFE_ITALIC);
    const CHARFORMAT red = FormatOf(edit, 19, 22);
    EXPECT_EQ(red.crTextColor, RGB(255, 0, 0));
    EXPECT_FALSE(red.dwEffects & CFE_AUTOCOLOR);
    EXPECT_STREQ(red.szFaceName, "Courier New");
    EXPECT_EQ(red.yHeight, 240); // 12 points in twips
    EXPECT_EQ(FormatOf(edit, 32, 36).crTextColor, RGB(0, 0, 128));
    EXPECT_TRUE(FormatOf(edit, 36, 37).dwEffects & CFE_AUTOCOLOR); // the group ended its colour

    // Out and into a second edit: the same text in the same formats.
    StreamBuffer out;
    stream = EDITSTREAM{reinterpret_cast<DWORD_PTR>(&out), 0, &StreamOutTo};
    const long written = edit.StreamOut(SF_RTF, stream);
    EXPECT_EQ(written, static_cast<long>(out.bytes.size()));
    EXPECT_EQ(out.bytes.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(out.bytes.find("\\red255\\green0\\blue0;"), std::string::npos);
    CRichEditCtrl copy;
    ASSERT_TRUE(copy.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(5, 110, 300, 200), &parent, kText + 1));
    StreamBuffer back{out.bytes};
    stream = EDITSTREAM{reinterpret_cast<DWORD_PTR>(&back), 0, &StreamInFrom};
    copy.StreamIn(SF_RTF, stream);
    EXPECT_STREQ(TextOf(copy), TextOf(edit));
    for (const auto& [start, end] : {std::pair{7L, 11L}, {12L, 18L}, {19L, 22L}, {32L, 36L}}) {
        const CHARFORMAT original = FormatOf(edit, start, end), copied = FormatOf(copy, start, end);
        EXPECT_EQ(copied.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_AUTOCOLOR),
                  original.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_AUTOCOLOR))
            << start;
        EXPECT_EQ(copied.crTextColor, original.crTextColor) << start;
        EXPECT_STREQ(copied.szFaceName, original.szFaceName) << start;
        EXPECT_EQ(copied.yHeight, original.yHeight) << start;
    }
}

struct BrokenRtf {
    const char* name;
    std::string rtf;
    const char* text; // what the edit holds after reading it
};

class RtfInput : public ::testing::TestWithParam<BrokenRtf> {};

TEST_P(RtfInput, BrokenOrHostileStreamsReadWhatTheyHoldAndNoMore) {
    NotifiedParent parent;
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(5, 5, 300, 105), &parent, kText));
    edit.SetWindowText("alt");
    StreamBuffer in{GetParam().rtf};
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&in), 0, &StreamInFrom};
    edit.StreamIn(SF_RTF, stream);
    EXPECT_STREQ(TextOf(edit), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RtfInput,
    ::testing::Values(
        BrokenRtf{"plainText", "kein RTF", "kein RTF"}, BrokenRtf{"cutInAnEscape", "{\\rtf1 {\\b abc\\'", "abc"},
        BrokenRtf{"unclosed", "{\\rtf1 {{{\\i x", "x"},
        BrokenRtf{"deepGroups", "{\\rtf1 " + std::string(5000, '{') + "tief" + std::string(5000, '}') + "}", "tief"},
        BrokenRtf{"hugeNumbers", "{\\rtf1\\fs99999999999999\\cf4294967296\\f-7 ok}", "ok"},
        BrokenRtf{"colourBeyondTable", "{\\rtf1{\\colortbl ;}\\cf9 farbe}", "farbe"},
        BrokenRtf{"skippedDestination", "{\\rtf1{\\*\\unbekannt {geheim}}{\\info {\\title T}}sichtbar}", "sichtbar"}),
    [](const auto& info) { return std::string(info.param.name); });

// A face name keeps every character through a stream: breaks, tabs and ';' in it must not end
// the font table's entry or become text.
TEST(RtfCodec, FaceNamesComeBackWhole) {
    CHARFORMAT base{};
    base.cbSize = sizeof base;
    base.dwEffects = CFE_AUTOCOLOR;
    base.yHeight = 200;
    std::vector<afxwin::RtfRun> runs;
    for (const char* face : {"Zeile\rZwei", "Spalte\tB", "Umbruch\vC", "Semi;Kolon", "Alles {\\}"}) {
        CHARFORMAT format = base;
        std::strncpy(format.szFaceName, face, sizeof format.szFaceName - 1);
        runs.push_back(afxwin::RtfRun{face[0] == 'Z' ? "erste\r" : "x", format});
    }
    const std::string rtf = afxwin::RtfCodec::Write(runs);
    const std::string table = rtf.substr(0, rtf.find("{\\colortbl"));
    EXPECT_EQ(table.find("\\par"), std::string::npos) << table;
    EXPECT_EQ(table.find("\\tab"), std::string::npos) << table;
    EXPECT_EQ(table.find("\\line"), std::string::npos) << table;

    const std::vector<afxwin::RtfRun> back = afxwin::RtfCodec::Read(rtf, base);
    std::string text;
    for (const afxwin::RtfRun& run : back)
        text += run.text;
    EXPECT_EQ(text, "erste\rxxxx");
    ASSERT_EQ(back.size(), runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
        EXPECT_STREQ(back[i].format.szFaceName, runs[i].format.szFaceName) << i;
}

} // namespace
