#include "platform/program_fonts.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>

namespace tabellan::fonts {

namespace {

QString g_family = QStringLiteral("Liberation Sans");

}  // namespace

void Load() {
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    const QString folder = QStringLiteral("/usr/share/wine/fonts/");
    bool tahoma = false;
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString path = folder + QLatin1String(file);
        if (QFileInfo(path).isFile()) {
            const int id = QFontDatabase::addApplicationFont(path);
            tahoma = tahoma ||
                     QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Tahoma"));
        }
    }
    // Without the files, a Tahoma installed on the system serves as well
    // (asked last: listing every family costs a start some milliseconds).
    if (!tahoma)
        tahoma = QFontDatabase::families().contains(QStringLiteral("Tahoma"));
    if (tahoma)
        g_family = QStringLiteral("Tahoma");
}

QString Family() {
    return g_family;
}

QFont Font(double points, bool bold) {
    QFont font(g_family);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Guides Qt's substitution if the family is missing.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont UiFont() {
    return Font(9);
}

}  // namespace tabellan::fonts
