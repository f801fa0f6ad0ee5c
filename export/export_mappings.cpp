/*
 * Keeps each database's export choices in the settings as compact JSON and reads them back. The
 * getter and setter of a kind build the same key and have to agree on the member names. A missing
 * or unreadable entry comes back as empty values, not as an error.
 */
#include "export/export_mappings.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/platform.h"
#include "platform/settings_store.h"

namespace tabellan {

namespace {

// Text that does not parse gives a null document, whose object() is empty.
QJsonObject Read(const QString& key) {
    const QString text = CPlatform::Settings().ReadString(key, QString());
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

void Write(const QString& key, const QJsonObject& object) {
    CPlatform::Settings().WriteString(
        key, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

}  // namespace

// The absolute path lets a relative and a full spelling of one file share an entry; a moved file
// starts without one. The 32 hex digits kept are the first 16 bytes of the hash.
QString CExportMappings::Key(const QString& databasePath, const char* kind) {
    const QString path = QFileInfo(databasePath).absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("ExportMapping_%1_%2")
        .arg(QString::fromLatin1(kind), QString::fromLatin1(hash.toHex().left(32)));
}

CExportMappings::CContactMap CExportMappings::Contacts(const QString& databasePath) {
    CContactMap map;
    const QJsonObject object = Read(Key(databasePath, "contacts"));
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toString());
    return map;
}

// Replaces the whole entry, so a property absent from the map is forgotten.
void CExportMappings::SetContacts(const QString& databasePath, const CContactMap& map) {
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), it.value());
    Write(Key(databasePath, "contacts"), object);
}

// A member that is absent reads as an empty string, which the calendar dialog takes as nothing
// remembered.
CExportMappings::CCalendarMap CExportMappings::Calendar(const QString& databasePath) {
    const QJsonObject object = Read(Key(databasePath, "calendar"));
    CCalendarMap map;
    map.date = object.value(QStringLiteral("date")).toString();
    map.start = object.value(QStringLiteral("start")).toString();
    map.end = object.value(QStringLiteral("end")).toString();
    for (const QJsonValue& v : object.value(QStringLiteral("notes")).toArray())
        map.notes.append(v.toString());
    return map;
}

void CExportMappings::SetCalendar(const QString& databasePath, const CCalendarMap& map) {
    QJsonObject object;
    object.insert(QStringLiteral("date"), map.date);
    object.insert(QStringLiteral("start"), map.start);
    object.insert(QStringLiteral("end"), map.end);
    object.insert(QStringLiteral("notes"), QJsonArray::fromStringList(map.notes));
    Write(Key(databasePath, "calendar"), object);
}

}  // namespace tabellan
