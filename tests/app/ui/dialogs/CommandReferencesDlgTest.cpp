// The references of an entry: the element page's button with its message when nothing refers,
// the dialog's rows in the map's order without entries that are gone, and a row's properties
// opened read-only.
#include "EditorHost.h"

#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOHxCalcInstruction.h"
#include "app/model/instructions/CVARDOMessageOnCondInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/programs/CVARDOCommandReferencesDlg.h"

#include <string>
#include <vector>

namespace {

using editorhost::EditorHost;

// Sets up one entry that two others refer to and one that none refers to, then runs the reference
// search from the element page or opens the list dialog directly. Edit opens an entry's property
// sheet and hands its page to the test, which calls the search and finally presses OK. The search
// yields a map from unique ID to name, and the dialog turns that map into numbered rows. Expected
// rows are therefore built by walking a map as well, not written out by hand. Every modal window
// needs its expectation registered before the call that opens it.
class CommandReferences : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        watched = AddEntry("DEF_READ_TEMP", "20", "Vorlauf");
        message = AddEntry("DEF_MESSAGEONCOND", "21", "Grenzwert");
        // The two referring entries hold table ID 20 in different kinds of instruction, here as
        // the message's ID and below as the inside temperature. The search has to find both.
        dynamic_cast<CVARDOMessageOnCondInstruction*>(message->GetInstruction())->SetId("20");
        humidity = AddEntry("DEF_HX_CALC", "22", "Feuchte");
        dynamic_cast<CVARDOHxCalcInstruction*>(humidity->GetInstruction())->SetTempInside("20");
        AddEntry("DEF_READ_TEMP", "23", "Ruecklauf");
    }
    static CVARDOCommandReferencesDlg& Dialog(HWND window) {
        return *dynamic_cast<CVARDOCommandReferencesDlg*>(CWnd::FromHandlePermanent(window));
    }
    // The rows as "table ID name" with the row number first.
    static std::vector<std::string> Rows(CVARDOCommandReferencesDlg& dialog) {
        std::vector<std::string> rows;
        CVARDOAssistantCtrl& list = dialog.GetListCtrl();
        // Each row is joined from its first four cells, for example "1 21 Grenzwert ...", where
        // the dots are the button cell's text.
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.push_back(std::string(list.GetItemText(row, 0)) + " " + std::string(list.GetItemText(row, 1)) + " " +
                           std::string(list.GetItemText(row, 2)) + " " + std::string(list.GetItemText(row, 3)));
        return rows;
    }
    // The rows the map's order gives, numbered.
    static std::vector<std::string> InMapOrder(const CMapStringToString& map, CVARDOWorkTableCollection& programs) {
        std::vector<std::string> rows;
        // A CMapStringToString is walked in hash order, not in the order of insertion, so a fixed
        // list of rows would be brittle. GetNextAssoc moves the position on and sets it to null
        // after the last pair.
        for (POSITION position = map.GetStartPosition(); position != nullptr;) {
            CString uniqueId;
            CString name;
            map.GetNextAssoc(position, uniqueId, name);
            // An ID that no program knows adds no row. The number comes from the rows gathered so
            // far, so one unknown ID among three leaves rows 1 and 2 without a gap.
            if (const CVARDOWorkTableEntry* entry = programs.getEntryWithId(uniqueId))
                rows.push_back(std::to_string(rows.size() + 1) + " " + std::string(entry->GetId()) + " " +
                               std::string(entry->GetName()) + " ...");
        }
        return rows;
    }
    // Builds the notification the list sends for its button cell and sends it synchronously. The
    // call returns only after the property sheet it opens is closed, so that sheet's expectation
    // must already be registered.
    static void ClickProperties(CVARDOCommandReferencesDlg& dialog, int row) {
        NMASSISTANTCTRL click{};
        click.hdr.hwndFrom = dialog.GetListCtrl().m_hWnd;
        click.hdr.idFrom = IDC_VARDO_REFERENCES_LIST;
        click.hdr.code = ACN_BUTTONCLICKED;
        click.row = row;
        click.column = 3;
        dialog.SendMessage(WM_NOTIFY, IDC_VARDO_REFERENCES_LIST, reinterpret_cast<LPARAM>(&click));
    }

    CVARDOWorkTableEntry* watched = nullptr;
    CVARDOWorkTableEntry* message = nullptr;
    CVARDOWorkTableEntry* humidity = nullptr;
};

TEST_F(CommandReferences, AnEntryWithoutReferencesShowsTheMessage) {
    ASSERT_TRUE(Edit(Stored("23"), [&](CVARDOInputMainPropPage& page) {
        // Nothing refers to entry 23, so the one window expected here is the message box. Its only
        // checked button is IDOK, labelled "Beenden".
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND box) {
            CString text;
            CWnd::FromHandle(box)->GetDlgItemText(IDC_VARDO_MESSAGE_TEXT, text);
            EXPECT_EQ(text, vardo::LoadText(33671));
            CString button;
            CWnd::FromHandle(box)->GetDlgItemText(IDOK, button);
            EXPECT_EQ(button, "Beenden");
            ::SendMessage(box, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        page.OnButtonSearchReferences();
        sheet->PressButtonOK();
    }));
}

TEST_F(CommandReferences, AFailedLookUpOpensNeitherTheMessageNorTheList) {
    apptest::LogCapture log;
    ASSERT_TRUE(Edit(watched, [&](CVARDOInputMainPropPage& page) {
        // An empty ID is what makes the look-up fail.
        const CString tableId = page.m_strTableId;
        page.m_strTableId.Empty();
        // The number of requests is taken just before the call, since the property sheet itself
        // may already have been counted.
        const size_t shown = responder.Requests().size();
        page.OnButtonSearchReferences();
        EXPECT_EQ(responder.Requests().size(), shown) << "no window was opened";
        // The ID is put back before OK, so that the sheet closes with the entry's own table ID and
        // not the empty one.
        page.m_strTableId = tableId;
        sheet->PressButtonOK();
    }));
    EXPECT_NE(log.Lines().find("CVARDOInputMainPropPage::OnButtonSearchReferences - Failed to get all references "
                               "for entry with ID: "),
              std::string::npos)
        << log.Lines();
}

TEST_F(CommandReferences, TheListShowsGridLinesAndInfoTips) {
    CVARDOCommandReferencesDlg dialog;
    // Filling the map directly opens the dialog without the page or a search; one row is enough
    // for a check of styles.
    dialog.m_mapReferencedCommands.SetAt(message->GetUniqueId(), message->GetName());
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND window) {
        const DWORD extended = Dialog(window).GetListCtrl().GetExtendedStyle();
        // Masking with both flags demands that each is set and ignores other extended styles the
        // list may have.
        EXPECT_EQ(extended & (LVS_EX_GRIDLINES | LVS_EX_INFOTIP), LVS_EX_GRIDLINES | LVS_EX_INFOTIP);
        ::SendMessage(window, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    });
    dialog.DoModal();
}

TEST_F(CommandReferences, ThePageListsTheReferringEntriesAndOpensOneReadOnly) {
    CMapStringToString expectedMap;
    // The same look-up that the page is expected to make, run beforehand for table ID 20. The row
    // comparison relies on both maps giving their pairs in the same order.
    ASSERT_TRUE(programView->GetWorkTableCollection()->GetAllReferencedCommandsForEntryWithId("20", &expectedMap));
    const std::vector<std::string> expected = InMapOrder(expectedMap, *programView->GetWorkTableCollection());
    ASSERT_EQ(expected.size(), 2u);
    ASSERT_TRUE(Edit(watched, [&](CVARDOInputMainPropPage& page) {
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND window) {
            CVARDOCommandReferencesDlg& dialog = Dialog(window);
            EXPECT_EQ(Rows(dialog), expected);
            Screenshot(window, "CVARDOCommandReferencesDlg");
            // Registered from within the outer dialog's steps, because the property sheet opens on
            // top of the list while that dialog is still running.
            responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND properties) {
                EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(properties, IDOK))) << "read-only";
                CString cancel;
                CWnd::FromHandle(properties)->GetDlgItemText(IDCANCEL, cancel);
                EXPECT_EQ(cancel, "Beenden");
                Screenshot(properties, "CVARDOCommandReferencesDlg-properties");
                ::SendMessage(properties, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
            });
            ClickProperties(dialog, 0);
            ::SendMessage(window, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
        page.OnButtonSearchReferences();
        sheet->PressButtonOK();
    }));
}

TEST_F(CommandReferences, AnEntryNoLongerInTheProgramsIsLeftOutWithContiguousNumbers) {
    CVARDOCommandReferencesDlg dialog;
    // This unique ID belongs to no entry in the programs. Three pairs go in and two rows are
    // expected, numbered 1 and 2 wherever the unknown ID falls in the map's order.
    dialog.m_mapReferencedCommands.SetAt("gone-entry", "Weg");
    dialog.m_mapReferencedCommands.SetAt(message->GetUniqueId(), message->GetName());
    dialog.m_mapReferencedCommands.SetAt(humidity->GetUniqueId(), humidity->GetName());
    const std::vector<std::string> expected =
        InMapOrder(dialog.m_mapReferencedCommands, *programView->GetWorkTableCollection());
    ASSERT_EQ(expected.size(), 2u);
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND window) {
        EXPECT_EQ(Rows(Dialog(window)), expected);
        ::SendMessage(window, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    });
    dialog.DoModal();
}

} // namespace
