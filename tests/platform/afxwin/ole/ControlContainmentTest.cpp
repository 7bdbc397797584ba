// A control of an in-process server hosted in a window: created by class identifier through the
// registry store or by a dialog template's control entry with its init data, called by dispatch identifier through
// InvokeHelper, GetProperty and SetProperty, its persisted properties loaded from the container's data, its events
// delivered to the host's event sink map, whose handler can veto the control's own action.
#include "afx/AfxResource.h"
#include "OleTestResource.h"
#include "ScreenshotPixels.h"
#include "TestControlIds.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/ole/COleControl.h"
#include "afxwin/ole/COleControlSite.h"
#include "afxwin/ole/COleDispatchException.h"
#include "afxwin/ole/COleException.h"
#include "afxwin/ole/EventSinkMap.h"
#include "afxwin/testing/WindowTesting.h"
#include "com/ComApi.h"
#include "win/Module.h"

#include <QImage>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace test_control;

constexpr UINT kGrid = 2057;

// The host: a window with an event sink map for the control's deletion and row events.
class CHostWindow : public CWnd {
public:
    CHostWindow() { CreateEx(0, nullptr, "Host", WS_OVERLAPPEDWINDOW, 0, 0, 320, 240, nullptr, nullptr); }

    void OnEntryDelete(LONG row, BOOL* veto) {
        deleting.push_back(row);
        *veto = vetoed.count(row) != 0 ? TRUE : FALSE;
    }
    void OnEntryDeleteEnd(LONG row) {
        deleted.push_back(row);
        stateSeen = win::CurrentModuleState();
    }
    // Takes only rows with a text; an empty one goes on to the base class's entry.
    BOOL OnRowText(LONG row, LPCSTR text, const VARIANT* flash) {
        texts.push_back(std::to_string(row) + ":" + text + ":" + std::to_string(flash->vt));
        return text[0] != '\0';
    }

    std::set<LONG> vetoed;
    std::vector<LONG> deleting;
    std::vector<LONG> deleted;
    std::vector<std::string> texts;
    win::ModuleState* stateSeen = nullptr;

    DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(CHostWindow, CWnd)
ON_EVENT(CHostWindow, kGrid, kEntryDelete, OnEntryDelete, VTS_I4 VTS_PBOOL)
ON_EVENT(CHostWindow, kGrid, kEntryDeleteEnd, OnEntryDeleteEnd, VTS_I4)
ON_EVENT(CHostWindow, kGrid, kRowText, OnRowText, VTS_I4 VTS_BSTR VTS_VARIANT)
END_EVENTSINK_MAP()

// A derived host: its own entry for the row events comes first, the base's entries follow.
class CDerivedHost : public CHostWindow {
public:
    BOOL OnRowTextFirst(LONG row, LPCSTR, const VARIANT*) {
        first.push_back(row);
        return FALSE;
    }
    std::vector<LONG> first;

    DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(CDerivedHost, CHostWindow)
ON_EVENT(CDerivedHost, kGrid, kRowText, OnRowTextFirst, VTS_I4 VTS_BSTR VTS_VARIANT)
END_EVENTSINK_MAP()

// The wrapper the program writes for a control: one member per dispatch member.
class CTestList : public CWnd {
public:
    BOOL Create(CWnd* parent, const BYTE* persist = nullptr, DWORD size = 0) {
        return CreateControl(CLSID_TestListControl, "List", WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 200), parent,
                             kGrid, persist, size);
    }
    LONG AddRow(const VARIANT& values, const VARIANT& flash) {
        LONG result = 0;
        static const BYTE params[] = VTS_VARIANT VTS_VARIANT;
        InvokeHelper(kAddRow, DISPATCH_METHOD, VT_I4, &result, params, &values, &flash);
        return result;
    }
    LPDISPATCH GetRow(LONG position) {
        LPDISPATCH result = nullptr;
        static const BYTE params[] = VTS_I4;
        InvokeHelper(kGetRow, DISPATCH_METHOD, VT_DISPATCH, &result, params, position);
        return result;
    }
    void DeleteRow(LONG position) {
        static const BYTE params[] = VTS_I4;
        InvokeHelper(kDeleteRow, DISPATCH_METHOD, VT_EMPTY, nullptr, params, position);
    }
    LONG GetRowCount() {
        LONG result = 0;
        GetProperty(kRowCount, VT_I4, &result);
        return result;
    }
    BOOL GetEditRow() {
        BOOL result = FALSE;
        GetProperty(kEditRow, VT_BOOL, &result);
        return result;
    }
    void SetEditRow(BOOL value) { SetProperty(kEditRow, VT_BOOL, value); }
    LONG GetGridStyle() {
        LONG result = 0;
        GetProperty(kGridStyle, VT_I4, &result);
        return result;
    }
    CString GetTitle() {
        CString result;
        GetProperty(kTitle, VT_BSTR, &result);
        return result;
    }
    void SetTitle(LPCSTR title) { SetProperty(kTitle, VT_BSTR, title); }
};

VARIANT Text(const char* text) {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = com::BstrFromCp1252(text);
    return value;
}

VARIANT Missing() {
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_ERROR;
    value.scode = DISP_E_PARAMNOTFOUND;
    return value;
}

class ControlContainmentTest : public ::testing::Test {
protected:
    // The server registers into this test's own registry store, as regsvr would.
    static void SetUpTestSuite() {
        HMODULE server = LoadLibrary(TEST_CONTROL_SERVER);
        ASSERT_NE(server, nullptr);
        auto registerServer = reinterpret_cast<DllRegisterServerFunction>(GetProcAddress(server, "DllRegisterServer"));
        ASSERT_NE(registerServer, nullptr);
        ASSERT_EQ(registerServer(), S_OK);
    }
    void SetUp() override { CoInitialize(nullptr); }
    void TearDown() override { CoUninitialize(); }

    // Adds rows "a", "b", "c".
    static void AddThreeRows(CTestList& list) {
        for (const char* text : {"a", "b", "c"}) {
            VARIANT value = Text(text);
            VARIANT flash = Missing();
            list.AddRow(value, flash);
            VariantClear(&value);
        }
    }
};

TEST_F(ControlContainmentTest, CreatedByClassIdentifierAsChildOfItsHost) {
    CHostWindow host;
    CTestList list;
    ASSERT_TRUE(list.Create(&host));
    EXPECT_EQ(::GetParent(list.m_hWnd), host.m_hWnd);
    EXPECT_EQ(host.GetDlgItem(kGrid)->m_hWnd, list.m_hWnd);
    EXPECT_NE(list.GetControlUnknown(), nullptr);
    // The control's own object owns the window; the wrapper only stands for it.
    EXPECT_NE(CWnd::FromHandlePermanent(list.m_hWnd), &list);

    CTestList unknown;
    const CLSID missing = com::MakeGuid("00000000-1111-2222-3333-444444444444");
    EXPECT_FALSE(unknown.CreateControl(missing, "", WS_CHILD, CRect(0, 0, 10, 10), &host, 1));
    EXPECT_EQ(unknown.m_hWnd, nullptr);
}

TEST_F(ControlContainmentTest, MembersAnswerByDispatchIdentifier) {
    CHostWindow host;
    CTestList list;
    ASSERT_TRUE(list.Create(&host));
    AddThreeRows(list);
    EXPECT_EQ(list.GetRowCount(), 3);

    list.SetEditRow(FALSE);
    EXPECT_FALSE(list.GetEditRow());
    list.SetTitle("Kan\xE4le");
    EXPECT_STREQ(list.GetTitle(), "Kan\xE4le");

    // A row object is the caller's to release; outside the rows there is none.
    LPDISPATCH row = list.GetRow(1);
    ASSERT_NE(row, nullptr);
    row->Release();
    EXPECT_EQ(list.GetRow(3), nullptr);

    LONG hWnd = 0;
    list.GetProperty(DISPID_HWND, VT_I4, &hWnd);
    EXPECT_EQ(hWnd, static_cast<LONG>(reinterpret_cast<UINT_PTR>(list.m_hWnd)));
}

TEST_F(ControlContainmentTest, FailedCallsThrowTheDispatchLayersExceptions) {
    CHostWindow host;
    CTestList list;
    ASSERT_TRUE(list.Create(&host));
    // A property that cannot be set: the control reports the class library's error.
    try {
        list.SetProperty(kRowCount, VT_I4, 5);
        ADD_FAILURE() << "no exception";
    } catch (COleDispatchException* e) {
        EXPECT_EQ(e->m_scError, CTL_E_SETNOTSUPPORTED);
        e->Delete();
    }
    try {
        list.InvokeHelper(kFail, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (COleDispatchException* e) {
        EXPECT_EQ(e->m_scError, E_ACCESSDENIED);
        e->Delete();
    }
    // A member the control does not have, and an argument that is no number.
    try {
        list.InvokeHelper(777, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (COleException* e) {
        EXPECT_EQ(e->m_sc, DISP_E_MEMBERNOTFOUND);
        e->Delete();
    }
    try {
        static const BYTE params[] = VTS_BSTR;
        list.InvokeHelper(kDeleteRow, DISPATCH_METHOD, VT_EMPTY, nullptr, params, "first");
        ADD_FAILURE() << "no exception";
    } catch (COleException* e) {
        EXPECT_EQ(e->m_sc, DISP_E_TYPEMISMATCH);
        e->Delete();
    }
}

TEST_F(ControlContainmentTest, EventReachesTheSinkMapWhoseHandlerVetoes) {
    CHostWindow host;
    CTestList list;
    ASSERT_TRUE(list.Create(&host));
    AddThreeRows(list);
    host.vetoed = {1};

    list.DeleteRow(1); // vetoed: the control keeps the row
    EXPECT_EQ(list.GetRowCount(), 3);
    list.DeleteRow(2);
    EXPECT_EQ(list.GetRowCount(), 2);
    EXPECT_EQ(host.deleting, (std::vector<LONG>{1, 2}));
    EXPECT_EQ(host.deleted, (std::vector<LONG>{2}));
    EXPECT_EQ(host.texts, (std::vector<std::string>{"0:a:10", "1:b:10", "2:c:10"}));
}

// A control fires from inside its own calls, under its module's state; the host's handler loads
// the host's texts, so it runs under the state the host had when it made the control.
TEST_F(ControlContainmentTest, HandlersRunUnderTheHostsModuleState) {
    CHostWindow host;
    CTestList list;
    ASSERT_TRUE(list.Create(&host));
    AddThreeRows(list);
    win::ModuleState* hostState = win::CurrentModuleState();
    win::ModuleState controlState{nullptr, nullptr};
    {
        AFX_MANAGE_STATE(&controlState);
        list.DeleteRow(0);
        EXPECT_EQ(win::CurrentModuleState(), &controlState) << "the control's state returns after the event";
    }
    EXPECT_EQ(host.deleted, (std::vector<LONG>{0}));
    EXPECT_EQ(host.stateSeen, hostState);
}

TEST_F(ControlContainmentTest, UnhandledEventGoesOnToTheBaseClassEntry) {
    CDerivedHost host;
    CTestList list;
    ASSERT_TRUE(list.Create(&host));
    AddThreeRows(list);
    EXPECT_EQ(host.first, (std::vector<LONG>{0, 1, 2}));
    EXPECT_EQ(host.texts.size(), 3u);
}

TEST_F(ControlContainmentTest, PersistedPropertiesLoadByNameAndMissingOnesKeepTheirDefaults) {
    using namespace std::literals;
    struct Case {
        const char* what;
        std::string_view data;
        BOOL editRow;
        LONG gridStyle;
        const char* title;
    };
    const Case cases[] = {
        {"all", "_Version=65537\nEditRow=0\nGSType=2\nTitle=Werte"sv, FALSE, 2, "Werte"},
        {"none", ""sv, TRUE, 0, "Liste"},
        {"CR LF, other order, names without case", "_Version=65537\r\ntitle=a=b\r\nGSTYPE=-1\r\neditrow=0\r\n"sv, FALSE,
         -1, "a=b"},
        {"missing names", "_Version=65537\nGSType=1"sv, TRUE, 1, "Liste"},
        {"numbers that do not read", "EditRow=ja\nGSType=2x\nTitle="sv, TRUE, 0, ""},
        {"a number beyond 32 bits", "GSType=99999999999"sv, TRUE, 0, "Liste"},
        {"lines without a name and unknown names", "=1\nGSType\nWidth=5\nEditRow=0"sv, FALSE, 0, "Liste"},
        {"the zero byte ends the data", "GSType=2\0EditRow=0"sv, TRUE, 2, "Liste"},
    };
    for (const Case& c : cases) {
        CHostWindow host;
        CTestList list;
        ASSERT_TRUE(list.Create(&host, c.data.empty() ? nullptr : reinterpret_cast<const BYTE*>(c.data.data()),
                                static_cast<DWORD>(c.data.size())))
            << c.what;
        EXPECT_EQ(list.GetEditRow(), c.editRow) << c.what;
        EXPECT_EQ(list.GetGridStyle(), c.gridStyle) << c.what;
        EXPECT_STREQ(list.GetTitle(), c.title) << c.what;
    }
}

// A dialog whose template names the control by class identifier; the wrapper member is bound to
// the control's window by DDX_Control.
class CListHostDlg : public CDialog {
public:
    CListHostDlg() : CDialog(IDD_LIST_HOST) {}
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_LIST, m_list);
    }
    CTestList m_list;
};

TEST_F(ControlContainmentTest, ATemplatesControlEntryIsCreatedWithItsInitDataAndBoundByDdxControl) {
    CListHostDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_LIST_HOST, nullptr));
    ASSERT_EQ(dialog.m_list.m_hWnd, dialog.GetDlgItem(IDC_LIST)->m_hWnd);
    EXPECT_EQ(dialog.m_list.GetParent()->m_hWnd, dialog.m_hWnd);
    // The init data are the persisted properties; what they do not name keeps its default.
    EXPECT_FALSE(dialog.m_list.GetEditRow());
    EXPECT_STREQ(dialog.m_list.GetTitle(), "Werte");
    EXPECT_EQ(dialog.m_list.GetGridStyle(), 0);
    // Calls through the bound member reach the control.
    dialog.m_list.SetEditRow(TRUE);
    EXPECT_TRUE(dialog.m_list.GetEditRow());
    // The test control names no property pages: its Properties verb shows nothing and fails.
    COleControlSite* site = COleControlSite::FromHandle(dialog.m_list.m_hWnd);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->DoVerb(OLEIVERB_PROPERTIES), E_FAIL);
    EXPECT_EQ(site->DoVerb(0), E_NOTIMPL);
    dialog.DestroyWindow();
}

TEST_F(ControlContainmentTest, ControlReadsTheAmbientLocale) {
    CHostWindow host;
    CTestList german;
    ASSERT_TRUE(german.Create(&host));
    LONG locale = 0;
    german.GetProperty(kLocale, VT_I4, &locale);
    EXPECT_EQ(locale, 0x0407);

    COleControlSite::SetAmbientLocaleID(0x0409);
    CTestList english;
    ASSERT_TRUE(english.CreateControl(CLSID_TestListControl, "", WS_CHILD, CRect(0, 0, 10, 10), &host, kGrid + 1));
    english.GetProperty(kLocale, VT_I4, &locale);
    COleControlSite::SetAmbientLocaleID(0x0407);
    EXPECT_EQ(locale, 0x0409);
}

TEST_F(ControlContainmentTest, ControlGoesWithItsHostWindow) {
    auto host = std::make_unique<CHostWindow>();
    CTestList list;
    ASSERT_TRUE(list.Create(host.get()));
    const HWND control = list.m_hWnd;
    host.reset();
    EXPECT_FALSE(::IsWindow(control));
    EXPECT_EQ(COleControlSite::FromHandle(control), nullptr);
    EXPECT_EQ(list.GetControlUnknown(), nullptr);
}

TEST_F(ControlContainmentTest, ControlDrawsItsRows) {
    CHostWindow host;
    CTestList list;
    ASSERT_TRUE(list.Create(&host));
    AddThreeRows(list);
    host.ShowWindow(SW_SHOW);
    const std::string path = afxwin::testing::SaveScreenshot(host.m_hWnd, "ole_hosted_control");
    ASSERT_FALSE(path.empty());
    const QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    // The control's window background (white) inside the host's (grey) client area, and its
    // rows' texts on it.
    EXPECT_EQ(image.pixelColor(150, 190).rgb() & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NE(image.pixelColor(5, 5).rgb() & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_GT(ole_test::DarkPixels(image, QRect(20, 28, 20, 50)), 10);
}

} // namespace
