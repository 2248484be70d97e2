#pragma once

#include <cstdint>
#include <memory>

namespace corvanta {

class TextField;

// A text field's contextual menu at a point in the field: builds the base
// menu, lets the field's ConstructContextualMenu fill it and pops it up; the
// chosen entry's own command is carried out. Asked for from the keyboard,
// the field's MouseDown first gets a contextual click at that point, as a
// right click gives it. The fields' contextual menu shower.
void ShowContextualMenu(const std::shared_ptr<TextField>& field, std::int64_t x, std::int64_t y, bool fromKeyboard);

} // namespace corvanta
