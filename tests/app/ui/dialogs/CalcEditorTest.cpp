// The calculator editor in the element sheet: the default line of an empty instruction, the
// 40-line limit for new and copied lines, the refused operator on the last line, the delete
// question, the numbering after moves, copies and deletes, and the chooser in reference rows.
// The grid's own commands come from its button bar's command ids; the grid's cell events that
// need an open cell editor are raised as the grid raises them.
#include "EditorHost.h"

#include "afxwin/ole/EventSinkMap.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOCalcValueConfig.h"
#include "app/model/instructions/CVARDOCalculatorInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/instructions/CVARDOCalcConfigDlg.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"

#include <cstdlib>
#include <vector>

namespace {

using editorhost::EditorHost;

// The grid view's entry commands, as its button bar sends them.
constexpr UINT kGridEntryNew = 32768;
// These numbers must match the command IDs the grid view handles. They are not consecutive: 32771
// lies between "up" and "copy" and is not used here.
constexpr UINT kGridEntryDelete = 32769;
constexpr UINT kGridEntryUp = 32770;
constexpr UINT kGridEntryCopy = 32772;

// Fixture for one calculator entry with the ID "50". Inside Edit's lambda a test drives the grid
// by commands (Command), by raised cell events (Fire, Choose) and reads it by Cell; after the
// sheet has closed, Lines() shows what reached the stored instruction. Grid rows and columns count
// from 0, the line numbers shown and stored count from 1.
class CalcEditor : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        entry = AddEntry("DEF_CALCULATOR", "50", "Summe");
    }
    static CVARDOCalcConfigDlg& Editor(CVARDOInputMainPropPage& page) {
        return EditorOf<CVARDOCalcConfigDlg>(page);
    }
    // The command has to reach the grid's inner view, which lies two child windows below the
    // control, hence the two GW_CHILD steps. The ID goes in wParam with a zero high word and no
    // control handle, as a menu command would arrive.
    static void Command(CVARDOCalcConfigDlg& editor, UINT command) {
        CWnd* view = editor.GetGrid().GetWindow(GW_CHILD);
        ASSERT_NE(view, nullptr);
        view = view->GetWindow(GW_CHILD);
        ASSERT_NE(view, nullptr);
        view->SendMessage(WM_COMMAND, command, 0);
    }
    static void Select(CVARDOCalcConfigDlg& editor, long row) { editor.GetGrid().SetSelectedRow(row); }
    // A row that does not exist reads as "<no row>", so a comparison fails with a readable text.
    static CString Cell(CVARDOCalcConfigDlg& editor, long row, long column) {
        CTroviListXRow shown(editor.GetGrid().GetRow(row));
        return shown.IsValid() ? shown.GetValue(column) : CString("<no row>");
    }
    // A cell event of the grid with its veto flag; whether the editor vetoed.
    static bool Fire(CVARDOCalcConfigDlg& editor, DISPID event, long row, long column, const VARIANT* value = nullptr) {
        // The handler writes its veto through a pointer to this local variable, so the variable
        // has to outlive the dispatch call below.
        VARIANT_BOOL veto = VARIANT_FALSE;
        // DISPPARAMS lists arguments from last to first. The handler's order row, column, value,
        // veto therefore becomes veto, value, column, row here; for an event without a value the
        // second element is simply left out.
        std::vector<CComVariant> args; // in reverse order
        args.emplace_back();
        args.back().vt = VT_BYREF | VT_BOOL;
        args.back().pboolVal = &veto;
        if (value != nullptr)
            args.emplace_back(*value);
        args.emplace_back(static_cast<int>(column));
        args.emplace_back(static_cast<int>(row));
        // The address of the array is taken only after the last emplace_back, since a growing
        // vector moves its elements.
        DISPPARAMS params{args.data(), nullptr, static_cast<UINT>(args.size()), 0};
        afxwin::DispatchControlEvent(editor, IDC_VARDO_CALC_CONFIG_LIST, event, params);
        args.front().vt = VT_EMPTY; // the flag is the test's
        // Compared with VARIANT_FALSE and not with 1, because the true value of a VARIANT_BOOL is
        // -1.
        return veto != VARIANT_FALSE;
    }
    // The user's choice in a drop-down cell: the grid shows it and reports the edit's end.
    static void Choose(CVARDOCalcConfigDlg& editor, long row, long column, const char* text) {
        CComVariant chosen(text);
        // The cell gets its new value before the event is raised, so a handler that reads the grid
        // and one that reads the event's argument see the same text.
        CTroviListXRow(editor.GetGrid().GetRow(row)).SetValue(column, chosen);
        Fire(editor, DISPID_TROVILISTXEV_ITEMEDITEND, row, column, &chosen);
    }
    // Lines of the stored instruction as "INDEX:TYPE:VALUE:OPERATOR", by INDEX.
    std::vector<std::string> Lines() {
        // An entry that holds another kind of instruction gives a null pointer and so an empty
        // list, which fails the comparison instead of crashing.
        auto* kept = dynamic_cast<CVARDOCalculatorInstruction*>(Stored("50")->GetInstruction());
        std::vector<std::string> lines;
        // Asks for each number from 1 to the line count, so the numbering is tested along with the
        // contents. Two lines stored as 1 and 3 would give the first line and then "<gap>".
        for (int index = 1; kept != nullptr && index <= kept->GetCountValueConfigs(); ++index) {
            CString key;
            key.Format("%d", index);
            const CVARDOCalcValueConfig* line = kept->getValueConfigWithIndex(key);
            lines.push_back(line == nullptr ? "<gap>"
                                            : std::string(line->GetIndex() + ":" + line->GetType() + ":" +
                                                          line->GetValue() + ":" + line->GetOperator()));
        }
        return lines;
    }
    // Prepares the answer to the next message box and must be called before the step that opens
    // it. The lambda copies its arguments because it runs after this function has returned.
    // `answer` is the ID of the button to press: IDOK confirms the delete question, IDCANCEL
    // declines it or closes a plain message.
    void ExpectMessage(const char* textPart, int answer) {
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [=](HWND message) {
            EXPECT_NE(devicedoc::MessageText(message).find(textPart), std::string::npos)
                << devicedoc::MessageText(message);
            ::SendMessage(message, WM_COMMAND, MAKELONG(answer, BN_CLICKED), 0);
        });
    }

    CVARDOWorkTableEntry* entry = nullptr;
};

TEST_F(CalcEditor, AnEmptyInstructionOpensWithOneDefaultLineAndNewStopsAtFortyLines) {
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOCalcConfigDlg& editor = Editor(page);
        CTroviListX& grid = editor.GetGrid();
        ASSERT_EQ(grid.GetRowCount(), 1);
        EXPECT_EQ(Cell(editor, 0, 0), "1");
        EXPECT_EQ(Cell(editor, 0, 1), " ");
        EXPECT_EQ(Cell(editor, 0, 2), "Wert");
        // Compared as a number, so the test does not depend on how many decimals the cell shows.
        EXPECT_EQ(std::strtod(Cell(editor, 0, 3), nullptr), 0.0);
        EXPECT_EQ(Cell(editor, 0, 4), " ");
        Screenshot(sheet->m_hWnd, "CVARDOCalcConfigDlg");
        // Counts from 2 because the editor supplied the first line itself: 39 commands lead to 40
        // lines.
        for (int line = 2; line <= CVARDOCalcConfigDlg::kMaxRows; ++line)
            Command(editor, kGridEntryNew);
        ASSERT_EQ(grid.GetRowCount(), 40);
        EXPECT_EQ(Cell(editor, 39, 0), "40");
        ExpectMessage("kein Platz mehr", IDCANCEL);
        Command(editor, kGridEntryNew);
        EXPECT_EQ(grid.GetRowCount(), 40) << "the 41st line is refused";
        // Copy works on the selected row, so one is chosen first; any of the 40 would do.
        Select(editor, 3);
        ExpectMessage("kein Platz mehr", IDCANCEL);
        Command(editor, kGridEntryCopy);
        EXPECT_EQ(grid.GetRowCount(), 40) << "a copy beyond the limit leaves the grid again";
        sheet->PressButtonOK();
    }));
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 40u);
    // The blank type-independent defaults of the grid are stored as codes: "Wert" as DEF_VALUE,
    // the blank operator as DEF_EMPTY and the number with six decimals.
    EXPECT_EQ(lines.front(), "1:DEF_VALUE:0.000000:DEF_EMPTY");
    EXPECT_EQ(lines.back(), "40:DEF_VALUE:0.000000:DEF_EMPTY");
}

TEST_F(CalcEditor, AnOperatorOnTheLastLineKeepsTheSheetOpenUntilItIsRemoved) {
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOCalcConfigDlg& editor = Editor(page);
        Command(editor, kGridEntryNew);
        // Both rows get an operator, but only row 1 is the last one. The message has to name line
        // "2", which shows that the operator in row 0 is not objected to.
        Choose(editor, 0, CVARDOCalcConfigDlg::kOperatorColumn, "+ plus");
        Choose(editor, 1, CVARDOCalcConfigDlg::kOperatorColumn, "- minus");
        ExpectMessage("Feld:\"Operator\"  Nr.:\"2\"", IDCANCEL);
        sheet->PressButtonOK();
        // An ASSERT, because the steps below use the editor again and would reach a destroyed
        // window if the sheet had closed.
        ASSERT_NE(::IsWindow(sheet->m_hWnd), FALSE) << "the sheet stays open";
        Choose(editor, 1, CVARDOCalcConfigDlg::kOperatorColumn, " ");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1:DEF_VALUE:0.000000:DEF_PLUS", "2:DEF_VALUE:0.000000:DEF_EMPTY"}))
        << "an operator before the last line passes";
}

TEST_F(CalcEditor, MovesCopiesAndDeletesKeepTheLinesNumberedInGridOrder) {
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOCalcConfigDlg& editor = Editor(page);
        Command(editor, kGridEntryNew);
        Command(editor, kGridEntryNew);
        CComVariant five(5.5);
        // Marks the third line with 5.5 so that it can be followed through the moves. SetValue
        // alone changes only the cell; the event tells the editor that an edit has ended.
        CTroviListXRow(editor.GetGrid().GetRow(2)).SetValue(CVARDOCalcConfigDlg::kValueColumn, five);
        Fire(editor, DISPID_TROVILISTXEV_ITEMEDITEND, 2, CVARDOCalcConfigDlg::kValueColumn, &five);
        Select(editor, 2);
        Command(editor, kGridEntryUp);
        EXPECT_EQ(std::strtod(Cell(editor, 1, 3), nullptr), 5.5) << "the line moved up";
        EXPECT_EQ(Cell(editor, 1, 0), "2");
        // Selects the row again by its new place, so the copy does not depend on where the
        // selection went with the move.
        Select(editor, 1);
        Command(editor, kGridEntryCopy);
        ASSERT_EQ(editor.GetGrid().GetRowCount(), 4);
        // The copy is appended at the end and not below its source. The values now read 0, 5.5, 0,
        // 5.5.
        EXPECT_EQ(Cell(editor, 3, 0), "4");
        Select(editor, 0);
        ExpectMessage("wirklich die selektierten", IDCANCEL);
        Command(editor, kGridEntryDelete);
        EXPECT_EQ(editor.GetGrid().GetRowCount(), 4) << "\"Nein\" keeps the row";
        Select(editor, 0);
        ExpectMessage("wirklich die selektierten", IDOK);
        Command(editor, kGridEntryDelete);
        ASSERT_EQ(editor.GetGrid().GetRowCount(), 3);
        // Deleting row 0 leaves 5.5, 0, 5.5. The remaining lines must read 1 to 3 again and not 2
        // to 4.
        for (long row = 0; row < 3; ++row)
            EXPECT_EQ(std::atol(Cell(editor, row, 0)), row + 1) << row;
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1:DEF_VALUE:5.500000:DEF_EMPTY", "2:DEF_VALUE:0.000000:DEF_EMPTY",
                                                 "3:DEF_VALUE:5.500000:DEF_EMPTY"}));
}

TEST_F(CalcEditor, TheChooserButtonServesOnlyReferenceRowsAndStoresTheChosenId) {
    // The reference needs a target: this entry's ID is the one the chooser hands back below.
    AddEntry("DEF_READ_STATE", "12", "Tuer");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOCalcConfigDlg& editor = Editor(page);
        const long value = CVARDOCalcConfigDlg::kValueColumn;
        EXPECT_TRUE(Fire(editor, DISPID_TROVILISTXEV_PREVENTBUTTON, 0, value)) << "no button in a value row";
        // The veto flag of this event comes back set in value rows and in reference rows alike, so
        // it cannot tell whether a chooser opened. The counter in the next line does.
        EXPECT_TRUE(Fire(editor, DISPID_TROVILISTXEV_BUTTONPRESSED, 0, value));
        EXPECT_EQ(choosersShown, 0);
        // Switching the type is what makes the same cell of the same row accept the button.
        Choose(editor, 0, CVARDOCalcConfigDlg::kTypeColumn, "Referenz");
        EXPECT_FALSE(Fire(editor, DISPID_TROVILISTXEV_PREVENTBUTTON, 0, value));
        ExpectChoice("", "12");
        EXPECT_TRUE(Fire(editor, DISPID_TROVILISTXEV_BUTTONPRESSED, 0, value));
        EXPECT_EQ(choosersShown, 1);
        EXPECT_EQ(Cell(editor, 0, 3), "12");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1:DEF_REFERENCE:12:DEF_EMPTY"}));
}

TEST_F(CalcEditor, StoredLinesLoadInIndexOrderAndDeletingEveryRowLeavesThemUnchanged) {
    auto& calculator = dynamic_cast<CVARDOCalculatorInstruction&>(*entry->GetInstruction());
    const char* lines[][4] = {{"2", "DEF_REFERENCE", "17", "DEF_EMPTY"}, {"1", "DEF_VALUE", "2.250000", "DEF_MINUS"}};
    for (const auto& fields : lines) {
        auto* line = new CVARDOCalcValueConfig;
        line->SetIndex(fields[0]);
        line->SetType(fields[1]);
        line->SetValue(fields[2]);
        line->SetOperator(fields[3]);
        ASSERT_TRUE(calculator.AddValueConfig(line));
    }
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOCalcConfigDlg& editor = Editor(page);
        ASSERT_EQ(editor.GetGrid().GetRowCount(), 2);
        EXPECT_EQ(Cell(editor, 0, 2), "Wert");
        EXPECT_EQ(Cell(editor, 0, 4), "- minus");
        EXPECT_EQ(Cell(editor, 1, 2), "Referenz");
        EXPECT_EQ(Cell(editor, 1, 3), "17");
        for (int i = 0; i < 2; ++i) {
            // Always row 0, because the remaining row moves up after the first delete.
            Select(editor, 0);
            ExpectMessage("wirklich die selektierten", IDOK);
            Command(editor, kGridEntryDelete);
        }
        EXPECT_EQ(editor.GetGrid().GetRowCount(), 0);
        sheet->PressButtonOK();
    }));
    // With an empty grid, OK still closes the sheet but writes no lines, so both stored lines
    // survive with their contents and numbers.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1:DEF_VALUE:2.250000:DEF_MINUS", "2:DEF_REFERENCE:17:DEF_EMPTY"}));
}

} // namespace
