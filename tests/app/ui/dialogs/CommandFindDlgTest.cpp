// The instruction find dialog on a device of three programs: the hits in sheet order, the
// criteria that narrow them, the search for referring entries, the recent names and their
// profile keys, and a row's properties opened read-only.
#include "DialogTestSupport.h"
#include "EditorHost.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOCommandFindDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

using dialogtest::Checked;
using dialogtest::Enabled;
using editorhost::EditorHost;

// Fills three programs with seven...
class CommandFind : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        ventilation = AddProgram("2", "Lueftung");
        cooling = AddProgram("3", "Kaelte");
        // Added out of sheet order: the list must sort them.
        Place(cooling, "DEF_READ_TEMP", "30", "Vorlauf", 1, 0);
        // Row ranks before column in the expected order: entry 11 at column 5, row 0 is listed
        // ahead of this one at column 3, row 1. The address 7 is given to this entry alone, so the
        // address case has exactly one hit.
        Place(program, "DEF_READ_TEMP", "12", "Vorlauf", 3, 1)->SetAddress("7");
        Place(ventilation, "DEF_HX_CALC", "20", "Feuchte", 0, 0);
        Place(program, "DEF_READ_TEMP", "11", "Ruecklauf", 5, 0);
        auto* message = Place(program, "DEF_MESSAGEONCOND", "13", "Vorlauf hoch", 0, 2);
        // The search for entries referring to table ID 12 has to find this one, although the
        // stored code is 11203 and not the plain ID.
        dynamic_cast<CVARDOMessageOnCondInstruction*>(message->GetInstruction())->SetId("11203");
        auto* notReferring = Place(ventilation, "DEF_MESSAGEONCOND", "21", "Grenze", 2, 0);
        // This code also ends in the digits 12, yet entry 21 must stay out of the hits for table
        // ID 12. A search that compared only trailing digits would list it.
        dynamic_cast<CVARDOMessageOnCondInstruction*>(notReferring->GetInstruction())->SetId("65012");
        // The keys count from 1 up to and including the maximum. Emptying them keeps names stored
        // by one test from being offered in the next, and leaves each key present with an empty
        // value.
        for (int key = 1; key <= CVARDOCommandFindDlg::kMaxFindEntries; ++key)
            app.WriteProfileString("Settings", Key(key), "");
    }
    CVARDOWorkTable* AddProgram(const char* position, const char* name) {
        auto* added = new CVARDOWorkTable(position, programView->GetWorkTableCollection());
        added->SetName(name);
        // EXPECT is used because a GoogleTest ASSERT cannot stand in a function that returns a
        // value; a refused program is reported and the pointer still returned.
        EXPECT_TRUE(programView->GetWorkTableCollection()->AddProgram(added));
        return added;
    }
    // AddEntry works on the fixture's current program, so that pointer is swapped for the call and
    // put back afterwards. Without the restore, later entries would land in the program used last.
    CVARDOWorkTableEntry* Place(CVARDOWorkTable* into, const char* typeName, const char* tableId, const char* name,
                                int column, int row) {
        CVARDOWorkTable* first = program;
        program = into;
        CVARDOWorkTableEntry* entry = AddEntry(typeName, tableId, name);
        program = first;
        entry->SetXPosition(column);
        entry->SetYPosition(row);
        return entry;
    }
    static CString Key(int index) {
        CString key;
        key.Format("FindEntry%i", index);
        return key;
    }
    CString Profile(int index) { return app.GetProfileString("Settings", Key(index), "<none>"); }
    // FromHandlePermanent finds only the object really attached to the window. FromHandle could
    // hand out a temporary CWnd, on which the cast would yield null and the dereference fail. The
    // reference is good only while the dialog is open.
    static CVARDOCommandFindDlg& Dialog(HWND window) {
        return *dynamic_cast<CVARDOCommandFindDlg*>(CWnd::FromHandlePermanent(window));
    }
    // The table IDs of the listed rows, in list order, each after its row number.
    static std::vector<std::string> Rows(HWND window) {
        CVARDOAssistantCtrl& list = Dialog(window).GetListCtrl();
        std::vector<std::string> rows;
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.push_back(std::string(list.GetItemText(row, 0)) + ":" + std::string(list.GetItemText(row, 1)));
        return rows;
    }
    static QLineEdit& NameEdit(HWND window) {
        // The name control is a composite: its child combo is looked up first, then the Qt widget
        // behind that handle, then the line edit inside it. lineEdit() is null for a combo that is
        // not editable.
        HWND combo = ::GetDlgItem(::GetDlgItem(window, IDC_VARDO_FIND_NAME), CVARDOMultiCtrl::kComboId);
        auto* box = qobject_cast<QComboBox*>(afxwin::testing::WidgetOf(combo));
        return *box->lineEdit();
    }
    // Types the name key by key, as the user does.
    static void TypeName(HWND window, const char* name) {
        QLineEdit& edit = NameEdit(window);
        // Selecting everything makes the first key replace the text already there, such as a
        // recent name the dialog offers. An empty name has no key to do that, so Delete removes
        // the selection instead.
        edit.selectAll();
        edit.setFocus();
        if (*name == '\0')
            QTest::keyClick(&edit, Qt::Key_Delete);
        else
            QTest::keyClicks(&edit, name);
    }
    // The position of a DEF_ name in m_arrDefTypeNames serves as the index into the type list.
    // SetCurSel sends no CBN_SELCHANGE of its own, so the notification is sent by hand; otherwise
    // the dialog would not learn of the choice.
    static void ChooseType(HWND window, const char* defName) {
        CVARDOCommandFindDlg& dialog = Dialog(window);
        for (int index = 0; index < dialog.m_arrDefTypeNames.GetSize(); ++index)
            if (dialog.m_arrDefTypeNames[index] == defName)
                dialog.m_typeList.SetCurSel(index);
        ::SendMessage(window, WM_COMMAND, MAKELONG(IDC_VARDO_FIND_TYPE, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(dialog.m_typeList.m_hWnd));
    }
    static void Click(HWND window, int id) { dialogtest::Press(window, id); }
    // A check box is clicked on its box, where the user clicks it.
    static void Tick(HWND window, int id) {
        QWidget* box = afxwin::testing::WidgetOf(::GetDlgItem(window, id));
        // The click toggles, so a second Tick on the same box clears it again.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    static void Search(HWND window) { Click(window, IDC_VARDO_FIND_SEARCH); }
    static void TypeInto(HWND window, int id, const char* text) { dialogtest::Type(window, id, text); }
    // Opens the dialog, runs `drive` on it and closes it with `closeWith` unless drive did.
    void Run(const std::function<void(HWND)>& drive, int closeWith = IDOK) {
        CVARDOCommandFindDlg dialog;
        // The steps must be registered first, because DoModal returns only when the dialog is
        // closed. Capturing by reference holds for the same reason: the locals outlive the modal
        // loop. The IsWindow check keeps the closing command from going to a window that the steps
        // have already closed.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND window) {
            drive(window);
            if (::IsWindow(window))
                ::SendMessage(window, WM_COMMAND, MAKELONG(closeWith, BN_CLICKED), 0);
        });
        dialog.DoModal();
    }

    CVARDOWorkTable* ventilation = nullptr;
    CVARDOWorkTable* cooling = nullptr;
};

TEST_F(CommandFind, EveryCriterionOffListsAllEntriesInSheetOrder) {
    Run([&](HWND window) {
        EXPECT_FALSE(Enabled(window, IDC_VARDO_FIND_MATCH_CASE));
        EXPECT_FALSE(Enabled(window, IDC_VARDO_FIND_ID));
        EXPECT_FALSE(Enabled(window, IDC_VARDO_FIND_REFERENCED));
        EXPECT_FALSE(Enabled(window, IDC_VARDO_FIND_TYPE));
        EXPECT_TRUE(Enabled(window, IDC_VARDO_FIND_ID_ON));
        EXPECT_TRUE(Enabled(window, IDC_VARDO_FIND_ADDRESS_ON));
        Search(window);
        EXPECT_EQ(Rows(window), (std::vector<std::string>{"1:11", "2:12", "3:13", "4:20", "5:21", "6:30"}));
        CVARDOAssistantCtrl& list = Dialog(window).GetListCtrl();
        EXPECT_EQ(list.GetItemText(3, 2), "Feuchte");
        EXPECT_EQ(list.GetItemText(3, 3), "...");
        EXPECT_EQ(list.GetItemText(3, 5), "Lueftung");
        // The row carries the entry's unique ID as its item ID, not the table ID that is
        // displayed. Row index 5 is the row shown as "6:30".
        EXPECT_EQ(list.GetItemID(5), programView->GetWorkTableCollection()->getEntryWithTableId("30")->GetUniqueId());
        // A search with an empty name is not remembered as a recent name.
        EXPECT_EQ(Dialog(window).GetFindEntries().GetSize(), 0);
        Screenshot(window, "CVARDOCommandFindDlg");
        Click(window, IDC_VARDO_FIND_EMPTY);
        EXPECT_EQ(list.GetItemCount(), 0);
    });
}

// One search and its expected rows. A null type or address leaves that criterion's check box
// unticked, while an empty name is really typed and so clears the field.
struct Criteria {
    const char* what;
    const char* name;
    bool matchCase;
    bool wholeWords;
    const char* type; // none for nullptr
    const char* address;
    std::vector<std::string> rows;
};

TEST_F(CommandFind, TheCriteriaNarrowTheHits) {
    // Row numbers start at 1 again in each case, so entry 30 is row 3 among the hits for "vorlauf"
    // but row 2 once "Vorlauf hoch" drops out, either by the whole-name box or by the type.
    const Criteria cases[] = {
        {"part of a name, any case", "vorlauf", false, false, nullptr, nullptr, {"1:12", "2:13", "3:30"}},
        {"part of a name, matching case", "vorlauf", true, false, nullptr, nullptr, {}},
        {"whole name", "Vorlauf", true, true, nullptr, nullptr, {"1:12", "2:30"}},
        {"type", "", false, false, "DEF_MESSAGEONCOND", nullptr, {"1:13", "2:21"}},
        {"name and type", "Vor", false, false, "DEF_READ_TEMP", nullptr, {"1:12", "2:30"}},
        {"address", "", false, false, nullptr, "7", {"1:12"}},
    };
    for (const Criteria& criteria : cases) {
        SCOPED_TRACE(criteria.what);
        // A new dialog per case starts with its check boxes off, and closing it with IDCANCEL
        // keeps the searched names out of the profile that the next case reads.
        Run([&](HWND window) {
            TypeName(window, criteria.name);
            if (criteria.matchCase)
                Tick(window, IDC_VARDO_FIND_MATCH_CASE);
            if (criteria.wholeWords)
                Tick(window, IDC_VARDO_FIND_WHOLE_WORDS);
            if (criteria.type != nullptr) {
                Tick(window, IDC_VARDO_FIND_TYPE_ON);
                EXPECT_TRUE(Enabled(window, IDC_VARDO_FIND_TYPE));
                ChooseType(window, criteria.type);
            }
            if (criteria.address != nullptr) {
                Tick(window, IDC_VARDO_FIND_ADDRESS_ON);
                TypeInto(window, IDC_VARDO_FIND_ADDRESS, criteria.address);
            }
            Search(window);
            EXPECT_EQ(Rows(window), criteria.rows);
        }, IDCANCEL);
    }
}

TEST_F(CommandFind, TheReferenceSearchCountsACodeOfTheTableIdsBand) {
    Run([&](HWND window) {
        Tick(window, IDC_VARDO_FIND_ID_ON);
        EXPECT_TRUE(Checked(window, IDC_VARDO_FIND_ID_ON));
        EXPECT_TRUE(Enabled(window, IDC_VARDO_FIND_ID));
        TypeInto(window, IDC_VARDO_FIND_ID, "12");
        EXPECT_EQ(dialogtest::Text(window, IDC_VARDO_FIND_ID), "12");
        // The box is disabled when the dialog opens and takes clicks only after an ID is entered.
        // If it were still disabled the tick would do nothing and the checks below would mean
        // little, hence ASSERT.
        ASSERT_TRUE(Enabled(window, IDC_VARDO_FIND_REFERENCED));
        Tick(window, IDC_VARDO_FIND_REFERENCED);
        EXPECT_FALSE(Enabled(window, IDC_VARDO_FIND_NAME));
        EXPECT_FALSE(Enabled(window, IDC_VARDO_FIND_ADDRESS_ON));
        Search(window);
        EXPECT_EQ(Rows(window), (std::vector<std::string>{"1:13"}));
        // A changed ID unchecks the reference search.
        TypeInto(window, IDC_VARDO_FIND_ID, "11");
        EXPECT_FALSE(Checked(window, IDC_VARDO_FIND_REFERENCED));
        EXPECT_TRUE(Enabled(window, IDC_VARDO_FIND_NAME));
    });
}

TEST_F(CommandFind, RecentNamesKeepTenAndOnlyBeendenWritesThem) {
    for (int key = 1; key <= 9; ++key)
        app.WriteProfileString("Settings", Key(key), ("Alt" + std::to_string(key)).c_str());
    // Nine names and this one fill all ten slots, so the next new name has to push one out.
    app.WriteProfileString("Settings", Key(10), "RUECKLAUF");
    Run([&](HWND window) {
        CVARDOCommandFindDlg& dialog = Dialog(window);
        EXPECT_EQ(NameEdit(window).text(), "Alt1") << "the oldest is offered first";
        TypeName(window, "ruecklauf");
        Search(window);
        ASSERT_EQ(dialog.GetFindEntries().GetSize(), 10);
        EXPECT_EQ(dialog.GetFindEntries()[9], "RUECKLAUF") << "a name differing in case adds nothing";
        TypeName(window, "Vorlauf");
        Search(window);
        // The list shifts by one: Alt1 goes, Alt2 moves from index 1 to 0, and the new name takes
        // index 9. Index i is stored under key i + 1, which is why keys 1 and 10 are checked after
        // closing.
        EXPECT_EQ(dialog.GetFindEntries()[0], "Alt2") << "the eleventh name drops the oldest";
        EXPECT_EQ(dialog.GetFindEntries()[9], "Vorlauf");
        TypeName(window, "Vorlauf1234567890ABC");
        // Twenty characters are typed and eighteen stay. The name is never searched for, so it
        // does not reach the recent names or the profile.
        EXPECT_EQ(NameEdit(window).text(), "Vorlauf1234567890A");
    });
    EXPECT_EQ(Profile(1), "Alt2");
    EXPECT_EQ(Profile(10), "Vorlauf");
}

TEST_F(CommandFind, EscapeLosesTheNamesAndXClearsTheKeys) {
    app.WriteProfileString("Settings", Key(1), "Feuchte");
    Run([&](HWND window) {
        TypeName(window, "Vorlauf");
        Search(window);
        EXPECT_EQ(Dialog(window).GetFindEntries().GetSize(), 2);
    }, IDCANCEL);
    // The dialog held two names, but key 2 still has the empty string from SetUp because the
    // dialog was cancelled.
    EXPECT_EQ(Profile(2), "");
    Run([&](HWND window) {
        // The confirmation opens inside the button's command, so its answer must be registered
        // before the command is sent.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND box) {
            CString text;
            CWnd::FromHandle(box)->GetDlgItemText(IDC_VARDO_MESSAGE_TEXT, text);
            EXPECT_EQ(text, "Hiermit l\xf6schen Sie alle Eintr\xe4ge.");
            ::SendMessage(box, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        HWND button = ::GetDlgItem(::GetDlgItem(window, IDC_VARDO_FIND_NAME), CVARDOMultiCtrl::kButtonId);
        ASSERT_TRUE(::IsWindowEnabled(button));
        ::SendMessage(window, WM_COMMAND, MAKELONG(IDC_VARDO_FIND_NAME, BN_CLICKED), 0);
        EXPECT_EQ(Profile(1), "") << "cleared at once";
        EXPECT_FALSE(::IsWindowEnabled(button));
        EXPECT_EQ(Dialog(window).GetFindEntries().GetSize(), 0);
    });
    // The dialog closed with IDOK, which writes the names, so this also shows that the cleared
    // list does not bring the old name back.
    EXPECT_EQ(Profile(1), "");
}

TEST_F(CommandFind, ARowsPropertiesOpenReadOnly) {
    const std::string before = EntryXml("12");
    Run([&](HWND window) {
        Search(window);
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND properties) {
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(properties, IDOK)));
            CString cancel;
            CWnd::FromHandle(properties)->GetDlgItemText(IDCANCEL, cancel);
            EXPECT_EQ(cancel, "Beenden");
            Screenshot(properties, "CVARDOCommandFindDlg-properties");
            ::SendMessage(properties, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
        });
        NMASSISTANTCTRL click{};
        click.hdr.hwndFrom = Dialog(window).GetListCtrl().m_hWnd;
        click.hdr.idFrom = IDC_VARDO_FIND_LIST;
        click.hdr.code = ACN_BUTTONCLICKED;
        // Rows count from 0, so this is the row shown as "2:12", the entry whose XML is compared
        // before and after. Column 3 holds the "..." button cell.
        click.row = 1;
        click.column = 3;
        ::SendMessage(window, WM_NOTIFY, IDC_VARDO_FIND_LIST, reinterpret_cast<LPARAM>(&click));
    });
    EXPECT_EQ(EntryXml("12"), before);
}

} // namespace
