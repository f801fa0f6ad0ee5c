#pragma once

#include <QString>

#include "widgets/tbl_dialog.h"

namespace tabellan {

class CFieldEdit;

// "Create Database" (dialog 135): the name of a new database, typed in the
// edit 1010 ("New Database Name:", at most 28 characters). The caller sets
// the new database (InitNew(true), with its storage locations) before
// exec(); OK trims the name and checks it by the path rule and the
// existence check of that database; a refusal shows its message and keeps
// the dialog open. After OK, GetName() is the trimmed name.
class CCreateDatabaseDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 135;
    static constexpr int kNameEdit = 1010;
    static constexpr int kMaxNameLength = 28;

    explicit CCreateDatabaseDlg(QWidget* parent);

    const QString& GetName() const { return m_name; }

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool save) override;

private:
    CFieldEdit* m_edit;
    QString m_name;
};

}  // namespace tabellan
