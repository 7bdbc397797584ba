#include "app/ui/dataviews/CVARDOGlobalVariableFormView.h"

#include "afxwin/window/WaitCursor.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/device/CVARDODeviceSession.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/model/CVARDOTroviBox.h"
#include "app/programs/CVARDOGlobalVariable.h"
#include "app/programs/CVARDOGlobalVariableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/dataviews/IVARDODataTreeRefill.h"

#include <cstdlib>
#include <optional>

IMPLEMENT_DYNCREATE(CVARDOGlobalVariableFormView, CVARDOVariableFormView)

namespace {

// The predefined variables end here; above, a variable is a global time program's.
constexpr int kLastPredefinedGlobal = 65012;

constexpr CVARDOVariableFormView::Column kGlobalColumns[] = {{IDS_VARDO_NUMBER, 2},
                                                             {IDS_VARDO_COLUMN_NAME, 9},
                                                             {IDS_VARDO_COLUMN_ID, 3},
                                                             {IDS_VARDO_STATE, 2},
                                                             {IDS_VARDO_COLUMN_VALUE, 4}};
constexpr int kGlobalExportColumns[] = {2, 3, 4};
constexpr UINT kGlobalExportTitles[] = {IDS_VARDO_COLUMN_ID, IDS_VARDO_STATE, IDS_VARDO_COLUMN_VALUE};

const CVARDOVariableFormView::Traits kGlobalTraits = {"CVARDOGlobalVariableFormView",
                                                      "global",
                                                      IDC_VARDO_GLOBAL_VARIABLE_READ,
                                                      IDC_VARDO_GLOBAL_VARIABLE_COPY,
                                                      IDC_VARDO_GLOBAL_VARIABLE_SAVE,
                                                      IDC_VARDO_GLOBAL_VARIABLE_REMOVE,
                                                      CVARDOGlobalVariableFormView::kRefreshTimer,
                                                      IDS_VARDO_UPDATE_GLOBAL_VARIABLES,
                                                      kGlobalColumns,
                                                      static_cast<int>(std::size(kGlobalColumns)),
                                                      20,
                                                      kGlobalExportColumns,
                                                      kGlobalExportTitles,
                                                      static_cast<int>(std::size(kGlobalExportColumns)),
                                                      4};

} // namespace

BEGIN_MESSAGE_MAP(CVARDOGlobalVariableFormView, CVARDOVariableFormView)
ON_BN_CLICKED(IDC_VARDO_GLOBAL_VARIABLE_READ, OnButtonRead)
ON_BN_CLICKED(IDC_VARDO_GLOBAL_VARIABLE_COPY, OnButtonCopy)
ON_BN_CLICKED(IDC_VARDO_GLOBAL_VARIABLE_SAVE, OnButtonSave)
ON_BN_CLICKED(IDC_VARDO_GLOBAL_VARIABLE_REMOVE, OnButtonRemove)
END_MESSAGE_MAP()

CVARDOGlobalVariableFormView::CVARDOGlobalVariableFormView()
    : CVARDOVariableFormView(IDD_VARDO_GLOBAL_VARIABLE_FORM, kGlobalTraits) {}

bool CVARDOGlobalVariableFormView::TakeCollection() {
    m_pCollection = m_device->GetGlobalVariableCollection();
    if (m_pCollection == nullptr)
        vardo::LogFailure("CVARDOGlobalVariableFormView::OnSetFocus - Invalid global variables");
    return m_pCollection != nullptr;
}

BOOL CVARDOGlobalVariableFormView::UpdateDataTree(IVARDODataTreeRefill& tree) {
    tree.UpdateFromConnectedDeviceAllGlobalVariables();
    return TRUE;
}

CVARDOGlobalVariable* CVARDOGlobalVariableFormView::VariableAt(int position, const char* operation, Row& row) {
    const CString where = Where(operation);
    row.index = vardo::DecimalText(position + 1);
    CVARDOGlobalVariable* variable = m_pCollection->GetVariableWitIndex(row.index);
    if (variable == nullptr) {
        vardo::LogFailure(where + " - Failed to get global variable with index: " + row.index);
        return nullptr;
    }
    row.id = variable->GetId();
    if (row.id.IsEmpty()) {
        vardo::LogFailure(where + " - Empty variable ID");
        return nullptr;
    }
    return variable;
}

bool CVARDOGlobalVariableFormView::ReadValue(CVARDOGlobalVariable& variable, Row& row) {
    int id = std::atoi(row.id);
    double value = 0;
    const bool read = m_pDocument->GetFromConnectedDeviceCurrentValueForEntryWithId(id, value) != 0;
    row.value.Empty();
    if (read) {
        row.value.Format("%f", value);
        variable.SetValue(value);
        variable.SetState(1);
    }
    return read;
}

void CVARDOGlobalVariableFormView::AskTimeProgramName(CVARDOGlobalVariable& variable, Row& row) {
    int id = std::atoi(row.id);
    CString name = row.name;
    IVARDOProgramView* view = ProgramView();
    if (view != nullptr && view->GetFromConnectedDeviceCurrentNameForGlobalTimeProgramVariableWithId(&id, name)) {
        row.name = name;
        variable.SetName(name);
    }
}

void CVARDOGlobalVariableFormView::FillListCtrlWithValues() {
    vardo::Guarded("CVARDOGlobalVariableFormView::FillListCtrlWithValues", [&] {
        CWaitCursor wait;
        m_list.DeleteAllItems();
        if (m_pCollection == nullptr) {
            vardo::LogFailure(
                "CVARDOGlobalVariableFormView::FillListCtrlWithValues - Invalid global variable collection");
            return;
        }
        // One read of one variable after the other: a silent unit would hold the user for each,
        // so the reads are one operation, whose "Abbrechen" stops them before the next variable.
        std::optional<CVARDODeviceSession::Operation> operation;
        if (m_pDocument != nullptr) {
            CString step;
            step.Format(vardo::LoadText(IDS_VARDO_READING_AREA),
                        static_cast<LPCSTR>(vardo::LoadText(IDS_VARDO_AREA_GLOBAL_VARIABLES)));
            operation.emplace(m_pDocument->GetSession(), step, true);
        }
        for (int position = 0; position < m_pCollection->GetCount(); ++position) {
            if (m_pDocument != nullptr && m_pDocument->GetSession().IsCancelled())
                break;
            if (m_pDocument == nullptr || !m_pDocument->IsDeviceConnected()) {
                vardo::LogFailure("CVARDOGlobalVariableFormView::FillListCtrlWithValues - Invalid connection");
                return;
            }
            Row row;
            CVARDOGlobalVariable* variable = VariableAt(position, "FillListCtrlWithValues", row);
            if (variable == nullptr)
                return;
            // A full fill starts the model over: a value that could not be read is 0 with its
            // state cleared, so no earlier reading passes for a current one.
            if (!ReadValue(*variable, row)) {
                variable->SetValue(0);
                variable->SetState(0);
            }
            row.name = variable->GetName();
            row.state = variable->GetState() ? "1" : "0";
            if (std::atoi(row.id) > kLastPredefinedGlobal)
                AskTimeProgramName(*variable, row);
            m_list.AddItem(position, row.index, "ITEM", row.id);
            const CString cells[] = {row.name, row.id, row.state, row.value};
            for (int column = 1; column <= 4; ++column)
                m_list.SetItemText(position, column, cells[column - 1]);
        }
        FinishFill(" - Failed to get data tree view", nullptr);
    });
}

void CVARDOGlobalVariableFormView::UpdateListCtrlWithValues() {
    try {
        if (m_pCollection == nullptr) {
            vardo::LogFailure(
                "CVARDOGlobalVariableFormView::UpdateListCtrlWithValues - Invalid global variable collection");
            return;
        }
        const int count = m_pCollection->GetCount();
        StartProgress(count);
        for (int position = 0; position < count; ++position) {
            if (m_pDocument == nullptr || !m_pDocument->IsDeviceConnected()) {
                vardo::LogFailure("CVARDOGlobalVariableFormView::UpdateListCtrlWithValues - Invalid connection");
                return;
            }
            StepProgress(position, count);
            Row row;
            CVARDOGlobalVariable* variable = VariableAt(position, "UpdateListCtrlWithValues", row);
            if (variable == nullptr)
                return;
            ReadValue(*variable, row);
            row.name = variable->GetName();
            row.state = variable->GetState() ? "1" : "0";
            if (row.name.IsEmpty())
                AskTimeProgramName(*variable, row);
            if (::IsWindow(m_list.GetSafeHwnd())) {
                CStringArray texts;
                for (const CString& text : {row.index, row.name, row.id, row.state, row.value})
                    texts.Add(text);
                m_list.UpdateItemsById(row.id, texts);
            }
        }
        m_bListFilled = true;
    } catch (...) {
        // A refresh ends silently on an exception: the next tick tries again.
    }
}
