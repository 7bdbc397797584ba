// The state and state-integral editors in the element sheet: the stored INVERT flag into the
// check box, the box back into the instruction on Enter, which presses the sheet's OK, and no
// write while the entry holds an instruction of another class.
#include "EditorHost.h"

#include "app/model/instructions/CVARDOStateInstruction.h"
#include "app/model/instructions/CVARDOStateIntegrateInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/CVARDOStatusDlg.h"
#include "app/ui/dialogs/instructions/CVARDOStatusIntegrateDlg.h"

#include "afxwin/testing/WindowTesting.h"

#include <QTest>

namespace {

using editorhost::EditorHost;

class StateEditors : public EditorHost {
protected:
    template <class Editor, class Instruction> void CheckEditor(const char* typeName, const char* shot, int tableId) {
        struct Case {
            bool stored;
            bool click;
            bool expected;
        } cases[] = {{true, true, false}, {false, true, true}, {true, false, true}};
        for (const Case& c : cases) {
            const std::string id = std::to_string(++tableId);
            CVARDOWorkTableEntry* entry = AddEntry(typeName, id.c_str());
            auto* instruction = dynamic_cast<Instruction*>(entry->GetInstruction());
            ASSERT_NE(instruction, nullptr);
            instruction->SetInvert(c.stored);
            const bool accepted = Edit(entry, [&](CVARDOInputMainPropPage& page) {
                auto& editor = EditorOf<Editor>(page);
                CWnd* box = editor.GetDlgItem(IDC_VARDO_SIGNAL_INVERT);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(static_cast<CButton*>(box)->GetCheck() == BST_CHECKED, c.stored);
                if (c.click)
                    QTest::mouseClick(afxwin::testing::WidgetOf(box->m_hWnd), Qt::LeftButton, {}, QPoint(5, 5));
                if (c.stored && c.click)
                    Screenshot(sheet->m_hWnd, shot);
                box->SetFocus();
                Press(Qt::Key_Return);
            });
            EXPECT_TRUE(accepted) << "Enter in the editor pressed the sheet's OK";
            EXPECT_NE(Stored(id.c_str()), entry) << "the edited copy is the program's entry now";
            auto* kept = dynamic_cast<Instruction*>(Stored(id.c_str())->GetInstruction());
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->IsInvert(), c.expected) << "stored " << c.stored << " click " << c.click;
            EXPECT_NE(EntryXml(id.c_str()).find(c.expected ? "<INVERT>TRUE" : "<INVERT>FALSE"), std::string::npos)
                << EntryXml(id.c_str());
        }
    }
};

TEST_F(StateEditors, TheBoxShowsTheStoredFlagAndEnterStoresItThroughTheSheetsOk) {
    CheckEditor<CVARDOStatusDlg, CVARDOStateInstruction>("DEF_READ_STATE", "CVARDOStatusDlg", 10);
    CheckEditor<CVARDOStatusIntegrateDlg, CVARDOStateIntegrateInstruction>("DEF_STATEINTEGRATOR",
                                                                           "CVARDOStatusIntegrateDlg", 20);
}

TEST_F(StateEditors, AnInstructionOfAnotherClassLeavesTheBoxUncheckedAndTheClickWritesNothing) {
    CVARDOWorkTableEntry* entry = AddEntry("DEF_READ_STATE", "21");
    auto* other = new CVARDOStateIntegrateInstruction;
    other->SetInvert(true);
    entry->SetInstruction(other);
    const bool accepted = Edit(entry, [&](CVARDOInputMainPropPage& page) {
        auto& editor = EditorOf<CVARDOStatusDlg>(page);
        auto* box = dynamic_cast<CButton*>(editor.GetDlgItem(IDC_VARDO_SIGNAL_INVERT));
        EXPECT_EQ(box->GetCheck(), BST_UNCHECKED);
        EXPECT_FALSE(editor.UpdateEditField());
        QTest::mouseClick(afxwin::testing::WidgetOf(box->m_hWnd), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(box->GetCheck(), BST_CHECKED);
        sheet->PressButtonOK();
    });
    EXPECT_TRUE(accepted);
    auto* kept = dynamic_cast<CVARDOStateIntegrateInstruction*>(Stored("21")->GetInstruction());
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->IsInvert()) << "the other class's flag stays as it was";
}

TEST_F(StateEditors, ASheetThatOnlyShowsTheEntryRefusesEnterAndEscEndsTheSheet) {
    CVARDOWorkTableEntry* entry = AddEntry("DEF_READ_STATE", "31");
    editable = FALSE;
    const bool accepted = Edit(entry, [&](CVARDOInputMainPropPage& page) {
        EXPECT_FALSE(sheet->GetDlgItem(IDOK)->IsWindowEnabled());
        CString cancel;
        sheet->GetDlgItem(IDCANCEL)->GetWindowText(cancel);
        EXPECT_EQ(cancel, "Beenden");
        auto& editor = EditorOf<CVARDOStatusDlg>(page);
        CWnd* box = editor.GetDlgItem(IDC_VARDO_SIGNAL_INVERT);
        QTest::mouseClick(afxwin::testing::WidgetOf(box->m_hWnd), Qt::LeftButton, {}, QPoint(5, 5));
        box->SetFocus();
        Press(Qt::Key_Return);
        EXPECT_TRUE(sheet->IsWindowVisible()) << "Enter does not press a disabled OK";
        Press(Qt::Key_Escape);
    });
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(dynamic_cast<CVARDOStateInstruction*>(Stored("31")->GetInstruction())->IsInvert());
}

} // namespace
