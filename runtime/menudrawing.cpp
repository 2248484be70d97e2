/*
 * Draws MenuItem state onto Qt menus: the text and flags of each action or submenu, mnemonic
 * positions chosen across a whole menu, and which separators stay visible.
 */
#include "private/menudrawing.h"

#include "menu.h"
#include "private/mnemonics.h"
#include "private/qtconversions.h"
#include "private/shortcuttext.h"

#include <QAction>
#include <QMenu>

namespace corvanta {

QString PlainMenuText(const MenuItem& item) { return ShownMenuText(toQString(item.Text()), -1); }

void ApplyMenuItemProperties(QAction* action, QMenu* menu, const MenuItem& item, const QString& text)
{
    if (menu) {
        menu->setTitle(text);
    } else {
        action->setSeparator(item.IsSeparator());
        // Some styles draw a separator's text as a section title.
        action->setText(item.IsSeparator() ? QString() : text);
        action->setShortcut(KeySequenceOf(item.KeyboardShortcut()));
        // Only a checked item is checkable, so unchecked entries draw no
        // empty check box.
        action->setCheckable(item.Checked());
        action->setChecked(item.Checked());
        // On macOS Qt moves Quit and application-specific items into the application menu; NoRole
        // keeps every other item where it is.
        if (dynamic_cast<const QuitMenuItem*>(&item))
            action->setMenuRole(QAction::QuitRole);
        else if (dynamic_cast<const AppleMenuItem*>(&item))
            action->setMenuRole(QAction::ApplicationSpecificRole);
        else
            action->setMenuRole(QAction::NoRole);
    }
    action->setEnabled(item.Enabled());
    action->setVisible(item.Visible());
}

void ShowDrawnSeparators(const std::vector<std::pair<QAction*, bool>>& entries)
{
    // The first shown separator after a shown entry waits, and the next shown entry reveals it, so
    // leading, trailing and doubled separators stay hidden. With A, sep1, sep2 and B all shown,
    // only sep1 appears.
    QAction* waiting = nullptr;
    bool entryBefore = false;
    for (const auto& [action, shown] : entries) {
        if (action->isSeparator()) {
            action->setVisible(false);
            if (shown && entryBefore && !waiting)
                waiting = action;
        } else if (shown) {
            if (waiting)
                waiting->setVisible(true);
            waiting = nullptr;
            entryBefore = true;
        }
    }
}

std::vector<QString> ShownMenuTexts(const std::vector<std::shared_ptr<MenuItem>>& items)
{
    std::vector<QString> texts;
    // Hidden items and separators get empty text, so they claim no mnemonic but keep their slot,
    // and positions[i] still matches items[i].
    for (const auto& item : items)
        texts.push_back(item->Visible() && !item->IsSeparator() ? toQString(item->Text()) : QString());
    const std::vector<int> positions = MnemonicPositions(texts);
    std::vector<QString> shown;
    for (std::size_t i = 0; i < items.size(); ++i)
        shown.push_back(ShownMenuText(toQString(items[i]->Text()), positions[i]));
    return shown;
}

} // namespace corvanta
