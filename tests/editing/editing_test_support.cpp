/*
 * Builds small databases in memory from column definitions and record texts, reads stored texts
 * back, and drives widgets with synthetic keys and focus.
 */
#include "tests/editing/editing_test_support.h"

#include <QApplication>
#include <QWidget>
#include <QtTest/QTest>

namespace tabellan::test {

std::unique_ptr<CTBLDatabase> MakeDatabase(
    const std::vector<CColumnDef>& columns,
    const std::vector<std::vector<std::u16string>>& records) {
    auto db = std::make_unique<CTBLDatabase>();
    for (const CColumnDef& columnDef : columns) {
        auto column = std::make_unique<CTBLColumn>(columnDef.name);
        column->SetType(columnDef.type);
        // Calling an empty std::function throws, so columns without a setup skip it.
        if (columnDef.setup)
            columnDef.setup(*column);
        // The columns go in before the records, whose texts are matched to them by position.
        db->Columns().AppendColumn(std::move(column)).IgnoreError();
    }
    for (const auto& values : records)
        db->Changes().AddRecord(db->Changes().BuildRecord(values)).IgnoreError();
    return db;
}

std::u16string Stored(const CTBLDatabase& db, int row, int field) {
    std::u16string value;
    db.Values().GetValue(db.Records().GetRecord(row), field, value, false);
    return value;
}

void Key(QWidget* widget, int key, Qt::KeyboardModifiers mods) {
    QTest::keyClick(widget, static_cast<Qt::Key>(key), mods);
}

void Type(QWidget* widget, const QString& text) {
    // toLatin1 gives 0 for a character outside Latin-1, so the text must stay within that range.
    for (QChar c : text)
        QTest::keyClick(widget, c.toLatin1());
}

void Focus(QWidget* widget) {
    QWidget* window = widget->window();
    // A hidden window cannot become active, and setFocus takes effect only in the active window.
    if (!window->isVisible())
        window->show();
    QApplication::setActiveWindow(window);
    window->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    ProcessEvents();
}

}  // namespace tabellan::test
