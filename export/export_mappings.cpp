/*
 * Saves and restores export choices as small JSON objects in the settings store. Each public
 * getter or setter forms an entry's name with Key and goes through Read or Write, so the text
 * format is handled in one place. Getters and setters must agree on the kind and on the member
 * names, because a mismatch reads back as a default and not as an error.
 */
#include "export/export_mappings.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/platform_services.h"
#include "platform/settings_store.h"

namespace tabellan {

namespace {

// A missing entry, text that is not JSON and JSON that is not an object all give an empty object,
// so callers get default values and need no error path.
QJsonObject Read(const QString& key) {
    const QString text = CPlatformServices::Current().Settings().ReadString(key, QString());
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

void Write(const QString& key, const QJsonObject& object) {
    CPlatformServices::Current().Settings().WriteString(
        key, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

}  // namespace

// The path is made absolute first, so a relative and an absolute path to one file share an entry;
// symbolic links are not resolved. Moving or renaming the file gives a new key, and its choices
// start afresh. The first 32 hex digits are 16 of the hash's 32 bytes, which keeps the name short.
QString CExportMappings::Key(const QString& databasePath, const char* kind) {
    const QString path = QFileInfo(databasePath).absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("ExportMapping_%1_%2")
        .arg(QString::fromLatin1(kind), QString::fromLatin1(hash.toHex().left(32)));
}

// Takes every member of the object as a property, which is why the key and prune options live
// under a kind of their own: here they would turn into mappings.
CExportMappings::CContactMap CExportMappings::Contacts(const QString& databasePath) {
    CContactMap map;
    const QJsonObject object = Read(Key(databasePath, "contacts"));
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toString());
    return map;
}

// Replaces the whole entry, so a property absent from the map is forgotten, not merged with the
// old value.
void CExportMappings::SetContacts(const QString& databasePath, const CContactMap& map) {
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), it.value());
    Write(Key(databasePath, "contacts"), object);
}

CExportMappings::CContactOptions CExportMappings::ContactOptions(const QString& databasePath) {
    const QJsonObject object = Read(Key(databasePath, "contact-options"));
    CContactOptions options;
    // An absent or non-array value gives an empty array, and with it an empty key, which stands
    // for the preset.
    for (const QJsonValue& v : object.value(QStringLiteral("key")).toArray())
        options.key.append(v.toString());
    options.prune = object.value(QStringLiteral("prune")).toBool();
    return options;
}

void CExportMappings::SetContactOptions(const QString& databasePath,
                                        const CContactOptions& options) {
    QJsonObject object;
    object.insert(QStringLiteral("key"), QJsonArray::fromStringList(options.key));
    object.insert(QStringLiteral("prune"), options.prune);
    Write(Key(databasePath, "contact-options"), object);
}

// Members that are absent keep harmless defaults: empty texts and lists, and false for the two
// flags. An entry that lacks some members therefore still loads.
CExportMappings::CCalendarMap CExportMappings::Calendar(const QString& databasePath) {
    const QJsonObject object = Read(Key(databasePath, "calendar"));
    CCalendarMap map;
    map.date = object.value(QStringLiteral("date")).toString();
    map.start = object.value(QStringLiteral("start")).toString();
    map.end = object.value(QStringLiteral("end")).toString();
    for (const QJsonValue& v : object.value(QStringLiteral("notes")).toArray())
        map.notes.append(v.toString());
    map.subject = object.value(QStringLiteral("subject")).toString();
    map.yearly = object.value(QStringLiteral("yearly")).toBool();
    for (const QJsonValue& v : object.value(QStringLiteral("key")).toArray())
        map.key.append(v.toString());
    map.prune = object.value(QStringLiteral("prune")).toBool();
    return map;
}

// Writes all members, empty ones too, so nothing of the previous choice survives. The arrays keep
// the order of the notes and key fields.
void CExportMappings::SetCalendar(const QString& databasePath, const CCalendarMap& map) {
    QJsonObject object;
    object.insert(QStringLiteral("date"), map.date);
    object.insert(QStringLiteral("start"), map.start);
    object.insert(QStringLiteral("end"), map.end);
    object.insert(QStringLiteral("notes"), QJsonArray::fromStringList(map.notes));
    object.insert(QStringLiteral("subject"), map.subject);
    object.insert(QStringLiteral("yearly"), map.yearly);
    object.insert(QStringLiteral("key"), QJsonArray::fromStringList(map.key));
    object.insert(QStringLiteral("prune"), map.prune);
    Write(Key(databasePath, "calendar"), object);
}

}  // namespace tabellan
