#include "tests/shell/shell_test.h"

#include <QFile>

#include "platform/desktop_storage_locations.h"
#include "platform/platform.h"

namespace tabellan::test {

QString WriteDatabase(const QString& path, const std::vector<CField>& fields,
                      const std::vector<std::vector<std::u16string>>& rows,
                      const std::function<void(CTBLDatabase&)>& tweak) {
    CTBLDatabase db;
    db.SetPath(QFile::encodeName(path).toStdString());
    db.SetNameFromPath();
    db.InitNew(false);
    for (const CField& f : fields) {
        auto column = std::make_unique<CTBLColumn>(f.name);
        column->SetType(f.type);
        column->SetWidth(f.width);
        db.AppendColumn(std::move(column)).IgnoreError();
    }
    for (const auto& row : rows)
        db.AddRecord(db.BuildRecord(row)).IgnoreError();
    if (tweak)
        tweak(db);
    EXPECT_TRUE(db.Save().IsOk());
    return path;
}

std::unique_ptr<CTBLDatabase> LoadDatabase(const QString& path) {
    auto db = std::make_unique<CTBLDatabase>();
    EXPECT_TRUE(db->Load(QFile::encodeName(path).toStdString()).IsOk());
    return db;
}

}  // namespace tabellan::test

namespace tabellan {

void CShellTest::SetUp() {
    CGuiTest::SetUp();
    CPlatform::StorageLocations().SetDocumentsOverride(TempFolder());
    m_app = std::make_unique<CTabellanApp>();
    CTabellanApp::COptions options;
    options.documentsFolder = TempFolder();
    options.splash = false;
    m_app->InitInstance(options);
    Frame()->resize(240, 320);
    test::ProcessEvents();
}

void CShellTest::TearDown() {
    m_app.reset();
    CPlatform::StorageLocations().SetDocumentsOverride({});
    CGuiTest::TearDown();
}

CTabellanView* CShellTest::Open(const QString& path) {
    App().OpenDocumentFile(path);
    test::ProcessEvents();
    return View();
}

}  // namespace tabellan
