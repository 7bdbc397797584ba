// How wide a dialog must be for a window manager's title bar to show its caption whole. The
// measure is that of the desktop the program is walked on: the caption in the window manager's
// bold sans face (DejaVu Sans there, named, as the tests' pinned fonts have no aliases) at 11
// pixels (8 points at the desktop's 100 dpi), centred over the whole bar, so that the room the
// three buttons take on the right (about 58 pixels there) is kept free on the left too. Under
// that measure "Gemessene Daten einlesen" was cut at 279 pixels and shown whole at 360.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace testsupport {

inline int TitleBarWidthNeeded(const QString& caption) {
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setBold(true);
    title.setPixelSize(11);
    constexpr int kButtonsAndFrame = 60; // three 14-pixel buttons, their gaps and the frame's edge
    return QFontMetrics(title).horizontalAdvance(caption) + 2 * kButtonsAndFrame;
}

} // namespace testsupport
