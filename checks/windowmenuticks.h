#pragma once

#include "menu.h"

#include <memory>

namespace corvanta::checkwindow {

// The Window menu ticks the series of the front window: its first item when a
// first-series window is in front, its second for a second-series one, none
// for any other window. The two items are addressed by position, First's
// first. Kept apart from the windows' shared template, which knows neither.
void TickFrontSeries(const std::shared_ptr<MenuItem>& windowMenu);

} // namespace corvanta::checkwindow
