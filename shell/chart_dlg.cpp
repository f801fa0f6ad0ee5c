/*
 * Shows a bar chart of one field of the given records and writes it out as a picture. The
 * constructor lists the columns whose type can be charted, each with its column number as item
 * data, and connects both lists to ShowChart. ShowChart reads the two choices, has CChartData
 * count the records, and replaces the view's whole chart, the note and the state of the save
 * buttons. Save asks for a path and hands it to SaveTo, which paints the view as it stands on
 * screen.
 */
#include "shell/chart_dlg.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>

#include "platform/desktop_storage_locations.h"
#include "platform/file_chooser.h"
#include "platform/message_box.h"
#include "platform/platform_services.h"
#include "shell/chart_data.h"
#include "tbl_database.h"

namespace tabellan {

CChartDlg::CChartDlg(CTBLDatabase* db, std::vector<int> records, QWidget* parent)
    : QDialog(parent), m_db(db), m_records(std::move(records)) {
    setWindowTitle(tr("Chart"));
    setObjectName(QStringLiteral("chartDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    auto* fieldLabel = new QLabel(tr("Field:"), this);
    m_fields = new QComboBox(this);
    m_fields->setObjectName(QStringLiteral("chartField"));
    fieldLabel->setBuddy(m_fields);
    m_period = new QComboBox(this);
    m_period->setObjectName(QStringLiteral("chartPeriod"));
    m_period->addItem(tr("Records per year"));
    m_period->addItem(tr("Records per month"));
    m_period->setAccessibleName(tr("Count dates"));
    choices->addWidget(fieldLabel);
    choices->addWidget(m_fields, 1);
    choices->addWidget(m_period);
    layout->addLayout(choices);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("chartNote"));
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
    m_view = new QChartView(this);
    m_view->setObjectName(QStringLiteral("chartView"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(320, 240);
    layout->addWidget(m_view, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_savePng = buttons->addButton(tr("Save PNG..."), QDialogButtonBox::ActionRole);
    m_savePng->setObjectName(QStringLiteral("savePng"));
    m_saveSvg = buttons->addButton(tr("Save SVG..."), QDialogButtonBox::ActionRole);
    m_saveSvg->setObjectName(QStringLiteral("saveSvg"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_savePng, &QPushButton::clicked, this, [this] { Save(false); });
    connect(m_saveSvg, &QPushButton::clicked, this, [this] { Save(true); });

    // The item data is the column number, which can differ from the position in the list because
    // columns without a chart are skipped. If column 0 has no chart and column 1 has one, entry 0
    // carries 1. A null database leaves the list empty.
    for (int i = 0; db && i < db->Columns().GetColumnCount(); ++i) {
        const CTBLColumn* column = db->Columns().GetColumn(i);
        if (CChartData::TypeHasChart(column->GetType()))
            m_fields->addItem(QString::fromStdU16String(column->GetName()), i);
    }
    // Connected only after the list is filled: the first item added to an empty combo box changes
    // its current index and would draw a chart too early. The call at the end draws the first one.
    connect(m_fields, &QComboBox::currentIndexChanged, this, &CChartDlg::ShowChart);
    connect(m_period, &QComboBox::currentIndexChanged, this, &CChartDlg::ShowChart);
    resize(560, 420);
    ShowChart();
}

// The pointer holds only until the next ShowChart, which deletes the chart it replaces.
QChart* CChartDlg::Chart() const {
    return m_view->chart();
}

// Looks the column number up in the item data. A real change of entry redraws through
// currentIndexChanged; a field that is not offered changes nothing.
void CChartDlg::SelectField(int field) {
    const int index = m_fields->findData(field);
    if (index >= 0)
        m_fields->setCurrentIndex(index);
}

void CChartDlg::ShowChart() {
    // An empty list has an invalid current data, which toInt would turn into 0, a real column
    // number; -1 keeps the two apart.
    const int field = m_fields->currentData().isValid() ? m_fields->currentData().toInt() : -1;
    const CTBLColumn* column = m_db && field >= 0 ? m_db->Columns().GetColumn(field) : nullptr;
    m_period->setVisible(column && column->GetType() == kFieldDate);
    // Index 1 is "Records per month", so this depends on the order in which the constructor adds
    // the two periods.
    const CChartData data =
        column ? CChartData::Make(*m_db, field, m_records, m_period->currentIndex() == 1)
               : CChartData();
    auto* chart = new QChart;
    chart->legend()->hide();
    const QString name = column ? QString::fromStdU16String(column->GetName()) : QString();
    switch (data.kind) {
        case CChartData::EKind::kCounts:
            chart->setTitle(tr("%1: records per value").arg(name));
            break;
        case CChartData::EKind::kHistogram:
            chart->setTitle(tr("%1: records per range of values").arg(name));
            break;
        case CChartData::EKind::kPerYear:
            // One bar can stand for several years, and the title then says how many: with
            // yearsPerBar 5 it ends in "records per 5 years".
            chart->setTitle(data.yearsPerBar == 1
                                ? tr("%1: records per year").arg(name)
                                : tr("%1: records per %2 years").arg(name).arg(data.yearsPerBar));
            break;
        case CChartData::EKind::kPerMonth:
            chart->setTitle(tr("%1: records per month").arg(name));
            break;
        case CChartData::EKind::kNone:
            break;
    }
    // The reason from CChartData is shown whenever it is not empty, whether or not there are bars.
    m_note->setText(column ? data.why : tr("The database has no field to chart."));
    m_note->setVisible(!m_note->text().isEmpty());
    if (data.kind != CChartData::EKind::kNone) {
        auto* set = new QBarSet(name);
        int most = 0;
        for (int count : data.counts) {
            *set << count;
            most = qMax(most, count);
        }
        auto* series = new QBarSeries;
        series->append(set);
        // Histogram bars fill their whole slot and touch, as their ranges follow on from each
        // other; other bars keep a gap.
        series->setBarWidth(data.kind == CChartData::EKind::kHistogram ? 1.0 : 0.8);
        // The series and each axis must belong to the chart before attachAxis can join them. The
        // chart then owns them.
        chart->addSeries(series);
        auto* categories = new QBarCategoryAxis;
        categories->append(data.labels);
        // Many or long labels stand at a slant, so that they are read whole.
        qsizetype longest = 0;
        for (const QString& label : data.labels)
            longest = qMax(longest, label.size());
        // The product estimates the width of the label row. 12 labels of 4 characters give 48 and
        // stay level, 13 give 52 and slant by 45 degrees, 25 give 100 and stand upright.
        if (data.labels.size() * longest > 48)
            categories->setLabelsAngle(data.labels.size() > 24 ? -90 : -45);
        chart->addAxis(categories, Qt::AlignBottom);
        series->attachAxis(categories);
        auto* counts = new QValueAxis;
        // The top is at least 1, so the axis has a height even when every count is 0.
        counts->setRange(0, qMax(1, most));
        counts->setLabelFormat(QStringLiteral("%d"));
        // At most five steps, and one tick more than steps: a top count of 3 gives ticks at 0, 1,
        // 2 and 3, a top count of 10 gives six ticks two apart.
        counts->setTickCount(qMin(qMax(1, most), 5) + 1);
        counts->setTitleText(tr("Records"));
        chart->addAxis(counts, Qt::AlignLeft);
        series->attachAxis(counts);
    }
    // setChart gives the previous chart back to the caller, so it is deleted here, after the view
    // has let go of it.
    QChart* old = m_view->chart();
    m_view->setChart(chart);
    delete old;
    m_savePng->setEnabled(data.kind != CChartData::EKind::kNone);
    m_saveSvg->setEnabled(data.kind != CChartData::EKind::kNone);
}

// Only the ending "svg", in any case, selects SVG; any other ending, or none, gives PNG data.
bool CChartDlg::SaveTo(const QString& path) {
    bool saved = false;
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(m_view->size());
        // The view box equals the picture size, so one widget pixel is one SVG unit.
        svg.setViewBox(QRect(QPoint(0, 0), m_view->size()));
        svg.setTitle(Chart()->title());
        QPainter painter;
        if (painter.begin(&svg)) {
            m_view->render(&painter);
            saved = painter.end();
        }
        // The file's size is checked as well, as ending the painter alone does not prove that
        // bytes reached the disk.
        saved = saved && QFileInfo(path).size() > 0;
    } else {
        saved = m_view->grab().save(path, "PNG");
    }
    if (!saved)
        ShowMessage(this, tr("The chart could not be saved as \"%1\".").arg(path));
    return saved;
}

void CChartDlg::Save(bool svg) {
    const QString suffix = svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    const QString suggested =
        QDir(CPlatformServices::Current().StorageLocations().DocumentsFolderQ())
            .filePath(m_fields->currentText() + suffix);
    // An empty path means that no file was chosen, and nothing is written.
    QString path = CPlatformServices::Current().FileChooser().SaveFile(
        this, svg ? tr("Save SVG") : tr("Save PNG"), suggested,
        svg ? tr("SVG pictures (*.svg)") : tr("PNG pictures (*.png)"));
    if (path.isEmpty())
        return;
    // Only a name without an ending gets one, so "sales" becomes "sales.png"; SaveTo picks the
    // format from the result.
    if (QFileInfo(path).suffix().isEmpty())
        path += suffix;
    SaveTo(path);
}

}  // namespace tabellan
