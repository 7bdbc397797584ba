#include "GridDriver.h"

#include "afxwin/docview/CToolBar.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/controls/CTroviListXRow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <functional>

namespace griddriver {

namespace {

// The first window below `parent` (depth first) that `match` accepts.
CWnd* FindBelow(CWnd& parent, const std::function<bool(CWnd&)>& match) {
    for (CWnd* child = parent.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        if (match(*child))
            return child;
        if (CWnd* found = FindBelow(*child, match))
            return found;
    }
    return nullptr;
}

QHeaderView* Header(CTroviListX& grid) {
    QWidget* control = afxwin::testing::WidgetOf(grid.m_hWnd);
    return control != nullptr ? control->findChild<QHeaderView*>() : nullptr;
}

// The report engine draws the rows: the header's parent.
QWidget* Engine(CTroviListX& grid) {
    QHeaderView* header = Header(grid);
    return header != nullptr ? header->parentWidget() : nullptr;
}

// The engine's first visible row: the position of its vertical scroll bar.
int FirstVisibleRow(CTroviListX& grid) {
    QWidget* engine = Engine(grid);
    CWnd* window = FindBelow(grid, [&](CWnd& w) { return afxwin::testing::WidgetOf(w.m_hWnd) == engine; });
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    return window != nullptr && window->GetScrollInfo(SB_VERT, &info) ? info.nPos : 0;
}

// The centre of a cell in the engine's coordinates: the header's section across, the engine's
// row height (the text height of "Xg" with its two pixels and the grid line) down from the
// first visible row.
QPoint CellCentre(CTroviListX& grid, long row, long column) {
    QHeaderView* header = Header(grid);
    const int rowHeight = QFontMetrics(Engine(grid)->font()).height() + 3;
    const int x = header->sectionViewportPosition(static_cast<int>(column)) +
                  header->sectionSize(static_cast<int>(column)) / 2;
    const int shown = static_cast<int>(row) - FirstVisibleRow(grid);
    return {x, header->height() + shown * rowHeight + rowHeight / 2};
}

QWidget* OpenEditor(QWidget& engine) {
    for (QWidget* child : engine.findChildren<QWidget*>()) {
        if (child->isVisible() && (qobject_cast<QLineEdit*>(child) != nullptr || qobject_cast<QComboBox*>(child) != nullptr) &&
            qobject_cast<QLineEdit*>(child->parentWidget()) == nullptr &&
            qobject_cast<QComboBox*>(child->parentWidget()) == nullptr)
            return child;
    }
    return nullptr;
}

// A click on a cell focuses it; a click on the focused cell opens its editor. The row is scrolled
// into view by selecting it first.
QWidget* Open(CTroviListX& grid, long row, long column) {
    QWidget* engine = Engine(grid);
    if (engine == nullptr || !grid.SetSelectedRow(row))
        return nullptr;
    QWidget* editor = nullptr;
    for (int click = 0; click < 2 && editor == nullptr; ++click) {
        QTest::mouseClick(engine, Qt::LeftButton, {}, CellCentre(grid, row, column));
        editor = OpenEditor(*engine);
    }
    return editor;
}

} // namespace

bool ClickTool(CTroviListX& grid, unsigned command) {
    auto* bar = dynamic_cast<CToolBar*>(
        FindBelow(grid, [](CWnd& window) { return dynamic_cast<CToolBar*>(&window) != nullptr; }));
    if (bar == nullptr || bar->CommandToIndex(command) < 0)
        return false;
    CRect rect;
    bar->GetItemRect(bar->CommandToIndex(command), &rect);
    QWidget* button = afxwin::testing::WidgetOf(bar->m_hWnd)->childAt(rect.CenterPoint().x, rect.CenterPoint().y);
    // The control enables its buttons on its idle timer, as the selection allows.
    if (button == nullptr || !afxwin::testing::RunUntil([&] { return button->isEnabled(); }, 3000))
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    // The bar posts its command to the grid's frame: delivered here, before the test reads on.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return true;
}

bool TypeInCell(CTroviListX& grid, long row, long column, const std::string& text) {
    QWidget* editor = Open(grid, row, column);
    if (editor == nullptr)
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(editor); combo != nullptr && !combo->isEditable()) {
        const int wanted = combo->findText(QString::fromLatin1(text.c_str()));
        if (wanted < 0)
            return false;
        while (combo->currentIndex() < wanted)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > wanted)
            QTest::keyClick(combo, Qt::Key_Up);
        QTest::keyClick(combo, Qt::Key_Return);
    } else {
        QLineEdit* line = qobject_cast<QLineEdit*>(editor);
        if (line == nullptr)
            line = editor->findChild<QLineEdit*>();
        if (line == nullptr)
            return false;
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, QString::fromLatin1(text.c_str()));
        QTest::keyClick(line, Qt::Key_Return);
    }
    QWidget* engine = Engine(grid);
    return afxwin::testing::RunUntil([&] { return OpenEditor(*engine) == nullptr; }, 3000);
}

std::vector<std::string> CellChoices(CTroviListX& grid, long row, long column) {
    std::vector<std::string> choices;
    auto* combo = qobject_cast<QComboBox*>(Open(grid, row, column));
    if (combo == nullptr)
        return choices;
    for (int item = 0; item < combo->count(); ++item)
        choices.emplace_back(combo->itemText(item).toLatin1().constData());
    QTest::keyClick(combo, Qt::Key_Escape);
    QWidget* engine = Engine(grid);
    afxwin::testing::RunUntil([&] { return OpenEditor(*engine) == nullptr; }, 3000);
    return choices;
}

std::string Cell(CTroviListX& grid, long row, long column) {
    CTroviListXRow shown(grid.GetRow(row));
    return shown.IsValid() ? std::string(shown.GetValue(column)) : std::string("<no row>");
}

std::vector<std::vector<std::string>> Rows(CTroviListX& grid) {
    std::vector<std::vector<std::string>> rows;
    for (long row = 0; row < grid.GetRowCount(); ++row) {
        std::vector<std::string> cells;
        for (long column = 0; column < grid.GetColumnCount(); ++column)
            cells.push_back(Cell(grid, row, column));
        rows.push_back(cells);
    }
    return rows;
}

} // namespace griddriver
