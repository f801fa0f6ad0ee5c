#pragma once

#include <QCoreApplication>
#include <QString>

namespace tabellan {

// The names of the field types as the window shows them: the engine's names
// ("Text" … "Web URL", FieldTypeName) in the user's language. The engine
// keeps its English names for files, scripts and the command-line tool.
class CFieldTypeNames {
    Q_DECLARE_TR_FUNCTIONS(CFieldTypeNames)

public:
    // Empty for a code that is not a field type.
    static QString Name(int type);
};

}  // namespace tabellan
