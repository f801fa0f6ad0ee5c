// Room between lines: descenders of one line keep clear of the next one in
// multi-line edits and wrapped labels, and message boxes give their lines
// and text room.
#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QVBoxLayout>

#include "platform/message_box.h"
#include "platform/program_fonts.h"
#include "tests/support/gui_test.h"
#include "widgets/field_multi_line_edit.h"
#include "widgets/line_spacing.h"
#include "widgets/wrapped_label.h"

namespace tabellan {
namespace {

using LineSpacing = CGuiTest;

// The top of every laid-out line of `doc`, in document coordinates.
std::vector<qreal> LineTops(QTextDocument* doc) {
    std::vector<qreal> tops;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const qreal blockTop = doc->documentLayout()->blockBoundingRect(block).top();
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            tops.push_back(blockTop + layout->lineAt(i).y());
    }
    return tops;
}

TEST_F(LineSpacing, MultiLineEditLinesKeepDescendersClearOfTheNextLine) {
    for (const double points : {9.0, 12.0}) {
        CFieldMultiLineEdit edit;
        edit.setFont(fonts::Font(points));
        edit.resize(120, 200);
        edit.show();
        // Lines given, lines typed (Enter), and a long line that wraps.
        edit.SetText(QStringLiteral("gjpqy\r\ngjpqy"));
        edit.moveCursor(QTextCursor::End);
        edit.insertPlainText(QStringLiteral("\njagged gadgets jiggle jumping quietly"));
        test::ProcessEvents();
        const QFontMetrics metrics(edit.font());
        // How far the font's glyphs reach below the baseline.
        const int reach =
            qMax(metrics.descent(), metrics.boundingRect(QStringLiteral("gjpqy")).bottom() + 1);
        const std::vector<qreal> tops = LineTops(edit.document());
        ASSERT_GE(tops.size(), 4u) << points << " pt";
        for (size_t i = 1; i < tops.size(); ++i) {
            const qreal distance = tops[i] - tops[i - 1];
            EXPECT_GE(distance, metrics.height() + metrics.descent())
                << points << " pt, line " << i;
            EXPECT_GE(tops[i], tops[i - 1] + metrics.ascent() + reach)
                << points << " pt: line " << i - 1 << "'s descenders touch line " << i;
        }
        // The room is no edit of the user's: nothing to undo, no change.
        EXPECT_EQ(edit.Text(),
                  QStringLiteral("gjpqy\r\ngjpqy\r\njagged gadgets jiggle jumping quietly"));
        edit.SetText(QStringLiteral("one\r\ntwo"));
        EXPECT_FALSE(edit.document()->isUndoAvailable());
        EXPECT_FALSE(edit.document()->isModified());
    }
}

TEST_F(LineSpacing, WrappedLabelsKeepTheirLinesApartAndShowTheWholeText) {
    // A note with a line break of its own and a word (a path) wider than
    // the label, in a narrow window's layout.
    const QString text = QStringLiteral(
        "Jagged gorges, quiet glades: paying guests enjoy the highlands.\nStored in "
        "/home/jo/Documents/Databases/Walking-guides-of-the-highlands");
    for (const double points : {7.0, 9.0, 14.0}) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* label = new CWrappedLabel(text, &window);
        label->setFont(fonts::Font(points));
        label->setContentsMargins(3, 2, 3, 2);
        layout->addWidget(label);
        layout->addStretch(1);
        window.resize(150, 600);
        window.show();
        test::ProcessEvents();
        const QFontMetrics metrics(label->font());
        const QList<QRect> lines = label->LineRects();
        ASSERT_GE(lines.size(), 4) << points << " pt";
        for (qsizetype i = 1; i < lines.size(); ++i) {
            EXPECT_GE(lines[i].top() - lines[i - 1].top(), metrics.height() + 3)
                << points << " pt, line " << i;
            EXPECT_EQ(lines[i].top() - lines[i - 1].top(), label->LineDistance());
        }
        // Nothing cut: every line inside the label, the label as high as the
        // lines need at its width, and every character on some line.
        const QRect inside = label->contentsRect();
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << points << " pt";
        EXPECT_EQ(label->heightForWidth(label->width()),
                  (lines.size() - 1) * label->LineDistance() + metrics.height() + 4);
        EXPECT_LE(lines.back().top() + metrics.height(), inside.bottom() + 1) << points << " pt";
        for (const QRect& line : lines) {
            EXPECT_GE(line.left(), inside.left()) << points << " pt";
            EXPECT_LE(line.right(), inside.right()) << points << " pt";
        }
        // The label asks for no more width than a short word's, however
        // long the path: the window can stay narrow.
        EXPECT_LE(label->minimumSizeHint().width(), 16 * metrics.averageCharWidth() + 6);
        // The text stays as given: a screen reader reads it, nothing is
        // taken as markup.
        EXPECT_EQ(label->text(), text);
    }
    // The text is plain text: markup shows as written; with a buddy "&"
    // marks the mnemonic, "&&" is an ampersand.
    CWrappedLabel markup(QStringLiteral("<b>bold</b> & more"));
    markup.resize(400, 40);
    EXPECT_EQ(markup.LineRects().size(), 1);
    EXPECT_GE(markup.LineRects().front().width(),
              markup.fontMetrics().horizontalAdvance(QStringLiteral("<b>bold</b> & more")) - 1);
    QLineEdit buddy;
    CWrappedLabel mnemonic(QStringLiteral("&Name && number"));
    mnemonic.setBuddy(&buddy);
    mnemonic.resize(400, 40);
    EXPECT_NEAR(mnemonic.LineRects().front().width(),
                mnemonic.fontMetrics().horizontalAdvance(QStringLiteral("Name & number")), 1);
}

TEST_F(LineSpacing, ReadOnlyTextsGetTheRoomOfTheEdits) {
    for (const double points : {9.0, 12.0}) {
        QTextEdit text;
        text.setFont(fonts::Font(points));
        text.resize(140, 300);
        text.setReadOnly(true);
        text.setPlainText(QStringLiteral(
            "Description: long-distance trails with their climb and walking time.\n\nNotes: gj"));
        CLineSpacing::Apply(&text);
        text.show();
        test::ProcessEvents();
        const std::vector<qreal> tops = LineTops(text.document());
        ASSERT_GE(tops.size(), 4u);
        const QFontMetrics metrics(text.font());
        for (size_t i = 1; i < tops.size(); ++i)
            EXPECT_GE(tops[i] - tops[i - 1], CLineSpacing::LineDistance(metrics))
                << points << " pt, line " << i;
        EXPECT_GE(CLineSpacing::LineDistance(metrics), metrics.height() + 3);
        EXPECT_FALSE(text.document()->isUndoAvailable());
        EXPECT_FALSE(text.document()->isModified());
    }
}

TEST_F(LineSpacing, MessageBoxTextIsShownAsGivenWithRoomBetweenItsLines) {
    // The label's text stays the program's plain text (never markup), each
    // line break kept.
    const QString text = QStringLiteral("Save <b>\"A & B\"</b>?\n  Two spaces  inside.");
    QTextDocument doc;
    doc.setHtml(CMessageBox::LabelText(text));
    EXPECT_EQ(doc.toPlainText(), text);

    // A real box: two lines of text fit its label with room between them.
    CMessageBox box;
    int labelHeight = 0;
    int needed = 0;
    int lineRoom = 0;
    bool fits = false;
    auto ran = test::WhenModalShown([&](QDialog& dialog) {
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        labelHeight = label->height();
        needed = label->heightForWidth(label->width());
        fits = dialog.rect().contains(QRect(label->mapTo(&dialog, QPoint(0, 0)), label->size()));
        const QFontMetrics metrics(label->font());
        lineRoom = 2 * (metrics.height() + metrics.descent());
        dialog.reject();
    });
    box.Show(nullptr, QStringLiteral("The database could not be saved.\nThe disk is full."),
             EMessageButtons::Ok, EMessageIcon::Warning);
    ASSERT_TRUE(*ran);
    EXPECT_TRUE(fits);
    EXPECT_GE(labelHeight, needed) << "the text is cut";
    EXPECT_GE(labelHeight, lineRoom) << "two lines need their height and descent each";
}

}  // namespace
}  // namespace tabellan
