#pragma once

#include <QWidget>

namespace tabellan {

// The base of the Field Type dialog's options pages: a child of the dialog
// made from its template (the template id is its object name, "151"),
// invisible until shown, with data members of its own that DoDataExchange
// moves into its controls and back.
class CFieldTypePage : public QWidget {
    Q_OBJECT
public:
    CFieldTypePage(int templateId, QWidget* parent);

    int TemplateId() const { return m_templateId; }

    // Members into the controls (save false) or back (save true). False when
    // an entry cannot be taken; the page has then said why and shows it.
    virtual bool DoDataExchange(bool save);

private:
    int m_templateId;
};

}  // namespace tabellan
