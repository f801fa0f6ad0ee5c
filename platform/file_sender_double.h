#pragma once

#include <QString>
#include <vector>

#include "platform/file_sender.h"

namespace tabellan {

// Test double: records every request and answers it with the result set
// for its way of sending (Started by default). Starts nothing.
class CFileSenderDouble : public IFileSender {
public:
    enum EWay { kEmail, kInfrared };
    struct CRequest {
        EWay way;
        QString path;
    };

    ESendResult SendByEmail(const QString& path) override {
        m_requests.push_back({kEmail, path});
        return m_emailResult;
    }
    ESendResult SendByInfrared(const QString& path) override {
        m_requests.push_back({kInfrared, path});
        return m_infraredResult;
    }

    void SetEmailResult(ESendResult result) { m_emailResult = result; }
    void SetInfraredResult(ESendResult result) { m_infraredResult = result; }
    const std::vector<CRequest>& Requests() const { return m_requests; }

private:
    std::vector<CRequest> m_requests;
    ESendResult m_emailResult = ESendResult::Started;
    ESendResult m_infraredResult = ESendResult::Started;
};

}  // namespace tabellan
