// The progress control made by class identifier and driven as its callers drive it: by dispatch
// identifier in OLE Automation's calling form and through its interface; what it shows is read
// from its window.
#include "ProgressWindow.h"

#include "afx/AfxResource.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/gdi/GdiTypes.h"
#include "com/ApartmentCodes.h"
#include "com/CComBSTR.h"
#include "win/FileApi.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace progresstest {
namespace {

// Calls the progress control both by dispatch identifier and through its interface, and judges a
// call by its HRESULT and by what ReadProgressWindow then finds in the window. The fixture makes a
// fresh control for a test, and the window is there as soon as the control is. Its place on the
// screen outlives it in a profile file, which the tests on closing and on the saved position read
// or write. Refused calls are followed by a second look at the window, to show that they changed
// nothing.
VARIANT Int(int value) {
    VARIANT variant;
    VariantInit(&variant);
    variant.vt = VT_I4;
    variant.lVal = value;
    return variant;
}

// Only points at target, which must outlive the call and receives the result; there is nothing to
// free in the returned variant.
VARIANT OutRef(VARIANT* target) {
    VARIANT variant;
    VariantInit(&variant);
    variant.vt = VT_BYREF | VT_VARIANT;
    variant.pvarVal = target;
    return variant;
}

// A file that cannot be opened reads as an empty text.
std::string ReadFile(const CString& path) {
    std::ifstream in(win::PosixPath(path));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole file. The stream is a temporary, closed at the end of the statement, so a
// control made next finds the text complete.
void WriteProfile(const std::string& text) {
    std::ofstream(win::PosixPath(ProfileFile())) << text;
}

// Screen coordinates, as the saved position is.
CRect WindowRect(HWND window) {
    CRect rect;
    GetWindowRect(window, &rect);
    return rect;
}

// A child's rectangle in its parent's client area.
CRect ChildRect(HWND parent, int id) {
    CRect rect = WindowRect(GetDlgItem(parent, id));
    CWnd::FromHandle(parent)->ScreenToClient(&rect);
    return rect;
}

class ProgressCtrl : public ::testing::Test {
protected:
    void SetUp() override {
        control = CreateProgressCtrl();
        ASSERT_TRUE(control);
    }

    // Takes the arguments in the order the method declares them: lower bound before upper, value
    // before out variant.
    DispatchCall Call(DISPID dispid, std::initializer_list<VARIANT> args = {}) {
        return InvokeMethod(control, dispid, args);
    }

    CComPtr<IZukProgressCtrl> control;
};

TEST_F(ProgressCtrl, ComesUpAsATopmostPopUpThatLeavesTheFocusWhereItWas) {
    const WindowView view = ReadProgressWindow();
    ASSERT_NE(view.window, nullptr);
    // The module's own title: the host's string 101 is another text.
    CString hostText;
    hostText.LoadString(101);
    EXPECT_EQ(hostText, CString("Titel des Gastgebers"));
    // No percentage yet: it joins the title only with the first step or position.
    EXPECT_EQ(view.caption, CString("Fortschrittsanzeige"));
    EXPECT_TRUE(IsWindowVisible(view.window));
    EXPECT_TRUE(CWnd::FromHandle(view.window)->GetExStyle() & WS_EX_TOPMOST);
    QWidget* widget = afxwin::testing::WidgetOf(view.window);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(widget->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_NE(QApplication::activeWindow(), widget);
    EXPECT_EQ(widget->cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(view.lower, 0);
    EXPECT_EQ(view.upper, 100);
    EXPECT_EQ(view.position, 0);
}

// Four text lines 390 wide inside margins of 10; the bar one margin below them and one margin
// left of the (absent) button's place of 4 edges; the client area fits around them.
TEST_F(ProgressCtrl, LaysOutTextAndBarInsideItsMargins) {
    const HWND window = FindProgressWindow();
    ASSERT_NE(window, nullptr);
    CRect client;
    GetClientRect(window, &client);
    const CRect text = ChildRect(window, 11);
    const CRect bar = ChildRect(window, 12);
    // 390 for the text and a margin of 10 on both sides.
    EXPECT_EQ(client.Width(), 410);
    EXPECT_EQ(text, CRect(10, 10, 400, text.bottom));
    EXPECT_GE(text.Height(), 4 * 11); // four lines of the message font
    const int edge = GetSystemMetrics(SM_CXEDGE);
    EXPECT_EQ(bar.left, 10);
    // With edges 2 pixels wide this is 400 - 8 - 10 = 382.
    EXPECT_EQ(bar.right, 400 - 4 * edge - 10);
    // The button's place is taller than the bar by one edge above and one below, so the bar starts
    // an edge lower than the margin alone would put it.
    EXPECT_EQ(bar.top, text.bottom + 10 + GetSystemMetrics(SM_CYEDGE));
    const int buttonHeight = bar.Height() + 2 * GetSystemMetrics(SM_CYEDGE);
    // Three margins: above the text, between text and button place, and below.
    EXPECT_EQ(client.Height(), text.Height() + buttonHeight + 3 * 10);
}

TEST_F(ProgressCtrl, FiftyStepsOnAFreshControlShowHalfWay) {
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(Call(DISPID_ZUKPROGRESS_STEPIT).hr, S_OK);
    const WindowView view = ReadProgressWindow();
    EXPECT_EQ(view.caption, CString("Fortschrittsanzeige [50%]"));
    EXPECT_EQ(view.position, 50);
}

TEST_F(ProgressCtrl, ARangeBeyondSixteenBitsFailsAndChangesNothing) {
    const DispatchCall call = Call(DISPID_ZUKPROGRESS_SETRANGE, {Int(0), Int(70000)});
    EXPECT_EQ(call.hr, DISP_E_OVERFLOW);
    WindowView view = ReadProgressWindow();
    EXPECT_EQ(view.lower, 0);
    EXPECT_EQ(view.upper, 100);
    // The step shows that the old range is still at work: one of 100 is 1%.
    ASSERT_EQ(Call(DISPID_ZUKPROGRESS_STEPIT).hr, S_OK);
    EXPECT_EQ(ReadProgressWindow().caption, CString("Fortschrittsanzeige [1%]"));
}

TEST_F(ProgressCtrl, SetPosHandsBackThePreviousPosition) {
    VARIANT previous;
    VariantInit(&previous);
    ASSERT_EQ(Call(DISPID_ZUKPROGRESS_SETPOS, {Int(10), OutRef(&previous)}).hr, S_OK);
    // The same variant takes both answers, so the 10 read below can only come from this second
    // call.
    ASSERT_EQ(Call(DISPID_ZUKPROGRESS_SETPOS, {Int(30), OutRef(&previous)}).hr, S_OK);
    EXPECT_EQ(previous.vt, VT_I4);
    EXPECT_EQ(previous.lVal, 10);
    EXPECT_EQ(ReadProgressWindow().position, 30);
    // Through the interface the out variant is required.
    EXPECT_EQ(control->SetPos(Int(40), nullptr), E_POINTER);
    // The missing out variant has to be noticed before the bar moves, or this would read 40.
    EXPECT_EQ(ReadProgressWindow().position, 30);
}

// The percentage counts from the lower bound; a left-out step is 1.
TEST_F(ProgressCtrl, PercentCountsFromTheLowerBound) {
    // Position 100 is then (100 - 50) * 100 / (150 - 50) = 50%; counted from zero it would be 66%.
    // The step is left out here, and the single step below moves by 1 to 101.
    ASSERT_EQ(Call(DISPID_ZUKPROGRESS_SETRANGE, {Int(50), Int(150)}).hr, S_OK);
    VARIANT previous;
    VariantInit(&previous);
    ASSERT_EQ(Call(DISPID_ZUKPROGRESS_SETPOS, {Int(100), OutRef(&previous)}).hr, S_OK);
    EXPECT_EQ(ReadProgressWindow().caption, CString("Fortschrittsanzeige [50%]"));
    ASSERT_EQ(Call(DISPID_ZUKPROGRESS_STEPIT).hr, S_OK);
    const WindowView view = ReadProgressWindow();
    EXPECT_EQ(view.caption, CString("Fortschrittsanzeige [51%]"));
    EXPECT_EQ(view.position, 101);
}

// The device server's uploads pass an empty step: it counts as 1, as a left-out or unreadable
// one does; a given step is taken.
TEST_F(ProgressCtrl, AnEmptyOrUnreadableStepIsOne) {
    VARIANT missing;
    VariantInit(&missing);
    // Automation's way of marking an optional argument that the caller left out.
    missing.vt = VT_ERROR;
    missing.scode = DISP_E_PARAMNOTFOUND;
    const struct {
        const char* what;
        CComVariant step;
        int advance;
    } cases[] = {
        {"empty", CComVariant(), 1},
        {"left out", CComVariant(missing), 1},
        {"text", CComVariant("drei"), 1},
        {"three", CComVariant(3), 3},
    };
    for (const auto& c : cases) {
        // Sets the range and its step anew, and the position goes back to 0, so the position after
        // one step is the step itself.
        ASSERT_EQ(control->SetRange(Int(0), Int(10), c.step), S_OK) << c.what;
        CComVariant previous;
        ASSERT_EQ(control->SetPos(Int(0), &previous), S_OK);
        ASSERT_EQ(control->StepIt(), S_OK);
        EXPECT_EQ(ReadProgressWindow().position, c.advance) << c.what;
    }
}

// Numbers are converted from a copy: the caller's variant keeps its text.
TEST_F(ProgressCtrl, ArgumentsAreConvertedFromACopy) {
    CComVariant position("30");
    CComVariant previous;
    ASSERT_EQ(control->SetPos(position, &previous), S_OK);
    // A conversion in place would have left VT_I4 here and freed the caller's string.
    EXPECT_EQ(position.vt, VT_BSTR);
    EXPECT_EQ(CString(com::Cp1252FromBstr(position.bstrVal).c_str()), CString("30"));
    EXPECT_EQ(ReadProgressWindow().position, 30);
    // Text that reads as a number is taken as a step: 30 + 5 = 35.
    ASSERT_EQ(control->SetStep(CComVariant("5")), S_OK);
    ASSERT_EQ(control->StepIt(), S_OK);
    EXPECT_EQ(ReadProgressWindow().position, 35);
}

TEST_F(ProgressCtrl, DispatchRefusesWhatItCannotCall) {
    // A plain number where the method has to write its answer back: the call must fail rather than
    // lose the old position.
    VARIANT byValue = Int(0);
    VARIANT word;
    VariantInit(&word);
    word.vt = VT_BSTR;
    // The test owns this string. The case below copies the variant with the same pointer, so it is
    // freed once, after the last call.
    word.bstrVal = SysAllocString(u"zwei");
    struct Case {
        const char* what;
        DISPID dispid;
        std::vector<VARIANT> args;
        HRESULT expected;
    } cases[] = {
        {"an unknown identifier", 9, {}, DISP_E_MEMBERNOTFOUND},
        {"a missing argument", DISPID_ZUKPROGRESS_SETTEXT, {}, DISP_E_BADPARAMCOUNT},
        {"one argument too many", DISPID_ZUKPROGRESS_STEPIT, {Int(1)}, DISP_E_BADPARAMCOUNT},
        {"an out argument by value", DISPID_ZUKPROGRESS_SETPOS, {Int(5), byValue}, DISP_E_TYPEMISMATCH},
        {"a step that is no number", DISPID_ZUKPROGRESS_SETSTEP, {word}, DISP_E_TYPEMISMATCH},
    };
    for (const Case& c : cases) {
        // DISPPARAMS holds the arguments last one first, so the declared order is turned round.
        std::vector<VARIANT> reversed(c.args.rbegin(), c.args.rend());
        DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
        EXCEPINFO exception{};
        UINT argErr = 0;
        EXPECT_EQ(control->Invoke(c.dispid, GUID_NULL, 0, DISPATCH_METHOD, &params, nullptr, &exception, &argErr),
                  c.expected)
            << c.what;
    }
    VariantClear(&word);
    // Neither the step with an argument too many nor the position without a proper out variant
    // took effect.
    EXPECT_EQ(ReadProgressWindow().position, 0);
}

TEST_F(ProgressCtrl, TextIsCutTo511Characters) {
    const std::string longText(600, 'x');
    ASSERT_EQ(control->SetText(CComBSTR(longText.c_str())), S_OK);
    EXPECT_EQ(ReadProgressWindow().text.GetLength(), 511);
    // The line break arrives as a bare \n, neither dropped nor turned into \r\n.
    ASSERT_EQ(control->SetText(CComBSTR("Zeile 1\nZeile 2")), S_OK);
    EXPECT_EQ(ReadProgressWindow().text, CString("Zeile 1\nZeile 2"));
}

TEST_F(ProgressCtrl, HideAndShowByDispatch) {
    const HWND window = FindProgressWindow();
    ASSERT_EQ(Call(DISPID_ZUKPROGRESS_HIDE).hr, S_OK);
    EXPECT_FALSE(IsWindowVisible(window));
    // The style bit must follow as well, not only what IsWindowVisible reports.
    EXPECT_FALSE(CWnd::FromHandle(window)->GetStyle() & WS_VISIBLE);
    ASSERT_EQ(Call(DISPID_ZUKPROGRESS_SHOW).hr, S_OK);
    EXPECT_TRUE(IsWindowVisible(window));
    // A step shows a hidden window again.
    ASSERT_EQ(Call(DISPID_ZUKPROGRESS_HIDE).hr, S_OK);
    ASSERT_EQ(Call(DISPID_ZUKPROGRESS_STEPIT).hr, S_OK);
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(ProgressCtrl, AfterCloseTheNextCallBringsAFreshWindowWhereTheOldOneWas) {
    const HWND first = FindProgressWindow();
    // SWP_NOSIZE makes the two zeros for width and height count for nothing; the window only
    // moves.
    ASSERT_TRUE(SetWindowPos(first, nullptr, 123, 77, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
    // Takes the bar off 0 and puts a percentage in the title, so that the checks at the end can
    // tell a fresh window from a restored one.
    ASSERT_EQ(Call(DISPID_ZUKPROGRESS_STEPIT).hr, S_OK);
    ASSERT_EQ(Call(DISPID_ZUKPROGRESS_CLOSE).hr, S_OK);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(FindProgressWindow(), nullptr);
    // Read after Close and before the next call, so the position must have been written when the
    // window closed.
    const std::string profile = ReadFile(ProfileFile());
    EXPECT_NE(profile.find("[Settings]\r\nX=123\r\nY=77\r\n"), std::string::npos) << profile;

    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(u"Wieder da");
    // The text is set on a control without a window: the call has to make one first and then put
    // the text into it.
    ASSERT_EQ(Call(DISPID_ZUKPROGRESS_SETTEXT, {text}).hr, S_OK);
    VariantClear(&text);
    const WindowView view = ReadProgressWindow();
    ASSERT_NE(view.window, nullptr);
    // Only the place comes back; title and position start anew.
    EXPECT_EQ(WindowRect(view.window).TopLeft(), CPoint(123, 77));
    EXPECT_EQ(view.text, CString("Wieder da"));
    EXPECT_EQ(view.caption, CString("Fortschrittsanzeige"));
    EXPECT_EQ(view.position, 0);
}

TEST_F(ProgressCtrl, ReleasingTheControlTakesTheWindowAway) {
    const HWND window = FindProgressWindow();
    ASSERT_NE(window, nullptr);
    // Gives up the fixture's reference without calling Close first; the window must go with the
    // control.
    control.Release();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(FindProgressWindow(), nullptr);
}

// The window belongs to the thread that made the control.
TEST_F(ProgressCtrl, ACallFromAnotherThreadIsRefusedAndTouchesNoWindow) {
    // Starts as success, so the check below fails unless the call really returned the error.
    HRESULT direct = S_OK;
    DispatchCall dispatched;
    std::thread other([&] {
        direct = control->StepIt();
        dispatched = InvokeMethod(control, DISPID_ZUKPROGRESS_CLOSE, {});
    });
    // The thread writes to both locals by reference, so they may be read only after the join.
    other.join();
    EXPECT_EQ(direct, RPC_E_WRONG_THREAD);
    // Dispatch reports the refusal as an exception and carries the real code in scode, where the
    // direct call returns it.
    EXPECT_EQ(dispatched.hr, DISP_E_EXCEPTION);
    EXPECT_EQ(dispatched.exception.scode, RPC_E_WRONG_THREAD);
    const WindowView view = ReadProgressWindow();
    // The other thread called Close, yet the window still stands, and its StepIt did not move the
    // bar.
    ASSERT_NE(view.window, nullptr);
    EXPECT_EQ(view.position, 0);
    EXPECT_EQ(view.caption, CString("Fortschrittsanzeige"));
}

TEST_F(ProgressCtrl, ScreenshotOfAStepAndItsText) {
    ASSERT_EQ(control->SetText(CComBSTR("Sende neue Firmware ...\nPaket 20 von 64")), S_OK);
    for (int i = 0; i < 31; ++i)
        ASSERT_EQ(control->StepIt(), S_OK);
    EXPECT_FALSE(afxwin::testing::SaveScreenshot(FindProgressWindow(), "progress-window").empty());
}

// Where the window was last is taken only when it lies on the screen.
TEST(ProgressCtrlPosition, ASavedPositionOffTheScreenCentresTheWindow) {
    // Pixels run from 0 to width - 1, so a saved X equal to the width is already off the screen,
    // while width - 1 is the last one taken. Only the top left corner counts: at that last pixel
    // nearly the whole window lies outside, and the position is still used.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const auto profile = [](int x, int y) {
        return "[Settings]\r\nX=" + std::to_string(x) + "\r\nY=" + std::to_string(y) + "\r\n";
    };
    struct Case {
        std::string profile;
        bool centred;
        CPoint at;
    } cases[] = {
        {"", true, {}},
        {profile(width, 20), true, {}},
        {profile(40, height), true, {}},
        {profile(-3, 20), true, {}},
        {profile(40, -1), true, {}},
        {profile(40, 30), false, {40, 30}},
        {profile(width - 1, height - 1), false, {width - 1, height - 1}},
    };
    for (const Case& c : cases) {
        // Must come before the control is made, since the window takes its place when it is
        // created. The fixture would make its control too early, so this test does without it.
        WriteProfile(c.profile);
        // Lives for one round only: its release takes the window away, and the next round finds
        // its own.
        CComPtr<IZukProgressCtrl> control = CreateProgressCtrl();
        const HWND window = FindProgressWindow();
        ASSERT_NE(window, nullptr) << c.profile;
        const CRect rect = WindowRect(window);
        // Centring depends on the window's real size, which follows from the font and the edges,
        // so it is measured and not assumed.
        const CPoint expected = c.centred ? CPoint((width - rect.Width()) / 2, (height - rect.Height()) / 2) : c.at;
        EXPECT_EQ(rect.TopLeft(), expected) << c.profile;
    }
}

} // namespace
} // namespace progresstest
