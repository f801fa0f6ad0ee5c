#include "platform/program_translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace tabellan {

namespace {

// "de-DE" gives "de_DE" then "de"; a language alone gives itself.
QStringList Candidates(const QString& language) {
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names{name};
    const qsizetype cut = name.indexOf(QLatin1Char('_'));
    if (cut > 0)
        names.append(name.left(cut));
    return names;
}

}  // namespace

CProgramTranslator::~CProgramTranslator() {
    Remove();
}

void CProgramTranslator::Remove() {
    if (!m_installed)
        return;
    QCoreApplication::removeTranslator(&m_program);
    QCoreApplication::removeTranslator(&m_qt);
    m_installed = false;
}

QString CProgramTranslator::Load(const QStringList& languages, const QString& folder) {
    Remove();
    for (const QString& language : languages) {
        for (const QString& name : Candidates(language)) {
            // The source texts are English: nothing to load, and no later
            // language takes their place.
            if (name == QLatin1String("en") || name.startsWith(QLatin1String("en_")))
                return {};
            // No search delimiters: the candidates above are the names tried.
            const QString none = QStringLiteral("/");
            if (!m_program.load(QStringLiteral("tabellan_") + name, folder, none))
                continue;
            QCoreApplication::installTranslator(&m_program);
            // Qt's own texts when the system has them; without them the
            // standard buttons stay English.
            if (m_qt.load(QStringLiteral("qtbase_") + name,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath), none))
                QCoreApplication::installTranslator(&m_qt);
            m_installed = true;
            return name;
        }
    }
    return {};
}

QString CProgramTranslator::LoadForDesktop() {
    return Load(QLocale::system().uiLanguages(), Folder());
}

QString CProgramTranslator::Folder() {
    const QString fromEnv = qEnvironmentVariable("TABELLAN_TRANSLATIONS_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QStringLiteral("../share/tabellan/translations")));
}

}  // namespace tabellan
