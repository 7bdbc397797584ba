// The text edit under multi-line edits and rich edits. What the user pastes or drops goes
// through the host's insertion, so that the edit's limit holds for it as for typed text.
#pragma once

#include <QTextEdit>

#include <functional>

namespace afxwin {

class HostedTextEdit : public QTextEdit {
public:
    using Insertion = std::function<void(const QString& text)>;

    explicit HostedTextEdit(QWidget* parent) : QTextEdit(parent) {}

    // Without an insertion the text edit inserts as Qt does.
    void SetInsertion(Insertion insertion) { m_insertion = std::move(insertion); }

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    Insertion m_insertion;
};

} // namespace afxwin
