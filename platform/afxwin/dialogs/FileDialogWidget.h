// Qt's own (non-native) file dialog as a widget inside a file dialog window of the layer, so
// that the window's template extension sits beside it. It decides nothing itself: accepting
// and cancelling are handed to the window.
#pragma once

#include <QFileDialog>
#include <functional>

namespace afxwin {

class FileDialogWidget : public QFileDialog {
public:
    FileDialogWidget(QWidget* parent, std::function<void()> onAccept, std::function<void()> onReject);

    void accept() override;
    void reject() override;
    // The text of the file-name field: what the user typed or picked.
    QString TypedName() const;

private:
    std::function<void()> m_onAccept;
    std::function<void()> m_onReject;
};

} // namespace afxwin
