// The device's constants page in a property sheet against the simulated device through the real
// server (423/523, 447/547, 448/548): the rows a firmware holds, the name length check, and
// imported constants kept at the rows of their IDs when written and exported.
#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"

#include "afxwin/dialogs/CPropertySheet.h"
#include "afxwin/ole/EventSinkMap.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/sidefiles/NYXConstantsConfig.h"
#include "app/sidefiles/NYXConstantsConfigCollection.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/device/NYXConstantsFormView.h"
#include "com/Bstr.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"
#include "zukcommon/CVariantUtilities.h"

#include <QDir>
#include <QFileDialog>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using dialogtest::Enabled;

// The page is declared before the sheet, so the sheet, which was given the page's address, is
// destructed first. Tests call Open before they touch the grid; without it the sheet has no window
// and the page no connection.
class ConstantsFormViewTest : public devicedoc::DocumentDevice {
protected:
    // A test that stopped before the sheet was created has no window to destroy, hence the check.
    // The window goes first, while the page and the connection it uses still exist, and the
    // application drops its pointer to the document before the base class tears the rest down.
    void TearDown() override {
        if (sheet.GetSafeHwnd() != nullptr)
            sheet.DestroyWindow();
        app.SetDocument(nullptr);
        DocumentDevice::TearDown();
    }
    // The page shown in its sheet over a device of firmware 2.5.`minor` holding its full table,
    // read once.
    void Open(int minor) {
        // Open(13) gives the record "TRV-500;V2.5.13;ZukMaker;4711". It is written before
        // connecting, so the whole connection sees this firmware. The constants are written after
        // connecting, because SetDeviceConstants goes through the document's connection: 20 names
        // up to minor 13, 60 from minor 14 on.
        sim::SetTextRecord(device, sim::kFirmwareRecord, "TRV-500;V2.5." + std::to_string(minor) + ";ZukMaker;4711");
        ASSERT_TRUE(ConnectTcpIp());
        // A device answers with all the blocks its firmware keeps.
        SetDeviceConstants(std::vector<std::string>(minor >= 14 ? 60 : 20, "Start"));
        app.SetDocument(&doc);
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create());
        // The page takes its connection from this member, so it is set before the first
        // ReadVariable.
        page.m_pConnection = doc.GetConnection();
        ASSERT_TRUE(page.ReadVariable(TRUE));
    }
    // Rows and columns count from 0: column 0 is the ID, 1 the name, 2 the value. A row that does
    // not exist gives "<no row>", which a comparison can tell from the empty text of an existing
    // but unnamed row.
    CString Cell(long row, long column) {
        CTroviListXRow shown(page.GetGrid().GetRow(row));
        return shown.IsValid() ? shown.GetValue(column) : CString("<no row>");
    }
    // Ends an edit of the given column with `text` and returns the flag the page's handler leaves
    // behind: true means the text was refused. The event is dispatched by control ID and DISPID,
    // so the page's event binding is exercised together with the handler.
    bool Fire(long column, const char* text) {
        VARIANT_BOOL flag = VARIANT_FALSE;
        CComVariant args[4];
        // DISPPARAMS holds its arguments last to first, so args[0] is the event's last parameter,
        // the by-reference flag, and args[3] its first.
        args[0].vt = VT_BYREF | VT_BOOL;
        args[0].pboolVal = &flag;
        args[1] = CComVariant(text);
        args[2] = CComVariant(static_cast<int>(column));
        args[3] = CComVariant(0);
        DISPPARAMS params{args, nullptr, 4, 0};
        afxwin::DispatchControlEvent(page, IDC_NYX_CONSTANTS_GRID, DISPID_TROVILISTXEV_ITEMEDITEND, params);
        // The variant only borrowed the address of the local flag; it is emptied before its
        // destructor runs. The handler's answer stays in `flag`.
        args[0].vt = VT_EMPTY;
        return flag != VARIANT_FALSE;
    }
    // Writes straight through the connection, so the grid keeps its old rows until ReadVariable is
    // called again. Each value is its index plus a half: the first constant gets 0.5, the
    // fifteenth 14.5.
    void SetDeviceConstants(const std::vector<std::string>& names) {
        CStringArray texts;
        zuk::CDoubleArray values;
        for (std::size_t i = 0; i < names.size(); ++i) {
            texts.Add(names[i].c_str());
            values.Add(static_cast<double>(i) + 0.5);
        }
        SAFEARRAY* valueArray = nullptr;
        CComVariant nameList, result;
        zuk::CVariantUtilities::SafeArrayFromCDoubleArray(&valueArray, values);
        zuk::CVariantUtilities::VariantFromCStringArray(nameList, texts);
        // Only the array inside nameList is lent to the call; the variant still owns it and frees
        // it at the end of the scope. valueArray is a bare SAFEARRAY without an owner, so it is
        // destroyed by hand below.
        ASSERT_EQ(doc.GetConnection()->SetGlobalVars(valueArray, nameList.parray, &result), S_OK);
        SafeArrayDestroy(valueArray);
    }
    // Asks the device and not the grid, so a test can prove that a save really arrived. The
    // position in the result is the position in the device's table.
    std::vector<std::string> DeviceNames() {
        SAFEARRAY* values = nullptr;
        SAFEARRAY* names = nullptr;
        CComVariant result;
        // EXPECT and not ASSERT, because an ASSERT returns without a value and does not compile in
        // a function that returns one.
        EXPECT_EQ(doc.GetConnection()->GetGlobalVars(&values, &names, &result), S_OK);
        CComVariant list;
        // The variant takes over the names array and frees it on destruction, for which its type
        // must be set along with the pointer. The values are not needed here and are destroyed
        // separately.
        list.vt = VT_ARRAY | VT_BSTR;
        list.parray = names;
        CStringArray texts;
        zuk::CVariantUtilities::CStringArrayFromVariant(texts, list);
        if (values != nullptr)
            SafeArrayDestroy(values);
        std::vector<std::string> all;
        for (INT_PTR i = 0; i < texts.GetSize(); ++i)
            all.push_back(texts[i].GetString());
        return all;
    }

    // The next file chooser, whose folder goes into `openedIn`, answered with `path`.
    void ChooseFile(const std::string& path, std::string& openedIn) {
        // The answer is registered before the button is pressed, since the chooser is modal and
        // the press returns only after it has closed. `path` is copied into the handler, but
        // `openedIn` is held by reference and must live until the chooser has run.
        responder.ExpectDriven(afxwin::ModalKind::FileDialog, [path, &openedIn](HWND h) {
            auto* dialog = afxwin::testing::ClientWidgetOf(h)->window()->findChild<QFileDialog*>();
            ASSERT_NE(dialog, nullptr);
            // Read before selectFile, which may move the dialog to the folder of an absolute path
            // and so hide where it opened.
            openedIn = dialog->directory().absolutePath().toStdString();
            dialog->selectFile(QString::fromStdString(path));
            // accept is a protected slot of QFileDialog, so it is invoked by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }

    NYXConstantsFormView page;
    CPropertySheet sheet{"Konfiguration"};
};

TEST_F(ConstantsFormViewTest, OldFirmwareHoldsTwentyConstantsAndFillsUpEmptyRows) {
    Open(13);
    // Fifteen names replace the twenty that Open wrote, leaving rows 15 to 19 without a constant.
    // Those rows still appear with their IDs: 65100 plus the row, so row 15 shows 65115 and an
    // empty name.
    SetDeviceConstants(std::vector<std::string>(15, "Faktor"));
    ASSERT_TRUE(page.ReadVariable(TRUE));
    ASSERT_EQ(page.GetGrid().GetRowCount(), 20);
    EXPECT_EQ(Cell(14, 1), "Faktor");
    EXPECT_EQ(Cell(15, 0), "65115");
    EXPECT_EQ(Cell(15, 1), "");
    EXPECT_EQ(Cell(19, 0), "65119");
    EXPECT_TRUE(Enabled(page.m_hWnd, IDC_NYX_CONSTANTS_SAVE));
    afxwin::testing::SaveScreenshot(page.m_hWnd, "NYXConstantsFormView");
}

TEST_F(ConstantsFormViewTest, NewFirmwareHoldsSixty) {
    Open(14);
    ASSERT_EQ(page.GetGrid().GetRowCount(), 60);
    EXPECT_EQ(Cell(59, 0), "65159");
}

// 25 characters are the longest name accepted and 26 the shortest refused. One message box is
// expected for the four edits, and it belongs to the first.
TEST_F(ConstantsFormViewTest, ANameOfMoreThanTwentyFiveCharactersIsRefusedInTheNameColumnOnly) {
    Open(14);
    const std::string longest(25, 'n');
    responder.ExpectMessageBox(IDOK, "Der eingebene Name ist zu lang");
    EXPECT_TRUE(Fire(1, (longest + "x").c_str()));
    EXPECT_FALSE(Fire(1, longest.c_str()));
    EXPECT_FALSE(Fire(1, ""));
    EXPECT_FALSE(Fire(2, (longest + "x").c_str())) << "the value column is not checked";
}

// Before, rows were written by position: the file's 65105 went to 65101.
TEST_F(ConstantsFormViewTest, ImportedConstantsKeepTheRowsOfTheirIdsWhenWrittenAndExported) {
    Open(14);
    NYXConstantsConfigCollection file;
    // The IDs are out of order and have gaps, so placing them by position would give a different
    // result: 65105 comes second but belongs in row 5. 70000 lies outside the table. Each value is
    // the ID less 65000, so 65105 carries 105.
    for (const auto& [id, name] : std::vector<std::pair<int, const char*>>{
             {65100, "Erste"}, {65105, "Sechste"}, {65102, "Dritte"}, {70000, "Fremd"}}) {
        auto* constant = new NYXConstantsConfig;
        constant->SetId(id);
        constant->SetName(name);
        constant->SetValue(id - 65000);
        file.Add(id, constant);
    }
    // With the sixty rows from Open gone, the twenty counted below can only come from the import.
    page.GetGrid().DeleteAll();
    // The foreign ID is reported in a message box, yet the import goes on with the others and
    // still succeeds.
    responder.ExpectMessageBox(IDOK, "70000");
    ASSERT_TRUE(page.ImportConstants(file));
    ASSERT_EQ(page.GetGrid().GetRowCount(), 20);
    EXPECT_EQ(Cell(5, 0), "65105");
    EXPECT_EQ(Cell(5, 1), "Sechste");
    EXPECT_EQ(Cell(2, 1), "Dritte");
    // 65101 is not in the file, so its row stays unnamed and "Dritte" does not move up into it.
    EXPECT_EQ(Cell(1, 1), "");
    dialogtest::Press(page.m_hWnd, IDC_NYX_CONSTANTS_SAVE);
    const std::vector<std::string> names = DeviceNames();
    // Guards the indexes up to 5 used below.
    ASSERT_GE(names.size(), 6u);
    EXPECT_EQ(names[0], "Erste");
    EXPECT_EQ(names[2], "Dritte");
    EXPECT_EQ(names[5], "Sechste");
    // The exported collection belongs to the caller, as does the one OpenFromFile returns.
    std::unique_ptr<NYXConstantsConfigCollection> exported(page.ExportConstants());
    ASSERT_NE(exported->Find(65105), nullptr);
    EXPECT_EQ(exported->Find(65105)->GetName(), "Sechste");
    EXPECT_DOUBLE_EQ(exported->Find(65105)->GetValue(), 105.0);
    EXPECT_EQ(exported->Find(70000), nullptr);
    // Through a file and back: the same IDs, names and values.
    const CString path = (config.Folder() + "/konstanten.cst").c_str();
    ASSERT_TRUE(exported->SaveToFile(path));
    std::unique_ptr<NYXConstantsConfigCollection> reread(NYXConstantsConfigCollection::OpenFromFile(path));
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->GetCount(), exported->GetCount());
    ASSERT_NE(reread->Find(65102), nullptr);
    EXPECT_EQ(reread->Find(65102)->GetName(), "Dritte");
    EXPECT_DOUBLE_EQ(reread->Find(65102)->GetValue(), 102.0);
}

// The buttons' choosers: the export writes the chosen file and remembers its folder, in which the
// import's chooser then opens and whose file brings the exported names back.
TEST_F(ConstantsFormViewTest, ExportAndImportChooseTheirFileInTheRememberedFolder) {
    Open(14);
    // Made absolute by QDir, because the chooser's folder is also read through absolutePath and
    // the two are compared as text.
    const std::string folder = QDir(QString::fromStdString(config.Folder())).absolutePath().toStdString();
    const std::string path = folder + "/konstanten.cst";
    std::string openedIn;
    ChooseFile(path, openedIn);
    dialogtest::Press(page.m_hWnd, IDC_NYX_CONSTANTS_EXPORT);
    std::unique_ptr<NYXConstantsConfigCollection> written(NYXConstantsConfigCollection::OpenFromFile(path.c_str()));
    ASSERT_NE(written, nullptr);
    // The setting keeps the folder with a trailing slash, while the chooser reports it without
    // one.
    EXPECT_EQ(app.GetProfileString("Settings", "LastSaveConstantsFileDir", ""), CString((folder + "/").c_str()));
    // Changed in the grid only, so "Start" can return in row 0 only from the exported file.
    CTroviListXRow(page.GetGrid().GetRow(0)).SetValue(1, CComVariant("Anders"));
    ASSERT_EQ(Cell(0, 1), "Anders");
    ChooseFile(path, openedIn);
    dialogtest::Press(page.m_hWnd, IDC_NYX_CONSTANTS_IMPORT);
    EXPECT_EQ(openedIn, folder);
    EXPECT_EQ(Cell(0, 1), "Start");
}

TEST_F(ConstantsFormViewTest, ResettingThePageEmptiesItAndDisablesEveryButton) {
    Open(14);
    ASSERT_TRUE(page.ResetPage());
    EXPECT_EQ(page.GetGrid().GetRowCount(), 0);
    for (int id : {IDC_NYX_CONSTANTS_READ, IDC_NYX_CONSTANTS_IMPORT, IDC_NYX_CONSTANTS_SAVE})
        EXPECT_FALSE(Enabled(page.m_hWnd, id)) << id;
}

// Where a control of the page stands in its client area.
CRect PlaceOn(CWnd& page, CWnd& control) {
    // Client coordinates do not depend on where the sheet stands on the screen, so places taken
    // before and after a resize can be compared.
    CRect place;
    control.GetWindowRect(&place);
    page.ScreenToClient(&place);
    return place;
}

// A page of another size keeps its buttons in their row 7 pixels above its bottom, and the grid
// fills the rest, never narrower than the buttons; a page being hidden is left as it is.
TEST_F(ConstantsFormViewTest, ThePageLaysOutItsButtonsAndGridWhenItsSizeChanges) {
    Open(14);
    CWnd& grid = page.GetGrid();
    const CRect gridBefore = PlaceOn(page, grid);
    std::vector<CRect> buttonsBefore;
    for (int id : {IDC_NYX_CONSTANTS_IMPORT, IDC_NYX_CONSTANTS_EXPORT, IDC_NYX_CONSTANTS_RESET, IDC_NYX_CONSTANTS_READ,
                   IDC_NYX_CONSTANTS_SAVE})
        buttonsBefore.push_back(PlaceOn(page, *page.GetDlgItem(id)));
    // The save button ends the list, and its right edge serves as the least right edge of the
    // grid.
    const int buttonsRight = buttonsBefore.back().right;

    struct Case {
        int width, height;
    };
    // The second width is 40 pixels less than the buttons need, so there the grid must stop at
    // buttonsRight and no longer follow the page.
    for (const Case& c : {Case{900, 600}, Case{buttonsRight - 40, 400}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        page.SetWindowPos(nullptr, 0, 0, c.width, c.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        CRect client;
        page.GetClientRect(&client);
        int index = 0;
        for (int id : {IDC_NYX_CONSTANTS_IMPORT, IDC_NYX_CONSTANTS_EXPORT, IDC_NYX_CONSTANTS_RESET, IDC_NYX_CONSTANTS_READ,
                       IDC_NYX_CONSTANTS_SAVE}) {
            const CRect button = PlaceOn(page, *page.GetDlgItem(id));
            // Matched by position: this list of IDs must keep the order in which buttonsBefore was
            // filled.
            const CRect& before = buttonsBefore[static_cast<std::size_t>(index++)];
            EXPECT_EQ(button.left, before.left) << id;
            EXPECT_EQ(button.Size(), before.Size()) << id;
            EXPECT_EQ(button.bottom, client.bottom - 7) << id;
        }
        const CRect laidOut = PlaceOn(page, grid);
        EXPECT_EQ(laidOut.TopLeft(), gridBefore.TopLeft());
        // From the bottom up: a 7 pixel margin, the button row, a 7 pixel gap, then the grid. With
        // a client height of 600 and buttons 20 high, the buttons end at 593 and the grid at 566.
        EXPECT_EQ(laidOut.bottom, client.bottom - 7 - buttonsBefore[0].Height() - 7);
        // The cast is needed because CRect holds LONG values and std::max takes two arguments of
        // one type.
        EXPECT_EQ(laidOut.right, std::max(static_cast<int>(client.right) - 7, buttonsRight));
    }
    afxwin::testing::SaveScreenshot(page.m_hWnd, "NYXConstantsFormView-resized");

    const CRect shown = PlaceOn(page, grid);
    // The size changes in the same call that hides the page, so a layout done here would move the
    // grid from the place just recorded.
    page.SetWindowPos(nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
    EXPECT_EQ(PlaceOn(page, grid), shown) << "a page being hidden is not laid out";
}

} // namespace
