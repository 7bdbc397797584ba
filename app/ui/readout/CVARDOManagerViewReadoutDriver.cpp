// The read-out driver: the order in which the connected device's areas are read into the model,
// the firmware gates, what ends a read-out and what the user is asked and told. A whole read-out
// or page refresh that fails shows the device model's programs again, so that a program
// transfer never starts from an emptied view, and names the area that could not be read.
#include "app/ui/programview/CVARDOManagerView.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/device/CVARDOConnectionProxy.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/dataviews/CVARDOGlobalVariableFormView.h"
#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"
#include "app/ui/dataviews/CVARDOTableFormView.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/frame/CVARDOCalibrationFormView.h"
#include "app/ui/frame/CVARDOConfigFormView.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"
#include "app/ui/frame/CVARDOTabWnd.h"
#include "app/ui/framework/CVARDOMessageDlg.h"
#include "app/ui/readout/CVARDOReadoutStep.h"

#include "com/CComVariant.h"
#include "com/_com_error.h"

// One settings step of a sequence: what it reads, its log text, the area the user is told of,
// and the firmware number from which it is read (below, it counts as done).
struct CVARDOManagerView::SettingsStep {
    // Called on the view through the pointer. A FALSE return ends the whole sequence, so a reader
    // that can live without its data has to return TRUE itself.
    BOOL (CVARDOManagerView::*read)();
    const char* failure;
    // Id of the text that names the area, loaded both for the progress line and for the message
    // after a failed whole read-out.
    UINT area;
    // Lowest m_nFirmwareVersion for which the step runs. With 0, no version from zero upwards is
    // skipped.
    int firmware;
};

namespace {

// Gates two steps, the global timers and the hardware error message behaviour: a unit with
// firmware 2031 skips both, one with 2032 has both read.
constexpr int kFirmwareGlobalTimers = 2032;

constexpr UINT kDriverTextEmptyProgramQuestion = 33049;
constexpr UINT kDriverTextYes = 33196;
constexpr UINT kDriverTextNo = 33197;
constexpr UINT kDriverTextQuit = 33561;
// "The area "%s" could not be read from the device."
constexpr UINT kDriverTextAreaNotRead = 35700;
// Why, when the link is still there: a unit that does not answer ends the connection instead.
// The unit refused the request or gave an answer that cannot be read, when the server cannot say
// which; the refusal with the unit's reply code; the accepted answer that could not be read.
constexpr UINT kDriverTextAreaRefused = 35753;
constexpr UINT kDriverTextAreaRefusedWithCode = 35755;
constexpr UINT kDriverTextAreaUnreadable = 35756;
// The reply codes that FailedAreaCause treats apart; other values are shown to the user as a
// number.
constexpr SHORT kAcceptedReply = 1;
constexpr SHORT kNoReply = -1;
// The areas, as the message names them.
constexpr UINT kAreaIpSettings = 35710;
// Each area number is itself a text id that ShowReadoutArea and AfterFailedReadout load directly.
// That leaves 0 free to mean that no area has been reached yet.
constexpr UINT kAreaRouter = 35711;
constexpr UINT kAreaEmailTargets = 35712;
constexpr UINT kAreaTcpIpTargets = 35713;
constexpr UINT kAreaTelephoneTargets = 35714;
constexpr UINT kAreaTime = 35715;
constexpr UINT kAreaServerTime = 35716;
constexpr UINT kAreaGlobalTimers = 35717;
constexpr UINT kAreaModem = 35718;
constexpr UINT kAreaInfo = 35719;
constexpr UINT kAreaCounterFactors = 35720;
constexpr UINT kAreaObisCodes = 35721;
constexpr UINT kAreaCounterValues = 35722;
constexpr UINT kAreaTempOffsets = 35723;
constexpr UINT kAreaAnalogSettings = 35724;
constexpr UINT kAreaAnalogConversions = 35725;
constexpr UINT kAreaStates = 35726;
constexpr UINT kAreaErrorState = 35727;
constexpr UINT kAreaErrorBehaviour = 35728;
constexpr UINT kAreaPrograms = 35729;
constexpr UINT kAreaNetworkVariables = 35730;
constexpr UINT kAreaConstants = 35731;

using SettingsStep = CVARDOManagerView::SettingsStep;

// Steps 9 to 27 of the whole read-out.
const SettingsStep kWholeSettings[] = {
    {&CVARDOManagerView::GetFromConnectedDeviceIPSettings, "Failed to get from connected device IP settings",
     kAreaIpSettings, 0},
    {&CVARDOManagerView::GetFromConnectedTroviBoxRouterSettings, "Failed to get from connected device router settings",
     kAreaRouter, 0},
    {&CVARDOManagerView::GetFromConnectedDeviceEmailTargets, "Failed to get from connected device email targets",
     kAreaEmailTargets, 0},
    {&CVARDOManagerView::GetFromConnectedTroviBoxTcpIpTargets, "Failed to get from connected device TCP/IP targets",
     kAreaTcpIpTargets, 0},
    {&CVARDOManagerView::GetFromConnectedTroviBoxTelephoneTargets,
     "Failed to get from connected device telephone targets", kAreaTelephoneTargets, 0},
    {&CVARDOManagerView::GetFromConnectedTroviBoxTime, "Failed to get from connected device time", kAreaTime, 0},
    {&CVARDOManagerView::GetFromConnectedDeviceServerTime, "Failed to get from connected device server time",
     kAreaServerTime, 0},
    {&CVARDOManagerView::GetFromConnectedDeviceGlobalTimerSettings,
     "Failed to get from connected device global timer settings", kAreaGlobalTimers, kFirmwareGlobalTimers},
    {&CVARDOManagerView::GetFromConnectedTroviBoxModemSettings, "Failed to get from connected device modem settings",
     kAreaModem, 0},
    {&CVARDOManagerView::GetFromConnectedDeviceInfoSettings, "Failed to get from connected device info", kAreaInfo, 0},
    {&CVARDOManagerView::GetFromConnectedDeviceAllCounterFactorsUnitsTarifs,
     "Failed to get from connected device all counter factors", kAreaCounterFactors, 0},
    {&CVARDOManagerView::GetFromConnectedDeviceAllCLBusObisKz,
     "Failed to get from connected device all CLBusObisKz factors", kAreaObisCodes, 0},
    {&CVARDOManagerView::GetFromConnectedDeviceAllCounterValuesUnits,
     "Failed to get from connected device all counter values", kAreaCounterValues, 0},
    {&CVARDOManagerView::GetFromConnectedDeviceAllTempSensorOffsets,
     "Failed to get from connected device all temp. sensor offsets", kAreaTempOffsets, 0},
    {&CVARDOManagerView::GetFromConnectedDeviceADSettings, "Failed to get from connected device AD settings",
     kAreaAnalogSettings, 0},
    {&CVARDOManagerView::GetFromConnectedDeviceADConversions, "Failed to get from connected device AD conversions",
     kAreaAnalogConversions, 0},
    {&CVARDOManagerView::GetInputsStateFromConnectedDevice, "Failed to get from connected device states", kAreaStates,
     0},
    {&CVARDOManagerView::GetFromConnectedDeviceErrorState, "Failed to get error state", kAreaErrorState, 0},
    {&CVARDOManagerView::GetFromConnectedDeviceHardwareErrorMessageBehaviour,
     "Failed to get hardware error message behaviour", kAreaErrorBehaviour, kFirmwareGlobalTimers},
};

// Steps 1 to 16 of the configuration read-out.
const SettingsStep kConfigurationSettings[] = {
    kWholeSettings[0],
    kWholeSettings[1],
    kWholeSettings[2],
    kWholeSettings[3],
    kWholeSettings[4],
    {&CVARDOManagerView::GetFromConnectedDeviceErrorState, "Failed to get from connected device error state",
     kAreaErrorState, 0},
    kWholeSettings[6],
    kWholeSettings[7],
    {&CVARDOManagerView::GetFromConnectedDeviceConstantsSettings,
     "Failed to get from connected device constants settings", kAreaConstants, 0},
    kWholeSettings[8],
    kWholeSettings[10],
    kWholeSettings[11],
    kWholeSettings[12],
    kWholeSettings[13],
    kWholeSettings[14],
    kWholeSettings[15],
};

// The labels of the right-hand tabs, in the order they are compared.
constexpr UINT kTabPrograms = 33050;
// These are text ids, not tab positions: the active tab is recognised by comparing its label with
// the loaded text, so a label and its entry here must come from the same text.
constexpr UINT kTabConfiguration = 33051;
constexpr UINT kTabCalibration = 33052;
constexpr UINT kTabTable = 33082;
constexpr UINT kTabGraphic = 33083;
constexpr UINT kTabNetworkVariables = 32787;
constexpr UINT kTabGlobalVariables = 33773;

// The last exchange of the failed area tells the refusal from an answer that could not be read.
CString FailedAreaCause(CVARDOManagerDoc* document) {
    // Three outcomes: no code, or -1, gives the general refusal text; 1 means the unit accepted
    // the request, so the answer must have been unreadable; another code, say 5, is written into
    // the refusal text. A null document counts as no code.
    const std::optional<SHORT> code =
        document != nullptr ? CVARDOConnectionProxy::LastReplyCodeOf(document->GetConnection()) : std::nullopt;
    if (!code || *code == kNoReply)
        return vardo::LoadText(kDriverTextAreaRefused);
    if (*code == kAcceptedReply)
        return vardo::LoadText(kDriverTextAreaUnreadable);
    CString cause;
    cause.Format(vardo::LoadText(kDriverTextAreaRefusedWithCode), static_cast<int>(*code));
    return cause;
}

} // namespace

// Where a sequence stands: whether it emptied the view, and the area it was reading.
struct CVARDOManagerView::ReadoutProgress {
    // Set just before the view is cleared. While it is false, a failure has replaced nothing and
    // the callers skip AfterFailedReadout.
    bool emptied = false;
    // Stays 0 until a step names its area; with 0 the programs are still shown again, but no
    // message appears.
    UINT area = 0;
};

// Runs the table in order and stops at the first step that fails. FALSE also stands for a cancel,
// so a caller that has to tell the two apart must ask ReadoutCancelled. The caller owns progress
// and can read the last area from it afterwards.
BOOL CVARDOManagerView::RunSettingsSteps(const char* prefix, const SettingsStep* steps, int count,
                                         ReadoutProgress& progress) {
    for (int index = 0; index < count; ++index) {
        const SettingsStep& step = steps[index];
        // Skipped steps are passed over before progress is touched, so an area the unit does not
        // offer is neither displayed nor blamed for a failure.
        if (m_nFirmwareVersion < step.firmware)
            continue;
        // Asked before each step that will run: a step already under way finishes its own exchange
        // unless it checks for the cancel itself.
        if (ReadoutCancelled())
            return FALSE;
        // Recorded before the read, so that a failure or an exception inside the step is
        // attributed to this area and not to the one before it.
        progress.area = step.area;
        ShowReadoutArea(step.area);
        if (!(this->*step.read)())
            return CVARDOReadoutStep::ReadoutFailure(prefix, step.failure);
    }
    return TRUE;
}

// Wraps ReadAllSteps with everything that must happen around it: the question about edited
// programs, the copy of the earlier state, the session operation, and one of three endings.
// Declining the question returns FALSE with nothing changed.
BOOL CVARDOManagerView::ReadAllFromConnectedDevice() {
    CWaitCursor wait;
    CVARDOManagerDoc* document = GetManagerDocument();
    if (document == nullptr || !AskBeforeReplacingPrograms())
        return FALSE;
    // Taken before the first step, because ReadAllSteps clears the view and replaces the working
    // table set early on; a later copy would hold the half-read state.
    const ReadoutBefore before = KeepBeforeReadout();
    // Lives until the method returns, so the restoring and the failure message below still run
    // inside the operation.
    CVARDODeviceSession::Operation operation(document->GetSession(), CString(), true);
    // Declared outside the guarded call, so that emptied and area are still known when an
    // exception cuts the steps short.
    ReadoutProgress progress;
    const BOOL read = vardo::Guarded("CVARDOManagerView::ReadAllFromConnectedDevice", FALSE,
                                     [&]() -> BOOL { return ReadAllSteps(progress); });
    // The order of the tests matters. A cancel also makes ReadAllSteps return FALSE, so it is
    // tested before the failure branch; otherwise users would be told that an area failed when
    // they had stopped the read-out themselves. A cancel that arrives after the last check does
    // not undo a completed read-out.
    if (read)
        NoteProgramsAsOnUnit();
    else if (ReadoutCancelled())
        RestoreAfterCancelledReadout(before);
    else if (progress.emptied)
        AfterFailedReadout(progress.area);
    return read;
}

// Reads in a fixed order: program names, working table set, settings, program sheets, network
// variables, table form, feeds. Later steps depend on earlier ones, as the sheets are built from
// the table set and the settings are gated by the firmware number.
BOOL CVARDOManagerView::ReadAllSteps(ReadoutProgress& progress) {
    constexpr const char* kRead = "ReadAllFromConnectedDevice";
    // Comes before emptied is set: without a connection the programs on screen stay untouched and
    // there is nothing to bring back.
    if (!IsDeviceConnected())
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Invalid connection");
    // Set before the removal rather than after it, so that a removal that stops half-way is also
    // followed by showing the device's programs again.
    progress.emptied = true;
    if (!RemoveAllProgramsFromView())
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Failed to remove all programs from view");
    if (!m_connectedDevice)
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Invalid device");
    // The model counts as not read while the steps run. An early return leaves it that way, and
    // just the line after the network variables can turn it on again.
    m_connectedDevice->SetReadFromDevice(false);
    CVARDOManagerDoc* document = GetManagerDocument();
    if (document == nullptr)
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Failed to get document");
    CComPtr<IVardoConnection> connection = document->GetConnection();
    if (!connection)
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Invalid vardo connection");
    CStringArray names;
    CArray<int, int> priorities;
    progress.area = kAreaPrograms;
    ShowReadoutArea(kAreaPrograms);
    // Is handed the address of m_nFirmwareVersion, which RunSettingsSteps compares with each
    // step's gate, and so has to run before the settings. The number of names later helps decide
    // whether the unit holds programs.
    GetFromConnectedDeviceProgramNamesWithPriorities(&m_nFirmwareVersion, connection, names, priorities);
    if (ReadoutCancelled())
        return FALSE;
    // SetUpProgramSheets takes its table set from the document, so the set must have been read by
    // then.
    if (!document->ReadWorkingTableSet())
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Failed to read working table set");
    if (!RunSettingsSteps(kRead, kWholeSettings, static_cast<int>(std::size(kWholeSettings)), progress))
        return FALSE;
    // RunSettingsSteps looks for a cancel before a step, not after the last one. This check
    // catches a cancel made during that last step, before the sheets are built.
    if (ReadoutCancelled())
        return FALSE;
    progress.area = kAreaPrograms;
    ShowReadoutArea(kAreaPrograms);
    // Counted afresh for each whole read-out; a count left from an earlier one would keep the
    // model marked as not read even though this time nothing was left out.
    m_nCommandsLeftOut = 0;
    if (!SetUpProgramSheets(kRead, names.GetSize(), "Failed to create first entry page",
                            "Failed to create empty first entry page"))
        return FALSE;
    progress.area = kAreaNetworkVariables;
    ShowReadoutArea(kAreaNetworkVariables);
    if (!GetFromConnectedDeviceNetworkVariables())
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Failed to get network variables");
    // Commands the program read left out would be lost by the next transfer: the model is then
    // not what the device holds.
    m_connectedDevice->SetReadFromDevice(m_nCommandsLeftOut == 0);
    // An empty collection needs no table form and is not a failure.
    if (m_pPrograms->GetProgramCount() > 0 && !CreateTableForm())
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Failed to create table form");
    // The outcome is not looked at: missing feeds do not turn a finished read-out into a failed
    // one.
    GetFromConnectedDeviceRssFeedCollection();
    return TRUE;
}

// Fills the view from the document's working table set, or, when the unit holds no programs, lets
// the user choose what to start with. Shared by the whole read-out, the page refresh and the
// initialising, which pass their own log prefix and failure texts.
BOOL CVARDOManagerView::SetUpProgramSheets(const char* prefix, INT_PTR nameCount, const char* standardFailed,
                                           const char* emptyFailed) {
    CVARDOManagerDoc* document = GetManagerDocument();
    CComPtr<IWorkingTableSet> set = document != nullptr ? document->GetWorkingTableSet() : CComPtr<IWorkingTableSet>();
    if (!set)
        return CVARDOReadoutStep::ReadoutFailure(prefix, "Failed to get working table set");
    CComVariant count;
    // A failing call throws instead of returning FALSE; the callers run this inside
    // vardo::Guarded, which is where the exception ends up.
    com::ThrowIfFailed(set->get_Count(&count));
    // lVal may be read only once the variant really holds a VT_I4, whatever integer type the set
    // delivered.
    com::ThrowIfFailed(count.ChangeType(VT_I4));
    // Either sign of programs is enough. A set count of 0 with 3 names still reads from the
    // device; only a count of 0 together with 0 names leads to the question.
    if (count.lVal != 0 || nameCount > 0) {
        if (!ReadProgramsFromDevice(set, false))
            return CVARDOReadoutStep::ReadoutFailure(prefix, "Failed to create entry pages from working table set");
        return TRUE;
    }
    CVARDOMessageDlg question;
    question.m_strText = vardo::LoadText(kDriverTextEmptyProgramQuestion);
    question.m_strOkText = vardo::LoadText(kDriverTextYes);
    question.m_strCancelText = vardo::LoadText(kDriverTextNo);
    // Closing the question counts as No, since anything but IDOK creates the empty program.
    if (question.DoModal() == IDOK) {
        if (!CreateStandardProgram())
            return CVARDOReadoutStep::ReadoutFailure(prefix, standardFailed);
    } else if (!CreateEmptyProgram()) {
        return CVARDOReadoutStep::ReadoutFailure(prefix, emptyFailed);
    }
    return TRUE;
}

// Puts the programs back before the message opens: the dialog is modal, and the view behind it
// should already show what the device model holds.
void CVARDOManagerView::AfterFailedReadout(UINT area) {
    vardo::Guarded("CVARDOManagerView::AfterFailedReadout", [&] {
        ShowDeviceProgramsAgain();
        // A link that is gone has been reported by the connection check with its own notice.
        if (area == 0 || !IsDeviceConnected())
            return;
        CString text;
        // The cast is needed because a CString object must not be passed through variable
        // arguments; the temporary lives until Format has returned.
        text.Format(vardo::LoadText(kDriverTextAreaNotRead), static_cast<LPCSTR>(vardo::LoadText(area)));
        text += "\r\n" + FailedAreaCause(GetManagerDocument());
        CVARDOMessageDlg message;
        message.m_strText = text;
        message.m_strCancelText = vardo::LoadText(kDriverTextQuit);
        // Nothing is to be decided here, so just the closing button is offered.
        message.m_bShowOk = FALSE;
        message.DoModal();
    });
}

// Without a device model or a program collection in it there is nothing to show, and the view
// stays as the read-out left it.
void CVARDOManagerView::ShowDeviceProgramsAgain() {
    if (!m_connectedDevice || m_connectedDevice->GetWorkTableCollection() == nullptr)
        return;
    // ShowProgramsInstead keeps what it is given and deletes it at the next exchange. Handing over
    // the model's own collection would destroy it there, hence the copy.
    CVARDOWorkTableCollection* copy = GetProgramCollectionClone(m_connectedDevice->GetWorkTableCollection());
    if (copy == nullptr)
        return;
    ShowProgramsInstead(copy);
    // Records the text of the collection now shown, so that AskBeforeReplacingPrograms does not
    // take these programs for edited ones.
    NoteProgramsAsOnUnit();
}

// Takes ownership of programs. The pointer must not be null and must not be m_pPrograms itself,
// which is deleted before the new one is stored. The view is cleared first, while the old
// collection still exists.
void CVARDOManagerView::ShowProgramsInstead(CVARDOWorkTableCollection* programs) {
    RemoveAllProgramsFromView();
    delete m_pPrograms;
    m_pPrograms = programs;
    if (m_pPrograms->GetProgramCount() > 0 && UpdateAllPrograms())
        CreateTableForm();
}

// Reads settings without touching the programs in the view, so it needs neither a copy of the
// earlier state nor a restoring step. The firmware gates use m_nFirmwareVersion as it stands,
// because no program names are requested here.
BOOL CVARDOManagerView::ReadConfigurationFromConnectedDevice() {
    constexpr const char* kRead = "ReadConfigurationFromConnectedDevice";
    CWaitCursor wait;
    return vardo::Guarded("CVARDOManagerView::ReadConfigurationFromConnectedDevice", FALSE, [&]() -> BOOL {
        if (!checkConnection())
            return CVARDOReadoutStep::ReadoutFailure(kRead, "Invalid connection");
        // RunSettingsSteps requires it; its content is dropped, and a failure reaches the caller
        // as FALSE without a message naming the area.
        ReadoutProgress progress;
        if (!RunSettingsSteps(kRead, kConfigurationSettings, static_cast<int>(std::size(kConfigurationSettings)),
                              progress))
            return FALSE;
        GetFromConnectedDeviceRssFeedCollection();
        return TRUE;
    });
}

// Picks the refresh by the label of the active tab. The program page is read here; the other known
// pages refresh themselves through their view. A label that matches none of them returns TRUE, as
// there is nothing to refresh.
BOOL CVARDOManagerView::UpdateFromConnectedDeviceCurrentPage(CObject* tabWindow) {
    constexpr const char* kUpdate = "UpdateFromConnectedDeviceCurrentPage";
    ReadoutProgress progress;
    const BOOL updated =
        vardo::Guarded("CVARDOManagerView::UpdateFromConnectedDeviceCurrentPage", FALSE, [&]() -> BOOL {
            auto* tabs = dynamic_cast<CVARDOTabWnd*>(tabWindow);
            if (tabs == nullptr)
                return CVARDOReadoutStep::ReadoutFailure(kUpdate, "Invalid tab view");
            const CString label = tabs->GetActiveTabLabel();
            const auto is = [&](UINT text) { return label.CompareNoCase(vardo::LoadText(text)) == 0; };
            // Declining to replace edited programs returns TRUE: keeping them is the user's
            // choice, not a failed update.
            if (is(kTabPrograms))
                return AskBeforeReplacingPrograms() ? RefreshProgramPage(progress) : TRUE;
            CMainFrame* frame = ReadoutFrame();
            const auto needs = [&](CView* view, const char* missing) {
                return view != nullptr ? TRUE : CVARDOReadoutStep::ReadoutFailure(kUpdate, missing);
            };
            // The page's view, from the frame, refreshes itself; a missing view fails the update.
            const auto refresh = [&](auto getter, auto&& update, const char* missing) {
                // The getter is a pointer to a CMainFrame method. A missing frame gives a null
                // view, which then fails in the same way as a missing page.
                auto* view = frame != nullptr ? (frame->*getter)() : nullptr;
                if (view != nullptr)
                    update(*view);
                return needs(view, missing);
            };
            if (is(kTabConfiguration))
                return refresh(
                    &CMainFrame::GetConfigFormView, [](auto& view) { view.UpdateActivePage(FALSE); },
                    "Failed to get config form view");
            if (is(kTabCalibration))
                return refresh(
                    &CMainFrame::GetCalibrationFormView, [](auto& view) { view.UpdateActivePage(FALSE); },
                    "Failed to get calibration form view");
            if (is(kTabTable))
                return refresh(
                    &CMainFrame::GetTableFormView, [](auto& view) { view.ReadData(); },
                    "Failed to get table form view");
            if (is(kTabGraphic))
                return refresh(
                    &CMainFrame::GetGraphicFormView, [](auto& view) { view.ViewGraphic(); },
                    "Failed to get graphic form view");
            if (is(kTabNetworkVariables))
                return refresh(
                    &CMainFrame::GetNetworkVariableFormView, [](auto& view) { view.ReadData(); },
                    "Failed to get network form view");
            if (is(kTabGlobalVariables))
                return refresh(
                    &CMainFrame::GetGlobalVariableFormView, [](auto& view) { view.ReadData(); },
                    "Failed to get global variable form view");
            return TRUE;
        });
    // Among the pages, only RefreshProgramPage receives progress, so a failure on another tab
    // brings back no programs and opens no message.
    if (!updated && progress.emptied)
        AfterFailedReadout(progress.area);
    return updated;
}

// The program part of ReadAllSteps without the settings and network variables. The view is emptied
// before the connection is checked, so even a lost link ends in AfterFailedReadout, which shows
// the programs again and then stays silent about the area.
BOOL CVARDOManagerView::RefreshProgramPage(ReadoutProgress& progress) {
    constexpr const char* kUpdate = "UpdateFromConnectedDeviceCurrentPage";
    CWaitCursor wait;
    progress.emptied = true;
    progress.area = kAreaPrograms;
    if (!RemoveAllProgramsFromView())
        return CVARDOReadoutStep::ReadoutFailure(kUpdate, "Faile to remove all programs from view");
    CComPtr<IVardoConnection> connection = checkConnection();
    if (!connection)
        return CVARDOReadoutStep::ReadoutFailure(kUpdate, "Invalid vardo connection");
    m_connectedDevice->SetReadFromDevice(false);
    CStringArray names;
    CArray<int, int> priorities;
    GetFromConnectedDeviceProgramNamesWithPriorities(&m_nFirmwareVersion, connection, names, priorities);
    CVARDOManagerDoc* document = GetManagerDocument();
    if (document == nullptr || !document->ReadWorkingTableSet())
        return CVARDOReadoutStep::ReadoutFailure(kUpdate, "Failed to read working table set");
    if (!SetUpProgramSheets(kUpdate, names.GetSize(), "Failed to create first entry page",
                            "Failed to create empty first entry page"))
        return FALSE;
    if (m_pPrograms->GetProgramCount() > 0 && !CreateTableForm())
        return CVARDOReadoutStep::ReadoutFailure(kUpdate, "Failed to create table form");
    // Comes last, when the collection is complete; a record taken earlier would differ from the
    // finished programs and make them look edited.
    NoteProgramsAsOnUnit();
    return TRUE;
}

// Checks the connection before clearing the view, so a missing link leaves the programs in place.
// It reads no working table set of its own: SetUpProgramSheets uses the one the document holds at
// that point.
BOOL CVARDOManagerView::InitialiseConnectedDevice() {
    constexpr const char* kInitialise = "InitialiseConnectedDevice";
    CWaitCursor wait;
    return vardo::Guarded("CVARDOManagerView::InitialiseConnectedDevice", FALSE, [&]() -> BOOL {
        CComPtr<IVardoConnection> connection = checkConnection();
        if (!connection)
            return CVARDOReadoutStep::ReadoutFailure(kInitialise, "Invalid vardo connection");
        if (!RemoveAllProgramsFromView())
            return CVARDOReadoutStep::ReadoutFailure(kInitialise, "Failed to remove all programs from view");
        CalculateTableItem();
        CStringArray names;
        CArray<int, int> priorities;
        GetFromConnectedDeviceProgramNamesWithPriorities(&m_nFirmwareVersion, connection, names, priorities);
        if (!SetUpProgramSheets(kInitialise, names.GetSize(), "Failed to create standard program",
                                "Failed to create empty program"))
            return FALSE;
        if (m_pPrograms->GetProgramCount() > 0 && !CreateTableForm())
            return CVARDOReadoutStep::ReadoutFailure(kInitialise, "Failed to create table form");
        return TRUE;
    });
}

// Answers through pAccepted: TRUE when the text equals the connected device's id, ignoring case,
// or names a connected sub-device. FALSE is stored before the guarded part, so no device or an
// exception also means not accepted.
void CVARDOManagerView::CheckTroviBoxId(const CString& text, int* pAccepted) {
    if (pAccepted == nullptr)
        return;
    *pAccepted = FALSE;
    vardo::Guarded("CVARDOManagerView::CheckTroviBoxId", [&] {
        if (!m_connectedDevice)
            return;
        *pAccepted = text.CompareNoCase(m_connectedDevice->GetId()) == 0 || IsSubDeviceConnected(text) ? TRUE : FALSE;
    });
}
