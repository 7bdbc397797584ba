/*
 * Holds eighteen on/off values that travel between three places: the profile, the dialog's check
 * boxes and the array handed to the document. The table kReadConfigSwitches supplies the profile
 * key, default and control for an index of the Switch enumeration, and kTransferOrder turns that
 * index order into the document's. The constructor loads the values, the data exchange keeps them
 * in step with the boxes, and OnOK stores them before it closes with IDOK. Counter values depend
 * on counter factors, so those two switches get extra handling.
 */
#include "app/ui/dialogs/device/CVARDOReadConfigDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/docview/CWinApp.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/framework/IVARDODocument.h"

namespace {

constexpr const char* kReadConfigSection = "Settings";

// The position in the table is the link to the Switch enumeration, so a row moved in one has to be
// moved in the other.
struct ReadConfigSwitch {
    const char* key;
    int defaultValue;
    int control;
};

// In the order of CVARDOReadConfigDlg::Switch.
constexpr ReadConfigSwitch kReadConfigSwitches[CVARDOReadConfigDlg::kSwitches] = {
    {"CheckPass", 1, IDC_VARDO_READ_CONFIG_PASSWORD},
    {"CheckGuestPass", 1, IDC_VARDO_READ_CONFIG_GUEST_PASSWORD},
    {"CheckTcpIp", 1, IDC_VARDO_READ_CONFIG_TCPIP},
    {"CheckRouter", 1, IDC_VARDO_READ_CONFIG_ROUTER},
    {"CheckEmailTargets", 1, IDC_VARDO_READ_CONFIG_EMAIL_TARGETS},
    {"CheckTcpIpTargets", 1, IDC_VARDO_READ_CONFIG_TCPIP_TARGETS},
    {"CheckTelephonTargets", 1, IDC_VARDO_READ_CONFIG_TELEPHONE_TARGETS},
    {"CheckStatus", 1, IDC_VARDO_READ_CONFIG_STATUS},
    {"CheckSntpServer", 1, IDC_VARDO_READ_CONFIG_SNTP},
    {"CheckGlobalTimer", 1, IDC_VARDO_READ_CONFIG_GLOBAL_TIMER},
    {"CheckConstants", 1, IDC_VARDO_READ_CONFIG_CONSTANTS},
    {"CheckModem", 1, IDC_VARDO_READ_CONFIG_MODEM},
    {"CheckObisKz", 1, IDC_VARDO_READ_CONFIG_OBIS},
    {"CheckRSSFeed", 0, IDC_VARDO_READ_CONFIG_RSS_FEEDS},
    {"CheckTempOffset", 1, IDC_VARDO_READ_CONFIG_TEMPERATURE_OFFSETS},
    {"CheckAdConverter", 1, IDC_VARDO_READ_CONFIG_AD_CONVERTER},
    {"CheckCounter", 1, IDC_VARDO_READ_CONFIG_COUNTER},
    {"CheckCounterValues", 0, IDC_VARDO_READ_CONFIG_COUNTER_VALUES},
};

// The document's order of the switches.
constexpr CVARDOReadConfigDlg::Switch kTransferOrder[CVARDOReadConfigDlg::kSwitches] = {
    CVARDOReadConfigDlg::kPassword,         CVARDOReadConfigDlg::kGuestPassword,
    CVARDOReadConfigDlg::kTcpIp,            CVARDOReadConfigDlg::kRouter,
    CVARDOReadConfigDlg::kEmailTargets,     CVARDOReadConfigDlg::kTcpIpTargets,
    CVARDOReadConfigDlg::kTelephoneTargets, CVARDOReadConfigDlg::kStatus,
    CVARDOReadConfigDlg::kTimeAndSntp,      CVARDOReadConfigDlg::kGlobalTimer,
    CVARDOReadConfigDlg::kModem,            CVARDOReadConfigDlg::kConstants,
    CVARDOReadConfigDlg::kTemperatureOffsets, CVARDOReadConfigDlg::kAdConverter,
    CVARDOReadConfigDlg::kCounterFactors,   CVARDOReadConfigDlg::kCounterValues,
    CVARDOReadConfigDlg::kObisCodes,        CVARDOReadConfigDlg::kRssFeeds,
};

// Stay keeps the dialog open, while the other two close it with IDOK or IDCANCEL.
enum class OkOutcome { Stored, Stay, Failed };

} // namespace

BEGIN_MESSAGE_MAP(CVARDOReadConfigDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_READ_CONFIG_COUNTER, OnCheckCounter)
END_MESSAGE_MAP()

CVARDOReadConfigDlg::CVARDOReadConfigDlg(CWnd* pParent) : CVARDOBaseDlg(IDD_VARDO_READ_CONFIG_DLG, pParent) {
    // Boxes start out changeable; a caller that wants one locked clears its entry before DoModal.
    m_available.fill(true);
    CWinApp* app = AfxGetApp();
    // Without an application object the table's defaults stand in, which leave RSS feeds and
    // counter values off and the rest on.
    for (std::size_t i = 0; i < kSwitches; ++i) {
        const ReadConfigSwitch& entry = kReadConfigSwitches[i];
        m_values[i] = app != nullptr ? static_cast<int>(app->GetProfileInt(kReadConfigSection, entry.key,
                                                                           entry.defaultValue))
                                     : entry.defaultValue;
    }
}

// The first ten positions agree in both orders and the rest do not: choice[10] is
// m_values[kModem], index 11 in the enumeration, and choice[11] is m_values[kConstants], index 10.
IVARDODocument::TransferChoice CVARDOReadConfigDlg::Choice() const {
    IVARDODocument::TransferChoice choice{};
    for (std::size_t i = 0; i < kSwitches; ++i)
        choice[i] = m_values[kTransferOrder[i]];
    return choice;
}

void CVARDOReadConfigDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    for (std::size_t i = 0; i < kSwitches; ++i)
        DDX_Check(pDX, kReadConfigSwitches[i].control, m_values[i]);
}

BOOL CVARDOReadConfigDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOReadConfigDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        for (std::size_t i = 0; i < kSwitches; ++i)
            if (CWnd* box = GetDlgItem(kReadConfigSwitches[i].control))
                box->EnableWindow(m_available[i] ? TRUE : FALSE);
        // Has to follow the loop, which enables the counter values box by its own availability
        // without regard to the factors.
        EnableCounterValues();
        return TRUE;
    });
}

// Counter values can only be loaded together with the counter factors.
void CVARDOReadConfigDlg::EnableCounterValues() {
    // This looks at the stored value, not the box, so callers bring m_values up to date first.
    const bool counters = m_available[kCounterFactors] && m_values[kCounterFactors] != 0;
    if (CWnd* box = GetDlgItem(kReadConfigSwitches[kCounterValues].control))
        box->EnableWindow(m_available[kCounterValues] && counters ? TRUE : FALSE);
}

void CVARDOReadConfigDlg::OnCheckCounter() {
    vardo::Guarded("CVARDOReadConfigDlg::OnCheckCounter", [&] {
        // The click is read into m_values, the dependent value is cleared when the factors are
        // off, and the second UpdateData shows that in the box.
        UpdateData(TRUE);
        if (m_values[kCounterFactors] == 0)
            m_values[kCounterValues] = 0;
        EnableCounterValues();
        UpdateData(FALSE);
    });
}

bool CVARDOReadConfigDlg::ConfirmCounterOverwrite() {
    CVARDOMessageDlg message(this);
    message.m_strText = vardo::LoadText(IDS_VARDO_READ_CONFIG_COUNTER_WARNING);
    return message.DoModal() == IDOK;
}

void CVARDOReadConfigDlg::StoreChoice() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return;
    // A switch that was not available keeps its old profile value.
    for (std::size_t i = 0; i < kSwitches; ++i)
        if (i == kRssFeeds || m_available[i])
            app->WriteProfileInt(kReadConfigSection, kReadConfigSwitches[i].key, m_values[i]);
}

// A failure before the choice is stored closes with IDCANCEL: the caller must not load a file
// into the device with a choice that was never confirmed, counter values possibly included.
void CVARDOReadConfigDlg::OnOK() {
    const OkOutcome outcome = vardo::Guarded("CVARDOReadConfigDlg::OnOK", OkOutcome::Failed, [&] {
        if (!UpdateData(TRUE))
            return OkOutcome::Stay;
        // The question is put when both counter switches are on; a refusal returns to the dialog
        // with nothing stored.
        if (m_values[kCounterFactors] != 0 && m_values[kCounterValues] != 0 && !ConfirmCounterOverwrite())
            return OkOutcome::Stay;
        StoreChoice();
        return OkOutcome::Stored;
    });
    if (outcome != OkOutcome::Stay)
        EndDialog(outcome == OkOutcome::Stored ? IDOK : IDCANCEL);
}
