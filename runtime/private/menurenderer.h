#pragma once

#include <memory>

class QMenuBar;
class QObject;
class QWidget;

namespace corvanta {

class MenuBar;

// Builds a Qt menu bar for `window` that follows the model from then on, its
// titles and entries reachable by keyboard mnemonics. The window owns the
// returned widget.
QMenuBar* CreateMenuBarWidget(const std::shared_ptr<MenuBar>& bar, QWidget* window);

// Gives `window` the shortcuts of the bar's entries without drawing the bar,
// kept in step with the model; a choice goes through ChooseMenuItem. The
// window owns the returned object; deleting it takes the shortcuts away.
QObject* AttachMenuShortcuts(const std::shared_ptr<MenuBar>& bar, QWidget* window);

} // namespace corvanta
