// The assistant's page protocol and its watch over the device connection. The pages share no
// virtual protocol: one table, in the order of the chain, names for each page class its Next
// check, whether "Weiter >" stays on after it, and its changed-status and apply steps by index
// and for the active page; the first row whose class the page is of answers.
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/CVARDOWorkSpace.h"
#include "app/ui/Resource.h"
#include "app/ui/assistant/CVARDOAssistantPropPage.h"
#include "app/ui/assistant/CVARDOBuildingPropPage.h"
#include "app/ui/assistant/CVARDOConnectionIsdnPropPage.h"
#include "app/ui/assistant/CVARDOConnectionModemPropPage.h"
#include "app/ui/assistant/CVARDOConnectionSerialPropPage.h"
#include "app/ui/assistant/CVARDOConnectionTcpIpPropPage.h"
#include "app/ui/assistant/CVARDODeviceFindPropPage.h"
#include "app/ui/assistant/CVARDODeviceInfoPropPage.h"
#include "app/ui/assistant/CVARDODevicePropPage.h"
#include "app/ui/assistant/CVARDOEditADConverterPropPage.h"
#include "app/ui/assistant/CVARDOEditCounterPropPage.h"
#include "app/ui/assistant/CVARDOEditEmailTargetsPropPage.h"
#include "app/ui/assistant/CVARDOEditErrorStatePropPage.h"
#include "app/ui/assistant/CVARDOEditModemPropPage.h"
#include "app/ui/assistant/CVARDOEditPasswordPropPage.h"
#include "app/ui/assistant/CVARDOEditPhoneTargetsPropPage.h"
#include "app/ui/assistant/CVARDOEditProgrammingPropPage.h"
#include "app/ui/assistant/CVARDOEditRelayPropPage.h"
#include "app/ui/assistant/CVARDOEditRouterPropPage.h"
#include "app/ui/assistant/CVARDOEditStatusPropPage.h"
#include "app/ui/assistant/CVARDOEditTcpIpTargetsPropPage.h"
#include "app/ui/assistant/CVARDOEditTempSensorPropPage.h"
#include "app/ui/assistant/CVARDOEditTimePropPage.h"
#include "app/ui/assistant/CVARDOProjectPropPage.h"
#include "app/ui/assistant/CVARDOWorkspacePropPage.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/assistant/CVARDONewWorkSpacePropPage.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "com/_com_error.h"
#include "zukcommon/CStringUtility.h"
#include "zukcommon/CXmlTreeBuilder.h"

namespace {

using PageCheck = BOOL (*)(CPropertyPage&);
using PageStep = int (*)(CPropertyPage&);

template <class Page> BOOL CheckOf(CPropertyPage& page) {
    return static_cast<Page&>(page).CheckPageData();
}
template <class Page> int ChangedOf(CPropertyPage& page) {
    return static_cast<Page&>(page).GetChangedStatus() != FALSE ? 1 : 0;
}
template <class Page> int ApplyOf(CPropertyPage& page) {
    return static_cast<Page&>(page).ApplyPageProperty() != FALSE ? 1 : 0;
}

struct PageProtocol {
    const CRuntimeClass* page;
    PageCheck check; // null: passes without asking the page
    int keepNext;
    PageStep changedAt;
    PageStep changedActive;
    PageStep applyAt;
    PageStep applyActive;
};

// Rows whose page has every step (changed status and apply, by index and for the active page)
// or only the Next check.
#define ASSISTANT_FULL_PROTOCOL(Page, keepNext)                                                                        \
    { RUNTIME_CLASS(Page), CheckOf<Page>, keepNext, ChangedOf<Page>, ChangedOf<Page>, ApplyOf<Page>, ApplyOf<Page> }
#define ASSISTANT_CHECK_PROTOCOL(Page, keepNext)                                                                       \
    { RUNTIME_CLASS(Page), CheckOf<Page>, keepNext, nullptr, nullptr, nullptr, nullptr }

const PageProtocol kPageProtocol[] = {
    {RUNTIME_CLASS(CVARDOAssistantPropPage), nullptr, 1, nullptr, nullptr, nullptr, nullptr},
    ASSISTANT_FULL_PROTOCOL(CVARDONewWorkSpacePropPage, 0),
    ASSISTANT_FULL_PROTOCOL(CVARDOWorkspacePropPage, 0),
    ASSISTANT_CHECK_PROTOCOL(CVARDOProjectPropPage, 0),
    ASSISTANT_CHECK_PROTOCOL(CVARDOBuildingPropPage, 0),
    {RUNTIME_CLASS(CVARDODeviceFindPropPage), CheckOf<CVARDODeviceFindPropPage>, 0, ChangedOf<CVARDODeviceFindPropPage>,
     nullptr, ApplyOf<CVARDODeviceFindPropPage>, nullptr},
    ASSISTANT_FULL_PROTOCOL(CVARDODevicePropPage, 1),
    {RUNTIME_CLASS(CVARDOConnectionTcpIpPropPage), CheckOf<CVARDOConnectionTcpIpPropPage>, 1, nullptr, nullptr,
     ApplyOf<CVARDOConnectionTcpIpPropPage>, nullptr},
    ASSISTANT_CHECK_PROTOCOL(CVARDOConnectionIsdnPropPage, 1),
    ASSISTANT_CHECK_PROTOCOL(CVARDOConnectionModemPropPage, 1),
    ASSISTANT_CHECK_PROTOCOL(CVARDOConnectionSerialPropPage, 1),
    ASSISTANT_CHECK_PROTOCOL(CVARDODeviceInfoPropPage, 1),
    ASSISTANT_FULL_PROTOCOL(CVARDOEditTempSensorPropPage, 1),
    ASSISTANT_FULL_PROTOCOL(CVARDOEditADConverterPropPage, 1),
    ASSISTANT_FULL_PROTOCOL(CVARDOEditCounterPropPage, 1),
    ASSISTANT_CHECK_PROTOCOL(CVARDOEditStatusPropPage, 1),
    ASSISTANT_FULL_PROTOCOL(CVARDOEditRelayPropPage, 1),
    ASSISTANT_FULL_PROTOCOL(CVARDOEditPasswordPropPage, 1),
    ASSISTANT_FULL_PROTOCOL(CVARDOEditEmailTargetsPropPage, 1),
    ASSISTANT_FULL_PROTOCOL(CVARDOEditTcpIpTargetsPropPage, 1),
    ASSISTANT_FULL_PROTOCOL(CVARDOEditPhoneTargetsPropPage, 1),
    ASSISTANT_FULL_PROTOCOL(CVARDOEditTimePropPage, 1),
    ASSISTANT_FULL_PROTOCOL(CVARDOEditErrorStatePropPage, 1),
    ASSISTANT_FULL_PROTOCOL(CVARDOEditRouterPropPage, 1),
    ASSISTANT_FULL_PROTOCOL(CVARDOEditModemPropPage, 1),
    ASSISTANT_FULL_PROTOCOL(CVARDOEditProgrammingPropPage, 0),
};

const PageProtocol* ProtocolOf(const CPropertyPage* page) {
    if (page == nullptr)
        return nullptr;
    for (const PageProtocol& row : kPageProtocol)
        if (page->IsKindOf(row.page))
            return &row;
    return nullptr;
}

int RunPageStep(PageStep step, CPropertyPage* page) {
    return step != nullptr && page != nullptr ? step(*page) : 0;
}

bool ReportsConnected(IVardoConnection& connection) {
    CComVariant answer;
    com::ThrowIfFailed(connection.Connected(&answer));
    return CVARDOVariant().ToBool(answer);
}

CString InvalidPosition(const char* text, int index) {
    CString line;
    line.Format("%s%i", text, index + 1);
    return line;
}

#undef ASSISTANT_FULL_PROTOCOL
#undef ASSISTANT_CHECK_PROTOCOL

} // namespace

bool CVARDOAppAssistantDlg::CheckActivePageData(int& keepNext) {
    return vardo::Guarded("CVARDOAppAssistantDlg::CheckActivePageData", false, [&] {
        CPropertyPage* page = m_sheet.GetActivePage();
        if (page == nullptr) {
            vardo::LogFailure("CVARDOAppAssistantDlg::CheckActivePageData - Failed to get active page");
            return false;
        }
        const PageProtocol* protocol = ProtocolOf(page);
        if (protocol == nullptr)
            return false;
        keepNext = protocol->keepNext;
        return protocol->check == nullptr || protocol->check(*page) != FALSE;
    });
}

// Its failures are logged under the name of the step that asks it, the "Übernehmen" refresh.
int CVARDOAppAssistantDlg::GetActivePageChangedStatus() {
    return vardo::Guarded("CVARDOAppAssistantDlg::EnableFillButton", 0, [&] {
        CPropertyPage* page = m_sheet.GetActivePage();
        const PageProtocol* protocol = ProtocolOf(page);
        return protocol != nullptr ? RunPageStep(protocol->changedActive, page) : 0;
    });
}

int CVARDOAppAssistantDlg::GetChangedStatusAt(int index) {
    return vardo::Guarded("CVARDOAppAssistantDlg::GetChangedStatusAt", 0, [&] {
        if (index < 0 || index >= m_sheet.GetPageCount()) {
            vardo::LogFailure(
                InvalidPosition("CVARDOAppAssistantDlg::CheckActivePageData - Invalid page position: ", index));
            return 0;
        }
        CPropertyPage* page = m_sheet.GetPage(index);
        const PageProtocol* protocol = ProtocolOf(page);
        return protocol != nullptr ? RunPageStep(protocol->changedAt, page) : 0;
    });
}

int CVARDOAppAssistantDlg::ApplyPageAt(int index) {
    return vardo::Guarded("CVARDOAppAssistantDlg::ApplyPageAt", 0, [&] {
        if (index < 0 || index >= m_sheet.GetPageCount()) {
            vardo::LogFailure(InvalidPosition("CVARDOAppAssistantDlg::ApplyPageAt - Invalid page position: ", index));
            return 0;
        }
        CPropertyPage* page = m_sheet.GetPage(index);
        const PageProtocol* protocol = ProtocolOf(page);
        return protocol != nullptr ? RunPageStep(protocol->applyAt, page) : 0;
    });
}

int CVARDOAppAssistantDlg::ApplyActivePage() {
    CPropertyPage* page = m_sheet.GetActivePage();
    const PageProtocol* protocol = ProtocolOf(page);
    return protocol != nullptr ? RunPageStep(protocol->applyActive, page) : 0;
}

// ---- The connection watch ----

void CVARDOAppAssistantDlg::SetConnection(CComPtr<IVardoConnection> connection) {
    vardo::Guarded("CVARDOAppAssistantDlg::SetConnection", [&] {
        if (connection != nullptr && ReportsConnected(*connection)) {
            m_pConnection = connection;
            if (m_nEchoTimer == 0)
                m_nEchoTimer = SetTimer(kEchoTimer, kEchoPeriod, nullptr);
            return;
        }
        if (m_nEchoTimer != 0) {
            KillTimer(m_nEchoTimer);
            m_nEchoTimer = 0;
        }
    });
}

bool CVARDOAppAssistantDlg::IsDeviceConnected() {
    return vardo::Guarded("CVARDOAppAssistantDlg::IsDeviceConnected", false, [&] {
        if (m_pVardo == nullptr || m_pConnection == nullptr)
            return false;
        if (ReportsConnected(*m_pConnection))
            return true;
        DropConnection();
        ConnectionTimeOut();
        return false;
    });
}

CComPtr<IVardoConnection> CVARDOAppAssistantDlg::GetConnection() {
    return vardo::Guarded("CVARDOAppAssistantDlg::GetConnection", CComPtr<IVardoConnection>(), [&] {
        IsDeviceConnected();
        return m_pConnection;
    });
}

bool CVARDOAppAssistantDlg::DropConnection() {
    return vardo::Guarded("CVARDOAppAssistantDlg::DropConnection", false, [&] {
        if (m_pConnection != nullptr) {
            CComPtr<IVardoConnection> held = m_pConnection;
            m_pConnection.Release();
            CComVariant answer;
            held->Disconnect(&answer);
        }
        return true;
    });
}

void CVARDOAppAssistantDlg::OnTimer(UINT_PTR) {
    vardo::Guarded("CVARDOAppAssistantDlg::OnTimer", [&] {
        if (m_pConnection == nullptr || !ReportsConnected(*m_pConnection))
            return;
        if (IsEcho())
            return;
        DropConnection();
        ConnectionTimeOut();
    });
}

bool CVARDOAppAssistantDlg::IsEcho() {
    return zuk::Guarded("CVARDOAppAssistantDlg::IsEcho - Unknown exception caught", false, [&] {
        CComBSTR echo;
        com::ThrowIfFailed(m_pConnection->Echo(CComBSTR("1"), &echo));
        const CString answer = zuk::CStringUtility::bstrToCString(echo);
        return !answer.IsEmpty() && answer.CompareNoCase("1") == 0;
    });
}

void CVARDOAppAssistantDlg::ConnectionTimeOut() {
    ShowNotice(vardo::LoadText(IDS_VARDO_ASSISTANT_CONNECTION_LOST));
}

void CVARDOAppAssistantDlg::ShowNotice(const CString& text) {
    IVARDOProgramView::ShowNotice(text, this);
}

// ---- The workspace file as XML root handler ----

bool CVARDOAppAssistantDlg::ReadWorkspaceFile(const CString& path) {
    return vardo::Guarded("CVARDOAppAssistantDlg::ReadWorkspaceFile", false, [&] {
        m_pReadWorkSpace.reset();
        zuk::CXmlTreeBuilder builder(this, "1.0");
        const bool read = builder.ReadDataFile(path.GetString(), true) && IVARDODocument::IsWorkspaceFile(path) &&
                          m_pReadWorkSpace != nullptr;
        if (!read) {
            m_pReadWorkSpace.reset();
            vardo::LogFailure("CVARDOAppAssistantDlg::ReadWorkspaceFile - error reading " + path);
            ShowNotice(IVARDODocument::UnreadableWorkspaceText(path, builder.FaultLine()));
            return false;
        }
        m_pWorkSpace = std::move(m_pReadWorkSpace);
        return true;
    });
}

zuk::CXmlHandler* CVARDOAppAssistantDlg::startElement(const StartElementEvent& event) {
    return vardo::Guarded("CVARDOAppAssistantDlg::startElement", zuk::gNullHandler, [&]() -> zuk::CXmlHandler* {
        if (getString(event) != "WORKSPACE")
            return zuk::gSwallowTagSet;
        m_pReadWorkSpace = std::make_unique<CVARDOWorkSpace>();
        m_pReadWorkSpace->SetId(getAttribute("ID", event).c_str());
        return m_pReadWorkSpace.get();
    });
}

bool CVARDOAppAssistantDlg::streamElement(std::ostream& stream, std::string tag, int depth) const {
    return vardo::Guarded("CVARDOAppAssistantDlg::streamElement", false, [&] {
        stream << "<" << tag << ">" << std::endl;
        if (m_pWorkSpace != nullptr && !m_pWorkSpace->streamElement(stream, "WORKSPACE", depth + 1))
            return false;
        stream << "</" << tag << ">" << std::endl;
        return static_cast<bool>(stream);
    });
}
