#pragma once

namespace tabellan {

// The wait cursor shown around long operations. Begin and End nest: the
// cursor shows while at least one Begin is not yet ended.
class IWaitCursor {
public:
    virtual ~IWaitCursor() = default;
    virtual void Begin() = 0;
    virtual void End() = 0;
};

// The desktop implementation: the application's override cursor.
class CQtWaitCursor : public IWaitCursor {
public:
    void Begin() override;
    void End() override;

private:
    int m_depth = 0;
};

// Test double: counts the calls and the current depth.
class CWaitCursorDouble : public IWaitCursor {
public:
    void Begin() override {
        ++m_depth;
        ++m_begins;
    }
    void End() override {
        if (m_depth > 0)
            --m_depth;
    }
    int Depth() const { return m_depth; }
    int BeginCount() const { return m_begins; }

private:
    int m_depth = 0;
    int m_begins = 0;
};

// Shows the installed wait cursor (CPlatformServices::Current().WaitCursor()) for the
// lifetime of the object. End() ends it early; the destructor then does
// nothing.
class CWaitCursorScope {
public:
    CWaitCursorScope();
    ~CWaitCursorScope();
    void End();
    CWaitCursorScope(const CWaitCursorScope&) = delete;
    CWaitCursorScope& operator=(const CWaitCursorScope&) = delete;

private:
    bool m_active = true;
};

}  // namespace tabellan
