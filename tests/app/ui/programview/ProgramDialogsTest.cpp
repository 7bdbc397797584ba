// The dialogs the program view opens for its boxes: the element property sheet of one box (a new
// box of a type still to be chosen, and an existing one) and the common properties of the
// selected entries, each answered through the modal responder by typing into its template and
// clicking OK or Cancel.
#include "ProgramViewFixture.h"

#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "app/ui/Resource.h"
#include "app/ui/pages/element/CVARDODrawObjectPropertySheet.h"
#include "app/ui/pages/element/CVARDOInputMainPropPage.h"

#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using afxwin::testing::WidgetOf;
using programviewtest::ProgramTabsHost;

struct Typed {
    int id;
    const char* text;
};

class ProgramDialogsTest : public ProgramTabsHost {
protected:
    void SetUp() override {
        ProgramTabsHost::SetUp();
        CString position = "1";
        ASSERT_TRUE(view->CreateProgram(position, TRUE));
        view->CalculateTableItem();
        program = programs().GetProgramWithPosition("1");
        ASSERT_NE(program, nullptr);
    }
    // The next element sheet: what it shows on its page, then the typed texts, then `button`. A
    // sheet that stays open (OK disabled for an entry without a type) is cancelled.
    void AnswerSheet(int button, std::vector<Typed> typed, CString* shownType = nullptr, BOOL* hidesTest = nullptr) {
        responder.ExpectDriven(ModalKind::Dialog, [=](HWND shown) {
            auto* sheet = dynamic_cast<CVARDODrawObjectPropertySheet*>(CWnd::FromHandlePermanent(shown));
            ASSERT_NE(sheet, nullptr);
            auto* page = dynamic_cast<CVARDOInputMainPropPage*>(sheet->GetActivePage());
            ASSERT_NE(page, nullptr);
            ASSERT_NE(page->m_hWnd, nullptr);
            if (shownType != nullptr)
                *shownType = page->m_strTypeName;
            if (hidesTest != nullptr)
                *hidesTest = sheet->m_bHideTestButton;
            if (duringSheet)
                duringSheet();
            for (const Typed& t : typed)
                Type(*page, t);
            QTest::mouseClick(WidgetOf(::GetDlgItem(shown, button)), Qt::LeftButton);
            if (::IsWindow(shown) && ::IsWindowVisible(shown))
                QTest::mouseClick(WidgetOf(::GetDlgItem(shown, IDCANCEL)), Qt::LeftButton);
        });
    }
    // The type and the unit are picked from their lists, the name and address typed.
    static void Type(CVARDOInputMainPropPage& page, const Typed& typed) {
        if (typed.id == IDC_VARDO_INPUT_NAME) {
            page.m_name.SetValueText(typed.text);
            return;
        }
        if (typed.id == IDC_VARDO_INPUT_ADDRESS) {
            page.SetDlgItemText(IDC_VARDO_INPUT_ADDRESS, typed.text);
            return;
        }
        const CStringArray& list = typed.id == IDC_VARDO_INPUT_TYPE ? page.m_arrTypeKeys : page.m_arrUnits;
        CComboBox& combo = typed.id == IDC_VARDO_INPUT_TYPE ? page.m_type : page.m_unit;
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            if (list.GetAt(i) == typed.text) {
                combo.SetCurSel(static_cast<int>(i));
                page.SendMessage(WM_COMMAND, MAKELONG(typed.id, CBN_SELCHANGE),
                                 reinterpret_cast<LPARAM>(combo.m_hWnd));
            }
    }
    int BoxesInDocument() {
        int count = 0;
        for (POSITION at = doc.GetObjects()->GetHeadPosition(); at != nullptr;)
            count += doc.GetObjects()->GetNext(at)->GetObjectType() == "TYPE_INPUT";
        return count;
    }
    CVARDOWorkTable* program = nullptr;
    std::function<void()> duringSheet;
};

// A new box of a type still to be chosen lands on the cell last clicked, whatever cell the caller
// names, and stays only when its first sheet is confirmed with a type.
TEST_F(ProgramDialogsTest, ANewUndefinedBoxStaysOnlyWhenItsSheetChoosesAType) {
    const struct {
        const char* name;
        int button;
        const char* type;
        bool kept;
    } cases[] = {{"confirmed with a type", IDOK, "DEF_READ_TEMP", true},
                 {"confirmed without a type", IDOK, "DEF_UNDEFINED", false},
                 {"cancelled", IDCANCEL, "DEF_READ_TEMP", false}};
    int cell = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->m_ptDrop = view->GetCellRect(cell).CenterPoint();
        const int entries = program->GetEntryCount();
        const int boxes = BoxesInDocument();
        CString shownType;
        BOOL hidesTest = FALSE;
        duringSheet = [&] {
            CVARDODrawObject* shownBox = doc.GetObjects()->GetTail();
            EXPECT_TRUE(shownBox->IsNew());
            EXPECT_FALSE(shownBox->HasPen()) << "a new box is drawn without outline and fill while its type is open";
            EXPECT_FALSE(shownBox->HasBrush());
        };
        AnswerSheet(c.button, {{IDC_VARDO_INPUT_TYPE, c.type}, {IDC_VARDO_INPUT_NAME, "Vorlauf"}}, &shownType,
                    &hidesTest);
        CVARDODrawObject* box = view->CreateNewInputWithTypeInRect("DEF_UNDEFINED", 3, FALSE);
        EXPECT_EQ(shownType, "DEF_UNDEFINED");
        EXPECT_TRUE(hidesTest);
        EXPECT_EQ(box != nullptr, c.kept);
        EXPECT_EQ(program->GetEntryCount(), entries + (c.kept ? 1 : 0));
        EXPECT_EQ(BoxesInDocument(), boxes + (c.kept ? 1 : 0));
        if (box == nullptr)
            continue;
        EXPECT_EQ(box->GetPosition(), view->GetCellRect(cell));
        EXPECT_EQ(box->GetCellNumber(), cell);
        EXPECT_FALSE(box->IsNew());
        EXPECT_TRUE(box->HasPen()) << "a confirmed new box is drawn with its outline again";
        EXPECT_TRUE(box->HasBrush());
        EXPECT_EQ(box->GetCommandType(), "DEF_READ_TEMP");
        EXPECT_EQ(box->GetLabel(), "Vorlauf");
        ++cell;
    }
}

// "Neue Anweisung..." of the menu reaches the view: the new box lands on the cell last clicked,
// and its sheet decides whether it stays.
TEST_F(ProgramDialogsTest, TheNewInstructionCommandPlacesABoxOfAChosenTypeInTheCellLastClicked) {
    const int cell = 21;
    view->m_ptDrop = view->GetCellRect(cell).CenterPoint();
    const int entries = program->GetEntryCount();
    AnswerSheet(IDCANCEL, {{IDC_VARDO_INPUT_TYPE, "DEF_READ_TEMP"}});
    EXPECT_TRUE(view->OnCmdMsg(ID_VARDO_NEW_INSTRUCTION, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(program->GetEntryCount(), entries) << "a cancelled sheet keeps nothing";

    AnswerSheet(IDOK, {{IDC_VARDO_INPUT_TYPE, "DEF_READ_TEMP"}, {IDC_VARDO_INPUT_NAME, "Vorlauf"}});
    EXPECT_TRUE(view->OnCmdMsg(ID_VARDO_NEW_INSTRUCTION, CN_COMMAND, nullptr, nullptr));
    ASSERT_EQ(program->GetEntryCount(), entries + 1);
    ASSERT_EQ(BoxesInDocument(), 1);
    CVARDODrawObject* box = doc.GetObjects()->GetTail();
    EXPECT_EQ(box->GetCellNumber(), cell);
    EXPECT_EQ(box->GetCommandType(), "DEF_READ_TEMP");
    EXPECT_EQ(box->GetLabel(), "Vorlauf");
    EXPECT_FALSE(view->IsSelected(box)) << "everything is deselected after the placement";
}

TEST_F(ProgramDialogsTest, TheSheetOfAnExistingBoxTakesItsValuesOnlyOnOK) {
    CVARDODrawObject* box = view->CreateNewInputWithTypeInRect("DEF_READ_TEMP", 5, FALSE);
    ASSERT_NE(box, nullptr);
    const CString label = box->GetLabel();
    doc.SetModifiedFlag(FALSE);

    CString shownType;
    BOOL hidesTest = TRUE;
    AnswerSheet(IDCANCEL, {{IDC_VARDO_INPUT_NAME, "Ruecklauf"}}, &shownType, &hidesTest);
    box->OnEditProperties();
    EXPECT_EQ(shownType, "DEF_READ_TEMP");
    EXPECT_FALSE(hidesTest);
    EXPECT_EQ(box->GetLabel(), label);
    EXPECT_EQ(BoxesInDocument(), 1) << "cancelling an existing box keeps it";
    EXPECT_FALSE(doc.IsModified());

    // Without the device server the type offers the one unit "NN".
    AnswerSheet(IDOK, {{IDC_VARDO_INPUT_NAME, "Ruecklauf"}, {IDC_VARDO_INPUT_UNIT, "NN"}, {IDC_VARDO_INPUT_ADDRESS, "4"}});
    box->OnEditProperties();
    EXPECT_EQ(box->GetLabel(), "Ruecklauf");
    EXPECT_EQ(box->GetUnit(), "NN");
    EXPECT_EQ(box->GetAddressText(), "4");
    EXPECT_TRUE(doc.IsModified());
}

// The common settings of the selected boxes: OK writes them into each selected box's entry and
// no other; Cancel writes none and reports the failure.
TEST_F(ProgramDialogsTest, TheSelectedInputsTakeTheCommonSettingsOnlyOnOK) {
    std::vector<CVARDOWorkTableEntry*> entries;
    for (int cell = 0; cell < 3; ++cell) {
        CVARDODrawObject* box = view->CreateNewInputWithTypeInRect("DEF_READ_TEMP", cell, FALSE);
        ASSERT_NE(box, nullptr);
        entries.push_back(program->getEntryWithTableId(box->GetTableId()));
        ASSERT_NE(entries.back(), nullptr);
        if (cell < 2)
            view->Select(box, TRUE);
    }
    const auto answer = [&](int button) {
        responder.ExpectDriven(ModalKind::Dialog, [=](HWND shown) {
            EXPECT_EQ(::IsDlgButtonChecked(shown, IDC_VARDO_SELECTED_INPUTS_ACTIVE), BST_UNCHECKED);
            CString cycle;
            CWnd::FromHandle(::GetDlgItem(shown, IDC_VARDO_SELECTED_INPUTS_CYCLE))->GetWindowText(cycle);
            EXPECT_EQ(cycle, "1") << "the dialog opens on the first storage cycle of its list";
            ::CheckDlgButton(shown, IDC_VARDO_SELECTED_INPUTS_ACTIVE, BST_CHECKED);
            ::CheckDlgButton(shown, IDC_VARDO_SELECTED_INPUTS_FLASH, BST_CHECKED);
            CWnd::FromHandle(::GetDlgItem(shown, IDC_VARDO_SELECTED_INPUTS_CYCLE))->SetWindowText("5");
            CWnd::FromHandle(::GetDlgItem(shown, IDC_VARDO_SELECTED_INPUTS_MICROCYCLE))->SetWindowText("10");
            QTest::mouseClick(WidgetOf(::GetDlgItem(shown, button)), Qt::LeftButton);
        });
    };
    answer(IDCANCEL);
    EXPECT_FALSE(view->EditSelectedInputsProperty());
    for (const CVARDOWorkTableEntry* entry : entries) {
        EXPECT_FALSE(entry->IsActive());
        EXPECT_EQ(entry->GetCycle(), "15");
    }

    answer(IDOK);
    EXPECT_TRUE(view->EditSelectedInputsProperty());
    for (int i = 0; i < 3; ++i) {
        const bool selected = i < 2;
        EXPECT_EQ(entries[i]->IsActive(), selected) << i;
        EXPECT_EQ(entries[i]->IsFlash(), selected) << i;
        EXPECT_EQ(entries[i]->GetCycle(), selected ? "5" : "15") << i;
        EXPECT_EQ(entries[i]->GetMicroCycle(), selected ? "10" : "0") << i;
    }
}

} // namespace
