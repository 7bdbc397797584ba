// The desktop's counterpart of the shell's file-type keys, for the user who runs the program:
// the program's desktop entry and MIME types, as its build or its install made them in the
// "share" folder beside it (share/applications/<id>.desktop, share/mime/packages/<id>.xml), are
// written into the user's data folder ($XDG_DATA_HOME), starting the running program, unless an
// installed copy that starts this very program already provides them on the desktop's data path
// ($XDG_DATA_DIRS). The desktop's caches are brought up to date when anything changed and their
// tools are there.
#pragma once

#include <string>

namespace afxwin {

class DesktopFileTypes {
public:
    // `id` names the entry and the MIME package, e.g. "ostrel-tbq".
    explicit DesktopFileTypes(std::string id);

    // Writes (or, where an installed copy provides them, takes away) the user's copies. True
    // when the user's entry now starts this program, or the installed one does.
    bool Register() const;

private:
    std::string SourceShare() const;
    bool ProvidedByInstall() const;
    bool WriteUserCopies(const std::string& share, bool& changed) const;
    bool RemoveUserCopies() const;
    std::string EntryFor(const std::string& source, const std::string& share) const;
    void UpdateCaches() const;

    std::string m_id;
    std::string m_program;
    std::string m_dataHome;
};

} // namespace afxwin
