// The RSS feed page on a simulated device, in a property sheet offscreen under the program's
// application object: "Einlesen" shows a feed of the device with its token values and read time,
// "Übernehmen" writes the page's feed (and nothing when the server refuses a token), a position
// without a feed is reported; export and import of a feed file, the file read by python3's own
// parser, a malformed file refused with its message.
#include "UiTestProgram.h"

#include "ConnectedSimulator.h"
#include "DocumentTestSupport.h"
#include "GridDispatch.h"
#include "ModelTestSupport.h"
#include "ProgramHandlers.h"
#include "RssFeedPageTestSupport.h"
#include "RssFeedTestSupport.h"
#include "tests/support/BuildRegistrations.h"

#include "app/ui/sidefiles/CNYX_RSSFeedConfigPropPage.h"
#include "app/ui/Resource.h"

#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "controls/grid/TroviListX_i.h"
#include "com/CComBSTR.h"

#include <QFileDialog>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using afxwin::testing::WidgetOf;
using feedtest::Click;
using feedtest::Text;
using feedtest::Type;

const char kNoFeed[] = "Auf dem Ger\xE4t befindet sich kein Feed";
const char kUnreadable[] = "Diese Datei konnte nicht gelesen werden.";
// The literal is split in two because C is a hex digit: written as one, "\xB0C" would be read as a
// single escape and not as the degree sign followed by a letter.
const std::string kCelsius = std::string("\xB0") + "C"; // cp1252

// A grid row as the tests compare it, with the columns 0 to 3 in this order. The first three are
// kept as the text shown; an id of 0 stands for an empty fourth cell.
struct Row {
    std::string token;
    std::string unit;
    std::string value;
    long id;
};

// The index counts from 0 while the device's positions count from 1, so index 1 is position 2.
// CB_SETCURSEL sends no CBN_SELCHANGE to the parent, so the page's handler for a changed feed does
// not run here; a test that needs it sends the notification itself.
void ChooseFeed(HWND page, int index) {
    ::SendMessage(::GetDlgItem(page, IDC_NYX_RSSFEED_FEED), CB_SETCURSEL, index, 0);
}

// An empty cell and a value that cannot be turned into a string both give "". Anything else comes
// back in cp1252, so expected texts beyond ASCII must be in cp1252 too. The row stays the caller's
// to release.
std::string CellText(IDispatch* row, long column) {
    CComVariant value = gridtest::Get(row, DISPID_TROVIROW_VALUE, {gridtest::I4(column)});
    if (value.vt == VT_EMPTY || value.ChangeType(VT_BSTR) != S_OK)
        return std::string();
    return com::Cp1252FromBstr(value.bstrVal);
}

std::vector<Row> GridRows(CNYX_RSSFeedConfigPropPage& page) {
    std::vector<Row> rows;
    for (long i = 0; i < page.GetGrid().GetRowCount(); ++i) {
        IDispatch* row = page.GetGrid().GetRow(i);
        if (row == nullptr)
            break;
        // The leading "0" lets std::stol take an empty id cell, which would otherwise throw: ""
        // becomes "0" and gives 0. A filled cell is unchanged by it, as stol reads base 10 by
        // default: "065250" gives 65250.
        rows.push_back({CellText(row, 0), CellText(row, 1), CellText(row, 2), std::stol("0" + CellText(row, 3))});
        // GetRow hands out a reference that is given back here, once all four cells have been
        // copied into strings.
        row->Release();
    }
    return rows;
}

// The page's fields: what the test types and what the page shows.
struct Fields {
    const char* name;
    const char* request;
    const char* host;
    // The cycle is text because it goes through an edit control; it is compared as shown, so "0"
    // and "" are different results.
    const char* cycle;
    // Holds BST_CHECKED or BST_UNCHECKED, passed unchanged to BM_SETCHECK and compared with what
    // BM_GETCHECK returns.
    int flash;
};

void TypeFields(HWND page, const Fields& fields) {
    Type(page, IDC_NYX_RSSFEED_NAME, fields.name);
    Type(page, IDC_NYX_RSSFEED_REQUEST, fields.request);
    Type(page, IDC_NYX_RSSFEED_HOST, fields.host);
    Type(page, IDC_NYX_RSSFEED_CYCLE, fields.cycle);
    ::SendMessage(::GetDlgItem(page, IDC_NYX_RSSFEED_FLASH), BM_SETCHECK, fields.flash, 0);
}

void ExpectFields(HWND page, const Fields& expected) {
    EXPECT_EQ(Text(page, IDC_NYX_RSSFEED_NAME), expected.name);
    EXPECT_EQ(Text(page, IDC_NYX_RSSFEED_REQUEST), expected.request);
    EXPECT_EQ(Text(page, IDC_NYX_RSSFEED_HOST), expected.host);
    EXPECT_EQ(Text(page, IDC_NYX_RSSFEED_CYCLE), expected.cycle);
    EXPECT_EQ(::SendMessage(::GetDlgItem(page, IDC_NYX_RSSFEED_FLASH), BM_GETCHECK, 0, 0), expected.flash);
}

void ExpectRows(CNYX_RSSFeedConfigPropPage& page, const std::vector<Row>& expected) {
    const std::vector<Row> rows = GridRows(page);
    // A differing row count ends the comparison here, before expected[i] could be read past its
    // end. The assertion leaves only this helper: the calling test goes on with its next
    // statement.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].token, expected[i].token) << i;
        EXPECT_EQ(rows[i].unit, expected[i].unit) << i;
        EXPECT_EQ(rows[i].value, expected[i].value) << i;
        EXPECT_EQ(rows[i].id, expected[i].id) << i;
    }
}

// Adds a row with a token and a unit, as a user would type it. The value and id columns are left
// alone, so a row made here has only what the page needs to build a feed from it.
void AddGridRow(CNYX_RSSFeedConfigPropPage& page, const char* token, const char* unit) {
    IDispatch* row = page.GetGrid().AddRow(gridtest::Missing(), gridtest::Missing());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(gridtest::Put(row, DISPID_TROVIROW_VALUE, CComVariant(token), {gridtest::I4(0)}), S_OK);
    EXPECT_EQ(gridtest::Put(row, DISPID_TROVIROW_VALUE, CComVariant(static_cast<LPCSTR>(apptest::G(unit))),
                            {gridtest::I4(1)}),
              S_OK);
    row->Release();
}

// The file dialog answered with `path` chosen.
void ChooseFile(ModalResponder& responder, const std::string& path) {
    // The handler runs later, when the dialog opens, so it holds its own copy of the path. accept
    // is protected in QFileDialog but is a slot, which is why it is called by name through the
    // meta object.
    responder.ExpectDriven(ModalKind::FileDialog, [path](HWND h) {
        auto* files = WidgetOf(h)->findChild<QFileDialog*>();
        ASSERT_NE(files, nullptr);
        files->selectFile(QString::fromStdString(path));
        QMetaObject::invokeMethod(files, "accept");
    });
}

// Each test gets a fresh simulated device with an open connection. The page lives only inside
// RunPage, so a check made after it must look at the device, through ReadFromDevice or Record, and
// no longer at controls.
class RssFeedPageOnDevice : public ::testing::Test, protected apptest::ConnectedSimulator {
protected:
    void SetUp() override {
        // The program's own configuration folder hides the build's registrations, and without the
        // grid control's registration the page could not create its grid. The copy therefore has
        // to be there before a page is opened.
        ASSERT_TRUE(zuktest::CopyBuildRegistrations(m_program.config.Folder()));
        CoInitialize(nullptr);
        sim::InstallProgramHandlers(device); // the entries' current values
        Open();
    }
    void TearDown() override {
        // The connection is closed while COM is still initialised; CoUninitialize then pairs with
        // the CoInitialize of SetUp.
        Close();
        CoUninitialize();
    }

    // The page on the simulated device's connection in a sheet, handed to `drive` while the sheet
    // runs; `more` queues the answers to what the page opens.
    void RunPage(const feedtest::PageDrive& drive, const feedtest::MoreAnswers& more = nullptr) {
        CNYX_RSSFeedConfigPropPage page;
        feedtest::RunPage(
            page,
            [&](CNYX_RSSFeedConfigPropPage& shown, HWND h) {
                // Without a document the page takes no connection when it becomes active: it is
                // handed the simulator's, and a change of feed enables the device buttons.
                shown.m_pConnection = connection;
                ::SendMessage(h, WM_COMMAND, MAKELONG(IDC_NYX_RSSFEED_FEED, CBN_SELCHANGE),
                              reinterpret_cast<LPARAM>(::GetDlgItem(h, IDC_NYX_RSSFEED_FEED)));
                // Checks that the selection change has seen the connection assigned just above. If
                // the order were reversed, the handler would run without a connection and the
                // device buttons would not be enabled for the test.
                EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(h, IDC_NYX_RSSFEED_READ)));
                drive(shown, h);
            },
            more);
    }

    // Writes `feed` at `position` through the server, as another program would have.
    void PutOnDevice(CNYX_RSSFeedConfig* made, int position) {
        // Takes ownership of the raw pointer at once, so the feed is freed even when one of the
        // assertions below leaves the function early.
        std::unique_ptr<CNYX_RSSFeedConfig> feed(made);
        CComPtr<INYXRssFeedConfig> object;
        // Attach takes over the reference that GetDataToInterface returns without adding another;
        // a plain assignment would add one and leave the object alive.
        object.Attach(feed->GetDataToInterface());
        ASSERT_TRUE(object);
        CComVariant result;
        ASSERT_EQ(connection->WriteRssFeedConfig(CComVariant(position), object, &result), S_OK);
    }

    // The device's feed at `position`, read back through the server; false when there is none.
    bool ReadFromDevice(int position, CNYX_RSSFeedConfig& feed) {
        CComPtr<INYXRssFeedConfig> object;
        CComVariant result;
        // The operands are tested from left to right: a failed call never reaches the object, and
        // a call that succeeds without delivering an object counts as no feed.
        return SUCCEEDED(connection->ReadRssFeedConfig(CComVariant(position), &object, &result)) && object &&
               feed.TakeDataFromInterfaceDevice(object);
    }

    // Returns a copy taken inside WithState, so the caller can compare it later while the device
    // goes on changing. A record that was never written reads as empty bytes, which is how the
    // tests show that nothing was sent.
    sim::Bytes Record(std::uint16_t code) {
        sim::Bytes bytes;
        device.WithState([&](sim::DeviceState& state) { bytes = state.records[code]; });
        return bytes;
    }

    uitest::TestProgram m_program;
    feedtest::UnitLookup m_units;
    apptest::TempFolder m_folder{"rss_page"};
};

TEST_F(RssFeedPageOnDevice, EinlesenShowsTheFeedOfTheChosenPositionWithItsValuesAndReadTime) {
    PutOnDevice(feedtest::NewFeed("Wetterbericht Bern", 200, true, "/rss/wetter.xml?ort=Bern",
                                  "wetter.example.org:8080",
                                  {{"Temperatur:", "°C"}, {"Feuchte:", "%"}, {"Wind:", "km/h"}}),
                2);
    device.WithState([](sim::DeviceState& state) {
        // Entry values are keyed by token id. The three tokens at position 2 have the ids 65250 to
        // 65252 in the order of the feed, and the page shows a value with two decimals, so 21.5
        // appears as "21.50".
        state.entryValues[65250] = {21.5};
        state.entryValues[65251] = {40.25};
        // 65252 has no value on the device: its cell stays empty.
        const std::uint32_t seconds = 1481970600; // 17.12.2026 10:30:00, counted from 1980
        // The record holds the seconds as four bytes, lowest first: 1481970600 is 0x585513A8 and
        // is stored as A8 13 55 58.
        state.records[280] = {static_cast<std::uint8_t>(seconds), static_cast<std::uint8_t>(seconds >> 8),
                              static_cast<std::uint8_t>(seconds >> 16), static_cast<std::uint8_t>(seconds >> 24)};
    });
    RunPage([&](CNYX_RSSFeedConfigPropPage& page, HWND h) {
        ChooseFeed(h, 1);
        Click(h, IDC_NYX_RSSFEED_READ);
        // The device keeps 12 characters of the name.
        ExpectFields(h, {"Wetterberich", "/rss/wetter.xml?ort=Bern", "wetter.example.org:8080", "200", BST_CHECKED});
        ExpectRows(page, {{"Temperatur:", kCelsius, "21.50", 65250},
                          {"Feuchte:", "%", "40.25", 65251},
                          {"Wind:", "km/h", "", 65252}});
        EXPECT_EQ(Text(h, IDC_NYX_RSSFEED_READ_TIME), "17.12.2026 10:30:00");
        // The bottom row lies inside the page, below the grid and the pane.
        CRect client;
        ::GetClientRect(h, &client);
        const CRect grid = uitest::ClientRectIn(h, IDC_NYX_RSSFEED_GRID);
        for (int id : {IDC_NYX_RSSFEED_IMPORT, IDC_NYX_RSSFEED_EXPORT, IDC_NYX_RSSFEED_READ_TIME, IDC_NYX_RSSFEED_READ,
                       static_cast<int>(IDOK)}) {
            const CRect place = uitest::ClientRectIn(h, id);
            // The right and bottom edges of a rectangle lie just outside it, so a control whose
            // edge equals that of the client area is still wholly inside. For the same reason a
            // top equal to the grid's bottom does not overlap the grid.
            EXPECT_LE(place.bottom, client.bottom) << id;
            EXPECT_LE(place.right, client.right) << id;
            EXPECT_GE(place.top, grid.bottom) << id;
        }
        uitest::Shot(::GetParent(h), "CNYX_RSSFeedConfigPropPage_read");
    });
}

TEST_F(RssFeedPageOnDevice, APositionWithoutAFeedIsReportedAndTheGridStaysEmpty) {
    PutOnDevice(feedtest::NewFeed("Zwei", 5, false, "/a", "b", {{"t", "%"}}), 2);
    RunPage(
        [&](CNYX_RSSFeedConfigPropPage& page, HWND h) {
            ChooseFeed(h, 1);
            Click(h, IDC_NYX_RSSFEED_READ);
            // The first read has to fill a row: only then does the empty grid after the second
            // read show that the page clears old rows when it finds no feed. The first read opens
            // no message box, so the single queued answer serves the second.
            EXPECT_EQ(GridRows(page).size(), 1u);
            ChooseFeed(h, 0); // nothing was written at position 1
            Click(h, IDC_NYX_RSSFEED_READ);
            EXPECT_TRUE(GridRows(page).empty());
        },
        [](ModalResponder& responder) { responder.ExpectMessageBox(IDOK, kNoFeed); });
}

TEST_F(RssFeedPageOnDevice, UebernehmenWritesThePagesFeedToTheChosenPosition) {
    RunPage([&](CNYX_RSSFeedConfigPropPage& page, HWND h) {
        ChooseFeed(h, 2);
        // The cycle of 200 lies above 127, so it would come back as -56 if it were carried as a
        // signed byte anywhere on the way to the device and back.
        TypeFields(h, {"Luftdruck", "/rss/druck.xml", "10.0.0.7:8080", "200", BST_CHECKED});
        AddGridRow(page, "Druck:", "hPa");
        AddGridRow(page, "Temp:", "°C");
        Click(h, IDOK);
    });
    CNYX_RSSFeedConfig back;
    // List index 2 is position 3. The feed is fetched anew through the server after the sheet has
    // closed, so the checks below see what the device holds and not what the page remembered.
    ASSERT_TRUE(ReadFromDevice(3, back));
    EXPECT_EQ(back.GetFeedName(), "Luftdruck");
    EXPECT_EQ(back.GetRequest(), "/rss/druck.xml");
    EXPECT_EQ(back.GetIP(), "10.0.0.7:8080");
    EXPECT_EQ(back.GetMinuteCycle(), 200);
    EXPECT_TRUE(back.IsFlash());
    ASSERT_EQ(back.GetTokenCount(), 2);
    EXPECT_EQ(back.GetTokenAt(0)->GetToken(), "Druck:");
    EXPECT_EQ(back.GetTokenAt(0)->GetUnit(), "hPa");
    EXPECT_EQ(back.GetTokenAt(1)->GetToken(), "Temp:");
    EXPECT_EQ(back.GetTokenAt(1)->GetUnit(), apptest::G("°C"));
    // Record 436 belongs to position 1, as the test with the empty grid shows by reading it after
    // a write there. It and 437 must stay untouched when position 3 is written.
    EXPECT_TRUE(Record(436).empty());
    EXPECT_TRUE(Record(437).empty());
}

TEST_F(RssFeedPageOnDevice, UebernehmenWithoutAHostIsRefusedWithItsMessageAndWritesNothing) {
    RunPage(
        [&](CNYX_RSSFeedConfigPropPage&, HWND h) {
            ChooseFeed(h, 0);
            // The host is two blanks and not an empty text: the page has to treat a host of
            // nothing but blanks as missing.
            TypeFields(h, {"Ohne", "/ohne", "  ", "10", BST_UNCHECKED});
            Click(h, IDOK);
            EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), IDC_NYX_RSSFEED_HOST);
        },
        [](ModalResponder& responder) { responder.ExpectMessageBox(IDOK, "Ohne Host kann der Feed nicht"); });
    EXPECT_TRUE(Record(436).empty());
    EXPECT_TRUE(Record(437).empty());
}

TEST_F(RssFeedPageOnDevice, UebernehmenWithAnEmptyGridSendsTheHeaderLinesAndARefusedTokenWritesNothing) {
    RunPage(
        [&](CNYX_RSSFeedConfigPropPage& page, HWND h) {
            ChooseFeed(h, 0);
            TypeFields(h, {"Leer", "/leer", "h", "0", BST_UNCHECKED});
            Click(h, IDOK);
            CNYX_RSSFeedConfig headerOnly;
            ASSERT_TRUE(ReadFromDevice(1, headerOnly));
            EXPECT_EQ(headerOnly.GetFeedName(), "Leer");
            EXPECT_EQ(headerOnly.GetTokenCount(), 0);
            // Taken between the two clicks as the reference for the second one. The comparison is
            // by bytes, so even a rewritten header without tokens under the same name would have
            // to match exactly.
            const sim::Bytes written = Record(436);
            // The device record holds less than 512 bytes: 30 tokens of 18 characters do not fit.
            for (int i = 0; i < 30; ++i)
                AddGridRow(page, ("Wert Nummer " + std::to_string(100000 + i)).c_str(), "%");
            // The grid now holds the texts "Wert Nummer 100000" to "Wert Nummer 100029", all
            // different and equally long. Their 30 times 18 characters make 540 bytes before any
            // unit or header is counted, so the feed cannot fit.
            Click(h, IDOK);
            EXPECT_EQ(Record(436), written) << "a feed with a token left out reached the device";
        },
        [](ModalResponder& responder) { responder.ExpectMessageBox(IDOK, kNoFeed); });
}

TEST_F(RssFeedPageOnDevice, ExportThenImportGivesTheSameFieldsAndNumbersTheTokensForTheChosenPosition) {
    const std::string path = m_folder.Path("druck.xml");
    RunPage(
        [&](CNYX_RSSFeedConfigPropPage& page, HWND h) {
            ChooseFeed(h, 0);
            // The name and the request contain &, < and >, which must be escaped in XML. Written
            // raw, they would make the file malformed for the independent parser below.
            TypeFields(h, {"Druck & Temp", "/rss?a=1&b=<2>", "wetter.example.org", "15", BST_UNCHECKED});
            AddGridRow(page, "Druck:", "hPa");
            AddGridRow(page, "Temp:", "°C");
            Click(h, IDC_NYX_RSSFEED_EXPORT);

            // Another parser reads what was written (its texts given back in cp1252).
            const modeltest::ParsedFile parsed = modeltest::ParseIndependently(path);
            ASSERT_TRUE(parsed.ok);
            EXPECT_TRUE(modeltest::XmllintAccepts(path));
            using Children = std::vector<std::pair<std::string, std::string>>;
            const auto& top = parsed.children.at("/");
            // The comparison covers the order of the elements as well as their texts. A "-" marks
            // an element that has child elements, here the two tokens, whose contents are looked
            // up under their own paths with an index from 0.
            EXPECT_EQ(top, (Children{{"FEEDNAME", "Druck & Temp"},
                                     {"REQUEST", "/rss?a=1&b=<2>"},
                                     {"IP", "wetter.example.org"},
                                     {"FLASH", "FALSE"},
                                     {"MINUTECYCLE", "15"},
                                     {"TOKEN", "-"},
                                     {"TOKEN", "-"}}));
            EXPECT_EQ(parsed.children.at("/TOKEN[0]"), (Children{{"TOKEN", "Druck:"}, {"UNIT", "hPa"}}));
            EXPECT_EQ(parsed.children.at("/TOKEN[1]"), (Children{{"TOKEN", "Temp:"}, {"UNIT", kCelsius}}));

            // The page emptied, the file comes back with the tokens numbered for position 3.
            ChooseFeed(h, 2);
            ::SendMessage(h, WM_COMMAND, MAKELONG(IDC_NYX_RSSFEED_FEED, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(::GetDlgItem(h, IDC_NYX_RSSFEED_FEED)));
            // Without the notification sent above, the old rows and name would still be there, and
            // the checks after the import would pass even if the import did nothing.
            EXPECT_TRUE(GridRows(page).empty());
            EXPECT_EQ(Text(h, IDC_NYX_RSSFEED_NAME), "");
            Click(h, IDC_NYX_RSSFEED_IMPORT);
            ExpectFields(h, {"Druck & Temp", "/rss?a=1&b=<2>", "wetter.example.org", "15", BST_UNCHECKED});
            // The file carries token and unit but no id, so the ids come from the position chosen
            // at import: 65300 onwards for position 3, against 65250 onwards for position 2. The
            // value cells stay empty because nothing was read from the device.
            ExpectRows(page, {{"Druck:", "hPa", "", 65300}, {"Temp:", kCelsius, "", 65301}});
        },
        [&](ModalResponder& responder) {
            // Two answers are queued for two dialogs, the first for the export and the second for
            // the import, both with the same path.
            ChooseFile(responder, path);
            ChooseFile(responder, path);
        });
}

TEST_F(RssFeedPageOnDevice, AMalformedFileIsRefusedWithItsMessageAndThePageKeepsItsFeed) {
    const std::string path = m_folder.Path("kaputt.xml");
    // The text breaks off inside TOKEN, after a complete FEEDNAME. A page that took over fields
    // while still parsing would already show "Neu" when the error comes up.
    modeltest::WriteFileBytes(path, "<?xml version=\"1.0\"?>\n<RSSFeedConfig><FEEDNAME>Neu</FEEDNAME><TOKEN>");
    RunPage(
        [&](CNYX_RSSFeedConfigPropPage& page, HWND h) {
            Type(h, IDC_NYX_RSSFEED_NAME, "Bleibt");
            AddGridRow(page, "Alt:", "%");
            Click(h, IDC_NYX_RSSFEED_IMPORT);
            EXPECT_EQ(Text(h, IDC_NYX_RSSFEED_NAME), "Bleibt");
            ASSERT_EQ(GridRows(page).size(), 1u);
            EXPECT_EQ(GridRows(page)[0].token, "Alt:");
        },
        [&](ModalResponder& responder) {
            ChooseFile(responder, path);
            // Queued after the file dialog, in the order in which the import opens them.
            responder.ExpectMessageBox(IDOK, kUnreadable);
        });
}

} // namespace
