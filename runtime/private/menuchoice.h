#pragma once

#include <memory>

namespace corvanta {

class MenuItem;

// Carries out the item as ChooseMenuItem does, without the enabling pass
// first: for a key whose pass ran before Qt looked the key up.
void ChooseMenuItemAfterPass(const std::shared_ptr<MenuItem>& item);

} // namespace corvanta
