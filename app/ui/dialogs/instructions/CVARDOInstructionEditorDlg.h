// What every instruction editor of the element page shares: a borderless child dialog of the
// page, made at once in its constructor, that copies one instruction's fields into its controls
// (UpdateEditField), writes every change back at once and again on ReadEditField, and checks the
// instruction where it has a TestProperty. Those three stay each editor's own, as the page calls
// them by type; this class gives the checks of InitValues with their log texts, Enter (the
// editor's values, then the sheet's OK), and the reference field that opens the data-point
// chooser.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/gdi/CBitmap.h"
#include "app/core/Guard.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

class CVARDOInstructionEditorDlg : public CVARDOBaseDlg {
public:
    BOOL OnInitDialog() override;
    // The bitmap the editor's picture shows, 0 for none.
    UINT GetPictureId() const { return m_nPictureId; }

protected:
    // `className` begins every log text of the editor.
    CVARDOInstructionEditorDlg(UINT nIDTemplate, CWnd* pParentWnd, const char* className);

    // The editor's own set-up of its controls; FALSE fails OnInitDialog, which logs
    // InitializeFailureText.
    virtual BOOL Initialize();
    virtual const char* InitializeFailureText() const { return "Failed to initialise dialog"; }
    // For an editor that stops when the base set-up cannot find the main objects: the text
    // OnInitDialog then logs. Null: the editor sets itself up all the same.
    virtual const char* BaseFailureText() const { return nullptr; }

    // The text control `id` shows.
    CString TextOf(int id) const;
    // Whether button `id` is checked.
    bool IsChecked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED; }
    // The selected index of combo `id` when it lies inside `list`, else -1 (also without the combo).
    int SelectedIn(int id, const CStringArray& list) const;
    // Selects in combo `id` the first item of `list` equal to `text`, letter case ignored; false,
    // the selection left as it is, when there is none.
    bool SelectMatching(int id, const CStringArray& list, const CString& text);
    // "<class>::<operation>", where a failure of the operation is logged.
    CString Where(const char* operation) const { return vardo::Where(m_className, operation); }
    // Logs "<class>::<where> - <text>" at level 3.
    void LogEditorFailure(const char* where, const CString& text) const;
    // The document, the view and its program collection (kept in m_pProgramCollection), each
    // checked and logged as InitValues does for editors that look names up.
    bool CheckMainObjects();
    // The same with the entry checked after the view and before the collection.
    bool CheckMainObjectsAndEntry();
    // The entry is set; "Invalid entry" is logged when it is not.
    bool CheckEntry() const;
    // The view's program collection into m_pProgramCollection; "Failed to get program collection"
    // is logged when there is none.
    bool TakeProgramCollection();
    // The entry's instruction as `Instruction`; null, unlogged, without an entry or for another
    // kind.
    template <class Instruction> Instruction* InstructionAs() const {
        return m_pEntry != nullptr ? dynamic_cast<Instruction*>(m_pEntry->GetInstruction()) : nullptr;
    }
    // The entry, checked and logged; its instruction as `Instruction`, or null, logging
    // `wrongKindText`.
    template <class Instruction> Instruction* EntryInstruction(const char* wrongKindText) {
        if (!CheckEntry())
            return nullptr;
        auto* typed = dynamic_cast<Instruction*>(m_pEntry->GetInstruction());
        if (typed == nullptr)
            LogEditorFailure("InitValues", wrongKindText);
        return typed;
    }
    // A new reference to the view's connected device (empty when none).
    void TakeConnectedDevice();
    // The first steps of UpdateEditField in the editors with a value list: the connected device,
    // then `initValues` and `initValuesConfig`; false at the first that fails, logged as
    // "<class>::UpdateEditField - Failed to initialize dialog values" or "... values config".
    template <class InitValues, class InitValuesConfig>
    bool LoadValueList(InitValues&& initValues, InitValuesConfig&& initValuesConfig) {
        TakeConnectedDevice();
        if (!initValues()) {
            LogEditorFailure("UpdateEditField", "Failed to initialize dialog values");
            return false;
        }
        if (!initValuesConfig()) {
            LogEditorFailure("UpdateEditField", "Failed to initialize values config");
            return false;
        }
        return true;
    }
    // The name of the data point with table ID `id` as the view knows it (program entries and the
    // device's variables); one it does not know keeps `keptName` while the ID is still `keptId`,
    // the one the editor loaded or the chooser gave, and is otherwise empty.
    CString ReferenceName(const CString& id, const CString& keptId, const CString& keptName) const;
    // The same among the program entries alone (m_pProgramCollection, taken by CheckMainObjects).
    CString ProgramEntryName(const CString& id, const CString& keptId, const CString& keptName) const;

    // Enter, after the editor has written its values: the OK of the sheet that holds the page.
    void PressSheetOK();
    // Enter as the editors' OnOK gives it: `read` writes the editor's values, then the sheet's
    // OK; an exception is logged under "<class>::OnOK" and ends it.
    template <class Read> void EnterAfter(Read&& read) {
        vardo::Guarded(Where("OnOK"), [&] {
            read();
            PressSheetOK();
        });
    }
    // Esc ends the sheet, not the embedded editor.
    void OnCancel() override;

    // The reference field: the chooser opens modally under a wait cursor, preset with the two
    // edits' texts; on OK the chosen ID and name go into both edits, whose change handlers store
    // them. `type` limits the choice to one command type. TRUE when a data point was chosen.
    BOOL ChooseReference(int idEdit, int nameEdit, const CString& type = CString());
    // The same for a data point the editor keeps: on a choice, what the two edits then show
    // becomes `keptId` and `keptName`.
    BOOL ChooseKeptReference(int idEdit, int nameEdit, CString& keptId, CString& keptName);
    // The bus editors' data-point button: the chooser preset with the entry's address and the
    // name of the program entry with that ID; the choice becomes the entry's and the page's
    // address, and their unit that of the chosen program entry or, failing that, of the
    // connected device's network variable with that ID.
    void ChooseEntryReference();
    // The chooser alone: `id` and `name` in, the choice out on TRUE.
    BOOL ChooseDataPoint(CString& id, CString& name, const CString& type = CString());
    // The chooser for a data point the editor holds as a number: preset with `id`, the chosen
    // ID into it on TRUE.
    BOOL ChooseDataPointId(int& id);

    // Bitmap `bitmapId` (0: none) into the picture static `pictureId`, the previous one freed;
    // false, logging "<class>::UpdatePicture - Failed to load bitmap", when there is none.
    bool ShowPicture(int pictureId, UINT bitmapId);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    const char* m_className;

private:
    bool CheckDocumentAndView() const;

    CBitmap m_picture;
    UINT m_nPictureId = 0;
};
