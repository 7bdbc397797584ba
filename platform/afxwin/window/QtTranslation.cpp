#include "afxwin/window/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace afxwin {

bool LoadQtTranslation() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr)
        return false;
    // The translator is the application's child, so a second application loads it again.
    static constexpr char kName[] = "afxwin-qtbase-de";
    if (application->findChild<QTranslator*>(kName, Qt::FindDirectChildrenOnly) != nullptr)
        return true;
    auto* translator = new QTranslator(application);
    translator->setObjectName(kName);
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace afxwin
