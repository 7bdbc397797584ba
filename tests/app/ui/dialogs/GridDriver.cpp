#include "GridDriver.h"

#include "afxwin/docview/CToolBar.h"
#include "afxwin/testing/WindowTesting.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "com/CComPtr.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <cstring>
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

// The engine window itself, as the layer knows it.
CWnd* EngineWindow(CTroviListX& grid) {
    QWidget* engine = Engine(grid);
    return FindBelow(grid, [&](CWnd& w) { return afxwin::testing::WidgetOf(w.m_hWnd) == engine; });
}

// The height of a row depends on the engine's font, its image list and the order in which its
// grid lines were switched, none of which a driver can see; so the row is found where the engine
// draws it. With the focus the engine draws the selected row in its highlight: the band of lines
// in which a picture with the row selected differs from one without a selection is that row as
// shown, whatever the scroll position, header or edit row above it. -1 when no band differs.
int ShownRowCentre(CTroviListX& grid, long row) {
    QWidget* engine = Engine(grid);
    CWnd* window = EngineWindow(grid);
    if (engine == nullptr || window == nullptr || !grid.SetSelectedRow(row))
        return -1;
    window->SetFocus();
    grid.SetSelectedRow(-1); // clears the selection and scrolls nowhere
    const QImage plain = engine->grab().toImage();
    grid.SetSelectedRow(row); // already in view: drawn in place
    const QImage marked = engine->grab().toImage();
    if (plain.size() != marked.size())
        return -1;
    const auto differs = [&](int y) {
        return std::memcmp(plain.constScanLine(y), marked.constScanLine(y), plain.bytesPerLine()) != 0;
    };
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < plain.height(); ++y) {
        if (differs(y)) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    return top < 0 ? -1 : (top + bottom) / 2;
}

// The centre of a column across, in the engine's coordinates: the header scrolls with the rows.
int ColumnCentre(CTroviListX& grid, long column) {
    QHeaderView* header = Header(grid);
    const int x =
        header->sectionViewportPosition(static_cast<int>(column)) + header->sectionSize(static_cast<int>(column)) / 2;
    return header->mapToParent(QPoint(x, 0)).x();
}

QWidget* OpenEditor(QWidget& engine) {
    for (QWidget* child : engine.findChildren<QWidget*>()) {
        if (child->isVisible() &&
            (qobject_cast<QLineEdit*>(child) != nullptr || qobject_cast<QComboBox*>(child) != nullptr) &&
            qobject_cast<QLineEdit*>(child->parentWidget()) == nullptr &&
            qobject_cast<QComboBox*>(child->parentWidget()) == nullptr)
            return child;
    }
    return nullptr;
}

// A click on a cell focuses it; a click on the focused cell opens its editor. The row is scrolled
// into view by selecting it first.
QWidget* Open(CTroviListX& grid, long row, long column) {
    const int y = ShownRowCentre(grid, row);
    if (y < 0)
        return nullptr;
    QWidget* engine = Engine(grid);
    const QPoint centre(ColumnCentre(grid, column), y);
    QWidget* editor = nullptr;
    for (int click = 0; click < 2 && editor == nullptr; ++click) {
        QTest::mouseClick(engine, Qt::LeftButton, {}, centre);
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

std::vector<long> ColumnWidths(CTroviListX& grid) {
    std::vector<long> widths;
    for (long position = 0; position < grid.GetColumnCount(); ++position) {
        CComPtr<IDispatch> column;
        column.Attach(grid.GetColumn(position));
        DISPPARAMS none{};
        CComVariant width;
        const bool read = column && SUCCEEDED(column->Invoke(DISPID_TROVICOLUMN_WIDTH, GUID_NULL, 0,
                                                             DISPATCH_PROPERTYGET, &none, &width, nullptr, nullptr));
        widths.push_back(read ? width.lVal : -1);
    }
    return widths;
}

} // namespace griddriver
