// Database > Chart...: a field of the records the list shows as bars, counted
// per value, per range of values, per year or month; saved as PNG and SVG.

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/file_chooser.h"
#include "platform/platform_services.h"
#include "shell/chart_data.h"
#include "shell/chart_dlg.h"
#include "shell/command_ids.h"
#include "tests/commands/commands_test.h"

namespace tabellan {
namespace {

using Charts = CCommandsTest;

// The position in this list is the field number the tests pass on: 1 is Pages, 2 Bought, 3 Read
// and 4 Shelf.
const std::vector<test::CField> kFields = {{u"Name", kFieldText},   {u"Pages", kFieldNumber},
                                           {u"Bought", kFieldDate}, {u"Read", kFieldCheckbox},
                                           {u"Shelf", kFieldList},  {u"At", kFieldTime}};

// Stored values: dates as day counts (36524 is 12/31/2003, 36525 1/1/2004).
const std::vector<std::vector<std::u16string>> kRows = {
    {u"Ann", u"10", u"36524", u"true", u"B", u""},  {u"Bob", u"19", u"36525", u"false", u"A", u""},
    {u"Ann", u"20", u"36556", u"true", u"B", u""},  {u"Cid", u"", u"", u"true", u"", u""},
    {u"Ann", u"55", u"36600", u"false", u"C", u""},
};

// Shelf gets the items A and B only. The C in the last record is thus a value that is no item, and
// Cid's empty Shelf is a further case.
void Tweak(CTBLDatabase& db) {
    db.Columns()
        .EditColumnOptions<CListOptions>(4,
                                         [](auto& o) {
                                             o.m_items = {u"A", u"B"};
                                         })
        .IgnoreError();
}

// The bars the dialog shows: labels and counts.
std::vector<std::pair<QString, int>> Bars(CChartDlg& dialog) {
    // Stays empty when the dialog draws no series, which is how a field without a chart compares.
    std::vector<std::pair<QString, int>> bars;
    const auto series = dialog.Chart()->series();
    if (series.isEmpty())
        return bars;
    auto* bar = qobject_cast<QBarSeries*>(series.front());
    const auto axes = dialog.Chart()->axes(Qt::Horizontal);
    const QStringList labels = qobject_cast<QBarCategoryAxis*>(axes.front())->categories();
    // value(i) gives an empty label when there are fewer labels than bars, so a mismatch shows as
    // a failed comparison instead of a read past the end.
    for (int i = 0; i < bar->barSets().front()->count(); ++i)
        bars.emplace_back(labels.value(i), static_cast<int>(bar->barSets().front()->at(i)));
    return bars;
}

using Bars_t = std::vector<std::pair<QString, int>>;

// The same five records are counted in different ways by walking the cases in one open dialog.
// Cid's empty Pages and Bought are left out, so those bars add up to 4, while the empty Shelf has
// a bar of its own. A value on an inner border belongs to the higher bin: 20 counts in 20 to 25,
// not in 15 to 20. Of the dates, 36556 is 2004-02-01 and 36600 is 2004-03-16.
TEST_F(Charts, EachKindOfFieldCountsTheShownRecords) {
    ASSERT_NE(OpenNew("Books", kFields, kRows, Tweak), nullptr);
    const struct {
        int field;
        bool perMonth;
        Bars_t bars;
        QString title;
    } cases[] = {
        // Text with few values: by count, most first; then by value.
        {0, false, {{"Ann", 3}, {"Bob", 1}, {"Cid", 1}}, "Name: records per value"},
        // Number: round bins from the smallest value; the largest closes the last.
        {1,
         false,
         {{"10 \u2013 15", 1},
          {"15 \u2013 20", 1},
          {"20 \u2013 25", 1},
          {"25 \u2013 30", 0},
          {"30 \u2013 35", 0},
          {"35 \u2013 40", 0},
          {"40 \u2013 45", 0},
          {"45 \u2013 50", 0},
          {"50 \u2013 55", 1}},
         "Pages: records per range of values"},
        {2, false, {{"2003", 1}, {"2004", 3}}, "Bought: records per year"},
        {2,
         true,
         {{"2003-12", 1}, {"2004-01", 1}, {"2004-02", 1}, {"2004-03", 1}},
         "Bought: records per month"},
        {3, false, {{"true", 3}, {"false", 2}}, "Read: records per value"},
        // List: in the items' order, values that are no item after them.
        {4, false, {{"A", 1}, {"B", 2}, {"C", 1}, {"(empty)", 1}}, "Shelf: records per value"},
    };
    EXPECT_TRUE(Run(cmd::kChart, [&](QDialog& d) {
        auto& dialog = dynamic_cast<CChartDlg&>(d);
        // A Time field has no chart.
        EXPECT_EQ(dialog.FieldList()->findText("At"), -1);
        for (const auto& c : cases) {
            dialog.SelectField(c.field);
            // Index 1 is the count per month, 0 per year. It is set for each case, so a month
            // setting does not carry over to the next one.
            dialog.DatePeriod()->setCurrentIndex(c.perMonth ? 1 : 0);
            EXPECT_EQ(Bars(dialog), c.bars) << c.title.toStdString();
            EXPECT_EQ(dialog.Chart()->title(), c.title);
            // The period can be chosen for the date field only; for other kinds of field the box
            // is hidden.
            EXPECT_EQ(dialog.DatePeriod()->isVisibleTo(&dialog), c.field == 2);
        }
        d.reject();
    }));

    // The quick search narrows what is counted; the filter has already.
    View()->SearchBox()->setText("ann");
    EXPECT_TRUE(Run(cmd::kChart, [&](QDialog& d) {
        auto& dialog = dynamic_cast<CChartDlg&>(d);
        dialog.SelectField(3);
        // The search ignores case. Ann has three records, two read and one not, while Bob and Cid
        // drop out.
        EXPECT_EQ(Bars(dialog), (Bars_t{{"true", 2}, {"false", 1}}));
        d.reject();
    }));
}

TEST_F(Charts, ManyYearsAreCountedInRoundSpans) {
    // 1813-01-01 and 2003-12-31: 191 years, in 39 bars of 5 years.
    ASSERT_NE(OpenNew("Old", kFields,
                      {{u"a", u"", u"-33237", u"", u"", u""}, {u"b", u"", u"36524", u"", u"", u""}},
                      Tweak),
              nullptr);
    // The data is made directly, without the dialog, for field 2 and both records.
    const CChartData data = CChartData::Make(*View()->Database(), 2, {0, 1});
    EXPECT_EQ(data.yearsPerBar, 5);
    // ASSERT is needed because front and back below must not be called on an empty list. The spans
    // start at multiples of 5, so the bars run from 1810 to 2004: 195 years in 39 bars.
    ASSERT_EQ(data.labels.size(), 39);
    EXPECT_EQ(data.labels.front(), "1810\u20131814");
    EXPECT_EQ(data.labels.back(), "2000\u20132004");
    // The two records fall into the outermost bars, which leaves the 37 between them as empty bars
    // that are still listed.
    EXPECT_EQ(data.counts.front() + data.counts.back(), 2);
}

TEST_F(Charts, TooManyValuesSaySoAndAChartSavesAsPngAndSvg) {
    std::vector<std::vector<std::u16string>> rows;
    // Gives 25 different names, Na to Ny, but the same Pages value, so one field has too many
    // values for bars and another has just one.
    for (int i = 0; i < 25; ++i)
        rows.push_back({u"N" + std::u16string(1, char16_t(u'a' + i)), std::u16string(1, u'1'), u"",
                        u"false", u"", u""});
    ASSERT_NE(OpenNew("Many", kFields, rows, Tweak), nullptr);
    const QString png = TempFolder() + "/chart.png";
    const QString svg = TempFolder() + "/chart.svg";
    EXPECT_TRUE(Run(cmd::kChart, [&](QDialog& d) {
        auto& dialog = dynamic_cast<CChartDlg&>(d);
        dialog.SelectField(0);
        EXPECT_TRUE(dialog.Chart()->series().isEmpty());
        EXPECT_TRUE(d.findChild<QLabel*>("chartNote")->text().contains("more than 20"));
        // With nothing drawn there is nothing to save, so the button is disabled until a field
        // with a chart is selected.
        EXPECT_FALSE(d.findChild<QPushButton*>("savePng")->isEnabled());
        dialog.SelectField(1);  // one value: one bin
        EXPECT_EQ(Bars(dialog), (Bars_t{{"1 \u2013 2", 25}}));
        for (const QString& path : {png, svg}) {
            // The file chooser is replaced by a function that returns the path at once, so no real
            // dialog opens. It refers to the loop's path, which is still valid because click runs
            // the handler before it returns.
            CPlatformServices::Current().FileChooser().SetSave(
                [&](QWidget*, const QString&, const QString&, const QString&) { return path; });
            d.findChild<QPushButton*>(path.endsWith("png") ? "savePng" : "saveSvg")->click();
        }
        // Removes the replacement, which would otherwise outlive the path it refers to and reach
        // later tests.
        CPlatformServices::Current().FileChooser().SetSave({});
        d.reject();
    }));
    // An image that is missing or cannot be decoded loads as null.
    EXPECT_FALSE(QImage(png).isNull());
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<svg")) << text.left(200).toStdString();
    // The title is that of field 1, selected when the buttons were clicked, and it has to be
    // stored as text rather than as drawn outlines.
    EXPECT_TRUE(text.contains("Pages: records per range of values"));
}

}  // namespace
}  // namespace tabellan
