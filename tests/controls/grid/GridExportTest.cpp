// The grid's contents handed on: the clipboard text, the export file read back by python3's csv
// module, the export file names, and the column layout through the module's TroviListX.INI.
#include "GridFixture.h"

#include "afxwin/controls/CButton.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "controls/grid/CExportCfgDlg.h"
#include "controls/grid/Resource.h"
#include "afxwin/window/ModuleProfile.h"
#include "win/KnownFolders.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gridtest {
namespace {

// Binary mode keeps each CR LF as written, which the comparisons below depend on. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The grid of the Part's example: an R8 column with unit, a Bool column, a hidden column, a text.
class GridExportTest : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        // Each test exports into a documents folder of its own, beside its registry store.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // XDG_CONFIG_HOME must be set, as a path cannot be made from a null pointer. A
        // parameterised test's name holds a slash, as in "Test/Recording", so its folder lies one
        // level deeper and the two views never share one.
        m_documents = std::filesystem::path(std::getenv("XDG_CONFIG_HOME")).parent_path() / ("documents-" + name);
        setenv("XDG_DOCUMENTS_DIR", m_documents.c_str(), 1);
        IDispatch* energy = AddColumn("Energie", 80, DataType_R8);
        ASSERT_EQ(Put(energy, DISPID_TROVICOLUMN_UNIT, CComVariant("kWh")), S_OK);
        AddColumn("Aktiv", 40, DataType_Bool);
        // The negative width makes this the hidden column. It still takes index 2 and a place in
        // each row's values, so the 9 and 8 below must turn up in no exported text.
        AddColumn("Intern", -40, DataType_I4);
        AddColumn("Name", 80, DataType_BStr);
        AddRow(Values({CComVariant(3.14159), Bool(true), I4(9), CComVariant("Z\xE4hler 1")}));
        AddRow(Values({CComVariant(-0.5), Bool(false), I4(8), CComVariant("")}));
    }

    void TearDown() override {
        // The environment belongs to the whole process, so the variable is taken out again before
        // another fixture runs.
        unsetenv("XDG_DOCUMENTS_DIR");
        GridFixture::TearDown();
    }

    std::filesystem::path Documents() const { return m_documents; }

private:
    std::filesystem::path m_documents;
};

using ExportBothViews = BothViewsOf<GridExportTest>;
INSTANTIATE_TEST_SUITE_P(Views, ExportBothViews, ::testing::Bool(), ViewName);

// How the two rows read as text: 3.14159 becomes "3,14 kWh" with two places, a decimal comma and
// the unit, true becomes 1, and the hidden column leaves no empty cell. The empty name in the
// second row still has its tab before the line end. The letter after Z is the single byte E4.
constexpr char kCopied[] = "Energie\tAktiv\tName\r\n"
                           "3,14 kWh\t1\tZ\xE4hler 1\r\n"
                           "-0,50 kWh\t0\t\r\n";

TEST_P(ExportBothViews, CopyToClipboardPutsTheVisibleColumnsAsTabbedText) {
    // With false every row is copied; the call with true further down takes the selected rows.
    EXPECT_EQ(Call(Grid(), DISPID_TROVILISTX_COPYTOCLIPBOARD, {Bool(false)}).boolVal, VARIANT_TRUE);
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE data = GetClipboardData(CF_TEXT);
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(data)), kCopied);
    GlobalUnlock(data);
    CloseClipboard();

    List().ClearSelection();
    List().SelectItem(1, FALSE);
    EXPECT_EQ(Call(Grid(), DISPID_TROVILISTX_COPYTOCLIPBOARD, {Bool(true)}).boolVal, VARIANT_TRUE);
    // This opening lasts until the end of the test, because the last copy has to meet a clipboard
    // that is still held.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT))),
                 "Energie\tAktiv\tName\r\n-0,50 kWh\t0\t\r\n");
    GlobalUnlock(GetClipboardData(CF_TEXT));
    // A clipboard held open by another window takes nothing, and the host hears of it.
    EXPECT_EQ(Call(Grid(), DISPID_TROVILISTX_COPYTOCLIPBOARD, {Bool(false)}).boolVal, VARIANT_FALSE);
    CloseClipboard();
}

TEST_P(ExportBothViews, ExportWritesTheCommentsHeaderAndRowsAsATabSeparatedFile) {
    // The folder does not exist yet, and the script written below needs it as well, since ofstream
    // creates no directories.
    std::filesystem::create_directories(Documents());
    // Mixed line ends and stray blanks: the text comes out as the lines "a", "" and "b", each
    // ended by CR LF, and one more empty line divides them from the header.
    const CComVariant comments("a\n\n  b \r\n");
    EXPECT_EQ(
        Call(Grid(), DISPID_TROVILISTX_EXPORTEXCEL, {Bool(true), Bool(false), CComVariant("../Tabelle"), comments})
            .boolVal,
        VARIANT_TRUE);
    // The "../" of the title does not lead out of the documents folder, and the extension is added
    // to the title.
    const std::filesystem::path first = Documents() / "Tabelle.csv";
    ASSERT_TRUE(std::filesystem::exists(first));
    EXPECT_EQ(ReadFile(first), std::string("a\r\n\r\nb\r\n\r\n") + kCopied);

    // The spreadsheet's own reader: rows of cells, the empty row after the comments kept.
    const std::string script = "import csv,sys\n"
                               "rows=list(csv.reader(open(sys.argv[1],encoding='cp1252',newline=''),delimiter='\\t'))\n"
                               "print(repr(rows))\n";
    const std::filesystem::path scriptFile = Documents() / "read.py";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before python3 opens it.
    std::ofstream(scriptFile) << script;
    const std::string command = "python3 '" + scriptFile.string() + "' '" + first.string() + "'";
    FILE* reader = popen(command.c_str(), "r");
    ASSERT_NE(reader, nullptr);
    char line[1024] = {};
    std::string output;
    // Output longer than the buffer arrives in pieces, which are joined here until the pipe ends.
    while (fgets(line, sizeof line, reader) != nullptr)
        output += line;
    // pclose waits for python3 and returns its status, so a script that ended in an exception
    // fails here.
    EXPECT_EQ(pclose(reader), 0);
    // An empty line is read as [], while the empty last cell of a row stays as ''. The byte E4,
    // decoded as cp1252, is expected back in UTF-8, the encoding of this literal.
    EXPECT_EQ(output, "[['a'], [], ['b'], [], ['Energie', 'Aktiv', 'Name'], ['3,14 kWh', '1', 'Zähler 1'], "
                      "['-0,50 kWh', '0', '']]\n");

    // The same title again: a file of its own, here with the selected row (the last one added).
    EXPECT_EQ(
        Call(Grid(), DISPID_TROVILISTX_EXPORTEXCEL, {Bool(false), Bool(true), CComVariant("Tabelle"), CComVariant("")})
            .boolVal,
        VARIANT_TRUE);
    // Tabelle.csv is taken, so the number goes into the name and the first file is left alone.
    // Empty comments add no lines at all, not even the dividing one.
    EXPECT_EQ(ReadFile(Documents() / "Tabelle (1).csv"), "Energie\tAktiv\tName\r\n-0,50 kWh\t0\t\r\n");
}

TEST_P(ExportBothViews, AnExportThatCannotBeWrittenAnswersFalse) {
    // The documents folder is a file: nothing can be written below it.
    std::ofstream(Documents()) << "no folder";
    EXPECT_EQ(
        Call(Grid(), DISPID_TROVILISTX_EXPORTEXCEL, {Bool(true), Bool(false), CComVariant("Tabelle"), CComVariant("")})
            .boolVal,
        VARIANT_FALSE);
    // Ties the refusal to this test's path: the documents folder asked for is the one set up
    // above.
    EXPECT_EQ(win::KnownFolderPath(win::KnownFolder::Documents), Documents().string());
}

TEST_P(ExportBothViews, ProfilesRoundTripWidthsVisibilityAndPositions) {
    CComVariant name = Call(Grid(), DISPID_TROVILISTX_GETCOLUMN, {I4(3)});
    // The user moved "Name" to the front, widened "Energie" and dragged "Aktiv" to width 0.
    List().HideSubItem(3);
    // Hiding and showing again at position 0 is how the column is moved; the others shift back by
    // one.
    List().ShowSubItem(3, 0);
    List().SetSubItemWidth(3, 80);
    List().SetSubItemWidth(0, 120);
    List().SetSubItemWidth(1, 0);
    Call(Grid(), DISPID_TROVILISTX_STOREPROFILE, {CComVariant("Werte")});

    const CString file = afxwin::ModuleProfile::DefaultFile("TroviListX", nullptr);
    const std::string stored = ReadFile(static_cast<LPCSTR>(file));
    EXPECT_NE(stored.find("[Werte]"), std::string::npos) << stored;
    EXPECT_NE(stored.find("Energie=120"), std::string::npos) << stored;
    EXPECT_NE(stored.find("Aktiv_visible=0"), std::string::npos) << stored;
    // Width 0 counts as hidden: the column is stored as not visible and with position -1, so it
    // takes no place in the order. "Name" is then at 0 and "Energie" at 1.
    EXPECT_NE(stored.find("Aktiv_pos=-1"), std::string::npos) << stored;
    EXPECT_NE(stored.find("Name_pos=0"), std::string::npos) << stored;

    // Back to the columns' own layout, then the stored one.
    for (int position = 0; position < 4; ++position) {
        CComVariant column = Call(Grid(), DISPID_TROVILISTX_GETCOLUMN, {I4(position)});
        // Every column but "Intern" at index 2 is made visible. The pointer is borrowed from
        // column, which holds the reference until the end of the pass.
        ASSERT_EQ(Put(column.pdispVal, DISPID_TROVICOLUMN_VISIBLE, Bool(position != 2)), S_OK);
    }
    List().HideSubItem(3);
    List().ShowSubItem(3, 2);
    List().SetSubItemWidth(0, 80);
    List().SetSubItemWidth(1, 40);
    // Lists the display position of each column by its own index, with -1 for one not shown. {0,
    // 1, -1, 2} means the third column is hidden and the fourth stands third.
    const auto shownOrder = [&] {
        std::vector<int> order;
        for (int subItem = 0; subItem < 4; ++subItem)
            order.push_back(List().GetColumnOfSubItem(subItem));
        return order;
    };
    // Makes sure the layout now differs from the stored one; otherwise the restore could do
    // nothing and still pass.
    ASSERT_EQ(shownOrder(), (std::vector<int>{0, 1, -1, 2}));
    Call(Grid(), DISPID_TROVILISTX_RESTOREPROFILE, {CComVariant("Werte")});
    EXPECT_EQ(shownOrder(), (std::vector<int>{1, -1, -1, 0}));
    EXPECT_EQ(List().GetSubItemWidth(0), 120);
    EXPECT_EQ(List().GetSubItemWidth(3), 80);
    // The parameter is true for the recording view. With the real list View() has no object to
    // refer to.
    if (GetParam()) {
        EXPECT_STREQ(View().profileSection, "Werte");
    }

    // A section never stored changes nothing.
    Call(Grid(), DISPID_TROVILISTX_RESTOREPROFILE, {CComVariant("Nie")});
    EXPECT_EQ(shownOrder(), (std::vector<int>{1, -1, -1, 0}));
    EXPECT_EQ(List().GetSubItemWidth(0), 120);
}

TEST_F(GridExportTest, TheExportDialogExchangesItsThreeFields) {
    CExportCfgDlg dialog;
    dialog.m_strTitle = "Messwerte";
    afxwin::testing::ModalResponder responder;
    // The answer must be set up before DoModal, which does not return until the dialog ends; the
    // function runs while it is shown.
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [](HWND shown) {
        CWnd* dialog = CWnd::FromHandle(shown);
        CString title;
        dialog->GetDlgItemText(IDC_EXPORT_TITLE, title);
        EXPECT_STREQ(title, "Messwerte");
        dialog->SendDlgItemMessage(IDC_ONLY_SELECTED, BM_SETCHECK, BST_CHECKED);
        dialog->SetDlgItemText(IDC_EXPORT_TITLE, "Tabelle");
        afxwin::testing::SaveScreenshot(shown, "grid_export_dialog");
        ::SendMessage(shown, WM_COMMAND, IDOK, 0);
    });
    // Ending with IDOK carries the controls' contents into the members checked next.
    // m_bNewWorkbook stays false because its box was not touched.
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(dialog.m_bNewWorkbook);
    EXPECT_TRUE(dialog.m_bOnlySelected);
    EXPECT_STREQ(dialog.m_strTitle, "Tabelle");
}

} // namespace
} // namespace gridtest
