#include "PdfPages.h"

#include <QProcess>
#include <QRegularExpression>
#include <cstdlib>

namespace afxwin::testing {

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPageCount(const QString& pdf) {
    const QRegularExpressionMatch match = QRegularExpression("Pages:\\s+(\\d+)\\n").match(RunTool("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QImage RenderPdfPage(const QString& pdf, int page, int dpi) {
    const QString prefix = pdf + "-page" + QString::number(page);
    const QString number = QString::number(page);
    RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", number, "-l", number, "-singlefile", "-png", pdf, prefix});
    return QImage(prefix + ".png");
}

int ColourDistance(const QColor& seen, const QColor& expected) {
    return std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green()) +
           std::abs(seen.blue() - expected.blue());
}

} // namespace afxwin::testing
