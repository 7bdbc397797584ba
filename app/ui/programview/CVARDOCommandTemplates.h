// Command templates in the program view: a template file read and placed at the first free place
// of the current program, its entries inserted there, the selected boxes made into a template for
// export with their references between each other kept internal, and the one template window.
#pragma once

#include "afx/CString.h"
#include "win/WinTypes.h"

#include <memory>

class CVARDOCommandsTemplateDlg;
class CVARDODrawInputTableItem;
class CVARDOTemplate;
class CVARDOTemplateCollection;
class CVARDOWorkTable;
class CVARDOWorkTableCollection;
class IVARDOCommandTemplateHost;
class IVARDOProgramView;

class CVARDOCommandTemplates {
public:
    // What the view keeps of the templates, read and written at each use: its programs, the
    // templates read from a file, the template window it owns with the view it opens over, and
    // the template made from the selection.
    struct ViewState {
        CVARDOWorkTableCollection* const& programs;
        CVARDOTemplateCollection* const& templates;
        std::unique_ptr<CVARDOCommandsTemplateDlg>& window;
        IVARDOProgramView& windowView;
        std::unique_ptr<CVARDOTemplate>& exportTemplate;
    };

    CVARDOCommandTemplates(IVARDOCommandTemplateHost& host, const ViewState& state) : m_host(host), m_state(state) {}

    BOOL IsTemplatePosibleToAddInCurrentProgram(CVARDOWorkTable* pProgram, CVARDOTemplate* pTemplate);
    BOOL IsPossibleToAddTemplateToCurrentProgram(CVARDOTemplate* pTemplate, CVARDOWorkTable*& pProgram);
    BOOL AddTemplateToCurrentProgram(CVARDOTemplate* pTemplate);
    CVARDODrawInputTableItem* GetObjectWithXYZPositionFromSelection(int x, int y, int z);
    CVARDODrawInputTableItem* GetSelectedCommandObjectAt(int nIndex);
    BOOL SelectedCommandsAsTeplateExport();
    // Command 32788: the template file chosen and opened.
    void ImportCommandsFromTemplate();
    BOOL OpenTemplateFromFile(const CString& strPath);
    BOOL ExportTemplate(CVARDOTemplate* pTemplate, BOOL* pbCancelled);
    // The template window made again for the same template and setting; TRUE also without one.
    BOOL UpdateCommandsTemplateDlgWithLanguage();

private:
    // References to commands or network values outside the template become external.
    void MarkExternalReferences(CVARDOTemplate& made);
    // The one template window, made anew for `shown` in `mode`.
    void OpenCommandsTemplateWindow(CVARDOTemplate* shown, int mode);

    IVARDOCommandTemplateHost& m_host;
    ViewState m_state;
};
