// What the connection pages share: a borderless child dialog that its host (the connection
// chooser or the quick connection) creates at once and places in its page area. The host writes the page's public fields
// and calls UpdateEditField to show them; before it reads them back it calls CheckProperty,
// which refuses (0) only after telling the user why. Enter and Esc in a page act as the host's
// "Start" and "Abbrechen".
#pragma once

#include "app/ui/framework/CVARDOBaseDlg.h"

#include "win/WinTypes.h"

#include <functional>
#include <span>

class CVARDOChoiceConnectionDlg;
class CVARDOConnection;
class CVARDOQuickConnectDlg;

class CVARDOConnectionPage : public CVARDOBaseDlg {
public:
    // What the pages' exchanges allow: the password's length and the highest port number.
    static constexpr int kMaxPasswordChars = 14;
    static constexpr UINT kMaxPort = 65000;


    // Fields to controls.
    virtual void UpdateEditField() = 0;
    // Controls to fields: 1 when the page takes them, 0 when it refused or failed.
    virtual int CheckProperty() = 0;
    // The fields into a connection record, as the values of the page's kind.
    virtual void StoreRecord(CVARDOConnection& record) const = 0;

    // `shown` gets the host's page area, every other page of `pages` the empty rectangle: a page
    // out of sight has no size rather than being hidden.
    static void Place(const CVARDOConnectionPage* shown, std::span<CVARDOConnectionPage* const> pages,
                      const RECT& area);
    // Moves each page of `pages` out of sight, destroys its window and deletes it; the host
    // clears its pointers.
    static void Remove(std::span<CVARDOConnectionPage* const> pages);

    // Enables or disables the host's "Start".
    void EnableHostOkButton(bool enable);

    // The host by its kind; the other stays null.
    CVARDOChoiceConnectionDlg* m_pChoiceHost = nullptr;
    CVARDOQuickConnectDlg* m_pQuickHost = nullptr;

protected:
    // `className`: the page's own class name, under which its handlers log.
    CVARDOConnectionPage(UINT nIDTemplate, CWnd* pHost, const char* className);
    // The base's set-up, then `body`; an exception runs the base's set-up again and gives FALSE,
    // logged under `where`.
    BOOL InitializePage(const char* where, const std::function<BOOL()>& body);
    // The text of control `id` into `text`, as the page's handler `member` that logs a failure.
    void TakeText(const char* member, int id, CString& text);

    void OnOK() override;
    void OnCancel() override;

private:
    void ForwardToHost(UINT command);
    // "<page class>::<member>", the name a failure of that member is logged under.
    CString Where(const char* member) const;

    const char* m_className;
};
