/*
 * Chooses the scale factor at the start and hands it to Qt through the environment, which must be
 * set before the QApplication reads it. g_factor keeps the choice for Current().
 */
#include "platform/scale_factor.h"

#include "platform/settings_store.h"

namespace tabellan::scale {

double ParseFactor(const QString& text) {
    bool ok = false;
    const double f = text.trimmed().toDouble(&ok);
    // Negated so that NaN, which fails both comparisons, gives the default too.
    if (!ok || !(f >= kMin && f <= kMax))
        return kDefault;
    return f;
}

double StoredFactor(const ISettingsStore& store) {
    return ParseFactor(store.ReadString(QString::fromLatin1(settings::kScaleFactor), {}));
}

namespace {

double g_factor = 0;     // the factor applied, 0 before Apply()
bool g_setByUs = false;  // QT_SCALE_FACTOR was set by Apply()

}  // namespace

void Apply(const QString& overrideText) {
    double factor = 0;
    if (!overrideText.isEmpty())
        factor = ParseFactor(overrideText);
    else if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        bool ok = false;
        const double given = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        // The user's own factor is not held to kMin and kMax: 5 stays 5.
        g_factor = ok && given > 0 ? given : 1.0;
        return;
    } else
        factor = StoredFactor(CQtSettingsStore());  // before the application object
    g_factor = factor;
    g_setByUs = true;
    // Four significant digits: 1.23456 goes out as 1.235.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 4));
}

double Current() {
    return g_factor > 0 ? g_factor : 1.0;
}

bool Applied() {
    return g_factor > 0;
}

void ReleaseEnvironment() {
    if (g_setByUs) {
        qunsetenv("QT_SCALE_FACTOR");
        g_setByUs = false;
    }
}

}  // namespace tabellan::scale
