// A control's property page: its fields read the control's properties by name when the page
// opens and write them back when its data is taken.
#include "OleTestResource.h"
#include "TestControlIds.h"

#include "afxwin/controls/CButton.h"
#include "afxwin/dialogs/CPropertySheet.h"
#include "afxwin/ole/COlePropertyPage.h"
#include "afxwin/testing/WindowTesting.h"
#include "com/ComApi.h"
#include "com/ComDefs.h"
#include "win/Module.h"

#include <gtest/gtest.h>

namespace {

using namespace test_control;

// The test control's general page: the edit row and the grid-line style.
class CGridPage : public COlePropertyPage {
public:
    CGridPage() : COlePropertyPage(IDD_GRID_PAGE, IDS_GRID_PAGE) {}

    BOOL m_bEditRow = TRUE;
    int m_nGridStyle = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDP_Check(pDX, IDC_EDITROW, m_bEditRow, "EditRow");
        DDX_Check(pDX, IDC_EDITROW, m_bEditRow);
        DDP_Radio(pDX, IDC_SOLID, m_nGridStyle, "GSType");
        DDX_Radio(pDX, IDC_SOLID, m_nGridStyle);
        DDP_PostProcessing(pDX);
    }
};

class CHost : public CWnd {
public:
    CHost() { CreateEx(0, nullptr, "Host", WS_OVERLAPPEDWINDOW, 0, 0, 320, 240, nullptr, nullptr); }
};

TEST(OlePropertyPage, FieldsShowTheControlsPropertiesAndWriteThemBack) {
    HMODULE server = LoadLibrary(TEST_CONTROL_SERVER);
    ASSERT_NE(server, nullptr);
    auto registerServer = reinterpret_cast<DllRegisterServerFunction>(GetProcAddress(server, "DllRegisterServer"));
    ASSERT_EQ(registerServer(), S_OK);
    CoInitialize(nullptr);
    {
        CHost host;
        CWnd list;
        ASSERT_TRUE(list.CreateControl(CLSID_TestListControl, "", WS_CHILD, CRect(0, 0, 100, 100), &host, 2057));
        list.SetProperty(kEditRow, VT_BOOL, FALSE);
        list.SetProperty(kGridStyle, VT_I4, 2);

        CComQIPtr<IDispatch> control(list.GetControlUnknown());
        CGridPage page;
        LPDISPATCH objects[] = {control};
        page.SetObjects(1, objects);
        CPropertySheet sheet{"Eigenschaften"};
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create());
        auto check = [&](int id) { return static_cast<UINT>(page.SendDlgItemMessage(id, BM_GETCHECK)); };
        auto setCheck = [&](int id, WPARAM state) { page.SendDlgItemMessage(id, BM_SETCHECK, state); };
        EXPECT_EQ(check(IDC_EDITROW), BST_UNCHECKED);
        EXPECT_EQ(check(IDC_DASHES), BST_CHECKED);
        afxwin::testing::SaveScreenshot(sheet.m_hWnd, "ole_property_page");

        setCheck(IDC_EDITROW, BST_CHECKED);
        setCheck(IDC_DASHES, BST_UNCHECKED);
        setCheck(IDC_DOTS, BST_CHECKED);
        ASSERT_TRUE(page.UpdateData(TRUE));
        BOOL editRowValue = FALSE;
        LONG gridStyle = 0;
        list.GetProperty(kEditRow, VT_BOOL, &editRowValue);
        list.GetProperty(kGridStyle, VT_I4, &gridStyle);
        EXPECT_TRUE(editRowValue);
        EXPECT_EQ(gridStyle, 1);
        sheet.DestroyWindow();
    }
    CoUninitialize();
}

} // namespace
