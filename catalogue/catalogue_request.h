#pragma once

#include <QString>
#include <functional>

#include "status.h"

class QWidget;

namespace tabellan {

class CCatalogueClient;

// Runs one request of the client (a search page, details, a member list, a
// text) off the window's thread with CWaitDlg showing `text`; the client's
// session watches the dialog's Cancel for the length of the request.
// Returns the request's status: kCancelled after Cancel. UI thread only;
// the client is not used by anything else meanwhile.
CStatus RunCatalogueRequest(QWidget* parent, CCatalogueClient& client, const QString& text,
                            const std::function<CStatus()>& request);

// Shows a failed request's message over `parent`; a cancelled one shows
// nothing (the user knows). True when the status is Ok.
bool ReportCatalogueStatus(QWidget* parent, const CStatus& status);

}  // namespace tabellan
