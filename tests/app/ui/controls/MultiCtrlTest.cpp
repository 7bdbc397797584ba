// The multi-value control in a recording host: the children each kind and attribute set makes,
// their layout in dialog units of the control's font, the value across a change of kind, the
// check box's indeterminate value, the children's notifications under the control's own id, the
// label through WM_GETTEXT, the tooltip text, the drop list's selection and the date-time kind.
#include "ControlHost.h"
#include "app/ui/controls/CVARDOBrowseEdit.h"
#include "app/ui/controls/CVARDOBrowseEditButton.h"
#include "app/ui/controls/CVARDOMultiCtrl.h"
#include "app/ui/controls/CVARDOTroviEdit.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CStatic.h"
#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/controls/ToolTipCodes.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CStatusBar.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/testing/WindowTesting.h"
#include "win/Clock.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/DialogUnits.h"

#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace controltest;

constexpr UINT kFirstId = 3001;

struct Gallery {
    ControlHost host{"Mehrfachwert", 560, 460};
    CFont font;
    Gallery() {
        font.CreatePointFont(80, "MS Shell Dlg");
        host.SetFont(&font);
    }
    // A control made as a template makes it: a static window with the label as caption,
    // subclassed afterwards.
    std::unique_ptr<CVARDOMultiCtrl> Place(const char* label, int row, UINT id) {
        CStatic placed;
        placed.Create(label, WS_CHILD | WS_VISIBLE, CRect(10, 10 + row * 34, 540, 34 + row * 34), &host, id);
        const HWND window = placed.Detach();
        auto control = std::make_unique<CVARDOMultiCtrl>();
        EXPECT_TRUE(control->SubclassWindow(window));
        return control;
    }
};

// The control's direct children as "id:class", sorted.
std::set<std::string> Children(CWnd& control) {
    std::set<std::string> children;
    for (CWnd* child = control.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
        if (child->GetStyle() & WS_CHILD)
            children.insert(std::to_string(child->GetDlgCtrlID()) + ":" + child->GetClassName().GetString());
    return children;
}

CRect ChildRect(CWnd& control, CWnd* child) {
    CRect rect;
    if (child != nullptr) {
        child->GetWindowRect(&rect);
        control.ScreenToClient(&rect);
    }
    return rect;
}

// The base units measured as the control measures them, from its font.
CSize BaseUnits(CVARDOMultiCtrl& control) {
    CClientDC dc(&control);
    CFont* old = dc.SelectObject(control.GetFont());
    const CSize extent = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    dc.SelectObject(old);
    return CSize(extent.cx / 52, extent.cy);
}

TEST(MultiCtrl, EachKindAndAttributeSetBuildsItsChildren) {
    struct Case {
        UINT type;
        DWORD attributes;
        std::set<std::string> children;
    };
    const Case cases[] = {
        {MCT_NONE, 0, {}},
        {MCT_STATIC, 0, {"1:Static", "3:Static"}},
        {MCT_STATIC, MCA_COMBOBUTTON, {"1:Static", "3:Static", "6:Button"}},
        {MCT_STATICBTN, 0, {"2:Button", "3:Static"}},
        {MCT_STATICBTN, MCA_NOLABEL, {"2:Button"}},
        {MCT_EDIT, 0, {"0:Edit", "1:Static"}}, // the typed edit keeps id 0 for itself
        {MCT_EDIT, MCA_BROWSE, {"1:Static", "4:AfxWnd"}},
        {MCT_UPDOWNEDIT, MCA_BROWSE, {"0:Edit", "1:Static", "8:msctls_updown32"}},
        {MCT_DROPLIST, 0, {"1:Static", "5:ComboBox"}},
        {MCT_COMBO, MCA_BROWSE | MCA_COMBOBUTTON | MCA_NOLABEL, {"1:Static", "5:ComboBox", "6:Button"}},
        {MCT_CHECKBOX, 0, {"6:Button"}},
        {MCT_DATETIME, MCA_BROWSE, {"1:Static", "6:Button", "7:SysDateTimePick32"}},
        {MCT_RICHEDIT, 0, {"1:Static", "9:RichEdit20A"}},
        {MCT_EDIT, MCA_NOCONTROLS, {}},
    };
    Gallery gallery;
    int row = 0;
    std::vector<std::unique_ptr<CVARDOMultiCtrl>> controls;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.attributes));
        auto control = gallery.Place("Wert", row % 12, kFirstId + row);
        ++row;
        control->SetAttributes(c.attributes);
        control->SetType(c.type);
        EXPECT_EQ(Children(*control), c.children);
        EXPECT_EQ(control->GetType(), c.type);
        const bool tabStop = c.type != MCT_STATIC && !(c.attributes & MCA_NOCONTROLS);
        EXPECT_EQ((control->GetStyle() & WS_TABSTOP) != 0, tabStop);
        controls.push_back(std::move(control));
    }
    // The styles read back through the layer.
    CVARDOMultiCtrl& edit = *controls[5];
    EXPECT_EQ(edit.GetEdit()->GetStyle() & (WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY),
              static_cast<DWORD>(WS_TABSTOP | ES_AUTOHSCROLL));
    EXPECT_TRUE(edit.GetEdit()->GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ(controls[8]->GetDlgItem(5)->GetStyle() & 0x3u, static_cast<DWORD>(CBS_DROPDOWNLIST));
    EXPECT_EQ(controls[9]->GetDlgItem(5)->GetStyle() & 0x3u, static_cast<DWORD>(CBS_DROPDOWN));
    EXPECT_EQ(controls[10]->GetDlgItem(6)->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_AUTOCHECKBOX));
    edit.SetAttributes(MCA_READONLY);
    EXPECT_TRUE(edit.GetEdit()->GetStyle() & ES_READONLY);
    EXPECT_EQ(edit.GetTypeName(), "MCT_EDIT");
    Shot(gallery.host, "CVARDOMultiCtrl_kinds");
}

TEST(MultiCtrl, ChildrenLieWhereTheDialogUnitsOfTheFontPutThem) {
    Gallery gallery;
    auto control = gallery.Place("Adresse", 0, kFirstId);
    const CSize base = BaseUnits(*control);
    auto x = [&](int units) { return afxwin::MulDiv(units, base.cx, 4); };
    auto y = [&](int units) { return afxwin::MulDiv(units, base.cy, 8); };
    CRect client;
    control->GetClientRect(&client);
    const int width = client.Width();
    const int height = client.Height();

    control->SetType(MCT_EDIT);
    EXPECT_EQ(ChildRect(*control, control->GetDlgItem(1)),
              CRect(0, (height - y(8)) / 2, x(51), (height - y(8)) / 2 + std::min(height, y(8))));
    EXPECT_EQ(ChildRect(*control, control->GetEdit()), CRect(x(51), 0, width, std::min(height, y(13))));

    control->SetAttributes(MCA_BROWSE);
    EXPECT_EQ(ChildRect(*control, control->GetBrowseEdit()), CRect(x(51), 0, width, y(13) + 2));

    control->SetType(MCT_COMBO);
    const int button = y(13) - 2;
    EXPECT_EQ(ChildRect(*control, control->GetDlgItem(6)),
              CRect(width - button, (height - y(13)) / 2 - 1, width, (height - y(13)) / 2 - 1 + y(13)));
    EXPECT_EQ(ChildRect(*control, control->GetDlgItem(5)).left, x(51));
    EXPECT_EQ(ChildRect(*control, control->GetDlgItem(5)).right, width - button);

    // Without a label the field starts at 0; a fitted label of an empty text is 0 wide.
    control->SetAttributes(MCA_NOLABEL);
    EXPECT_EQ(ChildRect(*control, control->GetDlgItem(5)).left, 0);
    control->SetLabelWidth(-2);
    control->SetLabelText("");
    EXPECT_EQ(control->GetLabelWidth(TRUE), 0);
    // The static kind's "..." button of MCA_COMBOBUTTON alone gets no room.
    control->SetAttributes(MCA_COMBOBUTTON);
    control->SetType(MCT_STATIC);
    EXPECT_EQ(ChildRect(*control, control->GetDlgItem(6)).Width(), 0);
}

TEST(MultiCtrl, TheValueAndTheTextLimitOutliveAChangeOfKind) {
    Gallery gallery;
    auto control = gallery.Place("Name", 0, kFirstId);
    control->SetType(MCT_EDIT);
    control->SetTextLimit(5);
    control->SetValueText("Wert");
    control->SetType(MCT_COMBO);
    EXPECT_EQ(control->GetValueText(), "Wert");
    control->SetType(MCT_EDIT);
    EXPECT_EQ(control->GetValueText(), "Wert");
    EXPECT_EQ(control->GetEdit()->GetLimitText(), 5u);
    EXPECT_FALSE(control->IsValueChanged());
    control->GetEdit()->SetWindowText("wert");
    EXPECT_TRUE(control->IsValueChanged());
    // A second SetType with the same kind and styles rebuilds nothing.
    CWnd* before = control->GetEdit();
    control->SetType(MCT_EDIT);
    EXPECT_EQ(control->GetEdit(), before);
    // Lists belong to the combo kinds only.
    EXPECT_EQ(control->AddListItemWithData("A", "1"), -1);
}

TEST(MultiCtrl, AnIndeterminateValueMakesAThreeStateBoxThatUserClicksNeverLeaveIndeterminate) {
    Gallery gallery;
    auto control = gallery.Place("Aktiv", 0, kFirstId);
    control->SetType(MCT_CHECKBOX);
    EXPECT_EQ(control->GetCheckState(""), 0);
    EXPECT_EQ(control->GetCheckState("1"), 1);
    EXPECT_EQ(control->GetCheckState("-1"), 2);
    EXPECT_EQ(control->GetCheckState("ja"), 0);
    control->SetValueText("1");
    EXPECT_EQ(control->GetValueText(), "1");
    control->SetValueText("-1");
    CButton* box = control->GetButton();
    EXPECT_EQ(box->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_AUTO3STATE));
    EXPECT_EQ(box->GetCheck(), BST_INDETERMINATE);
    EXPECT_EQ(control->GetValueText(), "-1");
    std::vector<std::string> seen;
    for (int click = 0; click < 4; ++click) {
        Click(*box, CPoint(6, 6));
        Settle();
        seen.push_back(control->GetValueText().GetString());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "1", "", "1"}));
    EXPECT_EQ(gallery.host.CommandCount(kFirstId, BN_CLICKED), 4);
}

TEST(MultiCtrl, ChildrenNotifyTheHostUnderTheControlsOwnId) {
    Gallery gallery;
    auto control = gallery.Place("Datei", 0, kFirstId);
    control->SetAttributes(MCA_BROWSE);
    control->SetType(MCT_EDIT);
    gallery.host.received.clear();
    CVARDOBrowseEdit* browse = control->GetBrowseEdit();
    ASSERT_NE(browse, nullptr);
    Click(*browse->GetButton(), CPoint(4, 4));
    Settle();
    EXPECT_EQ(gallery.host.CommandCount(kFirstId, BN_CLICKED), 1);
    QTest::keyClicks(Widget(*browse->GetEdit()), "a");
    Settle();
    EXPECT_GE(gallery.host.CommandCount(kFirstId, EN_CHANGE), 1);
    EXPECT_EQ(control->GetValueText(), "a");
    // The label's and the static value's own commands stay inside.
    control->SetType(MCT_STATIC);
    gallery.host.received.clear();
    control->SendMessage(WM_COMMAND, MAKELONG(CVARDOMultiCtrl::kStaticId, 0 /* STN_CLICKED */),
                         reinterpret_cast<LPARAM>(control->GetDlgItem(CVARDOMultiCtrl::kStaticId)->m_hWnd));
    EXPECT_TRUE(gallery.host.received.empty());
}

TEST(MultiCtrl, TheLabelAnswersGetTextAndTheHelpTextAnswersTipRequests) {
    Gallery gallery;
    auto control = gallery.Place("&Baudrate", 0, kFirstId);
    char buffer[32];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(control->SendMessage(WM_GETTEXT, 1, reinterpret_cast<LPARAM>(buffer)), 0);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(control->SendMessage(WM_GETTEXT, 4, reinterpret_cast<LPARAM>(buffer)), 3);
    EXPECT_STREQ(buffer, "&Ba");
    control->SetType(MCT_STATIC);
    EXPECT_EQ(control->SendMessage(WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 8);
    EXPECT_STREQ(buffer, "Baudrate");

    control->SetType(MCT_EDIT);
    const std::string help(100, 'h');
    control->SetHelpString(help.c_str());
    EXPECT_EQ(control->GetHelpString(), help.c_str());
    NMTTDISPINFOA narrow{};
    narrow.hdr = NMHDR{nullptr, reinterpret_cast<UINT_PTR>(control->GetEdit()->m_hWnd), TTN_NEEDTEXTA};
    control->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&narrow));
    EXPECT_EQ(std::string(narrow.szText), std::string(79, 'h'));
    NMTTDISPINFOW wide{};
    wide.hdr = NMHDR{nullptr, 4, TTN_NEEDTEXTW};
    control->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&wide));
    EXPECT_EQ(wide.szText[78], 'h');
    EXPECT_EQ(wide.szText[79], 0);
    // Without children the request is refused.
    control->SetAttributes(MCA_NOCONTROLS);
    NMTTDISPINFOA refused{};
    refused.hdr = NMHDR{nullptr, 4, TTN_NEEDTEXTA};
    control->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&refused));
    EXPECT_EQ(refused.szText[0], '\0');
    EXPECT_TRUE(Children(*control).empty());
}

TEST(MultiCtrl, TheHelpTextShowsAsTipAndInTheFramesStatusBarWhileTheFieldHasTheFocus) {
    const double scale = win::Clock::Scale();
    win::Clock::SetScale(10.0);
    CWinApp app("MultiCtrlTest");
    auto* frame = new CFrameWnd; // a frame frees itself with its window
    ASSERT_TRUE(frame->Create(nullptr, "Rahmen"));
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(frame));
    const UINT panes[] = {ID_SEPARATOR};
    bar.SetIndicators(panes, 1);
    app.m_pMainWnd = frame;
    {
        Gallery gallery;
        auto control = gallery.Place("Adresse", 0, kFirstId);
        CButton other;
        other.Create("Weiter", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 300, 100, 325), &gallery.host, 9);
        control->SetHelpString("Die Adresse des Ger\xE4ts");
        control->GetEdit()->SetFocus();
        Settle();
        EXPECT_EQ(bar.GetPaneText(0), CString("Die Adresse des Ger\xE4ts"));
        other.SetFocus();
        Settle();
        EXPECT_EQ(bar.GetPaneText(0), CString("Bereit"));

        QTest::mouseMove(Widget(*control->GetEdit()), QPoint(10, 5));
        EXPECT_TRUE(afxwin::testing::RunUntil(
            [] { return QToolTip::isVisible() && QToolTip::text() == QString::fromUtf8("Die Adresse des Geräts"); },
            3000));
        QToolTip::hideText();
    }
    app.m_pMainWnd = nullptr;
    frame->DestroyWindow();
    win::Clock::SetScale(scale);
}

TEST(MultiCtrl, ADropListKeepsItsSelectionForATextThatIsNoItem) {
    Gallery gallery;
    auto control = gallery.Place("Parität", 0, kFirstId);
    control->SetType(MCT_DROPLIST);
    EXPECT_EQ(control->AddListItemWithData("Gerade", "E"), 0);
    EXPECT_EQ(control->AddListItemWithData("Ungerade", "O"), 1);
    EXPECT_EQ(control->AddListItemWithData("", "N"), -1);
    EXPECT_EQ(control->GetCount(), 2);
    EXPECT_EQ(control->GetIDFromItem(1), "O");
    EXPECT_EQ(control->GetIDFromItem(-1), "");
    EXPECT_EQ(control->GetIDFromItem(2), "");
    control->SetCurSel(1);
    control->SetValueText("Keine");
    EXPECT_EQ(control->GetCurSel(), 1);
    EXPECT_EQ(control->GetValueText(), "Ungerade");
    control->SetValueText("gerade"); // the exact search ignores case
    EXPECT_EQ(control->GetCurSel(), 0);
    EXPECT_EQ(control->SelectString(-1, "UNG"), 1);
    control->ResetContent();
    EXPECT_EQ(control->GetCount(), 0);
}

TEST(MultiCtrl, TheDateTimeKindShowsNoDateForAnUnreadableText) {
    Gallery gallery;
    auto control = gallery.Place("Zeit", 0, kFirstId);
    control->SetType(MCT_DATETIME, DTS_SHOWNONE);
    control->SetValueText("17.12.2026 10:30:00");
    EXPECT_EQ(control->GetValueText(), "17.12.2026 10:30:00");
    control->SetValueText("kein Datum");
    EXPECT_EQ(control->GetValueText(), "");
}

TEST(MultiCtrl, AGalleryOfTheTenKinds) {
    Gallery gallery;
    std::vector<std::unique_ptr<CVARDOMultiCtrl>> controls;
    const char* labels[] = {"Nichts", "Statisch", "Knopf", "Text", "Zahl",
                            "Liste",  "Auswahl",  "Aktiv", "Zeit", "Notiz"};
    for (UINT type = MCT_NONE; type <= MCT_RICHEDIT; ++type) {
        auto control = gallery.Place(labels[type], static_cast<int>(type), kFirstId + type);
        control->SetType(type, type == MCT_DATETIME ? DTS_SHOWNONE : 0);
        control->SetValueText(type == MCT_CHECKBOX ? "1" : type == MCT_DATETIME ? "17.12.2026 10:30:00" : "Wert");
        controls.push_back(std::move(control));
    }
    controls[MCT_DROPLIST]->AddListItem("Wert");
    controls[MCT_DROPLIST]->SetValueText("Wert");
    EXPECT_FALSE(Shot(gallery.host, "CVARDOMultiCtrl_gallery").empty());
}

} // namespace
