#include "platform/scale_factor.h"

#include <QSettings>

#include "platform/settings_store.h"

namespace tabellan::scale {

double ParseFactor(const QString& text) {
    bool ok = false;
    const double f = text.trimmed().toDouble(&ok);
    if (!ok || !(f >= kMin && f <= kMax))
        return kDefault;
    return f;
}

double StoredFactor() {
    QSettings store(CQtSettingsStore::kOrganisation, CQtSettingsStore::kApplication);
    store.beginGroup(CQtSettingsStore::kGroup);
    const QVariant value = store.value(settings::kScaleFactor);
    return value.isValid() ? ParseFactor(value.toString()) : kDefault;
}

void Apply(const QString& overrideText) {
    double factor = 0;
    if (!overrideText.isEmpty())
        factor = ParseFactor(overrideText);
    else if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    else
        factor = StoredFactor();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 4));
}

double Current() {
    bool ok = false;
    const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && f > 0 ? f : 1.0;
}

}  // namespace tabellan::scale
