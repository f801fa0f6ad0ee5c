#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QStandardPaths>

// The file type installed for the desktop recognises a database by its
// bytes "Tbl1Tbl1" at offset 60, whatever the file is called.
TEST(MimeType, DatabasesAreRecognisedByTypeAndCreator) {
    const QString packages =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/mime/packages";
    ASSERT_TRUE(QDir().mkpath(packages));
    QFile::remove(packages + "/tabellan.xml");
    ASSERT_TRUE(QFile::copy(TABELLAN_MIME_XML, packages + "/tabellan.xml"));

    const QString folder = QDir::tempPath() + "/tabellan-mime-test";
    QDir().mkpath(folder);
    const auto write = [&](const QString& name, QByteArray bytes) {
        QFile f(folder + "/" + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    QByteArray database(120, '\0');
    database.replace(0, 5, "Books");
    database.replace(60, 8, "Tbl1Tbl1");
    QByteArray other = database;
    other.replace(60, 8, "DATAMemo");

    QMimeDatabase mime;
    EXPECT_EQ(mime.mimeTypeForFile(write("Books.pdb", database)).name(),
              "application/x-tabellan-database");
    EXPECT_EQ(mime.mimeTypeForFile(write("books.backup", database)).name(),
              "application/x-tabellan-database");
    // Without the extension only the bytes can tell.
    EXPECT_NE(mime.mimeTypeForFile(write("memo.backup", other)).name(),
              "application/x-tabellan-database");
    QDir(folder).removeRecursively();
}
