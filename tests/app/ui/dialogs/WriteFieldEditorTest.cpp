// The field bus write's editor in the element sheet: only the name is enabled, loading keeps a
// stored signal's name that no program entry has, and a changed ID takes its data point's name.
// The page offers no OK for this type, so what the editor wrote is read off the sheet's copy.
#include "EditorHost.h"

#include "app/model/instructions/CVARDOWriteFieldInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/buses/CVARDOWriteFieldDlg.h"

#include <string>

namespace {

using editorhost::EditorHost;

class WriteFieldEditor : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        AddEntry("DEF_READ_TEMP", "40", "Vorlauf");
        AddEntry("DEF_WRITE_FIELD", "41", "Schreiben");
    }
    static CVARDOWriteFieldInstruction& Write(CVARDOInputMainPropPage& page) {
        return *dynamic_cast<CVARDOWriteFieldInstruction*>(page.m_pEntry->GetInstruction());
    }
    void CancelSheet() { sheet->PostMessage(WM_COMMAND, IDCANCEL, 0); }
    static std::string Text(CWnd& editor, int id) {
        CString text;
        editor.GetDlgItemText(id, text);
        return std::string(text);
    }
    // The sheet edits a copy, which does not carry the signal: it is given to the copy and the
    // editor loads it as the page does.
    static void HoldSignal(CVARDOInputMainPropPage& page, CVARDOWriteFieldDlg& editor, const char* id,
                           const char* name) {
        Write(page).SetSignalId(id);
        Write(page).SetSignalName(name);
        ASSERT_TRUE(editor.UpdateEditField());
    }
};

TEST_F(WriteFieldEditor, OnlyTheNameIsEnabledAndLoadingKeepsAVariablesName) {
    ASSERT_TRUE(Connect());
    EXPECT_FALSE(Edit(Stored("41"), [&](CVARDOInputMainPropPage& page) {
        CVARDOWriteFieldDlg& editor = EditorOf<CVARDOWriteFieldDlg>(page);
        // A network variable picked in the chooser: no program entry has its ID.
        HoldSignal(page, editor, "3001", "Netz Aussen");
        for (int id : {IDC_VARDO_WRITE_FIELD_BAUD, IDC_VARDO_WRITE_FIELD_CHECKSUM, IDC_VARDO_WRITE_FIELD_DEVICETYPE,
                       IDC_VARDO_WRITE_FIELD_COMMAND, IDC_VARDO_WRITE_FIELD_COMMAND_CHOICE, IDC_VARDO_WRITE_FIELD_ID,
                       IDC_VARDO_WRITE_FIELD_CHOOSE})
            EXPECT_FALSE(editor.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_TRUE(editor.GetDlgItem(IDC_VARDO_WRITE_FIELD_NAME)->IsWindowEnabled());
        EXPECT_EQ(Text(editor, IDC_VARDO_WRITE_FIELD_ID), "3001");
        EXPECT_EQ(Text(editor, IDC_VARDO_WRITE_FIELD_NAME), "Netz Aussen");
        EXPECT_EQ(std::string(Write(page).GetSignalId()), "3001");
        EXPECT_EQ(std::string(Write(page).GetSignalName()), "Netz Aussen") << "loading wrote nothing";
        Screenshot(sheet->m_hWnd, "CVARDOWriteFieldDlg_network_variable");
        CancelSheet();
    }));
}

TEST_F(WriteFieldEditor, AChangedIdTakesItsDataPointsNameAndTheLoadedOneComesBack) {
    ASSERT_TRUE(Connect());
    EXPECT_FALSE(Edit(Stored("41"), [&](CVARDOInputMainPropPage& page) {
        CVARDOWriteFieldDlg& editor = EditorOf<CVARDOWriteFieldDlg>(page);
        HoldSignal(page, editor, "3001", "Netz Aussen");
        editor.SetDlgItemText(IDC_VARDO_WRITE_FIELD_ID, "40");
        EXPECT_EQ(Text(editor, IDC_VARDO_WRITE_FIELD_NAME), "Vorlauf");
        editor.SetDlgItemText(IDC_VARDO_WRITE_FIELD_ID, "77");
        EXPECT_EQ(Text(editor, IDC_VARDO_WRITE_FIELD_NAME), "") << "no data point has it";
        editor.SetDlgItemText(IDC_VARDO_WRITE_FIELD_ID, "3001");
        EXPECT_EQ(Text(editor, IDC_VARDO_WRITE_FIELD_NAME), "Netz Aussen");
        EXPECT_EQ(std::string(Write(page).GetSignalName()), "Netz Aussen");
        editor.SetDlgItemText(IDC_VARDO_WRITE_FIELD_ID, "40");
        EXPECT_EQ(std::string(Write(page).GetSignalId()), "40");
        EXPECT_EQ(std::string(Write(page).GetSignalName()), "Vorlauf");
        CancelSheet();
    }));
}

} // namespace
