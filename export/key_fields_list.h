#pragma once

#include <QListWidget>
#include <QStringList>
#include <vector>

namespace tabellan {

class CTBLDatabase;

// The list "Identify Records By:" of the export dialogs: one check box per
// field of the database, in field order; the ticked fields are the key
// that finds a record's item again. Until the user ticks or clears one
// itself, the list follows the preset the dialog gives (SetPreset), so that
// it stays the fields the mapping suggests while the mapping changes.
class CKeyFieldsList : public QListWidget {
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "KeyFields";
    static constexpr int kVisibleRows = 3;

    explicit CKeyFieldsList(QWidget* parent = nullptr);

    // Fills the list with the fields, none ticked, following the preset.
    void SetDatabase(const CTBLDatabase* db);
    // Ticks exactly these fields unless the user has chosen.
    void SetPreset(const std::vector<int>& fields);
    // Ticks the fields of these names (a remembered choice); the list no
    // longer follows the preset. Names that match no field are left out;
    // when none matches, the list keeps following the preset.
    void Choose(const QStringList& names);
    // Whether the user (or a remembered choice) picked the fields.
    bool Chosen() const { return m_chosen; }

    // The ticked fields in field order.
    std::vector<int> Fields() const;
    QStringList Names() const;

    QSize sizeHint() const override;

private:
    void Tick(const std::vector<int>& fields);

    bool m_chosen = false;
    bool m_setting = false;
};

}  // namespace tabellan
