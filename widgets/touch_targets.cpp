#include "widgets/touch_targets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include "widgets/spin_control.h"

namespace tabellan {

namespace {

// The style of lists, tab bars and menus on a phone: the application's
// own, with item rows, the titles of lists that sort when tapped, tabs and
// menu items at least a touch target high. Views with the standard
// delegates, headers, tab bars, menu bars and menus ask their style for
// those heights (and draw their texts in the middle of them).
class CTouchRowStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (IsTapped(type, option, widget))
            s.setHeight(qMax(s.height(), CTouchTargets::kMinHeight));
        return s;
    }

private:
    static bool IsTapped(ContentsType type, const QStyleOption* option, const QWidget* widget) {
        switch (type) {
            case CT_ItemViewItem:
            case CT_TabBarTab:
            case CT_MenuBarItem:
                return true;
            case CT_HeaderSection: {
                // Titles only show what a column holds, unless a tap sorts.
                const auto* header = qobject_cast<const QHeaderView*>(widget);
                return header && header->sectionsClickable();
            }
            case CT_MenuItem: {
                const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
                return item && item->menuItemType != QStyleOptionMenuItem::Separator;
            }
            default:
                return false;
        }
    }
};

QStyle* RowStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new CTouchRowStyle;
        style->setParent(qApp);
    }
    return style;
}

void RaiseHeight(QWidget* w) {
    if (w->maximumHeight() < CTouchTargets::kMinHeight)
        w->setMaximumHeight(CTouchTargets::kMinHeight);
    if (w->minimumHeight() < CTouchTargets::kMinHeight)
        w->setMinimumHeight(CTouchTargets::kMinHeight);
}

void RaiseWidth(QWidget* w) {
    if (w->maximumWidth() < CTouchTargets::kMinHeight)
        w->setMaximumWidth(CTouchTargets::kMinHeight);
    if (w->minimumWidth() < CTouchTargets::kMinHeight)
        w->setMinimumWidth(CTouchTargets::kMinHeight);
}

void SetRowStyle(QWidget* w) {
    if (w->style() != RowStyle())
        w->setStyle(RowStyle());
}

// Parts of compound controls (a combo box's edit, a spin box's edit, a tab
// bar's scroll buttons, an editor open in a list) follow their owner.
bool IsPart(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return false;
    if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent) ||
        qobject_cast<const QTabBar*>(parent) || qobject_cast<const QScrollBar*>(parent) ||
        qobject_cast<const CSpinControl*>(parent))
        return true;
    const QWidget* view = parent->parentWidget();
    return view && qobject_cast<const QAbstractItemView*>(view) &&
           static_cast<const QAbstractItemView*>(view)->viewport() == parent;
}

bool IsTarget(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w))
        return true;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const CSpinControl*>(w);
}

}  // namespace

bool CTouchTargets::IsPhoneArea(const QRect& available) {
    return available.width() < kPhoneWidthLimit;
}

bool CTouchTargets::IsPhoneScreen(const QScreen* screen) {
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen && IsPhoneArea(screen->availableGeometry());
}

bool CTouchTargets::OnPhone(const QWidget* widget) {
    return IsPhoneScreen(widget ? widget->screen() : nullptr);
}

void CTouchTargets::Apply(QWidget* root) {
    if (!root)
        return;
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    const QWidget* window = root->window();
    for (QWidget* w : widgets) {
        // A menu bar's menus are windows of their own, opened from it.
        if (auto* bar = qobject_cast<QMenuBar*>(w); bar && bar->window() == window) {
            SetRowStyle(bar);
            for (QMenu* menu : bar->findChildren<QMenu*>())
                SetRowStyle(menu);
            continue;
        }
        // Popups (a picker's calendar) are windows of their own.
        if (w->window() != window || IsPart(w))
            continue;
        if (auto* table = qobject_cast<QTableView*>(w)) {
            QHeaderView* rows = table->verticalHeader();
            rows->setMinimumSectionSize(qMax(rows->minimumSectionSize(), kMinHeight));
            if (rows->defaultSectionSize() < kMinHeight)
                rows->setDefaultSectionSize(kMinHeight);
        } else if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTabBar*>(w)) {
            SetRowStyle(w);
        } else if (IsTarget(w)) {
            RaiseHeight(w);
            // A tool bar's buttons show a picture alone: square targets.
            if (qobject_cast<QToolButton*>(w) && qobject_cast<QToolBar*>(w->parentWidget()))
                RaiseWidth(w);
        }
    }
    // Deepest first: a container of a fixed height (the content of a
    // scrolling page) grows to what its taller controls need.
    for (auto it = widgets.crbegin(); it != widgets.crend(); ++it) {
        QWidget* w = *it;
        QLayout* layout = w->layout();
        if (!layout || w->minimumHeight() != w->maximumHeight() || w->window() != window)
            continue;
        layout->invalidate();
        const int need = layout->totalMinimumSize().height();
        if (need > w->maximumHeight())
            w->setFixedHeight(need);
    }
}

}  // namespace tabellan
