// The instruction template window and its external-reference dialog: the selection exported
// with its outside reference described and written to a template file that the template
// collection reads back; a failed write, a cancelled file choice and an empty name keep the window;
// a template file imported into a half-filled program with its input's address and its outside
// reference completed, then inserted; the type and unit choices of placeholder IDs; and the
// window made again by a language switch.
#include "DialogTestSupport.h"
#include "EditorHost.h"

#include "AppTestSupport.h"
#include "afxwin/resource/ResourceLoader.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOThresholdSwitchInstruction.h"
#include "app/programs/CVARDOReference.h"
#include "app/programs/CVARDOTemplate.h"
#include "app/programs/CVARDOTemplateCollection.h"
#include "app/programs/CVARDOWorkTableCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOInPlaceCombo.h"
#include "app/ui/dialogs/programs/CVARDOCommandsTemplateDlg.h"
#include "app/ui/dialogs/instructions/CVARDOExternalReferenceDlg.h"
#include "app/document/CVARDODrawObject.h"

#include <QAbstractScrollArea>
#include <QFileDialog>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using dialogtest::Enabled;
using dialogtest::Text;
using editorhost::EditorHost;

// Drives the template window and the external-reference dialog by sending them the messages their
// lists and buttons would send. In the first fixture a selection and Ctrl+T, or a template file,
// open the template window, which the program view holds in m_pCommandsTemplateDlg. Clicks on its
// button cells open modal dialogs that the responder answers, so each answer is registered before
// its click. After the window closes, the holder still has its object but with a null m_hWnd,
// which is what the tests check. The second fixture opens the external-reference dialog directly
// on entries with placeholder IDs.
constexpr int kPropertiesColumn = 6;
constexpr int kExternalColumn = 7;
// Counts in the external-reference dialog's list, whereas the two columns above belong to the
// template window's list.
constexpr int kDataPointColumn = 5;

// The button cell's click as the list reports it to `dialog`.
void ClickButtonCell(CWnd& dialog, CVARDOAssistantCtrl& list, int row, int column) {
    NMASSISTANTCTRL click{};
    click.hdr.hwndFrom = list.m_hWnd;
    // The ID is read from the list itself, so the helper serves both dialogs. SendMessage returns
    // only when whatever the click opened has closed again.
    click.hdr.idFrom = static_cast<UINT_PTR>(list.GetDlgCtrlID());
    click.hdr.code = ACN_BUTTONCLICKED;
    click.row = row;
    click.column = column;
    dialog.SendMessage(WM_NOTIFY, static_cast<WPARAM>(list.GetDlgCtrlID()), reinterpret_cast<LPARAM>(&click));
}

// An in-place edit of the cell ending with `text`, as the list reports it.
void EndEdit(CVARDOExternalReferenceDlg& dialog, int row, int column, const char* text) {
    // pszText is not const, so it points into this local copy. The copy lives long enough because
    // the message is sent and not posted.
    CString typed = text;
    NMLVDISPINFO info{};
    info.hdr.hwndFrom = dialog.GetListCtrl().m_hWnd;
    info.hdr.idFrom = IDC_VARDO_EXTERNAL_REFERENCE_LIST;
    info.hdr.code = LVN_ENDLABELEDIT;
    info.item.iItem = row;
    info.item.iSubItem = column;
    info.item.pszText = const_cast<LPSTR>(typed.GetString());
    // The raw text goes into the cell before the message, so the dialog finds the cell already
    // filled when it handles the end of the edit.
    dialog.GetListCtrl().SetItemText(row, column, text);
    dialog.SendMessage(WMU_ASSISTANT_ENDEDIT, IDC_VARDO_EXTERNAL_REFERENCE_LIST, reinterpret_cast<LPARAM>(&info));
}

CVARDOExternalReferenceDlg& References(HWND window) {
    return *dynamic_cast<CVARDOExternalReferenceDlg*>(CWnd::FromHandlePermanent(window));
}

// As a click sends it: from the button's own window.
void Command(HWND window, int id) {
    ::SendMessage(window, WM_COMMAND, MAKELONG(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
}

// The first `count` column headings of `list`.
std::vector<std::string> Headings(CVARDOAssistantCtrl& list, int count) {
    std::vector<std::string> headings;
    for (int column = 0; column < count; ++column) {
        // GetColumn copies the heading into this buffer, which holds 63 characters and the
        // terminator.
        char heading[64] = {};
        LVCOLUMN item{};
        item.mask = LVCF_TEXT;
        item.pszText = heading;
        item.cchTextMax = sizeof heading;
        list.GetColumn(column, &item);
        headings.emplace_back(heading);
    }
    return headings;
}

// Works with programs made through the view. A test calls NewProgram before it places boxes, since
// SetUp leaves no program behind.
class CommandsTemplate : public EditorHost {
protected:
    // The programs come with their tabs, as the user makes them.
    void SetUp() override {
        EditorHost::SetUp();
        // The base fixture's program was added without a tab. It is removed, and the pointer is
        // cleared so that nothing reaches a program no longer in the collection.
        programView->GetWorkTableCollection()->RemoveAllPrograms();
        program = nullptr;
    }
    void NewProgram(const char* position) {
        CString text = position;
        // A failed ASSERT leaves only this helper; the calling test goes on and reports its own
        // failures.
        ASSERT_TRUE(programView->CreateProgram(text, TRUE));
    }
    CVARDOWorkTableEntry* EntryOf(CVARDODrawObject* box) {
        // A drawn box and its entry are tied by the table ID alone, so the entry is looked up by
        // the box's ID.
        return programView->GetWorkTableCollection()->getEntryWithTableId(box->GetTableId());
    }
    // A box of `type` in cell `cell` of the current program.
    CVARDODrawObject* Box(const char* type, int cell) {
        CVARDODrawObject* box = programView->CreateNewInputWithTypeInRect(type, cell, TRUE);
        // A failure is reported here but the null is still returned, which is why Relay tests the
        // box before using it.
        EXPECT_NE(box, nullptr) << type << " " << cell;
        return box;
    }
    // A relay switching on no command whose upper border, with `referred`, is that entry's value.
    CVARDODrawObject* Relay(int cell, CVARDODrawObject* referred = nullptr) {
        CVARDODrawObject* box = Box("DEF_SWITCH", cell);
        if (box == nullptr)
            return nullptr;
        EntryOf(box)->SetAddress("0");
        if (referred != nullptr) {
            auto* relay = dynamic_cast<CVARDOThresholdSwitchInstruction*>(EntryOf(box)->GetInstruction());
            relay->SetUpperLimit(1);
            relay->SetUpperAddress(1);
            relay->SetUpperValue(0);
            // The reference is kept as the other box's table ID. Whether that box is also in the
            // selection decides if the template treats the reference as an inner or an outside
            // one.
            relay->SetUpperId(referred->GetTableId());
        }
        return box;
    }
    // Needs a window opened earlier. A language switch puts a new object in its place, so a
    // reference obtained before the switch must not be used after it.
    CVARDOCommandsTemplateDlg& Window() { return *programView->m_pCommandsTemplateDlg; }
    // Column "Externe ID's" of every row.
    std::vector<std::string> Marks() {
        // "OK" stands for a row with nothing left to complete, "..." for one whose cell must still
        // be clicked and filled in.
        std::vector<std::string> marks;
        CVARDOAssistantCtrl& list = Window().GetListCtrl();
        for (int row = 0; row < list.GetItemCount(); ++row)
            marks.push_back(std::string(list.GetItemText(row, kExternalColumn)));
        return marks;
    }
    // The next message dialog must say `text`; it is closed with its one button.
    void ExpectMessage(const CString& text) {
        // The text is captured by value because the answer runs after this helper has returned.
        // The counter lets a test prove that the message really appeared.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [this, text](HWND box) {
            EXPECT_EQ(Text(box, IDC_VARDO_MESSAGE_TEXT), text);
            ++messagesShown;
            Command(box, IDCANCEL);
        });
    }
    // The next file dialog takes `path` and is confirmed, or is cancelled for an empty path.
    void ChooseFile(const std::string& path) {
        responder.ExpectDriven(afxwin::ModalKind::FileDialog, [path](HWND h) {
            // The handle leads to a client widget, so the search for the QFileDialog starts at
            // that widget's top-level window.
            auto* dialog = afxwin::testing::ClientWidgetOf(h)->window()->findChild<QFileDialog*>();
            ASSERT_NE(dialog, nullptr);
            if (path.empty()) {
                QMetaObject::invokeMethod(dialog, "reject");
                return;
            }
            dialog->selectFile(QString::fromStdString(path));
            // QFileDialog declares accept as protected, so it is invoked by name through the
            // meta-object. The path must be selected before that.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
    // Program 1 holds the relay "outside" at cell 0; the template is cut from the boxes at the
    // given cells of its second row.
    void MakeSelectionTemplate(const std::vector<CVARDODrawObject*>& selection) {
        for (CVARDODrawObject* box : selection)
            programView->Select(box, TRUE);
        // Ctrl+T, through the program's accelerators as the main frame loads them.
        windows.frame->m_hAccelTable = LoadAccelerators(AfxGetResourceHandle(), 128);
        // The key goes to the view's widget, and the view takes the focus first so that the
        // shortcut reaches the program with the selected boxes.
        programView->SetFocus();
        QTest::keyClick(afxwin::testing::WidgetOf(programView->m_hWnd), Qt::Key_T, Qt::ControlModifier);
        ASSERT_NE(programView->m_pCommandsTemplateDlg, nullptr);
        ASSERT_TRUE(::IsWindowVisible(Window().m_hWnd));
    }

    apptest::TempFolder folder{"commands_template"};
    int messagesShown = 0;
};

TEST_F(CommandsTemplate, TheExportWindowHasTheOutsideReferenceDescribedAndWritesTheTemplate) {
    NewProgram("1");
    CVARDODrawObject* outside = Relay(0);
    CVARDODrawObject* first = Relay(8);
    CVARDODrawObject* inner = Relay(9, first);
    // The relay at cell 9 reads the one at cell 8, and both are selected, so its reference stays
    // inside the template. This one reads the relay at cell 0, which is not selected, and that
    // gives the marks "OK", "OK", "...".
    CVARDODrawObject* outer = Relay(10, outside);
    const CString outsideId = outside->GetTableId();
    MakeSelectionTemplate({first, inner, outer});
    CVARDOCommandsTemplateDlg& window = Window();
    EXPECT_EQ(window.GetExportMode(), CVARDOCommandsTemplateDlg::kExport);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"OK", "OK", "..."}));
    EXPECT_EQ(window.GetListCtrl().GetItemText(2, kPropertiesColumn), "...");
    EXPECT_EQ(Text(window.m_hWnd, IDC_VARDO_COMMANDS_TEMPLATE_NAME), "Anweisungsvorlage_NN");
    EXPECT_EQ(window.GetTemplate()->GetName(), "Anweisungsvorlage_NN");
    EXPECT_TRUE(Enabled(window.m_hWnd, IDC_VARDO_COMMANDS_TEMPLATE_NAME));
    EXPECT_EQ(Text(window.m_hWnd, IDC_VARDO_COMMANDS_TEMPLATE_HINT), vardo::LoadText(IDS_VARDO_TEMPLATE_EXPORT_HINT));
    EXPECT_FALSE(Enabled(window.m_hWnd, IDOK)) << "the outside reference is not described";
    Screenshot(window.m_hWnd, "CVARDOCommandsTemplateDlg-export");

    // Describing: OK only once name, type, unit and description are all there; the row's
    // properties show the outside entry.
    const CString relayType = app.GetTypeFromDefinedCommandType("DEF_SWITCH");
    // An ASSERT inside the answer leaves only the lambda. The flag is set near its end, so the
    // test notices when the steps broke off early or never ran.
    bool described = false;
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        CVARDOExternalReferenceDlg& references = References(dialog);
        CVARDOAssistantCtrl& list = references.GetListCtrl();
        CString caption;
        references.GetWindowText(caption);
        EXPECT_EQ(caption, "Beschreibung der externen ID's");
        ASSERT_EQ(list.GetItemCount(), 1);
        EXPECT_EQ(list.GetItemText(0, 1), outsideId);
        EXPECT_EQ(list.GetItemText(0, kDataPointColumn), "...");
        CVARDOReference* reference = references.GetEntry()->GetExternalReferenceAt(0);
        ASSERT_NE(reference, nullptr);
        // The editable cells are emptied first, so the OK button is judged from a known start
        // whatever the dialog had filled in. Column 5 is skipped because it is the button cell.
        for (int column : {2, 3, 4, 6})
            EndEdit(references, 0, column, "");
        EXPECT_FALSE(Enabled(dialog, IDOK));
        EndEdit(references, 0, 2, "  Kessel ");
        // The cell takes the displayed type text, while the reference stores the DEF_ name, as the
        // check below shows. Surrounding blanks are trimmed too: "  Kessel " is stored as
        // "Kessel".
        EndEdit(references, 0, 3, relayType);
        EndEdit(references, 0, 4, " I/O");
        EXPECT_FALSE(Enabled(dialog, IDOK)) << "no description yet";
        EndEdit(references, 0, 6, " Freigabe des Kessels ");
        EXPECT_TRUE(Enabled(dialog, IDOK));
        EXPECT_EQ(reference->GetName(), "Kessel");
        EXPECT_EQ(reference->GetType(), "DEF_SWITCH");
        EXPECT_EQ(reference->GetUnit(), "I/O");
        EXPECT_EQ(reference->GetDescription(), "Freigabe des Kessels");
        // The button cell opens the property sheet of the entry outside the selection, recognised
        // by its table ID on the first page.
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND properties) {
            auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(properties));
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(std::string(dynamic_cast<CVARDOInputMainPropPage*>(sheet->GetPage(0))->m_strTableId),
                      std::string(outsideId));
            Command(properties, IDCANCEL);
        });
        ClickButtonCell(references, list, 0, kDataPointColumn);
        Screenshot(dialog, "CVARDOExternalReferenceDlg-describing");
        described = true;
        Command(dialog, IDOK);
    });
    ClickButtonCell(window, window.GetListCtrl(), 2, kExternalColumn);
    ASSERT_TRUE(described);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"OK", "OK", "OK"}));
    EXPECT_TRUE(Enabled(window.m_hWnd, IDOK));

    // An empty name is refused; a cancelled file choice and a failed write keep the window.
    window.SetDlgItemText(IDC_VARDO_COMMANDS_TEMPLATE_NAME, "");
    // Answered here and not through ExpectMessage, because the owner of the box is checked as
    // well.
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND box) {
        EXPECT_EQ(Text(box, IDC_VARDO_MESSAGE_TEXT), vardo::LoadText(33588));
        EXPECT_EQ(::GetParent(box), window.m_hWnd) << "the message stands over the template window";
        ++messagesShown;
        Command(box, IDCANCEL);
    });
    Command(window.m_hWnd, IDOK);
    window.SetDlgItemText(IDC_VARDO_COMMANDS_TEMPLATE_NAME, "Kesselfreigabe");
    EXPECT_EQ(window.GetTemplate()->GetName(), "Kesselfreigabe");
    // Cancelling the file choice shows no message, which the count of two further down confirms.
    ChooseFile("");
    Command(window.m_hWnd, IDOK);
    // A file stands where the folder of the template file would have to be.
    std::ofstream(folder.Path("Ablage")) << "kein Ordner";
    ChooseFile(folder.Path("Ablage/Kesselfreigabe.qwt"));
    // The failed write opens two windows in turn, first the file dialog and then this message, so
    // both answers are registered before the one click on OK.
    ExpectMessage(vardo::LoadText(IDS_VARDO_TEMPLATE_NOT_EXPORTED));
    Command(window.m_hWnd, IDOK);
    // One message for the empty name and one for the failed write.
    EXPECT_EQ(messagesShown, 2);
    ASSERT_EQ(programView->m_pCommandsTemplateDlg.get(), &window);
    EXPECT_TRUE(::IsWindowVisible(window.m_hWnd));

    const std::string path = folder.Path("Kesselfreigabe.qwt");
    ChooseFile(path);
    Command(window.m_hWnd, IDOK);
    EXPECT_EQ(programView->m_pCommandsTemplateDlg->m_hWnd, nullptr) << "written, the window goes";
    // Reads the file with a separate XML parser, so the entry count does not depend on the
    // application's own reader. The newline after the 3 comes from print.
    EXPECT_EQ(dialogtest::Python("import sys,xml.dom.minidom\n"
                                 "d=xml.dom.minidom.parse(sys.argv[1])\n"
                                 "print(d.getElementsByTagName('TEMPLATE')[0].getAttribute('ENTRYCOUNT'))\n",
                                 path),
              "3\n");
    CVARDOTemplateCollection read;
    ASSERT_TRUE(read.OpenFromFile(path.c_str()));
    ASSERT_EQ(read.GetCount(), 1);
    std::vector<std::string> descriptions;
    // References are gathered over all entries, so the comparison also proves that the inner
    // reference was not written as an external one: only the described reference may appear.
    for (int index = 0; index < read.GetTemplateAt(0)->GetEntryCount(); ++index)
        for (int at = 0; at < read.GetTemplateAt(0)->GetEntryAt(index)->GetExternalReferenceCount(); ++at) {
            const CVARDOReference* reference = read.GetTemplateAt(0)->GetEntryAt(index)->GetExternalReferenceAt(at);
            descriptions.push_back(std::string(reference->GetName() + "|" + reference->GetDescription()));
        }
    EXPECT_EQ(descriptions, std::vector<std::string>{"Kessel|Freigabe des Kessels"});
}

TEST_F(CommandsTemplate, AnImportedTemplateIsCompletedAndInsertedIntoTheCurrentProgram) {
    NewProgram("1");
    CVARDODrawObject* outside = Relay(0);
    CVARDODrawObject* input = Box("DEF_READ_TEMP", 8);
    CVARDODrawObject* relay = Relay(9, outside);
    EntryOf(input)->SetAddress("5");
    MakeSelectionTemplate({input, relay});
    const std::string path = folder.Path("Eingang.qwt");
    ChooseFile(path);
    // Exported directly through the view, without the describing dialog, so the relay's outside
    // reference goes into the file undescribed. The file dialog's answer has to be registered
    // first.
    ASSERT_TRUE(programView->ExportTemplate(Window().GetTemplate()));

    // Into a program whose first row is full; the data point the relay is to read is there.
    NewProgram("2");
    CVARDODrawObject* boiler = nullptr;
    // Cells 0 to 7 make up the first row. The variable ends up with the relay at cell 7, the one
    // the imported relay will be mapped to.
    for (int cell = 0; cell < 8; ++cell)
        boiler = Relay(cell);
    const CString boilerId = boiler->GetTableId();
    // Taken before the import, so that entries inserted later can be told apart by a higher table
    // ID.
    const int largest = programView->GetWorkTableCollection()->UpdateLastTableId();
    ASSERT_TRUE(programView->OpenTemplateFromFile(path.c_str()));
    CVARDOCommandsTemplateDlg& window = Window();
    EXPECT_EQ(window.GetExportMode(), CVARDOCommandsTemplateDlg::kImport);
    CVARDOAssistantCtrl& list = window.GetListCtrl();
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 4), "") << "an imported input's address is not shown";
    // Both rows are open for different reasons: the input needs an address, and the relay needs a
    // data point for its outside reference.
    EXPECT_EQ(Marks(), (std::vector<std::string>{"...", "..."}));
    EXPECT_FALSE(Enabled(window.m_hWnd, IDOK));
    EXPECT_FALSE(Enabled(window.m_hWnd, IDC_VARDO_COMMANDS_TEMPLATE_NAME));
    EXPECT_EQ(Text(window.m_hWnd, IDC_VARDO_COMMANDS_TEMPLATE_HINT), vardo::LoadText(IDS_VARDO_TEMPLATE_IMPORT_HINT));
    Screenshot(window.m_hWnd, "CVARDOCommandsTemplateDlg-import");

    // The input's sheet is editable: cancelled it changes nothing, an address of 3 completes it.
    for (const char* address : {"", "3"})
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&, address](HWND sheet) {
            EXPECT_TRUE(Enabled(sheet, IDOK));
            // Two answers are queued, one for each of the two clicks below: the first cancels the
            // sheet, the second enters address 3 and confirms. The loop variable is captured by
            // value because the answers run after the loop has ended.
            if (*address == '\0') {
                Command(sheet, IDCANCEL);
                return;
            }
            auto* page = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(sheet))->GetPage(0);
            page->SetDlgItemText(IDC_VARDO_INPUT_ADDRESS, address);
            Screenshot(sheet, "CVARDOCommandsTemplateDlg-input");
            Command(sheet, IDOK);
        });
    ClickButtonCell(window, list, 0, kExternalColumn);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"...", "..."}));
    ClickButtonCell(window, list, 0, kExternalColumn);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"OK", "..."}));
    EXPECT_EQ(list.GetItemText(0, 4), "3");

    // The relay's properties only show; its outside reference is mapped through the chooser.
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND sheet) {
        EXPECT_FALSE(Enabled(sheet, IDOK));
        EXPECT_EQ(Text(sheet, IDCANCEL), "Beenden");
        Command(sheet, IDCANCEL);
    });
    ClickButtonCell(window, list, 1, kPropertiesColumn);
    // Cancelled, the dialog's copy goes and the template's relay stays as it was.
    const CVARDOWorkTableEntry* before = window.GetTemplate()->GetEntryAt(1);
    const CString readBefore = dynamic_cast<CVARDOThresholdSwitchInstruction*>(before->GetInstruction())->GetUpperId();
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND dialog) { Command(dialog, IDCANCEL); });
    ClickButtonCell(window, list, 1, kExternalColumn);
    ASSERT_EQ(window.GetTemplate()->GetEntryAt(1), before);
    EXPECT_EQ(dynamic_cast<CVARDOThresholdSwitchInstruction*>(before->GetInstruction())->GetUpperId(), readBefore);
    EXPECT_EQ(before->GetExternalReferenceAt(0)->GetToId(), "");
    EXPECT_EQ(Marks(), (std::vector<std::string>{"OK", "..."}));
    CString placeholder;
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND dialog) {
        CVARDOExternalReferenceDlg& references = References(dialog);
        CString caption;
        references.GetWindowText(caption);
        EXPECT_EQ(caption, "Externe ID's referenzieren");
        ASSERT_EQ(references.GetListCtrl().GetItemCount(), 1);
        EXPECT_EQ(references.GetListCtrl().GetItemText(0, 1), "");
        EXPECT_FALSE(Enabled(dialog, IDOK));
        // Read before the chooser is used, since mapping replaces the ID in the instruction. It is
        // compared with readBefore once the dialog has closed.
        placeholder = references.GetEntry()->GetExternalReferenceAt(0)->GetTableId();
        // The chooser must be announced before the click that opens it. It starts without a
        // selection and returns the boiler's table ID.
        ExpectChoice("", boilerId);
        ClickButtonCell(references, references.GetListCtrl(), 0, kDataPointColumn);
        EXPECT_EQ(references.GetListCtrl().GetItemText(0, 1), boilerId);
        // One choice has to reach three places: the cell, the reference's target ID and the upper
        // ID in the instruction. If the instruction were left out, the relay would go on reading
        // the placeholder.
        EXPECT_EQ(references.GetEntry()->GetExternalReferenceAt(0)->GetToId(), boilerId);
        EXPECT_EQ(
            dynamic_cast<CVARDOThresholdSwitchInstruction*>(references.GetEntry()->GetInstruction())->GetUpperId(),
            boilerId);
        EXPECT_TRUE(Enabled(dialog, IDOK));
        Screenshot(dialog, "CVARDOExternalReferenceDlg-referencing");
        Command(dialog, IDOK);
    });
    ClickButtonCell(window, list, 1, kExternalColumn);
    EXPECT_EQ(choosersShown, 1);
    // Before the mapping the relay read the placeholder that its reference names.
    EXPECT_EQ(placeholder, readBefore);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"OK", "OK"}));
    ASSERT_TRUE(Enabled(window.m_hWnd, IDOK));

    Command(window.m_hWnd, IDOK);
    EXPECT_EQ(programView->m_pCommandsTemplateDlg->m_hWnd, nullptr) << "inserted, the window goes";
    // The inserted entries have new table IDs: the input reads input 3, the relay the boiler.
    CVARDOWorkTable* current = programView->GetWorkTableCollection()->GetProgramWithPosition("2");
    std::vector<std::string> inserted;
    for (int index = 0; index < current->GetEntryCount(); ++index) {
        CVARDOWorkTableEntry* entry = current->getEntryAt(index);
        // Table IDs are compared as numbers, because as strings "10" would sort before "9".
        // Entries up to the earlier maximum are the eight relays placed by the test.
        if (std::atoi(entry->GetId()) <= largest)
            continue;
        inserted.push_back(std::string(entry->GetTypeName()));
        if (entry->GetTypeName() == "DEF_READ_TEMP")
            EXPECT_NE(EntryXml(entry->GetId()).find("<ADDRESS>3</ADDRESS>"), std::string::npos);
        else
            EXPECT_EQ(dynamic_cast<CVARDOThresholdSwitchInstruction*>(entry->GetInstruction())->GetUpperId(), boilerId);
    }
    EXPECT_EQ(inserted, (std::vector<std::string>{"DEF_READ_TEMP", "DEF_SWITCH"}));
}

TEST_F(CommandsTemplate, ALanguageSwitchMakesTheOpenWindowAgainWithItsTemplateAndMode) {
    NewProgram("1");
    MakeSelectionTemplate({Relay(0), Relay(1)});
    // Only the window is made again. The template must survive it as the same object, so its
    // address is kept for comparison.
    CVARDOTemplate* shown = Window().GetTemplate();
    const CVARDOCommandsTemplateDlg* before = programView->m_pCommandsTemplateDlg.get();
    HINSTANCE english = ::LoadLibrary("VARDOManager_EN.dll");
    ASSERT_NE(english, nullptr);
    AfxSetResourceHandle(english);
    const BOOL remade = programView->UpdateCommandsTemplateDlgWithLanguage();
    // The resource handle is global, so it is reset before the result is checked. An ASSERT that
    // failed in between would leave the English texts in force for later tests.
    AfxSetResourceHandle(AfxGetInstanceHandle());
    ASSERT_TRUE(remade);
    ASSERT_NE(programView->m_pCommandsTemplateDlg.get(), before);
    EXPECT_EQ(Headings(Window().GetListCtrl(), 8),
              (std::vector<std::string>{"en-32966", "en-33010", "en-32967", "en-33067", "en-33156", "en-33008",
                                        "en-32997", "en-36392"}))
        << "the headings come in the new language";
    EXPECT_EQ(Window().GetTemplate(), shown);
    EXPECT_EQ(Window().GetExportMode(), CVARDOCommandsTemplateDlg::kExport);
    EXPECT_TRUE(::IsWindowVisible(Window().m_hWnd));
    EXPECT_EQ(Window().GetListCtrl().GetItemCount(), 2);
    Command(Window().m_hWnd, IDCANCEL);
    EXPECT_EQ(Window().m_hWnd, nullptr);
}

// The placeholders' choices come from the real in-place combo over the clicked cell.
class ExternalReferenceChoices : public EditorHost {
protected:
    // Makes a reference that is marked external and has a placeholder as its table ID, but no
    // name, type, unit or description.
    static void AddExternal(CVARDOWorkTableEntry& entry, const char* id, const char* tableId) {
        auto* reference = new CVARDOReference;
        reference->SetId(id);
        reference->SetTableId(tableId);
        reference->SetExternal(true);
        ASSERT_TRUE(entry.AddReference(reference));
    }
    // The choices of the combo that a click on the cell opens.
    static std::vector<std::string> ComboChoices(CVARDOExternalReferenceDlg& dialog, int row, int column) {
        CVARDOAssistantCtrl& list = dialog.GetListCtrl();
        list.SelectItem(row);
        // The row is made the selected and focused one first, so the click falls on a row that is
        // already current.
        list.SetItemState(row, LVIS_FOCUSED, LVIS_FOCUSED);
        CRect cell;
        list.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
        auto* area = qobject_cast<QAbstractScrollArea*>(afxwin::testing::WidgetOf(list.m_hWnd));
        // In a Qt scroll area the viewport receives the mouse events, not the area itself. The
        // cell's centre is therefore mapped from the area's coordinates to the viewport's.
        QWidget* target = area != nullptr ? area->viewport() : afxwin::testing::WidgetOf(list.m_hWnd);
        const QPoint at = area != nullptr
                              ? area->viewport()->mapFrom(area, QPoint(cell.CenterPoint().x, cell.CenterPoint().y))
                              : QPoint(cell.CenterPoint().x, cell.CenterPoint().y);
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        std::vector<std::string> choices;
        // The in-place combo is a single shared instance. A null here means that the click opened
        // no combo, and the helper returns an empty list after reporting it.
        CVARDOInPlaceCombo* combo = CVARDOInPlaceCombo::GetInstance();
        EXPECT_NE(combo, nullptr) << row << "," << column;
        if (combo == nullptr)
            return choices;
        // The host takes the focused window for the combo: it is the combo, over the list.
        CWnd* focused = CWnd::GetFocus();
        EXPECT_TRUE(focused != nullptr && focused->m_hWnd == combo->m_hWnd);
        CRect comboRect;
        CRect listRect;
        combo->GetWindowRect(&comboRect);
        list.GetWindowRect(&listRect);
        // Both rectangles are in screen coordinates, so the test of the corner shows that the
        // combo lies over the list.
        EXPECT_TRUE(listRect.PtInRect(comboRect.TopLeft()));
        for (int index = 0; index < combo->GetCount(); ++index) {
            CString text;
            combo->GetLBText(index, text);
            choices.push_back(std::string(text));
        }
        // Closes the combo, so that the next call does not read the choices of this one.
        list.DeleteAllInstances();
        return choices;
    }
};

TEST_F(ExternalReferenceChoices, APlaceholderOffersOnlyItsKindAndTheUnitFollowsTheType) {
    // Three placeholders cover the three outcomes for the type column: 65005 offers only the
    // date-time type, 64999 only the network type, and 65009 all command types.
    CVARDOWorkTableEntry* relay = AddEntry("DEF_SWITCH", "30", "Freigabe");
    AddExternal(*relay, "r1", "65005");
    AddExternal(*relay, "r2", "64999");
    AddExternal(*relay, "r3", "65009");
    CStringArray allTypes;
    ASSERT_TRUE(app.GetAllCommmandTypesAsCStringArray(allTypes));
    ASSERT_TRUE(doc.ReadAllVardoUnits()); // as the program does at its start
    std::vector<std::string> units;
    for (const CString& unit : doc.GetAllUnits())
        units.push_back(std::string(unit));
    ASSERT_FALSE(units.empty());
    CVARDOExternalReferenceDlg dialog(nullptr, relay, CVARDOExternalReferenceDlg::kDescribing);
    bool checked = false;
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND window) {
        EXPECT_FALSE(Enabled(window, IDOK));
        const std::string datetime(app.GetTypeFromDefinedCommandType("DEF_DATETIME_VARIABLE"));
        const std::string network(app.GetTypeFromDefinedCommandType("DEF_NETWORK_VARIABLE"));
        EXPECT_EQ(datetime, "Globalzeit variable");
        EXPECT_EQ(network, "Netzwerkvariablen");
        EXPECT_EQ(ComboChoices(dialog, 0, 3), std::vector<std::string>{datetime});
        EXPECT_EQ(ComboChoices(dialog, 1, 3), std::vector<std::string>{network});
        EXPECT_EQ(ComboChoices(dialog, 2, 3).size(), static_cast<std::size_t>(allTypes.GetSize()));
        // The types are set before the units are looked at, because the unit choices depend on the
        // type: the date-time type offers just "I/O", the network type every unit read above.
        EndEdit(dialog, 0, 3, datetime.c_str());
        EndEdit(dialog, 1, 3, network.c_str());
        EXPECT_EQ(ComboChoices(dialog, 0, 4), std::vector<std::string>{"I/O"});
        EXPECT_EQ(ComboChoices(dialog, 1, 4), units);
        // Checked while the dialog is still open: in describing mode an edit reaches the entry's
        // own reference at once, without waiting for OK.
        EXPECT_EQ(relay->GetReferenceWithId("r1")->GetType(), "DEF_DATETIME_VARIABLE");
        checked = true;
        Command(window, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(checked);
}

TEST_F(ExternalReferenceChoices, TheHeadingsComeInTheLanguageOfTheStringTableAndTheButtonColumnFollowsTheMode) {
    CVARDOWorkTableEntry* relay = AddEntry("DEF_SWITCH", "30", "Freigabe");
    AddExternal(*relay, "r1", "65005");
    HINSTANCE english = ::LoadLibrary("VARDOManager_EN.dll");
    ASSERT_NE(english, nullptr);
    for (int mode : {CVARDOExternalReferenceDlg::kDescribing, CVARDOExternalReferenceDlg::kReferencing}) {
        // The dialog object is made before the resource handle is switched, yet the headings come
        // out in English, so they are loaded while DoModal runs.
        CVARDOExternalReferenceDlg dialog(nullptr, relay, mode);
        std::vector<std::string> headings;
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND window) {
            headings = Headings(dialog.GetListCtrl(), 7);
            Command(window, IDCANCEL);
        });
        AfxSetResourceHandle(english);
        dialog.DoModal();
        AfxSetResourceHandle(AfxGetInstanceHandle());
        // The heading at index 5, the button column, is the one that differs between the modes;
        // the other six stay the same.
        const char* button = mode == CVARDOExternalReferenceDlg::kDescribing ? "en-32997" : "en-33516";
        EXPECT_EQ(headings, (std::vector<std::string>{"en-32966", "en-33010", "en-32967", "en-33067", "en-33008",
                                                      button, "en-32968"}))
            << mode;
    }
    ::FreeLibrary(english);
}

TEST_F(ExternalReferenceChoices, AnEntryWithoutOutsideReferencesIsCompleteUnlessAnInputLacksItsAddress) {
    // One entry without outside references, and whether the dialog lets it be confirmed in the
    // given mode.
    struct Case {
        const char* type;
        const char* address;
        int mode;
        bool complete;
    };
    // A relay is complete without an address. A temperature input needs one that is in range:
    // empty is refused, 8 is refused, and 7 is accepted.
    const Case cases[] = {{"DEF_SWITCH", "", CVARDOExternalReferenceDlg::kDescribing, true},
                          {"DEF_SWITCH", "", CVARDOExternalReferenceDlg::kReferencing, true},
                          {"DEF_READ_TEMP", "", CVARDOExternalReferenceDlg::kReferencing, false},
                          {"DEF_READ_TEMP", "8", CVARDOExternalReferenceDlg::kReferencing, false},
                          {"DEF_READ_TEMP", "7", CVARDOExternalReferenceDlg::kReferencing, true}};
    int tableId = 40;
    for (const Case& each : cases) {
        // The counter gives each case a table ID of its own, from 40 to 44, since the entries of
        // earlier cases stay in the program.
        CVARDOWorkTableEntry* entry = AddEntry(each.type, std::to_string(tableId++).c_str());
        entry->SetAddress(each.address);
        CVARDOExternalReferenceDlg dialog(nullptr, entry, each.mode);
        responder.ExpectDriven(afxwin::ModalKind::Dialog, [&](HWND window) {
            // The list is empty in all cases, so the state of OK depends only on the entry's type
            // and address.
            EXPECT_EQ(dialog.GetListCtrl().GetItemCount(), 0);
            EXPECT_EQ(Enabled(window, IDOK), each.complete) << each.type << " " << each.address << " " << each.mode;
            Command(window, IDCANCEL);
        });
        dialog.DoModal();
    }
}

} // namespace
