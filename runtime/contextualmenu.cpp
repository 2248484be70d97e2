// A text field's contextual menu: the program's MouseDown and
// ConstructContextualMenu decide what pops up.

#include "private/contextualmenu.h"

#include "controls.h"
#include "exceptions.h"
#include "handlers.h"
#include "menu.h"
#include "private/textfield.h"

namespace corvanta {

void ShowContextualMenu(const std::shared_ptr<TextField>& field, std::int64_t x, std::int64_t y, bool fromKeyboard)
{
    // The key stands for a contextual click there, MouseDown first, as with
    // the mouse.
    if (fromKeyboard && RaiseContextualMouseDown(field, x, y))
        return;
    if (!field->ConstructContextualMenu)
        return;
    std::shared_ptr<MenuItem> base;
    const bool show = CallWithExceptionHandling([&] {
        base = std::make_shared<MenuItem>();
        base->Constructor();
        return field->ConstructContextualMenu(field, base, x, y);
    });
    if (!show || !base || base->Count() == 0)
        return;
    // PopUp carries out the framework's own command of the chosen entry.
    CallWithExceptionHandling([&] { base->PopUp(); });
}

} // namespace corvanta
