/*
 * Tests for the framework's Window, driven through LogWindow, which writes each build step and
 * event into its log and takes its property list, controls and button handler from the test. A
 * test builds a window with Constructor or implicitInstance, then checks the shared window list
 * (At, WindowCount, ImplicitWindow), the order of build events, closing, where the keyboard goes
 * after a close, auto quit, exception reporting, the default and cancel buttons, size and flags,
 * the menu bar, the backdrop and the UI-thread check. The window list is shared by every window a
 * test builds, so order assertions depend on which window was built or shown last. After Close,
 * processDeferredDeletes must run before a test can expect the Qt widget to be gone.
 */
#include "application.h"
#include "bare_window.h"
#include "case_names.h"
#include "controls.h"
#include "exceptions.h"
#include "handlers.h"
#include "menu.h"
#include "picture.h"
#include "propertylist.h"
#include "runtime.h"
#include "ui_fixture.h"
#include "window.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace corvanta;

namespace {

// Gives the whole list that Layout applies, with every window property set. The defaults give a
// visible window that can't be resized and has no maximize button, with 64 to 32000 limits and the
// title "Corvanta"; fixedWindowList(300, 200) is what LogWindow uses unless a test replaces it.
std::string fixedWindowList(int width, int height, bool resizeable = false, bool maximize = false, bool visible = true)
{
    return PropertyList({{"Width", width},
                         {"Height", height},
                         {"MinWidth", 64},
                         {"MinHeight", 64},
                         {"MaxWidth", 32000},
                         {"MaxHeight", 32000},
                         {"Frame", 0},
                         {"Title", "Corvanta"},
                         {"CloseButton", true},
                         {"Resizeable", resizeable},
                         {"MaximizeButton", maximize},
                         {"MinimizeButton", true},
                         {"FullScreenButton", false},
                         {"Composite", true},
                         {"MacProcID", 0},
                         {"Placement", 0},
                         {"Visible", visible},
                         {"LiveResize", true},
                         {"FullScreen", false},
                         {"MenuBarVisible", true},
                         {"HasBackColor", false},
                         {"BackColor", Color{0xFFFFFF}}});
}

// Creates the control under `name`, then looks it up again in the window's registry as T, so the
// test gets the same object the window holds and can set its properties and handlers.
template <class T>
std::shared_ptr<T> addControl(Window& window, const std::string& name)
{
    window.CreateControl<T>(name);
    return window.Registered<T>(name);
}

// A window that records its events and lets each test decide what its build
// steps do.
class LogWindow : public Window {
public:
    // One record shared by every LogWindow; its name is the key that ImplicitWindow looks up and
    // the objectName the widget gets.
    static const ClassRecord& Lookup()
    {
        static const ClassRecord record("LogWindow.LogWindow");
        return record;
    }
    const ClassRecord& classRecord() const override { return Lookup(); }

    // Two calls give the same window while it is open, and a new one after it closes.
    static std::shared_ptr<LogWindow> implicitInstance() { return ImplicitInstance<LogWindow>(); }

    // Each override appends its step name here, so a test can compare the whole sequence.
    std::vector<std::string> log;
    // Applied in Layout; a test sets it before Constructor to change the window's size, flags or
    // visibility.
    std::string list = fixedWindowList(300, 200);
    // Run from CreateControls; it must be set before Constructor, because that is when the
    // controls are built.
    std::function<void(LogWindow&)> buildControls;
    // Held weakly, so this record does not keep the window alive after its last owner lets go.
    std::weak_ptr<Window> menuHandlersWindow;
    bool visibleAtOpen = false;
    // Starts true, so false can only mean that Layout ran while the window was neither open nor
    // found by its class name.
    bool listedDuringLayout = true;

    // Returns false after closing, which the menu handler test expects to get back from the
    // handler.
    bool Close_Action()
    {
        Close();
        return false;
    }

    // A button handler bound like the program binds its own: the delegate
    // keeps the window alive while it runs.
    std::function<void(LogWindow&, const std::shared_ptr<PushButton>&)> onAction;
    std::function<void(const std::shared_ptr<PushButton>&)> actionDelegate()
    {
        return CreateDelegate(self<LogWindow>(), &LogWindow::Button_Action);
    }
    // Does nothing when no test has set onAction.
    void Button_Action(const std::shared_ptr<PushButton>& button)
    {
        if (onAction)
            onAction(*this, button);
    }

protected:
    void Layout() override
    {
        log.push_back("Layout");
        // Records whether the window already counts as open or listed while its properties are
        // still being applied.
        listedDuringLayout = IsOpen() || ImplicitWindow(Lookup().name()) != nullptr;
        // Unknown keys make this throw; FailureInLayoutPropagatesToo relies on that to stop the
        // build inside Layout.
        SetProperties(list);
    }
    void CreateControls() override
    {
        log.push_back("CreateControls");
        if (buildControls)
            buildControls(*this);
    }
    void AddMenuHandlers(const std::shared_ptr<Window>& window) override
    {
        log.push_back("AddMenuHandlers");
        menuHandlersWindow = window;
        // Gives every built LogWindow a FileClose handler that closes the window.
        AddMenuHandler("FileClose", CreateDelegate(self<LogWindow>(), &LogWindow::Close_Action));
    }
    void Event_Open() override
    {
        log.push_back("Open");
        // Tells whether the widget is already shown at the moment Open is raised.
        visibleAtOpen = widget()->isVisible();
    }
    void Event_Activate() override { log.push_back("Activate"); }
};

// Builds a LogWindow with the given controls and runs its whole build, so it comes back open and
// in front of every window built before it.
std::shared_ptr<LogWindow> buildLogWindow(std::function<void(LogWindow&)> controls = {})
{
    auto window = std::make_shared<LogWindow>();
    window->buildControls = std::move(controls);
    window->Constructor();
    return window;
}

// Close leaves the Qt widget waiting for deletion; sending the posted DeferredDelete events
// destroys it now, so a QPointer to it reads null afterwards.
void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

using WindowList = UiTest;

// ------------------------------------------------------------ implicit window

TEST_F(WindowList, ImplicitInstanceIsFoundByClassNameUntilClosed)
{
    auto first = LogWindow::implicitInstance();
    auto second = LogWindow::implicitInstance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(Window::WindowCount(), 1);
    EXPECT_EQ(Window::ImplicitWindow("LogWindow.LogWindow"), first);
    EXPECT_EQ(Window::ImplicitWindow("OtherWindow.OtherWindow"), nullptr);
    EXPECT_EQ(first->widget()->objectName(), "LogWindow.LogWindow");

    // Changing the title makes sure the fresh instance below starts from its list again and keeps
    // nothing from the closed one.
    first->SetTitle("changed");
    first->Close();
    EXPECT_FALSE(first->IsOpen());
    EXPECT_EQ(Window::ImplicitWindow("LogWindow.LogWindow"), nullptr);
    EXPECT_EQ(Window::WindowCount(), 0);

    auto fresh = LogWindow::implicitInstance();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->Title(), "Corvanta");
    EXPECT_EQ(fresh->log.front(), "Layout");
}

// Indexes outside 0..WindowCount()-1, negative ones included, give nullptr and don't throw.
TEST_F(WindowList, AtGivesNilOutsideTheList)
{
    auto window = buildLogWindow();
    EXPECT_EQ(Window::At(0), window);
    EXPECT_EQ(Window::At(1), nullptr);
    EXPECT_EQ(Window::At(-1), nullptr);
}

// --------------------------------------------------------------- construction

TEST_F(WindowList, ConstructionRaisesTheBuildEventsInOrder)
{
    // Set inside buildControls, so a non-null value shows the build ran that callback.
    std::vector<std::string>* log = nullptr;
    auto window = buildLogWindow([&log](LogWindow& w) {
        log = &w.log;
        auto label = addControl<Label>(w, "Label1");
        // Label1 is created before Button1, yet its Open finds Button1: control Open events wait
        // until CreateControls has finished.
        label->Open = [&w](const std::shared_ptr<Label>& l) {
            // Raised once all the controls exist.
            w.log.push_back(w.ControlByName("Button1") ? "Label1.Open" : "Label1.Open too early");
            EXPECT_EQ(l, w.ControlByName("Label1"));
        };
        addControl<PushButton>(w, "Button1");
    });
    ASSERT_NE(log, nullptr);
    const std::vector<std::string> expected = {
        "Layout", "CreateControls", "Label1.Open", "AddMenuHandlers", "Open", "Activate"};
    EXPECT_EQ(window->log, expected);
    EXPECT_EQ(window->menuHandlersWindow.lock(), window);
    // False shows that while Layout ran, the window was neither open nor listed under its class
    // name.
    EXPECT_FALSE(window->listedDuringLayout);
    EXPECT_TRUE(window->visibleAtOpen);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(window->MenuHandler("FileClose"));
    EXPECT_FALSE(window->MenuHandler("FileOpen"));

    // Activation that follows the build raises no second Activate.
    QCoreApplication::processEvents();
    // Activation coming from the window system after the build must not log a second Activate.
    EXPECT_EQ(std::count(window->log.begin(), window->log.end(), "Activate"), 1);
}

TEST_F(WindowList, FailedBuildPropagatesAndLeavesNoWindow)
{
    // Built by hand so that Constructor can be called inside EXPECT_THROW.
    auto window = std::make_shared<LogWindow>();
    window->buildControls = [](LogWindow& w) {
        addControl<Label>(w, "Label1");
        throw NilObjectException("control missing");
    };
    EXPECT_THROW(window->Constructor(), NilObjectException);
    EXPECT_EQ(Window::WindowCount(), 0);
    EXPECT_EQ(Window::ImplicitWindow("LogWindow.LogWindow"), nullptr);
    EXPECT_FALSE(window->IsOpen());
    // Label1 was created before the throw, but the failed build removes it along with the window's
    // place in the list.
    EXPECT_EQ(window->ControlByName("Label1"), nullptr);
    const std::vector<std::string> expected = {"Layout", "CreateControls"};
    EXPECT_EQ(window->log, expected);

    // Once pending deletes have run, no visible top-level widget with this class's object name
    // should be left behind.
    processDeferredDeletes();
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->objectName() == "LogWindow.LogWindow" && top->isVisible());

    // The next attempt starts again from nothing.
    auto fresh = LogWindow::implicitInstance();
    EXPECT_TRUE(fresh->IsOpen());
    EXPECT_NE(fresh, window);
}

TEST_F(WindowList, FailureInLayoutPropagatesToo)
{
    auto window = std::make_shared<LogWindow>();
    // "Bogus" is not a window property, so Layout throws before CreateControls runs.
    window->list = PropertyList({{"Width", 300}, {"Bogus", 1}});
    EXPECT_THROW(window->Constructor(), KeyNotFoundException);
    EXPECT_EQ(Window::WindowCount(), 0);
}

TEST_F(WindowList, InvisibleWindowIsListedBehindAndShownOnRequest)
{
    auto shown = buildLogWindow();
    auto hidden = std::make_shared<LogWindow>();
    // visible is false, so the window opens without being shown and gets no Activate.
    hidden->list = fixedWindowList(300, 200, false, false, false);
    hidden->Constructor();
    EXPECT_FALSE(hidden->widget()->isVisible());
    EXPECT_TRUE(hidden->IsOpen());
    EXPECT_EQ(Window::At(0), shown);
    // A hidden window goes behind the shown one instead of in front; Show then moves it to place
    // 0.
    EXPECT_EQ(Window::At(1), hidden);
    EXPECT_EQ(std::count(hidden->log.begin(), hidden->log.end(), "Activate"), 0);

    hidden->Show();
    EXPECT_TRUE(hidden->widget()->isVisible());
    EXPECT_EQ(Window::At(0), hidden);
}

// ------------------------------------------------------------ window ordering

TEST_F(WindowList, FrontMostFollowsShowAndActivation)
{
    auto a = buildLogWindow();
    auto b = std::make_shared<OtherWindow>();
    // Built last, so it sits at place 0 and the earlier window at place 1.
    b->Constructor();
    EXPECT_EQ(Window::At(0), b);
    EXPECT_EQ(Window::At(1), a);

    a->Show();
    EXPECT_EQ(Window::At(0), a);

    QApplication::processEvents();
    b->widget()->activateWindow();
    // qWaitFor keeps processing events for up to 2000 ms, since activation from the window system
    // arrives asynchronously.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Window::At(0) == b; }, 2000));
    EXPECT_EQ(Window::At(1), a);
}

TEST_F(WindowList, ActivationAfterDeactivationRaisesActivateAgain)
{
    auto a = buildLogWindow();
    auto b = std::make_shared<OtherWindow>();
    b->Constructor();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == b->widget(); }, 2000));
    // Taken after b holds the focus, so exactly one more Activate is expected when a gets it back.
    const auto before = std::count(a->log.begin(), a->log.end(), "Activate");
    a->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == a->widget(); }, 2000));
    EXPECT_EQ(std::count(a->log.begin(), a->log.end(), "Activate"), before + 1);
}

// --------------------------------------------------------------------- close

TEST_F(WindowList, CloseIsIdempotentAndClearsTheControls)
{
    auto window = buildLogWindow([](LogWindow& w) { addControl<Label>(w, "Label1"); });
    QPointer<QWidget> widget = window->widget();
    window->Close();
    // A second Close must do nothing and must not throw.
    window->Close();
    EXPECT_EQ(window->ControlByName("Label1"), nullptr);
    EXPECT_EQ(window->widget(), nullptr);
    processDeferredDeletes();
    EXPECT_TRUE(widget.isNull());
}

// Where the keyboard is once a window closes: a window that had it hands it to
// the window now in front; one without it leaves it where it is, here in a
// window of no framework class (a message box, say).
struct KeyboardOnClose {
    // Used as the case's printed name.
    const char* name;
    bool inTheOtherWindow; // else in the front window
    int closing;           // the closing window's place in the list
    // True when the keyboard should stay in the plain widget; false when it should go to the
    // window left in the list.
    bool staysInTheOtherWindow;
};

void PrintTo(const KeyboardOnClose& c, std::ostream* os) { *os << c.name; }

// For example, TheFrontWindowWithIt puts the keyboard in front and closes place 0, so it should
// land in behind; AWindowBehindWithoutIt closes place 1 while the plain widget has the keyboard,
// which keeps it.
const KeyboardOnClose kKeyboardOnClose[] = {
    {"TheFrontWindowWithIt", false, 0, false},
    {"TheFrontWindowWithoutIt", true, 0, true},
    {"AWindowBehindWithoutIt", true, 1, true},
};

class KeyboardAfterClose : public UiTest, public ::testing::WithParamInterface<KeyboardOnClose> {};

TEST_P(KeyboardAfterClose, GoesOnWhereItWasOrInTheWindowNowInFront)
{
    const KeyboardOnClose& c = GetParam();
    auto behind = buildLogWindow();
    auto front = buildLogWindow();
    // A plain Qt widget, outside the window list, that stands in for a window of no framework
    // class.
    QWidget other;
    other.resize(120, 60);
    other.show();
    QWidget* const keyboard = c.inTheOtherWindow ? &other : front->widget();
    keyboard->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(keyboard));
    ASSERT_EQ(Window::At(0), front);
    ASSERT_EQ(Window::At(1), behind);

    const auto closing = Window::At(c.closing);
    // The window of the pair that stays open; the keyboard moves to it only when the closing
    // window had it.
    const auto staying = closing == front ? behind : front;
    closing->Close();
    // Lets activation changes caused by the close be delivered before the check.
    QCoreApplication::processEvents();

    EXPECT_EQ(QApplication::activeWindow(), c.staysInTheOtherWindow ? &other : staying->widget());
}

INSTANTIATE_TEST_SUITE_P(Close, KeyboardAfterClose, ::testing::ValuesIn(kKeyboardOnClose), [](const auto& info) {
    return std::string(info.param.name);
});

TEST_F(WindowList, CloseFromTheWindowsOwnButtonIsSafe)
{
    // Watches the window without owning it, so the final check can see that it was destroyed.
    std::weak_ptr<LogWindow> weak;
    int actions = 0;
    {
        auto window = buildLogWindow([&actions](LogWindow& w) {
            auto button = addControl<PushButton>(w, "Button1");
            button->SetProperties(PropertyList({{"Left", 10}, {"Top", 10}, {"Width", 80}, {"Height", 22}}));
            w.onAction = [&actions](LogWindow& self, const std::shared_ptr<PushButton>& b) {
                ++actions;
                self.Close();
                // The button and its window are still usable until the handler returns.
                EXPECT_EQ(b->Name(), "Button1");
                EXPECT_FALSE(self.IsOpen());
                EXPECT_EQ(self.ControlByName("Button1"), nullptr);
            };
            button->Action = w.actionDelegate();
        });
        weak = window;
        auto* qtButton = window->widget()->findChild<QPushButton*>("Button1");
        ASSERT_NE(qtButton, nullptr);
        // Drops the test's own reference, so the click must close a window that only the list and
        // the button's delegate still hold.
        window.reset();
        QTest::mouseClick(qtButton, Qt::LeftButton);
    }
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(Window::WindowCount(), 0);
    processDeferredDeletes();
    // After the deletes have run, nothing should be holding the window any more.
    EXPECT_TRUE(weak.expired());
}

TEST_F(WindowList, TheCloseButtonClosesThroughClose)
{
    auto window = buildLogWindow();
    QPointer<QWidget> widget = window->widget();
    // Closing the Qt widget directly, as its close button does, must still go through the window's
    // Close and leave the list.
    widget->close();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(Window::WindowCount(), 0);
    processDeferredDeletes();
    EXPECT_TRUE(widget.isNull());
}

TEST_F(WindowList, MenuHandlerRegisteredInTheBuildClosesTheWindow)
{
    auto window = buildLogWindow();
    auto handler = window->MenuHandler("FileClose");
    ASSERT_TRUE(handler);
    // The handler gives Close_Action's false back to the caller.
    EXPECT_FALSE(handler());
    EXPECT_FALSE(window->IsOpen());
}

class QuitApp : public Application {
public:
    const ClassRecord& classRecord() const override
    {
        static const ClassRecord record("QuitApp.QuitApp");
        return record;
    }
};

class AutoQuit : public UiTest {
protected:
    // Unregisters the app object so that later tests run without it.
    void TearDown() override
    {
        RegisterAppObject(nullptr);
        UiTest::TearDown();
    }
};

TEST_F(AutoQuit, ClosingTheLastWindowQuitsOnlyWhenTheAppSaysSo)
{
    auto app = std::make_shared<QuitApp>();
    RegisterAppObject(app);
    auto a = buildLogWindow();
    auto b = std::make_shared<OtherWindow>();
    b->Constructor();

    // For example, if before is 3: closing a while b is open leaves 3, closing b, the last window,
    // gives 4, and with auto quit off, closing c keeps it at 4.
    const auto before = Runtime::QuitCount();
    app->SetAutoQuit(true);
    a->Close();
    EXPECT_EQ(Runtime::QuitCount(), before);
    b->Close();
    EXPECT_EQ(Runtime::QuitCount(), before + 1);

    app->SetAutoQuit(false);
    auto c = buildLogWindow();
    c->Close();
    EXPECT_EQ(Runtime::QuitCount(), before + 1);
}

// ------------------------------------------------------- the exception helper

TEST_F(WindowList, ThrowingHandlerIsReportedAndTheNextEventIsHandled)
{
    // The first press throws and the second does not, to show that a reported exception does not
    // stop later events.
    int calls = 0;
    auto window = buildLogWindow([&calls](LogWindow& w) {
        auto button = addControl<PushButton>(w, "Button1");
        button->SetProperties(PropertyList({{"Width", 80}, {"Height", 22}}));
        button->Action = [&calls](const std::shared_ptr<PushButton>&) {
            if (++calls == 1)
                throw NilObjectException("no such control");
        };
    });
    auto* qtButton = window->widget()->findChild<QPushButton*>("Button1");
    ASSERT_NE(qtButton, nullptr);

    const int reported = ReportedExceptionCount();
    ::testing::internal::CaptureStderr();
    QTest::mouseClick(qtButton, Qt::LeftButton);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The reported line names the exception's type and its message.
    EXPECT_NE(err.find("Unhandled NilObjectException: no such control"), std::string::npos) << err;
    EXPECT_EQ(ReportedExceptionCount(), reported + 1);

    QTest::mouseClick(qtButton, Qt::LeftButton);
    EXPECT_EQ(calls, 2);
    // The second press runs normally, so the count does not change.
    EXPECT_EQ(ReportedExceptionCount(), reported + 1);
    EXPECT_TRUE(window->IsOpen());
}

TEST_F(WindowList, ThrowingOpenEventIsReportedAndTheWindowStillOpens)
{
    class FailingOpen : public LogWindow {
    protected:
        // Throws from the window's own Open event, after all of the build steps before it have
        // run.
        void Event_Open() override { throw std::runtime_error("open failed"); }
    };
    auto window = std::make_shared<FailingOpen>();
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(window->Constructor());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Unhandled std::exception: open failed"), std::string::npos) << err;
    EXPECT_TRUE(window->IsOpen());
    // Activate is still logged after the failed Open, so the build continued past the exception.
    EXPECT_EQ(window->log.back(), "Activate");
}

struct HelperCase {
    const char* label;
    // Throws the exception the case is about.
    std::function<void()> raise;
    // The exact line expected on stderr, without its newline.
    const char* message;
};

class ExceptionHelper : public ::testing::TestWithParam<HelperCase> {};

TEST_P(ExceptionHelper, ReportsWhatEscapesAndGivesFalse)
{
    const auto& c = GetParam();
    const int before = ReportedExceptionCount();
    ::testing::internal::CaptureStderr();
    const bool result = CallWithExceptionHandling([&] {
        c.raise();
        return true;
    });
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(result);
    // The whole of stderr must be exactly one report line.
    EXPECT_EQ(err, std::string(c.message) + "\n");
    EXPECT_EQ(ReportedExceptionCount(), before + 1);
}

// A framework exception is reported by its type name, any std::exception as std::exception, and
// anything else, such as an int, as unknown.
const HelperCase kHelperCases[] = {
    {"Runtime", [] { throw KeyNotFoundException("no item"); }, "Unhandled KeyNotFoundException: no item"},
    {"Standard", [] { throw std::out_of_range("index 3"); }, "Unhandled std::exception: index 3"},
    {"Other", [] { throw 42; }, "Unhandled exception of unknown type"},
};

INSTANTIATE_TEST_SUITE_P(Handlers,
                         ExceptionHelper,
                         ::testing::ValuesIn(kHelperCases),
                         casenames::by<&HelperCase::label>);

TEST(Handlers, HandlerThatSucceedsGivesItsResultAndReportsNothing)
{
    const int before = ReportedExceptionCount();
    EXPECT_TRUE(CallWithExceptionHandling([] { return true; }));
    EXPECT_FALSE(CallWithExceptionHandling([] { return false; }));
    bool ran = false;
    // A callable that returns nothing is accepted too and simply runs.
    CallWithExceptionHandling([&ran] { ran = true; });
    EXPECT_TRUE(ran);
    // An empty std::function gives false without counting as a reported exception.
    EXPECT_FALSE(CallWithExceptionHandling(std::function<bool()>()));
    EXPECT_EQ(ReportedExceptionCount(), before);
}

// ------------------------------------------------------------ default button

class DefaultButton : public UiTest {
protected:
    void SetUp() override
    {
        // Field1 gets the keyboard keys; Other is an ordinary button, so its count shows that
        // Return did not press the wrong button; Default1 is the default button.
        window = buildLogWindow([this](LogWindow& w) {
            field = addControl<TextField>(w, "Field1");
            field->SetProperties(PropertyList({{"Left", 10}, {"Top", 10}, {"Width", 100}, {"Height", 22}}));
            other = addControl<PushButton>(w, "Other");
            other->SetProperties(PropertyList({{"Left", 10}, {"Top", 50}, {"Width", 80}, {"Height", 22}}));
            other->Action = [this](const std::shared_ptr<PushButton>&) { ++otherPresses; };
            button = addControl<PushButton>(w, "Default1");
            button->SetProperties(
                PropertyList({{"Left", 120}, {"Top", 50}, {"Width", 80}, {"Height", 22}, {"Default", true}}));
            button->Action = [this](const std::shared_ptr<PushButton>&) { ++presses; };
        });
        // The TextField's Qt widget is found by the control's name, which becomes its objectName.
        lineEdit = window->widget()->findChild<QLineEdit*>("Field1");
        ASSERT_NE(lineEdit, nullptr);
    }
    std::shared_ptr<LogWindow> window;
    std::shared_ptr<TextField> field;
    std::shared_ptr<PushButton> other, button;
    QLineEdit* lineEdit = nullptr;
    int presses = 0, otherPresses = 0;
};

TEST_F(DefaultButton, ReturnAndEnterInTheFieldPressIt)
{
    QTest::keyClick(lineEdit, Qt::Key_Return);
    EXPECT_EQ(presses, 1);
    // Keypad Enter arrives as Key_Enter with KeypadModifier and counts the same as Return.
    QTest::keyClick(lineEdit, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(otherPresses, 0);
}

TEST_F(DefaultButton, DisabledOrHiddenDefaultIsNotPressed)
{
    // A disabled default button is skipped, and so is a hidden one; once both are undone, Return
    // presses it again.
    button->SetEnabled(false);
    QTest::keyClick(lineEdit, Qt::Key_Return);
    EXPECT_EQ(presses, 0);
    button->SetEnabled(true);
    button->SetVisible(false);
    QTest::keyClick(lineEdit, Qt::Key_Return);
    EXPECT_EQ(presses, 0);
    button->SetVisible(true);
    QTest::keyClick(lineEdit, Qt::Key_Return);
    EXPECT_EQ(presses, 1);
}

TEST_F(DefaultButton, NoDefaultMeansReturnDoesNothing)
{
    button->SetDefault(false);
    QTest::keyClick(lineEdit, Qt::Key_Return);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(otherPresses, 0);
}

// Escape presses the enabled cancel button, and the window stays open for its
// action to decide.
TEST_F(DefaultButton, EscapeInTheFieldPressesTheCancelButton)
{
    // Added to the window after its build, to show that a cancel button added later still answers
    // Escape.
    auto cancel = addControl<PushButton>(*window, "Cancel1");
    cancel->SetProperties(PropertyList({{"Left", 210}, {"Top", 50}, {"Width", 80}, {"Height", 22}, {"Cancel", true}}));
    int cancels = 0;
    cancel->Action = [&cancels](const std::shared_ptr<PushButton>&) { ++cancels; };

    QTest::keyClick(lineEdit, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(otherPresses, 0);
    EXPECT_TRUE(window->IsOpen());

    cancel->SetEnabled(false);
    QTest::keyClick(lineEdit, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    // The action captures the local cancels by reference, so it is cleared before that variable
    // goes out of scope.
    cancel->Action = nullptr;
}

TEST_F(DefaultButton, ReturnWithAModifierIsNotTheDefaultCommand)
{
    // With Control held, Return is not taken as the default-button command.
    QTest::keyClick(lineEdit, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(presses, 0);
}

// ------------------------------------------------------- size, flags, menu bar

using WindowShape = UiTest;

TEST_F(WindowShape, NotResizeableIsFixedAndHasNoMaximizeButton)
{
    auto window = std::make_shared<LogWindow>();
    window->list = fixedWindowList(611, 328);
    window->Constructor();
    QWidget* top = window->widget();
    QWidget* content = window->contentWidget();
    EXPECT_EQ(content->size(), QSize(611, 328));
    // A window that can't be resized has equal minimum and maximum sizes, so the resize below has
    // no effect.
    EXPECT_EQ(top->minimumSize(), top->maximumSize());
    EXPECT_EQ(top->size(), QSize(611, 328));
    const auto flags = top->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(top->windowTitle(), "Corvanta");

    top->resize(800, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(top->size(), QSize(611, 328));
}

TEST_F(WindowShape, ResizeableKeepsItsLimitsAndMaximizeButton)
{
    auto window = std::make_shared<LogWindow>();
    window->list = fixedWindowList(400, 300, true, true);
    window->Constructor();
    QWidget* top = window->widget();
    EXPECT_TRUE(top->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The limits from the list apply to the content widget, not to the top-level one.
    EXPECT_EQ(window->contentWidget()->minimumSize(), QSize(64, 64));
    EXPECT_EQ(window->contentWidget()->maximumSize(), QSize(32000, 32000));
    EXPECT_EQ(window->contentWidget()->size(), QSize(400, 300));
}

TEST_F(WindowShape, MenuBarSitsAboveTheContentAndAddsItsHeight)
{
    // A bar with a single File item, built before the window so it can be attached once the window
    // is open.
    auto bar = std::make_shared<MenuBar>();
    bar->Constructor();
    auto file = std::make_shared<MenuItem>();
    file->Constructor();
    file->SetName("FileMenu");
    file->SetText("File");
    bar->Append(file);

    auto window = std::make_shared<LogWindow>();
    window->list = fixedWindowList(611, 328);
    window->Constructor();
    window->SetMenuBar(bar);
    EXPECT_EQ(window->MenuBar(), bar);
    auto* layout = qobject_cast<QVBoxLayout*>(window->widget()->layout());
    ASSERT_NE(layout, nullptr);
    auto* qtBar = qobject_cast<QMenuBar*>(layout->menuBar());
    ASSERT_NE(qtBar, nullptr);
    QCoreApplication::processEvents();
    EXPECT_GT(qtBar->height(), 0);
    EXPECT_EQ(window->contentWidget()->size(), QSize(611, 328));
    // The bar adds its own height on top of the content, so with a 22-pixel bar the top-level
    // widget is 350 pixels high.
    EXPECT_EQ(window->widget()->height(), 328 + qtBar->height());
    EXPECT_EQ(window->contentWidget()->y(), qtBar->height());

    // A second bar replaces the first; one Qt menu bar remains.
    auto other = std::make_shared<MenuBar>();
    other->Constructor();
    window->SetMenuBar(other);
    processDeferredDeletes();
    EXPECT_EQ(window->widget()->findChildren<QMenuBar*>().size(), 1);
    EXPECT_NE(layout->menuBar(), nullptr);
    EXPECT_EQ(window->MenuBar(), other);
}

// The backdrop is drawn at the content's origin, under the controls.
TEST_F(WindowShape, BackdropIsPaintedBehindTheControls)
{
    // A 50 by 40 red picture, smaller than the 300 by 200 content, placed behind a 10 by 10 blue
    // rectangle at 20,20.
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    auto window = buildLogWindow([](LogWindow& w) {
        auto rect = addControl<Rectangle>(w, "Rectangle1");
        rect->SetProperties(PropertyList({{"Left", 20},
                                          {"Top", 20},
                                          {"Width", 10},
                                          {"Height", 10},
                                          {"FillColor", Color{0x0000FF}},
                                          {"BorderWidth", 0}}));
    });
    window->SetBackdrop(std::make_shared<Picture>(image));
    const QImage shot = window->contentWidget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(49, 39), QColor(255, 0, 0));
    // Pixel 25,25 lies inside the rectangle, so the control is drawn over the backdrop.
    EXPECT_EQ(shot.pixelColor(25, 25), QColor(0, 0, 255));
    // Pixel 60,60 lies outside the 50 by 40 picture, so the backdrop is drawn at its own size and
    // not stretched.
    EXPECT_NE(shot.pixelColor(60, 60), QColor(255, 0, 0));

    window->SetBackdrop(nullptr);
    const QImage plain = window->contentWidget()->grab().toImage();
    EXPECT_NE(plain.pixelColor(5, 5), QColor(255, 0, 0));
}

TEST_F(WindowShape, BackColorFillsTheContentWhenAsked)
{
    auto window = buildLogWindow();
    // HasBackColor must be true for BackColor to be painted.
    window->SetProperties(PropertyList({{"HasBackColor", true}, {"BackColor", Color{0x00FF00}}}));
    EXPECT_EQ(window->contentWidget()->grab().toImage().pixelColor(3, 3), QColor(0, 255, 0));
}

// --------------------------------------------------------------------- thread

TEST_F(WindowList, UiOperationsFromAnotherThreadRaise)
{
    auto window = buildLogWindow([](LogWindow& w) { addControl<Label>(w, "Label1"); });
    auto label = CheckCast<Label>(window->ControlByName("Label1"));
    int raised = 0;
    // Each of the five attempts is made from a thread other than the UI thread, so each must throw
    // ThreadAccessingUIException.
    std::thread worker([&] {
        auto attempt = [&](const std::function<void()>& op) {
            try {
                op();
            } catch (const ThreadAccessingUIException&) {
                ++raised;
            }
        };
        attempt([&] { window->SetTitle("from a thread"); });
        attempt([&] { label->SetText("from a thread"); });
        attempt([&] { Window::At(0); });
        attempt([&] { window->Show(); });
        attempt([] { RequireUIThread(); });
    });
    worker.join();
    EXPECT_EQ(raised, 5);
    // The failed calls left the title and the label's text as they were.
    EXPECT_EQ(window->Title(), "Corvanta");
    EXPECT_EQ(label->Text(), "");
    EXPECT_NO_THROW(RequireUIThread());
}

} // namespace
