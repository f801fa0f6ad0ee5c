#pragma once

#include <QScrollArea>
#include <array>

#include "export/contact_builder.h"
#include "export/export_mappings.h"

namespace tabellan {

class CTBLComboBox;
class CTBLDatabase;

// The mapping page of the Export to Contacts dialog (resource 197): one
// drop-down list per contact property (ids 1002 to 1045 as the property
// table says), each with its label, holding "None" and every field name in
// field order. The page is 1180 pixels tall and scrolls vertically, 5
// pixels a line.
class CContactMapPage : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kResourceId = 197;
    static constexpr int kContentHeight = 1180;
    static constexpr int kLineStep = 5;

    explicit CContactMapPage(QWidget* parent = nullptr);

    // Fills every list ("None", then the fields) and selects "None".
    void SetDatabase(const CTBLDatabase* db);
    // Selects the remembered field of each property whose field still exists.
    void Select(const CExportMappings::CContactMap& map);

    CTBLComboBox* List(int property) const { return m_lists[static_cast<size_t>(property)]; }
    // The field of each property: the first field named as its list shows,
    // -1 for "None".
    CContactBuilder Builder() const;
    // The choice by names, for remembering it.
    CExportMappings::CContactMap Map() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const CTBLDatabase* m_db = nullptr;
    std::array<CTBLComboBox*, kContactPropertyCount> m_lists{};
};

}  // namespace tabellan
