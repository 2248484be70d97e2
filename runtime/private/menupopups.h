#pragma once

#include <QPoint>

#include <memory>
#include <optional>

namespace corvanta {

class MenuItem;

// Shows the item's children as a menu, with the mnemonics a drawn menu of
// them shows, at `at` (global), or at the mouse pointer without one, until
// the user chooses or dismisses it; the chosen entry, or nil.
std::shared_ptr<MenuItem> ShowPopUpMenu(const MenuItem& menu, std::optional<QPoint> at);

} // namespace corvanta
