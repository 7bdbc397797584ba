// The sheet's repaint after a read-out of a program of many entries: the new boxes are not
// painted one by one while the sheets are set up, and once the read-out is done the screen shows
// every box as a whole repaint of the sheet draws it.
#include "DeviceReadoutFixture.h"

#include "afxwin/testing/WindowTesting.h"
#include "app/programs/CVARDOWorkTableEntry.h"
#include "afxwin/docview/CView.h"
#include "app/document/CVARDODrawInputTableItem.h"
#include "com/CComVariant.h"
#include "zukcommon/CVariantUtilities.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace devicereadout {
namespace {

constexpr int kEntries = 48; // six full rows of the first sheet

// A second view of the document, without a window, that lets the windows be served after every
// drawn object announces a change (as a slow machine serves them between boxes) and counts the
// program view's paints from the first new box to the last object announced: the read-out's
// finish (the device's title, the sheet's head cells) included.
class ServingAtEachBox : public CView {
public:
    explicit ServingAtEachBox(HWND view) : m_paints(view) {}

    void OnDraw(CDC*) override {}
    void OnUpdate(CView*, LPARAM hint, CObject* object) override {
        if (IVARDODocument::HintOf(hint) != IVARDODocument::Hint::ObjectChanged)
            return;
        QCoreApplication::processEvents();
        if (dynamic_cast<CVARDODrawInputTableItem*>(object) != nullptr && boxes++ == 0)
            first = m_paints.Count();
        if (boxes > 0) {
            last = m_paints.Count();
            ++announced;
        }
    }
    int PaintsBetweenBoxes() const { return last - first; }
    int Paints() const { return m_paints.Count(); }

    int boxes = 0;
    int announced = 0; // from the first box on

private:
    afxwin::testing::PaintCounter m_paints;
    int first = 0;
    int last = 0;
};

class SheetRepaint : public DeviceReadout {
protected:
    void SetUp() override {
        DeviceReadout::SetUp();
        Connect();
        WriteProgram();
        view->ShowWindow(SW_SHOW);
        EXPECT_TRUE(afxwin::testing::RunPosted());
        // What the toolkit still holds of the frame's first paints for its next frame is painted
        // now, so that the paints the read-out counts are the read-out's own.
        Sheet()->window()->repaint();
        EXPECT_TRUE(afxwin::testing::RunPosted());
    }

    // One program of state inputs in the first cells, through the server's working table.
    void WriteProgram() {
        CComPtr<IWorkingTableSet> set;
        ASSERT_EQ(set.CoCreateInstance(CLSID_WorkingTableSet, nullptr, CLSCTX_INPROC_SERVER), S_OK);
        for (int cell = 0; cell < kEntries; ++cell) {
            CVARDOWorkTableEntry command(3);
            CString text;
            text.Format("%i", 10 + cell);
            command.SetId(text);
            command.SetXPosition(cell % 8);
            command.SetYPosition(cell / 8);
            command.SetZPosition(0);
            command.SetLCDPosition(1);
            text.Format("Eingang %i", cell + 1);
            command.SetName(text);
            command.SetTypeCycle("DEF_MINUTES");
            command.SetCycle("15");
            command.SetActive(1);
            CComPtr<IWorkingTableEntry> server;
            ASSERT_EQ(set->Add(static_cast<WorkingTableType>(command.getWorkTableType()), &server), S_OK);
            ASSERT_EQ(server->put_FirmwareVersion(CComVariant(kFirmware)), S_OK);
            ASSERT_TRUE(command.FillWorkingTableEntry(server, kFirmware));
        }
        CComVariant written;
        ASSERT_EQ(doc.m_pConnection->SetWorkingTable(set, &written), S_OK);
    }

    // The view's client area as it stands on the screen now, without painting it again.
    QImage OnScreen() {
        QWidget* sheet = Sheet();
        QWidget* window = sheet->window();
        const QPoint at = sheet->mapTo(window, QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(window->windowHandle()->winId(), at.x(), at.y(), sheet->width(), sheet->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(SheetRepaint, NoBoxIsPaintedOnItsOwnWhileTheSheetIsSetUpAndTheScreenShowsEveryBoxAfterwards) {
    const QImage blank = OnScreen();
    ServingAtEachBox serving(view->m_hWnd);
    doc.AddView(&serving);
    const BOOL read = view->ReadAllProgramsFromConnectedDevice();
    doc.RemoveView(&serving);
    ASSERT_TRUE(read);
    ASSERT_EQ(serving.boxes, kEntries);
    // Served after each of the 48 boxes and each head cell made after them, the view paints the
    // sheet whole at the ends of its steps (six paints), never once a box or cell (48 and more). On
    // a machine so loaded that the windows are served between a step's last changes, a step's end
    // can take two paints; a paint for each box or cell stays far above that.
    ASSERT_GE(serving.announced, 2 * kEntries) << "the head cells after the boxes were not seen";
    EXPECT_LE(serving.PaintsBetweenBoxes(), 12);

    const int paintsAtTheEnd = serving.Paints();
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return serving.Paints() > paintsAtTheEnd; }, 5000))
        << "the view was not repainted after the read-out";
    EXPECT_TRUE(afxwin::testing::RunPosted()) << "the repaints after the read-out ran";
    const QImage shown = OnScreen();
    const QImage whole = Grab();
    afxwin::testing::SaveScreenshot(frame->m_hWnd, "SheetRepaint-after-readout");
    ASSERT_EQ(shown.size(), whole.size());
    EXPECT_NE(shown, blank) << "no box is on the screen";
    EXPECT_EQ(shown, whole) << "the screen differs from a whole repaint of the sheet";
}

} // namespace
} // namespace devicereadout
