/*
 * Registers the compiled-in resources once, through a global function because Q_INIT_RESOURCE
 * cannot be used inside a namespace.
 */
#include "resources/resources.h"

#include <QtCore/qglobal.h>

static void InitTabellanQrc() {
    Q_INIT_RESOURCE(tabellan);
}

namespace tabellan {

void InitResources() {
    static bool done = false;
    if (!done) {
        done = true;
        InitTabellanQrc();
    }
}

}  // namespace tabellan
