/*
 * Stops the view's timers before teardown and queues answers for the message and file dialogs that
 * a test is about to open.
 */
#include "ProgramDeviceFixture.h"

#include "afxwin/dialogs/DialogNavigation.h"
#include "afxwin/testing/WindowTesting.h"

#include <QFileDialog>
#include <QWidget>

namespace programviewtest {

void ProgramDeviceFixture::TearDown() {
    if (view != nullptr) {
        view->StopEchoTimer();
        view->StopCurrentValueTimer();
        view->StopSaveBackupTimer();
    }
    DeviceReadout::TearDown();
}

void ProgramDeviceFixture::Answer(INT_PTR answer) {
    responder.ExpectDriven(afxwin::ModalKind::Dialog, [this, answer](HWND dialog) {
        // The text is read before EndDialog, while the dialog's controls still exist.
        messages.push_back(devicereadout::MessageText(dialog));
        ::EndDialog(dialog, answer);
    });
}

void ProgramDeviceFixture::ChooseFile(const std::string& path) {
    responder.ExpectDriven(afxwin::ModalKind::FileDialog, [path](HWND h) {
        auto* dialog = afxwin::testing::ClientWidgetOf(h)->window()->findChild<QFileDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(path));
        // QFileDialog::accept is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace programviewtest
