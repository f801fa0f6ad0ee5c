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
// adds why and the records whose items were not sent: "Cancelled: 3 records
// not sent:" and the first kListedProblems of them.
class CExportSummary {
    Q_DECLARE_TR_FUNCTIONS(CExportSummary)

public:
    static QString Text(const CExportTally& tally, EPimKind kind, const CExportEnd& end = {});
};

}  // namespace tabellan
