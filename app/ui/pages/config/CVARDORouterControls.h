// The router record's controls, which its configuration page and the assistant's page share:
// for each field of the record the page may show, its control and how the record's value is
// shown in it, read back from it, compared with the record and checked. A page shows the fields
// its template has a control for, so a field both templates hold is bound on both pages here.
#pragma once

#include "afx/CString.h"
#include "afx/CStringArray.h"
#include "win/WinTypes.h"

#include <initializer_list>
#include <span>
#include <variant>

class CVARDORouter;
class CWnd;

class CVARDORouterControls {
public:
    // A check box of a flag.
    struct Flag {
        bool (CVARDORouter::*get)() const;
        void (CVARDORouter::*set)(BOOL);
    };
    // An edit of a text, or, with `entries`, a list of texts that shows the first entry the
    // text begins with and gives back the chosen entry. A text `valid` refuses is mended to
    // `fallback` (without `valid`, every text stands).
    struct Text {
        CString (CVARDORouter::*get)() const;
        void (CVARDORouter::*set)(CString);
        void (*entries)(CStringArray&);
        bool (*valid)(const CString&);
        CString (*fallback)();
    };
    // A list whose entry is the field's index; `entry` maps an index the list lacks to the entry
    // shown (none: no entry is selected).
    struct Index {
        int (CVARDORouter::*get)() const;
        void (CVARDORouter::*set)(int);
        int (*entry)(int);
    };
    struct Field {
        int id;
        std::variant<Flag, Text, Index> value;
        // Enabled and disabled with the page's device; the others keep their template's state.
        bool followsDevice;
    };
    // The controls a page handles itself, which the calls below leave alone.
    using Ids = std::initializer_list<int>;

    explicit CVARDORouterControls(CWnd& page) : m_page(page) {}

    static std::span<const Field> All();

    // The page's controls that follow its device enabled or disabled, with the page's `others`.
    void EnableWithDevice(BOOL enable, Ids others = {}) const;
    void FillLists() const;
    void EmptyLists() const;
    // Each of the page's fields from `record` into its control, and back.
    void Show(const CVARDORouter& record, Ids byPage = {}) const;
    void Take(CVARDORouter& record, Ids byPage = {}) const;
    // Whether a control shows another value than `record` holds; a list without a choice holds
    // the record's.
    bool Differs(const CVARDORouter& record, Ids byPage = {}) const;
    // Every text of `record` its check refuses set to its fallback; whether any was.
    static bool Mend(CVARDORouter& record);
    // Whether the command is the change notification of one of the page's fields' controls.
    bool IsChange(WPARAM wParam) const;

private:
    CWnd& m_page;

    bool OnPage(const Field& field, Ids byPage) const;
    void Show(const Field& field, const CVARDORouter& record) const;
    void Take(const Field& field, CVARDORouter& record) const;
    // Runs `use` with the list control `id` as a combo box: the page's own object where the page
    // binds one, else one that stands for the list during the call (the assistant's page binds
    // no parity list).
    template <class Use> void WithList(int id, Use&& use) const;
    // The chosen entry of a list of texts; empty without a choice.
    CString Chosen(const Field& field, const Text& text) const;
    int Selection(int id) const;
    bool Checked(int id) const;
};
