/*
 * Turns what the receiver's threads bring in into pending text and saves the settings and the
 * view's text. A line is formatted and filtered on the thread that delivers it, and the first one
 * after TellNextArrival posts a message to the window named there. From then on the user-interface
 * side calls UpdateIfPending, whose view update takes the pending text over. The two sides share
 * the atomic switches, the count and the pending lines, so the receiver starts after the settings
 * are loaded and stops before they are written back.
 */
#include "CZukVediduzUdororeDoc.h"

#include "CZukVediduzUdororeApp.h"
#include "Resource.h"
#include "SetBufferSizeDlg.h"
#include "afx/CFile.h"
#include "afxwin/dialogs/CFileDialog.h"
#include "afxwin/window/MessageBox.h"
#include "zukcommon/CRegistryKey.h"

IMPLEMENT_DYNCREATE(CZukVediduzUdororeDoc, CDocument)

BEGIN_MESSAGE_MAP(CZukVediduzUdororeDoc, CDocument)
ON_COMMAND(ID_CLEAR_MESSAGES, OnClearMessages)
ON_COMMAND(ID_REFRESH, OnRefresh)
ON_COMMAND(ID_BUFFER_SIZE, OnBufferSize)
END_MESSAGE_MAP()

namespace {

constexpr const char* kBufferSection = CZukVediduzUdororeApp::kPropertiesSection;

struct ProfileSwitch {
    const char* name;
    std::atomic<int> CZukVediduzUdororeDoc::*member;
    int byDefault;
};

// Constructor and destructor both walk this table, so a switch listed here is loaded and saved
// under the same name. The default applies when the registry holds no value.
constexpr ProfileSwitch kSwitches[] = {
    {"ShowFilter", &CZukVediduzUdororeDoc::m_bShowFilter, 1},
    {"ShowTime", &CZukVediduzUdororeDoc::m_bShowTime, 1},
    {"ShowDate", &CZukVediduzUdororeDoc::m_bShowDate, 0},
    {"ShowThread", &CZukVediduzUdororeDoc::m_bShowThread, 0},
};

constexpr int kDefaultBufferSize = 30000;

} // namespace

CZukVediduzUdororeDoc::CZukVediduzUdororeDoc() {
    CWinApp* app = AfxGetApp();
    m_nMessageBufferSize =
        static_cast<int>(app->GetProfileInt(kBufferSection, "MessageBufferSize", kDefaultBufferSize));
    for (const ProfileSwitch& entry : kSwitches)
        this->*entry.member = static_cast<int>(app->GetProfileInt(kBufferSection, entry.name, entry.byDefault));
    m_nLevelThreshold = CZukVediduzUdororeApp::ReadWindowPriority();
    // Under an application of another class the name stays empty; Start then returns false and the
    // document works without a receiver.
    const auto* monitor = dynamic_cast<CZukVediduzUdororeApp*>(app);
    m_pipe.Start(monitor != nullptr ? monitor->WindowName() : CString(), this);
}

CZukVediduzUdororeDoc::~CZukVediduzUdororeDoc() {
    // Must come first: once Stop returns, no receiver thread can call AddMessage on a document
    // that is being taken apart.
    m_pipe.Stop();
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return;
    app->WriteProfileInt(kBufferSection, "MessageBufferSize", m_nMessageBufferSize);
    for (const ProfileSwitch& entry : kSwitches)
        app->WriteProfileInt(kBufferSection, entry.name, (this->*entry.member).load());
}

// Reads the atomics one by one for the line at hand. A changed switch or threshold therefore
// affects lines that arrive later, not text already formatted.
CLogLineFormat CZukVediduzUdororeDoc::CurrentFormat() const {
    CLogLineFormat format;
    format.showDate = m_bShowDate != 0;
    format.showTime = m_bShowTime != 0;
    format.showThread = m_bShowThread != 0;
    format.showLevel = m_bShowFilter != 0;
    format.threshold = m_nLevelThreshold;
    return format;
}

void CZukVediduzUdororeDoc::AddMessage(const char* text, unsigned length) {
    std::string line;
    if (!CurrentFormat().Format(text, length, line))
        return;
    ++m_nPendingCount;
    m_pending.Add(std::move(line), m_nMessageBufferSize);
    // The exchange lets a single thread post, however many add lines at once; the others find the
    // flag set until TellNextArrival clears it.
    if (!m_arrivalTold.exchange(true))
        ::PostMessage(m_arrivalWindow.load(), m_arrivalMessage.load(), 0, 0);
}

void CZukVediduzUdororeDoc::TellNextArrival(HWND window, UINT message) {
    m_arrivalWindow = window;
    m_arrivalMessage = message;
    // Last: a thread that finds the flag cleared finds the window too.
    m_arrivalTold = false;
}

void CZukVediduzUdororeDoc::UpdateIfPending() {
    if (m_nPendingCount.load() > 0) {
        m_nPendingCount.exchange(0);
        // Hint 0 adds the pending lines to the window's text, while a hint above 0 empties the
        // window first.
        UpdateAllViews(nullptr, 0);
    }
}

void CZukVediduzUdororeDoc::OnClearMessages() {
    // Pending lines go before the update, or the view would empty its window and at once insert
    // the old lines again.
    m_pending.Clear();
    UpdateAllViews(nullptr, 1);
}

// Does not look at the count, so it also fetches lines that an earlier update left pending because
// of a selection.
void CZukVediduzUdororeDoc::OnRefresh() {
    UpdateAllViews(nullptr, 0);
}

void CZukVediduzUdororeDoc::OnBufferSize() {
    SetBufferSizeDlg dialog;
    dialog.m_nBufferSize = m_nMessageBufferSize;
    // The new size takes effect with the next added line and the next insertion; text on display
    // is not trimmed here.
    if (dialog.DoModal() == IDOK)
        m_nMessageBufferSize = dialog.m_nBufferSize;
}

void CZukVediduzUdororeDoc::SaveText(const CString& text, BOOL bSaveAs) {
    // Asks before a known file is overwritten with nothing. With bSaveAs or no known name the file
    // dialog follows, and the user can cancel there.
    if (text.IsEmpty() && !m_strFileName.IsEmpty() && !bSaveAs) {
        CString caption;
        CString question;
        caption.LoadString(IDS_SAVE_CAPTION);
        question.LoadString(IDS_SAVE_EMPTY);
        if (::MessageBox(AfxGetMainWnd() != nullptr ? AfxGetMainWnd()->m_hWnd : nullptr, question, caption,
                         MB_YESNO | MB_ICONWARNING) != IDYES)
            return;
    }
    CString path = m_strFileName;
    if (bSaveAs || m_strFileName.IsEmpty()) {
        CFileDialog dialog(FALSE, ".txt", m_strFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "Text Dateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*||");
        if (dialog.DoModal() != IDOK)
            return;
        path = dialog.GetPathName();
    }
    if (!WriteFile(path, text)) {
        // A failed save is told, naming the file; the path of the last good save stays.
        CString message;
        message.Format(IDS_SAVE_FAILED, static_cast<LPCSTR>(path));
        AfxMessageBox(message, MB_OK | MB_ICONSTOP);
        return;
    }
    m_strFileName = path;
}

bool CZukVediduzUdororeDoc::WriteFile(const CString& path, const CString& text) const {
    CFile file;
    // modeCreate empties an existing file on opening, so a write that fails later does not bring
    // the old contents back.
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone))
        return false;
    try {
        file.Write(static_cast<LPCSTR>(text), static_cast<UINT>(text.GetLength()));
        file.Close();
    } catch (CException* error) {
        error->Delete();
        return false;
    }
    return true;
}
