// The message-on-condition editor in the element sheet: a new instruction's choices, the stored
// comparison, severity, line, flag and text, the multi-line text taking Enter, unwrapped, and at most
// 250 characters, and the watched data point's name as the view knows it.
#include "EditorControls.h"
#include "EditorHost.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CEdit.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/CVARDOMessageOnCondDlg.h"

#include <QTest>

namespace {

using editorhost::EditorHost;

class MessageOnCondEditor : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        entry = AddEntry("DEF_MESSAGEONCOND", "90", "Grenzwert");
    }
    static CVARDOMessageOnCondInstruction& Message(CVARDOWorkTableEntry* of) {
        return *dynamic_cast<CVARDOMessageOnCondInstruction*>(of->GetInstruction());
    }
    static CVARDOMessageOnCondDlg& Editor(CVARDOInputMainPropPage& page) {
        return EditorOf<CVARDOMessageOnCondDlg>(page);
    }
    static CString Text(CWnd& editor, int id) { return editorhost::ControlText(editor, id); }
    // SetCurSel alone tells the editor nothing; the CBN_SELCHANGE sent after it makes the editor
    // take the choice as a user's.
    static void Select(CWnd& editor, int id, int index) {
        auto* combo = dynamic_cast<CComboBox*>(editor.GetDlgItem(id));
        combo->SetCurSel(index);
        editor.SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->m_hWnd));
    }

    // Made anew for each test by SetUp. The tests edit through it but read results by
    // Stored("90"), which looks the entry up again after the sheet has closed.
    CVARDOWorkTableEntry* entry = nullptr;
};

TEST_F(MessageOnCondEditor, ANewInstructionShowsItsDefaultsAndTheChoicesAreStored) {
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOMessageOnCondDlg& editor = Editor(page);
        EXPECT_EQ(Text(editor, IDC_VARDO_MESSAGE_PROTOCOL), "Kein");
        // Operator items pair the sign with a text from the string table, so the expectation loads
        // that same text instead of spelling it out.
        EXPECT_EQ(Text(editor, IDC_VARDO_MSGCOND_OPERATOR), "> (" + vardo::LoadText(33186) + ")");
        EXPECT_EQ(Text(editor, IDC_VARDO_MSGCOND_SEVERITY), "Kein");
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_MSGCOND_WORKING_ORDER), BST_UNCHECKED);
        EXPECT_EQ(Text(editor, IDC_VARDO_MSGCOND_TEXT), vardo::LoadText(33360));
        // One item more than the send-data and system-monitoring editors offer: index 4 is the SMS
        // line, chosen below and stored as DEF_SMS.
        EXPECT_EQ(dynamic_cast<CComboBox*>(editor.GetDlgItem(IDC_VARDO_MESSAGE_PROTOCOL))->GetCount(), 5);
        Screenshot(sheet->m_hWnd, "CVARDOMessageOnCondDlg");
        // Operator index 1 is stored as "<" and severity index 4 as "Error"; both differ from the
        // defaults checked above.
        Select(editor, IDC_VARDO_MSGCOND_OPERATOR, 1);
        Select(editor, IDC_VARDO_MSGCOND_SEVERITY, 4);
        Select(editor, IDC_VARDO_MESSAGE_PROTOCOL, 4);
        // CheckDlgButton sends no BN_CLICKED, so the flag has to be picked up from the button
        // itself by the time OK is done.
        editor.CheckDlgButton(IDC_VARDO_MSGCOND_WORKING_ORDER, BST_CHECKED);
        editor.SetDlgItemText(IDC_VARDO_MSGCOND_THRESHOLD, "-2.5");
        editor.SetDlgItemText(IDC_VARDO_MSGCOND_TEXT, "Zu kalt");
        sheet->PressButtonOK();
    }));
    const CVARDOMessageOnCondInstruction& kept = Message(Stored("90"));
    EXPECT_EQ(kept.GetOperator(), "<");
    EXPECT_EQ(kept.GetType(), "Error");
    EXPECT_EQ(kept.GetProtocol(), "DEF_SMS");
    EXPECT_EQ(kept.GetWorkingOrder(), "W");
    EXPECT_EQ(kept.GetThreshold(), "-2.5");
    EXPECT_EQ(kept.GetText(), "Zu kalt");
}

TEST_F(MessageOnCondEditor, StoredChoicesAreSelectedAndAnUnknownLineLeavesKein) {
    Message(entry).SetOperator("=");
    Message(entry).SetType("Warning");
    // DEF_FAX has no item. This combo then falls back to Kein, where the send-data editor shows no
    // selection, hence the different result after OK: DEF_NOLINE replaces the stored line.
    Message(entry).SetProtocol("DEF_FAX");
    // A small w counts as set too; the test above shows that the editor itself writes a capital W.
    Message(entry).SetWorkingOrder("w");
    Message(entry).SetText("Zeile 1\nZeile 2");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOMessageOnCondDlg& editor = Editor(page);
        EXPECT_EQ(Text(editor, IDC_VARDO_MSGCOND_OPERATOR), "= (" + vardo::LoadText(33188) + ")");
        EXPECT_EQ(Text(editor, IDC_VARDO_MSGCOND_SEVERITY), "Warning");
        EXPECT_EQ(Text(editor, IDC_VARDO_MESSAGE_PROTOCOL), "Kein");
        EXPECT_EQ(editor.IsDlgButtonChecked(IDC_VARDO_MSGCOND_WORKING_ORDER), BST_CHECKED);
        EXPECT_EQ(Message(page.m_pEntry).GetProtocol(), "DEF_FAX") << "loading writes nothing";
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Message(Stored("90")).GetProtocol(), "DEF_NOLINE") << "accepting stores what the combo shows";
}

TEST_F(MessageOnCondEditor, EnterInTheTextStartsALineAndThe251stCharacterIsRefused) {
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOMessageOnCondDlg& editor = Editor(page);
        CWnd* text = editor.GetDlgItem(IDC_VARDO_MSGCOND_TEXT);
        editor.SetDlgItemText(IDC_VARDO_MSGCOND_TEXT, "");
        text->SetFocus();
        QTest::keyClicks(afxwin::testing::WidgetOf(text->m_hWnd), "ab");
        // keyClicks gets its widget named, Press does not, so the Return key below depends on the
        // focus being here.
        ASSERT_EQ(::GetFocus(), text->m_hWnd);
        Press(Qt::Key_Return);
        QTest::keyClicks(afxwin::testing::WidgetOf(text->m_hWnd), "cd");
        ASSERT_TRUE(sheet->ContinueModal()) << "Enter does not reach the sheet";
        // Replace returns the number of carriage returns found and works on a copy of the text; 1
        // means that Enter made a single line break.
        EXPECT_EQ(Text(editor, IDC_VARDO_MSGCOND_TEXT).Replace("\r", ""), 1);
        EXPECT_EQ(Text(editor, IDC_VARDO_MSGCOND_TEXT), "ab\r\ncd");
        editor.SetDlgItemText(IDC_VARDO_MSGCOND_TEXT, CString('x', 250));
        EXPECT_EQ(static_cast<CEdit*>(text)->GetLineCount(), 1) << "a long line is not wrapped";
        text->SetFocus();
        // Puts the caret behind the last character with nothing selected. With a selection the y
        // would replace it, and the length would stay 250 without any limit at work.
        static_cast<CEdit*>(text)->SetSel(250, 250);
        QTest::keyClicks(afxwin::testing::WidgetOf(text->m_hWnd), "y");
        EXPECT_EQ(Text(editor, IDC_VARDO_MSGCOND_TEXT).GetLength(), 250);
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Message(Stored("90")).GetText(), CString('x', 250));
}

TEST_F(MessageOnCondEditor, TheWatchedIdShowsTheNameTheViewKnowsAndAnUnknownOneNone) {
    HoldConstants();
    ASSERT_TRUE(Connect());
    CString variable;
    // The expected name comes from the view itself. It must not be empty, or the comparison below
    // could not be told from that of an unknown id.
    ASSERT_TRUE(programView->GetNameOfId(65110, variable));
    ASSERT_FALSE(variable.IsEmpty());
    AddEntry("DEF_READ_TEMP", "12", "Vorlauf");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOMessageOnCondDlg& editor = Editor(page);
        editor.SetDlgItemText(IDC_VARDO_MSGCOND_ID, "12");
        EXPECT_EQ(Text(editor, IDC_VARDO_MSGCOND_NAME), "Vorlauf");
        editor.SetDlgItemText(IDC_VARDO_MSGCOND_ID, "65110");
        EXPECT_EQ(Text(editor, IDC_VARDO_MSGCOND_NAME), variable);
        EXPECT_EQ(Message(page.m_pEntry).GetName(), variable);
        // Neither an entry of the table nor an id the view can name: the name is cleared in
        // control and instruction, while the number itself is stored.
        editor.SetDlgItemText(IDC_VARDO_MSGCOND_ID, "4711");
        EXPECT_EQ(Text(editor, IDC_VARDO_MSGCOND_NAME), "");
        EXPECT_EQ(Message(page.m_pEntry).GetName(), "");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Message(Stored("90")).GetId(), "4711");
}

} // namespace
