#pragma once

#include <QString>
#include <string>
#include <vector>

#include "widgets/tbl_dialog.h"

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QTableWidget;

namespace tabellan {

class CCsvImportSource;
class CTBLComboBox;

// Import CSV: how a CSV file is read and what it becomes, as table programs
// ask it. The encoding, the delimiter and whether the first row names the
// fields are shown as the file suggests them and can be changed (the file
// is then read again); below them the fields, each with a type to confirm
// or choose (the one its values seem to be of), and the first rows as they
// will be stored in those types, a value that cannot be stored shown with
// its reason; above all the name of the database to make. OK checks that
// the names are there and distinct; the file is read in full afterwards.
class CImportCsvDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 190;
    static constexpr int kNameEdit = 1090;        // the database name
    static constexpr int kEncodingList = 1091;    // the encoding's iconv name
    static constexpr int kDelimiterList = 1092;   // its data: the delimiter
    static constexpr int kHeaderCheck = 1093;     // "First row names the fields"
    static constexpr int kPreview = 1094;         // the first rows as stored
    static constexpr int kFirstFieldEdit = 1100;  // field i: 1100 + 2i, its type 1101 + 2i
    // The rows the preview shows at most.
    static constexpr int kPreviewRows = 20;

    // `source` has been read once (CCsvImportSource::Read) and outlives the
    // dialog; changing a choice reads it again.
    CImportCsvDlg(CCsvImportSource& source, const QString& databaseName, QWidget* parent);

    QString DatabaseName() const { return m_name; }
    const std::vector<std::u16string>& FieldNames() const { return m_fields; }
    const std::vector<int>& FieldTypes() const { return m_types; }

protected:
    bool DoDataExchange(bool save) override;

private:
    // Reads the file again in the chosen encoding, delimiter and header;
    // on a failure says why and shows the choices of the last good read.
    void Reread();
    // The field rows and the preview for the source's last read.
    void ShowFields();
    void ShowPreview();
    void ShowChoices();

    CCsvImportSource& m_source;
    QString m_name;
    std::vector<std::u16string> m_fields;
    std::vector<int> m_types;
    QLineEdit* m_nameEdit;
    CTBLComboBox* m_encodingList;
    CTBLComboBox* m_delimiterList;
    QCheckBox* m_headerCheck;
    QWidget* m_fieldPage;
    QFormLayout* m_fieldForm;
    QTableWidget* m_preview;
    std::vector<QLineEdit*> m_fieldEdits;
    std::vector<CTBLComboBox*> m_typeLists;
    bool m_showing = false;  // the controls are being filled, not changed
};

}  // namespace tabellan
