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
inline constexpr UINT kChooseFolder = 33011; // "Bitte wählen Sie ein Verzeichnis"
inline constexpr UINT kFolderChoice = 33012; // "Verzeichnisauswahl"
inline constexpr UINT kWorkspaceExists = 33017;
inline constexpr UINT kWorkspace = 32959; // "Arbeitsbereich"
inline constexpr UINT kUnreadableWorkspace = 34990;
inline constexpr UINT kDeviceInNoBuilding = 35920;
inline constexpr UINT kName = 32967;
inline constexpr UINT kState = 33235;
inline constexpr UINT kChanged = 33519; // "Verändert"
inline constexpr UINT kOk = 33302;
inline constexpr UINT kFailed = 33065; // "Fehler"
inline constexpr UINT kNoConnection = 33042;   // "Es konnte keine Verbindung hergestellt werden"
inline constexpr UINT kDeviceInfoUnread = 36300; // the device information could not be read

} // namespace assistant
