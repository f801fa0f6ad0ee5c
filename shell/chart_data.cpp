/*
 * Condenses one field of the given records into bars, with labels and counts filled in step so
 * that one index serves both. Make() picks one of three routes by field type: numbers go into bins
 * of equal width, dates are counted per year or month, and other chartable types are counted per
 * distinct value. A route that cannot give a chart returns with kind kNone and the reason in why.
 */
#include "shell/chart_data.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <map>

#include "calendar.h"
#include "field_options.h"
#include "number_text.h"
#include "tbl_database.h"
#include "text_rules.h"
#include "value_text.h"

namespace tabellan {

namespace {

// CChartData is not a QObject and has no tr(), so the translation context is named here.
QString Tr(const char* text) {
    return QCoreApplication::translate("CChartData", text);
}

// A round bin width (1, 2 or 5 times a power of ten) that covers `span` in
// at most `bins` bins.
double BinWidth(double span, int bins) {
    // All values equal give a span of 0, whose logarithm would be unusable; width 1 then yields a
    // single bin.
    if (span <= 0)
        return 1;
    const double raw = span / bins;
    // The power of ten at or below the raw width. A span of 37 in 10 bins gives raw 3.7 and power
    // 1; steps 1 and 2 are too small, so the width is 5.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= raw)
            return step * power;
    }
    return 10 * power;
}

QString NumberLabel(double value) {
    // Twelve significant digits hide binary rounding, so 0.1 + 0.2 is labelled 0.3.
    return QString::number(value, 'g', 12);
}

}  // namespace

bool CChartData::TypeHasChart(int type) {
    switch (type) {
        case kFieldText:
        case kFieldNumber:
        case kFieldSequence:
        case kFieldCheckbox:
        case kFieldDate:
        case kFieldList:
        case kFieldPhone:
        case kFieldEMail:
        case kFieldWebUrl:
            return true;
        default:
            return false;
    }
}

CChartData CChartData::Make(const CTBLDatabase& db, int field, const std::vector<int>& records,
                            bool perMonth) {
    CChartData chart;
    const CTBLColumn* column = db.Columns().GetColumn(field);
    // The only return that leaves both kind and why at their defaults: there is no such column, or
    // its type has no chart.
    if (!column || !TypeHasChart(column->GetType()))
        return chart;
    const int type = column->GetType();
    std::u16string stored;

    if (type == kFieldNumber || type == kFieldSequence) {
        std::vector<double> values;
        for (int r : records) {
            db.Values().GetValue(db.Records().GetRecord(r), field, stored, false);
            const std::u16string value = Trim(stored);
            // Blank values are left out rather than counted as 0, which would stretch the range.
            if (!value.empty())
                values.push_back(ParseLeadingDouble(value));
        }
        if (values.empty()) {
            chart.why = Tr("The records shown have no values in this field.");
            return chart;
        }
        const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
        const double width = BinWidth(*hi - *lo, kBins);
        // Bins start at a multiple of the width. Values from 3 to 40 have width 5 and start 0, and
        // first give 9 bins; as 40 is exactly where the ninth would begin, 8 remain.
        const double start = std::floor(*lo / width) * width;
        int bins = std::max(1, static_cast<int>(std::floor((*hi - start) / width)) + 1);
        // The largest value closes the last bin rather than open a new one.
        if (bins > 1 && start + (bins - 1) * width == *hi)
            --bins;
        chart.kind = EKind::kHistogram;
        chart.counts.assign(static_cast<size_t>(bins), 0);
        for (double v : values) {
            // In that example 40 falls into bin 8, and the clamp puts it into bin 7, labelled 35
            // to 40.
            const int bin =
                std::clamp(static_cast<int>(std::floor((v - start) / width)), 0, bins - 1);
            ++chart.counts[static_cast<size_t>(bin)];
        }
        for (int b = 0; b < bins; ++b)
            chart.labels << NumberLabel(start + b * width) + QStringLiteral(" \u2013 ") +
                                NumberLabel(start + (b + 1) * width);
        return chart;
    }

    if (type == kFieldDate) {
        std::map<int64_t, int> counts;  // year * 12 + month - 1, or year
        for (int r : records) {
            db.Values().GetValue(db.Records().GetRecord(r), field, stored, false);
            const std::optional<int64_t> days = StoredDateDay(stored);
            if (!days)
                continue;
            const CCivilDate date = CivilFromDays1904(*days);
            // Months get consecutive numbers, so a year's end needs no special case: December 2003
            // is 2003 * 12 + 11 = 24047, and January 2004 is 24048.
            ++counts[perMonth ? date.year * 12 + (date.month - 1) : date.year];
        }
        if (counts.empty()) {
            chart.why = Tr("The records shown have no dates in this field.");
            return chart;
        }
        chart.kind = perMonth ? EKind::kPerMonth : EKind::kPerYear;
        const int64_t first = counts.begin()->first;
        const int64_t last = counts.rbegin()->first;
        // The limit counts keys, so it is 1000 years or 1000 months, the latter about 83 years. It
        // bounds the loops below, which also make bars for empty periods. The kind is already set
        // and must be reset.
        if (last - first >= 1000) {
            chart.kind = EKind::kNone;
            chart.why = Tr("The dates lie too far apart for one chart.");
            return chart;
        }
        if (!perMonth && last - first >= kMaxBars) {
            // Many years: spans of a round number of years, at most kMaxBars.
            int64_t width = 1;
            // Takes the first width that fits: 1950 to 2010 with width 2 gives 1005 - 975 = 30,
            // below 40, so each bar counts two years.
            for (int64_t w : {2, 5, 10, 20, 50, 100}) {
                width = w;
                if ((last / w) - (first / w) < kMaxBars)
                    break;
            }
            chart.yearsPerBar = static_cast<int>(width);
            // Integer division rounds towards zero, which would start the first span too late for
            // negative years: -3 / 2 is -1, but the floor is -2, so the span starts at -4.
            const auto floorDiv = [](int64_t a, int64_t b) {
                return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
            };
            const int64_t start = floorDiv(first, width) * width;
            for (int64_t y = start; y <= last; y += width) {
                int n = 0;
                // Sums the years from y up to but not including y + width, so neighbouring bars
                // share no year.
                for (auto at = counts.lower_bound(y); at != counts.end() && at->first < y + width;
                     ++at)
                    n += at->second;
                chart.counts.push_back(n);
                chart.labels << QStringLiteral("%1\u2013%2").arg(y).arg(y + width - 1);
            }
            return chart;
        }
        for (int64_t k = first; k <= last; ++k) {
            const auto at = counts.find(k);
            chart.counts.push_back(at == counts.end() ? 0 : at->second);
            // Reverses the month key: 24047 / 12 is 2003 and 24047 % 12 + 1 is 12, giving
            // "2003-12".
            chart.labels << (perMonth ? QStringLiteral("%1-%2").arg(k / 12).arg(
                                            static_cast<int>(k % 12) + 1, 2, 10, QChar('0'))
                                      : QString::number(k));
        }
        return chart;
    }

    // Records per value.
    std::map<std::u16string, int> counts;
    for (int r : records) {
        const std::u16string shown(FirstLine(db.Values().GetDisplayText(r, field)));
        ++counts[shown];
        // Tested while counting, so a field with many different values stops at the 21st instead
        // of reading every record. An empty value counts as one of them.
        if (static_cast<int>(counts.size()) > kMaxValues) {
            chart.why = Tr("The records shown have more than %1 different values in this "
                           "field: too many for a chart.")
                            .arg(kMaxValues);
            return chart;
        }
    }
    if (counts.empty()) {
        chart.why = Tr("No records are shown.");
        return chart;
    }
    // The map hands over the pairs sorted by value, and the stable sorts below keep that order
    // among equals.
    std::vector<std::pair<std::u16string, int>> bars(counts.begin(), counts.end());
    if (const auto* list = column->OptionsAs<CListOptions>()) {
        // The items' order; values that are no item after them.
        const auto& items = list->m_items;
        // With two items, the items rank 0 and 1, a value that is no item 2, and an empty one 3,
        // so it comes last unless it is itself an item.
        auto rank = [&items](const std::u16string& v) {
            const auto at = std::find(items.begin(), items.end(), v);
            return at == items.end() ? items.size() + (v.empty() ? 1 : 0) : at - items.begin();
        };
        std::stable_sort(bars.begin(), bars.end(), [&](const auto& a, const auto& b) {
            return rank(a.first) < rank(b.first);
        });
    } else {
        // Counts a 3, b 3, c 5 come out as c, a, b.
        std::stable_sort(bars.begin(), bars.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
    }
    chart.kind = EKind::kCounts;
    for (const auto& [value, count] : bars) {
        chart.labels << (value.empty() ? Tr("(empty)") : QString::fromStdU16String(value));
        chart.counts.push_back(count);
    }
    return chart;
}

}  // namespace tabellan
