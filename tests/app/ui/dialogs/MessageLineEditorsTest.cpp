// The send-data and system-monitoring editors in the element sheet: the stored line selected
// without regard to case, a choice stored as its code, and a line they do not offer kept.
#include "EditorHost.h"

#include "afxwin/controls/CComboBox.h"
#include "app/model/instructions/CVARDOSendDataInstruction.h"
#include "app/model/instructions/CVARDOSystemMonitoringInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/instructions/CVARDOSendDataDlg.h"
#include "app/ui/dialogs/instructions/CVARDOSystemMonitoringDlg.h"

namespace {

using editorhost::EditorHost;

// The two values that tell one run from the other. typeName creates the entry through AddEntry;
// screenshot names the picture and also the test instance, so it has to stay unique and hold only
// letters, digits and underscores.
struct LineEditorKind {
    const char* typeName;
    const char* screenshot;
};

class MessageLineEditors : public EditorHost, public ::testing::WithParamInterface<LineEditorKind> {
protected:
    // Goes through the instruction base class, so the same tests serve both editors; the entry
    // passed in must hold an instruction.
    static CVARDOBaseInstruction& Line(CVARDOWorkTableEntry* of) {
        return *dynamic_cast<CVARDOBaseInstruction*>(of->GetInstruction());
    }
    static CComboBox& Lines(CVARDOInputMainPropPage& page) {
        return *dynamic_cast<CComboBox*>(page.GetEditorWindow()->GetDlgItem(IDC_VARDO_MESSAGE_PROTOCOL));
    }
    static CString Shown(CVARDOInputMainPropPage& page) {
        CString text;
        Lines(page).GetWindowText(text);
        return text;
    }
    // CB_SETCURSEL sends no notification, so the CBN_SELCHANGE that a user's choice would bring is
    // sent by hand. SendMessage returns after the editor has handled it, which lets a test look at
    // the instruction right away.
    static void Choose(CVARDOInputMainPropPage& page, int index) {
        CComboBox& lines = Lines(page);
        lines.SetCurSel(index);
        page.GetEditorWindow()->SendMessage(WM_COMMAND, MAKELONG(IDC_VARDO_MESSAGE_PROTOCOL, CBN_SELCHANGE),
                                               reinterpret_cast<LPARAM>(lines.m_hWnd));
    }
};

TEST_P(MessageLineEditors, TheStoredLineIsSelectedWithoutRegardToCaseAndAChoiceIsStored) {
    CVARDOWorkTableEntry* entry = AddEntry(GetParam().typeName, "80", "Meldung");
    // The codes are compared without case, so def_email has to select index 1, E-Mail.
    Line(entry).SetProtocol("def_email");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        CComboBox& lines = Lines(page);
        // Asserted, since the loop below reads items 0 to 3.
        ASSERT_EQ(lines.GetCount(), 4) << "no SMS";
        const char* labels[] = {"Kein", "E-Mail", "TCP/IP", "Telefon"};
        for (int index = 0; index < 4; ++index) {
            CString label;
            lines.GetLBText(index, label);
            EXPECT_EQ(label, labels[index]);
        }
        EXPECT_EQ(Shown(page), "E-Mail");
        Screenshot(sheet->m_hWnd, GetParam().screenshot);
        Choose(page, 3);
        // Read from the page's entry while the sheet is still open; the check after Edit looks the
        // stored entry up again.
        EXPECT_EQ(Line(page.m_pEntry).GetProtocol(), "DEF_PHONE") << "stored at once";
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Line(Stored("80")).GetProtocol(), "DEF_PHONE");
}

TEST_P(MessageLineEditors, AnSmsLineShowsNoSelectionAndStays) {
    CVARDOWorkTableEntry* entry = AddEntry(GetParam().typeName, "81", "Meldung");
    Line(entry).SetProtocol("DEF_SMS");
    ASSERT_TRUE(Edit(entry, [&](CVARDOInputMainPropPage& page) {
        // None of the four items stands for DEF_SMS, so nothing is selected, and OK must not write
        // that empty selection back.
        EXPECT_EQ(Lines(page).GetCurSel(), CB_ERR);
        sheet->PressButtonOK();
    }));
    EXPECT_EQ(Line(Stored("81")).GetProtocol(), "DEF_SMS");
}

INSTANTIATE_TEST_SUITE_P(Editors, MessageLineEditors,
                         ::testing::Values(LineEditorKind{"DEF_MESSAGEONDATA", "CVARDOSendDataDlg"},
                                           LineEditorKind{"DEF_MESSAGEONWORKING", "CVARDOSystemMonitoringDlg"}),
                         [](const ::testing::TestParamInfo<LineEditorKind>& info) {
                             return std::string(info.param.screenshot);
                         });

} // namespace
