// "Flash Karten Daten lesen": reads the data a device logged to its flash memory, live from the
// connected device or from a folder holding a copy of its memory card, rebuilds one program of
// channels per page of the device's work table, and writes the channels' data into one text file.
#pragma once

#include "afx/CArray.h"
#include "afx/CMapStringToPtr.h"
#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "afx/CTypedPtrMap.h"
#include "afx/COleDateTime.h"
#include "app/core/NYXAutoRelease.h"
#include "app/ui/framework/CVARDOBaseDlg.h"
#include "com/CComPtr.h"

class CDateTimeCtrl;
class CVARDOChannel;
class CVARDOData;
class CVARDOProgram;
class CVARDOTroviBox;
struct IDataSet;
struct IData;
struct IWorkingTableEntry;
struct IWorkingTableSet;

class CVARDOReadFlashDlg : public CVARDOBaseDlg {
public:
    using ProgramMap = CTypedPtrMap<CMapStringToPtr, CString, CVARDOProgram*>;

    static constexpr int kPages = 16;
    static constexpr int kMaxPrograms = 16;
    static constexpr int kEntriesPerProgram = 104;

    explicit CVARDOReadFlashDlg(CWnd* pParent = nullptr);
    ~CVARDOReadFlashDlg() override;

    int Download(bool fromDirectory);
    int RemoveAllPrograms();
    int RemoveProgramWithId(const CString& id);
    int RemoveChannelWithId(const CString& id);
    CVARDOChannel* getChannelWithId(const CString& id);
    CVARDOProgram* GetProgramFromPosition(const CString& position);

    int m_nReadAll = 0;
    int m_nDecimalPoint = 0;
    int m_nDecimalComma = 1;
    int m_nExportId = 1;
    int m_nExportName = 1;
    int m_nExportUnit = 1;
    CString m_strDirectory;
    CString m_strOutputPath;
    CString m_strSeparator;
    CString m_strPrecision;
    CStringArray m_separators;
    CStringArray m_precisions;
    COleDateTime m_startTime;
    ProgramMap m_programs;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCheckDirectRead();
    void OnEditChangeDirectory();
    void OnButtonDirSelect();
    void OnCloseUpStartDate(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCheckReadAll();
    void OnCheckDisconnect();
    void OnButtonStart();
    void OnSelChangeSeparator();
    void OnRadioComma();
    void OnRadioPoint();
    void OnCheckId();
    void OnCheckUnit();
    void OnCheckName();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    struct ReadOut {
        CComPtr<IVardoConnection> connection;
        CComPtr<IWorkingTableSet> table;
        CComPtr<IDataSet> data;
        double start = 0;
        double now = 0;
        CArray<long, long> flashIds;
    };

    // Whether the directory is a card folder the card connection opens.
    bool OpenDirectory();
    // Directory check, file choice, read-out and export of one "Download".
    void DownloadToFile();
    // Writes the file, shows the outcome, and keeps the folder only after a written file.
    void ExportAndReport();
    void EnableDownload(BOOL enable);
    void ShowDirectorySource(BOOL directory);
    BOOL IsChecked(int id);
    void SetChecked(int id, BOOL checked);
    void RestartIdleTimer();

    int ChooseWorkTable(bool fromDirectory, ReadOut& read);
    BOOL RebuildPrograms(ReadOut& read);
    CVARDOProgram* NewProgram(int number, bool positioned);
    CVARDOProgram* OverflowProgram(CVARDOProgram* current);
    void AddFlashChannel(ReadOut& read, IWorkingTableEntry& entry, CVARDOProgram& program);
    BOOL FetchLoggedData(ReadOut& read);
    BOOL DecodeLoggedData(ReadOut& read);
    BOOL DecodeEntry(ReadOut& read, long id);

    CDateTimeCtrl* m_pStartDate = nullptr;
    NYXAutoRelease<CVARDOTroviBox> m_connectedDevice;
};
