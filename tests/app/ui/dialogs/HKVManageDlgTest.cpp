// The allocator list of the ZAV gateway, opened by the frame's command 33858 over the connected
// document: what it reads and shows, what deleting, packing and writing leave in the simulated
// gateway, the clipboard text, and what it asks before it goes.
#include "ConnectedFrame.h"

#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/workspace/CHKVManageDlg.h"

#include "LittleEndian.h"

#include "afxwin/docview/CWinApp.h"
#include "afxwin/gdi/Clipboard.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"

#include "../framework/UiTestProgram.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using afxwin::ModalKind;

// Part of the text that the question before a row's deletion must show; DeleteRow gives it to the
// responder.
constexpr const char* kDeleteQuestion = "sicher";

// The checks run at two moments. Inside the function given to OpenList the dialog is open and its
// cells and buttons can be read; after OpenList returns, the simulated gateway shows what the
// dialog left behind. The functions given here end by closing the dialog, since the command opens
// it modally.
class CHKVManageDlgTest : public dialogstest::ConnectedFrame {
protected:
    // Command 33858 with `drive` given the list's dialog, shown.
    void OpenList(const std::function<void(HWND, CHKVManageDlg&)>& drive) {
        // Armed before the command is sent: the modal dialog keeps Command from returning until it
        // closes, so the driving has to be in place by then.
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND dialog) {
            // The permanent lookup finds only windows with an attached C++ object. A null result
            // stays null through the cast, and the assertion then leaves only this lambda.
            auto* list = dynamic_cast<CHKVManageDlg*>(CWnd::FromHandlePermanent(dialog));
            ASSERT_NE(list, nullptr);
            drive(dialog, *list);
        });
        Command(ID_VARDO_RERU_MANAGE);
    }
    void Read(HWND dialog) {
        uitest::Click(uitest::Item(dialog, IDC_VARDO_HKV_READ));
    }
    // The grid's own delete of one row, its question answered with yes: the Delete key in the
    // grid's list (the control's frame holds its view, the view the list).
    void DeleteRow(CHKVManageDlg& list, long row) {
        // The Delete key acts on the selected row, so the selection comes before the key.
        list.GetGrid().SetSelectedRow(row);
        CWnd* engine = list.GetGrid().GetWindow(GW_CHILD);
        // The first GetWindow gave the frame; two more steps lead through the view to the list. A
        // missing child ends the walk early with null.
        for (int level = 0; level < 2 && engine != nullptr; ++level)
            engine = engine->GetWindow(GW_CHILD);
        // Ends only this helper when it fails; the calling test goes on with its next statement.
        ASSERT_NE(engine, nullptr);
        engine->SetFocus();
        // Expected before the key is pressed, because the question comes up while the key is being
        // handled.
        responder.ExpectMessageBox(IDYES, kDeleteQuestion);
        uitest::Press(Qt::Key_Delete, engine->m_hWnd);
    }
    // A row that does not exist yields a text no cell is expected to hold, so a comparison fails
    // with a readable value.
    static CString Cell(CHKVManageDlg& list, long row, long column) {
        CTroviListXRow shown(list.GetGrid().GetRow(row));
        return shown.IsValid() ? shown.GetValue(column) : CString("<no row>");
    }
    static long Colour(CHKVManageDlg& list, long row, long column) {
        CTroviListXRow shown(list.GetGrid().GetRow(row));
        CComVariant colour;
        // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns long.
        EXPECT_EQ(CTroviListXRow::GetIndexed(shown.Get(), DISPID_TROVIROW_BKCOLOR, column, colour), S_OK);
        // lVal is meaningful only for a VT_I4 variant, so the value is converted before it is
        // read.
        colour.ChangeType(VT_I4);
        return colour.lVal;
    }
    static bool IsEnabled(HWND dialog, int id) { return ::IsWindowEnabled(uitest::Item(dialog, id)) != FALSE; }
    static void Close(HWND dialog) { uitest::Click(uitest::Item(dialog, IDCANCEL)); }
    // Counts the received 30978 requests. A block and its activation both arrive under this
    // number, so one completed write of the list counts as 2.
    int WritesReceived() { return static_cast<int>(Received(30978).size()); }
};

TEST_F(CHKVManageDlgTest, AGatewayNumbered124ShowsSevenColumnsItsStateAndOffersPacking) {
    // The missing 3 is what makes packing available later; the first state word gives row 0 its
    // error 3.
    HoldAllocators({1, 2, 4}, {0x00010000, 0x00000100, 0});
    OpenList([&](HWND dialog, CHKVManageDlg& list) {
        // Before a read there is nothing to write, export or pack.
        EXPECT_FALSE(IsEnabled(dialog, IDC_VARDO_HKV_WRITE));
        EXPECT_FALSE(IsEnabled(dialog, IDC_VARDO_HKV_EXPORT));
        EXPECT_FALSE(IsEnabled(dialog, IDC_VARDO_HKV_PACK));
        EXPECT_FALSE(::IsWindowVisible(uitest::Item(dialog, IDC_VARDO_HKV_IMPORT)));
        Read(dialog);
        uitest::Shot(dialog, "CHKVManageDlg-read");
        CTroviListX& grid = list.GetGrid();
        ASSERT_EQ(grid.GetColumnCount(), 7);
        ASSERT_EQ(grid.GetRowCount(), 3);
        const char* headers[] = {"Index", "ID", "Seite", "Version", "Medium", "Hersteller", "Fehler"};
        for (long column = 0; column < 7; ++column) {
            IDispatch* shown = grid.GetColumn(column);
            ASSERT_NE(shown, nullptr);
            CComVariant header;
            DISPPARAMS none{nullptr, nullptr, 0, 0};
            shown->Invoke(DISPID_TROVICOLUMN_HEADERTEXT, GUID_NULL, 0, DISPATCH_PROPERTYGET, &none, &header, nullptr,
                          nullptr);
            // GetColumn hands over a counted reference, which is given back once the heading has
            // been read.
            shown->Release();
            header.ChangeType(VT_BSTR);
            EXPECT_EQ(CString(com::Cp1252FromBstr(header.bstrVal).c_str()), headers[column]) << column;
        }
        // Device 4: identification, page, version in lower-case hexadecimal, medium, maker.
        const char* row2[] = {"4", "12340004", "1", "14", "8", "ZUK", "0"};
        for (long column = 0; column < 7; ++column)
            EXPECT_EQ(Cell(list, 2, column), row2[column]) << column;
        // The row's id is the device number and not its position: row 2 has the id 4.
        EXPECT_EQ(CTroviListXRow(grid.GetRow(2)).GetRowId(), "4");
        EXPECT_EQ(Cell(list, 0, 6), "3");
        EXPECT_TRUE(IsEnabled(dialog, IDC_VARDO_HKV_PACK));
        EXPECT_TRUE(IsEnabled(dialog, IDC_VARDO_HKV_EXPORT));
        // A read alone is no change, so there is still nothing to write.
        EXPECT_FALSE(IsEnabled(dialog, IDC_VARDO_HKV_WRITE));
        Close(dialog);
    });
    EXPECT_EQ(WritesReceived(), 0);
}

TEST_F(CHKVManageDlgTest, TheErrorCellsTakeTheirColourFromTheStateWords) {
    struct Case {
        std::uint32_t word;
        const char* error;
        long colour;
    };
    // In these cases a word above 0xFFFF gives an error number and fuchsia, whatever lies below:
    // 0x0001FF00 shows the same as 0x00010000. Without that part the error is 0, and 0x00000100
    // turns the cell grey while 0x000000FF stays as green as 0.
    const Case cases[] = {
        {0x00010000, "3", Color_FUCHSIA},  {0x01000000, "1", Color_FUCHSIA},   {0x0001FF00, "3", Color_FUCHSIA},
        {0x00000100, "0", Color_LIGHTGREY}, {0x000000FF, "0", Color_PALEGREEN}, {0, "0", Color_PALEGREEN},
    };
    std::vector<std::uint16_t> ids;
    std::vector<std::uint32_t> words;
    for (const Case& c : cases) {
        // The size is taken before the push, so the ids run from 1 to 6 and row n shows case n.
        ids.push_back(static_cast<std::uint16_t>(ids.size() + 1));
        words.push_back(c.word);
    }
    HoldAllocators(ids, words);
    OpenList([&](HWND dialog, CHKVManageDlg& list) {
        Read(dialog);
        for (long row = 0; row < static_cast<long>(std::size(cases)); ++row) {
            EXPECT_EQ(Cell(list, row, 6), cases[row].error) << row;
            EXPECT_EQ(Colour(list, row, 6), cases[row].colour) << row;
        }
        EXPECT_FALSE(IsEnabled(dialog, IDC_VARDO_HKV_PACK)) << "numbered 1 to 6 without a gap";
        Close(dialog);
    });
}

TEST_F(CHKVManageDlgTest, DeletedRowsLeaveTheGatewayWithOneWriteAndItsActivation) {
    HoldAllocators({1, 2, 4});
    OpenList([&](HWND dialog, CHKVManageDlg& list) {
        Read(dialog);
        DeleteRow(list, 1);
        EXPECT_TRUE(IsEnabled(dialog, IDC_VARDO_HKV_WRITE));
        // Row 1 again: after the first deletion the device 4 has moved up from row 2 into the
        // place of device 2.
        DeleteRow(list, 1);
        EXPECT_EQ(list.GetGrid().GetRowCount(), 1);
        EXPECT_EQ(GatewayIds(), (std::vector<std::uint16_t>{1, 2, 4})) << "nothing written before Übernehmen";
        uitest::Click(uitest::Item(dialog, IDC_VARDO_HKV_WRITE));
        EXPECT_FALSE(IsEnabled(dialog, IDC_VARDO_HKV_WRITE));
        Close(dialog);
    });
    EXPECT_EQ(GatewayIds(), (std::vector<std::uint16_t>{1}));
    WithGateway([](sim::ZAVGateway& gateway) {
        EXPECT_EQ(gateway.blocksWritten, 1);
        EXPECT_EQ(gateway.activations, 1);
    });
    // One request for the block and one for the activation, although two rows were deleted.
    EXPECT_EQ(WritesReceived(), 2);
}

// Packing keeps the deletion: the deleted entry is gone, the others are renumbered.
TEST_F(CHKVManageDlgTest, PackingAfterADeletionKeepsItAndRenumbersTheRest) {
    HoldAllocators({1, 2, 4});
    OpenList([&](HWND dialog, CHKVManageDlg& list) {
        Read(dialog);
        DeleteRow(list, 1);
        responder.ExpectMessageBox(IDOK, "Langzeitdaten");
        uitest::Click(uitest::Item(dialog, IDC_VARDO_HKV_PACK));
        ASSERT_EQ(list.GetGrid().GetRowCount(), 2);
        // The number changes from 4 to 2, while the identification in the next column stays that
        // of the former device 4.
        EXPECT_EQ(Cell(list, 1, 0), "2");
        EXPECT_EQ(Cell(list, 1, 1), "12340004");
        EXPECT_EQ(Colour(list, 1, 6), NoColor) << "no data state without the gateway";
        uitest::Click(uitest::Item(dialog, IDC_VARDO_HKV_WRITE));
        Close(dialog);
    });
    EXPECT_EQ(GatewayIds(), (std::vector<std::uint16_t>{1, 2}));
    WithGateway([](sim::ZAVGateway& gateway) {
        // Asserted first, because the read below reaches into the second record.
        ASSERT_EQ(gateway.table.size(), 2 * sim::kZAVRecordSize);
        // Skips one whole record and reads four bytes, low byte first, at offset 8 of the second.
        // The hexadecimal digits of the result are the digits the list shows.
        const std::uint32_t second = *sim::GetLe<std::uint32_t>(gateway.table, sim::kZAVRecordSize + 8);
        EXPECT_EQ(second, 0x12340004u) << "the former 4 in BCD";
    });
}

TEST_F(CHKVManageDlgTest, PackingAnsweredWithCancelChangesNothing) {
    HoldAllocators({1, 2, 4});
    OpenList([&](HWND dialog, CHKVManageDlg& list) {
        Read(dialog);
        responder.ExpectMessageBox(IDCANCEL, "Langzeitdaten");
        uitest::Click(uitest::Item(dialog, IDC_VARDO_HKV_PACK));
        EXPECT_EQ(Cell(list, 2, 0), "4");
        // A refused packing does not count as a change either, so writing stays disabled.
        EXPECT_FALSE(IsEnabled(dialog, IDC_VARDO_HKV_WRITE));
        Close(dialog);
    });
}

TEST_F(CHKVManageDlgTest, ExportPutsOneTabSeparatedLinePerEntryOnTheClipboard) {
    HoldAllocators({1, 2});
    OpenList([&](HWND dialog, CHKVManageDlg&) {
        Read(dialog);
        responder.ExpectMessageBox(IDOK, "Zwischenablage");
        uitest::Click(uitest::Item(dialog, IDC_VARDO_HKV_EXPORT));
        Close(dialog);
    });
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The handle remains the clipboard's: it is not freed here, and it is used only until the
    // clipboard is closed.
    const HANDLE data = GetClipboardData(CF_TEXT);
    // The string copies the text while the memory is locked, so it outlives the unlock and the
    // close.
    const std::string text = data != nullptr ? static_cast<const char*>(GlobalLock(data)) : "";
    if (data != nullptr)
        GlobalUnlock(data);
    CloseClipboard();
    EXPECT_EQ(text, "0\t12340001\t1\t11\t8\tZUK\n1\t12340002\t1\t12\t8\tZUK\n");
}

TEST_F(CHKVManageDlgTest, CancelAsksFirstOnlyWhileADeletionIsPending) {
    HoldAllocators({1, 2, 4});
    OpenList([&](HWND dialog, CHKVManageDlg& list) {
        Read(dialog);
        DeleteRow(list, 0);
        // The first answer refuses to leave, the second one further down agrees; both belong to
        // the same pending deletion.
        responder.ExpectMessageBox(IDCANCEL, "wirklich abbrechen");
        Close(dialog);
        EXPECT_TRUE(::IsWindowVisible(dialog)) << "Cancel in the question keeps the list";
        responder.ExpectMessageBox(IDOK, "wirklich abbrechen");
        Close(dialog);
    });
    // Nothing pending: the list closes without a question (an unexpected one fails the test).
    OpenList([&](HWND dialog, CHKVManageDlg&) {
        Read(dialog);
        Close(dialog);
    });
    // Neither the abandoned deletion nor the plain read sent a write, so the gateway still holds
    // its three devices.
    EXPECT_EQ(WritesReceived(), 0);
    EXPECT_EQ(GatewayIds(), (std::vector<std::uint16_t>{1, 2, 4}));
    // The question is the program's, captioned with its name, also after the grid's events.
    for (const afxwin::ModalRequest& request : responder.Requests())
        if (request.text.Find("wirklich abbrechen") >= 0)
            EXPECT_EQ(request.caption, AfxGetApp()->m_pszAppName);
}

TEST_F(CHKVManageDlgTest, AnEmptyGatewayListIsReportedAndARefusedWriteNamesItsStep) {
    HoldAllocators({});
    OpenList([&](HWND dialog, CHKVManageDlg& list) {
        // Expected before the read, since the read itself reports the empty list.
        responder.ExpectMessageBox(IDOK, "leer");
        Read(dialog);
        EXPECT_EQ(list.GetGrid().GetRowCount(), 0);
        EXPECT_FALSE(IsEnabled(dialog, IDC_VARDO_HKV_EXPORT));
        // "Liste löschen" empties the collection the read gave; the gateway refuses the write.
        uitest::Click(uitest::Item(dialog, IDC_VARDO_HKV_CLEAR));
        // Clearing counts as a change even though the list had no rows before it.
        EXPECT_TRUE(IsEnabled(dialog, IDC_VARDO_HKV_WRITE));
        // Replaces the answer to 30978 only now, after the read, so that just the write meets the
        // refusal.
        device.SetHandler(30978, [](const sim::SimFrame&, sim::DeviceState&) {
            return std::optional<sim::SimReply>(sim::SimReply{0, {}});
        });
        CString notice;
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) {
            // The text is copied out while the message is open; its control is gone after the
            // click on OK.
            notice = uitest::TextOf(uitest::Item(shown, IDC_VARDO_MESSAGE_TEXT));
            uitest::Click(uitest::Item(shown, IDOK));
        });
        uitest::Click(uitest::Item(dialog, IDC_VARDO_HKV_WRITE));
        // The literal is split because a hexadecimal escape takes in every hexadecimal digit that
        // follows: unsplit, the b and the e would become part of it.
        EXPECT_NE(std::string(notice).find("\xDC" "bernehmen"), std::string::npos) << notice;
        // After the refusal the button is disabled just as after a successful write.
        EXPECT_FALSE(IsEnabled(dialog, IDC_VARDO_HKV_WRITE));
        Close(dialog);
    });
}

TEST_F(CHKVManageDlgTest, TheCommandNeedsAConnectionAndTheGatewayFeatureToBeEnabled) {
    doc.m_strFeatureText = "MB";
    EXPECT_FALSE(Enabled(ID_VARDO_RERU_MANAGE));
    // The document is still connected here, so only the added WT makes the difference.
    doc.m_strFeatureText = "MB WT";
    EXPECT_TRUE(Enabled(ID_VARDO_RERU_MANAGE));
    EXPECT_TRUE(Enabled(ID_VARDO_RERU_SETTINGS));
    doc.DisconnectFromDevice();
    EXPECT_FALSE(Enabled(ID_VARDO_RERU_MANAGE));
    apptest::LogCapture log;
    // Called directly, past the disabled command, to show that the handler checks the connection
    // itself. The log capture has to exist before this call.
    mainFrame->OnExtrasHkvdevManage();
    EXPECT_NE(log.Lines().find("CMainFrame::OnExtrasHkvdevManage - Invalid connection"), std::string::npos);
}

} // namespace
