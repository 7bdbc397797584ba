// When the view's transfer, file and current-value commands are enabled: programs and tabs, the
// tested flag, the drawn objects, the connected device, and the access right of a guest logged
// in at the simulated device.
#include "ProgramDeviceFixture.h"

#include "afxwin/window/CCmdUI.h"
#include "com/CComBSTR.h"
#include "com/CComVariant.h"

namespace programviewtest {
namespace {

enum Situation { kNothing, kPrograms, kTested, kGuest };

struct CommandCase {
    UINT command;
    const char* name;
    bool enabled[4]; // in the situations above, in order
};

// Guest access disables only the two that change the device.
constexpr CommandCase kCases[] = {
    {32822, "Programme testen", {false, true, true, false}},
    {32821, "Programme speichern", {false, false, true, false}},
    {32909, "Programm exportieren", {false, true, true, true}},
    {32823, "Alle Programme exportieren", {false, true, true, true}},
    {32839, "Programme schliessen", {false, true, true, true}},
    {33597, "Alle Programme aktualisieren", {false, true, true, true}},
    {32879, "Aktueller Wert (Programm)", {false, true, true, true}},
    {32784, "Aktueller Wert (Anweisung)", {true, true, true, true}},
};

class CommandStates : public ProgramDeviceFixture {
protected:
    BOOL Enabled(UINT command) {
        CCmdUI state;
        state.m_nID = command;
        state.DoUpdate(view, TRUE);
        return state.m_bEnabled;
    }
    void ExpectSituation(Situation situation) {
        for (const CommandCase& c : kCases)
            EXPECT_EQ(Enabled(c.command) != FALSE, c.enabled[situation]) << c.name << " in situation " << situation;
    }
};

TEST_F(CommandStates, FollowProgramsTestedFlagAndAccessRight) {
    Connect();
    ExpectSituation(kNothing);
    CString position = "1";
    ASSERT_TRUE(view->CreateProgram(position, TRUE));
    ASSERT_NE(view->CreateNewInputWithTypeInRect("DEF_SWITCH", 3, TRUE), nullptr);
    ExpectSituation(kPrograms);
    view->m_nUpload = 1;
    ExpectSituation(kTested);
    // The same with a guest's log-in at the device.
    sim::SetTextRecord(device, sim::kAdminPassword, "Admin-1");
    sim::SetTextRecord(device, sim::kGuestPassword, "Gast-1");
    CComVariant ended;
    doc.m_pConnection->Disconnect(&ended);
    doc.m_pConnection.Release();
    CComPtr<IVardoConnection> guest;
    ASSERT_EQ(doc.m_pVardo->IPConnect(CComBSTR("127.0.0.1"), CComVariant(static_cast<INT>(device.Port())),
                                      CComBSTR("Gast-1"), &guest),
              S_OK);
    ASSERT_TRUE(guest);
    doc.m_pConnection = guest;
    ASSERT_EQ(doc.GetRightOfAccess(), 1);
    ExpectSituation(kGuest);
}

} // namespace
} // namespace programviewtest
