/*
 * Builds the whole document in memory and puts it on disk in one step at the end. Write checks its
 * pointers, records the column headings, lets WriteSections add the chosen sections to the same
 * output, and then replaces the target with the collected bytes. A section that fails ends the run
 * before the file is touched.
 */
#include "app/ui/autodoc/CVARDOAutoDocWriter.h"
#include "win/WinError.h"

#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/autodoc/CVARDOAutoDocCalibrationSection.h"
#include "app/ui/autodoc/CVARDOAutoDocConfigSection.h"
#include "app/ui/autodoc/CVARDOAutoDocOutput.h"
#include "app/ui/autodoc/CVARDOAutoDocProgramSection.h"
#include "app/ui/autodoc/CVARDOAutoDocVariableSection.h"
#include "app/ui/framework/CVARDOExportText.h"
#include "app/ui/framework/IVARDOProgramView.h"

#include "win/ReplaceFileContent.h"
#include "win/WinBase.h"

BOOL CVARDOAutoDocWriter::Write(const CString& path, const CVARDOAutoDocOptions& options, CVARDOTroviBox* device) {
    // Guarded turns an exception from a section into the FALSE given here, so the caller sees a
    // plain result.
    return vardo::Guarded("CVARDOAutoDocWriter::Write", FALSE, [&]() -> BOOL {
        if (m_pApp == nullptr || device == nullptr) {
            vardo::LogFailure("CVARDOAutoDocWriter::Write - Invalid application or device");
            return FALSE;
        }
        CVARDOAutoDocOutput output(CVARDOExportText::SeparatorFromChoice(options.m_strSeparator));
        // Written before the options are looked at: with all of them at 0 the document is this
        // heading line alone, and Write still goes on to the file.
        output.WriteRecord({vardo::LoadText(IDS_VARDO_AREA_LABEL), vardo::LoadText(IDS_VARDO_TAB_LABEL),
                            vardo::LoadText(IDS_VARDO_TAG_LABEL), vardo::LoadText(IDS_VARDO_EXPORT_VALUE)});
        if (!WriteSections(output, options, *device)) {
            // The document failed, not the file: no earlier cause of the file layer's stands.
            ::SetLastError(ERROR_INVALID_DATA);
            return FALSE;
        }
        if (!win::ReplaceFileContent(win::PosixPath(path), output.Bytes(), win::ReplaceMode::KeepExisting)) {
            vardo::LogFailure("CVARDOAutoDocWriter::Write - Failed to write file " + path);
            return FALSE;
        }
        return TRUE;
    });
}

bool CVARDOAutoDocWriter::WriteSections(CVARDOAutoDocOutput& output, const CVARDOAutoDocOptions& options,
                                        CVARDOTroviBox& device) {
    // Relies on Write having checked m_pApp. The sections run one after the other, and the first
    // that fails keeps the later ones from running.
    if (options.m_nPrograms != 0) {
        if (!CVARDOAutoDocProgramSection(*m_pApp).Write(output, device))
            return false;
        if (m_pView != nullptr)
            m_pView->SelectFirstProgramItem();
    }
    if (options.m_nConfiguration != 0 && !CVARDOAutoDocConfigSection(*m_pApp, m_conversions).Write(output, device))
        return false;
    if (options.m_nCalibration != 0 && !CVARDOAutoDocCalibrationSection(*m_pApp).Write(output, device))
        return false;
    if (options.m_nNetworkVariables != 0 && !CVARDOAutoDocVariableSection::WriteNetworkVariables(output, device))
        return false;
    // A section that was not chosen counts as written, so the result is true when
    // m_nGlobalVariables is 0.
    return options.m_nGlobalVariables == 0 || CVARDOAutoDocVariableSection::WriteGlobalVariables(output, device);
}
