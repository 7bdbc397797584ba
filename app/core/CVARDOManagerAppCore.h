// The members of the program's application object that need no window: the edition and its
// names, the language of the texts, the workspace file's name, the time-zone list
// and every conversion of the program's vocabulary. CVARDOManagerApp derives from this beside
// CWinApp; window-free code reaches the running object through GetApp().
//
// Vocabulary conversions compare whole texts without regard to letter case and load the
// display texts of the active language at each call; an input that no row holds gives the
// operation's default without a message.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "app/core/CVARDORegistryManager.h"
#include "app/core/CVARDOTimeZoneInfoManager.h"
#include "win/WinTypes.h"

#include <memory>

class CVARDOManagerAppCore {
public:
    enum Edition { TBQ, LBQ, VTM };

    // Language indices of the profile and the frame's language commands.
    enum Language { LANGUAGE_EN = 0, LANGUAGE_DE = 1, LANGUAGE_FR = 2, LANGUAGE_IT = 3 };

    // Makes this object the running application.
    explicit CVARDOManagerAppCore(Edition edition = TBQ);
    virtual ~CVARDOManagerAppCore();
    CVARDOManagerAppCore(const CVARDOManagerAppCore&) = delete;
    CVARDOManagerAppCore& operator=(const CVARDOManagerAppCore&) = delete;

    // The running application, or null when there is none.
    static CVARDOManagerAppCore* GetApp();

    // Edition and product.
    BOOL IsTBQEdition() const { return m_tbqEdition; }
    BOOL IsLBQEdition() const { return m_lbqEdition; }
    CString GetProductName() const;
    CString GetProductShortName() const;
    CString GetProductFamilyName() const { return GetProductShortName(); }
    CString GetDeviceFamilyName() const { return GetProductShortName(); }
    // The edition's program file ("TBQ"), profile registry key and workspace extension.
    CString GetProgramFileName() const;
    CString GetRegistryKey() const;
    CString GetWorkspaceExtension() const;
    // The type library file registered at start-up ("TBQ.TLB") and the splash picture.
    CString GetTypeLibraryFileName() const;
    UINT GetSplashPictureId() const;
    // "<product> Version <file version of the program file>", its commas made points.
    CString GetApplicationVersion() const;
    // The folder of the running program, with its trailing '/', in the case it has on disk.
    BOOL GetFullApplicationPath(CString& path);

    // Language.
    int GetLanguageFromProfile();
    static int GetLanguageIndexFromCode(const CString& code);
    static CString GetLanguageCodeFromIndex(int index);
    int GetLanguageIndex() const { return m_languageIndex; }
    // A missing library falls back to German and stores "DE" in both settings.
    void SetLanguage(int index);
    HINSTANCE GetLanguageResourceHandle();
    BOOL FreeLanguagesLibrary();
    void SetVardoInterfaceLanguage(int index);

    CVARDORegistryManager& GetRegistryManager() { return m_registryManager; }
    CVARDOTimeZoneInfoManager* GetTimeZoneInfoManager() { return m_timeZoneManager.get(); }
    const CString& GetWorkspaceFileName() const { return m_workspaceFileName; }
    void SetWorkspaceFileName(const CString& path) { m_workspaceFileName = path; }

    // Command types and command groups.
    CString GetTypeFromDefinedCommandType(const CString& key);
    CString GetDefinedCommandTypeFromType(const CString& text);
    BOOL GetAllDefCommmandTypesAsCStringArray(CStringArray& keys);
    BOOL GetAllCommmandTypesAsCStringArray(CStringArray& texts);
    BOOL GetAllDefCommmandGroupsAsCStringArray(CStringArray& keys);
    // The display texts, parallel to the keys of GetAllDefCommmandGroupsAsCStringArray; not the
    // keys themselves.
    BOOL GetAllCommmandGroupsAsCStringArray(CStringArray& texts);
    CString GetDefCommandGroupFromStringGroup(const CString& text);
    // 48 (the character "0") for a key that no row holds.
    BYTE GetCommandGroupNumberFromDefGroup(const CString& key);
    CString GetDefCommandGroupFromGroupNumber(const BYTE& number);
    CString GetCycleDefTypeFromStringType(const CString& text);
    CString GetMicroCycleDefTypeFromStringType(const CString& text);

    BYTE GetCommandGroupCode(const CString& key) { return GetCommandGroupNumberFromDefGroup(key); }
    CString GetCommandGroupName(const BYTE& number) { return GetDefCommandGroupFromGroupNumber(number); }
    CString GetCommandGroupFromIndex(const BYTE& number) { return GetDefCommandGroupFromGroupNumber(number); }
    CString GetDefinedCommandGroupFromGroup(const CString& text) { return GetDefCommandGroupFromStringGroup(text); }

    // Instruction settings.
    CString GetCalcDefFunctionFromStringFunction(const CString& text);
    CString GetCalcDefOperatorFromStringOperator(const CString& text);
    CString GetCalcDefTypeFromStringType(const CString& text);
    CString GetCalcStringTypeFromDefType(const CString& key);
    CString GetFieldDefDeviceTypeFromStringDeviceType(const CString& text);
    CString GetFieldDefPreCommandFromStringPreCommand(const CString& text);
    CString GetMultiTimerDefTypeFromStringType(const CString& text);
    CString GetMultiTimerStringTypeFromDefType(const CString& key);
    CString GetMultiTimerStringFromDefType(const CString& key);
    CString GetStartStateStringFromDefState(const CString& key);
    CString GetSwitchModeStringFromDefMode(const CString& key);
    CString GetFieldStringFromDefField(const CString& key);
    CString GetLineStringFromDefLine(const CString& key);

    CString GetPeakOptModeText(const CString& key) { return GetSwitchModeStringFromDefMode(key); }
    CString GetMultiTimerTypeText(const CString& key) { return GetMultiTimerStringFromDefType(key); }
    // DEF_DIRECT gives "Direkt" (string 33554), not the text "DEF_DIRECT".
    CString GetStartStatusText(const CString& key) { return GetStartStateStringFromDefState(key); }
    CString GetAlarmLineText(const CString& key) { return GetLineStringFromDefLine(key); }

    // Device settings.
    CString GetAnalogKindStringFromDefKind(const CString& key);
    CString GetAnalogRangeStringFromRange(const CString& range);
    CString GetModemStringFromModemType(const BYTE& type);
    CString GetTimeProtocolStringFromProtocol(int protocol);
    // No time zone is named: the text is always empty.
    CString GetTimeZoneStringFromTimeZone(int timeZone);

    CString GetAnalogTypeText(const CString& key) { return GetAnalogKindStringFromDefKind(key); }
    CString GetModemTypeText(BYTE type) { return GetModemStringFromModemType(type); }
    CString GetModemTypeString(BYTE& type) { return GetModemStringFromModemType(type); }
    CString GetTimeProtocolText(int protocol) { return GetTimeProtocolStringFromProtocol(protocol); }
    CString GetTimeZoneText(int timeZone) { return GetTimeZoneStringFromTimeZone(timeZone); }

    // A text of the class library's profile section "Settings" of this application; the
    // fallback when it is missing. The write answers FALSE when the value could not be written.
    CString ReadProfileText(const char* value, const char* fallback) const;
    BOOL WriteProfileText(const char* value, const CString& text) const;

protected:
    // The firmware number of the device that the document's view is connected to; the
    // windowed application answers it from its document, without one it is 2600.
    virtual int GetConnectedFirmwareNumber() const { return 2600; }

private:
    HINSTANCE LoadLanguageModule(int index);

    CVARDORegistryManager m_registryManager;
    // Made once this object is the running application: it reads the list through it.
    std::unique_ptr<CVARDOTimeZoneInfoManager> m_timeZoneManager;
    BOOL m_tbqEdition;
    BOOL m_lbqEdition;
    // By language index; the German one is the program itself, never a loaded library.
    HINSTANCE m_languageModules[4] = {};
    HINSTANCE m_currentResource = nullptr;
    int m_languageIndex = LANGUAGE_DE;
    CString m_workspaceFileName;
};
