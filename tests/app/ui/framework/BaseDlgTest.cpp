// The base dialog under the program's application object: what it finds with and without the
// program view, and the decimal field that takes a comma.
#include "FrameworkTestResource.h"
#include "UiTestProgram.h"
#include "afxwin/dialogs/CDataExchange.h"
#include "afxwin/testing/ModalResponder.h"
#include "app/ui/framework/CVARDOBaseDlg.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using afxwin::ModalKind;
using afxwin::testing::ModalResponder;
using uitest::Item;
using uitest::TextOf;

// Gives the tests a view into two protected steps of the base, the data exchange and the
// initialisation, by keeping their results in members that can be read after DoModal has returned.
class DecimalDlg : public CVARDOBaseDlg {
public:
    DecimalDlg() : CVARDOBaseDlg(IDD_TEST_DECIMAL, nullptr) {}
    double m_factor = 0.5;
    // Starts at neither TRUE nor FALSE; as -1 counts as true, a check for FALSE passes only if the
    // base's routine ran and returned it.
    BOOL m_initResult = -1;
    CString m_savedText; // the field's text after the routine, on saving

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CVARDOBaseDlg::DoDataExchange(pDX);
        try {
            DDX_DecimalText(pDX, IDC_TEST_DECIMAL, m_factor);
        } catch (...) {
            // A refused text leaves the routine by an exception, so the field is read here first.
            // The exception must travel on: it makes the exchange fail, and that keeps the dialog
            // open.
            m_savedText = TextOf(Item(m_hWnd, IDC_TEST_DECIMAL));
            throw;
        }
        if (pDX->m_bSaveAndValidate)
            m_savedText = TextOf(Item(m_hWnd, IDC_TEST_DECIMAL));
    }
    BOOL OnInitDialog() override {
        // The base's result is only noted. TRUE goes back whatever it was, so a failed
        // initialisation changes nothing in how the dialog opens.
        m_initResult = CVARDOBaseDlg::OnInitDialog();
        return TRUE;
    }
};

TEST(BaseDlg, WithoutTheProgramViewItLogsBothLinesKeepsWhatItFoundAndStillOpens) {
    uitest::TestProgram program(uitest::TestProgram::WithoutView);
    uitest::TestTemplates templates;
    DecimalDlg dialog;
    ModalResponder responder;
    apptest::LogCapture log;
    // Set up before DoModal, which returns only once the dialog is closed; the Escape in here ends
    // it.
    responder.ExpectDriven(ModalKind::Dialog, [](HWND h) {
        EXPECT_TRUE(::IsWindowVisible(h));
        uitest::Press(Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    const std::string lines = log.Lines();
    const auto view = lines.find("CVARDOBaseDlg::Initialize - Failed to get main view");
    const auto base = lines.find("CVARDOBaseDlg::OnInitDialog - Failed to initialise base dialog");
    // Both lines must be found before their order is compared: npos is the largest value, so a
    // missing second line would pass as the later one.
    ASSERT_NE(view, std::string::npos) << lines;
    ASSERT_NE(base, std::string::npos) << lines;
    EXPECT_LT(view, base);
    EXPECT_FALSE(dialog.m_initResult);
    EXPECT_EQ(dialog.m_pApp, &program.app);
    EXPECT_EQ(dialog.m_pDoc, &program.doc);
    EXPECT_EQ(dialog.m_pView, nullptr);
}

TEST(BaseDlg, WithTheProgramViewEveryPointerIsSet) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    DecimalDlg dialog;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [](HWND) { uitest::Press(Qt::Key_Escape); });
    dialog.DoModal();
    EXPECT_TRUE(dialog.m_initResult);
    EXPECT_EQ(dialog.m_pView, &program.view);
}

TEST(BaseDlg, DecimalTextTakesACommaAndCutsLongTexts) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    // 600 characters go in and 511 are expected back, "0." and 509 zeros. With nothing but zeros
    // behind the comma the value is 0.0 wherever the text is cut.
    const std::string longText = "0," + std::string(598, '0');
    struct Case {
        std::string typed;
        double stored;
        std::string shown;
    } cases[] = {{"3,75", 3.75, "3.75"},
                 {"-0,5", -0.5, "-0.5"},
                 {"2.5", 2.5, "2.5"},
                 {longText, 0.0, "0." + std::string(509, '0')}};
    for (const Case& c : cases) {
        // A new dialog for each case, so m_factor is 0.5 again and the check of the loaded text
        // holds every time.
        DecimalDlg dialog;
        ModalResponder responder;
        responder.ExpectDriven(ModalKind::Dialog, [&c](HWND h) {
            EXPECT_EQ(TextOf(Item(h, IDC_TEST_DECIMAL)), "0.5") << "loading leaves the standard text";
            CWnd::FromHandle(Item(h, IDC_TEST_DECIMAL))->SetWindowText(c.typed.c_str());
            uitest::Press(Qt::Key_Return, Item(h, IDOK));
        });
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.typed.substr(0, 10);
        EXPECT_DOUBLE_EQ(dialog.m_factor, c.stored);
        EXPECT_EQ(std::string(dialog.m_savedText), c.shown);
    }
}

TEST(BaseDlg, ATextThatIsNoNumberBringsThePromptAndTheDialogStaysOpen) {
    uitest::TestProgram program;
    uitest::TestTemplates templates;
    DecimalDlg dialog;
    ModalResponder responder;
    responder.ExpectDriven(ModalKind::Dialog, [&](HWND h) {
        // The prompt comes up while Return is still being handled, so its answer has to be
        // registered before the key is pressed.
        responder.ExpectMessageBox(IDOK, "Bitte geben Sie eine Zahl ein.");
        // Each comma becomes a point before the text is read as a number: "1,2,3" turns into
        // "1.2.3", which has one point too many.
        CWnd::FromHandle(Item(h, IDC_TEST_DECIMAL))->SetWindowText("1,2,3");
        uitest::Press(Qt::Key_Return, Item(h, IDOK));
        EXPECT_TRUE(::IsWindowVisible(h)) << "the dialog stays open";
        EXPECT_EQ(dialog.m_savedText, "1.2.3");
        uitest::Shot(h, "CVARDOBaseDlgDecimalRefused");
        uitest::Press(Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The refused text has not reached the member, which still holds its starting value.
    EXPECT_DOUBLE_EQ(dialog.m_factor, 0.5);
}

} // namespace
