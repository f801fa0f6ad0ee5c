/*
 * Takes the program from its raw arguments to its exit status. A first scan of the arguments finds
 * what has to be settled before the QApplication is constructed: the Qt platform and the scale
 * factor. After that come the application object, the translator, the full option parser, the
 * resources and the fonts, each relying on the ones before it. The run ends early for screenshots,
 * for too many files, or when another instance takes the request or does not answer. Otherwise
 * this process becomes the listening instance and returns the event loop's result.
 */
#include "app/program_main.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QThread>
#include <cstdio>
#include <cstring>

#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "platform/program_fonts.h"
#include "platform/program_translator.h"
#include "platform/scale_factor.h"
#include "platform/single_instance.h"
#include "resources/resources.h"
#include "shell/screenshot_renderer.h"
#include "shell/tabellan_app.h"
#include "tabellan_version.h"

namespace {

// The options that must be known before the QApplication exists.
struct CEarlyOptions {
    // Empty when no --scale is given.
    QString scale;
    bool screenshots = false;
    bool helpOnly = false;  // --help or --version: no window is shown
};

// Passes over what it does not know without a word, since the QCommandLineParser reads the same
// arguments later and reports the errors. If --scale is repeated, the last one counts.
CEarlyOptions ScanEarly(int argc, char** argv) {
    CEarlyOptions early;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // `--scale 2` takes two arguments, so the index moves on and "2" is not read as an option
        // itself. `--scale=2` leaves "2" after the eight characters of the prefix. A last
        // `--scale` without a value is left for the parser to reject.
        if (std::strcmp(arg, "--scale") == 0 && i + 1 < argc)
            early.scale = QString::fromLocal8Bit(argv[++i]);
        else if (std::strncmp(arg, "--scale=", 8) == 0)
            early.scale = QString::fromLocal8Bit(arg + 8);
        else if (std::strcmp(arg, "--screenshots") == 0 ||
                 std::strncmp(arg, "--screenshots=", 14) == 0)
            early.screenshots = true;
        else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0 ||
                 std::strcmp(arg, "--help-all") == 0 || std::strcmp(arg, "--version") == 0 ||
                 std::strcmp(arg, "-v") == 0)
            early.helpOnly = true;
    }
    return early;
}

// Looks only at whether the variables are set, not at whether a display answers. QT_QPA_PLATFORM
// counts too, because a platform such as offscreen needs no display.
bool HasDisplay() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

}  // namespace

namespace tabellan {

int ProgramMain(int argc, char** argv) {
    const CEarlyOptions early = ScanEarly(argc, argv);
    // Must precede both HasDisplay(), which then passes on a machine without a desktop, and the
    // QApplication, which reads the variable when constructed. A platform the user chose is kept.
    if ((early.screenshots || early.helpOnly) && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without this check Qt would abort the process when it finds no display to connect to.
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "tabellan: no display to show the program on: neither DISPLAY nor "
                     "WAYLAND_DISPLAY is set.\nStart it from a desktop session (or set "
                     "QT_QPA_PLATFORM, for example to offscreen).\n");
        return 1;
    }
    tabellan::scale::Apply(early.scale);

    // The locals declared below are destroyed before this object, in reverse order, so no widget
    // outlives the QApplication.
    QApplication app(argc, argv);
    // The running program's platform services, for as long as it runs.
    tabellan::CPlatformServices services;
    tabellan::scale::ReleaseEnvironment();
    // Set before the parser runs, because --version prints the name and the version.
    QApplication::setApplicationName(QStringLiteral("Tabellan"));
    QApplication::setOrganizationName(QStringLiteral("Vantorel"));
    QApplication::setApplicationVersion(QStringLiteral(TABELLAN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("tabellan"));
    // The desktop's language, for every text from here on.
    tabellan::CProgramTranslator translator;
    translator.LoadForDesktop();

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Tabellan, the flat-file database manager."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("main", "A database file (.pdb) to open."),
        QStringLiteral("[file]"));
    const QCommandLineOption documents(
        QStringLiteral("documents"),
        QCoreApplication::translate(
            "main", "The folder of databases to list (default: your documents folder)."),
        QStringLiteral("dir"));
    // ScanEarly has already used the value. The option is declared again so that the parser
    // accepts it and lists it in the help.
    const QCommandLineOption scaleOption(
        QStringLiteral("scale"),
        QCoreApplication::translate("main", "Draw the program at this scale factor (1 to 4)."),
        QStringLiteral("factor"));
    const QCommandLineOption noSplash(
        QStringLiteral("no-splash"),
        QCoreApplication::translate("main", "Do not show the start-up screen."));
    QCommandLineOption screenshots(
        QStringLiteral("screenshots"),
        QCoreApplication::translate("main", "Render the main screens to PNG files in dir."),
        QStringLiteral("dir"));
    screenshots.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({documents, scaleOption, noSplash, screenshots});
    // Ends the process itself for --help, --version, an unknown option or a missing value, so
    // nothing below runs then.
    parser.process(app);

    // Has to come before the icon below, whose ":/" path names a compiled-in resource.
    tabellan::InitResources();
    tabellan::fonts::Load();
    QApplication::setFont(tabellan::fonts::UiFont());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/tabellan.svg")));

    // Placed before the single-instance step, so rendering neither hands over to a running
    // instance nor becomes one.
    if (parser.isSet(screenshots))
        return tabellan::CScreenshotRenderer::Render(parser.value(screenshots),
                                                     parser.value(documents))
                   ? 0
                   : 1;

    const QStringList files = parser.positionalArguments();
    // Status 2 marks a wrong command line, apart from the 1 of the other failures.
    if (files.size() > 1) {
        std::fprintf(stderr, "tabellan: give at most one database file.\n");
        return 2;
    }
    // The running instance has another working folder: hand over an absolute path.
    const QString file = files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath();

    // The single-instance step: hand over to a running instance, or become
    // it. An instance that is just starting holds the lock but does not
    // listen yet: try again, three times in all, a second apart.
    tabellan::CSingleInstance instance;
    switch (instance.Join(file)) {
        case tabellan::CSingleInstance::EJoin::kHandedOver:
            return 0;
        case tabellan::CSingleInstance::EJoin::kNotAnswering:
            // Not a second instance beside one that hangs: both would
            // write the same files.
            std::fprintf(stderr, "tabellan: %s\n", tabellan::CSingleInstance::kNotAnswering);
            // Shown as well as printed, since a start from a desktop menu has no terminal. No
            // window exists yet to be the parent.
            tabellan::ShowMessage(
                nullptr, QCoreApplication::translate("tabellan::CSingleInstance",
                                                     tabellan::CSingleInstance::kNotAnswering));
            return 1;
        case tabellan::CSingleInstance::EJoin::kListening:
            break;
    }

    // Declared after `instance` and so destroyed before it, which keeps the pointer passed below
    // valid.
    tabellan::CTabellanApp tabApp;
    tabApp.SetSingleInstance(&instance);
    tabellan::CTabellanApp::COptions options;
    options.file = file;
    // An empty string when --documents was not given.
    options.documentsFolder = parser.value(documents);
    options.splash = !parser.isSet(noSplash);
    tabApp.InitInstance(options);
    return app.exec();
}

}  // namespace tabellan
