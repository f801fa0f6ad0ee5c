/*
 * Keeps a list of column names per database file as one compact JSON array in the settings.
 */
#include "shell/hidden_columns.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include "platform/settings_store.h"

namespace tabellan {

QString CHiddenColumns::Key(const QString& databasePath) {
    // A relative and a full path to one file give the same key. Encoding turns each slash into
    // %2F, so the path adds no levels to the key.
    const QString path = QFileInfo(databasePath).absoluteFilePath();
    return QStringLiteral("HiddenColumns/") + QString::fromLatin1(QUrl::toPercentEncoding(path));
}

QStringList CHiddenColumns::Read(const ISettingsStore& settings, const QString& databasePath) {
    const QString stored = settings.ReadString(Key(databasePath), {});
    QStringList names;
    // Empty or malformed text parses to a null document with an empty array, which reads as
    // nothing hidden.
    for (const QJsonValue& name : QJsonDocument::fromJson(stored.toUtf8()).array())
        names << name.toString();
    return names;
}

void CHiddenColumns::Write(ISettingsStore& settings, const QString& databasePath,
                           const QStringList& names) {
    if (names.isEmpty()) {
        settings.Remove(Key(databasePath));
        return;
    }
    settings.WriteString(
        Key(databasePath),
        QString::fromUtf8(
            QJsonDocument(QJsonArray::fromStringList(names)).toJson(QJsonDocument::Compact)));
}

}  // namespace tabellan
