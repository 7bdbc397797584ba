/*
 * Tests one input or output channel of the connected device and shows status, result and time. The
 * mode given at construction decides whether Start drives an output or reads an input, and the
 * command type text then picks the call on the document. The status text is also a signal between
 * the steps: OnButtonStartChannelTest empties it, DriveOutput and TestVE24 may fill it, and it
 * gets a general outcome only if it is still empty.
 */
#include "app/ui/dialogs/bustests/CVARDOChannelTestDlg.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/window/WaitCursor.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/ui/framework/IVARDODocument.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDONumberReader.h"
#include "app/ui/Resource.h"

#include <cmath>

namespace {

constexpr LCID kChannelTestLocale = 1031;
// The device's mark of a temperature input without a sensor.
constexpr double kNoSensorTemperature = -998.0;

} // namespace

BEGIN_MESSAGE_MAP(CVARDOChannelTestDlg, CVARDOBaseDlg)
ON_BN_CLICKED(IDC_VARDO_CHANNEL_TEST_START, OnButtonStartChannelTest)
ON_EN_CHANGE(IDC_VARDO_CHANNEL_TEST_RESULT, OnChangeResult)
END_MESSAGE_MAP()

CVARDOChannelTestDlg::CVARDOChannelTestDlg(CWnd* pParent, int mode)
    : CVARDOBaseDlg(IDD_VARDO_CHANNEL_TEST_DLG, pParent), m_nMode(mode) {}

// The members must be filled before the dialog opens, since the first exchange writes them to the
// fields. The test value and the read time take no part and are reached by control ID.
void CVARDOChannelTestDlg::DoDataExchange(CDataExchange* pDX) {
    CVARDOBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_TEST_ID, m_strTableId);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_TEST_NAME, m_strName);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_TEST_UNIT, m_strUnit);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_TEST_STATUS, m_strStatus);
    DDX_Text(pDX, IDC_VARDO_CHANNEL_TEST_RESULT, m_strResult);
}

BOOL CVARDOChannelTestDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOChannelTestDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        if (!Initialize()) {
            vardo::LogFailure("CVARDOChannelTestDlg::OnInitDialog - Failed to initialize dialog");
            return FALSE;
        }
        return TRUE;
    });
}

bool CVARDOChannelTestDlg::Initialize() {
    return vardo::Guarded("CVARDOChannelTestDlg::Initialize", false, [&] {
        GetDlgItem(IDC_VARDO_CHANNEL_TEST_VALUE)->EnableWindow(m_nMode == kOutputMode);
        CString caption;
        // The caption is read back from the window and put behind the type, so a second call would
        // add the type twice.
        GetWindowText(caption);
        const CString type = m_pApp != nullptr ? m_pApp->GetTypeFromDefinedCommandType(m_strCommandType) : CString();
        m_strCaption.Format("%s - %s", type.GetString(), caption.GetString());
        SetWindowText(m_strCaption);
        return true;
    });
}

// Keeps the member equal to the field, so that a later exchange does not write an older result
// back.
void CVARDOChannelTestDlg::OnChangeResult() {
    GetDlgItemText(IDC_VARDO_CHANNEL_TEST_RESULT, m_strResult);
}

// Member and field are set together because the member's emptiness tells OnButtonStartChannelTest
// whether a status was written.
void CVARDOChannelTestDlg::SetStatus(UINT text) {
    m_strStatus = vardo::LoadText(text);
    SetDlgItemText(IDC_VARDO_CHANNEL_TEST_STATUS, m_strStatus);
}

// A status that the output test already wrote stays; else it tells whether the test worked.
void CVARDOChannelTestDlg::OnButtonStartChannelTest() {
    vardo::Guarded("CVARDOChannelTestDlg::OnButtonStartChannelTest", [&] {
        if (m_pDoc == nullptr) {
            vardo::LogFailure("CVARDOChannelTestDlg::OnButtonStartChannelTest - Invalid main document");
            return;
        }
        CWaitCursor wait;
        // Without this the status of the previous test would count as written by this one and
        // stay.
        m_strStatus.Empty();
        SetDlgItemText(IDC_VARDO_CHANNEL_TEST_STATUS, m_strStatus);
        bool succeeded = false;
        // A mode that is neither of the two runs nothing and ends with the error status.
        if (m_nMode == kOutputMode)
            succeeded = DriveOutput();
        else if (m_nMode == kReadMode)
            succeeded = ReadChannel();
        if (m_strStatus.IsEmpty())
            SetStatus(succeeded ? IDS_VARDO_NO_ERRORS : IDS_VARDO_ERROR);
        m_readTime.SetCurrentTime(true, false);
        SetDlgItemText(IDC_VARDO_CHANNEL_TEST_READ_TIME, m_readTime.Format(kChannelTestLocale, 0));
    });
}

// A typed value has priority. With the field empty, the current value of the entry named by
// m_strSourceId is fetched from the device, and source 0 means that none is set. Both failures
// write their own status, which the caller keeps.
bool CVARDOChannelTestDlg::DriveOutput() {
    CString typed;
    GetDlgItemText(IDC_VARDO_CHANNEL_TEST_VALUE, typed);
    if (!typed.IsEmpty())
        return TestVE24(CVARDONumberReader::ToDouble(typed));
    int source = CVARDONumberReader::ToInt(m_strSourceId);
    if (source == 0) {
        SetStatus(IDS_VARDO_NO_REFERENCE_VARIABLE);
        return false;
    }
    double value = 0.0;
    if (!m_pDoc->GetFromConnectedDeviceCurrentValueForEntryWithId(source, value)) {
        SetStatus(IDS_VARDO_REFERENCE_VARIABLE_INVALID);
        return false;
    }
    // One decimal, a half rounded away from zero (7.25 shows 7.3); the full value is sent.
    CString shown;
    shown.Format("%.1f", std::round(value * 10.0) / 10.0);
    SetDlgItemText(IDC_VARDO_CHANNEL_TEST_VALUE, shown);
    return TestVE24(value);
}

bool CVARDOChannelTestDlg::ReadChannel() {
    int channel = CVARDONumberReader::ToInt(m_strAddress);
    double value = 0.0;
    bool read = false;
    bool empty = false;
    if (m_strCommandType.CompareNoCase("DEF_READ_TEMP") == 0) {
        read = m_pDoc->GetSelectedTroviBoxTempSensorValue(channel, value) != FALSE;
        // A reading of -999 counts as no sensor, exactly -998 does not. The read itself still
        // succeeded, so the result stays blank without an error status.
        empty = value < kNoSensorTemperature;
    } else if (m_strCommandType.CompareNoCase("DEF_READ_AD") == 0) {
        read = m_pDoc->GetFromConnectedDeviceADConverterValue(channel, value) != FALSE;
    } else if (m_strCommandType.CompareNoCase("DEF_READ_COUNTER") == 0) {
        read = m_pDoc->GetFromConnectedDeviceCounterValue(channel, value) != FALSE;
    } else if (m_strCommandType.CompareNoCase("DEF_READ_STATE") == 0) {
        // A state is read by its entry, not by its input.
        int id = CVARDONumberReader::ToInt(m_strTableId);
        read = m_pDoc->GetFromConnectedDeviceCurrentValueForEntryWithId(id, value) != 0;
    } else {
        // An unknown command type leaves before the result field is touched, and the caller shows
        // the error status.
        return false;
    }
    m_strResult.Empty();
    if (read && !empty) {
        // A state shows one decimal, 1 as "1.0"; for the other types the document chooses the
        // format.
        if (m_strCommandType.CompareNoCase("DEF_READ_STATE") == 0)
            m_strResult.Format("%2.1f", value);
        else
            m_strResult = m_pDoc->GetValueFormatFromType(m_strCommandType, value);
    }
    SetDlgItemText(IDC_VARDO_CHANNEL_TEST_RESULT, m_strResult);
    return read;
}

// The test value goes to the device as typed: no range is checked.
bool CVARDOChannelTestDlg::TestVE24(double value) {
    return vardo::Guarded("CVARDOChannelTestDlg::TestVE24", false, [&] {
        const int channel = CVARDONumberReader::ToInt(m_strAddress);
        bool set = true;
        const char* failure = nullptr;
        if (m_strCommandType.CompareNoCase("DEF_VE24SWITCH") == 0) {
            // The cast cuts towards zero, so 1.9 switches as 1 and 0.5 as 0.
            set = m_pDoc->SetVE24RelayValueForChannelWithId(channel, static_cast<int>(value)) != FALSE;
            failure = "CVARDOChannelTestDlg::TestVE24 - Failed to set relay value for channel with ID: ";
        } else if (m_strCommandType.CompareNoCase("DEF_VE24ANALOG") == 0) {
            int calibrationOff = 0;
            set = m_pDoc->SetVE24VoltageOrCurrentForChannelWithId(m_nOutputKind, channel, static_cast<float>(value),
                                                                  calibrationOff) != FALSE;
            failure = "CVARDOChannelTestDlg::TestVE24 - Failed to set voltage or current for channel with ID: ";
        } else {
            return true;
        }
        if (!set)
            vardo::LogFailure(CString(failure) + m_strTableId);
        // Written here, so the caller leaves it alone. After an exception the status is still
        // empty, and the caller turns the false into the error text.
        SetStatus(set ? IDS_VARDO_NO_ERRORS : IDS_VARDO_ERROR);
        return set;
    });
}
