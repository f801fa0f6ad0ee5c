#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>

#include "platform/message_box.h"
#include "platform/program_fonts.h"

using namespace tabellan;

// The real box, in the program's font: its text is never wider than the label
// that shows it (a long text wraps, a short one fits), for one line and two
// paragraphs alike.
TEST(MessageBox, ShowsItsWholeText) {
    fonts::Load();
    const QFont previous = QApplication::font();
    QApplication::setFont(fonts::UiFont());
    const QString texts[] = {
        QStringLiteral("Save the database in another folder?"),
        QStringLiteral("Unable to open file for writing. Check the file permissions.\n\n"
                       "Try to save again?"),
        QStringLiteral("The file \"/home/someone/Documents/Some rather long folder name/"
                       "Books.pdb\" was changed by another program.\n\nReplace the file with "
                       "the database as shown here? No reads the file again and drops your "
                       "last change."),
    };
    for (const QString& text : texts) {
        bool checked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            // Shown as given: never as markup, every line break kept.
            QTextDocument shown;
            shown.setHtml(label->text());
            EXPECT_EQ(shown.toPlainText(), text);
            if (label->wordWrap())
                EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                    << text.toStdString();
            else
                EXPECT_GE(label->width(), label->sizeHint().width()) << text.toStdString();
            EXPECT_LE(label->geometry().right(), box->contentsRect().right()) << text.toStdString();
            checked = true;
            box->reject();
        });
        CMessageBox().Show(nullptr, text, EMessageButtons::YesNo, EMessageIcon::Question);
        EXPECT_TRUE(checked) << text.toStdString();
    }
    QApplication::setFont(previous);
}
