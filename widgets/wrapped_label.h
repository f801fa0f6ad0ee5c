#pragma once

#include <QLabel>
#include <QList>
#include <QRect>
#include <QString>

class QTextLayout;

namespace tabellan {

// A label whose plain text wraps onto several lines kept
// CLineSpacing::LineDistance() apart, where a QLabel would set them at the
// font's own tight line spacing (descenders touching the next line). For
// the program's notes, hints and explanations in dialogs and windows.
//
// The text is shown as given, never as markup; its line breaks are kept,
// and a word wider than the label breaks so that nothing is cut at the side.
// The label's height follows its width (heightForWidth), so a layout gives
// it all of its lines. The alignment (QLabel::setAlignment, left and
// vertically centred by default), margins, palette role and font work as
// for a QLabel; with a buddy, "&" marks the mnemonic as it does there.
// text() is the text as given.
class CWrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit CWrappedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // The distance between the tops of two lines in the label's font.
    int LineDistance() const;
    // Where the lines of the text stand at the label's present size, in
    // its coordinates: one rectangle per line (its top, the line's height
    // and its text's width), top to bottom.
    QList<QRect> LineRects() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The text as shown (mnemonic marks taken out), and the position of
    // the character to underline (-1: none).
    QString ShownText(int* underline) const;
    // The area the text is laid out in: inside the frame and margins.
    QRect TextArea() const;
    // Where text `height` high starts in `area`, by the vertical alignment.
    int TextTop(const QRect& area, int height) const;
    // The room the frame and margins take across and down.
    int HorizontalMargins() const;
    int VerticalMargins() const;
    // Lays the text out in lines `width` wide, LineDistance() apart from
    // y = 0; returns the height the lines take.
    int LayOut(QTextLayout& layout, int width) const;
};

}  // namespace tabellan
