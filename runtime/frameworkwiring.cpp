/*
 * Hooks the framework into the running QApplication: the menu key filter, focus following, the
 * text field's contextual menu, the pop-up menu hooks and accessibility. WireFramework does this
 * once per application object. InstallPopUpMenus gives pop-ups three things: enabling of their
 * Edit items, a place to appear, and a performer tied to the field that was the edit target when
 * the performer was made.
 */
#include "private/frameworkwiring.h"

#include "controls.h"
#include "menu.h"
#include "private/accessibility.h"
#include "private/contextualmenu.h"
#include "private/menucommands.h"
#include "private/menuhooks.h"
#include "private/menukeyfilter.h"
#include "private/menupopups.h"
#include "private/textfield.h"
#include "private/workingfocus.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace corvanta {

void InstallPopUpMenus()
{
    SetPopUpHooks({
        .enable = [](MenuItem& menu) { AutoEnableItems(menu); },
        .show =
            [](const MenuItem& menu) {
                // A contextual menu asked for from the keyboard pops up at
                // the caret; any other at the pointer.
                const std::shared_ptr<TextField> field = EditTargetField();
                return ShowPopUpMenu(menu, field ? ContextualMenuPlace(*field) : std::nullopt);
            },
        .perform =
            [] {
                // The field the menu pops up over.
                return [field = EditTargetField()](const MenuItem& chosen) { EditField(field, chosen.Name()); };
            },
    });
}

void WireFramework()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // A QPointer goes null when its application is destroyed, so a new QApplication is wired
    // again, while repeated calls on the same one return early.
    static QPointer<QApplication> wired;
    if (!app || wired == app)
        return;
    wired = app;
    InstallMenuKeyFilter();
    QObject::connect(app, &QApplication::focusChanged, app, [](QWidget*, QWidget* now) {
        if (now)
            FollowFocus(now);
    });
    SetContextualMenuShower(&ShowContextualMenu);
    InstallPopUpMenus();
    InstallAccessibility();
}

} // namespace corvanta
