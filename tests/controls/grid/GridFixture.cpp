/*
 * Sets up a grid control in a host window for each test, and fills and reads it through short
 * helpers. SetUp makes the host, the control, the view template where one is wanted and then the
 * control's window; TearDown undoes this and ends COM last. Objects returned by AddColumn and
 * AddRow go through Keep, so tests may use them until TearDown without releasing them.
 */
#include "GridFixture.h"

#include "afx/AfxResource.h"
#include "afxwin/docview/CFrameWnd.h"
#include "com/ComApi.h"
#include "controls/grid/CActiveXDocTemplate.h"
#include "controls/grid/view/CTroviListDoc.h"
#include "controls/grid/view/CTroviListView.h"
#include "controls/grid/CTroviListXApp.h"
#include "controls/grid/CTroviRow.h"

// The grid's classes are linked into the test program, which is their module here.
AFX_DEFINE_MODULE_STATE()

namespace gridtest {

void GridFixture::SetUp() {
    TroviListXApp();
    CoInitialize(nullptr);
    m_host = std::make_unique<CWnd>();
    ASSERT_TRUE(m_host->CreateEx(0, nullptr, "Host", WS_OVERLAPPEDWINDOW, 0, 0, 480, 320, nullptr, nullptr));
    ASSERT_EQ(CComObject<CTroviListXCtrl>::CreateInstance(&m_control), S_OK);
    // CreateInstance returns the object with a count of zero; this reference is the fixture's own,
    // given back in TearDown.
    m_control->AddRef();
    // The template has to be in place before CreateControlWindow, which brings the view into
    // being.
    if (m_recording)
        m_control->SetHostedTemplate(new CActiveXDocTemplate(RUNTIME_CLASS(CTroviListDoc), RUNTIME_CLASS(CFrameWnd),
                                                             RUNTIME_CLASS(CRecordingListView)));
    // Borrowed without a reference of its own, so it is valid as long as m_control is.
    m_grid = static_cast<IDispatch*>(m_control);
    HWND window = nullptr;
    const RECT place{10, 10, 410, 260};
    ASSERT_EQ(m_control->CreateControlWindow(m_host->m_hWnd, &place, 2057, WS_CHILD | WS_VISIBLE, "", &window), S_OK);
    if (!m_recording) {
        ASSERT_NE(dynamic_cast<CTroviListView*>(m_control->GetListView()), nullptr);
        return;
    }
    m_view = CRecordingListView::Last();
    ASSERT_NE(m_view, nullptr);
    ASSERT_EQ(m_control->GetListView(), static_cast<ITroviListView*>(m_view));
}

void GridFixture::TearDown() {
    // The rows and columns are let go while the control still exists.
    for (IDispatch* object : m_kept)
        object->Release();
    // SetUp may have stopped at a failed assertion, leaving no control or one without a window.
    if (m_control != nullptr) {
        if (m_control->m_hWnd != nullptr)
            m_control->DestroyWindow();
        m_control->Release();
    }
    m_host.reset();
    CoUninitialize();
}

IDispatch* GridFixture::Keep(IDispatch* object) {
    if (object != nullptr)
        m_kept.push_back(object);
    return object;
}

IDispatch* GridFixture::AddColumn(const char* name, long width, long dataType, long columnType) {
    return Keep(Object(
        Call(m_grid, DISPID_TROVILISTX_ADDCOLUMN, {CComVariant(name), I4(width), I4(dataType), I4(columnType)})));
}

IDispatch* GridFixture::AddRow(CComVariant values, CComVariant flash) {
    return Keep(Object(Call(m_grid, DISPID_TROVILISTX_ADDROW, {std::move(values), std::move(flash)})));
}

CString GridFixture::CellText(int row, int column) {
    TroviCellItem cell;
    cell.mask = TroviCellItem::Text;
    // Row positions and item numbers part ways once the grid is sorted, so the display row is
    // translated first.
    List().GetItem(List().GetItemFromRow(row), column, cell);
    return cell.text;
}

std::string ViewName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Recording" : "Real";
}

INSTANTIATE_TEST_SUITE_P(Views, BothViews, ::testing::Bool(), ViewName);

} // namespace gridtest
