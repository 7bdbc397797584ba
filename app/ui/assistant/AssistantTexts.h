// The string table's texts that the setup assistant, its pages and its summary load.
#pragma once

#include "win/WinTypes.h"

namespace assistant {

inline constexpr UINT kTitle = 33452;          // "Anwendungs-Assistent"
inline constexpr UINT kStep = 33490;           // "Schritt"
inline constexpr UINT kOf = 33491;             // "von"
inline constexpr UINT kQuitQuestion = 33553;   // quit without saving?
inline constexpr UINT kConnectionLost = 33707; // the connection to the device ended
inline constexpr UINT kQuit = 33561;           // "Beenden"
inline constexpr UINT kYes = 33196;
inline constexpr UINT kNo = 33197;
inline constexpr UINT kChooseFolder = 33011; // "Bitte w√§hlen Sie ein Verzeichnis"
inline constexpr UINT kFolderChoice = 33012; // "Verzeichnisauswahl"
inline constexpr UINT kWorkspaceExists = 33017;
inline constexpr UINT kWorkspace = 32959; // "Arbeitsbereich"
inline constexpr UINT kUnreadableWorkspace = 34990;
inline constexpr UINT kDeviceInNoBuilding = 35920;
inline constexpr UINT kName = 32967;
inline constexpr UINT kState = 33235;
inline constexpr UINT kChanged = 33519; // "Ver√§ndert"
inline constexpr UINT kOk = 33302;
inline constexpr UINT kFailed = 33065; // "Fehler"
inline constexpr UINT kNoConnection = 33042;   // "Es konnte keine Verbindung hergestellt werden"
inline constexpr UINT kDeviceInfoUnread = 36300; // the device information could not be read

// The device pages: table headers, cell texts, questions and messages.
inline constexpr UINT kInput = 33470;         // "Eingang"
inline constexpr UINT kAddress = 33156;       // "Adresse"
inline constexpr UINT kActive = 33193;        // "Aktiv"
inline constexpr UINT kInactive = 33513;      // "Inaktiv"
inline constexpr UINT kCableLength = 33453;   // "Kabell‰nge"
inline constexpr UINT kCrossSection = 33454;  // "Querschnitt"
inline constexpr UINT kOffset = 33019;        // "Offset"
inline constexpr UINT kValue = 33063;         // "Wert"
inline constexpr UINT kReadTime = 33409;      // "Auslesung"
inline constexpr UINT kQuality = 33492;       // "Qualit‰t"
inline constexpr UINT kGood = 33477;          // "Gut"
inline constexpr UINT kBad = 33512;           // "Schlecht"
inline constexpr UINT kCurrent = 33455;       // "Strom"
inline constexpr UINT kVoltage = 33456;       // "Spannung"
inline constexpr UINT kType = 33067;          // "Typ"
inline constexpr UINT kHelp = 33514;          // "Hilfe"
inline constexpr UINT kTest = 33515;          // "Test"
inline constexpr UINT kRange = 33457;         // "Messbereich"
inline constexpr UINT kUnit = 33008;          // "Einheit"
inline constexpr UINT kSlope = 33458;         // "Steigung"
inline constexpr UINT kFactor = 33292;        // "Faktor"
inline constexpr UINT kTariff = 33460;        // "Tarif"
inline constexpr UINT kSynchron = 33461;      // "Synchron"
inline constexpr UINT kSetAllRanges = 33072;  // confirmation of the analogue inputs' apply
inline constexpr UINT kSetAllTariffs = 33070; // confirmation of the counters' apply
inline constexpr UINT kGerman = 32998;        // "Deutsch"
inline constexpr UINT kEnglish = 32999;       // "Englisch"
inline constexpr UINT kPasswordMismatch = 37220;
inline constexpr UINT kGuestPasswordMismatch = 37221;
inline constexpr UINT kSwitchOffLogin = 37222;      // an empty device password: log-in off?
inline constexpr UINT kSwitchOffGuestLogin = 37223; // an empty guest password: guest log-in off?
inline constexpr UINT kRelay = 33478;         // "Relais"
inline constexpr UINT kStartState = 33479;    // "Startstatus"
inline constexpr UINT kOn = 33480;            // "Ein"
inline constexpr UINT kOff = 33481;           // "Aus"

} // namespace assistant
