// Hosts "SysHeader32" windows: items with text, format, data, image and bitmap; widths and
// display order; hit tests; the image list; owner-drawn items; and the notifications of
// clicks, divider tracking and width changes. A report list's header keeps its items in the
// list's model (its columns).
#pragma once

#include "afxwin/controls/HeaderCodes.h"
#include "afxwin/window/WindowHost.h"

#include <functional>
#include <string>

class QPainter;

namespace afxwin {

class HeaderStore;
class HeaderView;

// A heading as a header shows it: the column's width, the part of it the user sees (a vertical
// scroll bar or the parent's edge may cover its end; 0 when it lies wholly out of sight) and the
// width its text takes with the header's font and the larger of the style's and Win32's margins.
struct HeaderColumnFit {
    const void* header = nullptr;
    int index = 0;
    std::string text;
    int width = 0;
    int visible = 0;
    int needed = 0;
    // The header scrolls sideways with its list (its columns are wider than its viewport
    // together), and this column fits the viewport: scrolling shows it whole.
    bool scrolledIntoView = false;
};

class HeaderHost : public WindowHost {
public:
    // Tests see every heading as it is made, changed or resized; an empty watcher ends it.
    static void WatchColumns(std::function<void(const HeaderColumnFit&)> watcher);
    // Every heading of every shown header, as it shows now, to the watcher.
    static void ReportAllColumns();

    HeaderHost(WindowRecord& record, HeaderView* view);
    ~HeaderHost() override;
    HeaderHost(const HeaderHost&) = delete;
    HeaderHost& operator=(const HeaderHost&) = delete;
    static WindowHost* Create(WindowRecord& record, QWidget* parent);

    bool ControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void ApplyStyle() override;
    bool DrawsItself() const override { return false; }

    // A report list's header: the items are `store`'s columns.
    void ShareStore(HeaderStore* store);
    HeaderView* View() const { return m_view; }

    // Item messages, also for the list's column messages.
    int InsertItem(int index, const HDITEM& item);
    bool DeleteItem(int index);
    bool GetItem(int index, HDITEM& item) const;
    bool SetItem(int index, const HDITEM& item);
    int Count() const;

    // From the view.
    void DrawSection(QPainter& painter, const QRect& rect, int index) const;
    bool BeginTrack(int index);
    void EndTrack();
    void Resized(int index, int oldWidth, int newWidth);
    void Clicked(int index);
    void DividerDoubleClicked(int index);
    void Moved(int index, int oldOrder, int newOrder);
    int HitTest(HDHITTESTINFO& info) const;

private:
    LRESULT Notify(UINT code, int index, HDITEM* item, int button = 0) const;
    bool ItemRect(int index, RECT& rect) const;
    void Layout(HDLAYOUT& layout) const;
    bool SetOrder(int count, const int* order);
    bool GetOrder(int count, int* order) const;
    void OwnerDraw(QPainter& painter, const QRect& rect, int index) const;
    bool ValidIndex(int index) const { return index >= 0 && index < Count(); }
    void ReportFit(int index) const;
    int VisibleWidth(int index) const;

    HeaderView* m_view;
    HeaderStore* m_store;
    HIMAGELIST m_images = nullptr;
    int m_tracking = -1;
    bool m_changingByCode = false;
};

} // namespace afxwin
