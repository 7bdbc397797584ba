// The configuration form view in the main frame: the pages of the sheet in their order by
// edition, the page protocol by index and class (what the timer and constants pages are passed,
// the pages outside the protocol), the disconnect, and the rebuild after a language switch.
#include "PagesFixture.h"

#include "app/model/CVARDOConfigurationCollection.h"
#include "app/model/CVARDOInfo.h"
#include "app/ui/Resource.h"
#include "app/ui/dialogs/device/NYXConstantsFormView.h"
#include "app/ui/pages/config/CVARDOGlobalTimerPropPage.h"
#include "app/ui/pages/config/CVARDOInfoPropPage.h"
#include "app/ui/pages/config/CVARDOEmailTargetsPropPage.h"
#include "app/ui/pages/config/CVARDOTCPIPPropPage.h"
#include "app/model/CVARDOEmailTargets.h"
#include "app/sidefiles/CNYX_RSSFeedConfig.h"
#include "app/ui/sidefiles/CNYX_RSSFeedConfigPropPage.h"
#include "afxwin/controls/CComboBox.h"

#include "afxwin/controls/CTabCtrl.h"
#include "afxwin/controls/TabCodes.h"

namespace pagestest {
namespace {

// Asks the tab control itself for its captions, from left to right, so the tests compare what the
// control holds and not a list kept elsewhere.
std::vector<std::string> TabTexts(CVARDOConfigPropSheet& sheet) {
    std::vector<std::string> texts;
    CTabCtrl* tabs = sheet.GetTabControl();
    for (int i = 0; i < tabs->GetItemCount(); ++i) {
        // The buffer is zeroed anew for every tab, so a GetItem that fails adds an empty caption
        // and not the text of the tab before it.
        char text[64] = {};
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        // A char is one byte, so sizeof is also the length in characters: 63 and the terminator. A
        // longer caption would arrive cut off.
        item.cchTextMax = sizeof text;
        tabs->GetItem(i, &item);
        texts.emplace_back(text);
    }
    return texts;
}

// The order is also the page index that Show and SetActivePage take: "E-Mail Ziele" is 2,
// "Zeitprogramm/Sondertage" 7, "Konstanten" 8 and "Info" 10. Moving an entry means changing those
// numbers too.
const std::vector<std::string> kFirstEditionTabs = {
    "TCP/IP", "Router",  "E-Mail Ziele", "TCP/IP Ziele", "Telefon Ziele", "Status", "Uhrzeit", "Zeitprogramm/Sondertage",
    "Konstanten", "Modem", "Info"};

TEST_F(ConfigPages, FirstEditionSheetHoldsElevenPagesInOneRow) {
    EXPECT_EQ(TabTexts(Sheet()), kFirstEditionTabs);
    // Masking and comparing with the same value demands every one of these bits and leaves the
    // other style bits free.
    EXPECT_EQ(Sheet().GetStyle() & 0x50002040u, 0x50002040u);
    EXPECT_EQ(Sheet().GetTabControl()->GetStyle() & TCS_MULTILINE, 0u) << "one scrolling row";
    Connect();
    Show<CVARDOTCPIPPropPage>(0);
    CRect view, sheet;
    Form().GetClientRect(&view);
    // The window rectangle is in screen coordinates and the client rectangle starts at zero, so
    // just their sizes can be compared.
    Sheet().GetWindowRect(&sheet);
    EXPECT_EQ(sheet.Size(), view.Size()) << "the sheet fills the view";
    for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW})
        EXPECT_FALSE(Sheet().GetDlgItem(id)->IsWindowVisible()) << "the pages apply through their own buttons";
    Shot(*frame, "CVARDOConfigFormView-sheet");
}

// The edition comes from a virtual method of the fixture, so this override is enough to give the
// tests a sheet with the two additional pages.
class OtherEditionPages : public ConfigPages {
protected:
    CVARDOManagerApp::Edition Edition() const override { return CVARDOManagerApp::VTM; }
};

TEST_F(OtherEditionPages, ObisAndRssPagesStandBeforeInfoWhereTheProtocolLeavesThem) {
    std::vector<std::string> expected = kFirstEditionTabs;
    // Inserting before the last entry gives the new pages the indices 10 and 11 and pushes "Info"
    // from 10 to 12, which is why the tests of this edition show it with 12.
    expected.insert(expected.end() - 1, {"OBIS-Kennzahlen", "RSS-Feed"});
    ASSERT_EQ(TabTexts(Sheet()), expected);
    Connect();
    model->GetConfigurationCollection()->GetInfo()->SetInfoText2("TRV-500");
    model->SetSettingsRead(true); // a full read-out: the page shows the record
    auto& info = Show<CVARDOInfoPropPage>(12);
    EXPECT_EQ(ConfigPages::Text(info, IDC_VARDO_INFO_TYPE), "TRV-500");
    // The record changes behind the shown page. A page that followed either of the next two calls
    // would show TRV-600 or nothing, so the old text proves that both passed it by.
    model->GetConfigurationCollection()->GetInfo()->SetInfoText2("TRV-600");
    Form().UpdateActivePage(FALSE);
    Form().ResetAllPages();
    EXPECT_EQ(ConfigPages::Text(info, IDC_VARDO_INFO_TYPE), "TRV-500") << "neither reloaded nor emptied";
    EXPECT_TRUE(Enabled(info, IDC_VARDO_INFO_READ));
}

TEST_F(OtherEditionPages, RssFeedPageReadsTheFeedOverTheDocumentsConnection) {
    Connect();
    CNYX_RSSFeedConfig stored;
    stored.SetFeedName("Wetter");
    stored.SetMinuteCycle(30);
    stored.SetRequest("/rss/wetter.xml");
    stored.SetIP("wetter.example.org");
    stored.AddToken()->SetToken("Temperatur:");
    CComPtr<INYXRssFeedConfig> object;
    // Attach takes over the reference that GetDataToInterface hands out without adding one. An
    // assignment would add a second reference, and the first would never be released.
    object.Attach(stored.GetDataToInterface());
    ASSERT_TRUE(object);
    CComVariant written;
    // The feed goes straight over the connection and past the page, so the texts checked after the
    // click on Read can't be left over from input in its fields.
    ASSERT_EQ(doc.GetConnection()->WriteRssFeedConfig(CComVariant(1), object, &written), S_OK);

    auto& page = Show<CNYX_RSSFeedConfigPropPage>(11);
    ASSERT_TRUE(Enabled(page, IDC_NYX_RSSFEED_READ));
    EXPECT_TRUE(Enabled(page, IDOK));
    Click(page, IDC_NYX_RSSFEED_READ);
    EXPECT_EQ(ConfigPages::Text(page, IDC_NYX_RSSFEED_NAME), "Wetter");
    EXPECT_EQ(ConfigPages::Text(page, IDC_NYX_RSSFEED_CYCLE), "30");
    EXPECT_EQ(page.GetGrid().GetRowCount(), 1);
    EXPECT_FALSE(Received(536).empty()) << "read from the device";

    // The disconnect reaches the page while it is shown, and so does the next device.
    doc.DisconnectFromDevice();
    EXPECT_FALSE(Enabled(page, IDC_NYX_RSSFEED_READ));
    EXPECT_FALSE(Enabled(page, IDOK));
    EXPECT_EQ(page.GetGrid().GetRowCount(), 0);
    Connect();
    // The returned reference is dropped and the one taken before the disconnect is used on. That
    // relies on the sheet keeping its page objects when devices come and go.
    Show<CNYX_RSSFeedConfigPropPage>(11);
    EXPECT_TRUE(Enabled(page, IDC_NYX_RSSFEED_READ));
    EXPECT_TRUE(Enabled(page, IDOK));
    // Coming back to the page after the disconnect finds no device.
    doc.DisconnectFromDevice();
    // Another page has to be active in between, so that showing page 11 is a real activation and
    // runs its loading without a device.
    Show<CVARDOInfoPropPage>(12);
    Show<CNYX_RSSFeedConfigPropPage>(11);
    EXPECT_FALSE(Enabled(page, IDC_NYX_RSSFEED_READ));
    EXPECT_FALSE(Enabled(page, IDOK));
}

// What the form view passes to the timer and constants pages.
struct Passed {
    // Both recording pages append to this one list, so it also keeps the order of calls across the
    // two pages.
    std::vector<std::string> calls;
};
// The overrides record the call and do not pass it to the base class, so no real timer work runs.
// The Passed object is held by reference and must outlive the page.
class RecordingTimerPage : public CVARDOGlobalTimerPropPage {
public:
    explicit RecordingTimerPage(Passed& passed) : m_passed(passed) {}
    BOOL ResetActive(BOOL keep) override {
        m_passed.calls.push_back(keep ? "timer:reset keep" : "timer:reset");
        return TRUE;
    }
    BOOL EmptyPage() override {
        m_passed.calls.push_back("timer:empty");
        return TRUE;
    }
    // The TRUE stands for a changed page and comes back as modified[7]. The constants page answers
    // FALSE, so the two results can be told apart.
    BOOL UpdateEditField() override {
        m_passed.calls.push_back("timer:modified?");
        return TRUE;
    }

private:
    Passed& m_passed;
};
class RecordingConstantsPage : public NYXConstantsFormView {
public:
    explicit RecordingConstantsPage(Passed& passed) : m_passed(passed) {}
    BOOL ReadVariable(BOOL read) override {
        m_passed.calls.push_back(read ? "constants:read" : "constants:keep");
        return TRUE;
    }
    BOOL ResetPage() override {
        m_passed.calls.push_back("constants:reset");
        return TRUE;
    }
    BOOL IsPageModified() override {
        m_passed.calls.push_back("constants:modified?");
        return FALSE;
    }

private:
    Passed& m_passed;
};
// The form makes these two pages through virtual methods, which lets a derived form put recording
// pages in their place while the rest of the sheet stays real.
class RecordingForm : public CVARDOConfigFormView {
public:
    explicit RecordingForm(Passed& passed) : m_passed(passed) {}

protected:
    CVARDOGlobalTimerPropPage* NewGlobalTimerPage() override { return new RecordingTimerPage(m_passed); }
    NYXConstantsFormView* NewConstantsPage() override { return new RecordingConstantsPage(m_passed); }

private:
    Passed& m_passed;
};

TEST_F(ConfigPages, KeepReachesOnlyTheTimerAndConstantsPagesAndResetEmptiesThem) {
    Passed passed;
    auto* form = new RecordingForm(passed); // goes with its window
    ASSERT_TRUE(form->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 500), frame, 45590, &context));
    Connect();
    // Page 7 is the timer page. The flag reaches it as the argument of ResetActive: TRUE gives
    // "timer:reset keep", FALSE gives "timer:reset".
    form->GetSheet()->SetActivePage(7);
    form->UpdateActivePage(TRUE);  // a click on the tab
    form->UpdateActivePage(FALSE); // a device change in the project tree
    // On page 8 the same flag arrives in ReadVariable, where TRUE means reading again and FALSE
    // means keeping the values: "constants:read", then "constants:keep".
    form->GetSheet()->SetActivePage(8);
    form->UpdateActivePage(TRUE);
    form->UpdateActivePage(FALSE);
    // The array starts out as all FALSE, so the TRUE at index 7 can only come from
    // CheckIsModified.
    std::array<BOOL, CVARDOConfigFormView::kCheckedPages> modified{};
    EXPECT_TRUE(form->CheckIsModified(modified));
    EXPECT_TRUE(modified[7]);
    EXPECT_FALSE(modified[8]);
    form->ResetAllPages();
    // The whole list is compared, so an additional call or another order fails as well as a lost
    // one.
    EXPECT_EQ(passed.calls,
              // The constants page also reads when the sheet activates it, before the form's read.
              (std::vector<std::string>{"timer:reset keep", "timer:reset", "constants:read", "constants:read",
                                        "constants:keep", "timer:modified?", "constants:modified?", "timer:empty",
                                        "constants:reset"}));
    // The pages hold a reference to the local `passed`, so the window goes while that still
    // exists. The form is deleted with it, and the pointer must not be used afterwards.
    form->DestroyWindow();
}

TEST_F(ConfigPages, DisconnectLeavesEveryPageEmptyAndDisabled) {
    Connect();
    auto& tcpIp = Show<CVARDOTCPIPPropPage>(0);
    ASSERT_TRUE(tcpIp.m_bInitialized);
    EXPECT_TRUE(Enabled(tcpIp, IDC_VARDO_TCPIP_HOSTNAME));
    // Showing Info puts the TCP/IP page in the background with its fields filled. The disconnect
    // therefore has to clear one hidden page and one active page.
    auto& info = Show<CVARDOInfoPropPage>(10);
    ASSERT_FALSE(ConfigPages::Text(info, IDC_VARDO_INFO_FIRMWARE).IsEmpty());
    doc.DisconnectFromDevice();
    for (int id : {IDC_VARDO_TCPIP_HOSTNAME, IDC_VARDO_TCPIP_READ, IDC_VARDO_TCPIP_APPLY})
        EXPECT_FALSE(Enabled(tcpIp, id)) << id;
    for (int id : {IDC_VARDO_INFO_FIRMWARE, IDC_VARDO_INFO_READ})
        EXPECT_FALSE(Enabled(info, id)) << id;
    EXPECT_EQ(ConfigPages::Text(tcpIp, IDC_VARDO_TCPIP_HOSTNAME), "");
    EXPECT_EQ(ConfigPages::Text(info, IDC_VARDO_INFO_FIRMWARE), "");
}

TEST_F(ConfigPages, RebuildAfterALanguageSwitchKeepsTheActivePageAndLoadsItAgain) {
    Connect();
    Show<CVARDOInfoPropPage>(10);
    ASSERT_TRUE(Form().UpdateAllPages());
    ASSERT_EQ(Sheet().GetActiveIndex(), 10);
    // The page is fetched from the sheet again, because a reference taken before UpdateAllPages
    // may point to a page that the rebuild replaced.
    auto& info = *static_cast<CVARDOInfoPropPage*>(Sheet().GetPage(10));
    EXPECT_TRUE(info.m_bInitialized);
    EXPECT_FALSE(ConfigPages::Text(info, IDC_VARDO_INFO_FIRMWARE).IsEmpty());
    EXPECT_EQ(TabTexts(Sheet()), kFirstEditionTabs);
}

TEST_F(ConfigPages, PagesRebuiltAfterALanguageSwitchLoadFromTheNewModule) {
    Connect();
    model->SetSettingsRead(true);
    model->GetConfigurationCollection()->GetEmailTargets()->SetLanguage("Deutsch");
    Show<CVARDOEmailTargetsPropPage>(2);
    HINSTANCE english = ::LoadLibrary("VARDOManager_EN.dll");
    ASSERT_NE(english, nullptr);
    // The handle is kept so that the test can put it back. It is global to the application and
    // would otherwise still name the English module after that is unloaded.
    const HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(english); // as the frame's language switch leaves it
    EXPECT_TRUE(Form().UpdateAllPages(english));
    EXPECT_EQ(Sheet().GetActiveIndex(), 2);
    auto& page = *static_cast<CVARDOEmailTargetsPropPage*>(Sheet().GetPage(2));
    auto* languages = dynamic_cast<CComboBox*>(page.GetDlgItem(IDC_VARDO_EMAIL_LANGUAGE));
    ASSERT_NE(languages, nullptr);
    ASSERT_EQ(languages->GetCount(), 2);
    CString first;
    languages->GetLBText(0, first);
    // This text comes from the English module's strings, so finding it in the list shows where the
    // rebuilt page loaded them from.
    EXPECT_EQ(first, "en-32998");
    // The order matters: first the old handle, then a rebuild from it, and FreeLibrary last, so
    // that the sheet no longer shows pages made from the module when it is unloaded.
    AfxSetResourceHandle(previous);
    Form().UpdateAllPages();
    ::FreeLibrary(english);
}

} // namespace
} // namespace pagestest
