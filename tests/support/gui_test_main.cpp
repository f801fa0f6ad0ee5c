// The main() of every GUI test program: the offscreen platform unless
// another is asked for, a temporary home with its own XDG folders and
// settings file, and the QApplication.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/program_fonts.h"
#include "resources/resources.h"

namespace {

QtMessageHandler g_standardHandler = nullptr;

// The offscreen platform warns about window features it lacks; the tests
// do not care.
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_standardHandler)
        g_standardHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
    g_standardHandler = qInstallMessageHandler(FilterMessages);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests check the unscaled figures.
    qunsetenv("QT_SCALE_FACTOR");
    QTemporaryDir home(QDir::temp().filePath(QStringLiteral("tabellan-gui-tests-XXXXXX")));
    if (!home.isValid())
        return 2;
    const QDir root(home.path());
    for (const char* sub : {"config", "data", "cache", "runtime", "Documents"})
        root.mkpath(QString::fromLatin1(sub));
    ::chmod(QFile::encodeName(root.filePath(QStringLiteral("runtime"))).constData(), 0700);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root.filePath(QStringLiteral("cache"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root.filePath(QStringLiteral("runtime"))));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       root.filePath(QStringLiteral("config")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       root.filePath(QStringLiteral("config")));

    QApplication app(argc, argv);
    tabellan::InitResources();
    tabellan::fonts::Load();
    QApplication::setFont(tabellan::fonts::UiFont());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
