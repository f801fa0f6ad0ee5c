#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>

#include "widgets/field_edit.h"

namespace tabellan {

// A button beside an edit that acts on the edit's text (the record form's
// Phone, E-Mail and Web URL rows). It shows one image, takes no focus, works
// whether or not the edit is read-only, and does nothing when it knows no
// edit. Subclasses say what a click does.
class CLinkButton : public QAbstractButton {
    Q_OBJECT
public:
    // `image` is the button's only image; its size is the button's size.
    explicit CLinkButton(const QPixmap& image, QWidget* parent = nullptr);

    // The edit the button belongs to; not owned (tracked: when it is
    // destroyed the button knows no edit any more).
    void SetEdit(CFieldEdit* edit) { m_edit = edit; }
    CFieldEdit* Edit() const { return m_edit.data(); }

    QSize sizeHint() const override;

protected:
    // Called on a click when the button knows its edit, with the edit's
    // text as shown.
    virtual void Activate(const QString& text) = 0;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnClicked();

    QPixmap m_image;
    QPointer<CFieldEdit> m_edit;
};

}  // namespace tabellan
