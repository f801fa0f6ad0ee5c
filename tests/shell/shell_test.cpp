/*
 * Supplies the shell tests with database files, a running application and a check of text layout.
 * WriteDatabase() builds a database in memory and saves it; LoadDatabase() reads a file into an
 * object of its own, apart from the application's. CShellTest starts the application on top of the
 * services and temporary folder of CGuiTest and ends it before those go. ExpectTextLinesApart()
 * measures the labels and text boxes of a window that is already shown and laid out.
 */
#include "tests/shell/shell_test.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include "platform/desktop_storage_locations.h"
#include "platform/platform_services.h"
#include "widgets/wrapped_label.h"

namespace tabellan::test {

QString WriteDatabase(const QString& path, const std::vector<CField>& fields,
                      const std::vector<std::vector<std::u16string>>& rows,
                      const std::function<void(CTBLDatabase&)>& tweak) {
    CTBLDatabase db;
    // The path comes first, because the name is taken from it and Save() is given no path of its
    // own.
    db.File().SetPath(QFile::encodeName(path).toStdString());
    db.File().SetNameFromPath();
    db.NewFile().InitNew(false);
    // Columns go in before the rows, whose texts stand in the order of the fields.
    for (const CField& f : fields) {
        auto column = std::make_unique<CTBLColumn>(f.name);
        column->SetType(f.type);
        column->SetWidth(f.width);
        db.Columns().AppendColumn(std::move(column)).IgnoreError();
    }
    for (const auto& row : rows)
        db.Changes().AddRecord(db.Changes().BuildRecord(row)).IgnoreError();
    // Runs last, so it finds the columns and records in place and its changes are saved. An empty
    // function has to be skipped, as calling one throws.
    if (tweak)
        tweak(db);
    EXPECT_TRUE(db.File().Save().IsOk());
    return path;
}

std::unique_ptr<CTBLDatabase> LoadDatabase(const QString& path) {
    auto db = std::make_unique<CTBLDatabase>();
    // A failed load marks the test as failed but still returns an object, so callers can use the
    // result without a null check.
    EXPECT_TRUE(db->File().Load(QFile::encodeName(path).toStdString()).IsOk());
    return db;
}

namespace {

// Whether an area between `w` and `root` scrolls vertically.
bool InScrollingArea(const QWidget* w, const QWidget* root) {
    for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(p);
        // A maximum above 0 means the content is higher than the area, so there is something to
        // scroll to.
        if (area && area->verticalScrollBar()->maximum() > 0)
            return true;
    }
    return false;
}

}  // namespace

void ExpectTextLinesApart(QWidget& root, const std::string& what) {
    for (QLabel* label : root.findChildren<QLabel*>()) {
        const bool several = label->wordWrap() || label->text().contains(QLatin1Char('\n'));
        // Labels on a tab page that is not current count as hidden, so a caller has to check each
        // page in turn.
        if (!label->isVisibleTo(&root) || !several || label->text().isEmpty())
            continue;
        const std::string text = label->text().left(40).toStdString();
        const auto* wrapped = qobject_cast<const CWrappedLabel*>(label);
        EXPECT_NE(wrapped, nullptr) << what << ": \"" << text
                                    << "\" is a QLabel, which sets its lines at the font's spacing";
        if (!wrapped)
            continue;
        const QFontMetrics metrics(wrapped->font());
        const QList<QRect> lines = wrapped->LineRects();
        // Leaves the whole function, because lines.back() below needs at least one line.
        ASSERT_FALSE(lines.isEmpty()) << what << ": \"" << text << "\"";
        for (qsizetype i = 1; i < lines.size(); ++i) {
            // With a font 15 pixels high, line tops at 0 and 18 pass, and tops at 0 and 17 do not.
            EXPECT_GE(lines[i].top() - lines[i - 1].top(), metrics.height() + 3)
                << what << ": \"" << text << "\", line " << i;
        }
        // The whole text: every line within the label, the label as high as
        // its lines need, and the label where the user sees or scrolls to it.
        const QRect inside = wrapped->contentsRect();
        EXPECT_GE(wrapped->height(), wrapped->heightForWidth(wrapped->width()))
            << what << ": \"" << text << "\" is cut";
        // QRect::bottom() is the last row inside, so 1 is added: in a label of rows 0 to 19, a
        // line at 5 with height 15 ends at 20 and just fits.
        EXPECT_LE(lines.back().top() + metrics.height(), inside.bottom() + 1)
            << what << ": \"" << text << "\" loses its last line";
        for (const QRect& line : lines) {
            EXPECT_LE(line.right(), inside.right()) << what << ": \"" << text << "\" is cut";
        }
        const QRect at(wrapped->mapTo(&root, QPoint(0, 0)), wrapped->size());
        if (!root.rect().contains(at)) {
            EXPECT_TRUE(InScrollingArea(wrapped, &root))
                << what << ": \"" << text << "\" is out of reach";
        }
    }
    for (QTextEdit* edit : root.findChildren<QTextEdit*>()) {
        if (!edit->isVisibleTo(&root))
            continue;
        QTextDocument* doc = edit->document();
        const QFontMetrics metrics(edit->font());
        // -1 stands for no line yet. The value is carried across blocks, so the first line of a
        // paragraph is also measured against the last line of the one before.
        qreal previous = -1;
        int line = 0;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const qreal blockTop = doc->documentLayout()->blockBoundingRect(block).top();
            const QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i, ++line) {
                // A line's y counts from the top of its block, so the block's top is added to
                // compare lines of different blocks.
                const qreal top = blockTop + layout->lineAt(i).y();
                if (previous >= 0) {
                    EXPECT_GE(top - previous, metrics.height() + 3)
                        << what << ": " << edit->objectName().toStdString() << ", line " << line;
                }
                previous = top;
            }
        }
    }
}

}  // namespace tabellan::test

namespace tabellan {

void CShellTest::SetUp() {
    // Must come first: it sets up the services and the temporary folder used below.
    CGuiTest::SetUp();
    CPlatformServices::Current().StorageLocations().SetDocumentsOverride(TempFolder());
    m_app = std::make_unique<CTabellanApp>();
    CTabellanApp::COptions options;
    options.documentsFolder = TempFolder();
    options.splash = false;
    m_app->InitInstance(options);
    Frame()->resize(240, 320);
    test::ProcessEvents();
}

void CShellTest::TearDown() {
    // The application goes while its services and folder still exist; CGuiTest::TearDown() removes
    // the folder.
    m_app.reset();
    CPlatformServices::Current().StorageLocations().SetDocumentsOverride({});
    CGuiTest::TearDown();
}

// Returns the frame's active view once pending events have run, or null if there is none, so tests
// check the result before going on.
CTabellanView* CShellTest::Open(const QString& path) {
    App().OpenDocumentFile(path);
    test::ProcessEvents();
    return View();
}

}  // namespace tabellan
