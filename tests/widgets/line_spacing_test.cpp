// Room between lines: descenders of one line keep clear of the next one in
// multi-line edits, and message boxes give their lines and text room.
#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "platform/message_box.h"
#include "platform/program_fonts.h"
#include "tests/support/gui_test.h"
#include "widgets/field_multi_line_edit.h"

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
