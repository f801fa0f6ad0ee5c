/*
 * Gives an options page its object name, starts it hidden and accepts each exchange by default.
 */
#include "editing/field_type_page.h"

namespace tabellan {

CFieldTypePage::CFieldTypePage(int templateId, QWidget* parent)
    : QWidget(parent), m_templateId(templateId) {
    setObjectName(QString::number(templateId));
    setVisible(false);
}

bool CFieldTypePage::DoDataExchange(bool) {
    return true;
}

}  // namespace tabellan
