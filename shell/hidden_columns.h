#pragma once

#include <QString>
#include <QStringList>

namespace tabellan {

class ISettingsStore;

// The columns of the record list a user has hidden, kept per database file
// in the settings (not in the file, which the handheld shares): the names of
// the hidden fields under the key "HiddenColumns/" and the file's absolute
// path, percent-encoded. A field renamed or removed since is no longer
// hidden; an empty list removes the key.
class CHiddenColumns {
public:
    static QString Key(const QString& databasePath);
    static QStringList Read(const ISettingsStore& settings, const QString& databasePath);
    static void Write(ISettingsStore& settings, const QString& databasePath,
                      const QStringList& names);
};

}  // namespace tabellan
