#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/settings_store.h"
#include "widgets/tbl_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tabellan {

class CColourPicker;
class CPreferencesPage;
class CSpinControl;
class CTBLButton;
class CTBLComboBox;
class IStorageLocations;

// "Preferences" (dialog 133): the program's settings, full screen, opened
// without the input panel. Its first page holds the four settings of the
// handheld program: the storage location of new databases (1009),
// MaxRemoteResults (edit 1005 with spin control 1057, 1 to 100),
// ConfirmRecDelete (1003) and AlternatingRowColor (colour picker 1006). Its
// second page holds the settings of this desktop build: the documents
// folder (1201, with Browse 1202), the scale factor (1203), the code page
// (1204) and the dialer command (1205). Pages of other rooms follow
// (AddPage), each a tab of the tab widget 1200.
//
// Ctrl+Tab and Ctrl+Page Down turn to the next page, Ctrl+Shift+Tab and
// Ctrl+Page Up to the one before, from any control.
//
// Opening reads every value from the settings store; a value that is absent
// or not valid shows its default. OK checks every value of every page
// first: a value that is not valid shows its message, brings its page to
// the front and stores nothing anywhere. Only then does it write the
// settings, puts the alternating row colour in force in the running
// program's services (lists that are shown repaint when their owner asks),
// and applies each extra page. Cancel stores nothing. The dialog's result
// is not needed by the caller.
class CPreferencesDlg : public CTBLDialog {
    Q_OBJECT
public:
    static constexpr int kResourceId = 133;
    static constexpr int kConfirmDeleteCheck = 1003;
    static constexpr int kMaxResultsEdit = 1005;
    static constexpr int kColourPicker = 1006;
    static constexpr int kStorageList = 1009;
    static constexpr int kMaxResultsSpin = 1057;
    static constexpr int kPages = 1200;
    static constexpr int kDocumentsFolderEdit = 1201;
    static constexpr int kBrowseButton = 1202;
    static constexpr int kScaleFactorEdit = 1203;
    static constexpr int kCodePageList = 1204;
    static constexpr int kDialerCommandEdit = 1205;

    static constexpr int kMinResults = settings::kMinRemoteResults;
    static constexpr int kMaxResults = settings::kMaxRemoteResultsLimit;
    static constexpr int kDefaultMaxResults = settings::kDefaultMaxRemoteResults;

    explicit CPreferencesDlg(QWidget* parent = nullptr);
    ~CPreferencesDlg() override;

    // Adds a page of another room as a tab after the dialog's own pages.
    // The dialog owns it. Call before exec().
    void AddPage(CPreferencesPage* page);
    int PageCount() const;

    // Where the storage cards are counted; not owned. Null (the default)
    // means CPlatformServices::Current().StorageLocations().
    void SetStorageLocations(const IStorageLocations* locations) { m_locations = locations; }

    // The colour chosen: after OK the one stored, else the one read at opening.
    uint32_t AlternatingRowColour() const { return m_alternatingRowColour; }

    // The dialog's fields, as the data exchange moves them.
    int m_confirmDelete = 1;
    int m_maxResults = kDefaultMaxResults;

protected:
    bool OnInitDialog() override;
    bool DoDataExchange(bool save) override;
    void OnOK() override;

private:
    QWidget* BuildMainPage();
    QWidget* BuildProgramPage();
    void FillStorageList();
    void FillCodePages(const QString& stored);
    // Checks the second page's values; false after a message.
    bool ValidateProgramPage();
    bool ValidateExtraPages();
    void StoreSettings();
    // Shows `message`, brings `control`'s page to the front and focuses it.
    void Refuse(QWidget* control, const QString& message);
    void OnBrowse();

    QTabWidget* m_pages;
    CTBLComboBox* m_storageList;
    QLineEdit* m_maxResultsEdit;
    CSpinControl* m_maxResultsSpin;
    CTBLButton* m_confirmDeleteCheck;
    CColourPicker* m_colourPicker;
    QLineEdit* m_documentsFolderEdit;
    QPushButton* m_browseButton;
    QLineEdit* m_scaleFactorEdit;
    QLabel* m_scaleInUseNote;
    CTBLComboBox* m_codePageList;
    QLineEdit* m_dialerCommandEdit;
    std::vector<CPreferencesPage*> m_extraPages;
    const IStorageLocations* m_locations = nullptr;
    uint32_t m_alternatingRowColour = 0x00FFFFFF;
};

}  // namespace tabellan
