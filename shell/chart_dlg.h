#pragma once

#include <QDialog>
#include <vector>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;

namespace tabellan {

class CTBLDatabase;

// Database > Chart...: one field of the records the list shows (after the
// filter and the quick search) as a bar chart drawn by Qt Charts
// (CChartData says what it counts). The field list offers every field whose
// type has a chart; a Date field can count per year or per month. The chart
// can be saved as a PNG or SVG picture.
class CChartDlg : public QDialog {
    Q_OBJECT
public:
    // `db` is not owned and must outlive the dialog; `records` are the
    // positions in its visible list of the rows the list shows.
    CChartDlg(CTBLDatabase* db, std::vector<int> records, QWidget* parent = nullptr);

    QComboBox* FieldList() const { return m_fields; }
    QComboBox* DatePeriod() const { return m_period; }
    QChartView* ChartView() const { return m_view; }
    QChart* Chart() const;
    // Selects field `field` (if it is offered).
    void SelectField(int field);
    // Saves the chart; the format by the name's ending (.png or .svg; none:
    // PNG). False, with a message, when the file could not be written.
    bool SaveTo(const QString& path);

private:
    void ShowChart();
    void Save(bool svg);

    CTBLDatabase* m_db;
    std::vector<int> m_records;
    QComboBox* m_fields;
    QComboBox* m_period;
    QLabel* m_note;
    QChartView* m_view;
    QPushButton* m_savePng;
    QPushButton* m_saveSvg;
};

}  // namespace tabellan
