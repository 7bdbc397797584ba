// One read of a working table set into a program collection: the set's pages, 15 down to 0,
// become programs at positions taken from one descending counter (overflow programs too, so
// that no later page lands in an overflow program), each command an entry in its cell. The
// program view reads into its own programs, the assistant's programming page into a collection
// apart from the device's, which it takes over only when the read completed. Commands that
// cannot be placed or built are counted, so that the user can be told how many are missing.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "com/CComPtr.h"
#include "devicecom/typelib/VARDOinterface_i.h"
#include "zukcommon/CVariantUtilities.h"

#include <functional>

class CVARDOWorkTable;
class CVARDOWorkTableCollection;
class IVARDOProgramView;

class CVARDOProgramReadout {
public:
    // `view` builds each entry with its instruction; `operation` begins every log line.
    CVARDOProgramReadout(IVARDOProgramView& view, CVARDOWorkTableCollection& programs, IWorkingTableSet& set,
                         const CString& operation);

    void SetRoot(const CComPtr<IVardo>& root) { m_root = root; }
    // The device's program names (index = page) and, from firmware 1412 on, priorities.
    void SetNames(const CStringArray& names, const zuk::CIntArray& priorities);
    // A program file names its pages itself.
    void SetFileMode(bool fileMode) { m_fileMode = fileMode; }
    void SetMacId(const CString& mac) { m_mac = mac; }
    void SetFirmwareNumber(int firmware) { m_firmware = firmware; }
    void SetShortGroupedNames(bool shorten) { m_shortGroupedNames = shorten; }
    // Asked before each page and after each command; a lost connection ends the read.
    void SetConnectionCheck(std::function<bool()> connected) { m_connected = std::move(connected); }

    // FALSE when the read had to end; the programs then hold what was read so far.
    BOOL Run();
    // The commands of the set that did not become entries.
    int LeftOut() const { return m_leftOut; }
    // Tells the user that `count` commands are missing from the programs.
    static void TellLeftOut(int count);

    static constexpr int kFirmwareMessageTargets = 1400;

private:
    BOOL ReadPage(int z);
    CString PagePriority(int z) const;
    CVARDOWorkTable* TakeNextProgram(const CString& name, const CString& priority);
    BOOL Overflow(const CString& name, const CString& priority);
    // 1 when the command went into the current program, 0 when it was left out, -1 when the
    // read has to end.
    int ReadCommand(CComPtr<IWorkingTableEntry>& command);
    bool StillConnected() const;
    void Log(int level, const CString& text) const;
    BOOL Failure(const CString& text) const;

    IVARDOProgramView& m_view;
    CVARDOWorkTableCollection& m_programs;
    IWorkingTableSet& m_set;
    CString m_operation;
    CComPtr<IVardo> m_root;
    CStringArray m_names;
    zuk::CIntArray m_priorities;
    bool m_fileMode = false;
    bool m_shortGroupedNames = false;
    CString m_mac;
    int m_firmware = 0;
    std::function<bool()> m_connected;
    int m_positionCounter = 15;
    long m_readCorrectly = 0;
    int m_leftOut = 0;
    CVARDOWorkTable* m_program = nullptr;
};
