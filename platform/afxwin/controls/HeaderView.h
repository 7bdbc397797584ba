// The widget of a header control: a Qt header view whose sections show the items' images,
// bitmaps and sort arrows, that lets owner-drawn items and a window that paints itself draw,
// and that reports divider tracking and clicks to its host as Win32's notifications.
#pragma once

#include <QHeaderView>

namespace afxwin {

class HeaderHost;

class HeaderView : public QHeaderView {
public:
    explicit HeaderView(QWidget* parent);
    void SetHost(HeaderHost* host) { m_host = host; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    HeaderHost* m_host = nullptr;
};

} // namespace afxwin
