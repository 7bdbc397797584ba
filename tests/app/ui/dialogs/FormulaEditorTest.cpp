// The formula editor in the element sheet: the check against the formula engine with its marks
// at the engine's own positions and its message, the term stream that ReadEditField compiles,
// brackets inserted undoably, Enter and Esc kept in the field, the hint shown until ticked away,
// and the rule that finds the number selected inside "ref(...)".
#include "EditorHost.h"

#include "afxwin/controls/RichEditCodes.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOCalcExCompiler.h"
#include "app/model/instructions/CVARDOCalcExFormatter.h"
#include "app/model/instructions/NYXVARDOCalcExInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/NYXCalcEXDlg.h"
#include "app/ui/dialogs/instructions/NYXListBoxSel.h"

#include "afxwin/controls/CListBox.h"
#include "com/CComPtr.h"

#include <QTest>
#include <QListWidget>
#include <QTextEdit>

namespace {

using editorhost::EditorHost;

// Types formulas into the rich edit field of the editor and checks three things in turn: the marks
// and messages of a failed check, the text that buttons and pick lists insert, and the term stream
// that OK stores. SetUp creates entry "12" as a target for references and entry "30" that holds
// the formula. Edit opens the sheet on it and hands the page to the test's callback. Streams are
// compared by formatting them back to text. The last test needs no window and feeds texts and
// selections to the static reference rule.
class FormulaEditor : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        // Turns the hint off, since it would open as a modal dialog that most tests queue no
        // answer for. The test of the hint sets the value again itself.
        app.WriteProfileInt("Settings", "FormulaCalcShowHint", 0);
        AddEntry("DEF_READ_STATE", "12", "Tuer");
        formula = AddEntry("DEF_CALCULATOR_EXT", "30", "Formel");
    }
    static NYXCalcEXDlg& Editor(CVARDOInputMainPropPage& page) { return EditorOf<NYXCalcEXDlg>(page); }
    static CRichEditCtrl& Field(NYXCalcEXDlg& editor) {
        return *dynamic_cast<CRichEditCtrl*>(editor.GetDlgItem(IDC_NYX_CALCEX_FORMULA));
    }
    // Reads the colour by selecting the one character at `at`, so it moves the field's selection.
    // A test that needs a certain caret must set it after calling this or RedMap.
    static bool IsRed(CRichEditCtrl& field, long at) {
        field.SetSel(at, at + 1);
        CHARFORMAT format{};
        format.cbSize = sizeof format;
        field.GetSelectionCharFormat(format);
        // The colour value counts only while the automatic-colour flag is off, so both are tested.
        return !(format.dwEffects & CFE_AUTOCOLOR) && format.crTextColor == RGB(255, 0, 0);
    }
    // Gives one letter per character, so the map lines up with the text: "1 ...2" with its
    // inserted dots red yields "..rrr.".
    static std::string RedMap(CRichEditCtrl& field) {
        std::string map;
        for (long at = 0; at < Text(field).GetLength(); ++at)
            map += IsRed(field, at) ? 'r' : '.';
        return map;
    }
    static CString Text(CRichEditCtrl& field) {
        CString text;
        // Reads by character positions, in which a line break is a single "\r". The results
        // therefore match the positions used by SetSel and the marks.
        field.GetTextRange(0, field.GetTextLength(), text);
        return text;
    }
    // Writes the stream's terms out as text from position 0 over its full term count, so two
    // streams can be compared with a plain string comparison.
    static CString Terms(ICalculatorExInstruction* stream) {
        LONG count = 0;
        stream->get_TermCount(&count);
        LONG position = 0;
        return CVARDOCalcExFormatter::FormatCalcExTerm(stream, position, count, false);
    }

    // Opens the pick list of `button` and double-clicks its item `text`.
    static void Pick(NYXCalcEXDlg& editor, int button, const char* text, const char* shot = nullptr) {
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(button)->m_hWnd), Qt::LeftButton);
        NYXListBoxSel* pickList = editor.GetPickList();
        ASSERT_NE(pickList, nullptr);
        auto* list = dynamic_cast<CListBox*>(pickList->GetDlgItem(IDC_NYX_LISTBOXSEL_LIST));
        auto* widget = qobject_cast<QListWidget*>(afxwin::testing::WidgetOf(list->m_hWnd));
        ASSERT_NE(widget, nullptr);
        for (int index = 0; index < list->GetCount(); ++index) {
            CString item;
            list->GetText(index, item);
            if (item != text)
                continue;
            const QRect rect = widget->visualItemRect(widget->item(index));
            // A single click selects the item first so that the screenshot shows it selected while
            // the list is still open; the double click then makes the choice, which hides the
            // list.
            QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, rect.center());
            if (shot != nullptr)
                Screenshot(pickList->m_hWnd, shot);
            QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, rect.center());
            return;
        }
        // Reached only when no item has the text; a successful pick has returned from inside the
        // loop.
        ADD_FAILURE() << "no item " << text;
    }
    CVARDOWorkTableEntry* formula = nullptr;
};

TEST_F(FormulaEditor, TheCheckMarksTheEnginesPositionsAndExplainsTheFirstFault) {
    // Faults are marked in two ways. Where something is missing, a red "..." is inserted at that
    // position, so "1 +" becomes "1 +...". Where something present is wrong, the text stays and
    // its characters turn red: the open bracket in "(1+2", or the four digits of the unknown
    // reference 4711.
    struct Case {
        const char* formula;
        const char* message;
        const char* shown; // the field after the check
        const char* red;   // 'r' for each red character
    } cases[] = {
        {"(1+2", "Ung\xFCltige Klammerung.", "(1+2", "r..."},
        {"1 2", "Fehlender Operator.", "1 ...2", "..rrr."},
        {"1 +", "Ausdruck ist unvollst\xE4ndig.", "1 +...", "...rrr"},
        {"+1", "Fehlender Wert", "...+1", "rrr.."},
        {"1+\r2", "Der Ausdruck ist ung\xFCltig.", "1+\r2", "..rr"},
        {"ref(4711)", "Die angegebene Referenz ist ung\xFCltig.", "ref(4711)", "....rrrr."},
    };
    for (const Case& c : cases) {
        const bool accepted = Edit(formula, [&](CVARDOInputMainPropPage& page) {
            CRichEditCtrl& field = Field(Editor(page));
            field.SetWindowText(c.formula);
            // TestProperty shows its message before it returns, so the expected text has to be
            // queued first.
            responder.ExpectMessageBox(IDOK, c.message);
            EXPECT_FALSE(Editor(page).TestProperty()) << c.formula;
            EXPECT_EQ(Text(field), c.shown) << c.formula;
            EXPECT_EQ(RedMap(field), c.red) << c.formula;
            if (std::string(c.formula) == "1 2")
                Screenshot(sheet->m_hWnd, "NYXCalcEXDlg");
            // OK checks the formula once more and fails again. No text is given for this message,
            // as inserted dots can change which fault is found.
            responder.ExpectMessageBox(IDOK); // the marks are in the text now
            sheet->PressButtonOK();
            EXPECT_TRUE(sheet->IsWindowVisible()) << "the failed check keeps the sheet open";
            // Cancel makes Edit return false and stores nothing, so each case starts from the same
            // entry.
            sheet->PressButton(PSBTN_CANCEL);
        });
        EXPECT_FALSE(accepted) << c.formula;
    }
}

TEST_F(FormulaEditor, AValidFormulaClearsEveryMarkAndItsTermsAreStoredOnOK) {
    const CString text = "(ref(12) + 2) * sin(3)";
    const bool accepted = Edit(formula, [&](CVARDOInputMainPropPage& page) {
        NYXCalcEXDlg& editor = Editor(page);
        CRichEditCtrl& field = Field(editor);
        // One closing bracket too many, so only the last character is at fault. Deleting it below
        // leaves exactly `text`.
        field.SetWindowText("(ref(12) + 2) * sin(3))");
        responder.ExpectMessageBox(IDOK, "Klammerung");
        EXPECT_FALSE(editor.TestProperty());
        EXPECT_TRUE(IsRed(field, Text(field).GetLength() - 1)) << "the last character is marked";
        field.SetSel(Text(field).GetLength() - 1, Text(field).GetLength());
        field.ReplaceSel("", TRUE);
        QTest::mouseClick(afxwin::testing::WidgetOf(editor.GetDlgItem(IDC_NYX_CALCEX_CHECK)->m_hWnd), Qt::LeftButton);
        // The check accepts the formula without a message, and the red left over from the failed
        // check has to be gone too.
        EXPECT_EQ(RedMap(field), std::string(static_cast<std::size_t>(text.GetLength()), '.'));
        field.SetFocus();
        // RedMap has left the last character selected. If Enter reached the text it would replace
        // that bracket, which the comparison below would show.
        Press(Qt::Key_Return);
        Press(Qt::Key_Escape);
        EXPECT_TRUE(sheet->IsWindowVisible()) << "Enter and Esc in the field leave the sheet open";
        EXPECT_EQ(Text(field), text);
        sheet->PressButtonOK();
    });
    EXPECT_TRUE(accepted);
    auto* stored = dynamic_cast<NYXVARDOCalcExInstruction*>(Stored("30")->GetInstruction());
    ASSERT_NE(stored, nullptr);
    // Compiles the same text on its own as the yardstick; an empty result from the compiler means
    // no error.
    CComPtr<ICalculatorExInstruction> expected;
    ASSERT_EQ(expected.CoCreateInstance(CLSID_CalculatorExInstruction), S_OK);
    ASSERT_TRUE(CVARDOCalcExCompiler::CompileCalcExTerm(text, expected, false).empty());
    CComPtr<ICalculatorExInstruction> held = stored->GetCalcExInterface();
    ASSERT_TRUE(held);
    EXPECT_EQ(Terms(held), Terms(expected));
    const std::string xml = EntryXml("30");
    const std::size_t open = xml.find("<TERM>");
    const std::size_t close = xml.find("</TERM>");
    ASSERT_TRUE(open != std::string::npos && close != std::string::npos) << xml;
    // Cuts out what stands between the tags; 6 is the length of "<TERM>".
    const CString written = xml.substr(open + 6, close - open - 6).c_str();
    CComPtr<ICalculatorExInstruction> reread;
    ASSERT_EQ(reread.CoCreateInstance(CLSID_CalculatorExInstruction), S_OK);
    ASSERT_TRUE(CVARDOCalcExCompiler::CompileCalcExTerm(written, reread, false).empty()) << written;
    EXPECT_EQ(Terms(reread), Terms(expected)) << "the written TERM reads back to the same terms";

    // The typed text itself is not kept: on reopening, the field is filled from the stored terms,
    // in the spacing of the formatter.
    Edit(Stored("30"), [&](CVARDOInputMainPropPage& page) {
        EXPECT_EQ(Text(Field(Editor(page))), Terms(expected)) << "a stored formula opens as the engine writes it";
        sheet->PressButton(PSBTN_CANCEL);
    });
}

TEST_F(FormulaEditor, BracketsGoInUndoablyAndTheHintShowsUntilItIsTickedAway) {
    app.WriteProfileInt("Settings", "FormulaCalcShowHint", 5);
    // Ticks the box first and then closes the hint. It is queued before Edit because the hint
    // comes up while the sheet is in use.
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND hint) {
        ::SendMessage(::GetDlgItem(hint, IDC_VARDO_MESSAGEBOX_DONTSHOW), BM_CLICK, 0, 0);
        ::SendMessage(hint, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    });
    Edit(formula, [&](CVARDOInputMainPropPage& page) {
        NYXCalcEXDlg& editor = Editor(page);
        CRichEditCtrl& field = Field(editor);
        field.SetWindowText("1");
        // The caret decides where a bracket goes. At the front "( " makes "( 1"; at the end ") "
        // makes "( 1) ", each with its own trailing blank.
        field.SetSel(0, 0);
        ::SendMessage(editor.m_hWnd, WM_COMMAND, MAKELONG(IDC_NYX_CALCEX_OPEN_BRACKET, BN_CLICKED), 0);
        field.SetSel(field.GetTextLength(), field.GetTextLength());
        ::SendMessage(editor.m_hWnd, WM_COMMAND, MAKELONG(IDC_NYX_CALCEX_CLOSE_BRACKET, BN_CLICKED), 0);
        EXPECT_EQ(Text(field), "( 1) ");
        // The button must give the focus back to the field, so that typing goes on there.
        EXPECT_EQ(CWnd::GetFocus(), &field);
        QTest::keyClick(afxwin::testing::WidgetOf(field.m_hWnd), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Text(field), "( 1") << "Ctrl+Z takes the last insertion back";
        sheet->PressButton(PSBTN_CANCEL);
    });
    // The default passed here is 5, so reading 0 proves that the tick was written and not merely
    // missing.
    EXPECT_EQ(app.GetProfileInt("Settings", "FormulaCalcShowHint", 5), 0u);
    Edit(formula, [&](CVARDOInputMainPropPage&) { sheet->PressButton(PSBTN_CANCEL); }); // no hint now
}

TEST_F(FormulaEditor, PickListsOpenBelowTheirButtonsAndInsertWhatIsChosen) {
    AddEntry("DEF_READ_STATE", "17", "Fenster");
    Edit(formula, [&](CVARDOInputMainPropPage& page) {
        NYXCalcEXDlg& editor = Editor(page);
        CRichEditCtrl& field = Field(editor);
        field.SetWindowText("1 + ");
        field.SetSel(4, 4);
        Pick(editor, IDC_NYX_CALCEX_FUNCTION, "if", "NYXListBoxSel");
        // The list is only hidden after the choice, not destroyed, so its position can still be
        // read and compared with the button's.
        CRect button;
        editor.GetDlgItem(IDC_NYX_CALCEX_FUNCTION)->GetWindowRect(&button);
        CRect shown;
        editor.GetPickList()->GetWindowRect(&shown);
        EXPECT_EQ(shown.TopLeft(), CPoint(button.left, button.bottom)) << "at the button's lower left";
        EXPECT_FALSE(editor.GetPickList()->IsWindowVisible()) << "a choice hides the list";
        EXPECT_EQ(Text(field), "1 + if( ; ; )");
        long start = 0;
        long end = 0;
        field.GetSel(start, end);
        // Four characters stood before the insertion and "if( " adds four more, which puts the
        // caret at 8, ready for the first argument.
        EXPECT_EQ(start, 8) << "the caret before the first ';'";
        EXPECT_EQ(end, 8);
        QTest::keyClick(afxwin::testing::WidgetOf(field.m_hWnd), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Text(field), "1 + ") << "Ctrl+Z takes the insertion back";

        field.SetSel(4, 4);
        Pick(editor, IDC_NYX_CALCEX_OPERATOR, "AND");
        EXPECT_EQ(Text(field), "1 + AND ");

        field.SetWindowText("ref(12) + 1");
        field.SetSel(4, 6);
        // Changing the selection alone updates the member; no click or check is needed.
        EXPECT_EQ(editor.m_strSelectedReference, "12");
        // The chooser must open on the selected 12. Returning 17 then replaces just the two
        // selected digits and leaves "ref(" and ")" in place.
        ExpectChoice("12", "17");
        Pick(editor, IDC_NYX_CALCEX_REFERENCE, "ref ...");
        EXPECT_EQ(Text(field), "ref(17) + 1") << "only the number is replaced";

        // Position 11 is the end of "ref(17) + 1". With no number selected the chooser opens empty
        // and the whole call "valid(12)" is inserted, with no blank added before it.
        field.SetSel(11, 11);
        EXPECT_TRUE(editor.m_strSelectedReference.IsEmpty());
        ExpectChoice("", "12");
        Pick(editor, IDC_NYX_CALCEX_REFERENCE, "valid ...");
        EXPECT_EQ(Text(field), "ref(17) + 1valid(12)");
        sheet->PressButton(PSBTN_CANCEL);
    });
}

TEST_F(FormulaEditor, TheContextMenuOfASelectedReferenceShowsItInTheChooser) {
    Edit(formula, [&](CVARDOInputMainPropPage& page) {
        NYXCalcEXDlg& editor = Editor(page);
        CRichEditCtrl& field = Field(editor);
        field.SetWindowText("ref(12)");
        // Builds by hand the notification a rich edit sends its parent for a released right
        // button, with the point (5, 5) in lParam. The same structure is sent twice, and only the
        // selection differs.
        MSGFILTER filter{};
        filter.nmhdr.hwndFrom = field.m_hWnd;
        filter.nmhdr.idFrom = IDC_NYX_CALCEX_FORMULA;
        filter.nmhdr.code = EN_MSGFILTER;
        filter.msg = WM_RBUTTONUP;
        filter.lParam = MAKELONG(5, 5);
        LRESULT none =
            ::SendMessage(editor.m_hWnd, WM_NOTIFY, IDC_NYX_CALCEX_FORMULA, reinterpret_cast<LPARAM>(&filter));
        EXPECT_EQ(none, 0) << "no reference selected: no menu";
        field.SetSel(4, 6);
        responder.Expect(afxwin::ModalKind::PopupMenu, ID_NYX_CALCEX_PROPERTIES);
        ExpectChoice("12", "12");
        ::SendMessage(editor.m_hWnd, WM_NOTIFY, IDC_NYX_CALCEX_FORMULA, reinterpret_cast<LPARAM>(&filter));
        // The chooser need not be up when SendMessage returns, so messages are pumped until it has
        // been counted, for 3000 ms at most.
        EXPECT_TRUE(afxwin::testing::RunUntil([&] { return choosersShown == 1; }, 3000)) << "the menu's command";
        EXPECT_EQ(Text(field), "ref(12)") << "the chooser's result is not used";
        sheet->PressButton(PSBTN_CANCEL);
    });
}

TEST(FormulaReference, TheNumberInsideRefBracketsIsTheSelectedReference) {
    // The selection must lie between "ref(" and ")" and hold one number. Blanks and tabs around it
    // are dropped: 8..12 in "1 + ref( 12 ) * 2" covers " 12 " and gives "12". Leading zeros stay,
    // but a number that is zero gives no reference. Other names, "rEf", a missing bracket, two
    // numbers, a selection that takes in the bracket, an empty one and one beyond either end of
    // the text all give an empty result.
    struct Case {
        const char* text;
        long start;
        long end;
        const char* reference;
    } cases[] = {
        {"ref(12)", 4, 6, "12"},     {"1 + ref( 12 ) * 2", 8, 12, "12"},
        {"ref(\t12\t)", 4, 8, "12"}, {"a\rref(17)", 6, 8, "17"},
        {"ref(012)", 4, 7, "012"},   {"ref(0)", 4, 5, ""},
        {"ref(00)", 4, 6, ""},       {"valid(12)", 6, 8, ""},
        {"rEf(12)", 4, 6, ""},       {"ref(12)", 3, 6, ""},
        {"ref(1 2)", 4, 7, ""},      {"(12)", 1, 3, ""},
        {"ref(12", 4, 6, ""},        {"ref(12)", 4, 4, ""},
        {"ref(12)", 6, 40, ""},      {"ref(12)", -1, 6, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NYXCalcEXDlg::FindSelectedReference(c.text, c.start, c.end), c.reference)
            << c.text << " " << c.start << "-" << c.end;
}

} // namespace
