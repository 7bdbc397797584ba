// The hands that drive the setup assistant as a user does: clicks, typed texts, picks in lists
// and table cells, the device search answered by a peer of the test, the answers to its message
// dialogs, and the device simulator's request log in the form the assistant's tests leave it.
// They need no fixture, so the assistant's own tests and the whole program's flows share them.
#pragma once

#include "DeviceSimulator.h"
#include "RequestLog.h"
#include "RouterState.h"
#include "SearchPeer.h"

#include "afxwin/testing/ModalResponder.h"
#include "app/ui/assistant/CVARDOAppAssistantDlg.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

class CVARDOAssistantDevicePage;
class CWnd;
class CPropertyPage;

namespace assistanttest {

// The two devices that answer the search: host name, MAC address, current address.
inline constexpr const char* kSimName = "vardo-sim";
inline constexpr const char* kSimMac = "00 50 C2 00 00 07";
inline constexpr const char* kZweiName = "vardo-zwei";
inline constexpr const char* kZweiMac = "00 50 C2 00 00 08";

// The network record a device answers the search with ("ansVARD" and the read form).
sim::Bytes SearchAnswer(const std::array<std::uint8_t, 6>& mac, const std::string& name,
                        const std::array<std::uint8_t, 4>& activeIp);
// The network record of the first device as it answers the search: a unit that holds its record.
sim::NetworkSettings SimNetworkSettings();
// Points the device server's search at a loopback address of this process's own, sent from
// another one, so that programs running side by side do not hear each other's broadcasts; the
// address where the answering device must listen.
std::string PointSearchesAtOwnAddress();
// Starts `peer` on that address, answering with the two devices (the first at 127.0.0.1).
void AnswerSearches(sim::SearchPeer& peer);
// Sets a value of the device server's settings key in the test's registry store.
void SetServerSetting(const char* name, const std::string& value);

inline constexpr const char* kMailPassword = "Mail-Pw1";

sim::Bytes Floats(std::initializer_list<float> values);
// The device's long e-mail record: language, seven counted texts, the standard format at 510.
sim::Bytes EmailRecord(const std::string& to1, const std::string& server, const std::string& password);
// A unit as installed: sensors on inputs 0 to 6 with their cable offsets, the analogue inputs at
// 0 to 10 V, counters in litres, an e-mail target whose server password is kMailPassword.
void FillInstalledUnit(sim::DeviceState& state);

void Click(CWnd& dialog, int id);
bool Enabled(CWnd& dialog, int id);
// "Ausführlich" on the start page, a new workspace `name` in `folder` on the workspace page.
void StartNewWorkspace(CVARDOAppAssistantDlg& assistant, const CString& name, const CString& folder);
// "Schnell" on the start page, a new workspace `name` in `folder` on step 2, and "Weiter >",
// which appends the device search page and shows it.
void StartQuickWorkspace(CVARDOAppAssistantDlg& assistant, const CString& name, const CString& folder);
// Types the text into an edit or a multi-value control of the active page.
void Type(CVARDOAppAssistantDlg& assistant, int id, const CString& text);
// Tells the active page that the list of control `id` changed its selection, as the list does.
void SelectionChanged(CVARDOAppAssistantDlg& assistant, int id);
// Chooses the list entry of a multi-value control on the active page, as a user's pick does.
void Pick(CVARDOAppAssistantDlg& assistant, int id, const CString& entry);
// The connection kind (its index in the list) on the device page.
void ChooseKind(CVARDOAppAssistantDlg& assistant, int kind);
// A click on the row of the device search page's list, on the row's name cell.
void ClickListRow(CWnd& list, int row);
// On the device search page: the search, then the row of the device named `name`.
void SearchAndPick(CVARDOAppAssistantDlg& assistant, const char* name);
// From the device search page over the device, TCP/IP and information pages to the temperature
// page, with the simulated device found, reached at 127.0.0.1 and `port` with `password`, and read.
void PassDevicePagesOverTcpIp(CVARDOAppAssistantDlg& assistant, std::uint16_t port, const char* password);
// The same from the device page on, the device chosen before.
void PassChosenDevicePagesOverTcpIp(CVARDOAppAssistantDlg& assistant, std::uint16_t port, const char* password);
// "Weiter >" until the page of class `page` is active. A page that keeps the button off fails,
// unless `unlockNext`: then it gets the button on first, as for a page whose device read failed.
void NextUntil(CVARDOAppAssistantDlg& assistant, const std::string& page, bool unlockNext = false);
// The end of an in-place edit as the table reports it: the cell shows the text, then the page
// hears of it.
void EndEdit(CVARDOAssistantDevicePage& page, int row, int column, const char* text);
// A press on a button cell, as the table reports it.
void PressCell(CVARDOAssistantDevicePage& page, int row, int column);
// A real click on a combo cell and the choice of `entry` in the combo it opens.
void ChooseInCell(CVARDOAppAssistantDlg& assistant, CVARDOAssistantDevicePage& page, int row, int column,
                  const char* entry);
// The next message dialog: its text must contain `part`; answered with `answer`.
void ExpectMessage(afxwin::testing::ModalResponder& responder, const std::string& part, int answer);

std::string ClassOf(CPropertyPage* page);
std::string TextOf(CWnd* window, int id);
std::string ReadFile(const std::string& path);
using sim::Hex;

} // namespace assistanttest
