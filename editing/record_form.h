#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class QLabel;

namespace tabellan {

class CLinkButton;
class CPhoneDialer;
class CTBLDatabase;
class CTypedControl;

// The scrolling form of the Edit Record dialog: one row per field, in field
// order, with the field's name as a label on the left and the control of
// the field's type (CTypedControl) on the right. It loads the current record (or a new
// record's defaults) into the controls and commits them back as one record.
//
// Geometry is in logical pixels; W is the width of the client area (the
// viewport), y the row's top. The control of field i has the object name
// 100 + i, link buttons 500, 501 … in the order made, labels 65535:
//
//   Text       multi-line edit   79, y, W-18, y+69          row height 69
//   Number,    number edit       79, y, W-18, y+23          23
//   Sequence
//   Checkbox   owner-drawn box   79, y+2, W-18, y+23        23
//   Date, Time picker that can   79, y, W-18, y+23          23
//              hold no value
//   List       drop-down list    79, y, W-18, y+23 (its list drops 100 more)
//   Phone, E-Mail, Web URL: edit 79, y, W-39, y+23 and a 24 x 23 link button
//              at W-38, y (a Phone row without a dialer: edit alone as Number)
//
// Labels lie at 2, y+1, 75, y+16 (a Text row's at 2, y+1, 77, y+58). The first
// row is at y = 3, each next one at the previous y + its height + 2; after the
// last row that position is the content height C. Rows are made once; when
// the width changes they follow it. W is at most kMaxWidth: in a wider view
// the rows keep that width, centred. On a phone-sized screen the rows of
// height 23 are a touch target high (CTouchTargets) instead, their labels
// beside the middle.
//
// States: viewing (controls read-only and grey, the hardware Up and Down
// keys scroll by 5 pixels; the first tap on a control, or a character, F2
// or Enter typed on it, switches to editing, and the character goes in) and
// editing (Up and Down move the focus to the previous or next control, not
// past the first or the last, and the form scrolls it into view; a control
// with a use of its own for them keeps them: the caret of a multi-line edit
// away from its first or last line, a picker holding a value; Tab and
// Shift+Tab move in field order). The form
// starts viewing unless the database's option "On select, go to Edit View"
// is set; loading a new record switches to editing; nothing switches back.
//
// Committing (CommitRecord) turns each control into the stored form of its
// type. A control whose value the user did not change since it was loaded
// keeps the record's stored text as it was, so that values a control
// cannot show (a List value that is not an item, a Date that does not read)
// survive being walked past.
class CRecordForm : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 188;
    static constexpr int kFirstControlId = 100;
    static constexpr int kFirstLinkId = 500;
    static constexpr int kLabelId = 0xFFFF;
    static constexpr int kFirstRowY = 3;
    static constexpr int kRowGap = 2;
    static constexpr int kLineStep = 5;
    static constexpr int kTextRowHeight = 69;
    static constexpr int kRowHeight = 23;
    static constexpr int kListDropHeight = 100;
    // The widest the rows get; a wider view centres them.
    static constexpr int kMaxWidth = 560;

    explicit CRecordForm(QWidget* parent = nullptr);
    ~CRecordForm() override;

    // The database (not owned; outlives the form). Sets the viewing state
    // from its option "On select, go to Edit View". Call before AddRow.
    void SetDatabase(CTBLDatabase* db);
    CTBLDatabase* Database() const { return m_db; }
    void SetNewRecord(bool on) { m_newRecord = on; }
    bool IsNewRecord() const { return m_newRecord; }
    // The dialer of the Phone fields' Dial links (not owned; outlives the
    // form); the form's own until one is set. Call before AddRow.
    void SetPhoneDialer(CPhoneDialer& dialer) { m_dialer = &dialer; }
    bool IsViewing() const { return m_viewing; }

    // Adds the row of column `field` (the next one in field order).
    // REQUIRES: a database with that column.
    void AddRow(int field);
    // Sets the vertical range from 0 to the content height, page = the
    // client height; afterwards size changes keep the range up to date.
    void SetUpScrollRange();
    // Shows the current record (or a new record's defaults, which switches
    // to editing) and gives the focus to the first field's control.
    void LoadRecord();
    // What CommitRecord did: stored the record, found no database, or was
    // refused. A refusal carries the message the caller shows and the
    // control that then takes the focus (or null); the form shows nothing
    // itself. True when stored.
    struct [[nodiscard]] CCommit {
        enum class EOutcome { kStored, kNoDatabase, kRefused };
        EOutcome outcome = EOutcome::kStored;
        QString message;
        QWidget* focus = nullptr;

        bool Stored() const { return outcome == EOutcome::kStored; }
        bool Refused() const { return outcome == EOutcome::kRefused; }
        explicit operator bool() const { return Stored(); }
    };
    // Stores the controls as the current record (ReplaceRecord) or, for a
    // new record, appends them (AddRecord; a Sequence field's next value
    // then grows by its increment). Refused, with nothing stored, when a
    // value holds characters the database's code page cannot store (the
    // message names the field and the characters, and the field takes the
    // focus) or when the database refuses the record (its message).
    CCommit CommitRecord();
    // Switches to the editing state (nothing when already there).
    void LeaveViewing();
    // Whether a control's value differs from what the last LoadRecord or
    // CommitRecord left in it (typed changes not stored yet).
    bool IsModified() const;

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // The control of field `field`, or null.
    QWidget* FieldControl(int field) const;
    QLabel* FieldLabel(int field) const;
    CLinkButton* LinkButton(int field) const;
    // The content height C (the row position after the last row).
    int ContentHeight() const { return m_rowPos; }
    int ScrollPosition() const;
    // Scrolls to `position`, clamped to 0 … max(0, C - h).
    void ScrollTo(int position);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct CRow {
        int field = 0;
        int y = 0;
        QLabel* label = nullptr;
        CTypedControl* control = nullptr;
        // What LoadRecord found: the stored text, and the value the control
        // gave right after loading. Only for existing records.
        bool loaded = false;
        std::u16string storedText;
        std::u16string loadedValue;
        // The value right after the last load or commit, for IsModified.
        std::u16string shownValue;
    };

    void HandleFieldMessage(int message, QWidget* control);
    void MoveFocus(int step);
    void ScrollIntoView(QWidget* control);
    void RaiseInputPanel();
    void PlaceRow(CRow& row, int width);
    void ApplyScrollRange();
    void LoadRow(CRow& row);
    int RowOf(const QWidget* widget) const;

    CTBLDatabase* m_db = nullptr;
    std::unique_ptr<CPhoneDialer> m_ownDialer;
    CPhoneDialer* m_dialer;
    bool m_newRecord = false;
    bool m_viewing = true;
    int m_nextControlId = kFirstControlId;
    int m_nextLinkId = kFirstLinkId;
    // kRowHeight, or a touch target's height on a phone-sized screen.
    int m_rowHeight;
    int m_rowPos = kFirstRowY;
    bool m_initialised = false;
    bool m_keyMove = false;
    int m_laidOutWidth = -1;
    QFont m_labelFont;
    std::vector<CRow> m_rows;
    QWidget* m_previousControl = nullptr;
};

}  // namespace tabellan
