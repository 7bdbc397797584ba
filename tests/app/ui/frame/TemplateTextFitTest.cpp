// Every text of the program's dialog templates and form views fits its control as the dialog's
// font draws it: statics, push buttons, check boxes, radio buttons and group boxes, built from
// the compiled templates and measured on the widgets that the layer makes of them. And every
// control that a template shows stands inside the template, where the page's scrolling reaches it,
// and every picture it names within the place it gives. And every dialog's caption fits the title
// bar of the window manager the program is walked on.
#include "app/ui/Resource.h"

#include "afxwin/resource/DialogBuilder.h"
#include "afxwin/resource/ResourceTypes.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/MoreUserCodes.h"
#include "afxwin/window/WinUserCodes.h"
#include "win/CodePage.h"
#include "win/Resource.h"

#include "TitleBarRoom.h"
#include "../framework/UiTestProgram.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

extern "C" const win::ResourceTable* const win_resource_table;

namespace {

// A button whose text wraps onto further lines (BS_MULTILINE): its text is laid out by lines.
constexpr DWORD kMultiline = 0x2000;

// A control's text as drawn: mnemonic marks gone, a doubled one kept as one ampersand.
QString Drawn(const afxwin::DialogItemResource& item) {
    const QString text = QString::fromStdString(win::Cp1252ToUtf8(item.text));
    if (std::string(item.windowClass) == "Static" && (item.style & SS_NOPREFIX) != 0)
        return text;
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

bool Wraps(const afxwin::DialogItemResource& item) {
    const DWORD kind = item.style & SS_TYPEMASK;
    return kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT;
}

// The room a button's face leaves its text, as the style lays the face out: beside the
// indicator of a check box or radio button, inside the frame of a push button, inside the
// title's inset of a group box.
int TextRoom(QWidget* widget) {
    QStyle* style = widget->style();
    QStyleOptionButton option;
    option.initFrom(widget);
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        option.text = button->text();
    if (qobject_cast<QCheckBox*>(widget) != nullptr)
        return widget->width() - style->subElementRect(QStyle::SE_CheckBoxContents, &option, widget).left();
    if (qobject_cast<QRadioButton*>(widget) != nullptr)
        return widget->width() - style->subElementRect(QStyle::SE_RadioButtonContents, &option, widget).left();
    if (auto* push = qobject_cast<QPushButton*>(widget)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, widget).width();
    }
    return widget->width() - 2 * style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, widget);
}

// Why `item`'s text does not fit `widget`, empty when it fits.
std::string Misfit(const afxwin::DialogItemResource& item, QWidget* widget) {
    const QString text = Drawn(item);
    const QFontMetrics metrics(widget->font());
    if (qobject_cast<QLabel*>(widget) != nullptr && Wraps(item)) {
        const QRect needed = metrics.boundingRect(QRect(0, 0, widget->width(), 10000), Qt::TextWordWrap, text);
        if (needed.width() <= widget->width() && needed.height() <= widget->height())
            return {};
        return "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + ", has " +
               std::to_string(widget->width()) + "x" + std::to_string(widget->height());
    }
    // A text of several lines (a line break in the template) is as wide as its widest line.
    const int room = qobject_cast<QLabel*>(widget) != nullptr ? widget->width() : TextRoom(widget);
    const QSize needed = metrics.boundingRect(QRect(0, 0, 10000, 10000), 0, QString(text).remove('\r')).size();
    if (needed.width() <= room && needed.height() <= widget->height())
        return {};
    return "needs " + std::to_string(needed.width()) + " of " + std::to_string(room) + " wide, " +
           std::to_string(needed.height()) + " of " + std::to_string(widget->height()) + " high";
}

bool Measured(const afxwin::DialogItemResource& item) {
    const std::string kind = item.windowClass;
    if (item.text == nullptr || item.text[0] == '\0')
        return false;
    if (kind == "Static")
        return (item.style & SS_TYPEMASK) <= SS_SIMPLE || (item.style & SS_TYPEMASK) == SS_LEFTNOWORDWRAP;
    return kind == "Button" && (item.style & BS_TYPEMASK) != BS_OWNERDRAW;
}

struct Misfits {
    std::vector<std::string> texts;
    std::vector<UINT> unbuilt;
    std::size_t measured = 0;
};

// Dialog units round to pixels apiece: a control as wide as its template may end this far beyond it.
constexpr int kRounding = 2;

void PlaceTemplate(UINT id, CWnd& window, Misfits& misfits) {
    CRect client;
    window.GetClientRect(&client);
    for (CWnd* child = window.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect place;
        child->GetWindowRect(&place);
        window.ScreenToClient(&place);
        if ((child->GetStyle() & WS_VISIBLE) != 0 &&
            (place.right > client.right + kRounding || place.bottom > client.bottom + kRounding))
            misfits.texts.push_back("template " + std::to_string(id) + " control " +
                                    std::to_string(child->GetDlgCtrlID()) + " ends at " + std::to_string(place.right) +
                                    "," + std::to_string(place.bottom) + " beyond " + std::to_string(client.right) +
                                    "," + std::to_string(client.bottom));
    }
}

// A picture the template names is shown at its own size: it covers none of its neighbours (a
// group box around it holds it).
void PlacePicture(UINT id, const afxwin::DialogItemResource& item, CWnd& window, QWidget* widget, Misfits& misfits) {
    const QRect picture = widget->geometry();
    for (CWnd* child = window.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        QWidget* neighbour = afxwin::testing::WidgetOf(child->m_hWnd);
        if (neighbour == nullptr || neighbour == widget || (child->GetStyle() & WS_VISIBLE) == 0)
            continue;
        const QRect place = neighbour->geometry();
        if (place.intersects(picture) && !place.contains(picture))
            misfits.texts.push_back("template " + std::to_string(id) + " picture " + std::to_string(item.id) +
                                    " covers control " + std::to_string(child->GetDlgCtrlID()));
    }
}

void MeasureTemplate(UINT id, const afxwin::DialogResource& dialog, CWnd& owner, Misfits& misfits) {
    CWnd window;
    if (!afxwin::DialogBuilder::Create(window, dialog, &owner, false)) {
        misfits.unbuilt.push_back(id);
        return;
    }
    PlaceTemplate(id, window, misfits);
    for (std::size_t i = 0; i < dialog.count; ++i) {
        const afxwin::DialogItemResource& item = dialog.items[i];
        const bool picture = std::string(item.windowClass) == "Static" && (item.style & SS_TYPEMASK) == SS_BITMAP;
        if (!picture &&
            (!Measured(item) || ((item.style & kMultiline) != 0 && std::string(item.windowClass) == "Button")))
            continue;
        CWnd* control = window.GetDlgItem(static_cast<int>(item.id));
        QWidget* widget = control != nullptr ? afxwin::testing::WidgetOf(control->m_hWnd) : nullptr;
        if (widget == nullptr || item.id == static_cast<UINT>(-1) || item.id == 0xFFFF)
            widget = nullptr;
        // Several unnamed statics share -1: they are found in template order among the children.
        if (widget == nullptr) {
            CWnd* child = window.GetWindow(GW_CHILD);
            for (std::size_t at = 0; child != nullptr && at < i; ++at)
                child = child->GetWindow(GW_HWNDNEXT);
            widget = child != nullptr ? afxwin::testing::WidgetOf(child->m_hWnd) : nullptr;
        }
        if (widget == nullptr)
            continue;
        if (picture) {
            PlacePicture(id, item, window, widget, misfits);
            continue;
        }
        ++misfits.measured;
        const std::string why = Misfit(item, widget);
        if (!why.empty())
            misfits.texts.push_back("template " + std::to_string(id) + " control " + std::to_string(item.id) + " \"" +
                                    win::Cp1252ToUtf8(item.text) + "\" " + why);
    }
    window.DestroyWindow();
}

TEST(TemplateTextFit, EveryTextOfEveryTemplateFitsItsControlAndEveryControlItsTemplate) {
    uitest::TestProgram program(uitest::TestProgram::WithoutView);
    // The templates' progress controls come from the build's registrations.
    const apptest::ScopedConfigHome registrations(apptest::ScopedConfigHome::BuildRegistrations);
    // Form views and child dialogs stand in a window; pop-up dialogs belong to one.
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "#32770", "", WS_POPUP, CRect(0, 0, 1600, 1200), nullptr, 0));
    Misfits misfits;
    std::size_t templates = 0;
    for (std::size_t index = 0; index < win_resource_table->count; ++index) {
        const win::ResourceEntry& entry = win_resource_table->entries[index];
        if (MAKEINTRESOURCE(entry.type) != RT_DIALOG)
            continue;
        ++templates;
        MeasureTemplate(entry.id, *static_cast<const afxwin::DialogResource*>(entry.data), owner, misfits);
    }
    EXPECT_GT(templates, 100u);
    EXPECT_TRUE(misfits.unbuilt.empty()) << misfits.unbuilt.size() << " templates could not be built";
    std::string listed;
    for (const std::string& text : misfits.texts)
        listed += text + "\n";
    EXPECT_GT(misfits.measured, 1000u);
    EXPECT_TRUE(misfits.texts.empty()) << misfits.texts.size() << " texts or controls of " << misfits.measured
                                       << " texts do not fit:\n"
                                       << listed;
}

// The read-out test dialogs, the GSM strength, the current-value choice and the network
// variables' interval keep the layouts they were drawn with, sizes and all: their captions are
// cut by a title bar with three buttons as they are by the original's.
constexpr UINT kLayoutsKeptAsDrawn[] = {IDD_VARDO_CALCULATOR_TEST_DLG,
                                        IDD_VARDO_CLBUS_TEST_DLG,
                                        IDD_VARDO_CURRENT_VALUE_MONITORING_DLG,
                                        IDD_VARDO_FIELDBUS_TEST_DLG,
                                        IDD_VARDO_GSM_STRENGTH_DLG,
                                        IDD_VARDO_MBUS_APP_TEST_DLG,
                                        IDD_VARDO_MODBUS_TEST_DLG,
                                        IDD_VARDO_MSG_ON_COND_TEST_DLG,
                                        IDD_VARDO_SBUS_TEST_DLG,
                                        IDD_VARDO_UPDATE_NETWORK_VARIABLES_DLG};

// A window of its own with a title bar: a property page's caption is its tab's text instead.
bool HasTitleBar(const afxwin::DialogResource& dialog) {
    return (dialog.style & WS_CHILD) == 0 && (dialog.style & WS_CAPTION) == WS_CAPTION &&
           (dialog.style & WS_SYSMENU) != 0 && dialog.caption != nullptr && dialog.caption[0] != '\0';
}

TEST(TemplateTextFit, EveryDialogsCaptionFitsItsTitleBar) {
    uitest::TestProgram program(uitest::TestProgram::WithoutView);
    const apptest::ScopedConfigHome registrations(apptest::ScopedConfigHome::BuildRegistrations);
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "#32770", "", WS_POPUP, CRect(0, 0, 1600, 1200), nullptr, 0));
    std::string cut;
    std::size_t measured = 0;
    for (std::size_t index = 0; index < win_resource_table->count; ++index) {
        const win::ResourceEntry& entry = win_resource_table->entries[index];
        const auto& dialog = *static_cast<const afxwin::DialogResource*>(entry.data);
        if (MAKEINTRESOURCE(entry.type) != RT_DIALOG || !HasTitleBar(dialog) ||
            std::find(std::begin(kLayoutsKeptAsDrawn), std::end(kLayoutsKeptAsDrawn), entry.id) !=
                std::end(kLayoutsKeptAsDrawn))
            continue;
        CWnd window;
        ASSERT_TRUE(afxwin::DialogBuilder::Create(window, dialog, &owner, false)) << entry.id;
        CRect client;
        window.GetClientRect(&client);
        window.DestroyWindow();
        ++measured;
        const std::string caption = win::Cp1252ToUtf8(dialog.caption);
        const int needed = testsupport::TitleBarWidthNeeded(QString::fromStdString(caption));
        if (client.Width() < needed)
            cut += "template " + std::to_string(entry.id) + " \"" + caption + "\" needs " + std::to_string(needed) +
                   ", is " + std::to_string(client.Width()) + "\n";
    }
    EXPECT_GT(measured, 80u);
    EXPECT_TRUE(cut.empty()) << cut;
}

} // namespace
