#pragma once

namespace corvanta {

// Wires the framework into the Qt application once it exists, as Qt wires
// its own when QApplication starts: the key filter that gives the menus
// their keys, the tracking of the widget the keys work in, the text fields'
// contextual menus, MenuItem::PopUp's hooks and the accessibility of the
// framework's widgets. The runtime calls it as it starts; later calls for the
// same application do nothing.
void WireFramework();

// Has MenuItem::PopUp show its menus as pop-up menus, the framework's
// enabling pass before and its own Edit commands on the field it pops up
// over after. Part of WireFramework.
void InstallPopUpMenus();

} // namespace corvanta
