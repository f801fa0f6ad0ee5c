#pragma once

#include <QString>
#include <QTableView>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/main_frame.h"
#include "shell/record_list_model.h"
#include "shell/tabellan_app.h"
#include "shell/tabellan_doc.h"
#include "shell/tabellan_view.h"
#include "tbl_database.h"
#include "tests/support/gui_test.h"

namespace tabellan::test {

struct CField {
    std::u16string name;
    int type;
    int width = CTBLColumn::kDefaultWidth;
};

// Writes a database file with these fields and rows of stored texts;
// `tweak` may change it before it is saved. Returns the path.
QString WriteDatabase(const QString& path, const std::vector<CField>& fields,
                      const std::vector<std::vector<std::u16string>>& rows,
                      const std::function<void(CTBLDatabase&)>& tweak = {});
// Loads a database file afresh (what is stored on disk).
std::unique_ptr<CTBLDatabase> LoadDatabase(const QString& path);

// Checks the texts on several lines shown in `root` (a dialog or window,
// shown): every label that wraps or holds a line break is a CWrappedLabel whose lines stand at
// least the font's height and 3 pixels apart, is as high as its lines need at its width, and lies
// within the window or an area that scrolls to it; the lines of every shown text box stand as far
// apart. Failures name `what`.
void ExpectTextLinesApart(QWidget& root, const std::string& what);

}  // namespace tabellan::test

namespace tabellan {

// Runs the real application object on the offscreen platform, with the
// documents folder in the test's temporary folder and no start-up screen.
class CShellTest : public CGuiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    CTabellanApp& App() { return *m_app; }
    CMainFrame* Frame() { return m_app->MainFrame(); }
    CTabellanView* View() { return Frame()->ActiveView(); }
    QTableView* List() { return View() ? View()->List() : nullptr; }
    // Opens a file through the application; the view must then exist.
    CTabellanView* Open(const QString& path);

private:
    std::unique_ptr<CTabellanApp> m_app;
};

}  // namespace tabellan
