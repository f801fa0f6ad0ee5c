#pragma once

#include <QString>
#include <string>
#include <vector>

#include "widgets/tbl_dialog.h"

class QLineEdit;

namespace tabellan {

class CTBLComboBox;

// Import CSV: the fields a CSV file's first row names, each with a type to
// confirm or choose (the one its values seem to be of), and the name of the
// database to make. OK checks
// that the names are there and distinct; the file is read afterwards.
class CImportCsvDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 190;
    static constexpr int kNameEdit = 1090;        // the database name
    static constexpr int kFirstFieldEdit = 1100;  // field i: 1100 + 2i, its type 1101 + 2i

    // `types` holds a type code for each field (Text for those it lacks).
    CImportCsvDlg(const std::vector<std::u16string>& fields, const std::vector<int>& types,
                  const QString& databaseName, QWidget* parent);
    // Every field Text to begin with.
    CImportCsvDlg(const std::vector<std::u16string>& fields, const QString& databaseName,
                  QWidget* parent)
        : CImportCsvDlg(fields, {}, databaseName, parent) {}

    QString DatabaseName() const { return m_name; }
    const std::vector<std::u16string>& FieldNames() const { return m_fields; }
    const std::vector<int>& FieldTypes() const { return m_types; }

protected:
    bool DoDataExchange(bool save) override;

private:
    QString m_name;
    std::vector<std::u16string> m_fields;
    std::vector<int> m_types;
    QLineEdit* m_nameEdit;
    std::vector<QLineEdit*> m_fieldEdits;
    std::vector<CTBLComboBox*> m_typeLists;
};

}  // namespace tabellan
