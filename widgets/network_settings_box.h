#pragma once

#include <QGroupBox>
#include <QString>

class QLineEdit;
class QSpinBox;

namespace tabellan {

// The network settings of a Preferences page (catalogue, export): how many
// seconds to wait for a connection ("ConnectTimeout"), for a whole reply
// ("ReplyTimeout") and, where downloads are made, without data
// ("StallTimeout"), and the CA file that https trusts instead of the
// system's certificates ("CaFile", with "Browse..." beside it; empty for
// the system's). The page moves the values between the box and its
// settings. UI thread only.
class CNetworkSettingsBox : public QGroupBox {
    Q_OBJECT
public:
    struct SValues {
        int connectSeconds = 0;
        int replySeconds = 0;
        int stallSeconds = 0;
        QString caFile;
    };

    // Seconds run from minSeconds to maxSeconds; withStall shows the stall
    // deadline.
    CNetworkSettingsBox(int minSeconds, int maxSeconds, bool withStall, QWidget* parent);

    void SetValues(const SValues& values);
    SValues Values() const;
    // False, with *message set and the focus on the CA file, when a CA file
    // is named that cannot be read.
    bool Validate(QString* message);

private:
    QSpinBox* m_connect;
    QSpinBox* m_reply;
    QSpinBox* m_stall;
    QLineEdit* m_caFile;
};

}  // namespace tabellan
