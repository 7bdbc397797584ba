// The IP address control: addresses set by code and read back through the wrapper and through
// SendMessage, and what typing does: moving between fields, ranges, and the notifications.
#include "NotifiedParent.h"
#include "afxwin/controls/CIPAddressCtrl.h"
#include "afxwin/testing/WindowTesting.h"

#include <QApplication>
#include <array>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;
using controls_test::Notifications;
using controls_test::NotifiedParent;

constexpr UINT kAddress = 1993;

struct FieldChange {
    int field;
    int value;
    bool operator==(const FieldChange&) const = default;
};

// A parent with an address control that has the focus, recording IPN_FIELDCHANGED.
class AddressFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(address.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 180, 27), &parent, kAddress));
        ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(5, 40, 180, 62), &parent, 2));
        parent.answer = [this](NMHDR* header) {
            auto* change = reinterpret_cast<NMIPADDRESS*>(header);
            changes.push_back({change->iField, change->iValue});
            if (replacement >= 0)
                change->iValue = replacement;
            return LRESULT{0};
        };
        QApplication::setActiveWindow(WidgetOf(parent.m_hWnd));
        address.SetFocus();
        ASSERT_TRUE(RunUntil([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }, 2000));
    }

    // Types into whatever field has the focus, as a user does.
    static void Type(const char* keys) {
        for (const char* key = keys; *key != '\0'; ++key)
            QTest::keyClick(QApplication::focusWidget(), *key);
    }

    CString Text() const {
        CString text;
        address.GetWindowText(text);
        return text;
    }

    NotifiedParent parent;
    CIPAddressCtrl address;
    CIPAddressCtrl other;
    std::vector<FieldChange> changes;
    int replacement = -1;
};

TEST_F(AddressFixture, AddressSetByCodeReadsBackWithOneChangeAndNoFieldNotification) {
    parent.seen.clear();
    EXPECT_TRUE(address.IsBlank());
    DWORD packed = 0xFFFFFFFF;
    EXPECT_EQ(address.GetAddress(packed), 0); // all blank: 0.0.0.0, no field filled
    EXPECT_EQ(packed, 0u);

    address.SetAddress(192, 168, 1, 10);
    BYTE b0 = 0, b1 = 0, b2 = 0, b3 = 0;
    EXPECT_EQ(address.GetAddress(b0, b1, b2, b3), 4);
    EXPECT_EQ((std::array<int, 4>{b0, b1, b2, b3}), (std::array<int, 4>{192, 168, 1, 10}));
    EXPECT_EQ(address.SendMessage(IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&packed)), 4);
    EXPECT_EQ(packed, MAKEIPADDRESS(192, 168, 1, 10));
    EXPECT_STREQ(Text(), "192.168.1.10");
    EXPECT_FALSE(address.IsBlank());
    address.SetAddress(MAKEIPADDRESS(192, 168, 1, 10)); // the same address changes nothing
    EXPECT_EQ(parent.seen, (Notifications{{kAddress, EN_CHANGE}}));

    address.ClearAddress();
    EXPECT_TRUE(address.IsBlank());
    EXPECT_STREQ(Text(), "...");
    address.SetWindowText("10.1");
    EXPECT_EQ(address.GetAddress(packed), 2);
    EXPECT_EQ(packed, MAKEIPADDRESS(10, 1, 0, 0));
    EXPECT_TRUE(changes.empty());
}

TEST_F(AddressFixture, TypingMovesOnAtThreeDigitsOrAPointAndReportsEachLeftField) {
    parent.seen.clear();
    Type("192168");
    Type("1.10");
    EXPECT_STREQ(Text(), "192.168.1.10");
    EXPECT_EQ(changes, (std::vector<FieldChange>{{0, 192}, {1, 168}, {2, 1}}));
    other.SetFocus(); // leaving the control reports the last field
    EXPECT_EQ(changes.back(), (FieldChange{3, 10}));
    // Every typed digit is a change; the focus entered and left the control as a whole.
    Notifications expected{};
    for (int digit = 0; digit < 9; ++digit)
        expected.emplace_back(kAddress, EN_CHANGE);
    expected.emplace_back(kAddress, EN_KILLFOCUS);
    expected.emplace_back(2, EN_SETFOCUS);
    std::erase(parent.seen, controls_test::Notification{kAddress, IPN_FIELDCHANGED});
    EXPECT_EQ(parent.seen, expected);
}

TEST_F(AddressFixture, LeftValuesAreCutIntoTheirRangeAndTheParentMayReplaceThem) {
    address.SetFieldRange(1, 10, 20);
    Type("300");
    Type("5.");
    EXPECT_STREQ(Text(), "255.10..");
    EXPECT_EQ(changes, (std::vector<FieldChange>{{0, 255}, {1, 10}}));
    EXPECT_EQ(address.SendMessage(IPM_SETRANGE, 2, MAKEIPRANGE(9, 3)), FALSE); // low above high

    replacement = 7;
    Type("99.");
    EXPECT_STREQ(Text(), "255.10.7.");
}

TEST_F(AddressFixture, BackspaceAtAFieldsStartGoesBackAndAPointInABlankFieldStays) {
    Type(".");
    Type("12.");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace); // empty field 1: back to 12
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace); // deletes the 2
    Type("3");
    EXPECT_STREQ(Text(), "13...");
    address.SetFieldFocus(9); // beyond the fields: the first blank one
    Type("4");
    EXPECT_STREQ(Text(), "13.4..");
}

// A click that enters a field takes its whole text, wherever in the field it lands, so that the
// digits typed next replace the value; a second click in the same field places the caret.
TEST_F(AddressFixture, AClickIntoAFieldTakesItsTextSoTypingReplacesTheValue) {
    other.SetFocus();
    for (const char* shown : {"0.0.0.0", "192.168.1.10"}) {
        for (const double across : {0.05, 0.5, 0.95}) {
            address.SetWindowText(shown);
            auto fields = WidgetOf(address.m_hWnd)->findChildren<QLineEdit*>();
            ASSERT_EQ(fields.size(), 4);
            QLineEdit* first = fields[0];
            other.SetFocus();
            QTest::mouseClick(first, Qt::LeftButton, {},
                              QPoint(static_cast<int>(first->width() * across), first->height() / 2));
            ASSERT_TRUE(RunUntil([&] { return QApplication::focusWidget() == first; }, 2000));
            Type("127");
            EXPECT_EQ(first->text().toStdString(), "127") << shown << " clicked at " << across;
            EXPECT_EQ(QApplication::focusWidget(), fields[1]) << "the third digit moves on";
        }
    }
    QLineEdit* first = WidgetOf(address.m_hWnd)->findChildren<QLineEdit*>()[0];
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(2, first->height() / 2));
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(2, first->height() / 2));
    QTest::keyClick(first, Qt::Key_Delete);
    EXPECT_EQ(first->text().toStdString(), "27");
}

} // namespace
