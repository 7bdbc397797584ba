// A read-out as an operation of the device session: the area under way is the progress text, a
// cancel ends it between two exchanges, and what the read-out replaced on its way comes back, so
// that a cancelled read-out leaves the view and the document as they were. Programs edited and
// not yet sent are replaced only when the user says so.
#include "app/ui/programview/CVARDOManagerView.h"

#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"

#include <sstream>

namespace {

// "Vom Gerät wird gelesen: %s"
constexpr UINT kTextReadingArea = 35741;
// The question before edited programs are replaced.
constexpr UINT kTextReplaceEditedPrograms = 35750;

// The programs as their file holds them, to tell two collections apart.
std::string ProgramText(const CVARDOWorkTableCollection& programs) {
    std::ostringstream text;
    programs.streamElement(text, "Programs", 0);
    return text.str();
}

} // namespace

CVARDOManagerView::ReadoutBefore CVARDOManagerView::KeepBeforeReadout() {
    ReadoutBefore before;
    if (CVARDOManagerDoc* document = GetManagerDocument())
        before.set = document->GetWorkingTableSet();
    before.settingsRead = !!m_connectedDevice && m_connectedDevice->IsSettingsRead();
    if (m_pPrograms != nullptr)
        before.programs.reset(GetProgramCollectionClone(m_pPrograms));
    before.programsAsOnUnit = m_strProgramsAsOnUnit;
    return before;
}

void CVARDOManagerView::RestoreAfterCancelledReadout(const ReadoutBefore& before) {
    zuk::LogLine(zuk::CMonitor::Notice, "CVARDOManagerView - read-out cancelled by the user");
    if (CVARDOManagerDoc* document = GetManagerDocument())
        document->SetWorkingTableSet(before.set);
    if (!!m_connectedDevice)
        m_connectedDevice->SetSettingsRead(before.settingsRead);
    if (before.programs)
        ShowProgramsInstead(GetProgramCollectionClone(before.programs.get()));
    m_strProgramsAsOnUnit = before.programsAsOnUnit;
}

void CVARDOManagerView::ShowReadoutArea(UINT area) {
    CVARDOManagerDoc* document = GetManagerDocument();
    if (document == nullptr || area == 0)
        return;
    CString text;
    text.Format(vardo::LoadText(kTextReadingArea), static_cast<LPCSTR>(vardo::LoadText(area)));
    document->GetSession().SetStep(text);
}

bool CVARDOManagerView::ReadoutCancelled() {
    CVARDOManagerDoc* document = GetManagerDocument();
    return document != nullptr && document->GetSession().IsCancelled();
}

void CVARDOManagerView::NoteProgramsAsOnUnit() {
    m_strProgramsAsOnUnit = m_pPrograms != nullptr ? ProgramText(*m_pPrograms) : std::string();
}

// Edited means changed since the programs were last read from the unit or taken by it.
BOOL CVARDOManagerView::AskBeforeReplacingPrograms() {
    CVARDOManagerDoc* document = GetManagerDocument();
    if (document == nullptr || m_pPrograms == nullptr || m_pPrograms->GetProgramCount() == 0 ||
        !document->IsModified() || ProgramText(*m_pPrograms) == m_strProgramsAsOnUnit)
        return TRUE;
    return AskYesNo(kTextReplaceEditedPrograms);
}

// Programs from a file carry no unit's address and stay, to be sent to the unit now connected.
BOOL CVARDOManagerView::TakeAwayProgramsOfOtherUnit(const Device& device) {
    if (m_pPrograms == nullptr || m_pPrograms->GetProgramCount() == 0 || !device)
        return TRUE;
    const CString& shown = m_pPrograms->GetDeviceMacAddress();
    const CString connected = device->GetMacAddress();
    if (shown.IsEmpty() || connected.IsEmpty() || shown.CompareNoCase(connected) == 0)
        return TRUE;
    if (!AskBeforeReplacingPrograms())
        return FALSE;
    return RemoveAllProgramsFromView();
}
