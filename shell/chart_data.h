#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tabellan {

class CTBLDatabase;

// What a chart of one field shows: a label and a number of records per bar.
//
// - List, Checkbox and the text-like fields (Text, Phone, E-Mail, Web URL):
//   records per value, when the records hold at most kMaxValues distinct
//   values (the first line of each, as the list shows it; an empty value
//   counts as "(empty)"); List bars in the order of the items, the others
//   by count, most first, then by value.
// - Number and Sequence: a histogram: the range from the smallest to the
//   largest value in up to kBins bins of one round width (1, 2 or 5 times
//   a power of ten), each "from – below" (the last includes its end).
// - Date: records per year, or per month ("2003-12"), from the first to
//   the last (years or months without records show as 0; more than
//   kMaxBars years go in spans of a round number of years); no date does
//   not count.
// Other types have no chart.
struct CChartData {
    enum class EKind { kNone, kCounts, kHistogram, kPerYear, kPerMonth };
    static constexpr int kMaxValues = 20;
    static constexpr int kBins = 10;
    // More years than this are counted in spans of 2, 5, 10 … years.
    static constexpr int kMaxBars = 40;

    EKind kind = EKind::kNone;
    QStringList labels;
    std::vector<int> counts;
    // kPerYear: the years each bar counts (1: one year a bar, labelled with
    // the year; else "1810–1819").
    int yearsPerBar = 1;
    // Why there is no chart (kNone): "… has more than 20 different values".
    QString why;

    // The chart of field `field` over the records at `records` (positions
    // in the visible list). `perMonth` asks for months instead of years for
    // a Date field.
    static CChartData Make(const CTBLDatabase& db, int field, const std::vector<int>& records,
                           bool perMonth = false);
    // Whether a field of this type can have a chart at all.
    static bool TypeHasChart(int type);
};

}  // namespace tabellan
