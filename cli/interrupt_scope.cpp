/*
 * Turns SIGINT into an atomic flag for the life of one scope, then puts the earlier handling back.
 */
#include "interrupt_scope.h"

namespace tabellan::cli {

namespace {

std::atomic<bool> g_interrupted{false};

void OnInterrupt(int) {
    g_interrupted = true;
}

}  // namespace

CInterruptScope::CInterruptScope() {
    // Cleared before the handler goes in, so an interrupt that comes right after it is not lost.
    g_interrupted = false;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    // The default action returns as the handler is entered, which is why a second signal is not
    // caught.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &m_previous);
}

CInterruptScope::~CInterruptScope() {
    ::sigaction(SIGINT, &m_previous, nullptr);
}

std::atomic<bool>& CInterruptScope::Flag() {
    return g_interrupted;
}

}  // namespace tabellan::cli
