#pragma once

#include <QCoreApplication>
#include <QString>

#include "export/pim_store.h"
#include "export/record_export.h"

namespace tabellan {

class CExportTally;

// The message an export dialog shows when it is done, in the user's
// language: "2 contacts added, 1 updated, 3 unchanged, 1 removed." with the
// note on records of equal key values and, when records were not exported
// or items not removed, how many and the first CExportTally::kListedProblems
// of them (the lines the tally keeps). The same text as CExportTally::Summary
// gives the command-line tool, in English. A run that ended early (`end`)
// adds the records whose items were not sent, the first kListedProblems of
// them: after "Cancelled: 3 records not sent:", or, when the server could
// not be reached or refused the password, after "3 records not sent:" with
// what happened as the first line.
class CExportSummary {
    Q_DECLARE_TR_FUNCTIONS(CExportSummary)

public:
    static QString Text(const CExportTally& tally, EPimKind kind, const CExportEnd& end = {});
};

}  // namespace tabellan
