// The menu layer's hold on the keyboard. The controls know nothing of menus:
// an application-wide event filter claims the keys the items answer before
// any control sees them and opens the menus from the keyboard.

#include "private/menukeyfilter.h"

#include "exceptions.h"
#include "handlers.h"
#include "menu.h"
#include "private/editcommands.h"
#include "private/menuchoice.h"
#include "private/menucommands.h"
#include "private/shortcuttext.h"
#include "private/textfield.h"
#include "window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>

namespace corvanta {

namespace {

// The framework's window that holds the widget, or nil.
std::shared_ptr<Window> windowHolding(QWidget* widget)
{
    QWidget* top = widget->window();
    for (std::int64_t i = 0; i < Window::WindowCount(); ++i)
        if (auto window = Window::At(i); window && window->widget() == top)
            return window;
    return nullptr;
}

// The window's menu bar as drawn and shown, or nil. A bar being replaced is
// hidden until it is deleted.
QMenuBar* shownMenuBar(const Window& window)
{
    if (!window.widget())
        return nullptr;
    for (QMenuBar* bar : window.widget()->findChildren<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        if (!bar->isHidden())
            return bar;
    return nullptr;
}

// Whether a visible entry below `menu` has the key as its shortcut.
bool answers(const MenuItem& menu, const QKeySequence& keys)
{
    for (std::int64_t i = 0; i < menu.Count(); ++i) {
        const auto child = menu.Item(i);
        if (!child)
            continue;
        if (child->Count() > 0) {
            if (answers(*child, keys))
                return true;
        } else if (child->Visible() && !child->IsSeparator() && KeySequenceOf(child->KeyboardShortcut()) == keys) {
            return true;
        }
    }
    return false;
}

// The bar whose items answer keys in the window, or nil. A bar of the
// window's own that is not shown answers nothing: Qt fires no shortcut of it.
std::shared_ptr<MenuBar> answeringBar(const std::shared_ptr<Window>& window)
{
    if (window->MenuBar() && !shownMenuBar(*window))
        return nullptr;
    return MenuBarInEffect(window);
}

// Whether a visible item of the bar in effect for the window has this key as
// its shortcut.
bool menuAnswers(const std::shared_ptr<Window>& window, const QKeyEvent& key)
{
    if (key.key() == 0 || key.key() == Qt::Key_unknown)
        return false;
    const std::shared_ptr<MenuBar> bar = answeringBar(window);
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    return bar && answers(*bar, pressed);
}

// A text field's other key for an Edit command (Shift+Insert is Paste, as
// Ctrl+V is) goes through the bar's visible item of that command, as its own
// shortcut would: the program hears of it, and a disabled item does nothing.
// Without such an item the key is left to the field. True when taken.
bool editKeyThroughItem(const std::shared_ptr<Window>& window, const QKeyEvent& key)
{
    const std::optional<EditCommand> command = StandardEditKey(key);
    if (!command || !EditTargetField())
        return false;
    const std::shared_ptr<MenuBar> bar = answeringBar(window);
    const std::shared_ptr<MenuItem> item = bar ? bar->Lookup(EditItemName(*command)) : nullptr;
    if (!item || !item->Visible())
        return false;
    CallWithExceptionHandling([&item] {
        RaiseEnableMenuItems();
        ChooseMenuItemAfterPass(item);
    });
    return true;
}

// Alt (or Alt+Shift) with a letter: a menu's mnemonic, or nothing. On macOS
// Option with a letter types a character instead.
bool isAltLetter(const QKeyEvent& key)
{
#ifdef Q_OS_MACOS
    (void)key;
    return false;
#else
    if ((key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::AltModifier)
        return false;
    const QString text = key.text();
    return (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) || (text.size() == 1 && text.at(0).isLetter());
#endif
}

bool opens(const QAction* title) { return title->menu() && title->isVisible() && title->isEnabled(); }

// A menu opened from the keyboard opens as a click on its title opens it. Qt's
// own keyboard opening moves the focus to the bar: the field behind it loses
// its selection, and the Edit items the field they act on.
void openAsAClickDoes(QMenuBar* bar, QAction* title) { bar->setActiveAction(title); }

// F10 opens the first menu of the bar, as on GNOME and KDE.
bool openFirstMenu(const Window& window)
{
    QMenuBar* bar = shownMenuBar(window);
    if (!bar)
        return false;
    for (QAction* title : bar->actions()) {
        if (!opens(title))
            continue;
        openAsAClickDoes(bar, title);
        return true;
    }
    return false;
}

// The title of the window's drawn bar whose letter the key is (Alt and the
// letter), or nil.
QAction* titleOfLetter(const Window& window, const QKeyEvent& key)
{
    QMenuBar* bar = shownMenuBar(window);
    if (!bar || !isAltLetter(key) || (key.modifiers() & Qt::ShiftModifier))
        return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key.key())));
    for (QAction* title : bar->actions())
        if (opens(title) && QKeySequence::mnemonic(title->text()) == pressed)
            return title;
    return nullptr;
}

// Alt (or Meta) pressed alone. Qt's bar takes it, where the style asks for
// it (SH_MenuBar_AltKeyNavigation), as the Windows way into the bar: the bar
// takes the focus and the keys that follow. On a Linux desktop it opens
// nothing; Alt with a title's letter and F10 open the menus.
bool isLoneAlt(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers others = key.modifiers() & ~(Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier);
    return (key.key() == Qt::Key_Alt || key.key() == Qt::Key_Meta) && others == Qt::NoModifier;
}

class MenuKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return false;
        const std::shared_ptr<Window> window = windowHolding(widget);
        if (!window)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Kept from the window, where the bar listens for it; a bar that
        // already holds the keyboard lets it go at Alt, as Qt has it.
        if (isLoneAlt(*key) && !qobject_cast<QMenuBar*>(widget)) {
            key->accept();
            return true;
        }
        return type == QEvent::ShortcutOverride ? claimShortcut(window, widget, *key) : takeKeyPress(window, *key);
    }

private:
    // A key that an item answers is not overridden by the control (a text
    // field overrides the standard Edit keys): it goes to the item's shortcut.
    // Before Qt looks the key up, the whole enabling pass runs, the program's
    // part included, as Qt never fires the shortcut of an action that is
    // disabled at that moment. Qt documents that this event comes first; the
    // entry the key then fires is carried out without a second pass.
    static bool claimShortcut(const std::shared_ptr<Window>& window, QWidget* widget, QKeyEvent& key)
    {
        // Qt sends the event to the window's focus widget first, then on to
        // its parents: the pass runs once.
        QWidget* first = widget->window()->focusWidget();
        if (widget != (first ? first : widget->window()))
            return false;
        // Only for a key some item answers: the pass asks the clipboard, which
        // may mean a round trip to another program.
        if (menuAnswers(window, key)) {
            CallWithExceptionHandling([] { RaiseEnableMenuItems(); });
            key.ignore();
            return true;
        }
        // A title's letter is kept from Qt's bar, to open the menu when the
        // key comes.
        if (titleOfLetter(*window, key)) {
            key.accept();
            return true;
        }
        return false;
    }

    static bool takeKeyPress(const std::shared_ptr<Window>& window, QKeyEvent& key)
    {
        // An item's key whose shortcut did not fire belongs to a disabled
        // item: it does nothing, also in a text field.
        bool taken = menuAnswers(window, key) || editKeyThroughItem(window, key);
        if (!taken && key.key() == Qt::Key_F10 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            taken = openFirstMenu(*window);
        if (QAction* title = taken ? nullptr : titleOfLetter(*window, key)) {
            openAsAClickDoes(shownMenuBar(*window), title);
            taken = true;
        }
        // A mnemonic that no menu took: no pop-up's row picked by its letter,
        // no letter typed into a field.
        if (!taken)
            taken = isAltLetter(key);
        if (taken)
            key.accept();
        return taken;
    }
};

} // namespace

void InstallMenuKeyFilter()
{
    static QPointer<MenuKeyFilter> filter;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new MenuKeyFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace corvanta
