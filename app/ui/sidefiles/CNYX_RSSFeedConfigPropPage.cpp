/*
 * Edits one feed configuration in a dialog page and moves it between four places: the controls, a
 * CNYX_RSSFeedConfig model, a file and the device connection taken from the document. Reading and
 * importing both fill a model and pass it to ShowFeed. Exporting builds a model with MakeFeed,
 * while writing to the device hands the fields and rows straight to a COM feed object. The grid
 * rows are the working copy of the tokens, and their order matters for the numbering, the colours
 * and the search in the text pane. The test request fills m_strFetchedText, and SelectToken then
 * marks the row tokens in that text; without such text it does nothing.
 */
#include "app/ui/sidefiles/CNYX_RSSFeedConfigPropPage.h"
#include "app/ui/framework/CVARDOFileFault.h"

#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/core/Guard.h"
#include "app/model/instructions/CVARDOInstructionLookup.h"
#include "app/sidefiles/CNYX_RSSFeedConfig.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/framework/CVARDOFileDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/gdi/GlobalMemory.h"
#include "afxwin/ole/EventSinkMap.h"
#include "afxwin/window/MessageBox.h"
#include "afxwin/window/WaitCursor.h"
#include "afxwin/docview/CWinApp.h"
#include "com/CComBSTR.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "com/SafeArray.h"
#include "controls/grid/TroviListX_i.h"
#include "devicecom/link/CBlockingSocket.h"
#include "win/Clock.h"
#include "zukcommon/Log.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// These positions are both the insertion order of kColumns and the index used for cell access, so
// a column moved in one place has to move in the other.
constexpr long kTokenColumn = 0;
constexpr long kUnitColumn = 1;
constexpr long kValueColumn = 2;
constexpr long kIdColumn = 3;
// First id of the first feed's tokens; TokenId spreads the feeds from here in steps of
// kIdsPerFeed, and ReadValues asks the device for values under these ids.
constexpr long kFirstTokenId = 65200;
constexpr long kIdsPerFeed = 50;
constexpr int kFeedPositions = 3;
constexpr int kHeaderLines = 3; // name, request, host
// Used by the test when the host field names no port after a colon.
constexpr USHORT kDefaultPort = 80;
constexpr int kSendSeconds = 10;
constexpr int kReceiveSeconds = 1;
constexpr int kReceiveChunk = 1500;
constexpr UINT kErrorTextLength = 500;
// Upper length for text taken from the clipboard as a token; the text pane uses the same limit of
// 19 for a remembered selection.
constexpr int kLongestToken = 19;

// One colour in two notations: the grid takes its own colour constant, the text pane an RGB value.
// Keeping them side by side lets a token's cell and its mark in the text look alike.
struct TokenColour {
    long grid;
    COLORREF rgb;
};
// Both users index this table by row number modulo its size, so row 12 gets entry 2 in the grid
// and in the text. Reordering entries is harmless as long as each pair stays together.
constexpr std::array<TokenColour, 10> kTokenColours{{
    {Color_AQUAMARINE, RGB(127, 255, 212)},
    {Color_BEIGE, RGB(245, 245, 220)},
    {Color_BURLYWOOD, RGB(222, 184, 135)},
    {Color_BLANCHEDALMOND, RGB(255, 235, 205)},
    {Color_LAVENDER, RGB(230, 230, 250)},
    {Color_DARKSEAGREEN, RGB(143, 188, 143)},
    {Color_PLUM, RGB(221, 160, 221)},
    {Color_SKYBLUE, RGB(135, 206, 235)},
    {Color_YELLOWGREEN, RGB(154, 205, 50)},
    {Color_GOLDENROD, RGB(218, 165, 32)},
}};

// What InsertColumn needs for one grid column; the header is a string resource id that is loaded
// when the page is initialised.
struct Column {
    UINT header;
    long width;
    long dataType;
    long columnType;
};
constexpr std::array<Column, 4> kColumns{{
    {IDS_NYX_RSSFEED_TOKEN, 130, DataType_BStr, ColumnType_Button + ColumnType_Required},
    {IDS_NYX_RSSFEED_UNIT, 65, DataType_StrictOption, ColumnType_Required},
    {IDS_NYX_RSSFEED_VALUE, 65, DataType_BStr, ColumnType_Right},
    {IDS_NYX_RSSFEED_ID, 65, DataType_I4, ColumnType_Right},
}};

// Both arguments count from 0. Feed 1, token 3 gives 65200 + 50 * 1 + 3 = 65253. The ranges touch:
// token 49 of feed 0 is 65249 and feed 1 starts at 65250, so ids are distinct only while a feed
// has at most 50 tokens.
long TokenId(int feed, int token) {
    return kFirstTokenId + kIdsPerFeed * feed + token;
}

// Converts through a second variant, so the caller's value keeps its type. A value that cannot
// become a string yields an empty text instead of an error, and the result is in code page 1252.
CString TextOf(const VARIANT& value) {
    CComVariant text;
    if (FAILED(VariantChangeType(&text, &value, 0, VT_BSTR)))
        return CString();
    return CString(com::Cp1252FromBstr(text.bstrVal).c_str());
}

// Can be null, which is why the unit list is filled only after a check.
CVARDOInstructionLookup* Lookup() {
    return CVARDOInstructionLookup::GetCurrent();
}

// Every socket failure of the test: logged at level 6 and shown with its own text.
void ReportSocketError(QXL_VARDO::CBlockingSocketException* e) {
    // One byte longer than the length passed on and zeroed, so the text stays terminated even when
    // the message fills it.
    char text[kErrorTextLength + 1] = {};
    e->GetErrorMessage(text, kErrorTextLength);
    // The exception is caught by pointer and this function takes it over: the text must be copied
    // out before this call, and the caller must not touch the exception afterwards.
    e->Delete();
    zuk::LogLine(zuk::CMonitor::Info, (CString("CNYX_RSSFeedConfigPropPage::OnBnClickedButtonTest - ") + text));
    AfxMessageBox(text, MB_OK);
}

} // namespace

IMPLEMENT_DYNAMIC(CNYX_RSSFeedConfigPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CNYX_RSSFeedConfigPropPage, CVARDOConfigBasePropPage)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_NYX_RSSFEED_IMPORT, OnBnClickedButtonImport)
ON_BN_CLICKED(IDC_NYX_RSSFEED_EXPORT, OnBnClickedButtonExport)
ON_BN_CLICKED(IDC_NYX_RSSFEED_READ, OnBnClickedButtonRead)
ON_BN_CLICKED(IDOK, OnBnClickedOk)
ON_BN_CLICKED(IDC_NYX_RSSFEED_TEST, OnBnClickedButtonTest)
ON_EN_KILLFOCUS(IDC_NYX_RSSFEED_REQUEST, OnEnKillfocusRequest)
ON_CBN_SELCHANGE(IDC_NYX_RSSFEED_FEED, OnCbnSelchangeFeed)
ON_BN_CLICKED(IDHELP, OnBnClickedHelp)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CNYX_RSSFeedConfigPropPage, CVARDOConfigBasePropPage)
ON_EVENT(CNYX_RSSFeedConfigPropPage, IDC_NYX_RSSFEED_GRID, DISPID_TROVILISTXEV_BUTTONPRESSED,
         ButtonPressedTrovilistxRssconfig, VTS_I4 VTS_I4 VTS_PBOOL)
ON_EVENT(CNYX_RSSFeedConfigPropPage, IDC_NYX_RSSFEED_GRID, DISPID_TROVILISTXEV_ITEMEDITEND, OnGridCellEditEnd,
         VTS_I4 VTS_I4 VTS_PVARIANT VTS_PBOOL)
ON_EVENT(CNYX_RSSFeedConfigPropPage, IDC_NYX_RSSFEED_GRID, DISPID_TROVILISTXEV_ENTRYDELETE, OnGridRowEvent,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CNYX_RSSFeedConfigPropPage, IDC_NYX_RSSFEED_GRID, DISPID_TROVILISTXEV_ENTRYDOWN, OnGridRowEvent,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CNYX_RSSFeedConfigPropPage, IDC_NYX_RSSFEED_GRID, DISPID_TROVILISTXEV_ENTRYDELETEEND, OnGridRowEvent,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CNYX_RSSFeedConfigPropPage, IDC_NYX_RSSFEED_GRID, DISPID_TROVILISTXEV_ENTRYDOWNEND, OnGridRowEvent,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CNYX_RSSFeedConfigPropPage, IDC_NYX_RSSFEED_GRID, DISPID_TROVILISTXEV_ENTRYUPEND, OnGridRowEvent,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CNYX_RSSFeedConfigPropPage, IDC_NYX_RSSFEED_GRID, DISPID_TROVILISTXEV_ENTRYCOPYEND, OnGridRowEvent,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CNYX_RSSFeedConfigPropPage, IDC_NYX_RSSFEED_GRID, DISPID_TROVILISTXEV_SELECTIONCHANGED, OnGridEvent, VTS_NONE)
END_EVENTSINK_MAP()

CNYX_RSSFeedConfigPropPage::CNYX_RSSFeedConfigPropPage() : CVARDOConfigBasePropPage(IDD_NYX_RSSFEED_CONFIG) {}

// Name, cycle, request and host travel as values, so the members are current only after
// UpdateData(TRUE), and the controls only after UpdateData(FALSE). The flash box and the feed list
// are bound as controls and are read and set directly, without that call.
void CNYX_RSSFeedConfigPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOConfigBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NYX_RSSFEED_TEXT, m_rssFeedView);
    DDX_Control(pDX, IDC_NYX_RSSFEED_GRID, m_troviList);
    DDX_Control(pDX, IDC_NYX_RSSFEED_IMPORT, m_btnImport);
    DDX_Control(pDX, IDC_NYX_RSSFEED_EXPORT, m_btnExport);
    DDX_Control(pDX, IDC_NYX_RSSFEED_READ, m_btnRead);
    DDX_Control(pDX, IDOK, m_btnApply);
    DDX_Text(pDX, IDC_NYX_RSSFEED_NAME, m_strFeedName);
    DDX_Control(pDX, IDC_NYX_RSSFEED_FEED, m_cmbFeed);
    DDX_Control(pDX, IDC_NYX_RSSFEED_FLASH, m_chkFlash);
    DDX_Text(pDX, IDC_NYX_RSSFEED_CYCLE, m_nMinuteCycle);
    // The device keeps the cycle in one byte: a larger one would arrive cut to its low byte.
    DDV_MinMaxLong(pDX, m_nMinuteCycle, 0, 255);
    DDX_Text(pDX, IDC_NYX_RSSFEED_REQUEST, m_strRequest);
    DDX_Text(pDX, IDC_NYX_RSSFEED_HOST, m_strHost);
}

BOOL CNYX_RSSFeedConfigPropPage::OnInitDialog() {
    CVARDOBasePropPage::OnInitDialog();
    // The guard receives TRUE as the result for the case that the body fails, so the dialog still
    // gets its default focus handling.
    return vardo::Guarded("CNYX_RSSFeedConfigPropPage::OnInitDialog", TRUE, [&]() -> BOOL {
        m_rssFeedView.InitFont();
        SetDlgItemText(IDC_NYX_RSSFEED_CYCLE, "0");
        const IVARDOApplication* app = IVARDOApplication::Running();
        m_troviList.SetLocaleID(app != nullptr && app->GetLanguageIndex() == 1 ? 7 : 9);
        for (long position = 0; position < static_cast<long>(kColumns.size()); ++position) {
            const Column& column = kColumns[static_cast<size_t>(position)];
            CString header;
            header.LoadString(column.header);
            // InsertColumn hands back a reference to the new column; nothing more is set on it
            // here, so it is released at once.
            if (IDispatch* added =
                    m_troviList.InsertColumn(header, position, column.width, column.dataType, column.columnType))
                added->Release();
        }
        // The unit column is a strict option column, and its choices come from the instruction
        // lookup. They are handed over as one array of variants through the column's combo list
        // property.
        if (IDispatch* units = m_troviList.GetColumn(kUnitColumn)) {
            CStringArray texts;
            if (Lookup() != nullptr)
                Lookup()->GetUnitStrings(texts);
            // The variant owns the array from here on and destroys it with itself.
            // SafeArrayPutElement stores a copy of each element, so the loop's local variant may
            // go out of scope.
            CComVariant list;
            list.vt = VT_ARRAY | VT_VARIANT;
            list.parray = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(texts.GetSize()));
            for (LONG i = 0; i < static_cast<LONG>(texts.GetSize()); ++i) {
                CComVariant text(static_cast<LPCSTR>(texts.GetAt(i)));
                SafeArrayPutElement(list.parray, &i, &text);
            }
            CComVariant argument;
            // Automation requires the new value of a property put to be passed as an argument
            // named DISPID_PROPERTYPUT; without the name the call would be rejected by a standard
            // dispatch implementation.
            DISPID named = DISPID_PROPERTYPUT;
            DISPPARAMS params{&list, &named, 1, 1};
            units->Invoke(DISPID_TROVICOLUMN_COMBOLIST, GUID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr,
                          nullptr);
            units->Release();
        }
        return TRUE;
    });
}

BOOL CNYX_RSSFeedConfigPropPage::OnSetActive() {
    CVARDOConfigBasePropPage::OnSetActive();
    ResetActive();
    return TRUE;
}

// Adopts the document's connection, or drops the held one and empties the grid when the device is
// gone. Since OnSetActive calls this on each activation, the page picks up a connection that
// changed while another page was in front. Rows stay in place while the device remains connected.
BOOL CNYX_RSSFeedConfigPropPage::ResetActive() {
    try {
        if (m_pDoc != nullptr && m_pDoc->IsDeviceConnected()) {
            CComPtr<IVardoConnection> connection = m_pDoc->GetConnection();
            if (connection != m_pConnection)
                m_pConnection = connection;
            EnableDeviceButtons(true);
        } else {
            // Drops the page's own reference, after which reading and writing return early on the
            // null pointer.
            m_pConnection.Release();
            EmptyGrid();
            EnableDeviceButtons(false);
        }
        return TRUE;
    } catch (...) {
        vardo::LogFailure("CNYX_RSSFeedConfigPropPage::ResetActive - exception");
        return FALSE;
    }
}

// The window handles are checked because this can run before the controls exist.
void CNYX_RSSFeedConfigPropPage::EnableDeviceButtons(bool enable) {
    if (m_btnRead.m_hWnd != nullptr) {
        // Without a choice in the feed list SelectedFeedPosition would refuse each read and write,
        // so the first feed is chosen here.
        if (m_cmbFeed.GetCurSel() < 0)
            m_cmbFeed.SetCurSel(0);
        m_btnRead.EnableWindow(enable);
    }
    if (m_btnApply.m_hWnd != nullptr)
        m_btnApply.EnableWindow(enable);
}

void CNYX_RSSFeedConfigPropPage::EmptyGrid() {
    if (m_troviList.m_hWnd == nullptr)
        return;
    m_troviList.DeleteAll();
    m_troviList.Invalidate();
}

// Puts the page into its unconnected state: no rows, no connection and the device buttons
// disabled. The name, request and host fields keep their content. Returns false when one of the
// steps threw, in which case the later ones were not done.
bool CNYX_RSSFeedConfigPropPage::EmptyPage() {
    try {
        EmptyGrid();
        m_pConnection.Release();
        EnableDeviceButtons(false);
        SetDlgItemText(IDC_NYX_RSSFEED_CYCLE, "0");
        return true;
    } catch (...) {
        vardo::LogFailure("CNYX_RSSFeedConfigPropPage::EmptyPage - exception");
        return false;
    }
}

// Clears what belonged to the previous feed, but reads nothing from the device; that takes a click
// on the read button. The connection is kept.
void CNYX_RSSFeedConfigPropPage::OnCbnSelchangeFeed() {
    vardo::Guarded("CNYX_RSSFeedConfigPropPage::OnCbnSelchangeFeed", [&] {
        EmptyGrid();
        for (int id : {IDC_NYX_RSSFEED_REQUEST, IDC_NYX_RSSFEED_HOST, IDC_NYX_RSSFEED_NAME})
            SetDlgItemText(id, "");
        // The cycle gets a zero instead of an empty text because DoDataExchange reads this field
        // as a number.
        SetDlgItemText(IDC_NYX_RSSFEED_CYCLE, "0");
        // Emptied before it is given to the pane, so the old reply disappears there and
        // SelectToken returns early until the next test.
        m_strFetchedText.leere();
        m_rssFeedView.SetFeedText(m_strFetchedText);
        m_chkFlash.SetCheck(BST_UNCHECKED);
        if (m_pConnection != nullptr)
            EnableDeviceButtons(true);
    });
}

void CNYX_RSSFeedConfigPropPage::ShowMessage(UINT stringId) {
    CString text;
    text.LoadString(stringId);
    AfxMessageBox(text, MB_OK);
}

// Both arguments of AddRow are optional, and an omitted Automation argument is passed as VT_ERROR
// with DISP_E_PARAMNOTFOUND. The caller owns the returned row and has to release it.
IDispatch* CNYX_RSSFeedConfigPropPage::AddGridRow() {
    CComVariant missing;
    missing.vt = VT_ERROR;
    missing.scode = DISP_E_PARAMNOTFOUND;
    return m_troviList.AddRow(missing, missing);
}

// A null row, a failed read and a value with no text form all give an empty string, so callers
// cannot tell them from an empty cell.
CString CNYX_RSSFeedConfigPropPage::CellText(IDispatch* row, long column) {
    CComVariant value;
    if (row == nullptr || FAILED(CTroviListXRow::GetIndexed(row, DISPID_TROVIROW_VALUE, column, value)))
        return CString();
    return TextOf(value);
}

void CNYX_RSSFeedConfigPropPage::SetCell(IDispatch* row, long column, const VARIANT& value) {
    if (row != nullptr)
        CTroviListXRow::PutIndexed(row, DISPID_TROVIROW_VALUE, column, value);
}

void CNYX_RSSFeedConfigPropPage::SetCellColour(IDispatch* row, long column, long colour) {
    if (row != nullptr)
        CTroviListXRow::PutIndexed(row, DISPID_TROVIROW_BKCOLOR, column, CComVariant(static_cast<int>(colour)));
}

// The common end of reading and importing. Members are set first and UpdateData(FALSE) then pushes
// them to the controls. The value column stays empty here; ReadValues fills it through the ids
// written below.
void CNYX_RSSFeedConfigPropPage::ShowFeed(const CNYX_RSSFeedConfig& feed, int position, const char* where) {
    m_chkFlash.SetCheck(feed.IsFlash() ? BST_CHECKED : BST_UNCHECKED);
    m_nMinuteCycle = feed.GetMinuteCycle();
    m_strFeedName = feed.GetFeedName();
    m_strHost = feed.GetIP();
    m_strRequest = feed.GetRequest();
    EmptyGrid();
    UpdateData(FALSE);
    for (int k = 0; k < feed.GetTokenCount(); ++k) {
        IDispatch* row = AddGridRow();
        if (row == nullptr) {
            vardo::LogFailure(CString(where) + " - creating new row failed");
            return;
        }
        const CNYX_RSSFeedConfigToken* token = feed.GetTokenAt(k);
        SetCell(row, kTokenColumn, CComVariant(static_cast<LPCSTR>(token->GetToken())));
        SetCell(row, kUnitColumn, CComVariant(static_cast<LPCSTR>(token->GetUnit())));
        // The id follows from the row's place and the feed position, not from the token itself:
        // the third token of feed 2 gets 65200 + 100 + 2 = 65302.
        SetCell(row, kIdColumn, CComVariant(static_cast<int>(TokenId(position, k))));
        row->Release();
    }
}

// Takes the text fields from the members, so the caller must have run UpdateData(TRUE)
// successfully before. Only tokens and units are taken from the rows; ids and values are left out
// because they are worked out again from position and device.
void CNYX_RSSFeedConfigPropPage::MakeFeed(CNYX_RSSFeedConfig& feed) {
    feed.SetFlash(m_chkFlash.GetCheck() != 0);
    feed.SetMinuteCycle(static_cast<int>(m_nMinuteCycle));
    feed.SetFeedName(m_strFeedName);
    feed.SetIP(m_strHost);
    feed.SetRequest(m_strRequest);
    for (long i = 0, rows = m_troviList.GetRowCount(); i < rows; ++i) {
        IDispatch* row = m_troviList.GetRow(i);
        if (row == nullptr)
            break;
        CNYX_RSSFeedConfigToken* token = feed.AddToken();
        token->SetToken(CellText(row, kTokenColumn));
        token->SetUnit(CellText(row, kUnitColumn));
        row->Release();
    }
}

// Positions count from 0 on the page while the connection's calls take them from 1, hence the
// position + 1 at each of those calls.
int CNYX_RSSFeedConfigPropPage::SelectedFeedPosition() {
    const int position = m_cmbFeed.GetCurSel();
    if (position < 0 || position >= kFeedPositions) {
        AfxMessageBox("invalid feed number", MB_OK);
        return -1;
    }
    return position;
}

// The order of the steps matters: ShowFeed creates the rows with their ids, ReadValues looks up
// values by these ids, and SelectToken colours the finished rows against the last test reply.
void CNYX_RSSFeedConfigPropPage::OnBnClickedButtonRead() {
    try {
        EmptyGrid();
        if (m_pConnection == nullptr)
            return;
        const int position = SelectedFeedPosition();
        if (position < 0)
            return;
        CWaitCursor wait;
        CComPtr<INYXRssFeedConfig> feed;
        CComVariant read;
        CNYX_RSSFeedConfig model;
        // A failed call, a missing feed object, a false result and a feed the model does not
        // accept all end in the same message. The grid has already been emptied by then, but the
        // other fields still show their former content.
        if (FAILED(m_pConnection->ReadRssFeedConfig(CComVariant(position + 1), &feed, &read)) || !feed ||
            !m_variant.ToBool(read) || !model.TakeDataFromInterfaceDevice(feed)) {
            ShowMessage(IDS_NYX_RSSFEED_NO_FEED);
            return;
        }
        ShowFeed(model, position, "CNYX_RSSFeedConfigPropPage::OnBnClickedButtonRead");
        ReadValues();
        SelectToken();
        CComVariant when;
        // The time field is changed only when the device returns a real date; otherwise it keeps
        // what it showed.
        if (SUCCEEDED(m_pConnection->GetRssReadTime(CComVariant(position + 1), &when)) && when.vt == VT_DATE) {
            const COleDateTime time(when.date);
            SetDlgItemText(IDC_NYX_RSSFEED_READ_TIME, time.Format(0, 1031));
        }
    } catch (...) {
        vardo::LogFailure("CNYX_RSSFeedConfigPropPage::OnBnClickedButtonRead - exception");
    }
}

// Asks the device for each row's value under the id in its id column, so it can run only after the
// rows were numbered.
void CNYX_RSSFeedConfigPropPage::ReadValues() {
    if (m_pConnection == nullptr)
        return;
    try {
        for (long i = 0, rows = m_troviList.GetRowCount(); i < rows; ++i) {
            IDispatch* row = m_troviList.GetRow(i);
            if (row == nullptr)
                break;
            // Read as the raw variant, not through CellText, because the id is passed on to the
            // connection as it is.
            CComVariant id;
            CTroviListXRow::GetIndexed(row, DISPID_TROVIROW_VALUE, kIdColumn, id);
            CComVariant value;
            CComVariant number;
            CString shown;
            // Only a value the device gave is shown: its status answers (no value, a refused
            // command) succeed as well, with a false that would read as 0.00. A value that is no
            // number leaves the cell empty too.
            if (m_pConnection->WorkingTableValue(id, &value) == S_OK &&
                SUCCEEDED(VariantChangeType(&number, &value, 0, VT_R8)))
                shown.Format("%.2f", number.dblVal);
            // Written in either case, so a row without a current value loses an older one. A value
            // of 21.456 appears as 21.46.
            SetCell(row, kValueColumn, CComVariant(static_cast<LPCSTR>(shown)));
            row->Release();
        }
    } catch (...) {
        vardo::LogFailure("CNYX_RSSFeedConfigPropPage::ReadValues - exception");
    }
}

// Sends the feed as a sequence of lines whose order carries the meaning: name, request, host, then
// one line per token. The first line also carries the cycle and the flash flag in its type and
// display arguments.
void CNYX_RSSFeedConfigPropPage::OnBnClickedOk() {
    try {
        // UpdateData fails when the cycle is outside 0 to 255, and nothing is written then.
        if (m_pConnection == nullptr || !UpdateData(TRUE))
            return;
        const int position = SelectedFeedPosition();
        if (position < 0)
            return;
        // A feed without a host is not read back from the device: it is refused before the write.
        if (CString(m_strHost).Trim().IsEmpty()) {
            ShowMessage(IDS_NYX_RSSFEED_NO_HOST);
            GotoDlgCtrl(GetDlgItem(IDC_NYX_RSSFEED_HOST));
            return;
        }
        CWaitCursor wait;
        CComPtr<INYXRssFeedConfig> feed;
        if (FAILED(feed.CoCreateInstance(CLSID_NYXRssFeedConfig, nullptr, CLSCTX_ALL)) || !feed) {
            AfxMessageBox("internal error creating object", MB_OK);
            return;
        }
        // Every line must be taken: a feed with a line left out is never written.
        auto add = [&](const CString& text, long type, long display, const VARIANT& unit) {
            CComVariant result;
            CComBSTR value(static_cast<LPCSTR>(text));
            return SUCCEEDED(feed->AddCode(value, CComVariant(static_cast<int>(type)),
                                           CComVariant(static_cast<int>(display)), unit, &result)) &&
                   m_variant.ToBool(result);
        };
        // Stays VT_EMPTY: the three leading lines have no unit.
        const CComVariant none;
        // The && chain stops at the first refused line, so the later ones are not added and the
        // token loop is not entered.
        bool complete = add(m_strFeedName, m_nMinuteCycle, m_chkFlash.GetCheck() != 0 ? 1 : 0, none) &&
                        add(m_strRequest, 0, 0, none) && add(m_strHost, 0, 0, none);
        for (long i = 0, rows = m_troviList.GetRowCount(); complete && i < rows; ++i) {
            IDispatch* row = m_troviList.GetRow(i);
            if (row == nullptr)
                break;
            const BYTE code = CVARDOInstructionLookup::UnitCode(CellText(row, kUnitColumn));
            CComVariant unit;
            unit.vt = VT_UI1;
            // A unit text without a code is sent as 0, so it does not stop the feed from being
            // written.
            unit.bVal = code == CVARDOInstructionLookup::kNoUnitCode ? 0 : code;
            // Token lines use type 1 and their row index as the display argument, so the order of
            // the grid is sent along with them.
            complete = add(CellText(row, kTokenColumn), 1, i, unit);
            if (!complete)
                zuk::LogFormat(zuk::CMonitor::Error,
                               "CNYX_RSSFeedConfigPropPage::OnBnClickedOk - the server refused token %ld", i);
            row->Release();
        }
        CComVariant written;
        // The && and || evaluate from the left, so an incomplete feed never reaches
        // WriteRssFeedConfig. A failed call and a false answer lead to the same message.
        if (!complete || FAILED(m_pConnection->WriteRssFeedConfig(CComVariant(position + 1), feed, &written)) ||
            !m_variant.ToBool(written))
            ShowMessage(IDS_NYX_RSSFEED_NO_FEED);
    } catch (...) {
        vardo::LogFailure("CNYX_RSSFeedConfigPropPage::OnBnClickedOk - exception");
    }
}

void CNYX_RSSFeedConfigPropPage::OnBnClickedButtonExport() {
    try {
        // Brings the members up to date for the suggested file name and for MakeFeed; a cycle out
        // of range ends the export before the dialog opens.
        if (!UpdateData(TRUE))
            return;
        CVARDOFileDlg dialog(FALSE, "xml", m_strFeedName, OFN_OVERWRITEPROMPT, nullptr, this);
        if (dialog.DoModal() != IDOK)
            return;
        CWaitCursor wait;
        CNYX_RSSFeedConfig feed;
        MakeFeed(feed);
        if (!feed.SaveToFile(dialog.GetPathName())) {
            vardo::LogFailure("CNYX_RSSFeedConfigPropPage::OnBnClickedButtonExport - Failed to write file: " +
                              dialog.GetPathName());
            CVARDOFileFault::TellNotSaved(dialog.GetPathName(), this);
        }
    } catch (...) {
        vardo::LogFailure("CNYX_RSSFeedConfigPropPage::OnBnClickedButtonExport - exception");
    }
}

// Changes only the page: the imported feed reaches the device when the user applies it. The file
// is loaded into a separate model first, so an unreadable file leaves the current fields and rows
// untouched.
void CNYX_RSSFeedConfigPropPage::OnBnClickedButtonImport() {
    try {
        CVARDOFileDlg dialog(TRUE, "xml", nullptr, OFN_FILEMUSTEXIST, nullptr, this);
        if (dialog.DoModal() != IDOK)
            return;
        CWaitCursor wait;
        CNYX_RSSFeedConfig feed;
        if (!feed.LoadFromFile(dialog.GetPathName())) {
            ShowMessage(IDS_NYX_RSSFEED_UNREADABLE);
            return;
        }
        ShowFeed(feed, m_cmbFeed.GetCurSel(), "CNYX_RSSFeedConfigPropPage::OnBnClickedButtonImport");
    } catch (...) {
        vardo::LogFailure("CNYX_RSSFeedConfigPropPage::OnBnClickedButtonImport - exception");
    }
}

void CNYX_RSSFeedConfigPropPage::OnBnClickedButtonTest() {
    // The test pumps messages while it waits: a second click, a feed change or a reset of the
    // page must not start another one over it.
    if (m_bTesting)
        return;
    m_bTesting = true;
    CWnd* button = GetDlgItem(IDC_NYX_RSSFEED_TEST);
    if (button != nullptr)
        button->EnableWindow(FALSE);
    // The fields are read directly, not through UpdateData, so an invalid cycle does not keep the
    // user from testing a request.
    CString request;
    CString hostField;
    GetDlgItemText(IDC_NYX_RSSFEED_REQUEST, request);
    GetDlgItemText(IDC_NYX_RSSFEED_HOST, hostField);
    int at = 0;
    const CString host = hostField.Tokenize(":", at);
    // Splits "host:port": "news:8080" gives host "news" and port 8080, while "news" alone leaves
    // the second part empty and the default port applies. An empty field sets the index to -1, and
    // tokenizing must not go on from there.
    const CString portText = at >= 0 ? hostField.Tokenize(":", at) : CString();
    const USHORT port = portText.IsEmpty() ? kDefaultPort : static_cast<USHORT>(std::atoi(portText));
    QXL_VARDO::CBlockingSocket socket;
    // Separates a failure before the request went out from one while receiving. In the first case
    // the former reply and its marks stay; in the second whatever arrived is still shown.
    bool sent = false;
    try {
        CWaitCursor wait;
        socket.Create(SOCK_STREAM);
        socket.Connect(QXL_VARDO::CBlockingSocket::GetHostByName(host, port));
        // The request field goes out as typed, followed by the blank line that ends a request
        // header; no host header is added.
        const CString get = "GET " + request + " \r\n\r\n";
        socket.Write(get, get.GetLength(), kSendSeconds);
        sent = true;
    } catch (QXL_VARDO::CBlockingSocketException* e) {
        ReportSocketError(e);
    } catch (...) {
        vardo::LogFailure("CNYX_RSSFeedConfigPropPage::OnBnClickedButtonTest - exception");
    }
    if (sent) {
        m_strFetchedText.leere();
        ::Sleep(30);
        const DWORD start = win::Clock::TickCount();
        try {
            char buffer[kReceiveChunk];
            int received = 0;
            // Ends when Receive returns nothing, throws, or a limit is reached. The limits are
            // checked after a block was added, so the text can exceed kMaxFetchBytes by up to 1499
            // bytes. Messages are pumped after each block to keep the window responsive.
            do {
                received = socket.Receive(buffer, kReceiveChunk, kReceiveSeconds);
                if (received > 0)
                    m_strFetchedText.addstr(buffer, received);
                ProcessMessageQue();
                if (received > 0 &&
                    (m_strFetchedText.laenge() >= kMaxFetchBytes || win::Clock::TickCount() - start >= kMaxFetchMs)) {
                    zuk::LogFormat(zuk::CMonitor::Warning,
                                   "CNYX_RSSFeedConfigPropPage::OnBnClickedButtonTest - stopped after %ld bytes",
                                   m_strFetchedText.laenge());
                    break;
                }
            } while (received > 0);
        } catch (QXL_VARDO::CBlockingSocketException* e) {
            ReportSocketError(e);
        } catch (...) {
            vardo::LogFailure("CNYX_RSSFeedConfigPropPage::OnBnClickedButtonTest - exception");
        }
    }
    // Reached after success and after the caught errors alike, so the connection does not stay
    // open while the reply is laid out and marked.
    socket.CloseQuietly();
    if (sent) {
        m_rssFeedView.SetFeedText(m_strFetchedText);
        SelectToken();
    }
    // Button and flag are restored together at the end; leaving the function earlier would block
    // further tests on this page.
    if (button != nullptr)
        button->EnableWindow(TRUE);
    m_bTesting = false;
}

void CNYX_RSSFeedConfigPropPage::ProcessMessageQue() {
    vardo::Guarded("CNYX_RSSFeedConfigPropPage::ProcessMessageQue", [] { AfxPeekAndPump(); });
}

// Fills an empty host field from a full URL in the request; a host the user entered is left alone,
// and so is the request itself.
void CNYX_RSSFeedConfigPropPage::OnEnKillfocusRequest() {
    CString host;
    CString request;
    GetDlgItemText(IDC_NYX_RSSFEED_HOST, host);
    GetDlgItemText(IDC_NYX_RSSFEED_REQUEST, request);
    if (!host.IsEmpty() || request.GetLength() <= 10)
        return;
    // The lower-case copy serves only to find the scheme; the host is cut from the original text
    // and keeps its spelling.
    CString lower = request;
    lower.MakeLower();
    const int scheme = lower.Find("http://");
    if (scheme < 0)
        return;
    const int slash = lower.Find("/", 7);
    if (slash > 8)
        SetDlgItemText(IDC_NYX_RSSFEED_HOST, request.Mid(scheme + 7, slash - scheme - 7));
}

void CNYX_RSSFeedConfigPropPage::OnBnClickedHelp() {
    if (CWinApp* app = AfxGetApp())
        app->HtmlHelp(
            reinterpret_cast<DWORD_PTR>(static_cast<LPCSTR>(CString(app->m_pszHelpFilePath) + "::/RSS_Feed.htm")),
            HH_DISPLAY_TOPIC);
}

// Puts a text chosen by the user into the token cell of the pressed row. A selection remembered by
// the text pane comes first; the clipboard is consulted only when there is none.
void CNYX_RSSFeedConfigPropPage::ButtonPressedTrovilistxRssconfig(LONG row, LONG column, BOOL* result) {
    vardo::Guarded("CNYX_RSSFeedConfigPropPage::ButtonPressedTrovilistxRssconfig", [&] {
        if (column != kTokenColumn)
            return;
        IDispatch* pressed = m_troviList.GetRow(row);
        if (pressed == nullptr) {
            vardo::LogFailure("CNYX_RSSFeedConfigPropPage::ButtonPressedTrovilistxRssconfig - Failed to get row");
            if (result != nullptr)
                *result = FALSE;
            return;
        }
        CString text = m_rssFeedView.GetLastSelection();
        if (text.IsEmpty() && ::OpenClipboard(m_hWnd)) {
            if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
                if (const auto* bytes = static_cast<const char*>(::GlobalLock(data))) {
                    // Copied while the block is locked. The handle still belongs to the clipboard,
                    // so it is unlocked but not freed.
                    text = bytes;
                    ::GlobalUnlock(data);
                }
            }
            ::CloseClipboard();
            // The clipboard may hold anything, so only a text of 2 to 19 characters is taken as a
            // token; otherwise the cell keeps its content.
            if (text.GetLength() < 2 || text.GetLength() > kLongestToken)
                text.Empty();
        }
        if (!text.IsEmpty()) {
            SetCell(pressed, kTokenColumn, CComVariant(static_cast<LPCSTR>(text)));
            SelectToken();
        }
        pressed->Release();
    });
}

// Deleting, moving or copying a row shifts the row numbers behind it, and with them both the
// colours and the order of the search, so all marks are worked out again.
void CNYX_RSSFeedConfigPropPage::OnGridRowEvent(LONG, BOOL*) {
    SelectToken();
}

void CNYX_RSSFeedConfigPropPage::OnGridCellEditEnd(LONG, LONG, VARIANT*, BOOL*) {
    SelectToken();
}

void CNYX_RSSFeedConfigPropPage::OnGridEvent() {
    SelectToken();
}

// Colours the token cells and marks the same tokens in the fetched text. Each run starts afresh:
// resetting every cell to its palette colour first also removes a red one left by the previous
// run.
void CNYX_RSSFeedConfigPropPage::SelectToken() {
    if (m_strFetchedText.laenge() == 0)
        return;
    try {
        CStringArray tokens;
        for (long i = 0, rows = m_troviList.GetRowCount(); i < rows; ++i) {
            IDispatch* row = m_troviList.GetRow(i);
            if (row == nullptr)
                break;
            // Empty cells are added too, so that an index in this list is also the row number in
            // the grid.
            tokens.Add(CellText(row, kTokenColumn));
            SetCellColour(row, kTokenColumn, kTokenColours[static_cast<size_t>(i) % kTokenColours.size()].grid);
            row->Release();
        }
        if (tokens.GetSize() == 0)
            return;
        CArray<COLORREF, COLORREF> colours;
        for (const TokenColour& colour : kTokenColours)
            colours.Add(colour.rgb);
        // The search stops at the first token it cannot find and returns its index, or -1. Only
        // that row turns red; rows behind it keep their palette colour although they were not
        // searched for.
        const int missing = m_rssFeedView.HighlightTokens(tokens, colours);
        if (missing >= 0) {
            if (IDispatch* row = m_troviList.GetRow(missing)) {
                SetCellColour(row, kTokenColumn, Color_RED);
                row->Release();
            }
        }
    } catch (...) {
        vardo::LogFailure("CNYX_RSSFeedConfigPropPage::SelectToken - exception");
    }
}

void CNYX_RSSFeedConfigPropPage::OnSize(UINT nType, int cx, int cy) {
    CVARDOConfigBasePropPage::OnSize(nType, cx, cy);
    ResizePage();
}

// Lays the page out by hand with 7 pixel gaps: the grid takes x 7 to 376, the text pane starts at
// 383. A client area of 1000 by 600 gives a pane of 610 by 486 and a button row at y 569. Below
// the minimum of 300 the pane and the row run past the client area instead of shrinking.
void CNYX_RSSFeedConfigPropPage::ResizePage() {
    // A size message can arrive before DoDataExchange has attached the controls.
    if (m_rssFeedView.m_hWnd == nullptr)
        return;
    try {
        CRect client;
        GetClientRect(&client);
        const int width = std::max(client.Width() - 390, 300);
        const int height = std::max(client.Height() - 114, 300);
        m_rssFeedView.MoveWindow(383, 76, width, height);
        if (m_troviList.m_hWnd == nullptr)
            return;
        m_troviList.MoveWindow(7, 76, 369, height);
        const int y = height + 83;
        // Moves a control without resizing it and returns its right edge, so the next one can be
        // put 7 pixels further. The window rectangle is in screen coordinates, so only its width
        // and height are used.
        auto place = [&](CWnd* control, int x, int top) {
            CRect r;
            control->GetWindowRect(&r);
            control->MoveWindow(x, top, r.Width(), r.Height());
            return x + r.Width();
        };
        auto item = [&](int id) { return GetDlgItem(id); };
        int x = place(&m_btnImport, 7, y);
        x = place(&m_btnExport, x + 7, y);
        x = place(item(IDC_NYX_RSSFEED_READ_LABEL), x + 7, y + 4);
        place(item(IDC_NYX_RSSFEED_READ_TIME), x + 7, y);
        CRect apply;
        m_btnApply.GetWindowRect(&apply);
        // The right-hand buttons are placed from the edge inwards: apply first, then read to its
        // left, because the read button's place depends on the apply button's width.
        const int applyX = client.Width() - 7 - apply.Width();
        place(&m_btnApply, applyX, y);
        CRect read;
        m_btnRead.GetWindowRect(&read);
        place(&m_btnRead, applyX - 7 - read.Width(), y);
        CRect requestRect;
        item(IDC_NYX_RSSFEED_REQUEST)->GetWindowRect(&requestRect);
        item(IDC_NYX_RSSFEED_REQUEST)->MoveWindow(383, 7, width, 32);
    } catch (...) {
        vardo::LogFailure("CNYX_RSSFeedConfigPropPage::ResizePage - exception");
    }
}
