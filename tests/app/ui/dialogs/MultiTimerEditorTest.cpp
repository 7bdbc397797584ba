// The multi-function timer editor in the element sheet: T1 and T2 up to 65536 with the prompt
// for more, "Direkt" offered by type and firmware, the picture of the type, and a signal chosen
// from the device's constants that keeps its name.
#include "EditorHost.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/model/instructions/CVARDOMultiTimerInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/CVARDOMultiTimerDlg.h"

#include <QTest>

namespace {

using editorhost::EditorHost;

// Opens the editor on one stored timer entry and compares the entry's instruction with what was
// done in the controls. SetUp adds the entry with ID 50; a test hands Edit a callback, which gets
// the sheet's page, finds the editor through Editor, works its controls and ends with a button of
// the sheet. A prompt or a choice is announced before the step that raises it, since that step
// waits in the modal dialog. Checks on Kept follow once Edit has returned.
class MultiTimerEditor : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        entry = AddEntry("DEF_MULTIFUNCTIONTIMER", "50", "Treppenlicht");
    }
    static CVARDOMultiTimerDlg& Editor(CVARDOInputMainPropPage& page) { return EditorOf<CVARDOMultiTimerDlg>(page); }
    static CComboBox& Combo(CVARDOMultiTimerDlg& editor, int id) {
        return *dynamic_cast<CComboBox*>(editor.GetDlgItem(id));
    }
    // SetCurSel moves the selection without telling the dialog, so the CBN_SELCHANGE that a user's
    // choice would send is sent by hand. Without it the start states and the picture would still
    // be those of the former type.
    static void ChooseType(CVARDOMultiTimerDlg& editor, int index) {
        Combo(editor, IDC_VARDO_MULTITIMER_TYPE).SetCurSel(index);
        editor.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_MULTITIMER_TYPE, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(editor.GetDlgItem(IDC_VARDO_MULTITIMER_TYPE)->m_hWnd));
    }
    static std::vector<CString> StartStates(CVARDOMultiTimerDlg& editor) {
        CComboBox& combo = Combo(editor, IDC_VARDO_MULTITIMER_START_STATUS);
        std::vector<CString> texts;
        for (int index = 0; index < combo.GetCount(); ++index) {
            CString text;
            combo.GetLBText(index, text);
            texts.push_back(text);
        }
        return texts;
    }
    // Looks the entry up by its ID at each call instead of using the entry pointer, so the checks
    // see what is stored at that moment. The instruction must be a multi timer, as the cast is
    // dereferenced directly.
    CVARDOMultiTimerInstruction& Kept() {
        return *dynamic_cast<CVARDOMultiTimerInstruction*>(Stored("50")->GetInstruction());
    }

    CVARDOWorkTableEntry* entry = nullptr;
};

TEST_F(MultiTimerEditor, T1TakesUpTo65536AndAFurtherDigitIsPromptedAndRemoved) {
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOMultiTimerDlg& editor = Editor(page);
        CWnd* t1 = editor.GetDlgItem(IDC_VARDO_MULTITIMER_T1);
        t1->SetWindowText("65536");
        // The answer has to be in place before the key click further down: the click returns only
        // when the prompt has been closed, which the IDCANCEL does.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND message) {
            EXPECT_NE(devicedoc::MessageText(message).find("T1: 655361"), std::string::npos)
                << devicedoc::MessageText(message);
            ::SendMessage(message, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
        });
        t1->SetFocus();
        // The caret goes behind the fifth digit, so the typed 1 turns 65536 into 655361, the
        // number that the prompt must name.
        static_cast<CEdit*>(t1)->SetSel(5, 5);
        QTest::keyClick(afxwin::testing::WidgetOf(t1->m_hWnd), '1');
        CString shown;
        t1->GetWindowText(shown);
        EXPECT_EQ(shown, "65536") << "the digit is removed again";
        // CheckDlgButton sends no BN_CLICKED, so the message on the next line tells the editor of
        // the change. T2 must be a reference before 70000 goes in, because the test expects no
        // second prompt.
        editor.CheckDlgButton(IDC_VARDO_MULTITIMER_T2_VALUE, BST_UNCHECKED);
        editor.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_MULTITIMER_T2_REFERENCE, BN_CLICKED), 0);
        editor.GetDlgItem(IDC_VARDO_MULTITIMER_T2)->SetWindowText("70000");
        EXPECT_TRUE(editor.GetDlgItem(IDC_VARDO_MULTITIMER_T2_CHOOSE)->IsWindowEnabled());
        Screenshot(sheet->m_hWnd, "CVARDOMultiTimerDlg");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Kept().GetTime1(), "65536");
    EXPECT_EQ(Kept().GetTime2(), "70000") << "a reference takes any number";
    EXPECT_TRUE(Kept().IsTime2Id());
}

TEST_F(MultiTimerEditor, AStoredValueTimeAboveTheLimitIsPromptedAndShortenedOnOpening) {
    auto* timer = dynamic_cast<CVARDOMultiTimerInstruction*>(entry->GetInstruction());
    timer->SetTime1("70000");
    // The limit is for times given as values. Marked as an ID, the same 70000 would be a
    // reference, which takes any number.
    timer->SetTime1IsId(false);
    bool prompted = false;
    // Announced before Edit, because the prompt appears while the editor opens and thus before the
    // callback runs. The flag lets the callback prove that order.
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND message) {
        prompted = true;
        EXPECT_NE(devicedoc::MessageText(message).find("T1: 70000"), std::string::npos)
            << devicedoc::MessageText(message);
        ::SendMessage(message, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    });
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        EXPECT_TRUE(prompted) << "the prompt comes as the editor opens";
        CString shown;
        Editor(page).GetDlgItem(IDC_VARDO_MULTITIMER_T1)->GetWindowText(shown);
        // The last digit is cut off, so 70000 becomes 7000; the number is not lowered to the limit
        // of 65536.
        EXPECT_EQ(shown, "7000");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Kept().GetTime1(), "7000");
}

TEST_F(MultiTimerEditor, DirektIsOfferedForTheStartAndStopDelayWithoutADeviceOrFromFirmware2405) {
    // Each row gives the firmware, the index in the type list and whether "Direkt" is expected.
    // For type 2 the firmware versions 2404 and 2405 lie on either side of the limit; types 1 and
    // 3 expect no "Direkt".
    const struct {
        bool connected;
        int firmware;
        int type;
        bool direct;
    } cases[] = {
        {false, 0, 2, true}, {true, 2405, 2, true}, {true, 2404, 2, false}, {false, 0, 1, false}, {false, 0, 3, false}};
    for (const auto& c : cases) {
        if (c.connected && !doc.IsDeviceConnected())
            ASSERT_TRUE(Connect());
        programView->ConnectedUnit().m_nFirmwareVersion = c.firmware;
        Edit(Stored("50"), [&](CVARDOInputMainPropPage& page) {
            CVARDOMultiTimerDlg& editor = Editor(page);
            ChooseType(editor, c.type);
            const std::vector<CString> states = StartStates(editor);
            ASSERT_GE(states.size(), 2u);
            // Two start states are there for each of these types and "Direkt" is the third, so the
            // length of the list tells whether it is offered.
            EXPECT_EQ(states.size(), c.direct ? 3u : 2u) << "type " << c.type << " firmware " << c.firmware;
            // The pictures are numbered in the order of the type list: type 2 has 394 + 2 = 396.
            EXPECT_EQ(editor.GetPictureId(), 394u + static_cast<UINT>(c.type));
            // Cancel rather than OK, so the type chosen here is not stored for the next row.
            sheet->PressButton(PSBTN_CANCEL);
        });
    }
}

TEST_F(MultiTimerEditor, TheStartStatusStaysWhileTheNewTypeOffersItElseItBecomesAus) {
    auto& instruction = *dynamic_cast<CVARDOMultiTimerInstruction*>(entry->GetInstruction());
    instruction.SetType("DEF_STARTSTOP_DELAYED");
    instruction.SetStartStatus("DEF_DIRECT");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOMultiTimerDlg& editor = Editor(page);
        EXPECT_EQ(Combo(editor, IDC_VARDO_MULTITIMER_START_STATUS).GetCurSel(), 2) << "Direkt as stored";
        ChooseType(editor, 2);
        EXPECT_EQ(Combo(editor, IDC_VARDO_MULTITIMER_START_STATUS).GetCurSel(), 2) << "still offered, still chosen";
        // Type 0 has no "Direkt", so the index 2 selected until now no longer exists and the
        // selection falls back to 1. After OK the instruction must hold DEF_OFF, not the
        // DEF_DIRECT it was opened with.
        ChooseType(editor, 0);
        EXPECT_EQ(Combo(editor, IDC_VARDO_MULTITIMER_START_STATUS).GetCurSel(), 1) << "Aus";
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Kept().GetType(), "DEF_START_DELAYED");
    EXPECT_EQ(Kept().GetStartStatus(), "DEF_OFF") << "the list and the instruction agree";
}

TEST_F(MultiTimerEditor, ASignalChosenFromTheConstantsKeepsItsName) {
    HoldConstants();
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CVARDOMultiTimerDlg& editor = Editor(page);
        // Sets up the answer to the choice that the next message opens; the constant 65101 is
        // picked there, and its ID must then stand in the signal field.
        ExpectChoice("", "65101");
        editor.SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_MULTITIMER_SIGNAL_NAME, BN_CLICKED), 0);
        CString id;
        editor.GetDlgItem(IDC_VARDO_MULTITIMER_SIGNAL_ID)->GetWindowText(id);
        EXPECT_EQ(id, "65101");
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Kept().GetSignalId(), "65101");
    EXPECT_EQ(Kept().GetSignalName(), "K1") << "no program entry, and yet its name stays after OK";
}

} // namespace
