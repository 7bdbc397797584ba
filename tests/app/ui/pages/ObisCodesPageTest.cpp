// The OBIS code page in the configuration form view of another edition, over the simulated device
// (527 reads the 32 registers, 427 writes them): the column and layout rules, the rows with their
// dictionary descriptions, the grid's delete and edit events, the write with its checks and read
// back, and the exchange with OBIS code list files.
#include "PagesFixture.h"

#include "app/sidefiles/NYXObisCodesConfig.h"
#include "app/sidefiles/NYXObisCodesConfigCollection.h"
#include "app/sidefiles/OBISDecoder.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/pages/config/CVARDOObisCodesPropPage.h"

#include "afxwin/ole/EventSinkMap.h"
#include "afxwin/testing/WindowTesting.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"

#include <QFileDialog>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace pagestest {
namespace {

// Two plain tests check the static column and layout calculations without a window; the others
// drive the real page against the simulated device. A page test first prepares the device's record
// or reply, then connects, and then opens the page, because the activation already reads the
// codes. After that it changes cells, fires grid events or clicks buttons, and compares the grid,
// the recorded requests and the shown messages. Grid rows count from 0, while the first column,
// the messages and the file ids count from 1.
constexpr int kObisPage = 10;
constexpr std::uint16_t kReadObis = 527;
constexpr std::uint16_t kWriteObis = 427;

// The first column stays within 60 to 80, the second within 100 to 160, and the last does not fall
// below 200. At 500 nothing is limited and 79 + 130 + 291 gives 500 again. At 1000 the two capped
// columns do not pass their surplus to the last, so 80 + 160 + 575 makes only 815, with the 6 of
// lastLess taken off the last. At 0 the minimum widths remain.
TEST(ObisCodesRules, ColumnWidthsFollowTheWeightsWithinTheirLimits) {
    struct Case {
        int available, lastLess;
        std::array<int, 3> widths;
    };
    for (const Case& c : {Case{345, 0, {60, 100, 200}}, Case{690, 0, {80, 160, 400}}, Case{1000, 6, {80, 160, 575}},
                          Case{500, 0, {79, 130, 291}}, Case{0, 0, {60, 100, 200}}})
        EXPECT_EQ(CVARDOObisCodesPropPage::ColumnWidths(c.available, c.lastLess), c.widths) << c.available;
}

// The three numbers after the size are the widths of the write, read and import buttons. With a
// margin of 7 the grid ends at 900 - 7 = 893, so write starts at 893 - 75 = 818 and read at 818 -
// 6 - 70 = 742; export starts at 7 + 80 + 6 = 93. In the small page the grid keeps 500 in both
// directions, and the buttons move down to 507 + 7 = 514, below the page's visible height.
TEST(ObisCodesRules, TheGridFillsThePageDownToTheButtonRowAndNeverShrinksBelow500) {
    const auto large = CVARDOObisCodesPropPage::PageLayout(CSize(900, 700), 75, 70, 80);
    EXPECT_EQ(large.grid, CRect(7, 7, 893, 662));
    EXPECT_EQ(large.buttonTop, 669);
    EXPECT_EQ(large.writeLeft, 818) << "its right edge on the grid's";
    EXPECT_EQ(large.readLeft, 742);
    EXPECT_EQ(large.importLeft, 7);
    EXPECT_EQ(large.exportLeft, 93);
    const auto small = CVARDOObisCodesPropPage::PageLayout(CSize(300, 200), 75, 70, 80);
    EXPECT_EQ(small.grid, CRect(7, 7, 507, 507));
    EXPECT_EQ(small.buttonTop, 514);
}

// Adds to the configuration fixture the device's code list and access to the grid's cells and
// events. Apart from StoreCodes and ChooseFile, the helpers that touch the grid go through the
// page pointer, so a test has to set it first.
class ObisPages : public ConfigPages {
protected:
    CVARDOManagerApp::Edition Edition() const override { return CVARDOManagerApp::VTM; }
    // The device's 32 registers as a write (427) left them and 527 reads them, 10 bytes each.
    void StoreCodes(const std::vector<std::string>& codes) {
        sim::Bytes record(512, 0);
        for (std::size_t i = 0; i < codes.size() && i < 32; ++i)
            std::copy(codes[i].begin(), codes[i].end(), record.begin() + static_cast<long>(i * 10));
        device.WithState([&](sim::DeviceState& state) { state.records[kWriteObis] = record; });
    }
    CVARDOObisCodesPropPage& Page() { return Show<CVARDOObisCodesPropPage>(kObisPage); }
    // The special text for a missing row keeps it apart from an existing row with an empty cell,
    // which many checks expect.
    CString Cell(long row, long column) {
        CTroviListXRow shown(page->GetGrid().GetRow(row));
        return shown.IsValid() ? shown.GetValue(column) : CString("<no row>");
    }
    // Puts the code straight into column 1. The description is not touched here; a test that
    // expects it to follow fires the edit events itself.
    void SetCode(long row, const char* code) {
        CTroviListXRow shown(page->GetGrid().GetRow(row));
        ASSERT_TRUE(shown.IsValid());
        shown.SetValue(1, CComVariant(code));
    }
    // A grid event with the row, (the column and the value,) and the cancel flag; the flag after.
    bool Fire(DISPID event, long row, long column = -1, const char* value = nullptr) {
        VARIANT_BOOL flag = VARIANT_FALSE;
        std::vector<CComVariant> args;
        CComVariant cancel;
        // The flag travels by reference: the handler writes its decision through this pointer into
        // the local variable that is returned.
        cancel.vt = VT_BYREF | VT_BOOL;
        cancel.pboolVal = &flag;
        // DISPPARAMS holds the arguments from last to first, so the cancel flag goes in first and
        // the row last.
        args.push_back(cancel);
        if (value != nullptr) {
            args.emplace_back(value);
            args.emplace_back(static_cast<int>(column));
        }
        args.emplace_back(static_cast<int>(row));
        DISPPARAMS params{args.data(), nullptr, static_cast<UINT>(args.size()), 0};
        afxwin::DispatchControlEvent(*page, IDC_VARDO_OBIS_GRID, event, params);
        args[0].vt = VT_EMPTY;
        return flag != VARIANT_FALSE;
    }
    // Queues the choice of a file for the next file dialog and must precede the click that opens
    // it. The path is copied because the dialog appears later.
    void ChooseFile(const std::string& path) {
        responder.ExpectDriven(afxwin::ModalKind::FileDialog, [path](HWND h) {
            auto* dialog = afxwin::testing::ClientWidgetOf(h)->window()->findChild<QFileDialog*>();
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(QString::fromStdString(path));
            // QFileDialog's accept is protected, so it is invoked by name through the meta object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
    static std::vector<std::string> Codes(const std::vector<std::string>& first) {
        std::vector<std::string> codes(32);
        std::copy(first.begin(), first.end(), codes.begin());
        return codes;
    }
    // Stays null until the test has opened the page; Cell, SetCode and Fire use it without a
    // check.
    CVARDOObisCodesPropPage* page = nullptr;
};

TEST_F(ObisPages, WithoutADeviceTheGridAndTheButtonsAreDisabled) {
    page = &Page();
    EXPECT_EQ(page->GetGrid().GetRowCount(), 0);
    for (int id : {IDC_VARDO_OBIS_GRID, IDC_VARDO_OBIS_READ, IDC_VARDO_OBIS_WRITE, IDC_VARDO_OBIS_IMPORT,
                   IDC_VARDO_OBIS_EXPORT})
        EXPECT_FALSE(Enabled(*page, id)) << id;
    EXPECT_TRUE(Received(kReadObis).empty());
}

TEST_F(ObisPages, EveryActivationReadsThe32RegistersWithTheirDescriptions) {
    // The two codes leave 30 registers empty, so the checks also cover rows without a code.
    StoreCodes({"1.8.0", "2.8.0"});
    Connect();
    page = &Page();
    ASSERT_EQ(page->GetGrid().GetRowCount(), 32);
    EXPECT_EQ(Cell(0, 0), "1");
    EXPECT_EQ(Cell(0, 1), "1.8.0");
    // The expected text comes from the same decoder that the page is compared with, so the next
    // check rules out that both are merely empty.
    EXPECT_EQ(Cell(0, 2), OBISDecoder::Decode("1.8.0", "DE"));
    EXPECT_FALSE(Cell(0, 2).IsEmpty()) << "the dictionary knows 1.8.0";
    EXPECT_EQ(Cell(31, 0), "32");
    EXPECT_EQ(Cell(31, 1), "");
    for (int id : {IDC_VARDO_OBIS_GRID, IDC_VARDO_OBIS_READ, IDC_VARDO_OBIS_WRITE, IDC_VARDO_OBIS_IMPORT,
                   IDC_VARDO_OBIS_EXPORT})
        EXPECT_TRUE(Enabled(*page, id)) << id;
    Shot(Sheet(), "CVARDOObisCodesPropPage-read");
    // Another page has to become active in between, since it is the activation that triggers the
    // read.
    Show<CPropertyPage>(1);
    Page();
    EXPECT_EQ(Received(kReadObis).size(), 2u) << "read again on the next activation";
    EXPECT_EQ(page->GetGrid().GetRowCount(), 32);

    // Delete empties a row and keeps it; an edit empties the description and its end decodes.
    EXPECT_TRUE(Fire(DISPID_TROVILISTXEV_ENTRYDELETE, 0)) << "the grid never removes a row";
    EXPECT_EQ(Cell(0, 1), "");
    EXPECT_EQ(Cell(0, 2), "");
    EXPECT_EQ(page->GetGrid().GetRowCount(), 32);
    // False leaves the edit allowed. The old description goes at once, so it never stands beside a
    // code that is being changed.
    EXPECT_FALSE(Fire(DISPID_TROVILISTXEV_ITEMEDITBEGIN, 1, 1, "2.8.0"));
    EXPECT_EQ(Cell(1, 2), "");
    SetCode(1, "1.8.1");
    EXPECT_FALSE(Fire(DISPID_TROVILISTXEV_ITEMEDITEND, 1, 1, "1.8.1"));
    EXPECT_EQ(Cell(1, 2), OBISDecoder::Decode("1.8.1", "DE"));
    // Row 32 is one past the last index, 31.
    EXPECT_TRUE(Fire(DISPID_TROVILISTXEV_ENTRYDELETE, 32)) << "beside the rows: nothing, and still no removal";
    EXPECT_EQ(page->GetGrid().GetRowCount(), 32);
}

TEST_F(ObisPages, AWriteChecksTheLengthSendsThe32CodesAndReadsThemBack) {
    StoreCodes({"1.8.0"});
    Connect();
    page = &Page();
    SetCode(4, "1.8.0.255.1");
    AnswerMessage(IDCANCEL);
    Click(*page, IDC_VARDO_OBIS_WRITE);
    ASSERT_EQ(shown.size(), 1u);
    // The literal is split after \xfc because a hex escape takes in all hex digits that follow,
    // and the b and e of the next word are such digits.
    EXPECT_EQ(shown[0], "Die OBIS-Kennzahl '1.8.0.255.1' in Zeile 5 \xfc" "berschreitet die maximale L\xe4nge von 10 Zeichen.");
    EXPECT_TRUE(Received(kWriteObis).empty());

    SetCode(4, "C.1.0");
    // Row 4 now holds a valid code, so the same click gets past the length check and sends the
    // whole list in one request.
    Click(*page, IDC_VARDO_OBIS_WRITE);
    ASSERT_EQ(Received(kWriteObis).size(), 1u);
    const sim::Bytes sent = Received(kWriteObis)[0];
    ASSERT_EQ(sent.size(), 512u);
    EXPECT_EQ(std::string(sent.begin(), sent.begin() + 5), "1.8.0");
    // Row 4 begins at 4 * 10 = 40.
    EXPECT_EQ(std::string(sent.begin() + 40, sent.begin() + 45), "C.1.0");
    // The fields take 32 * 10 = 320 bytes, and 512 - 320 = 192 remain.
    EXPECT_EQ(std::count(sent.begin() + 320, sent.end(), 0), 192) << "zeros after the 32 fields";
    // The activation accounts for one of the three reads, so two follow the write.
    EXPECT_EQ(Received(kReadObis).size(), 3u) << "the view's model read, then the page's read back";
    EXPECT_EQ(shown.size(), 1u) << "no failure";

    // A device that keeps other letters than written is reported.
    device.SetHandler(kReadObis, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
        sim::Bytes record(512, 0);
        const std::string lower = "c.1.0";
        std::copy(lower.begin(), lower.end(), record.begin() + 40);
        std::copy_n("1.8.0", 5, record.begin());
        return sim::SimReply{1, record};
    });
    AnswerMessage(IDCANCEL);
    Click(*page, IDC_VARDO_OBIS_WRITE);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], "Die OBIS-Kennzahlen konnten nicht gesetzt werden.");
}

// Before, a failed read gave 32 empty rows, and the next write wiped the device's list.
TEST_F(ObisPages, AReadWithAnErrorStatusLeavesNoRowsAndTheWriteIsRefused) {
    StoreCodes({"1.8.0"});
    // The handler is in place before Connect, so the very first read already fails; status 2 comes
    // without data, where the good reply above uses status 1.
    device.SetHandler(kReadObis, [](const sim::SimFrame&, sim::DeviceState&) -> std::optional<sim::SimReply> {
        return sim::SimReply{2, {}};
    });
    Connect();
    page = &Page();
    EXPECT_EQ(page->GetGrid().GetRowCount(), 0);
    Click(*page, IDC_VARDO_OBIS_WRITE);
    // The stored list on the device must survive: without rows from a good read there is nothing
    // to send.
    EXPECT_TRUE(Received(kWriteObis).empty());
}

TEST_F(ObisPages, AFileOfFiveCodesImportsAs32RowsAndTheEditedGridExports) {
    StoreCodes({});
    Connect();
    page = &Page();
    NYXObisCodesConfigCollection file;
    const char* codes[] = {"1.8.0", "2.8.0", "1.8.1", "1.8.2", "32.7.0"};
    // Ids start at 1, so id 5 ends up in grid row 4. The file holds fewer codes than the device
    // has registers, and the import fills up the remaining 27 rows with empty codes.
    for (int id = 1; id <= 5; ++id) {
        auto* entry = new NYXObisCodesConfig;
        entry->SetID(id);
        entry->SetCode(codes[id - 1]);
        file.AddConfig(id, entry);
    }
    const std::string in = folder.Path("fuenf.obc");
    ASSERT_TRUE(file.SaveToFile(in.c_str()));
    ChooseFile(in);
    Click(*page, IDC_VARDO_OBIS_IMPORT);
    ASSERT_EQ(page->GetGrid().GetRowCount(), 32);
    EXPECT_EQ(Cell(4, 1), "32.7.0");
    EXPECT_EQ(Cell(5, 1), "");
    // The import remembers the folder of the chosen file, not the file itself.
    EXPECT_EQ(app->GetProfileString("Settings", "LastSaveObisCodesFileDir", ""), CString(folder.Path().c_str()));

    // Row 1 is id 2 in the exported file, and row 6 below is id 7.
    EXPECT_TRUE(Fire(DISPID_TROVILISTXEV_ENTRYDELETE, 1));
    SetCode(6, "C.1.0");
    Fire(DISPID_TROVILISTXEV_ITEMEDITEND, 6, 1, "C.1.0");
    const std::string out = std::string(ZUK_ARTEFACT_DIR) + "/CVARDOObisCodesPropPage-export.obc";
    // A file from an earlier run is removed, so the export cannot be confirmed by old contents.
    std::remove(out.c_str());
    ChooseFile(out);
    Click(*page, IDC_VARDO_OBIS_EXPORT);
    std::unique_ptr<NYXObisCodesConfigCollection> written(NYXObisCodesConfigCollection::OpenFromFile(out.c_str()));
    ASSERT_NE(written, nullptr);
    // Empty registers are written as entries too, the deleted one among them, so the file keeps
    // all 32 positions.
    EXPECT_EQ(written->GetCount(), 32);
    ASSERT_NE(written->GetConfigWithID(2), nullptr);
    EXPECT_EQ(written->GetConfigWithID(2)->GetCode(), "");
    EXPECT_EQ(written->GetConfigWithID(5)->GetCode(), "32.7.0");
    EXPECT_EQ(written->GetConfigWithID(7)->GetCode(), "C.1.0");
    page->GetGrid().SetSelectedRow(6); // the edited row in sight
    Shot(Sheet(), "CVARDOObisCodesPropPage-imported");
}

} // namespace
} // namespace pagestest
