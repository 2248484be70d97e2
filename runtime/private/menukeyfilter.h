#pragma once

namespace corvanta {

// Lets the menus answer in every window: the keys that menu items answer go
// to the items, never to the control that has the focus; F10 and a title's
// Alt+letter open a menu of a drawn bar as a click on the title does; an
// Alt+letter that no menu takes does nothing, nor does Alt alone. Part of
// the framework's wiring; only the first call installs anything.
void InstallMenuKeyFilter();

} // namespace corvanta
