/*
 * Builds the closing message of an export from the top down: what ended the run, the counts, the
 * note on equal keys, then the lists of problems. Text only appends to one string, so the order of
 * its statements is the order the user reads. Each sentence is a whole translatable string with
 * separate forms for one and for several, because languages build plurals differently.
 */
#include "export/export_summary.h"

#include "export/export_tally.h"

namespace tabellan {

QString CExportSummary::Text(const CExportTally& tally, EPimKind kind, const CExportEnd& end) {
    const bool contacts = kind == EPimKind::kContacts;
    const int added = tally.Added();
    QString text;
    // A run that a server ended says first what happened.
    const bool serverEnded =
        end.status.Is(CStatus::ECode::kUnreachable) || end.status.Is(CStatus::ECode::kUnauthorized);
    // Cancelling is not among these cases: it gets no first line and is named in the heading of
    // the last list instead.
    if (serverEnded)
        text = QString::fromStdString(end.status.Message()) + QLatin1Char('\n');
    if (contacts)
        text += added == 1 ? tr("1 contact added") : tr("%1 contacts added").arg(added);
    else
        text += added == 1 ? tr("1 appointment added") : tr("%1 appointments added").arg(added);
    // The added count is written even at 0, so the sentence has a beginning; the other parts
    // appear only above 0.
    if (tally.Updated() > 0)
        text += tr(", %1 updated").arg(tally.Updated());
    if (tally.Unchanged() > 0)
        text += tr(", %1 unchanged").arg(tally.Unchanged());
    if (tally.Removed() > 0)
        text += tr(", %1 removed").arg(tally.Removed());
    if (tally.Skipped() > 0)
        text += tr(", %1 skipped").arg(tally.Skipped());
    text += QLatin1Char('.');
    const int duplicates = tally.Duplicates();
    if (duplicates > 0) {
        text += QLatin1Char('\n');
        if (contacts)
            text += duplicates == 1 ? tr("1 record has the same key values as an earlier record; "
                                         "each is a contact of its own.")
                                    : tr("%1 records have the same key values as an earlier "
                                         "record; each is a contact of its own.")
                                          .arg(duplicates);
        else
            text += duplicates == 1 ? tr("1 record has the same key values as an earlier record; "
                                         "each is an appointment of its own.")
                                    : tr("%1 records have the same key values as an earlier "
                                         "record; each is an appointment of its own.")
                                          .arg(duplicates);
    }
    // `many` arrives with its %1 still open and is filled here. With 12 problems the heading says
    // 12, ten lines follow and the last reads "and 2 more."; with exactly 10 there is no such
    // line.
    const auto list = [&](const std::vector<std::string>& problems, const QString& one,
                          const QString& many) {
        const int count = static_cast<int>(problems.size());
        if (count == 0)
            return;
        text += QLatin1Char('\n') + (count == 1 ? one : many.arg(count));
        for (int i = 0; i < count && i < CExportTally::kListedProblems; ++i)
            text += QLatin1Char('\n') + QString::fromStdString(problems[static_cast<size_t>(i)]);
        if (count > CExportTally::kListedProblems)
            text +=
                QLatin1Char('\n') + tr("and %1 more.").arg(count - CExportTally::kListedProblems);
    };
    // This list holds failed and skipped records together, so its number can be higher than the
    // skipped count above: 2 failed and 1 skipped give "1 skipped" and "3 records not exported:".
    list(tally.Problems(), tr("1 record not exported:"), tr("%1 records not exported:"));
    if (contacts)
        list(tally.RemovalProblems(), tr("1 contact not removed:"), tr("%1 contacts not removed:"));
    else
        list(tally.RemovalProblems(), tr("1 appointment not removed:"),
             tr("%1 appointments not removed:"));
    // Unsent records are listed only for these two endings; with another status `end.notSent` is
    // not shown.
    if (end.status.Is(CStatus::ECode::kCancelled))
        list(end.notSent, tr("Cancelled: 1 record not sent:"),
             tr("Cancelled: %1 records not sent:"));
    else if (serverEnded)
        list(end.notSent, tr("1 record not sent:"), tr("%1 records not sent:"));
    return text;
}

}  // namespace tabellan
