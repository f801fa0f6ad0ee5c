#include "widgets/line_spacing.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QSignalBlocker>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace tabellan {

int CLineSpacing::Room(const QFontMetrics& metrics) {
    return qMax(3, metrics.descent() + 1);
}

int CLineSpacing::LineDistance(const QFontMetrics& metrics) {
    return metrics.height() + Room(metrics);
}

void CLineSpacing::Apply(QTextEdit* edit) {
    if (!edit)
        return;
    QTextDocument* doc = edit->document();
    // The room is added below each line's own height, from which the text
    // layout takes a negative leading between the lines of a paragraph:
    // lines stand at least LineDistance() apart.
    const QFont font = edit->font();
    const QFontMetricsF exact(font);
    const qreal room =
        LineDistance(QFontMetrics(font)) - exact.height() - qMin<qreal>(0, exact.leading());
    QTextBlockFormat format;
    format.setLineHeight(room, QTextBlockFormat::LineDistanceHeight);
    const QSignalBlocker quiet(edit);
    const bool modified = doc->isModified();
    const bool undo = doc->isUndoRedoEnabled();
    const QTextCursor caret = edit->textCursor();
    doc->setUndoRedoEnabled(false);
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
    doc->setUndoRedoEnabled(undo);
    doc->setModified(modified);
    edit->setTextCursor(caret);
}

}  // namespace tabellan
