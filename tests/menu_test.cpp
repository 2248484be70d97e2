/*
 * Tests the menu model and its Qt rendering with GoogleTest. The model is a tree of MenuItem
 * objects, built by item and sampleBar, that can be searched, moved, cloned and closed, and that
 * tells each change to listeners registered through AddMenuItemListener. The MenuUiTest fixture
 * shares one MenuBar between two TestWindow instances. The rendering tests then read each window's
 * QMenuBar back through menuBarOf, topMenu, actionNamed and describe, to check that model changes
 * reach both windows. The choice tests drive ChooseMenuItem, QAction triggers and key clicks, and
 * record in the shared log the order of the enable event and the handlers. The pop-up tests
 * replace the user with a chooser, with hooks, or with timed key presses.
 */
#include "application.h"
#include "case_names.h"
#include "controls.h"
#include "exceptions.h"
#include "handlers.h"
#include "menu.h"
#include "menu_text.h"
#include "private/menuhooks.h"
#include "private/frameworkwiring.h"
#include "private/menurenderer.h"
#include "runtime.h"
#include "ui_fixture.h"
#include "window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace corvanta;

namespace {

// A menu item made the way the program makes them.
template <class T = MenuItem>
std::shared_ptr<T> item(const std::string& name, const std::string& text, const std::string& shortcut = "")
{
    // Constructor() is called right after make_shared and before any setter, the same two-step
    // creation that sampleBar and the fixtures use.
    auto i = std::make_shared<T>();
    i->Constructor();
    i->SetName(name);
    i->SetText(text);
    // An empty shortcut is the default and gives the item no key; the shortcut cases expect empty
    // text to give an empty Qt key sequence.
    i->SetKeyboardShortcut(shortcut);
    return i;
}

// File: Close, -, More (Deep, Dup), Quit;  Edit: Dup, SelectAll;  Help: About.
// "Dup" sits deep in File and directly in Edit, so a breadth-first search
// would find the wrong one.
std::shared_ptr<MenuBar> sampleBar()
{
    // The bar has its own name, "Bar", so the lookup test can check that Lookup never returns the
    // item it is called on.
    auto bar = std::make_shared<MenuBar>();
    bar->Constructor();
    bar->SetName("Bar");
    // The order of the Append calls fixes the child order that childNames and describe assert
    // later, for example File, Edit, Help in the bar.
    auto file = item("FileMenu", "File");
    bar->Append(file);
    file->Append(item("FileClose", "Close", "Cmd+W"));
    // The text "-" makes this item a separator; its name still lets tests find it and close it.
    file->Append(item("FileSep", "-"));
    auto more = item("FileMore", "More");
    file->Append(more);
    more->Append(item("Deep", "Deep item", "Cmd+Shift+D"));
    more->Append(item("Dup", "Deep duplicate"));
    // Quit is a QuitMenuItem, so choosing it quits unless an application handler returns true; the
    // quit test counts this through Runtime::QuitCount.
    file->Append(item<QuitMenuItem>("FileQuit", "Quit", "Cmd+Q"));
    auto edit = item("EditMenu", "Edit");
    bar->Append(edit);
    edit->Append(item("Dup", "Shallow duplicate"));
    edit->Append(item("EditSelectAll", "Select all", "Cmd+A"));
    auto help = item("HelpMenu", "Help");
    bar->Append(help);
    // This AppleMenuItem is named FileInfo although it sits under Help. The clone test checks that
    // its class survives copying, and the no-windows test handles it by this name.
    help->Append(item<AppleMenuItem>("FileInfo", "About"));
    return bar;
}

// Collects the names of the direct children in index order, through Count and the zero-based Item.
// Used to compare menus after moves, closes and clones.
std::vector<std::string> childNames(const std::shared_ptr<MenuItem>& menu)
{
    std::vector<std::string> names;
    for (std::int64_t i = 0; i < menu->Count(); ++i)
        names.push_back(menu->Item(i)->Name());
    return names;
}

// --- the model ----------------------------------------------------------

TEST(MenuModel, LookupSearchesDepthFirstInOrderBelowTheItem)
{
    auto bar = sampleBar();
    // Deep is two levels below the bar, under FileMenu and then FileMore, so reaching it needs a
    // search of the whole subtree.
    auto deep = bar->Lookup("Deep");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->Text(), "Deep item");
    EXPECT_EQ(deep->Parent(), bar->Lookup("FileMore"));
    // The deep duplicate in the first menu comes before the shallow one in the second.
    EXPECT_EQ(bar->Lookup("Dup")->Text(), "Deep duplicate");
    // Starting the search at EditMenu limits it to that subtree, so the shallow duplicate is the
    // one found.
    EXPECT_EQ(bar->Lookup("EditMenu")->Lookup("Dup")->Text(), "Shallow duplicate");
    // Only items below the receiver count.
    EXPECT_EQ(bar->Lookup("Bar"), nullptr);
    // HelpMenu's subtree holds only FileInfo, so a name from File's subtree is not found from
    // there.
    EXPECT_EQ(bar->Lookup("HelpMenu")->Lookup("Deep"), nullptr);
    EXPECT_EQ(bar->Lookup("Nothing"), nullptr);
    // An empty name matches nothing.
    EXPECT_EQ(bar->Lookup(""), nullptr);
}

TEST(MenuModel, ChildFindsOnlyDirectChildren)
{
    auto bar = sampleBar();
    // Child looks only one level down: FileClose is a grandchild of the bar, so Child gives
    // nullptr for it where Lookup would find it.
    EXPECT_EQ(bar->Child("EditMenu")->Text(), "Edit");
    EXPECT_EQ(bar->Child("FileClose"), nullptr);
    auto file = bar->Child("FileMenu");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Child("FileClose")->Text(), "Close");
    EXPECT_EQ(file->Child("Deep"), nullptr);
    EXPECT_EQ(file->Child("FileMore")->Child("Deep")->Text(), "Deep item");
}

TEST(MenuModel, ItemCountsFromZeroAndGivesNilOutOfRange)
{
    auto file = sampleBar()->Child("FileMenu");
    // File has four direct children: Close, Sep, More and Quit. The two items under More are not
    // counted.
    ASSERT_EQ(file->Count(), 4);
    EXPECT_EQ(file->Item(0)->Name(), "FileClose");
    EXPECT_EQ(file->Item(1)->Name(), "FileSep");
    EXPECT_EQ(file->Item(3)->Name(), "FileQuit");
    // Index 4 is one past the end. Indexes at or past Count, and negative ones, including the
    // int64 extremes, give nullptr rather than throwing.
    EXPECT_EQ(file->Item(4), nullptr);
    EXPECT_EQ(file->Item(-1), nullptr);
    EXPECT_EQ(file->Item(INT64_MAX), nullptr);
    EXPECT_EQ(file->Item(INT64_MIN), nullptr);
    auto leaf = file->Item(0);
    // A leaf reports zero children, and Item(0) on it is nullptr.
    EXPECT_EQ(leaf->Count(), 0);
    EXPECT_EQ(leaf->Item(0), nullptr);
}

TEST(MenuModel, NewItemDefaultsAndSeparator)
{
    auto i = std::make_shared<MenuItem>();
    i->Constructor();
    EXPECT_TRUE(i->Visible());
    EXPECT_TRUE(i->Enabled());
    EXPECT_FALSE(i->Checked());
    EXPECT_EQ(i->KeyboardShortcut(), "");
    EXPECT_EQ(i->Parent(), nullptr);
    EXPECT_FALSE(i->IsSeparator());
    // Only the exact text "-" marks a separator: "--" is an ordinary entry, and changing the text
    // back switches the flag off again.
    i->SetText("-");
    EXPECT_TRUE(i->IsSeparator());
    i->SetText("--");
    EXPECT_FALSE(i->IsSeparator());
}

TEST(MenuModel, AppendAddsAtTheEndAndMovesAnItemFromItsOldMenu)
{
    auto bar = sampleBar();
    auto file = bar->Child("FileMenu");
    auto edit = bar->Child("EditMenu");
    auto close = file->Child("FileClose");

    // Appending an item that already has a parent first takes it out of that parent. Close leaves
    // File, and its Parent becomes Edit.
    edit->Append(close);
    EXPECT_EQ(childNames(file), (std::vector<std::string>{"FileSep", "FileMore", "FileQuit"}));
    EXPECT_EQ(childNames(edit), (std::vector<std::string>{"Dup", "EditSelectAll", "FileClose"}));
    EXPECT_EQ(close->Parent(), edit);

    // Appending to its own menu moves it to the end, without a duplicate.
    edit->Append(edit->Item(0));
    EXPECT_EQ(childNames(edit), (std::vector<std::string>{"EditSelectAll", "FileClose", "Dup"}));
}

TEST(MenuModel, AppendRefusesNilAndCycles)
{
    auto bar = sampleBar();
    auto file = bar->Child("FileMenu");
    // Append throws NilObjectException for a null item, and RuntimeException when the item is the
    // receiver or one of its ancestors, because that would make the tree a cycle.
    EXPECT_THROW(file->Append(nullptr), NilObjectException);
    EXPECT_THROW(file->Append(file), RuntimeException);
    // Deep is a descendant of File, so appending File under Deep would put File inside itself.
    EXPECT_THROW(file->Lookup("Deep")->Append(file), RuntimeException);
    // The bar is File's parent and so an ancestor of FileMore.
    EXPECT_THROW(file->Child("FileMore")->Append(bar), RuntimeException);
    // Nothing moved.
    EXPECT_EQ(file->Parent(), bar);
    EXPECT_EQ(bar->Count(), 3);
    EXPECT_EQ(file->Count(), 4);
}

TEST(MenuModel, CloneIsADeepIndependentCopyOfTheSameClasses)
{
    auto bar = sampleBar();
    auto file = bar->Child("FileMenu");
    // Checked, enabled and visible are set away from their defaults first, so the per-child
    // comparisons show that the flags are copied and not just left at their defaults.
    file->Lookup("FileClose")->SetChecked(true);
    file->Lookup("FileQuit")->SetEnabled(false);
    file->Lookup("FileSep")->SetVisible(false);

    // Clone copies the whole subtree. The copy has no parent, and the parent of each copied child
    // is the copied menu.
    auto copy = file->Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, file);
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_EQ(copy->Name(), "FileMenu");
    EXPECT_EQ(copy->Text(), "File");
    ASSERT_EQ(childNames(copy), childNames(file));
    for (std::int64_t i = 0; i < file->Count(); ++i) {
        SCOPED_TRACE(file->Item(i)->Name());
        EXPECT_NE(copy->Item(i), file->Item(i));
        EXPECT_EQ(copy->Item(i)->Parent(), copy);
        // Comparing className checks that each copy keeps its subclass, for example that Quit
        // stays a QuitMenuItem instead of becoming a plain MenuItem.
        EXPECT_STREQ(copy->Item(i)->className(), file->Item(i)->className());
        EXPECT_EQ(copy->Item(i)->Text(), file->Item(i)->Text());
        EXPECT_EQ(copy->Item(i)->KeyboardShortcut(), file->Item(i)->KeyboardShortcut());
        EXPECT_EQ(copy->Item(i)->Checked(), file->Item(i)->Checked());
        EXPECT_EQ(copy->Item(i)->Enabled(), file->Item(i)->Enabled());
        EXPECT_EQ(copy->Item(i)->Visible(), file->Item(i)->Visible());
        EXPECT_EQ(copy->Item(i)->AutoEnable(), file->Item(i)->AutoEnable());
    }
    EXPECT_TRUE(IsA<QuitMenuItem>(copy->Lookup("FileQuit")));
    EXPECT_EQ(copy->Lookup("Deep")->Text(), "Deep item");
    // Cloning Help, a menu with a single child, keeps that child's AppleMenuItem class.
    EXPECT_TRUE(IsA<AppleMenuItem>(bar->Child("HelpMenu")->Clone()->Item(0)));
    // Cloning the bar gives a MenuBar, not a plain MenuItem.
    EXPECT_STREQ(bar->Clone()->className(), "MenuBar");

    // Changes to the copy stay in the copy, and the other way round.
    copy->Lookup("FileClose")->SetText("Shut");
    // Closing Deep in the copy removes only the copied Deep; the original still finds its own.
    copy->Lookup("Deep")->Close();
    copy->Append(item("Extra", "Extra"));
    file->Lookup("FileQuit")->SetText("Leave");
    EXPECT_EQ(file->Lookup("FileClose")->Text(), "Close");
    EXPECT_NE(file->Lookup("Deep"), nullptr);
    EXPECT_EQ(file->Count(), 4);
    EXPECT_EQ(copy->Lookup("FileQuit")->Text(), "Quit");
    // The copy gained Extra, so its count is 4 + 1 = 5, while the original stays at 4.
    EXPECT_EQ(copy->Count(), 5);
}

TEST(MenuModel, CloseRemovesTheItemWhichStaysUsable)
{
    auto bar = sampleBar();
    auto file = bar->Child("FileMenu");
    auto sep = file->Child("FileSep");
    // Close takes the item out of its parent. The parent loses it, its Parent becomes nullptr, and
    // lookups from the bar no longer reach it.
    sep->Close();
    EXPECT_EQ(childNames(file), (std::vector<std::string>{"FileClose", "FileMore", "FileQuit"}));
    EXPECT_EQ(sep->Parent(), nullptr);
    EXPECT_EQ(bar->Lookup("FileSep"), nullptr);
    sep->Close(); // no menu any more: nothing happens
    sep->SetText("Back");
    // The closed item keeps its name and any text set in the meantime, and it can be appended
    // again elsewhere.
    bar->Child("HelpMenu")->Append(sep);
    EXPECT_EQ(bar->Lookup("FileSep")->Parent(), bar->Child("HelpMenu"));
    EXPECT_EQ(bar->Lookup("FileSep")->Text(), "Back");
}

// --- the model's listeners ----------------------------------------------

// What a listener heard: the changed item's name and whether the items below
// it changed.
using Heard = std::vector<std::pair<std::string, bool>>;

// One parameter of the listener suite: a change applied to a fresh sample bar, and the exact list
// of notifications it must produce.
struct ChangeCase {
    const char* label;
    std::function<void(MenuBar& bar)> change;
    Heard heard;
};

// GoogleTest uses this PrintTo to show the case label in failure output.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.label; }

// Looks the item up from the bar and passes it through NotNil together with its name, so a case
// that names a missing item fails in that call.
MenuItem& named(MenuBar& bar, const char* name) { return *NotNil(bar.Lookup(name), name); }

// Each expected list names the notified item and whether its children changed. Property changes
// report the item itself with false, and structural changes report the affected menu with true.
// Setting the text an item already has reports nothing.
const ChangeCase kChanges[] = {
    {"Text", [](MenuBar& b) { named(b, "FileClose").SetText("Shut"); }, {{"FileClose", false}}},
    {"TheSameTextAgain", [](MenuBar& b) { named(b, "FileClose").SetText("Close"); }, {}},
    {"Visible", [](MenuBar& b) { named(b, "FileClose").SetVisible(false); }, {{"FileClose", false}}},
    {"Shortcut", [](MenuBar& b) { named(b, "FileClose").SetKeyboardShortcut("Cmd+K"); }, {{"FileClose", false}}},
    {"Checked", [](MenuBar& b) { named(b, "FileClose").SetChecked(true); }, {{"FileClose", false}}},
    {"Enabled", [](MenuBar& b) { named(b, "FileClose").SetEnabled(false); }, {{"FileClose", false}}},
    {"Append",
     [](MenuBar& b) {
         auto more = std::make_shared<MenuItem>();
         more->SetName("HelpMore");
         // Append reports the receiving menu, HelpMenu, with the structure flag true; moving an
         // existing item also reports, first, the menu it left.
         named(b, "HelpMenu").Append(more);
     },
     {{"HelpMenu", true}}},
    {"AppendMovesFromTheOldMenu",
     [](MenuBar& b) { named(b, "HelpMenu").Append(b.Lookup("FileClose")); },
     {{"FileMenu", true}, {"HelpMenu", true}}},
    {"Close", [](MenuBar& b) { named(b, "FileSep").Close(); }, {{"FileMenu", true}}},
};

// The model tells of its changes to whoever listens; it knows no view.
class MenuModelListeners : public ::testing::TestWithParam<ChangeCase> {
protected:
    void SetUp() override
    {
        bar = sampleBar();
        // The lambda captures this, so TearDown removes the listener through the integer handle
        // before the fixture is destroyed.
        listener = AddMenuItemListener(
            [this](const MenuItem& item, bool structure) { heard.emplace_back(item.Name(), structure); });
    }
    // The test body has already removed the listener, so this removes a handle that is no longer
    // registered.
    void TearDown() override { RemoveMenuItemListener(listener); }

    std::shared_ptr<MenuBar> bar;
    // Zero until SetUp stores the handle returned by AddMenuItemListener.
    int listener = 0;
    // Notifications in the order they arrive, as name and structure-flag pairs. They are compared
    // as a whole against the case, so an extra or a repeated call fails the test.
    Heard heard;
};

TEST_P(MenuModelListeners, EachChangeIsToldOnceToTheListeners)
{
    // The change runs on the bar made in SetUp, so each case starts from the untouched sample
    // tree.
    GetParam().change(*bar);
    EXPECT_EQ(heard, GetParam().heard);

    // Taken away, the listener hears no more.
    heard.clear();
    RemoveMenuItemListener(listener);
    // A different item changes after the removal, so any call to the removed listener would add an
    // entry.
    named(*bar, "EditSelectAll").SetText("All");
    EXPECT_EQ(heard, Heard{});
}

// Each row of kChanges becomes one test instance; the name generator is given the label member.
INSTANTIATE_TEST_SUITE_P(Changes, MenuModelListeners, ::testing::ValuesIn(kChanges), casenames::by<&ChangeCase::label>);

// A view may go while the model tells of a change (a handler closes a
// window); its listener must not be called after it was taken away.
TEST(MenuModel, AListenerTakenAwayWhileAChangeIsToldIsNotCalled)
{
    auto bar = sampleBar();
    std::vector<std::string> calls;
    int first = 0;
    int second = 0;
    // The first listener removes both itself and the second listener while a change is being told.
    // The second was added later, so it must not be reached in that same dispatch.
    first = AddMenuItemListener([&](const MenuItem&, bool) {
        calls.push_back("first");
        RemoveMenuItemListener(first);
        RemoveMenuItemListener(second);
    });
    second = AddMenuItemListener([&](const MenuItem&, bool) { calls.push_back("second"); });
    // There are two changes, and "first" appears only once, so the removed listener is not called
    // for the second change either.
    named(*bar, "FileClose").SetText("Shut");
    named(*bar, "FileClose").SetText("Close");
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
}

// --- rendering ----------------------------------------------------------

// A small window class; each test window shows the bar it is given.
class TestWindow : public Window {
public:
    // The bar is held until Layout runs; the tag names this window in the shared log.
    explicit TestWindow(std::shared_ptr<corvanta::MenuBar> bar, std::string tag = {})
        : tag(std::move(tag)), bar_(std::move(bar))
    {
    }
    const ClassRecord& classRecord() const override
    {
        // A function-local static gives one class record shared by all TestWindow instances.
        static const ClassRecord record("MenuTest.TestWindow");
        return record;
    }
    void Event_EnableMenuItems() override
    {
        // Counts and logs each enable event as "<tag>:enable", then runs onEnable. Tests use
        // onEnable to change items, or to throw, while the event is raised.
        ++enableCount;
        if (log)
            log->push_back(tag + ":enable");
        if (onEnable)
            onEnable();
    }

    std::string tag;
    int enableCount = 0;
    // Points at the fixture's log once set; while it is null, nothing is logged.
    std::vector<std::string>* log = nullptr;
    std::function<void()> onEnable;

protected:
    // Setting the bar in Layout is how both windows come to render the same model; the tests then
    // find a QMenuBar among each window widget's children.
    void Layout() override { SetMenuBar(bar_); }

private:
    std::shared_ptr<corvanta::MenuBar> bar_;
};

class TestApp : public Application {
public:
    const ClassRecord& classRecord() const override
    {
        static const ClassRecord record("MenuTest.App");
        return record;
    }
};

QMenuBar* menuBarOf(const std::shared_ptr<Window>& w)
{
    // Gives nullptr for a null window or one with no widget; otherwise the first QMenuBar found
    // below the widget.
    return w && w->widget() ? w->widget()->findChild<QMenuBar*>() : nullptr;
}

// A readable picture of a rendered menu: titles and entries, separators as
// "-", hidden ones in brackets, a check mark as a leading "*", a submenu
// as "name>".
std::string describe(QWidget* container)
{
    // The marks apply in order: text, then "*" if checked, then ">", then brackets if hidden. A
    // hidden, checked submenu entry would therefore read "[*Name>]", and File's menu as built
    // reads "Close|-|More>|Quit".
    std::string out;
    for (QAction* a : container->actions()) {
        if (!out.empty())
            out += "|";
        std::string s = a->isSeparator() ? "-" : shownText(a).toStdString();
        if (a->isChecked())
            s = "*" + s;
        // The ">" is added only inside a QMenu, so the bar's titles, which all have menus, read
        // plainly as "File|Edit|Help".
        if (a->menu() && container->inherits("QMenu"))
            s += ">";
        // Hidden entries are shown in brackets instead of being skipped, so their position can
        // still be checked.
        if (!a->isVisible())
            s = "[" + s + "]";
        out += s;
    }
    return out;
}

QMenu* topMenu(QMenuBar* bar, int index)
{
    const auto actions = bar->actions();
    // Gives nullptr when the index is past the bar's actions, and also when that action has no
    // menu.
    return index < actions.size() ? actions.at(index)->menu() : nullptr;
}

// The action of the entry with that text in a rendered menu (at any depth).
QAction* actionNamed(QWidget* container, const QString& text)
{
    // Each entry is tested before its submenu is searched, so the first match in a depth-first
    // walk wins; texts are compared as shownText gives them.
    for (QAction* a : container->actions()) {
        if (shownText(a) == text)
            return a;
        if (a->menu())
            if (QAction* found = actionNamed(a->menu(), text))
                return found;
    }
    return nullptr;
}

class MenuUiTest : public UiTest {
protected:
    void SetUp() override
    {
        // Both windows get the same MenuBar object, so each model change must show in two separate
        // QMenuBars.
        bar = sampleBar();
        first = std::make_shared<TestWindow>(bar, "first");
        first->Constructor();
        second = std::make_shared<TestWindow>(bar, "second");
        second->Constructor();
        // Both windows write to one log, so tests can check the order of enable events and
        // handlers.
        first->log = &log;
        second->log = &log;
    }
    void TearDown() override
    {
        // The pop-up chooser and the application object are set through a static and a free
        // function, so they are reset here to keep one test's settings out of the next.
        MenuItem::SetPopUpChooserForTesting(nullptr);
        RegisterAppObject(nullptr);
        UiTest::TearDown();
    }

    std::shared_ptr<TestApp> registerApp()
    {
        auto app = std::make_shared<TestApp>();
        // Registers the app so that application-level handlers are asked after the window's
        // handlers.
        RegisterAppObject(app);
        return app;
    }

    // Both windows' bars, checked to exist.
    std::vector<QMenuBar*> bars()
    {
        // EXPECT is used because GoogleTest's ASSERT macros only work in functions returning void;
        // a missing bar still fails the test, and callers that dereference the bar assert again.
        std::vector<QMenuBar*> result{menuBarOf(first), menuBarOf(second)};
        EXPECT_NE(result[0], nullptr);
        EXPECT_NE(result[1], nullptr);
        // Two distinct bars show that each window renders its own widgets for the shared model.
        EXPECT_NE(result[0], result[1]);
        return result;
    }

    static void settle()
    {
        // Runs pending events and then deletes objects queued for deferred deletion. Structural
        // changes are checked only after this, while the property-change test reads the bars right
        // after its changes.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::shared_ptr<MenuBar> bar;
    std::shared_ptr<TestWindow> first;
    std::shared_ptr<TestWindow> second;
    std::vector<std::string> log;
};

TEST_F(MenuUiTest, EveryWindowDrawsTheWholeModel)
{
    for (QMenuBar* qbar : bars()) {
        ASSERT_NE(qbar, nullptr);
        EXPECT_EQ(describe(qbar), "File|Edit|Help");
        EXPECT_EQ(describe(topMenu(qbar, 0)), "Close|-|More>|Quit");
        EXPECT_EQ(describe(topMenu(qbar, 1)), "Shallow duplicate|Select all");
        EXPECT_EQ(describe(topMenu(qbar, 2)), "About");
        QAction* more = actionNamed(topMenu(qbar, 0), "More");
        ASSERT_NE(more, nullptr);
        ASSERT_NE(more->menu(), nullptr);
        EXPECT_EQ(describe(more->menu()), "Deep item|Deep duplicate");
        // The QuitMenuItem subclass maps to Qt's QuitRole, and a plain item maps to NoRole.
        EXPECT_EQ(actionNamed(qbar, "Quit")->menuRole(), QAction::QuitRole);
        EXPECT_EQ(actionNamed(qbar, "Close")->menuRole(), QAction::NoRole);
    }
}

struct ShortcutCase {
    const char* text;
    const char* portable; // Qt's portable form; "" = no shortcut
};

class ShortcutMapping : public MenuUiTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(ShortcutMapping, ShortcutTextBecomesTheQtKeySequence)
{
    // The shortcut is set after both windows exist, so this checks that existing actions are
    // updated.
    bar->Lookup("FileClose")->SetKeyboardShortcut(GetParam().text);
    for (QMenuBar* qbar : bars()) {
        QAction* close = actionNamed(qbar, "Close");
        ASSERT_NE(close, nullptr);
        // PortableText gives names that do not depend on native key labels, so the expected
        // strings are fixed.
        EXPECT_EQ(close->shortcut().toString(QKeySequence::PortableText).toStdString(), GetParam().portable);
    }
}

// Cmd maps to Ctrl, Ctrl to Meta and Option to Alt, and lower-case text is accepted:
// "Option+Cmd+X" becomes "Ctrl+Alt+X", and "cmd+a" becomes "Ctrl+A".
constexpr ShortcutCase kShortcutCases[] = {
    {"Cmd+W", "Ctrl+W"},
    {"Cmd+Q", "Ctrl+Q"},
    {"Cmd+1", "Ctrl+1"},
    {"", ""},
    {"Cmd+Shift+Z", "Ctrl+Shift+Z"},
    {"Option+Cmd+X", "Ctrl+Alt+X"},
    {"Ctrl+K", "Meta+K"},
    {"cmd+a", "Ctrl+A"},
};

INSTANTIATE_TEST_SUITE_P(Texts, ShortcutMapping, ::testing::ValuesIn(kShortcutCases));

TEST_F(MenuUiTest, PropertyChangesShowInEveryWindowWithoutRebuilding)
{
    const auto qbars = bars();
    // The Close actions are kept in QPointers before the changes; finding the same pointers
    // afterwards shows that the actions were updated in place, not replaced.
    std::vector<QPointer<QAction>> before;
    for (QMenuBar* qbar : qbars)
        before.emplace_back(actionNamed(qbar, "Close"));

    auto close = bar->Lookup("FileClose");
    // The action is then looked up by "Shut & lock", so the ampersand is expected in the shown
    // text as typed.
    close->SetText("Shut & lock");
    // The asserts below expect checking an item to make its action checkable as well.
    close->SetChecked(true);
    close->SetEnabled(false);
    close->SetKeyboardShortcut("Cmd+K");
    // Hiding the separator changes only its visibility; describe still shows it in place, in
    // brackets.
    bar->Lookup("FileSep")->SetVisible(false);
    bar->Child("EditMenu")->SetText("Modify");

    for (std::size_t i = 0; i < qbars.size(); ++i) {
        SCOPED_TRACE(i);
        QAction* shut = actionNamed(qbars[i], "Shut & lock");
        ASSERT_NE(shut, nullptr);
        EXPECT_EQ(shut, before[i].data()); // the same action, updated in place
        EXPECT_TRUE(shut->isCheckable());
        EXPECT_TRUE(shut->isChecked());
        EXPECT_FALSE(shut->isEnabled());
        EXPECT_EQ(shut->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
        EXPECT_EQ(describe(qbars[i]), "File|Modify|Help");
        EXPECT_EQ(describe(topMenu(qbars[i], 0)), "*Shut & lock|[-]|More>|Quit");
    }

    close->SetChecked(false);
    close->SetEnabled(true);
    // Hiding a title hides its action in the bar, shown as "[Help]" in its old position.
    bar->Child("HelpMenu")->SetVisible(false);
    for (QMenuBar* qbar : qbars) {
        EXPECT_FALSE(actionNamed(qbar, "Shut & lock")->isChecked());
        EXPECT_TRUE(actionNamed(qbar, "Shut & lock")->isEnabled());
        EXPECT_EQ(describe(qbar), "File|Modify|[Help]");
    }
}

TEST_F(MenuUiTest, CloseAndAppendShowInEveryWindow)
{
    // These are structural changes, so settle runs before anything is read.
    bar->Lookup("FileSep")->Close();
    bar->Lookup("Deep")->Close();
    bar->Child("EditMenu")->Append(item("EditPaste", "Paste", "Cmd+V"));
    settle();
    for (QMenuBar* qbar : bars()) {
        EXPECT_EQ(describe(topMenu(qbar, 0)), "Close|More>|Quit");
        EXPECT_EQ(describe(actionNamed(qbar, "More")->menu()), "Deep duplicate");
        EXPECT_EQ(describe(topMenu(qbar, 1)), "Shallow duplicate|Select all|Paste");
        EXPECT_EQ(actionNamed(qbar, "Paste")->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    }

    // A whole menu goes, and a new one comes at the end.
    bar->Child("EditMenu")->Close();
    auto extra = item("ExtraMenu", "Extra");
    bar->Append(extra);
    extra->Append(item("ExtraOne", "One"));
    settle();
    for (QMenuBar* qbar : bars()) {
        EXPECT_EQ(describe(qbar), "File|Help|Extra");
        EXPECT_EQ(describe(topMenu(qbar, 2)), "One");
    }

    // Items of rebuilt menus still follow the model.
    bar->Lookup("ExtraOne")->SetText("Uno");
    bar->Lookup("FileClose")->SetText("Chiudi");
    for (QMenuBar* qbar : bars()) {
        EXPECT_EQ(describe(topMenu(qbar, 2)), "Uno");
        EXPECT_EQ(describe(topMenu(qbar, 0)), "Chiudi|More>|Quit");
    }
}

TEST_F(MenuUiTest, AnEntryThatGainsEntriesBecomesASubmenu)
{
    auto close = bar->Lookup("FileClose");
    // Appending a child to a leaf entry turns its action into a submenu; closing the only child
    // turns it back into a plain entry.
    close->Append(item("Sub", "Sub entry"));
    settle();
    for (QMenuBar* qbar : bars()) {
        EXPECT_EQ(describe(topMenu(qbar, 0)), "Close>|-|More>|Quit");
        EXPECT_EQ(describe(actionNamed(qbar, "Close")->menu()), "Sub entry");
    }
    bar->Lookup("Sub")->Close();
    settle();
    for (QMenuBar* qbar : bars())
        EXPECT_EQ(describe(topMenu(qbar, 0)), "Close|-|More>|Quit");
}

TEST_F(MenuUiTest, ARebuildWaitsUntilTheOpenMenuCloses)
{
    QMenuBar* qbar = menuBarOf(first);
    ASSERT_NE(qbar, nullptr);
    QPointer<QMenu> file = topMenu(qbar, 0);
    ASSERT_NE(file, nullptr);
    // Only the first window's File menu is open; while it is visible, the structural change is
    // held back.
    file->popup(QPoint(10, 10));
    ASSERT_TRUE(file->isVisible());

    bar->Lookup("FileSep")->Close();
    bar->Lookup("FileClose")->SetText("Shut"); // a property change shows at once
    settle();
    ASSERT_TRUE(file);
    // The separator is still there: the rebuild waits while the menu is open, but the text change
    // has already applied.
    EXPECT_EQ(describe(file), "Shut|-|More>|Quit");

    // Hiding the menu lets the held rebuild run on the next settle, in both windows; the QPointer
    // shows that the same QMenu was kept.
    file->hide();
    settle();
    ASSERT_TRUE(file);
    EXPECT_EQ(describe(file), "Shut|More>|Quit");
    EXPECT_EQ(describe(topMenu(menuBarOf(second), 0)), "Shut|More>|Quit");
}

// Any pop-up holds rebuilds back, not only a menu: here the list of a pop-up
// control. Its closing lets them run, with no menu opened since.
TEST_F(MenuUiTest, ARebuildWaitsUntilAnOpenPopUpListCloses)
{
    QComboBox letters;
    letters.addItems({"A", "B"});
    letters.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&letters));
    // showPopup makes the combo box's list the active popup widget, which is the state that holds
    // rebuilds back.
    letters.showPopup();
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);

    bar->Lookup("FileSep")->Close();
    settle();
    EXPECT_EQ(describe(topMenu(menuBarOf(first), 0)), "Close|-|More>|Quit");

    // Once no popup is active, settle runs the pending rebuild for both windows.
    letters.hidePopup();
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    settle();
    EXPECT_EQ(describe(topMenu(menuBarOf(first), 0)), "Close|More>|Quit");
    EXPECT_EQ(describe(topMenu(menuBarOf(second), 0)), "Close|More>|Quit");
}

TEST_F(MenuUiTest, OpeningAMenuRaisesEnableMenuItemsOfTheFrontWindow)
{
    // Window::At(0) is the window in front, which may be first or second, so tests look it up
    // instead of assuming.
    auto front = std::dynamic_pointer_cast<TestWindow>(Window::At(0));
    ASSERT_NE(front, nullptr);
    QMenuBar* qbar = menuBarOf(front);
    QPointer<QAction> close = actionNamed(qbar, "Close");
    // onEnable changes the model during the enable event, before the menu is drawn.
    front->onEnable = [this] { bar->Lookup("FileClose")->SetChecked(true); };
    const int before = front->enableCount;

    QMenu* file = topMenu(qbar, 0);
    // popup raises the enable event before returning, so enableCount is one higher right away.
    file->popup(QPoint(10, 10));
    EXPECT_EQ(front->enableCount, before + 1);
    // The mark set while the menu opens is on the very action being shown.
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->isChecked());
    EXPECT_EQ(actionNamed(file, "Close"), close.data());
    file->hide();
    settle();

    // Submenus raise nothing of their own.
    QMenu* more = actionNamed(qbar, "More")->menu();
    // Opening the submenu directly leaves the count at before + 1.
    more->popup(QPoint(10, 10));
    EXPECT_EQ(front->enableCount, before + 1);
    more->hide();
}

TEST_F(MenuUiTest, ABarWidgetThatIsDestroyedStopsFollowingTheModel)
{
    auto* host = new QWidget;
    // CreateMenuBarWidget builds an extra bar for the model as a child of host; deleting host
    // deletes the bar, and the QPointer becomes null.
    QPointer<QMenuBar> extra = CreateMenuBarWidget(bar, host);
    ASSERT_TRUE(extra);
    EXPECT_EQ(extra->parent(), host);
    EXPECT_EQ(describe(extra), "File|Edit|Help");
    delete host;
    EXPECT_FALSE(extra);
    // Changes after the widget is gone reach only the live windows.
    bar->Lookup("FileClose")->SetText("Shut");
    bar->Lookup("FileSep")->Close();
    settle();
    EXPECT_EQ(describe(topMenu(menuBarOf(first), 0)), "Shut|More>|Quit");

    auto* bare = new QWidget;
    // A null model gives a bar that is empty but not null.
    QMenuBar* empty = CreateMenuBarWidget(nullptr, bare);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->actions().isEmpty());
    delete bare;
}

// --- choosing -----------------------------------------------------------

TEST_F(MenuUiTest, FrontWindowHandlerRunsFirstAndTrueStopsTheChoice)
{
    auto app = registerApp();
    auto front = std::dynamic_pointer_cast<TestWindow>(Window::At(0));
    auto back = std::dynamic_pointer_cast<TestWindow>(Window::At(1));
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    bool frontResult = false;
    // frontResult starts false, so the front handler lets the choice go on. The order is front
    // window, then application; the back window is never asked.
    front->AddMenuHandler("FileClose", [&] {
        log.push_back("front");
        return frontResult;
    });
    back->AddMenuHandler("FileClose", [&] {
        log.push_back("back");
        return true;
    });
    app->AddMenuHandler("FileClose", [&] {
        log.push_back("app");
        return true;
    });

    // Each choice first raises the enable event on the front window, logged under its tag before
    // any handler runs.
    ChooseMenuItem(bar->Lookup("FileClose"));
    EXPECT_EQ(log, (std::vector<std::string>{front->tag + ":enable", "front", "app"}));

    log.clear();
    // Once the front handler returns true, the choice stops there, before the application.
    frontResult = true;
    ChooseMenuItem(bar->Lookup("FileClose"));
    EXPECT_EQ(log, (std::vector<std::string>{front->tag + ":enable", "front"}));

    // An item the window does not handle goes to the application.
    log.clear();
    app->AddMenuHandler("Deep", [&] {
        log.push_back("app deep");
        return false;
    });
    // Deep has no window handler, so after the enable event the choice goes straight to the
    // application.
    ChooseMenuItem(bar->Lookup("Deep"));
    EXPECT_EQ(log, (std::vector<std::string>{front->tag + ":enable", "app deep"}));
}

TEST_F(MenuUiTest, AThrowingHandlerIsReportedAndTheChoiceGoesOn)
{
    auto app = registerApp();
    auto front = std::dynamic_pointer_cast<TestWindow>(Window::At(0));
    front->AddMenuHandler("FileClose", [&]() -> bool {
        log.push_back("front");
        throw NilObjectException("no such control");
    });
    app->AddMenuHandler("FileClose", [&]() -> bool {
        log.push_back("app");
        throw IllegalCastException("wrong class");
    });
    // The enable event throws as well, so three exceptions are raised. Each is reported and
    // counted, and the choice still reaches both handlers.
    front->onEnable = [] { throw KeyNotFoundException("enable failed"); };

    const int reported = ReportedExceptionCount();
    ::testing::internal::CaptureStderr();
    ChooseMenuItem(bar->Lookup("FileClose"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, (std::vector<std::string>{front->tag + ":enable", "front", "app"}));
    EXPECT_EQ(ReportedExceptionCount(), reported + 3);
    EXPECT_NE(err.find("Unhandled KeyNotFoundException: enable failed"), std::string::npos) << err;
    EXPECT_NE(err.find("Unhandled NilObjectException: no such control"), std::string::npos) << err;
    EXPECT_NE(err.find("Unhandled IllegalCastException: wrong class"), std::string::npos) << err;
}

TEST_F(MenuUiTest, ADisabledItemDoesNothingButEnableMenuItemsMayEnableIt)
{
    auto app = registerApp();
    app->AddMenuHandler("FileClose", [&] {
        log.push_back("app");
        return true;
    });
    auto close = bar->Lookup("FileClose");
    close->SetEnabled(false);
    // A disabled item still goes through the enable event, which might enable it; because it stays
    // disabled, no handler runs.
    ChooseMenuItem(close);
    EXPECT_EQ(log.size(), 1u); // only the enable event
    // Either window may be in front, so the expected entry depends on what Window::At(0) is.
    EXPECT_EQ(log.back(), Window::At(0) == first ? "first:enable" : "second:enable");

    log.clear();
    auto front = std::dynamic_pointer_cast<TestWindow>(Window::At(0));
    // Enabling the item in onEnable lets the handler run in the same choice.
    front->onEnable = [close] { close->SetEnabled(true); };
    ChooseMenuItem(close);
    EXPECT_EQ(log, (std::vector<std::string>{front->tag + ":enable", "app"}));

    log.clear();
    // The reverse case: disabling the item during the event stops a choice of an item that was
    // enabled.
    front->onEnable = [close] { close->SetEnabled(false); };
    ChooseMenuItem(close);
    EXPECT_EQ(log, (std::vector<std::string>{front->tag + ":enable"}));
}

TEST_F(MenuUiTest, WithoutWindowsTheApplicationStillHandlesTheChoice)
{
    auto app = registerApp();
    app->AddMenuHandler("FileInfo", [&] {
        log.push_back("app");
        return true;
    });
    // Both windows are closed and their deletions processed, so Window::At(0) is nullptr and there
    // is no window to raise the enable event on.
    first->Close();
    second->Close();
    settle();
    ASSERT_EQ(Window::At(0), nullptr);
    RaiseEnableMenuItems(); // nothing to raise it on
    ChooseMenuItem(bar->Lookup("FileInfo"));
    // A null item is accepted and runs nothing, so the log holds only the FileInfo call.
    ChooseMenuItem(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"app"}));
}

TEST_F(MenuUiTest, ChoosingAnActionInTheBarDispatchesItsItem)
{
    auto app = registerApp();
    app->AddMenuHandler("Deep", [&] {
        log.push_back("deep");
        return false;
    });
    auto front = Window::At(0);
    QAction* deep = actionNamed(menuBarOf(front), "Deep item");
    ASSERT_NE(deep, nullptr);
    // trigger plays the user choosing the entry; Deep's action sits in a submenu of the front
    // window's bar.
    deep->trigger();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "deep");

    // A checked item keeps the model's state, whatever Qt's toggling did.
    bar->Lookup("Deep")->SetChecked(true);
    // The action is looked up again after the model change.
    deep = actionNamed(menuBarOf(front), "Deep item");
    deep->trigger();
    // Triggering a checkable action makes Qt toggle it, yet both the action and the model still
    // read checked.
    EXPECT_TRUE(deep->isChecked());
    EXPECT_TRUE(bar->Lookup("Deep")->Checked());
}

TEST_F(MenuUiTest, AHandlerMayCloseItsOwnItemAndWindow)
{
    auto front = Window::At(0);
    // The handler captures a weak_ptr, so it does not keep alive the window it closes.
    std::weak_ptr<Window> weak = front;
    front->AddMenuHandler("FileClose", [this, weak] {
        // The handler closes both the item being chosen and its window while the choice is still
        // running.
        bar->Lookup("FileClose")->Close();
        weak.lock()->Close();
        return false;
    });
    QAction* close = actionNamed(menuBarOf(front), "Close");
    close->trigger();
    // After settle, the item is gone from the model and the other window is in front.
    settle();
    EXPECT_EQ(bar->Lookup("FileClose"), nullptr);
    ASSERT_NE(Window::At(0), nullptr);
    // The separator now leads the menu, where it is not drawn: it is hidden.
    EXPECT_EQ(describe(topMenu(menuBarOf(Window::At(0)), 0)), "[-]|More>|Quit");
}

TEST_F(MenuUiTest, AShortcutRunsItsItemAfterEnableMenuItems)
{
    auto app = registerApp();
    auto front = std::dynamic_pointer_cast<TestWindow>(Window::At(0));
    QWidget* win = front->widget();
    // The window must be active for the key clicks to reach its shortcuts.
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win));
    front->AddMenuHandler("FileClose", [&] {
        log.push_back("close");
        return false;
    });
    app->AddMenuHandler("Deep", [&] {
        log.push_back("deep");
        return true;
    });

    // Cmd+W is Ctrl+W; the key raises the enable event before the Close handler runs.
    QTest::keyClick(win, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(log, (std::vector<std::string>{front->tag + ":enable", "close"}));

    // A shortcut of a submenu entry works too.
    log.clear();
    // Deep's Cmd+Shift+D belongs to a submenu entry and still works from the window.
    QTest::keyClick(win, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(log, (std::vector<std::string>{front->tag + ":enable", "deep"}));

    // Hidden or disabled items do not answer their shortcut; a changed one
    // answers its new key.
    log.clear();
    bar->Lookup("FileClose")->SetVisible(false);
    // A hidden item's key does not even raise the enable event, so the log stays empty.
    QTest::keyClick(win, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(log.empty());
    bar->Lookup("FileClose")->SetVisible(true);
    bar->Lookup("FileClose")->SetEnabled(false);
    QTest::keyClick(win, Qt::Key_W, Qt::ControlModifier);
    // The program is asked first, as it might enable the item.
    EXPECT_EQ(log, (std::vector<std::string>{front->tag + ":enable"}));
    log.clear();
    bar->Lookup("FileClose")->SetEnabled(true);
    bar->Lookup("FileClose")->SetKeyboardShortcut("Cmd+K");
    // After the change, Ctrl+W logs nothing, and Ctrl+K logs one enable event and the close
    // handler.
    QTest::keyClick(win, Qt::Key_W, Qt::ControlModifier);
    QTest::keyClick(win, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(log, (std::vector<std::string>{front->tag + ":enable", "close"}));
}

TEST_F(MenuUiTest, QuitItemQuitsUnlessAHandlerTookIt)
{
    auto app = registerApp();
    // Quit counts are compared with a baseline, not with zero.
    const auto quits = Runtime::QuitCount();
    // No handler is registered, so the QuitMenuItem quits and the count rises by one.
    ChooseMenuItem(bar->Lookup("FileQuit"));
    EXPECT_EQ(Runtime::QuitCount(), quits + 1);

    // A plain item of the same name is not the Quit item.
    auto plain = item("FileQuit", "Quit");
    ChooseMenuItem(plain);
    EXPECT_EQ(Runtime::QuitCount(), quits + 1);

    // A handler returning true takes the choice, and quitting is skipped.
    app->AddMenuHandler("FileQuit", [] { return true; });
    ChooseMenuItem(bar->Lookup("FileQuit"));
    EXPECT_EQ(Runtime::QuitCount(), quits + 1);

    // After a handler returning false is registered for the same name, choosing the item quits
    // again.
    app->AddMenuHandler("FileQuit", [] { return false; });
    ChooseMenuItem(bar->Lookup("FileQuit"));
    EXPECT_EQ(Runtime::QuitCount(), quits + 2);
}

class EditItemsTest : public MenuUiTest {
protected:
    void SetUp() override
    {
        MenuUiTest::SetUp();
        auto edit = bar->Child("EditMenu");
        // Adds Undo, Cut, Copy, Paste and Clear to Edit, each with its name as its text, because
        // the sample bar has only Dup and Select all there.
        for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
            edit->Append(item(name, name));
        front = Window::At(0);
        // A TextField made by the front window gives the QLineEdit that the Edit items act on.
        auto control = front->New<TextField>();
        control->Constructor();
        front->AddControl(control, "Field");
        field = qobject_cast<QLineEdit*>(control->widget());
        ASSERT_NE(field, nullptr);
        // The window is activated and the field focused, because the Edit items act on the field
        // that has the keyboard.
        front->widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(front->widget()));
        field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field);
        // Typing AB1234 gives each Edit test a known starting text.
        QTest::keyClicks(field, "AB1234");
    }
    void choose(const char* name) { ChooseMenuItem(bar->Lookup(name)); }

    std::shared_ptr<Window> front;
    QLineEdit* field = nullptr;
};

TEST_F(EditItemsTest, EditItemsActOnTheFocusedField)
{
    choose("EditSelectAll");
    EXPECT_EQ(field->selectedText(), "AB1234");
    choose("EditCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), "AB1234");
    // With everything selected by Select all, Clear empties the field.
    choose("EditClear");
    EXPECT_EQ(field->text(), "");
    choose("EditPaste");
    EXPECT_EQ(field->text(), "AB1234");
    // The second paste has no selection, so it inserts at the cursor, at the end: AB1234AB1234.
    choose("EditPaste");
    EXPECT_EQ(field->text(), "AB1234AB1234");
    // Undo takes back only the last paste.
    choose("EditUndo");
    EXPECT_EQ(field->text(), "AB1234");

    // Selecting the first two characters makes Cut remove AB and leave 1234.
    field->setSelection(0, 2);
    choose("EditCut");
    EXPECT_EQ(field->text(), "1234");
    EXPECT_EQ(QApplication::clipboard()->text(), "AB");
}

// The framework's pass runs first: what the window's event decides stands,
// in the model, in the drawn menu and for a choice.
TEST_F(EditItemsTest, EnableMenuItemsHasTheLastWord)
{
    auto window = std::dynamic_pointer_cast<TestWindow>(front);
    ASSERT_NE(window, nullptr);
    // With nothing selected, the window's event still enables Copy; that result holds in the
    // model, in the drawn action and for a choice.
    window->onEnable = [this] { bar->Lookup("EditCopy")->SetEnabled(true); };
    auto app = registerApp();
    int copies = 0;
    app->AddMenuHandler("EditCopy", [&] {
        ++copies;
        return true;
    });
    field->deselect();

    QMenu* edit = topMenu(menuBarOf(front), 1);
    ASSERT_NE(edit, nullptr);
    edit->popup(QPoint(10, 10));
    EXPECT_TRUE(bar->Lookup("EditCopy")->Enabled());
    QAction* copy = actionNamed(edit, "EditCopy");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEnabled());
    edit->hide();

    // Choosing runs the enable passes as well, so the handler is reached even with no selection.
    choose("EditCopy");
    EXPECT_EQ(copies, 1);
}

TEST_F(EditItemsTest, AHandlerThatTakesAnEditItemReplacesTheFieldAction)
{
    auto app = registerApp();
    // The handler returns true and takes Select all, so the field's own action does not run.
    app->AddMenuHandler("EditSelectAll", [] { return true; });
    field->deselect();
    choose("EditSelectAll");
    EXPECT_EQ(field->selectedText(), "");

    // Read-only fields still copy and select, but are not changed.
    app->AddMenuHandler("EditSelectAll", [] { return false; });
    // With the field read-only, Select all, Cut and Clear leave the text at AB1234.
    field->setReadOnly(true);
    choose("EditSelectAll");
    choose("EditCut");
    choose("EditClear");
    EXPECT_EQ(field->text(), "AB1234");
    EXPECT_EQ(QApplication::clipboard()->text(), "AB1234");

    // Without a focused text field the items do nothing.
    field->setReadOnly(false);
    // With the focus gone, the Edit items have no field to act on.
    field->clearFocus();
    choose("EditClear");
    EXPECT_EQ(field->text(), "AB1234");
}

TEST_F(EditItemsTest, AnEditEntryChosenInAPopUpActsOnTheFocusedField)
{
    auto copy = bar->Child("EditMenu")->Clone();
    MenuItem::SetPopUpChooserForTesting(
        [](const std::shared_ptr<MenuItem>& menu) { return menu->Child("EditSelectAll"); });
    field->deselect();
    EXPECT_EQ(copy->PopUp()->Name(), "EditSelectAll");
    EXPECT_EQ(field->selectedText(), "AB1234");

    MenuItem::SetPopUpChooserForTesting([](const std::shared_ptr<MenuItem>& menu) { return menu->Child("EditClear"); });
    copy->PopUp();
    EXPECT_EQ(field->text(), "");
    // An empty function clears the chooser again, as TearDown also does with nullptr.
    MenuItem::SetPopUpChooserForTesting({});
}

// The Edit items act on the field the keyboard works in, in the window in
// front: the bar of another window holding the focus from the keyboard never
// reaches back to the field that had it before.
TEST_F(EditItemsTest, TheyNeverActOnAFieldOfAnotherWindow)
{
    // The selection AB and the clipboard text 99 would change if any Edit action reached this
    // field.
    field->setSelection(0, 2);
    QApplication::clipboard()->setText("99");
    // The other window is brought to the front; F10 and then Escape leave its menu bar with the
    // keyboard focus.
    auto other = front == first ? second : first;
    other->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other->widget()));
    ASSERT_EQ(Window::At(0), other);
    // F10 opens the bar's first menu; Escape leaves the bar with the focus.
    QTest::keyClick(other->widget(), Qt::Key_F10);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "F10 opened no menu";
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), menuBarOf(other));

    for (const char* name : {"EditCut", "EditClear", "EditPaste", "EditSelectAll", "EditUndo"}) {
        choose(name);
        EXPECT_EQ(field->text(), "AB1234") << name;
        EXPECT_EQ(field->selectedText(), "AB") << name;
        // The enable pass leaves each Edit item disabled in the model while the bar holds the
        // focus.
        EXPECT_FALSE(bar->Lookup(name)->Enabled()) << name;
    }
    EXPECT_EQ(QApplication::clipboard()->text(), "99");
}

// --- F10 ----------------------------------------------------------------

// F10 opens the bar's first title that opens: one that is disabled or hidden
// is passed over.
struct F10Case {
    const char* name;
    // Applied to the File title before F10 is pressed.
    void (*change)(MenuItem& firstTitle);
    // The shown text of the title whose menu should open.
    const char* opens;
};

void PrintTo(const F10Case& c, std::ostream* os) { *os << c.name; }

// Disabling or hiding File makes F10 pass on to Edit.
const F10Case kF10Cases[] = {
    {"FirstTitleAsMade", [](MenuItem&) {}, "File"},
    {"FirstTitleDisabled", [](MenuItem& title) { title.SetEnabled(false); }, "Edit"},
    {"FirstTitleHidden", [](MenuItem& title) { title.SetVisible(false); }, "Edit"},
};

class F10Key : public MenuUiTest, public ::testing::WithParamInterface<F10Case> {};

TEST_P(F10Key, OpensTheFirstTitleThatOpens)
{
    GetParam().change(*bar->Child("FileMenu"));
    first->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(first->widget()));
    QTest::keyClick(first->widget(), Qt::Key_F10);
    // The opened menu is the active popup widget, and its menuAction carries the title text.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "F10 opened no menu";
    EXPECT_EQ(shownText(menu->menuAction()).toStdString(), GetParam().opens);
    // Closing the menu keeps it from staying open into the next case.
    menu->close();
}

INSTANTIATE_TEST_SUITE_P(FirstTitles, F10Key, ::testing::ValuesIn(kF10Cases), casenames::by<&F10Case::name>);

// --- pop-up -------------------------------------------------------------

TEST_F(MenuUiTest, PopUpAsksTheChooserWhenOneIsSet)
{
    auto edit = bar->Child("EditMenu")->Clone();
    std::shared_ptr<MenuItem> offered;
    // The chooser records the menu it was offered and returns its Select all child. PopUp passes
    // in the receiver itself and returns the chooser's answer.
    MenuItem::SetPopUpChooserForTesting([&](const std::shared_ptr<MenuItem>& menu) {
        offered = menu;
        return menu->Child("EditSelectAll");
    });
    auto chosen = edit->PopUp();
    EXPECT_EQ(offered, edit);
    EXPECT_EQ(chosen, edit->Child("EditSelectAll"));

    // A chooser returning nullptr plays a dismissed pop-up, and PopUp returns nullptr.
    MenuItem::SetPopUpChooserForTesting([](const std::shared_ptr<MenuItem>&) { return nullptr; });
    EXPECT_EQ(edit->PopUp(), nullptr);
}

// The model pops up through what the layers above registered: the enabling
// pass, the menu itself, and the chosen entry's own command unless it is
// disabled, bound to its target before the menu shows.
TEST_F(MenuUiTest, PopUpEnablesShowsAndCarriesOutThroughItsHooks)
{
    auto file = bar->Child("FileMenu");
    const std::shared_ptr<MenuItem> pick = file->Child("FileClose");
    std::vector<std::string> steps;
    // The hooks replace the real pop-up. perform is asked for a command first, then enable and
    // show run, and the command runs on the chosen item only if that item is enabled.
    SetPopUpHooks({
        .enable = [&](MenuItem& menu) { steps.push_back("enable " + menu.Name()); },
        .show =
            [&](const MenuItem& menu) {
                steps.push_back("show " + menu.Name());
                return pick;
            },
        .perform =
            [&] {
                steps.push_back("bind");
                return [&](const MenuItem& chosen) { steps.push_back("perform " + chosen.Name()); };
            },
    });
    EXPECT_EQ(file->PopUp(), pick);
    pick->SetEnabled(false);
    // Now disabled, the pick is returned again after bind, enable and show, but nothing is
    // performed.
    EXPECT_EQ(file->PopUp(), pick);
    // Called before the steps are compared; the recorded steps still end with the second show.
    InstallPopUpMenus();
    EXPECT_EQ(steps,
              (std::vector<std::string>{"bind",
                                        "enable FileMenu",
                                        "show FileMenu",
                                        "perform FileClose",
                                        "bind",
                                        "enable FileMenu",
                                        "show FileMenu"}));
}

// Without the chooser a real menu pops up; the user is played by keys.
TEST_F(MenuUiTest, PopUpShowsTheChildrenAndGivesTheChosenItem)
{
    auto file = bar->Child("FileMenu");
    // Queues the key presses on a zero-delay timer, because PopUp only returns after the pop-up
    // has been answered.
    auto pick = [](int steps, Qt::Key finish) {
        QTimer::singleShot(0, [steps, finish] {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(describe(popup), "Close|-|More>|Quit");
            // Each Down press moves to the next entry; a single press selects Close.
            for (int i = 0; i < steps; ++i)
                QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, finish);
        });
    };
    pick(1, Qt::Key_Return);
    EXPECT_EQ(file->PopUp(), bar->Lookup("FileClose"));
    pick(3, Qt::Key_Return); // down skips the separator: Close, More, Quit
    EXPECT_EQ(file->PopUp(), bar->Lookup("FileQuit"));
    // Escape dismisses the menu, so PopUp gives nullptr.
    pick(1, Qt::Key_Escape);
    EXPECT_EQ(file->PopUp(), nullptr);
    // The pop-up only reports: nothing was dispatched or changed.
    EXPECT_EQ(file->Count(), 4);
}

} // namespace
