#include "export/export_summary.h"

#include "export/export_tally.h"

namespace tabellan {

QString CExportSummary::Text(const CExportTally& tally, EPimKind kind) {
    const int added = tally.Added();
    QString text;
    if (kind == EPimKind::kContacts)
        text = added == 1 ? tr("1 contact added") : tr("%1 contacts added").arg(added);
    else
        text = added == 1 ? tr("1 appointment added") : tr("%1 appointments added").arg(added);
    if (tally.Present() > 0)
        text += tr(", %1 already there").arg(tally.Present());
    text += QLatin1Char('.');
    const auto& problems = tally.Problems();
    const int count = static_cast<int>(problems.size());
    if (count == 0)
        return text;
    text += QLatin1Char('\n') +
            (count == 1 ? tr("1 record not exported:") : tr("%1 records not exported:").arg(count));
    for (int i = 0; i < count && i < CExportTally::kListedProblems; ++i)
        text += QLatin1Char('\n') + QString::fromStdString(problems[static_cast<size_t>(i)]);
    if (count > CExportTally::kListedProblems)
        text += QLatin1Char('\n') + tr("and %1 more.").arg(count - CExportTally::kListedProblems);
    return text;
}

}  // namespace tabellan
