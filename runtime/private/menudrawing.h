#pragma once

// How a model item is drawn as a Qt action, shared by the drawn bars and the
// pop-up menus so that both show an item alike.

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace corvanta {

class MenuItem;

// The item's text as shown without a mnemonic: Qt reads "&" as a marker.
QString PlainMenuText(const MenuItem& item);

// Copies the item's properties onto its Qt action, showing `text`; `menu` is
// set when the item is drawn as a menu (a title or an entry with entries of
// its own).
void ApplyMenuItemProperties(QAction* action, QMenu* menu, const MenuItem& item, const QString& text);

// QMenu draws no separator at the top or the bottom of a menu or right after
// another, yet tells assistive technology that such a separator is showing,
// with no place on screen. So only the separators that are drawn are shown:
// each one that stands between two shown entries, once. `entries` are a
// menu's actions in order, each with whether the model shows it.
void ShowDrawnSeparators(const std::vector<std::pair<QAction*, bool>>& entries);

// The items' texts as one menu shows them, each with its mnemonic; only the
// visible ones take a letter.
std::vector<QString> ShownMenuTexts(const std::vector<std::shared_ptr<MenuItem>>& items);

} // namespace corvanta
