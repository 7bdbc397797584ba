// The PID controller's extended settings, opened from the editor's "Erw. Einstell.": the values
// shown from the instruction and written back on OK, the enabling of the monitoring groups and
// the anti-seize fields, the range checks, and the templates of PID_Templates.xml in the test's
// own data folder: applied to the copy, and saved as a new template with what the dialog shows.
#include "EditorHost.h"

#include "AppTestSupport.h"

#include "afxwin/controls/CComboBox.h"
#include "afxwin/dialogs/DialogNavigation.h"
#include "app/core/CVARDOFilePathParts.h"
#include "app/model/instructions/NYXPIDInstruction.h"
#include "app/sidefiles/NYXPIDInstructionTemplates.h"
#include "app/core/Vocabulary.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/NYXPIDControllerDlg.h"
#include "app/ui/dialogs/instructions/NYXPIDExtendedSettingsDlg.h"
#include "zukcommon/CFileUtility.h"

#include <cstdlib>
#include <fstream>
#include <memory>

namespace {

using editorhost::EditorHost;

// XDG_DATA_HOME pointed at a folder of the test's own while it lives.
class ScopedDataHome {
public:
    explicit ScopedDataHome(const std::string& folder) {
        // The value is copied into a string, because the pointer from getenv need not stay valid
        // once setenv changes the variable.
        if (const char* previous = std::getenv("XDG_DATA_HOME"))
            m_previous = std::make_unique<std::string>(previous);
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    // Puts the environment back as it was. A variable that did not exist is removed again, not
    // left behind as an empty one.
    ~ScopedDataHome() {
        if (m_previous)
            ::setenv("XDG_DATA_HOME", m_previous->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

private:
    // Null means the variable was not set at all, which differs from a variable set to an empty
    // text.
    std::unique_ptr<std::string> m_previous;
};

// Tests the extended settings in two ways. RunDialog shows the dialog on a bare instruction and
// returns the edited copy, while OpenFromEditor goes through the editor in the sheet, for tests of
// what the editor takes over. In both, the steps inside the dialog run in a callback registered
// with the responder before the dialog opens. The templates file lies in a temporary folder, so
// each test starts without templates.
class PidExtendedSettings : public EditorHost {
protected:
    void SetUp() override {
        EditorHost::SetUp();
        entry = AddEntry("DEF_PID_CONTROL", "60", "Regler");
        // Type 2 is "Analog" in the editor's list, a type under which the button for the extended
        // settings is enabled.
        Pid(entry).SetControllerType(2);
    }
    static NYXPIDInstruction& Pid(CVARDOWorkTableEntry* of) {
        return *dynamic_cast<NYXPIDInstruction*>(of->GetInstruction());
    }
    static CString Text(HWND dialog, int id) {
        CString text;
        CWnd::FromHandle(::GetDlgItem(dialog, id))->GetWindowText(text);
        return text;
    }
    static void SetText(HWND dialog, int id, const char* text) {
        CWnd::FromHandle(::GetDlgItem(dialog, id))->SetWindowText(text);
    }
    static bool Enabled(HWND dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE; }
    static bool Checked(HWND dialog, int id) { return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
    // BM_CLICK makes the control act as if pressed: a check box toggles itself and then notifies
    // the dialog. Two clicks therefore restore the first state.
    static void Click(HWND dialog, int id) { ::SendMessage(::GetDlgItem(dialog, id), BM_CLICK, 0, 0); }
    // Sends the dialog the notification alone, without touching the control. That suits push
    // buttons, OK and Cancel, but would leave a check box unchanged.
    static void Command(HWND dialog, int id) { ::SendMessage(dialog, WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); }
    // CB_SETCURSEL does not notify the dialog, so the notification follows by hand. The caller
    // names it because the lists here are driven by different ones: CBN_SELCHANGE for the
    // templates, CBN_SELENDOK for the look-back and anti-seize lists.
    static void Select(HWND dialog, int id, int index, UINT notification) {
        HWND list = ::GetDlgItem(dialog, id);
        ::SendMessage(list, CB_SETCURSEL, index, 0);
        ::SendMessage(dialog, WM_COMMAND, MAKELONG(id, notification), reinterpret_cast<LPARAM>(list));
    }
    // The dialog on `instruction` alone; `drive` runs while it is up. The copy after IDOK.
    std::unique_ptr<NYXPIDInstruction> RunDialog(const NYXPIDInstruction& instruction,
                                                 const std::function<void(HWND)>& drive) {
        NYXPIDExtendedSettingsDlg dialog(instruction);
        // Must be registered before DoModal, which returns only after `drive` has closed the
        // dialog.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, drive);
        // Anything but OK gives null, which is how the tests recognise a cancelled dialog.
        if (dialog.DoModal() != IDOK)
            return nullptr;
        // TakeInstruction hands the copy over to the caller, so the smart pointer frees it and it
        // outlives the dialog.
        return std::unique_ptr<NYXPIDInstruction>(dialog.TakeInstruction());
    }
    // "Erw. Einstell." of the editor on the open sheet, with `drive` for the dialog.
    void OpenFromEditor(NYXPIDControllerDlg& editor, const std::function<void(HWND)>& drive) {
        responder.ExpectDriven(afxwin::ModalKind::Dialog, drive);
        CWnd* button = editor.GetDlgItem(IDC_NYX_PID_EXTENDED);
        // Returns only when the dialog has been closed, so a test can check the editor's fields
        // directly after OpenFromEditor.
        editor.SendMessage(WM_COMMAND, MAKELONG(IDC_NYX_PID_EXTENDED, BN_CLICKED),
                           reinterpret_cast<LPARAM>(button->m_hWnd));
    }
    // The name dialog of "neue Vorlage", answered with OK.
    void ExpectTemplateName(const char* name, const char* description) {
        // The callback runs after this function has returned, so the two text pointers are
        // captured by value; references to the parameters would dangle. The texts themselves must
        // live until then, as string literals do.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [=](HWND names) {
            SetText(names, IDC_NYX_NEW_PID_TEMPLATE_NAME, name);
            SetText(names, IDC_NYX_NEW_PID_TEMPLATE_DESCRIPTION, description);
            Screenshot(names, "NYX_NEW_PID_Template");
            Command(names, IDOK);
        });
    }

    // Must stand before dataHome, which is initialised from its path. Destruction runs the other
    // way round, so the environment is restored before the folder object goes. Both exist before
    // SetUp runs.
    apptest::TempFolder data{"pid_templates"};
    ScopedDataHome dataHome{data.Path()};
    CVARDOWorkTableEntry* entry = nullptr;
};

TEST_F(PidExtendedSettings, TheLookBackListShowsTheStoredCyclesWithinItsRangeAndOkStoresTheShownEntry) {
    // The list covers 2 to 11. Stored values inside it are shown as they are, 0 is raised to "2"
    // and 40 is lowered to "11".
    const struct {
        int stored;
        const char* shown;
    } cases[] = {{0, "2"}, {2, "2"}, {7, "7"}, {11, "11"}, {40, "11"}};
    for (const auto& c : cases) {
        NYXPIDInstruction pid;
        pid.SetLookback(c.stored);
        pid.SetLookahead(37);
        std::unique_ptr<NYXPIDInstruction> kept = RunDialog(pid, [&](HWND dialog) {
            EXPECT_EQ(Text(dialog, IDC_NYX_PIDX_LOOKBACK), c.shown) << c.stored;
            EXPECT_EQ(Text(dialog, IDC_NYX_PIDX_LOOKAHEAD), "37");
            Command(dialog, IDOK);
        });
        ASSERT_NE(kept, nullptr);
        // OK stores the entry shown, not the old value: an instruction with 40 comes back with 11
        // even though nobody touched the list.
        EXPECT_EQ(kept->GetLookback(), std::atoi(c.shown)) << c.stored;
    }
    NYXPIDInstruction pid;
    std::unique_ptr<NYXPIDInstruction> kept = RunDialog(pid, [&](HWND dialog) {
        // The list begins at 2, so position 3 is the entry "5".
        Select(dialog, IDC_NYX_PIDX_LOOKBACK, 3, CBN_SELENDOK);
        SetText(dialog, IDC_NYX_PIDX_LOOKAHEAD, "12 Zehntel");
        Command(dialog, IDOK);
    });
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetLookback(), 5);
    EXPECT_EQ(kept->GetLookahead(), 12) << "the leading number of the text";
}

// "Unterschreitung Minimum" keeps its crosswise binding: its "Max. Ventilposition" holds the
// ...TOMIN flag, while in "Überschreitung Maximum" "Min." holds it.
TEST_F(PidExtendedSettings, TheMonitoringGroupsAllowOneValvePositionAndKeepTheirBinding) {
    NYXPIDInstruction pid;
    // Only the maximum monitoring is on at the start. The minimum group and the anti-seize fields
    // are therefore expected disabled, and each is enabled later by its own switch.
    pid.SetMaxSecurityCheckOn(true);
    pid.SetAntiRustType(0);
    std::unique_ptr<NYXPIDInstruction> kept = RunDialog(pid, [&](HWND dialog) {
        EXPECT_TRUE(Enabled(dialog, IDC_NYX_PIDX_MAX_ANCILLARY_OFF));
        for (int id :
             {IDC_NYX_PIDX_MIN_ANCILLARY_OFF, IDC_NYX_PIDX_MIN_MAX_POS, IDC_NYX_PIDX_MIN_MIN_POS,
              IDC_NYX_PIDX_ANTI_RUST_PROTECTION, IDC_NYX_PIDX_ANTI_RUST_RUN_TIME, IDC_NYX_PIDX_OFF_AND_IDLE_POS})
            EXPECT_FALSE(Enabled(dialog, id)) << id;
        EXPECT_EQ(Text(dialog, IDC_NYX_PIDX_ANTI_RUST_TYPE), "Aus");

        // Three clicks on "Min." in this group: on blocks the other position, off frees it, and on
        // again leaves the state that OK stores.
        Click(dialog, IDC_NYX_PIDX_MAX_MIN_POS);
        EXPECT_FALSE(Enabled(dialog, IDC_NYX_PIDX_MAX_MAX_POS)) << "one position per group";
        Click(dialog, IDC_NYX_PIDX_MAX_MIN_POS);
        EXPECT_TRUE(Enabled(dialog, IDC_NYX_PIDX_MAX_MAX_POS));
        Click(dialog, IDC_NYX_PIDX_MAX_MIN_POS);

        Click(dialog, IDC_NYX_PIDX_MIN_CHECK);
        EXPECT_TRUE(Enabled(dialog, IDC_NYX_PIDX_MIN_ANCILLARY_OFF));
        // Tries both positions of the minimum group in turn. The first is cleared before the
        // second is clicked, because a checked position disables the other; "Max." is the one left
        // checked for OK.
        Click(dialog, IDC_NYX_PIDX_MIN_MIN_POS);
        EXPECT_FALSE(Enabled(dialog, IDC_NYX_PIDX_MIN_MAX_POS));
        Click(dialog, IDC_NYX_PIDX_MIN_MIN_POS);
        Click(dialog, IDC_NYX_PIDX_MIN_MAX_POS);
        EXPECT_FALSE(Enabled(dialog, IDC_NYX_PIDX_MIN_MIN_POS));

        Click(dialog, IDC_NYX_PIDX_DRIVE_TO_OFF);
        EXPECT_TRUE(Enabled(dialog, IDC_NYX_PIDX_OFF_AND_IDLE_POS));
        // Looks the entry up by its text, so the test does not depend on its position. The -1
        // starts the search at the top of the list, and a missing text gives CB_ERR, which the
        // check below catches.
        const int moveBoth =
            static_cast<int>(::SendMessage(::GetDlgItem(dialog, IDC_NYX_PIDX_ANTI_RUST_TYPE), CB_FINDSTRINGEXACT, -1,
                                           reinterpret_cast<LPARAM>("Ventil und Hilfsaggregat bewegen")));
        ASSERT_GE(moveBoth, 0);
        Select(dialog, IDC_NYX_PIDX_ANTI_RUST_TYPE, moveBoth, CBN_SELENDOK);
        EXPECT_TRUE(Enabled(dialog, IDC_NYX_PIDX_ANTI_RUST_PROTECTION));
        EXPECT_TRUE(Enabled(dialog, IDC_NYX_PIDX_ANTI_RUST_RUN_TIME));
        Screenshot(dialog, "NYXPIDExtendedSettingsDlg");
        Command(dialog, IDOK);
    });
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->IsMaxSecuritySetPointToMin());
    EXPECT_FALSE(kept->IsMaxSecuritySetPointToMax());
    EXPECT_TRUE(kept->IsMinSecurityCheckOn());
    EXPECT_TRUE(kept->IsMinSecuritySetPointToMin()) << "\"Max. Ventilposition\" of the minimum group";
    EXPECT_FALSE(kept->IsMinSecuritySetPointToMax());
    EXPECT_TRUE(kept->IsDriveToOffAndIdlePos());
    // The number stored for the entry selected by its text above.
    EXPECT_EQ(kept->GetAntiRustType(), 3);
}

TEST_F(PidExtendedSettings, AValueOutOfItsRangeKeepsTheDialogOpenOnThePromptAndCancelKeepsTheInstruction) {
    NYXPIDInstruction pid;
    pid.SetPositionFeedbackId(31);
    std::unique_ptr<NYXPIDInstruction> kept = RunDialog(pid, [&](HWND dialog) {
        // One step at a time through two range checks: 70000 lies above 65535 and is refused. Each
        // refusal needs its own registered message box before OK is sent.
        SetText(dialog, IDC_NYX_PIDX_POSITION_FEEDBACK, "70000");
        responder.ExpectMessageBox(IDOK, "zwischen 0 und 65535");
        Command(dialog, IDOK);
        ASSERT_NE(::IsWindow(dialog), FALSE);
        // The upper limit itself is accepted: the next OK gets past this field and stops at the
        // 601, one above the limit of 600.
        SetText(dialog, IDC_NYX_PIDX_POSITION_FEEDBACK, "65535");
        SetText(dialog, IDC_NYX_PIDX_OVERRUN_POS, "601");
        responder.ExpectMessageBox(IDOK, "zwischen 0 und 600");
        Command(dialog, IDOK);
        ASSERT_NE(::IsWindow(dialog), FALSE);
        Command(dialog, IDCANCEL);
    });
    EXPECT_EQ(kept, nullptr);
    // The dialog edits a copy, so the caller's instruction still has its 31 after two refused
    // attempts and a Cancel.
    EXPECT_EQ(pid.GetPositionFeedbackId(), 31);
}

TEST_F(PidExtendedSettings, AnAppliedTemplateKeepsTheTenIdsAndTheEditorShowsItsLimits) {
    {
        // Writes a templates file with one template before the sheet opens, at the path the dialog
        // itself reports. The block ends the template list's life, so the dialog can only get the
        // values from the file.
        NYXPIDInstructionTemplates templates;
        NYXPIDInstruction* floor = templates.AddNewTemplate();
        floor->SetName("Fussbodenheizung");
        floor->SetDescription("Langsam, mit Vorlauf");
        floor->SetPFactor(3.0);
        floor->SetMinSetPointValue(5.0);
        floor->SetMaxSetPointValue(70.0);
        floor->SetIntegralOffset(2.5);
        floor->SetOnPos(90.0);
        // 999 and 998 differ from the 31 and 12 set in the entry below, so an id taken over from
        // the template would be noticed.
        floor->SetPositionFeedbackId(999);
        floor->SetSetPointId(998);
        const CString path = NYXPIDExtendedSettingsDlg::GetTemplatesWritePath();
        // The templates file lies below the fresh temporary folder, so its directory is made
        // before saving.
        ASSERT_TRUE(zuk::CFileUtility::createDirectory(CVARDOFileSpec(path).Directory().GetString()));
        ASSERT_TRUE(templates.SaveToFile(path));
    }
    Pid(entry).SetSetPointId(12);
    Pid(entry).SetPositionFeedbackId(31);
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        auto& editor = EditorOf<NYXPIDControllerDlg>(page);
        OpenFromEditor(editor, [&](HWND dialog) {
            // With no template selected, applying only prompts. The umlauts are written as single
            // bytes, \xE4 and \xFC, the encoding in which the message is compared.
            responder.ExpectMessageBox(IDOK, "Bitte w\xE4hlen Sie zuerst eine g\xFCltige Vorlage");
            Command(dialog, IDC_NYX_PIDX_APPLY_TEMPLATE);
            Select(dialog, IDC_NYX_PIDX_TEMPLATES, 0, CBN_SELCHANGE);
            EXPECT_EQ(Text(dialog, IDC_NYX_PIDX_TEMPLATE_DESCRIPTION), "Langsam, mit Vorlauf");
            Command(dialog, IDC_NYX_PIDX_APPLY_TEMPLATE); // P and I are 0: no question
            EXPECT_EQ(Text(dialog, IDC_NYX_PIDX_P_FACTOR), "3");
            EXPECT_EQ(Text(dialog, IDC_NYX_PIDX_POSITION_FEEDBACK), "31");
            // A P factor other than 0 makes the next apply ask first. The typed 4 also differs
            // from the template's 3, so it shows whether "Nein" really left the values alone.
            SetText(dialog, IDC_NYX_PIDX_P_FACTOR, "4");
            // The literal is split because a hex escape takes every hex digit that follows: in one
            // piece, the "b" and "e" of the next word would become part of \xFC.
            responder.ExpectMessageBox(IDNO, "\xFC"
                                             "ber schrieben");
            Command(dialog, IDC_NYX_PIDX_APPLY_TEMPLATE);
            EXPECT_EQ(Text(dialog, IDC_NYX_PIDX_P_FACTOR), "4") << "\"Nein\" applies nothing";
            Command(dialog, IDOK);
        });
        // After OK in the dialog the editor shows the limits, offset and position of the template,
        // while the set point id stays the entry's 12.
        EXPECT_EQ(Text(editor.m_hWnd, IDC_NYX_PID_MIN_SET_POINT), "5");
        EXPECT_EQ(Text(editor.m_hWnd, IDC_NYX_PID_MAX_SET_POINT), "70");
        EXPECT_EQ(Text(editor.m_hWnd, IDC_NYX_PID_INTEGRAL_OFFSET), "2.5");
        EXPECT_EQ(Text(editor.m_hWnd, IDC_NYX_PID_ON_POS), "90");
        EXPECT_EQ(Text(editor.m_hWnd, IDC_NYX_PID_SET_POINT), "12");
        sheet->PressButtonOK();
    }));
    const NYXPIDInstruction& kept = Pid(Stored("60"));
    // 4 was typed over the template's 3 before OK, so the stored value is the dialog's last state
    // and not the template's.
    EXPECT_EQ(kept.GetPFactor(), 4.0);
    EXPECT_EQ(kept.GetMaxSetPointValue(), 70.0);
    EXPECT_EQ(kept.GetSetPointId(), 12);
    EXPECT_EQ(kept.GetPositionFeedbackId(), 31);
    EXPECT_EQ(kept.GetControllerType(), 2) << "the editor's type replaces the template's";
}

TEST_F(PidExtendedSettings, OkWithoutATemplateLeavesTheEditorsFieldsAndCancelLeavesTheEntry) {
    Pid(entry).SetMinSetPointValue(8.0);
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        auto& editor = EditorOf<NYXPIDControllerDlg>(page);
        OpenFromEditor(editor, [&](HWND dialog) {
            SetText(dialog, IDC_NYX_PIDX_I_FACTOR, "0.25");
            Command(dialog, IDCANCEL);
        });
        // Opens the dialog again in the same sheet. It starts from the editor's instruction, so
        // the 0.25 typed before Cancel must be gone.
        OpenFromEditor(editor, [&](HWND dialog) {
            EXPECT_EQ(Text(dialog, IDC_NYX_PIDX_I_FACTOR), "0") << "Cancel kept nothing";
            SetText(dialog, IDC_NYX_PIDX_D_FACTOR, "1.5");
            Command(dialog, IDOK);
        });
        // Typed after the dialog returned its instruction. The stored value was 8, so a 9 at the
        // end shows that the sheet's OK writes the editor's fields into the instruction that
        // replaced the old one.
        editor.SetDlgItemText(IDC_NYX_PID_MIN_SET_POINT, "9");
        sheet->PressButtonOK();
    }));
    const NYXPIDInstruction& kept = Pid(Stored("60"));
    EXPECT_EQ(kept.GetIFactor(), 0.0);
    EXPECT_EQ(kept.GetDFactor(), 1.5);
    EXPECT_EQ(kept.GetMinSetPointValue(), 9.0) << "the editor's field is written into the new instruction";
}

TEST_F(PidExtendedSettings, ANewTemplateHoldsTheTypedValuesInTheUsersDataFolder) {
    const CString path = NYXPIDExtendedSettingsDlg::GetTemplatesWritePath();
    // Find gives 0 only when the path begins with the test's folder. This stops the test before it
    // could write into the real data folder of whoever runs it.
    ASSERT_EQ(path.Find(data.Path().c_str()), 0) << path.GetString();
    NYXPIDInstruction pid;
    pid.SetPFactor(1.0);
    pid.SetStartStopId(44);
    std::unique_ptr<NYXPIDInstruction> kept = RunDialog(pid, [&](HWND dialog) {
        EXPECT_EQ(::SendMessage(::GetDlgItem(dialog, IDC_NYX_PIDX_TEMPLATES), CB_GETCOUNT, 0, 0), 0);
        // Typed but never accepted with OK. The instruction holds 1, so the 2.75 in the file can
        // only come from the control.
        SetText(dialog, IDC_NYX_PIDX_P_FACTOR, "2.75");
        // Registered before the command, since the name dialog opens while the command is still
        // being handled.
        ExpectTemplateName("Radiator", "Zwei Zeilen\r\nBeschreibung");
        Command(dialog, IDC_NYX_PIDX_NEW_TEMPLATE);
        // Cancel discards the settings but not the template, which was written to the file when
        // the new template was made.
        Command(dialog, IDCANCEL);
    });
    EXPECT_EQ(kept, nullptr);
    EXPECT_EQ(pid.GetPFactor(), 1.0);
    NYXPIDInstructionTemplates read;
    ASSERT_TRUE(read.OpenFromFile(path));
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read.GetAt(0)->GetName(), "Radiator");
    EXPECT_EQ(read.GetAt(0)->GetPFactor(), 2.75) << "the value typed since the dialog opened";
    // The start/stop id is not typed anywhere in this test, so the template takes it from the
    // dialog's copy of the instruction.
    EXPECT_EQ(read.GetAt(0)->GetStartStopId(), 44);
    // Asked only now, when the file exists in the user's folder.
    EXPECT_EQ(NYXPIDExtendedSettingsDlg::GetTemplatesReadPath(), path) << "read from where it was written";
}

TEST_F(PidExtendedSettings, ATemplatesFileThatCannotBeWrittenIsReported) {
    // Cutting the 18 characters of "/PID_Templates.xml" off the end leaves the folder, so the test
    // relies on exactly that file name.
    const CString path = NYXPIDExtendedSettingsDlg::GetTemplatesWritePath();
    // A file where the program's data folder should be: no folder can be made there.
    const CString folder = path.Left(path.GetLength() - static_cast<int>(std::strlen("/PID_Templates.xml")));
    // The stream is a temporary that closes at the end of the statement, so the file is on disk
    // before the dialog opens.
    std::ofstream(folder.GetString()) << "kein Ordner";
    NYXPIDInstruction pid;
    RunDialog(pid, [&](HWND dialog) {
        // The name dialog comes first and the message second, because saving starts only after a
        // name was given. The message must contain the full path.
        ExpectTemplateName("Radiator", "");
        responder.ExpectMessageBox(IDOK, "nicht in die Datei " + std::string(path.GetString()));
        Command(dialog, IDC_NYX_PIDX_NEW_TEMPLATE);
        Command(dialog, IDCANCEL);
    });
}

// Once the copy was handed over there is nothing to save: the message of the string table.
TEST_F(PidExtendedSettings, ANewTemplateWithoutACopySaysInvalidData) {
    NYXPIDInstruction pid;
    NYXPIDExtendedSettingsDlg dialog(pid);
    // Takes the copy away before the dialog is shown and keeps it in a smart pointer that frees
    // it. The dialog then runs without an instruction.
    std::unique_ptr<NYXPIDInstruction> handedOver(dialog.TakeInstruction());
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND shown) {
        // No name dialog is registered here: the message is expected in its place.
        responder.ExpectMessageBox(IDOK, std::string(vardo::LoadText(36381).GetString()));
        Command(shown, IDC_NYX_PIDX_NEW_TEMPLATE);
        Command(shown, IDCANCEL);
    });
    dialog.DoModal();
    // Pins the wording itself, since the expectation above compares the message with the same
    // string table it is loaded from.
    EXPECT_EQ(vardo::LoadText(36381), "Invalid data");
}

} // namespace
