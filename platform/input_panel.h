#pragma once

#include <Qt>

class QWidget;

namespace tabellan {

// The soft input panel (the on-screen keyboard of touch desktops and
// phones). Word completion is a per-edit hint here: turning it off sets
// Qt::ImhNoPredictiveText on the edit.
class IInputPanel {
public:
    virtual ~IInputPanel() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    // The input hints of `edit` (the panel's option flags for it).
    // REQUIRES: edit not null.
    virtual Qt::InputMethodHints Hints(const QWidget* edit) const = 0;
    // Sets them and tells the panel to re-read them.
    virtual void SetHints(QWidget* edit, Qt::InputMethodHints hints) = 0;
};

// The desktop implementation over QGuiApplication::inputMethod().
class CQtInputPanel : public IInputPanel {
public:
    void Show() override;
    void Hide() override;
    bool IsVisible() const override;
    Qt::InputMethodHints Hints(const QWidget* edit) const override;
    void SetHints(QWidget* edit, Qt::InputMethodHints hints) override;
};

// Test double: remembers whether the panel is up and counts the calls;
// hints are set on the widget itself, as the real panel does.
class CInputPanelDouble : public IInputPanel {
public:
    void Show() override {
        m_visible = true;
        ++m_shows;
    }
    void Hide() override {
        m_visible = false;
        ++m_hides;
    }
    bool IsVisible() const override { return m_visible; }
    Qt::InputMethodHints Hints(const QWidget* edit) const override;
    void SetHints(QWidget* edit, Qt::InputMethodHints hints) override;

    int ShowCount() const { return m_shows; }
    int HideCount() const { return m_hides; }
    void SetVisible(bool visible) { m_visible = visible; }
    void ResetCounts() { m_shows = m_hides = 0; }

private:
    bool m_visible = false;
    int m_shows = 0;
    int m_hides = 0;
};

}  // namespace tabellan
