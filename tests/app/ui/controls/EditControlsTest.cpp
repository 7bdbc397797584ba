// The typed edit as one table of typing cases, its pastes and values; the IP address control's
// conversions, checks and profile; the colour edit.
#include "ControlHost.h"
#include "app/ui/controls/CVARDOEditColorCtrl.h"
#include "app/ui/controls/CVARDOIPAddressCtrl.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/GlobalMemory.h"

#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace controltest;

// Does two jobs: as a case's minimum it means that SetRange is not called, and where a range is
// set it is the upper bound, so that only the minimum restricts the typing.
constexpr int kNoRange = 0x7FFFFFFF;

// One run of the typing test: `before` is put in directly, the selection or caret is placed,
// `typed` goes in key by key, then the text and the number of beeps are compared.
struct TypingCase {
    int type;
    int places;
    int minimum; // kNoRange: the initial range
    const char* before;
    int selectStart, selectEnd; // -1: caret at the end
    const char* typed;
    const char* after;
    int beeps;
};

// A refused character beeps once, leaves the text as it was, and typing goes on: "12a3" drops the
// a and ends as "123". With a minimum of 10, "15" fails twice, since 1 is too small and the 5 then
// stands alone and is too small as well. In a date, "45" stops at "4" because no day is 45, while
// "31.13" passes: the month 1 may be followed by a 3 here, though "31.23" stops at "31.2".
const TypingCase kTyping[] = {
    {EDT_NONE, 0, kNoRange, "", -1, -1, "a1-x!", "a1-x!", 0},
    {EDT_UNSIGNED, 0, kNoRange, "", -1, -1, "12a3", "123", 1},
    {EDT_ALNUM, 0, kNoRange, "", -1, -1, "ab_1", "ab1", 1},
    {EDT_IDENT, 0, kNoRange, "", -1, -1, "a_b.c-1 ", "a_b.c-1", 1},
    {EDT_DECIMAL, 3, kNoRange, "", -1, -1, "-12.345", "-12.345", 0},
    {EDT_DECIMAL, 3, kNoRange, "", -1, -1, "-12.3456", "-12.345", 1},
    {EDT_DECIMAL, 3, kNoRange, "", -1, -1, "1.2.3", "1.23", 1},
    {EDT_DECIMAL, 3, kNoRange, "", -1, -1, "1,5", "15", 1},
    {EDT_DECIMAL, 0, kNoRange, "", -1, -1, "1.234", "1.23", 1}, // places 0: two decimals
    {EDT_DECIMAL_COMMA, 2, kNoRange, "", -1, -1, "1,5", "1,5", 0},
    {EDT_DECIMAL_COMMA, 2, kNoRange, "", -1, -1, "1.5", "1.5", 0},
    {EDT_INTEGER, 0, 5, "", -1, -1, "-", "", 1},
    {EDT_INTEGER, 0, kNoRange, "", -1, -1, "-", "-", 0},
    {EDT_UNSIGNED, 0, 10, "", -1, -1, "15", "", 2},          // a range holds for the partial text too
    {EDT_UNSIGNED, 0, kNoRange, "123", 0, 2, "x", "123", 1}, // typing over a selection
    {EDT_UNSIGNED, 0, kNoRange, "123", 0, 2, "4", "43", 0},
    {EDT_DATE, 0, kNoRange, "", -1, -1, "31.12.2009", "31.12.2009", 0},
    {EDT_DATE, 0, kNoRange, "", -1, -1, "1.1.2009", "1.1.2009", 0},
    {EDT_DATE, 0, kNoRange, "", -1, -1, "31.13", "31.13", 0},
    {EDT_DATE, 0, kNoRange, "", -1, -1, "45", "4", 1},
    {EDT_DATE, 0, kNoRange, "", -1, -1, "31.23", "31.2", 1},
    {EDT_TIME, 0, kNoRange, "", -1, -1, "23:59:59", "23:59:59", 0},
    {EDT_TIME, 0, kNoRange, "", -1, -1, "2:6", "2:6", 0},
    {EDT_TIME, 0, kNoRange, "", -1, -1, "30", "3", 1},
    {EDT_TIME, 0, kNoRange, "", -1, -1, "12:75", "12:7", 1},
    {EDT_NAME, 0, kNoRange, "", -1, -1, "M\xFCller (Z\xE4hler)", "M\xFCller (Z\xE4hler)", 0},
    {EDT_NAME, 0, kNoRange, "", -1, -1, "a!b", "ab", 1},
};

// The host is declared before the edit, so it exists when the constructor body creates the child
// and is destroyed after the edit object.
struct TypedBox {
    ControlHost host{"Eingabe", 300, 100};
    CVARDOTroviEdit edit;
    TypedBox() { edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 200, 32), &host, 301); }
    QLineEdit* Line() { return qobject_cast<QLineEdit*>(Widget(edit)); }
};

// Types text key by key; letters outside ASCII go as key events carrying only their text.
void TypeText(QWidget* widget, const char* text) {
    // Latin-1 maps each byte to one character, so "\xFC" in the table arrives as a single u
    // umlaut.
    for (QChar ch : QString::fromLatin1(text)) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(widget, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

TEST(TroviEdit, TypingIsCheckedCharacterByCharacterAgainstTheTypeAndRange) {
    for (const TypingCase& c : kTyping) {
        SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + " typing " + c.typed);
        TypedBox box;
        // The type is set before the text and the range, so everything that follows is judged by
        // the case's own rules.
        box.edit.SetType(c.type, c.places);
        if (c.minimum != kNoRange)
            box.edit.SetRange(static_cast<std::int32_t>(c.minimum), static_cast<std::int32_t>(kNoRange));
        box.edit.SetWindowText(c.before);
        box.edit.SetFocus();
        // A selection makes the first typed key a replacement: with 0 to 2 of "123" selected, "4"
        // gives "43", while a refused "x" must leave the selected digits in place.
        if (c.selectStart >= 0)
            box.edit.SetSel(c.selectStart, c.selectEnd);
        else
            box.Line()->end(false);
        // Created after the box is set up, so only beeps from the typing count.
        BeepCounter beeps;
        TypeText(box.Line(), c.typed);
        EXPECT_EQ(box.edit.GetText(), CString(c.after));
        EXPECT_EQ(beeps.Count(), c.beeps);
    }
}

TEST(TroviEdit, BackspaceIsNeverRefused) {
    TypedBox box;
    box.edit.SetType(EDT_DATE, 0);
    box.edit.SetWindowText("1.1.20");
    box.edit.SetFocus();
    // Deleting this point joins the first two numbers: "1.1.20" becomes "11.20". Its second part,
    // 20, is no month, yet the deletion must go through.
    box.edit.SetSel(2, 2); // after the first point
    BeepCounter beeps;
    QTest::keyClick(box.Line(), Qt::Key_Backspace);
    EXPECT_EQ(box.edit.GetText(), CString("11.20"));
    EXPECT_EQ(beeps.Count(), 0);
}

// A paste is judged as a whole, unlike typing: "4x" leaves "123" untouched with one beep, where
// typing it would have kept the 4. Both the Ctrl+V and the Shift+Insert shortcut are tried, each
// with an accepted and a refused text.
TEST(TroviEdit, APasteMustGiveATextOfTheBoxsForm) {
    struct PasteCase {
        const char* clipboard;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* after;
        int beeps;
    };
    const PasteCase cases[] = {
        {"4x", Qt::Key_V, Qt::ControlModifier, "123", 1},
        {"45", Qt::Key_V, Qt::ControlModifier, "12345", 0},
        {"-9", Qt::Key_Insert, Qt::ShiftModifier, "123", 1},
        {"9", Qt::Key_Insert, Qt::ShiftModifier, "1239", 0},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.clipboard);
        TypedBox box;
        box.edit.SetType(EDT_UNSIGNED, 0);
        box.edit.SetWindowText("123");
        box.edit.SetFocus();
        // The caret goes to the end without selecting, so an accepted paste is appended: "123" and
        // "45" give "12345".
        box.Line()->end(false);
        PutOnClipboard(c.clipboard);
        BeepCounter beeps;
        QTest::keyClick(box.Line(), c.key, c.modifiers);
        EXPECT_EQ(box.edit.GetText(), CString(c.after));
        EXPECT_EQ(beeps.Count(), c.beeps);
    }
    // A box without a type takes any paste.
    TypedBox plain;
    plain.edit.SetFocus();
    // Letters, a space and a comma together, which the digits-only type above would refuse.
    PutOnClipboard("frei 1,5");
    QTest::keyClick(plain.Line(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(plain.edit.GetText(), CString("frei 1,5"));
}

TEST(TroviEdit, ValuesAreFormattedAndCheckedBeforeTheyAreSet) {
    TypedBox box;
    box.edit.SetType(EDT_DECIMAL, 1);
    EXPECT_TRUE(box.edit.SetValue(12.5));
    EXPECT_EQ(box.edit.GetText(), CString("12.5"));
    // The new range leaves the 12.5 already in the box alone; it only makes the next SetValue
    // fail, and that failure must not change the text.
    box.edit.SetRange(-10.0, 10.0);
    EXPECT_FALSE(box.edit.SetValue(12.5));
    EXPECT_EQ(box.edit.GetText(), CString("12.5"));

    box.edit.SetType(EDT_DECIMAL_COMMA, 0); // places below 1: two decimals, point only; one place kept
    EXPECT_FALSE(box.edit.SetValue(CString("1,5")));
    EXPECT_TRUE(box.edit.SetValue(2.5));
    EXPECT_EQ(box.edit.GetText(), CString("2.5"));
    // With two places the comma is accepted, and GetValue must read it as the decimal separator:
    // "1,5" gives 1.5.
    box.edit.SetType(EDT_DECIMAL_COMMA, 2);
    EXPECT_TRUE(box.edit.SetValue(CString("1,5")));
    double real = 0;
    box.edit.GetValue(real);
    EXPECT_DOUBLE_EQ(real, 1.5);

    box.edit.SetType(EDT_UNSIGNED, 0);
    EXPECT_FALSE(box.edit.SetValue(3.0)); // six decimals do not fit digits only
    // The integer overload writes no decimals, so 42 fits where 3.0 did not.
    EXPECT_TRUE(box.edit.SetValue(42));
    int whole = 0;
    box.edit.GetValue(whole);
    EXPECT_EQ(whole, 42);
}

// ---- IP address ------------------------------------------------------------------------------

TEST(IPAddressCtrl, TextsBecomeBytesAndAreChecked) {
    struct Bytes {
        const char* text;
        BYTE fields[4];
    };
    // Empty parts are skipped, parts beyond the fourth are dropped, and missing or non-numeric
    // ones give 0. A number too large for a byte keeps its low eight bits: 300 - 256 = 44.
    const Bytes bytes[] = {{"192.168.1.10", {192, 168, 1, 10}},
                           {"10.1", {10, 1, 0, 0}},
                           {"300.1.1.1", {44, 1, 1, 1}},
                           {"1..2", {1, 2, 0, 0}},
                           {"", {0, 0, 0, 0}},
                           {".5.6.7.8.9", {5, 6, 7, 8}},
                           {"a.7", {0, 7, 0, 0}}};
    for (const Bytes& b : bytes) {
        SCOPED_TRACE(b.text);
        // Filled with 9 so that a field the conversion failed to write would show up where 0 is
        // expected.
        BYTE f[4] = {9, 9, 9, 9};
        CVARDOIPAddressCtrl::StringAddressToByte(b.text, f[0], f[1], f[2], f[3]);
        EXPECT_EQ(std::vector<BYTE>(f, f + 4), std::vector<BYTE>(b.fields, b.fields + 4));
    }
    EXPECT_EQ(CVARDOIPAddressCtrl::ByteAddressToString(255, 0, 10, 1), CString("255.0.10.1"));

    struct Parse {
        const char* text;
        BOOL wellFormed;
        const char* trimmed;
    };
    // Only the form is checked, not the value: 999 passes because it has three digits, 1234 fails
    // because it has four. Fewer than four parts are accepted, but an empty part is not, so "1..2"
    // fails here although the byte conversion above takes it.
    const Parse parses[] = {{"1.2", TRUE, "1.2"},
                            {"999.999.999.999", TRUE, "999.999.999.999"},
                            {" 10.0.0.1 ", TRUE, "10.0.0.1"},
                            {"10.0.0", TRUE, "10.0.0"},
                            {"1..2", FALSE, "1..2"},
                            {"1.2.3.4.", FALSE, "1.2.3.4."},
                            {"1234.1.1.1", FALSE, "1234.1.1.1"},
                            {"10.0.0.a", FALSE, "10.0.0.a"},
                            {"", FALSE, ""},
                            {".1", FALSE, ".1"}};
    for (const Parse& p : parses) {
        SCOPED_TRACE(p.text);
        // ParseAddress trims the caller's string in place, so it needs a variable, and the text is
        // compared after a failed parse too.
        CString text(p.text);
        EXPECT_EQ(CVARDOIPAddressCtrl::ParseAddress(text), p.wellFormed);
        EXPECT_EQ(text, CString(p.trimmed));
    }
}

TEST(IPAddressCtrl, BlankFieldsReadAsZeroesAndTheProfileRoundTrips) {
    QTemporaryDir folder;
    const std::string ini = (folder.path() + "/ip.ini").toStdString();
    CWinApp app("IpTest");
    // Keeps the profile in the temporary folder, which is declared first and therefore removed
    // only after the application object is gone.
    app.SetProfileFile(ini.c_str());
    ControlHost host("IP", 260, 80);
    CVARDOIPAddressCtrl ip;
    ASSERT_TRUE(ip.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 32), &host, 302));
    CString text;
    // The result counts the fields that are filled in, so an untouched control gives 0 even though
    // the text reads as zeroes.
    EXPECT_EQ(ip.GetAddress(text), 0);
    EXPECT_EQ(text, CString("0.0.0.0"));
    ip.SetAddress("1.2.3");
    // Four, not three: SetAddress fills the missing last field with a 0 instead of leaving it
    // blank.
    EXPECT_EQ(ip.GetAddress(text), 4);
    EXPECT_EQ(text, CString("1.2.3.0"));

    ip.SetAddress("192.168.0.7");
    ip.WriteProfileAddress("Settings", "ModbusIP");
    // Emptied first, so that the address found in the control afterwards can only have come from
    // the profile read.
    ip.SetAddress("");
    EXPECT_EQ(ip.ReadProfileAddress("Settings", "ModbusIP", "0.0.0.0"), CString("192.168.0.7"));
    ip.GetAddress(text);
    EXPECT_EQ(text, CString("192.168.0.7"));
    // A missing entry yields the default passed in.
    EXPECT_EQ(ip.ReadProfileAddress("Settings", "Fehlt", "10.0.0.1"), CString("10.0.0.1"));
}

TEST(EditColorCtrl, ColoursItselfOnlyAfterABackgroundWasSet) {
    ControlHost host("Status", 260, 80);
    CVARDOEditColorCtrl status;
    ASSERT_TRUE(status.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 32), &host, 303));
    status.SetWindowText("OK");
    status.SetTextColor(RGB(255, 255, 255));
    Settle();
    // This point lies well to the right of the short text, so it samples the background. The text
    // colour set above must not have changed it.
    const QColor before = Widget(status)->grab().toImage().pixelColor(150, 10);
    EXPECT_NE(before, QColor(0, 160, 0));
    status.SetBkColor(RGB(0, 160, 0));
    // Lets the repaint with the new background happen before the second grab.
    Settle();
    EXPECT_EQ(Widget(status)->grab().toImage().pixelColor(150, 10), QColor(0, 160, 0));
    Shot(host, "CVARDOEditColorCtrl-status");
}

} // namespace
