// Pop-up menus: a model menu shown once, at a place, for one choice.

#include "private/menupopups.h"

#include "menu.h"
#include "private/menudrawing.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include <map>
#include <vector>

namespace corvanta {

namespace {

// Fills a pop-up menu from the item's children, with the mnemonics a drawn
// menu of the same entries shows, remembering which action stands for which
// item.
void fillPopUp(QMenu* menu, const MenuItem& item, std::map<QAction*, std::weak_ptr<MenuItem>>& actions)
{
    std::vector<std::shared_ptr<MenuItem>> children;
    for (std::int64_t i = 0; i < item.Count(); ++i)
        if (auto child = item.Item(i))
            children.push_back(std::move(child));
    const std::vector<QString> shown = ShownMenuTexts(children);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::shared_ptr<MenuItem>& child = children[i];
        if (child->Count() > 0) {
            auto* sub = new QMenu(menu);
            ApplyMenuItemProperties(sub->menuAction(), sub, *child, shown[i]);
            menu->addAction(sub->menuAction());
            fillPopUp(sub, *child, actions);
        } else {
            auto* action = new QAction(menu);
            ApplyMenuItemProperties(action, nullptr, *child, shown[i]);
            menu->addAction(action);
            actions[action] = child;
        }
    }
    std::vector<std::pair<QAction*, bool>> entries;
    for (QAction* action : menu->actions())
        entries.emplace_back(action, action->isVisible());
    ShowDrawnSeparators(entries);
}

} // namespace

std::shared_ptr<MenuItem> ShowPopUpMenu(const MenuItem& item, std::optional<QPoint> at)
{
    QMenu menu;
    std::map<QAction*, std::weak_ptr<MenuItem>> actions;
    fillPopUp(&menu, item, actions);
    QAction* action = menu.exec(at.value_or(QCursor::pos()));
    auto it = actions.find(action);
    return it == actions.end() ? nullptr : it->second.lock();
}

} // namespace corvanta
