#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace tabellan {

// The last choice of fields of each database's exports, kept in the settings
// (section "Preferences", one entry per database file and kind, the file's
// path hashed into the key) and offered when the dialog opens again. Field
// names are kept, not positions, so that a changed field list still finds
// the fields that remain.
class CExportMappings {
public:
    // Contact property name ("LastName") -> field name.
    using CContactMap = QMap<QString, QString>;
    struct CCalendarMap {
        QString date;
        QString start;  // "None" or a field name
        QString end;
        QStringList notes;
        QString subject;  // empty: the database's name
        bool yearly = false;
        QStringList key;  // empty: the preset
        bool prune = false;
    };
    // The choices of the contacts export besides the mapping.
    struct CContactOptions {
        QStringList key;  // empty: the preset
        bool prune = false;
    };

    static CContactMap Contacts(const QString& databasePath);
    static void SetContacts(const QString& databasePath, const CContactMap& map);
    static CContactOptions ContactOptions(const QString& databasePath);
    static void SetContactOptions(const QString& databasePath, const CContactOptions& options);
    static CCalendarMap Calendar(const QString& databasePath);
    static void SetCalendar(const QString& databasePath, const CCalendarMap& map);

    // The settings key of a database's entry of a kind ("contacts", "calendar").
    static QString Key(const QString& databasePath, const char* kind);
};

}  // namespace tabellan
