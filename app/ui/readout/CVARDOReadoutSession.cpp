/*
 * Keeps what a read-out is about to replace, gives it back after a cancel, and decides whether
 * edited programs may be replaced. The device, the programs and their noted text are references to
 * the view's own fields, so assignments here change the view directly. KeepBeforeReadout has to
 * run before the first removal. The text noted by NoteProgramsAsOnUnit is what
 * AskBeforeReplacingPrograms later compares with.
 */
#include "app/ui/readout/CVARDOReadoutSession.h"

#include "app/core/Vocabulary.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/readout/IVARDOReadoutHost.h"

#include <sstream>

namespace {

// The programs as their file holds them, to tell two collections apart.
std::string ProgramText(const CVARDOWorkTableCollection& programs) {
    std::ostringstream text;
    programs.streamElement(text, "Programs", 0);
    return text.str();
}

} // namespace

CVARDOReadoutSession::Before CVARDOReadoutSession::KeepBeforeReadout() {
    Before before;
    if (CVARDOManagerDoc* document = m_host.GetManagerDocument()) {
        before.set = document->GetWorkingTableSet();
        before.modified = document->IsModified() != FALSE;
    }
    // No device counts as settings not read.
    before.settingsRead = !!m_device && m_device->IsSettingsRead();
    // A clone, so that emptying or refilling the view's collection does not touch what is kept.
    if (m_programs != nullptr)
        before.programs.reset(m_view.GetProgramCollectionClone(m_programs));
    before.programsAsOnUnit = m_programsAsOnUnit;
    return before;
}

void CVARDOReadoutSession::RestoreAfterCancelledReadout(const Before& before) {
    zuk::LogLine(zuk::CMonitor::Notice, "CVARDOManagerView - read-out cancelled by the user");
    if (CVARDOManagerDoc* document = m_host.GetManagerDocument())
        document->SetWorkingTableSet(before.set);
    if (!!m_device)
        m_device->SetSettingsRead(before.settingsRead);
    // Cloned once more, because `before` goes on owning its collection and the view needs one of
    // its own.
    if (before.programs)
        m_host.ShowProgramsInstead(m_view.GetProgramCollectionClone(before.programs.get()));
    m_programsAsOnUnit = before.programsAsOnUnit;
    // Put back last, so that it overrides whatever the steps above did to the flag.
    if (CVARDOManagerDoc* document = m_host.GetManagerDocument())
        document->SetModifiedFlag(before.modified ? TRUE : FALSE);
}

void CVARDOReadoutSession::ShowReadoutArea(UINT area) {
    CVARDOManagerDoc* document = m_host.GetManagerDocument();
    if (document == nullptr || area == 0)
        return;
    document->GetSession().SetStep(ReadingAreaText(area));
}

CString CVARDOReadoutSession::ReadingAreaText(UINT area) {
    CString text;
    text.Format(vardo::LoadText(IDS_VARDO_READING_AREA), static_cast<LPCSTR>(vardo::LoadText(area)));
    return text;
}

// Without a document there is no session to cancel, so the answer is false.
bool CVARDOReadoutSession::ReadoutCancelled() {
    CVARDOManagerDoc* document = m_host.GetManagerDocument();
    return document != nullptr && document->GetSession().IsCancelled();
}

void CVARDOReadoutSession::NoteProgramsAsOnUnit() {
    m_programsAsOnUnit = m_programs != nullptr ? ProgramText(*m_programs) : std::string();
}

// Edited means changed since the programs were last read from the unit or taken by it.
BOOL CVARDOReadoutSession::AskBeforeReplacingPrograms() {
    CVARDOManagerDoc* document = m_host.GetManagerDocument();
    // The cheap tests come first and the programs are written out as text only when they leave
    // doubt. A document modified elsewhere, with program text equal to the note, is replaced
    // without a question.
    if (document == nullptr || m_programs == nullptr || m_programs->GetProgramCount() == 0 || !document->IsModified() ||
        ProgramText(*m_programs) == m_programsAsOnUnit)
        return TRUE;
    return IVARDOProgramView::AskYesNo(IDS_VARDO_REPLACE_EDITED_PROGRAMS);
}

// Programs from a file carry no unit's address and stay, to be sent to the unit now connected.
BOOL CVARDOReadoutSession::TakeAwayProgramsOfOtherUnit(const NYXAutoRelease<CVARDOTroviBox>& device) {
    if (m_programs == nullptr || m_programs->GetProgramCount() == 0 || !device)
        return TRUE;
    const CString& shown = m_programs->GetDeviceMacAddress();
    const CString connected = device->GetMacAddress();
    // An address missing on either side counts as no conflict, and letter case does not make two
    // units differ.
    if (shown.IsEmpty() || connected.IsEmpty() || shown.CompareNoCase(connected) == 0)
        return TRUE;
    // A no keeps the other unit's programs in the view, and FALSE tells the caller so.
    if (!AskBeforeReplacingPrograms())
        return FALSE;
    return m_host.RemoveAllProgramsFromView();
}
