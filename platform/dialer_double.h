#pragma once

#include <vector>

#include "platform/dialer.h"

namespace tabellan {

// Test double: answers Probe() with the state set (Ready by default),
// records every call request and answers it with the code set (0).
class CDialerDouble : public IDialer {
public:
    EDialerState Probe() override {
        ++m_probes;
        return m_state;
    }
    int PlaceCall(const CPhoneCallRequest& request) override {
        m_calls.push_back(request);
        return m_code;
    }

    void SetState(EDialerState state) { m_state = state; }
    void SetResultCode(int code) { m_code = code; }
    const std::vector<CPhoneCallRequest>& Calls() const { return m_calls; }
    int ProbeCount() const { return m_probes; }
    void Clear() {
        m_calls.clear();
        m_probes = 0;
    }

private:
    EDialerState m_state = EDialerState::Ready;
    int m_code = 0;
    int m_probes = 0;
    std::vector<CPhoneCallRequest> m_calls;
};

}  // namespace tabellan
