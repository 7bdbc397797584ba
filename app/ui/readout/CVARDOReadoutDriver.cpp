/*
 * Reads the connected device's areas into the view's model in a fixed order and settles what the
 * view shows when a read ends early. The reads go through m_host, while m_state holds references
 * to the view's own fields, so a firmware number stored by one step is seen by the next. Tables of
 * steps drive the settings part, and a ReadoutProgress carried through the calls tells the entry
 * point how far it came. From that the entry point chooses between keeping the result, restoring
 * the earlier state and showing the device model's programs again. Where a session operation is
 * used, it is opened before the first area is shown and stays open until the outcome is dealt
 * with.
 */
#include "app/ui/readout/CVARDOReadoutDriver.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/device/CVARDOConnectionProxy.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/dataviews/CVARDOGlobalVariableFormView.h"
#include "app/ui/dataviews/CVARDONetworkVariableFormView.h"
#include "app/ui/dataviews/CVARDOTableFormView.h"
#include "app/ui/views/IVARDOViewsFrame.h"
#include "app/ui/views/CVARDOCalibrationFormView.h"
#include "app/ui/views/CVARDOConfigFormView.h"
#include "app/ui/dataviews/CVARDOGraphicFormView.h"
#include "app/ui/controls/CVARDOTabWnd.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/device/CVARDOReadoutStep.h"
#include "app/ui/readout/IVARDOReadoutDriverHost.h"
#include "app/ui/Resource.h"

#include "com/CComVariant.h"
#include "com/_com_error.h"

#include <optional>

// One settings step of a sequence: what it reads, its log text, the area the user is told of,
// and the firmware number from which it is read (below, it counts as done).
struct CVARDOReadoutDriver::SettingsStep {
    // Called on m_host; a FALSE ends the whole sequence, not just this step.
    BOOL (IVARDOReadoutDriverHost::*read)();
    const char* failure;
    UINT area;
    int firmware;
};

namespace {

// Gates two steps, the global timers and the hardware error message behaviour: firmware 2031
// passes over both, 2032 reads both.
constexpr int kFirmwareGlobalTimers = 2032;

// FailedAreaCause sorts by these two codes: 1 means the exchange was accepted although the step
// failed, and -1 is handled like having no code at all.
constexpr SHORT kAcceptedReply = 1;
constexpr SHORT kNoReply = -1;

using SettingsStep = CVARDOReadoutDriver::SettingsStep;

// Steps 9 to 27 of the whole read-out.
const SettingsStep kWholeSettings[] = {
    {&IVARDOReadoutDriverHost::GetFromConnectedDeviceIPSettings, "Failed to get from connected device IP settings",
     IDS_VARDO_AREA_IP_SETTINGS, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedTroviBoxRouterSettings,
     "Failed to get from connected device router settings", IDS_VARDO_AREA_ROUTER, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedDeviceEmailTargets, "Failed to get from connected device email targets",
     IDS_VARDO_AREA_EMAIL_TARGETS, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedTroviBoxTcpIpTargets,
     "Failed to get from connected device TCP/IP targets", IDS_VARDO_AREA_TCP_IP_TARGETS, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedTroviBoxTelephoneTargets,
     "Failed to get from connected device telephone targets", IDS_VARDO_AREA_TELEPHONE_TARGETS, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedTroviBoxTime, "Failed to get from connected device time",
     IDS_VARDO_AREA_TIME, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedDeviceServerTime, "Failed to get from connected device server time",
     IDS_VARDO_AREA_SERVER_TIME, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedDeviceGlobalTimerSettings,
     "Failed to get from connected device global timer settings", IDS_VARDO_AREA_GLOBAL_TIMERS, kFirmwareGlobalTimers},
    {&IVARDOReadoutDriverHost::GetFromConnectedTroviBoxModemSettings,
     "Failed to get from connected device modem settings", IDS_VARDO_AREA_MODEM, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedDeviceInfoSettings, "Failed to get from connected device info",
     IDS_VARDO_AREA_INFO, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedDeviceAllCounterFactorsUnitsTarifs,
     "Failed to get from connected device all counter factors", IDS_VARDO_AREA_COUNTER_FACTORS, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedDeviceAllCLBusObisKz,
     "Failed to get from connected device all CLBusObisKz factors", IDS_VARDO_AREA_OBIS_CODES, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedDeviceAllCounterValuesUnits,
     "Failed to get from connected device all counter values", IDS_VARDO_AREA_COUNTER_VALUES, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedDeviceAllTempSensorOffsets,
     "Failed to get from connected device all temp. sensor offsets", IDS_VARDO_AREA_TEMP_OFFSETS, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedDeviceADSettings, "Failed to get from connected device AD settings",
     IDS_VARDO_AREA_ANALOG_SETTINGS, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedDeviceADConversions,
     "Failed to get from connected device AD conversions", IDS_VARDO_AREA_ANALOG_CONVERSIONS, 0},
    {&IVARDOReadoutDriverHost::GetInputsStateFromConnectedDevice, "Failed to get from connected device states",
     IDS_VARDO_AREA_STATES, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedDeviceErrorState, "Failed to get error state",
     IDS_VARDO_AREA_ERROR_STATE, 0},
    {&IVARDOReadoutDriverHost::GetFromConnectedDeviceHardwareErrorMessageBehaviour,
     "Failed to get hardware error message behaviour", IDS_VARDO_AREA_ERROR_BEHAVIOUR, kFirmwareGlobalTimers},
};

// Steps 1 to 16 of the configuration read-out.
const SettingsStep kConfigurationSettings[] = {
    kWholeSettings[0],
    kWholeSettings[1],
    kWholeSettings[2],
    kWholeSettings[3],
    kWholeSettings[4],
    {&IVARDOReadoutDriverHost::GetFromConnectedDeviceErrorState, "Failed to get from connected device error state",
     IDS_VARDO_AREA_ERROR_STATE, 0},
    kWholeSettings[6],
    kWholeSettings[7],
    {&IVARDOReadoutDriverHost::GetFromConnectedDeviceConstantsSettings,
     "Failed to get from connected device constants settings", IDS_VARDO_AREA_CONSTANTS, 0},
    kWholeSettings[8],
    kWholeSettings[10],
    kWholeSettings[11],
    kWholeSettings[12],
    kWholeSettings[13],
    kWholeSettings[14],
    kWholeSettings[15],
};

// The last exchange of the failed area tells the refusal from an answer that could not be read.
CString FailedAreaCause(CVARDOManagerDoc* document) {
    // A null document gives an empty optional, so it ends in the same plain text as a connection
    // without a reply code.
    const std::optional<SHORT> code =
        document != nullptr ? CVARDOConnectionProxy::LastReplyCodeOf(document->GetConnection()) : std::nullopt;
    if (!code || *code == kNoReply)
        return vardo::LoadText(IDS_VARDO_AREA_REFUSED);
    // The device took the request and the step failed all the same, so the answer is what could
    // not be used.
    if (*code == kAcceptedReply)
        return vardo::LoadText(IDS_VARDO_AREA_UNREADABLE);
    // Any other code is put into the text as a number, for example 7 for a reply of 7.
    CString cause;
    cause.Format(vardo::LoadText(IDS_VARDO_AREA_REFUSED_WITH_CODE), static_cast<int>(*code));
    return cause;
}

} // namespace

// Where a sequence stands: whether it emptied the view, and the area it was reading.
struct CVARDOReadoutDriver::ReadoutProgress {
    // Set before the removal is tried, so a removal that fails halfway counts as emptied too.
    bool emptied = false;
    // 0 stands for no area begun yet; AfterFailedReadout then shows no notice.
    UINT area = 0;
};

// Runs the table from front to back and leaves `progress` at the last area begun. With firmware
// 2031 the whole table's 19 entries come down to 17 reads, since the entries at index 7 and 18 ask
// for 2032. FALSE means either a failed step or a cancel; the caller has to ask ReadoutCancelled
// to tell them apart.
BOOL CVARDOReadoutDriver::RunSettingsSteps(const char* prefix, const SettingsStep* steps, int count,
                                           ReadoutProgress& progress) {
    for (int index = 0; index < count; ++index) {
        const SettingsStep& step = steps[index];
        // The number is read from the view at each step. The whole read-out has it refreshed by
        // ProgramNameCount beforehand; the configuration read-out uses the number the view holds
        // at that moment.
        if (m_state.firmware < step.firmware)
            continue;
        // Asked between two steps, so a step under way is not broken off here. No failure line is
        // written, because a cancel is not a failure.
        if (m_host.ReadoutCancelled())
            return FALSE;
        // Recorded before the read, so that a step that fails or throws leaves its own area behind
        // and not that of the step before.
        progress.area = step.area;
        m_host.ShowReadoutArea(step.area);
        if (!(m_host.*step.read)())
            return CVARDOReadoutStep::ReadoutFailure(prefix, step.failure);
    }
    return TRUE;
}

// Replaces the view's programs and settings with the device's as one cancellable operation. The
// user is asked first, then the present state is kept, and only then do the steps begin to empty
// the view.
BOOL CVARDOReadoutDriver::ReadAllFromConnectedDevice() {
    CWaitCursor wait;
    CVARDOManagerDoc* document = m_host.GetManagerDocument();
    // A no ends here, before anything has been kept, shown or removed.
    if (document == nullptr || !m_host.AskBeforeReplacingPrograms())
        return FALSE;
    // Has to be taken before ReadAllSteps, whose early steps empty the view and replace the
    // working table set; later there would be nothing left to give back.
    const CVARDOReadoutSession::Before before = m_host.KeepBeforeReadout();
    CVARDODeviceSession::Operation operation(document->GetSession(), CString(), true);
    // The first area names the read-out from its first exchange, the connection check.
    m_host.ShowReadoutArea(IDS_VARDO_AREA_PROGRAMS);
    // Lives outside the guarded call, so what the steps recorded is still at hand however they
    // ended.
    ReadoutProgress progress;
    const BOOL read = vardo::Guarded("CVARDOManagerView::ReadAllFromConnectedDevice", FALSE,
                                     [&]() -> BOOL { return ReadAllSteps(progress); });
    // The order of the branches matters. A cancelled read also returns FALSE, so the cancel is
    // asked before the failure is dealt with: it brings back the kept state, while a failure shows
    // the device model's programs. A read that failed before emptying the view needs neither.
    if (read)
        m_host.NoteProgramsAsOnUnit();
    else if (m_host.ReadoutCancelled())
        m_host.RestoreAfterCancelledReadout(before);
    else if (progress.emptied)
        AfterFailedReadout(progress.area);
    return read;
}

// The program names come first because they bring the firmware number the settings gates depend
// on. The working table set is fetched next, but the sheets are built from it only after the
// settings have been read.
BOOL CVARDOReadoutDriver::ReadAllSteps(ReadoutProgress& progress) {
    constexpr const char* kRead = "ReadAllFromConnectedDevice";
    // Checked before `emptied` is set: with no connection the programs in the view stay untouched
    // and the caller has nothing to repair.
    if (!m_host.IsDeviceConnected())
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Invalid connection");
    progress.emptied = true;
    if (!m_host.RemoveAllProgramsFromView())
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Failed to remove all programs from view");
    if (!m_state.connectedDevice)
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Invalid device");
    // The mark stays cleared until nearly the end, so a read-out that breaks off on the way leaves
    // the device model marked as not read.
    m_state.connectedDevice->SetReadFromDevice(false);
    CVARDOManagerDoc* document = m_host.GetManagerDocument();
    if (document == nullptr)
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Failed to get document");
    CComPtr<IVardoConnection> connection = document->GetConnection();
    if (!connection)
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Invalid vardo connection");
    progress.area = IDS_VARDO_AREA_PROGRAMS;
    m_host.ShowReadoutArea(IDS_VARDO_AREA_PROGRAMS);
    // Kept until SetUpProgramSheets, where it helps to decide whether the device has programs.
    const INT_PTR nameCount = ProgramNameCount(connection);
    // ProgramNameCount reports no failure, so a cancel during it would look like a mere count; it
    // is asked for here.
    if (m_host.ReadoutCancelled())
        return FALSE;
    // Loads the set into the document, from where SetUpProgramSheets fetches it again.
    if (!document->ReadWorkingTableSet())
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Failed to read working table set");
    if (!RunSettingsSteps(kRead, kWholeSettings, static_cast<int>(std::size(kWholeSettings)), progress))
        return FALSE;
    // RunSettingsSteps asks before each step but not after the last one. A cancel during that last
    // step is caught here, before the sheets are built or the empty-device question is put.
    if (m_host.ReadoutCancelled())
        return FALSE;
    // The settings steps moved the area on, so it is set back; otherwise a failure in the sheets
    // would be blamed on the last settings area.
    progress.area = IDS_VARDO_AREA_PROGRAMS;
    m_host.ShowReadoutArea(IDS_VARDO_AREA_PROGRAMS);
    // Zeroed before the programs are read, so that a count from an earlier read-out cannot keep
    // the device marked as not read.
    m_state.commandsLeftOut = 0;
    if (!SetUpProgramSheets(kRead, nameCount, "Failed to create first entry page",
                            "Failed to create empty first entry page"))
        return FALSE;
    progress.area = IDS_VARDO_AREA_NETWORK_VARIABLES;
    m_host.ShowReadoutArea(IDS_VARDO_AREA_NETWORK_VARIABLES);
    if (!m_host.GetFromConnectedDeviceNetworkVariables())
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Failed to get network variables");
    // Commands the program read left out would be lost by the next transfer: the model is then
    // not what the device holds.
    m_state.connectedDevice->SetReadFromDevice(m_state.commandsLeftOut == 0);
    // Having no programs is no failure and just skips the table form; with at least one program
    // the form must be created for the read-out to succeed.
    if (m_state.programs->GetProgramCount() > 0 && !m_host.CreateTableForm())
        return CVARDOReadoutStep::ReadoutFailure(kRead, "Failed to create table form");
    // The outcome of the feeds is not looked at, so they cannot turn a finished read-out into a
    // failed one.
    m_host.GetFromConnectedDeviceRssFeedCollection();
    return TRUE;
}

// Fills the view either from the device's programs or, when there are none, with a new program of
// the user's choice. It works on the set the document already holds and does not fetch it from the
// device.
BOOL CVARDOReadoutDriver::SetUpProgramSheets(const char* prefix, INT_PTR nameCount, const char* standardFailed,
                                             const char* emptyFailed) {
    CVARDOManagerDoc* document = m_host.GetManagerDocument();
    CComPtr<IWorkingTableSet> set = document != nullptr ? document->GetWorkingTableSet() : CComPtr<IWorkingTableSet>();
    if (!set)
        return CVARDOReadoutStep::ReadoutFailure(prefix, "Failed to get working table set");
    // The count comes as a VARIANT, so it is converted to VT_I4 before lVal may be read. A failing
    // call leaves this method by an exception, not by FALSE.
    CComVariant count;
    com::ThrowIfFailed(set->get_Count(&count));
    com::ThrowIfFailed(count.ChangeType(VT_I4));
    // Either sign is enough: a count of 0 with 3 names still reads the programs, and only 0 with
    // no names leads to the question. The set's count alone would offer a new program for a device
    // that does name some.
    if (count.lVal != 0 || nameCount > 0) {
        if (!m_host.ReadProgramsFromDevice(set, false))
            return CVARDOReadoutStep::ReadoutFailure(prefix, "Failed to create entry pages from working table set");
        return TRUE;
    }
    // Yes creates the standard program and no an empty one; neither answer gives up the operation.
    if (IVARDOProgramView::AskYesNo(IDS_VARDO_EMPTY_PROGRAM_QUESTION)) {
        if (!m_host.CreateStandardProgram())
            return CVARDOReadoutStep::ReadoutFailure(prefix, standardFailed);
    } else if (!m_host.CreateEmptyProgram()) {
        return CVARDOReadoutStep::ReadoutFailure(prefix, emptyFailed);
    }
    return TRUE;
}

// Besides counting, this stores the firmware number in the view, so it has to run before gated
// steps if they are to use the number just read. The names and priorities themselves are dropped.
INT_PTR CVARDOReadoutDriver::ProgramNameCount(const CComPtr<IVardoConnection>& connection) {
    CStringArray names;
    CArray<int, int> priorities;
    m_host.GetFromConnectedDeviceProgramNamesWithPriorities(&m_state.firmware, connection, names, priorities);
    return names.GetSize();
}

// For callers that want the table form straight after the sheets. ReadAllSteps does not use it,
// because it reads the network variables between the two.
BOOL CVARDOReadoutDriver::SetUpSheetsWithTable(const char* prefix, INT_PTR nameCount, const char* standardFailed,
                                               const char* emptyFailed) {
    if (!SetUpProgramSheets(prefix, nameCount, standardFailed, emptyFailed))
        return FALSE;
    if (m_state.programs->GetProgramCount() > 0 && !m_host.CreateTableForm())
        return CVARDOReadoutStep::ReadoutFailure(prefix, "Failed to create table form");
    return TRUE;
}

// Called when a failed read has already emptied the view. The programs are put back first, so the
// view is filled again even when no notice follows.
void CVARDOReadoutDriver::AfterFailedReadout(UINT area) {
    vardo::Guarded("CVARDOManagerView::AfterFailedReadout", [&] {
        ShowDeviceProgramsAgain();
        // A link that is gone has been reported by the connection check with its own notice.
        if (area == 0 || !m_host.IsDeviceConnected())
            return;
        CString text;
        // Format takes variable arguments, so the CString is cast to a plain pointer; the
        // temporary behind it lives until the statement ends.
        text.Format(vardo::LoadText(IDS_VARDO_AREA_NOT_READ), static_cast<LPCSTR>(vardo::LoadText(area)));
        text += "\r\n" + FailedAreaCause(m_host.GetManagerDocument());
        IVARDOProgramView::ShowNotice(text);
    });
}

void CVARDOReadoutDriver::ShowDeviceProgramsAgain() {
    // Without a device or its collection there is nothing to show, and both the view and the note
    // of what the unit holds stay as they are.
    if (!m_state.connectedDevice || m_state.connectedDevice->GetWorkTableCollection() == nullptr)
        return;
    // The view is given a clone, so the device model keeps its own collection. The raw pointer is
    // handed on to ShowProgramsInstead and is not freed here.
    CVARDOWorkTableCollection* copy =
        m_host.GetProgramCollectionClone(m_state.connectedDevice->GetWorkTableCollection());
    if (copy == nullptr)
        return;
    m_host.ShowProgramsInstead(copy);
    // Comes after the exchange, so that the note is taken with the device's programs in the view
    // and not with the ones they replaced.
    m_host.NoteProgramsAsOnUnit();
}

// Reads settings only and leaves the programs alone, so it asks no question, keeps no earlier
// state and has nothing to show again after a failure.
BOOL CVARDOReadoutDriver::ReadConfigurationFromConnectedDevice() {
    constexpr const char* kRead = "ReadConfigurationFromConnectedDevice";
    CWaitCursor wait;
    return vardo::Guarded("CVARDOManagerView::ReadConfigurationFromConnectedDevice", FALSE, [&]() -> BOOL {
        if (!m_host.checkConnection())
            return CVARDOReadoutStep::ReadoutFailure(kRead, "Invalid connection");
        // One operation, not stoppable as before, so that each area names what is being read and
        // a link that went is told while its name stands.
        CVARDOManagerDoc* document = m_host.GetManagerDocument();
        // Optional because an operation needs a document's session; without a document the reads
        // still run, but unnamed. Declared out here so that it outlives the condition below and is
        // still open at the connection check after a failure.
        std::optional<CVARDODeviceSession::Operation> operation;
        if (document != nullptr)
            operation.emplace(document->GetSession(), CString(), false);
        ReadoutProgress progress;
        if (!RunSettingsSteps(kRead, kConfigurationSettings, static_cast<int>(std::size(kConfigurationSettings)),
                              progress)) {
            // Called for its notice; the result is not needed, as the read has failed either way.
            m_host.IsDeviceConnected();
            return FALSE;
        }
        m_host.GetFromConnectedDeviceRssFeedCollection();
        return TRUE;
    });
}

// Finds the page by the active tab's label and has that page read again. Apart from the programs
// page, a TRUE says that the view was there and was told to refresh, not that its reads succeeded.
BOOL CVARDOReadoutDriver::UpdateFromConnectedDeviceCurrentPage(CObject* tabWindow) {
    constexpr const char* kUpdate = "UpdateFromConnectedDeviceCurrentPage";
    ReadoutProgress progress;
    const BOOL updated =
        vardo::Guarded("CVARDOManagerView::UpdateFromConnectedDeviceCurrentPage", FALSE, [&]() -> BOOL {
            // The cast gives null for a null window as well as for one of another class, so both
            // end in the same failure.
            auto* tabs = dynamic_cast<CVARDOTabWnd*>(tabWindow);
            if (tabs == nullptr)
                return CVARDOReadoutStep::ReadoutFailure(kUpdate, "Invalid tab view");
            const CString label = tabs->GetActiveTabLabel();
            // The label is compared with the loaded text of each tab, ignoring case, so tab and
            // resource have to carry the same wording.
            const auto is = [&](UINT text) { return label.CompareNoCase(vardo::LoadText(text)) == 0; };
            // A no to the question counts as success, since nothing was removed and nothing
            // failed. ReadAllFromConnectedDevice returns FALSE for the same answer.
            if (is(IDS_VARDO_PROGRAMS_TAB))
                return m_host.AskBeforeReplacingPrograms() ? RefreshProgramPage(progress) : TRUE;
            IVARDOViewsFrame* frame = m_host.ReadoutFrame();
            const auto needs = [&](CView* view, const char* missing) {
                return view != nullptr ? TRUE : CVARDOReadoutStep::ReadoutFailure(kUpdate, missing);
            };
            // The page's view, from the frame, refreshes itself; a missing view fails the update.
            const auto refresh = [&](auto getter, auto&& update, const char* missing) {
                // `getter` is a pointer to a member of the frame. A missing frame gives a null
                // view of the same type, so both cases share one failure text.
                auto* view = frame != nullptr ? (frame->*getter)() : nullptr;
                if (view != nullptr)
                    update(*view);
                return needs(view, missing);
            };
            // A page whose reads open no operation of their own reads under the page's name, not
            // stoppable as before, and a link that went meanwhile is told while the name stands.
            const auto refreshNamed = [&](UINT page, auto getter, auto&& update, const char* missing) {
                CVARDOManagerDoc* document = m_host.GetManagerDocument();
                if (document == nullptr)
                    return refresh(getter, update, missing);
                // Stays open to the end of the lambda, so both the refresh and the connection
                // check after it run under the page's name.
                CVARDODeviceSession::Operation operation(document->GetSession(), CString(), false);
                m_host.ShowReadoutArea(page);
                // The result is kept rather than returned at once, so that the connection is
                // checked after a good refresh as well as after a failed one.
                const BOOL refreshed = refresh(getter, update, missing);
                m_host.IsDeviceConnected();
                return refreshed;
            };
            if (is(IDS_VARDO_CONFIGURATION))
                return refreshNamed(
                    IDS_VARDO_CONFIGURATION, &IVARDOViewsFrame::GetConfigFormView,
                    [](auto& view) { view.UpdateActivePage(FALSE); }, "Failed to get config form view");
            if (is(IDS_VARDO_CALIBRATION_TAB))
                return refreshNamed(
                    IDS_VARDO_CALIBRATION_TAB, &IVARDOViewsFrame::GetCalibrationFormView,
                    [](auto& view) { view.UpdateActivePage(FALSE); }, "Failed to get calibration form view");
            if (is(IDS_VARDO_TABLE_TAB))
                return refresh(
                    &IVARDOViewsFrame::GetTableFormView, [](auto& view) { view.ReadData(); },
                    "Failed to get table form view");
            if (is(IDS_VARDO_GRAPHIC_TAB))
                return refresh(
                    &IVARDOViewsFrame::GetGraphicFormView, [](auto& view) { view.ViewGraphic(); },
                    "Failed to get graphic form view");
            if (is(IDS_VARDO_NETWORK_VARIABLE_TAB))
                return refreshNamed(
                    IDS_VARDO_NETWORK_VARIABLE_TAB, &IVARDOViewsFrame::GetNetworkVariableFormView,
                    [](auto& view) { view.ReadData(); }, "Failed to get network form view");
            if (is(IDS_VARDO_GLOBAL_VARIABLE))
                return refresh(
                    &IVARDOViewsFrame::GetGlobalVariableFormView, [](auto& view) { view.ReadData(); },
                    "Failed to get global variable form view");
            // A tab with none of these labels has nothing to read here and counts as updated.
            return TRUE;
        });
    // Only RefreshProgramPage sets `emptied`, so a failure on another page leaves the programs in
    // the view alone.
    if (!updated && progress.emptied)
        AfterFailedReadout(progress.area);
    return updated;
}

// The programs part of a whole read-out, without settings or network variables and without asking
// for a cancel. The caller has already asked about edited programs and deals with an emptied view
// by way of `progress`.
BOOL CVARDOReadoutDriver::RefreshProgramPage(ReadoutProgress& progress) {
    constexpr const char* kUpdate = "UpdateFromConnectedDeviceCurrentPage";
    CWaitCursor wait;
    CVARDOManagerDoc* document = m_host.GetManagerDocument();
    if (document == nullptr)
        return CVARDOReadoutStep::ReadoutFailure(kUpdate, "Failed to get document");
    // Not stoppable, as before; named, so that a lost link says what was being read.
    CVARDODeviceSession::Operation operation(document->GetSession(), CString(), false);
    m_host.ShowReadoutArea(IDS_VARDO_AREA_PROGRAMS);
    // Kept as a lambda so that each early failure comes back to one place, where the connection is
    // checked with the operation still open.
    const auto refresh = [&]() -> BOOL {
        progress.emptied = true;
        progress.area = IDS_VARDO_AREA_PROGRAMS;
        if (!m_host.RemoveAllProgramsFromView())
            return CVARDOReadoutStep::ReadoutFailure(kUpdate, "Faile to remove all programs from view");
        // Runs after the view has been emptied, so a dead link found here also leads the caller to
        // show the device model's programs again.
        CComPtr<IVardoConnection> connection = m_host.checkConnection();
        if (!connection)
            return CVARDOReadoutStep::ReadoutFailure(kUpdate, "Invalid vardo connection");
        m_state.connectedDevice->SetReadFromDevice(false);
        // Names before the table set, the same order as in ReadAllSteps.
        const INT_PTR nameCount = ProgramNameCount(connection);
        if (!document->ReadWorkingTableSet())
            return CVARDOReadoutStep::ReadoutFailure(kUpdate, "Failed to read working table set");
        if (!SetUpSheetsWithTable(kUpdate, nameCount, "Failed to create first entry page",
                                  "Failed to create empty first entry page"))
            return FALSE;
        // Only after the sheets stand, so that the note describes the new programs; a failed
        // refresh is noted by ShowDeviceProgramsAgain instead.
        m_host.NoteProgramsAsOnUnit();
        return TRUE;
    };
    const BOOL refreshed = refresh();
    // A link that went during the refresh is told now, while the refresh is still named.
    if (!refreshed)
        m_host.IsDeviceConnected();
    return refreshed;
}

// Empties the view and sets up its sheets afresh from the working table set the document holds,
// without reading that set again and without asking about edited programs.
BOOL CVARDOReadoutDriver::InitialiseConnectedDevice() {
    constexpr const char* kInitialise = "InitialiseConnectedDevice";
    CWaitCursor wait;
    return vardo::Guarded("CVARDOManagerView::InitialiseConnectedDevice", FALSE, [&]() -> BOOL {
        CComPtr<IVardoConnection> connection = m_host.checkConnection();
        if (!connection)
            return CVARDOReadoutStep::ReadoutFailure(kInitialise, "Invalid vardo connection");
        if (!m_host.RemoveAllProgramsFromView())
            return CVARDOReadoutStep::ReadoutFailure(kInitialise, "Failed to remove all programs from view");
        m_host.CalculateTableItem();
        // The name count is taken while the arguments are evaluated, so the firmware number is
        // already stored when the sheets are set up.
        return SetUpSheetsWithTable(kInitialise, ProgramNameCount(connection), "Failed to create standard program",
                                    "Failed to create empty program");
    });
}
