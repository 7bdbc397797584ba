// The files on the device's card against the simulated device's file area through the real
// server's file table: listed with the free space, copies and deletions marked in the grid and
// carried out on "OK", each checked, with what was done kept when a later one fails.
#include "DialogTestSupport.h"
#include "DocumentDeviceFixture.h"

#include "afxwin/ole/EventSinkMap.h"
#include "afxwin/testing/ModalResponder.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/dialogs/device/CNYXFilesOnSDCardDlg.h"
#include "com/Bstr.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

namespace {

using afxwin::ModalKind;
using dialogtest::Press;
using dialogtest::Text;

constexpr int kFileArea = CNYXFilesOnSDCardDlg::kFileAreaBytes;
constexpr const char* kApplyQuestion = "Sollen die \xc4nderungen \xfc"
                                       "bernommen werden?";

class FilesOnSDCardDlgTest : public devicedoc::DocumentDevice {
protected:
    void SetUp() override {
        DocumentDevice::SetUp();
        app.SetDocument(&doc);
        ASSERT_TRUE(ConnectTcpIp());
        // A card prepared with the image area: its file table starts empty.
        device.WithState([](sim::DeviceState& state) { state.memoryAreas[2] = sim::Bytes(0x200000, 0); });
        pcFolder = std::filesystem::path(config.Folder()) / "pc";
        std::filesystem::create_directories(pcFolder);
        ASSERT_TRUE(PutOnCard(PcFile("plan.pdf", 1300), "plan.pdf"));
    }
    void TearDown() override {
        app.SetDocument(nullptr);
        DocumentDevice::TearDown();
    }
    std::string PcFile(const std::string& name, std::size_t size) {
        const std::string path = (pcFolder / name).string();
        std::ofstream(path, std::ios::binary) << std::string(size, 'x');
        return path;
    }
    bool PutOnCard(const std::string& path, const std::string& name) {
        CComVariant result;
        return doc.GetConnection()->PutFile(CComBSTR(path.c_str()), CComBSTR(name.c_str()), CComVariant(0),
                                            CComVariant(true), &result) == S_OK &&
               result.vt == VT_BOOL && result.boolVal != VARIANT_FALSE;
    }
    std::set<std::string> CardFiles() {
        SAFEARRAY* names = nullptr;
        SAFEARRAY* sizes = nullptr;
        CComVariant freeSpace, result;
        std::set<std::string> files;
        EXPECT_EQ(doc.GetConnection()->GetDirectory(&names, &sizes, &freeSpace, &result), S_OK);
        for (ULONG index = 0; names != nullptr && index < names->rgsabound[0].cElements; ++index) {
            BSTR name = nullptr;
            LONG at = static_cast<LONG>(index);
            SafeArrayGetElement(names, &at, &name);
            files.insert(com::Cp1252FromBstr(name));
            SysFreeString(name);
        }
        if (names != nullptr)
            SafeArrayDestroy(names);
        if (sizes != nullptr)
            SafeArrayDestroy(sizes);
        return files;
    }
    INT_PTR Run(const std::function<void(CNYXFilesOnSDCardDlg&, HWND)>& drive) {
        CNYXFilesOnSDCardDlg dialog(doc.GetConnection(), nullptr);
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND shown) { drive(dialog, shown); });
        return dialog.DoModal();
    }
    static CString Cell(CNYXFilesOnSDCardDlg& dialog, long row, long column) {
        CTroviListXRow shown(dialog.GetGrid().GetRow(row));
        return shown.IsValid() ? shown.GetValue(column) : CString("<no row>");
    }
    static long NewRow(CNYXFilesOnSDCardDlg& dialog) {
        CComVariant omitted;
        omitted.vt = VT_ERROR;
        omitted.scode = DISP_E_PARAMNOTFOUND;
        CTroviListXRow(dialog.GetGrid().AddRow(omitted, omitted));
        return dialog.GetGrid().GetRowCount() - 1;
    }
    // The grid's delete of `row`: the event while the row is there, then the row goes.
    static void DeleteRow(CNYXFilesOnSDCardDlg& dialog, long row) {
        VARIANT_BOOL flag = VARIANT_TRUE;
        CComVariant args[2];
        args[0].vt = VT_BYREF | VT_BOOL;
        args[0].pboolVal = &flag;
        args[1] = CComVariant(static_cast<int>(row));
        DISPPARAMS params{args, nullptr, 2, 0};
        afxwin::DispatchControlEvent(dialog, IDC_NYX_CARD_FILES_GRID, DISPID_TROVILISTXEV_ENTRYDELETE, params);
        args[0].vt = VT_EMPTY;
        dialog.GetGrid().DeleteRow(row);
    }
    // The button of a name cell pressed, as the grid tells it: the row, the column, the answer.
    static BOOL PressNameButton(CNYXFilesOnSDCardDlg& dialog, long row) {
        VARIANT_BOOL answer = VARIANT_FALSE;
        CComVariant args[3];
        args[0].vt = VT_BYREF | VT_BOOL;
        args[0].pboolVal = &answer;
        args[1] = CComVariant(0);
        args[2] = CComVariant(static_cast<int>(row));
        DISPPARAMS params{args, nullptr, 3, 0};
        afxwin::DispatchControlEvent(dialog, IDC_NYX_CARD_FILES_GRID, DISPID_TROVILISTXEV_BUTTONPRESSED, params);
        args[0].vt = VT_EMPTY;
        return answer != VARIANT_FALSE ? TRUE : FALSE;
    }
    static CString KiloBytes(int bytes) {
        CString text;
        text.Format("%.1f kB", bytes / 1024.0);
        return text;
    }

    std::filesystem::path pcFolder;
    const int freeAtStart = kFileArea - 1300;
};

TEST_F(FilesOnSDCardDlgTest, TheCardsFilesAndFreeSpaceFollowTheMarkedChanges) {
    Run([&](CNYXFilesOnSDCardDlg& dialog, HWND shown) {
        ASSERT_EQ(dialog.GetGrid().GetRowCount(), 1);
        EXPECT_EQ(Cell(dialog, 0, 0), "plan.pdf");
        EXPECT_EQ(Cell(dialog, 0, 1), "1.3");
        EXPECT_EQ(Text(shown, IDC_NYX_CARD_FREE_TEXT), KiloBytes(freeAtStart));
        const long row = NewRow(dialog);
        ASSERT_TRUE(dialog.MarkCopy(row, PcFile("bild.png", 2048).c_str()));
        EXPECT_EQ(Cell(dialog, row, 0), "bild.png");
        EXPECT_EQ(Cell(dialog, row, 1), "2.0");
        EXPECT_EQ(Text(shown, IDC_NYX_CARD_FREE_TEXT), KiloBytes(freeAtStart - 2048));
        afxwin::testing::SaveScreenshot(shown, "CNYXFilesOnSDCardDlg");
        DeleteRow(dialog, row);
        EXPECT_TRUE(dialog.GetPendingChanges().empty()) << "a marked copy deleted again is dropped";
        EXPECT_EQ(Text(shown, IDC_NYX_CARD_FREE_TEXT), KiloBytes(freeAtStart));
        // A card file's deletion gives back what its shown kB stand for: 1.3 × 1024 cut.
        DeleteRow(dialog, 0);
        EXPECT_EQ(dialog.FreeSpaceAfterChanges(), freeAtStart + 1331);
        Press(shown, IDCANCEL);
    });
    EXPECT_EQ(CardFiles(), std::set<std::string>{"plan.pdf"});
}

// A card file copied to the PC replaces the PC's file whole; a copy that does not arrive is
// told, and the PC's file of that name is left as it was.
TEST_F(FilesOnSDCardDlgTest, ACopyToThePcReplacesTheFileWholeAndAFailedOneIsTold) {
    const std::string kept = PcFile("kopie.pdf", 10);
    const std::string missingFolder = (pcFolder / "fehlt" / "kopie.pdf").string();
    Run([&](CNYXFilesOnSDCardDlg& dialog, HWND shown) {
        responder.ExpectDriven(ModalKind::FileDialog,
                               [&](HWND chooser) { EXPECT_TRUE(afxwin::testing::ChooseFile(chooser, missingFolder)); });
        responder.ExpectDriven(ModalKind::Dialog, [&](HWND message) {
            const std::string text = devicedoc::MessageText(message);
            EXPECT_NE(text.find("Die Datei plan.pdf konnte nicht von der uSD Karte nach "), std::string::npos) << text;
            EXPECT_NE(text.find("/pc/fehlt/kopie.pdf kopiert werden."), std::string::npos) << text;
            ::PostMessage(message, WM_COMMAND, IDOK, 0);
        });
        EXPECT_TRUE(PressNameButton(dialog, 0));
        EXPECT_FALSE(std::filesystem::exists(missingFolder));

        responder.ExpectDriven(ModalKind::FileDialog,
                               [&](HWND chooser) { EXPECT_TRUE(afxwin::testing::ChooseFile(chooser, kept)); });
        responder.ExpectMessageBox(IDYES); // the chooser's overwrite question
        EXPECT_TRUE(PressNameButton(dialog, 0));
        Press(shown, IDCANCEL);
    });
    std::ifstream copy(kept, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), std::string(1300, 'x'));
}

TEST_F(FilesOnSDCardDlgTest, AFileAsLargeAsTheFreeSpaceIsRefused) {
    Run([&](CNYXFilesOnSDCardDlg& dialog, HWND shown) {
        const long row = NewRow(dialog);
        responder.ExpectMessageBox(IDOK, "nicht mehr gen\xfcgend Platz");
        EXPECT_FALSE(dialog.MarkCopy(row, PcFile("gross.bin", static_cast<std::size_t>(freeAtStart)).c_str()));
        EXPECT_TRUE(dialog.GetPendingChanges().empty());
        EXPECT_TRUE(dialog.MarkCopy(row, PcFile("passt.bin", static_cast<std::size_t>(freeAtStart - 1)).c_str()));
        Press(shown, IDCANCEL);
    });
}

TEST_F(FilesOnSDCardDlgTest, YesCarriesOutTheChangesAndNoChangesNothing) {
    for (INT_PTR answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        const INT_PTR ended = Run([&](CNYXFilesOnSDCardDlg& dialog, HWND shown) {
            ASSERT_TRUE(dialog.MarkCopy(NewRow(dialog), PcFile("bild.png", 2048).c_str()));
            DeleteRow(dialog, 0);
            responder.ExpectMessageBox(answer, kApplyQuestion);
            Press(shown, IDOK);
        });
        EXPECT_EQ(ended, IDOK);
        EXPECT_EQ(CardFiles(), answer == IDYES ? std::set<std::string>{"bild.png"} : std::set<std::string>{"plan.pdf"});
    }
}

// The second copy's PC file is gone by the time of "OK": the deletion and the first copy stay
// done, and the message lists what was not done. The deletion of a name that a copy writes again
// is left to the copy, so the card keeps its file when that copy fails.
TEST_F(FilesOnSDCardDlgTest, AFailureHalfWayStopsWithTheMessageAndKeepsWhatWasDone) {
    ASSERT_TRUE(PutOnCard(PcFile("alt.txt", 100), "alt.txt"));
    Run([&](CNYXFilesOnSDCardDlg& dialog, HWND shown) {
        ASSERT_EQ(dialog.GetGrid().GetRowCount(), 2);
        const long plan = Cell(dialog, 0, 0) == "plan.pdf" ? 0 : 1;
        DeleteRow(dialog, 1 - plan); // alt.txt
        DeleteRow(dialog, 0);        // plan.pdf, which a copy below writes again
        ASSERT_TRUE(dialog.MarkCopy(NewRow(dialog), PcFile("neu.png", 500).c_str()));
        const std::string vanishing = PcFile("plan.pdf", 700);
        ASSERT_TRUE(dialog.MarkCopy(NewRow(dialog), vanishing.c_str()));
        std::filesystem::remove(vanishing);
        responder.ExpectMessageBox(IDYES, kApplyQuestion);
        responder.ExpectDriven(ModalKind::Dialog, [](HWND message) {
            const std::string text = devicedoc::MessageText(message);
            EXPECT_NE(text.find("Ausgef\xfchrt:\r\nL\xf6schen: alt.txt\r\nKopieren: neu.png"), std::string::npos)
                << text;
            EXPECT_NE(text.find("Nicht ausgef\xfchrt:\r\nKopieren: plan.pdf"), std::string::npos) << text;
            EXPECT_EQ(text.find("L\xf6schen: plan.pdf"), std::string::npos) << text;
            ::PostMessage(message, WM_COMMAND, IDOK, 0);
        });
        Press(shown, IDOK);
    });
    EXPECT_EQ(CardFiles(), (std::set<std::string>{"neu.png", "plan.pdf"}));
}

} // namespace
