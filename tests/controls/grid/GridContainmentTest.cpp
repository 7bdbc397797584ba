// The grid server as the program hosts it: a dialog built offscreen from a template whose control
// entry names the grid's class identifier with init data, the control bound with DDX_Control and
// driven by dispatch identifier through the wrapper's calls, its help request heard by the host's
// event sink map, its language switched apart from the host's, its About box and its property
// pages answered through the responder.
#include "GridHost.h"

#include "afx/AfxResource.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/dialogs/CPropertySheet.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/ole/COleControlSite.h"
#include "afxwin/ole/EventSinkMap.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "com/CComVariant.h"
#include "com/ComApi.h"
#include "com/SafeArray.h"
#include "controls/grid/Resource.h"
#include "controls/grid/TroviListX_i.h"

#include <QTabBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

using afxwin::ModalKind;
using afxwin::testing::WidgetOf;

// The program's wrapper of the grid: one member per dispatch member it calls.
class CTroviListX : public CWnd {
public:
    BOOL GetBool(DISPID dispid) const {
        BOOL value = FALSE;
        GetProperty(dispid, VT_BOOL, &value);
        return value;
    }
    void SetBool(DISPID dispid, BOOL value) { SetProperty(dispid, VT_BOOL, value); }
    LONG GetLong(DISPID dispid) const {
        LONG value = 0;
        GetProperty(dispid, VT_I4, &value);
        return value;
    }
    void SetLocaleID(LONG lcid) {
        static const BYTE params[] = VTS_I4;
        InvokeHelper(DISPID_TROVILISTX_SETLOCALEID, DISPATCH_METHOD, VT_EMPTY, nullptr, params, lcid);
    }
    void AboutBox() { InvokeHelper(DISPID_TROVILISTX_ABOUTBOX, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr); }
    void AddColumn(LPCSTR name, LONG width, LONG dataType, LONG columnType) {
        static const BYTE params[] = VTS_BSTR VTS_I4 VTS_I4 VTS_I4;
        LPDISPATCH column = nullptr;
        InvokeHelper(DISPID_TROVILISTX_ADDCOLUMN, DISPATCH_METHOD, VT_DISPATCH, &column, params, name, width, dataType,
                     columnType);
        if (column != nullptr)
            column->Release();
    }
    void AddRow(const VARIANT& values) {
        static const BYTE params[] = VTS_VARIANT VTS_VARIANT;
        VARIANT flash;
        VariantInit(&flash);
        flash.vt = VT_BOOL;
        flash.boolVal = VARIANT_FALSE;
        LPDISPATCH row = nullptr;
        InvokeHelper(DISPID_TROVILISTX_ADDROW, DISPATCH_METHOD, VT_DISPATCH, &row, params, &values, &flash);
        if (row != nullptr)
            row->Release();
    }
};

// A value array of a text, a number and a flag.
VARIANT RowValues(LPCSTR name, double energy, bool active) {
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, 3);
    CComVariant values[] = {CComVariant(name), CComVariant(energy), CComVariant(active)};
    for (LONG i = 0; i < 3; ++i)
        SafeArrayPutElement(array, &i, &values[i]);
    VARIANT result;
    VariantInit(&result);
    result.vt = VT_ARRAY | VT_VARIANT;
    result.parray = array;
    return result;
}

class CGridHostDlg : public CDialog {
public:
    CGridHostDlg() : CDialog(IDD_GRID_HOST) {}

    CTroviListX m_grid;
    std::vector<std::pair<LONG, LONG>> help;

    void OnHtmlHelp(LONG data, LONG command) { help.emplace_back(data, command); }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_GRID, m_grid);
    }

    DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(CGridHostDlg, CDialog)
ON_EVENT(CGridHostDlg, IDC_GRID, DISPID_TROVILISTXEV_HTMLHELP, OnHtmlHelp, VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

class GridContainmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        CoInitialize(nullptr);
        ASSERT_TRUE(m_dialog.Create(IDD_GRID_HOST, nullptr));
        m_dialog.ShowWindow(SW_SHOW);
        ASSERT_NE(m_dialog.m_grid.m_hWnd, nullptr);
    }
    void TearDown() override {
        m_dialog.DestroyWindow();
        CoUninitialize();
    }

    // The sheet of the Properties verb, driven by `drive` and ended with `answer`.
    void RunProperties(std::function<void(HWND sheet, CPropertySheet& pages)> drive) {
        afxwin::testing::ModalResponder responder;
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND sheet) {
            auto* pages = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(sheet));
            ASSERT_NE(pages, nullptr);
            drive(sheet, *pages);
        });
        COleControlSite* site = COleControlSite::FromHandle(m_dialog.m_grid.m_hWnd);
        ASSERT_NE(site, nullptr);
        EXPECT_EQ(site->DoVerb(OLEIVERB_PROPERTIES), S_OK);
    }

    static CString TabText(HWND sheet, int index) {
        auto* tabs = WidgetOf(::GetDlgItem(sheet, AFX_IDC_TAB_CONTROL))->findChild<QTabBar*>();
        return tabs != nullptr ? CString(tabs->tabText(index).toLocal8Bit().constData()) : CString();
    }
    static void Click(HWND page, int id) { ::SendMessage(::GetDlgItem(page, id), BM_CLICK, 0, 0); }
    static bool Checked(HWND page, int id) {
        return CWnd::FromHandle(page)->SendDlgItemMessage(id, BM_GETCHECK) == BST_CHECKED;
    }
    static bool Enabled(HWND page, int id) { return ::IsWindowEnabled(::GetDlgItem(page, id)); }

    CGridHostDlg m_dialog;
};

TEST_F(GridContainmentTest, TheTemplatesInitDataAndTheDefaultsReachTheControl) {
    CTroviListX& grid = m_dialog.m_grid;
    EXPECT_EQ(::GetDlgCtrlID(grid.m_hWnd), IDC_GRID);
    struct Case {
        DISPID dispid;
        BOOL value;
    };
    const Case cases[] = {
        {DISPID_TROVILISTX_EDITROW, FALSE},   {DISPID_TROVILISTX_BUTTONCOPY, TRUE},
        {DISPID_TROVILISTX_HGRID, TRUE},      {DISPID_TROVILISTX_VGRID, TRUE},
        {DISPID_TROVILISTX_BUTTONBAR, TRUE},  {DISPID_TROVILISTX_SHOWSELALWAYS, TRUE},
        {DISPID_TROVILISTX_READONLY, FALSE},  {DISPID_TROVILISTX_SINGLESELECT, FALSE},
        {DISPID_TROVILISTX_NOHEADER, FALSE},  {DISPID_TROVILISTX_ALLOWCOLUMNREMOVAL, FALSE},
        {DISPID_TROVILISTX_BUTTONUP, TRUE},   {DISPID_TROVILISTX_BUTTONNEW, TRUE},
        {DISPID_TROVILISTX_BUTTONDOWN, TRUE}, {DISPID_TROVILISTX_BUTTONDELETE, TRUE},
        {DISPID_TROVILISTX_VSCROLLBAR, TRUE}, {DISPID_TROVILISTX_HSCROLLBAR, TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.GetBool(c.dispid), c.value) << "dispid " << c.dispid;
    EXPECT_EQ(grid.GetLong(DISPID_TROVILISTX_GSTYPE), 0);
    // The hosted list is there from the start, still empty.
    EXPECT_EQ(grid.GetLong(DISPID_TROVILISTX_COLUMNCOUNT), 0);
    EXPECT_EQ(grid.GetLong(DISPID_TROVILISTX_ROWCOUNT), 0);
    EXPECT_EQ(grid.GetLong(DISPID_TROVILISTX_SELECTEDROWCOUNT), 0);
    grid.SetBool(DISPID_TROVILISTX_EDITROW, TRUE);
    EXPECT_TRUE(grid.GetBool(DISPID_TROVILISTX_EDITROW));
    afxwin::testing::SaveScreenshot(m_dialog.m_hWnd, "grid_host_dialog");
}

TEST_F(GridContainmentTest, TheHostDialogShowsTheRowsItAdded) {
    CTroviListX& grid = m_dialog.m_grid;
    grid.AddColumn("Z\xE4hler", 120, DataType_BStr, ColumnType_Sort);
    grid.AddColumn("Energie", 100, DataType_R8, ColumnType_Sort | ColumnType_Right);
    grid.AddColumn("Aktiv", 50, DataType_Bool, 0);
    const struct {
        LPCSTR name;
        double energy;
        bool active;
    } rows[] = {{"W\xE4rme Keller", 1234.5, true}, {"Strom Hof", 17.25, false}, {"Gas Dach", 0.5, true}};
    for (const auto& row : rows) {
        VARIANT values = RowValues(row.name, row.energy, row.active);
        grid.AddRow(values);
        VariantClear(&values);
    }
    EXPECT_EQ(grid.GetLong(DISPID_TROVILISTX_COLUMNCOUNT), 3);
    EXPECT_EQ(grid.GetLong(DISPID_TROVILISTX_ROWCOUNT), 3);
    afxwin::testing::SaveScreenshot(m_dialog.m_hWnd, "grid_host_dialog_filled");
}

TEST_F(GridContainmentTest, TheHostedFrameCoversTheControlsClientAreaAfterAResize) {
    CTroviListX& grid = m_dialog.m_grid;
    CWnd* frame = grid.GetWindow(GW_CHILD);
    ASSERT_NE(frame, nullptr);
    grid.MoveWindow(10, 30, 350, 220);
    CRect client;
    grid.GetClientRect(&client);
    CRect placed;
    frame->GetWindowRect(&placed);
    grid.ScreenToClient(&placed);
    EXPECT_EQ(placed.left, client.left);
    EXPECT_EQ(placed.top, client.top);
    EXPECT_EQ(placed.right, client.right);
    EXPECT_EQ(placed.bottom, client.bottom);
    EXPECT_GT(client.Width(), 300);
}

TEST_F(GridContainmentTest, AHelpRequestInTheControlReachesTheHostsSink) {
    ::SendMessage(m_dialog.m_grid.m_hWnd, WM_COMMAND, ID_HELP, 0);
    ASSERT_EQ(m_dialog.help.size(), 1u);
    EXPECT_EQ(m_dialog.help[0], (std::pair<LONG, LONG>{0, static_cast<LONG>(HELP_FINDER)}));
}

TEST_F(GridContainmentTest, AboutBoxAnswersTheResponder) {
    afxwin::testing::ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND about) {
        CString caption;
        CWnd::FromHandle(about)->GetWindowText(caption);
        EXPECT_STREQ(caption, "About TroviListX Control");
        CString text;
        CWnd::FromHandle(about)->GetDlgItemText(IDC_ABOUT_TEXT, text);
        EXPECT_STREQ(text, "TroviListX Control, Version 2.0");
        afxwin::testing::SaveScreenshot(about, "grid_about_box");
        ::SendMessage(about, WM_COMMAND, IDOK, 0);
    });
    m_dialog.m_grid.AboutBox();
}

TEST_F(GridContainmentTest, TheGeneralPageDisablesTheLineStylesWithoutGridLinesAndWritesBackOnOk) {
    CTroviListX& grid = m_dialog.m_grid;
    grid.SetBool(DISPID_TROVILISTX_HGRID, FALSE);
    grid.SetBool(DISPID_TROVILISTX_VGRID, FALSE);
    RunProperties([&](HWND sheet, CPropertySheet& pages) {
        EXPECT_STREQ(TabText(sheet, 0), "Allgemein");
        EXPECT_STREQ(TabText(sheet, 1), "Buttonleiste");
        HWND general = pages.GetActivePage()->m_hWnd;
        EXPECT_FALSE(Checked(general, IDC_EDITROW));
        for (int id : {IDC_GRID_SOLID, IDC_GRID_DOTTED, IDC_GRID_DASHED})
            EXPECT_FALSE(Enabled(general, id)) << id;
        afxwin::testing::SaveScreenshot(sheet, "grid_page_general");
        Click(general, IDC_HGRID);
        ASSERT_TRUE(Checked(general, IDC_HGRID));
        for (int id : {IDC_GRID_SOLID, IDC_GRID_DOTTED, IDC_GRID_DASHED})
            EXPECT_TRUE(Enabled(general, id)) << id;
        Click(general, IDC_GRID_DASHED);
        Click(general, IDC_SINGLESELECT);

        pages.SetActivePage(1);
        HWND buttons = pages.GetActivePage()->m_hWnd;
        EXPECT_TRUE(Checked(buttons, IDC_BUTTONBAR));
        EXPECT_TRUE(Checked(buttons, IDC_BUTTON_COPY));
        Click(buttons, IDC_BUTTON_UP);
        Click(buttons, IDC_BUTTONBAR);
        for (int id : {IDC_BUTTON_NEW, IDC_BUTTON_COPY, IDC_BUTTON_DELETE, IDC_BUTTON_UP, IDC_BUTTON_DOWN})
            EXPECT_FALSE(Enabled(buttons, id)) << id;
        afxwin::testing::SaveScreenshot(sheet, "grid_page_buttons");
        ::SendMessage(sheet, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(grid.GetBool(DISPID_TROVILISTX_HGRID));
    EXPECT_FALSE(grid.GetBool(DISPID_TROVILISTX_VGRID));
    EXPECT_EQ(grid.GetLong(DISPID_TROVILISTX_GSTYPE), 2);
    EXPECT_TRUE(grid.GetBool(DISPID_TROVILISTX_SINGLESELECT));
    EXPECT_FALSE(grid.GetBool(DISPID_TROVILISTX_BUTTONBAR));
    // The disabled buttons' values are written back too.
    EXPECT_FALSE(grid.GetBool(DISPID_TROVILISTX_BUTTONUP));
    EXPECT_TRUE(grid.GetBool(DISPID_TROVILISTX_BUTTONCOPY));
}

TEST_F(GridContainmentTest, SetLocaleIdSwitchesTheGridsResourcesAndNeverTheHosts) {
    CTroviListX& grid = m_dialog.m_grid;
    struct Case {
        LONG lcid;
        const char* general;
    };
    const Case cases[] = {{0x0409, "General"}, {0x0809, "General"}, {0x040C, "Allgemein"}, {0x0410, "Generale"}};
    for (const Case& c : cases) {
        grid.SetLocaleID(c.lcid);
        RunProperties([&](HWND sheet, CPropertySheet&) {
            EXPECT_STREQ(TabText(sheet, 0), c.general) << c.lcid;
            ::SendMessage(sheet, WM_COMMAND, IDCANCEL, 0);
        });
        CString host;
        host.LoadString(IDS_HOST_TEXT);
        EXPECT_STREQ(host, "Keine Eintr\xE4ge im Host") << c.lcid;
    }
    grid.SetLocaleID(0x0407);
}

} // namespace
