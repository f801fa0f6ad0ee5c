/*
 * Edits three timeouts and a CA file path as one group of settings. SetValues() fills the controls
 * and Values() reads them back; nothing is stored here. Validate() checks only the path, since the
 * spin boxes keep the seconds in range by themselves.
 */
#include "widgets/network_settings_box.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace tabellan {

namespace {

QSpinBox* MakeSeconds(const char* name, int minSeconds, int maxSeconds, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minSeconds, maxSeconds);
    box->setSuffix(CNetworkSettingsBox::tr(" s"));
    return box;
}

}  // namespace

CNetworkSettingsBox::CNetworkSettingsBox(int minSeconds, int maxSeconds, bool withStall,
                                         QWidget* parent)
    : QGroupBox(tr("Network"), parent),
      m_connect(MakeSeconds("ConnectTimeout", minSeconds, maxSeconds, this)),
      m_reply(MakeSeconds("ReplyTimeout", minSeconds, maxSeconds, this)),
      m_stall(MakeSeconds("StallTimeout", minSeconds, maxSeconds, this)),
      m_caFile(new QLineEdit(this)) {
    auto* form = new QFormLayout(this);
    form->addRow(tr("Connect within:"), m_connect);
    form->addRow(tr("Answer within:"), m_reply);
    form->addRow(tr("Download stalls after:"), m_stall);
    // The label is a separate widget and must be hidden too. A hidden stall box still holds its
    // value, so Values() returns what SetValues() put in.
    m_stall->setVisible(withStall);
    form->labelForField(m_stall)->setVisible(withStall);
    m_caFile->setObjectName(QStringLiteral("CaFile"));
    m_caFile->setPlaceholderText(tr("System certificates"));
    m_caFile->setAccessibleName(tr("CA file"));
    auto* browse = new QPushButton(tr("Browse..."), this);
    browse->setObjectName(QStringLiteral("CaFileBrowse"));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_caFile, 1);
    row->addWidget(browse);
    form->addRow(tr("CA file:"), row);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString file = QFileDialog::getOpenFileName(
            this, tr("CA file"), m_caFile->text(), tr("Certificates (*.pem *.crt);;All files (*)"));
        // A cancelled dialog returns an empty name, which must not wipe the path already entered.
        if (!file.isEmpty())
            m_caFile->setText(file);
    });
}

void CNetworkSettingsBox::SetValues(const SValues& values) {
    // A spin box clamps what it is given: with a range of 5 to 60, a stored 90 reads back as 60.
    m_connect->setValue(values.connectSeconds);
    m_reply->setValue(values.replySeconds);
    m_stall->setValue(values.stallSeconds);
    m_caFile->setText(values.caFile);
}

CNetworkSettingsBox::SValues CNetworkSettingsBox::Values() const {
    // The order must follow the fields of SValues: three of them are plain ints, so a swap would
    // still compile.
    return {m_connect->value(), m_reply->value(), m_stall->value(), m_caFile->text().trimmed()};
}

bool CNetworkSettingsBox::Validate(QString* message) {
    const QString file = m_caFile->text().trimmed();
    // An empty path is accepted and means the system's certificates. isFile() is needed because a
    // folder can be readable as well. The path is trimmed as in Values(), so the text checked is
    // the text returned.
    if (file.isEmpty() || (QFileInfo(file).isFile() && QFileInfo(file).isReadable()))
        return true;
    if (message)
        *message = tr("The CA file \"%1\" cannot be read.").arg(file);
    m_caFile->setFocus();
    m_caFile->selectAll();
    return false;
}

}  // namespace tabellan
