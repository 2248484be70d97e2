// The About window, reached through the application's About handler as the
// user reaches it.

#include "app_fixture.h"
#include "case_names.h"
#include "named_key.h"

#include "app.h"
#include "application.h"
#include "controls.h"
#include "exceptions.h"
#include "handlers.h"
#include "info.h"
#include "localize.h"
#include "picture.h"
#include "pictures.h"
#include "system.h"
#include "runtime.h"
#include "ui_fixture.h"
#include "window.h"
#include "window1.h"
#include "window2.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

using namespace corvanta;

namespace {

// Each test gets a fresh App, built and registered in SetUp under the language "zz". TearDown
// undoes those steps in reverse order: the registration first, then the base teardown, then the
// language override, so later tests see the real system language again.
class InfoTest : public UiTest {
protected:
    void SetUp() override
    {
        // "zz" has no localization: every text is its English default.
        SystemClass::SetLanguageForTesting(std::string("zz"));
        // Two-step construction: the App object is made and its Constructor runs before it is
        // registered, so the registry is never given an App whose Constructor has not run.
        app = std::make_shared<App>();
        app->Constructor();
        // The About window's version line depends on this registration;
        // WithoutTheApplicationObjectTheVersionLineStaysBare shows what happens when it is
        // missing.
        RegisterAppObject(app);
    }

    void TearDown() override
    {
        // Drops the registration, so the next test starts with no application object until its own
        // SetUp registers one.
        RegisterAppObject(nullptr);
        UiTest::TearDown();
        SystemClass::SetLanguageForTesting(std::nullopt);
    }

    // Chooses About the way the menu does and gives the window in front.
    std::shared_ptr<Info> about()
    {
        // EXPECT rather than ASSERT, because ASSERT_* only works in functions returning void. A
        // false result is recorded and the window in front is still returned; Window::At(0) is the
        // frontmost window, which AboutRaisesAnExistingWindowToTheFront relies on.
        EXPECT_TRUE(app->FileInfo_Action());
        return CheckCast<Info>(Window::At(0));
    }

    // Reads what the QLabel actually draws rather than the Label's own Text(), so these checks see
    // what reaches the screen. If the widget is not a QLabel, it records a non-fatal failure and
    // returns an empty string, which also makes the caller's comparison fail.
    static std::string shown(const std::shared_ptr<Label>& label)
    {
        auto* widget = qobject_cast<QLabel*>(NotNil(label)->widget());
        if (!widget) {
            ADD_FAILURE() << "a Label is not drawn by a QLabel";
            return {};
        }
        return widget->text().toStdString();
    }

    // Set in SetUp and held by this fixture for the whole test.
    std::shared_ptr<App> app;
};

// The version the bundle's metadata carries.
std::string bundleShortVersion()
{
    // Info.plist sits one folder above the test resources. If it cannot be opened the result is
    // empty, which TheVersionIsTheBundlesVersion turns into a failed assertion.
    QFile plist(QStringLiteral(CORVANTA_TEST_RESOURCES_DIR "/../Info.plist"));
    if (!plist.open(QIODevice::ReadOnly))
        return {};
    // Built once. The key and its <string> may be separated by any whitespace, newlines included,
    // and group 1 is the text up to the next '<'. With no match, captured(1) is empty: the same
    // result as a missing file.
    static const QRegularExpression entry(
        QStringLiteral("<key>CFBundleShortVersionString</key>\\s*<string>([^<]*)</string>"));
    return entry.match(QString::fromUtf8(plist.readAll())).captured(1).toStdString();
}

// Checks both the Info object's Title and the title Qt shows, and both lines as drawn. Under "zz"
// the first line is the English word, a space, then the App's short version.
TEST_F(InfoTest, AboutOpensOneWindowWithTitleAndVersionLine)
{
    auto info = about();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Window::WindowCount(), 1);
    EXPECT_TRUE(info->widget()->isVisible());
    EXPECT_EQ(info->Title(), "About Corvanta");
    EXPECT_EQ(info->widget()->windowTitle().toStdString(), "About Corvanta");
    EXPECT_EQ(shown(info->StaticText1()), "Version " + app->ShortVersion());
    EXPECT_EQ(shown(info->StaticText2()), Info::kNotice);
}

TEST_F(InfoTest, TheVersionIsTheBundlesVersion)
{
    const std::string version = bundleShortVersion();
    // Guards the comparisons below, since an empty version on both sides would otherwise match.
    ASSERT_FALSE(version.empty()) << "no CFBundleShortVersionString in the bundle's Info.plist";
    EXPECT_EQ(app->ShortVersion(), version);
    // Compares the Label's own Text(), where the first test compared the drawn text.
    EXPECT_EQ(NotNil(about()->StaticText1())->Text(), "Version " + version);
}

// The second About call returns the existing window instead of building another. The version line
// is still exactly "Version " followed by the version, so reopening does not add to it.
TEST_F(InfoTest, AboutTwiceKeepsOneWindowAndOneVersion)
{
    auto first = about();
    auto second = about();
    EXPECT_EQ(first, second);
    EXPECT_EQ(Window::WindowCount(), 1);
    EXPECT_EQ(NotNil(second->StaticText1())->Text(), "Version " + app->ShortVersion());
}

// The App was built under "zz" in SetUp. Switching to "it" only now and still getting Italian
// shows the texts are read when the window is built, not when the App is.
TEST_F(InfoTest, TheLinesFollowTheLanguage)
{
    SystemClass::SetLanguageForTesting(std::string("it"));
    auto info = about();
    EXPECT_EQ(info->Title(), Localize::kInfo("it"));
    EXPECT_EQ(NotNil(info->StaticText1())->Text(), Localize::kInfoWin1("it") + " " + app->ShortVersion());
    // The notice and the button are not localized.
    EXPECT_EQ(NotNil(info->StaticText2())->Text(), Info::kNotice);
    // Under "it" the caption stays "OK", like the untranslated notice.
    EXPECT_EQ(NotNil(info->PushButton1())->Caption(), "OK");
}

TEST_F(InfoTest, ShowsThePictureAndADefaultOkButton)
{
    auto info = about();
    auto well = NotNil(info->ImageWell1());
    ASSERT_NE(well->Image(), nullptr);
    // Pointer equality: the well holds the very picture that _x_corvanta::corvanta() returns.
    EXPECT_EQ(well->Image(), _x_corvanta::corvanta());
    auto button = NotNil(info->PushButton1());
    EXPECT_EQ(button->Caption(), "OK");
    // Default and not Cancel; ReturnPressesOk checks the Default side with a real key press.
    EXPECT_TRUE(button->Default());
    EXPECT_FALSE(button->Cancel());
    EXPECT_TRUE(button->Enabled());
    // The button must be drawn by a QPushButton showing the same caption as the model.
    auto* qbutton = qobject_cast<QPushButton*>(button->widget());
    ASSERT_NE(qbutton, nullptr);
    EXPECT_EQ(qbutton->text().toStdString(), "OK");
}

TEST_F(InfoTest, WindowIsFixedInSize)
{
    auto info = about();
    // Fixed at 425 by 442. The content widget must have that size too, and a minimum size equal to
    // the maximum size is how Qt stops the user from resizing the window.
    EXPECT_EQ(info->Width(), 425);
    EXPECT_EQ(info->Height(), 442);
    EXPECT_FALSE(info->Resizeable());
    EXPECT_FALSE(info->MaximizeButton());
    EXPECT_EQ(info->contentWidget()->size(), QSize(425, 442));
    EXPECT_EQ(info->widget()->minimumSize(), info->widget()->maximumSize());
}

// One control's expected name, class name and geometry. QWidget::geometry is relative to the
// parent widget, so left and top are positions inside the window's content.
struct Placement {
    const char* name;
    const char* className;
    int left, top, width, height;
};

// Gives gtest the control's name in failure messages instead of raw bytes.
void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

class InfoPlacementTest : public InfoTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(InfoPlacementTest, ControlSitsWhereItsListPutsIt)
{
    const Placement& p = GetParam();
    // The control is found by the Placement's name. Its class name, its Name and its Qt objectName
    // must then all agree, so looking it up by either route gives the same control.
    auto control = about()->ControlByName(p.name);
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->className(), p.className);
    EXPECT_EQ(control->Name(), p.name);
    EXPECT_TRUE(control->Visible());
    QWidget* widget = control->widget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->objectName().toStdString(), p.name);
    EXPECT_TRUE(widget->isVisible());
    // Example: StaticText1 must sit at x 20, y 302, and be 385 wide and 20 high.
    EXPECT_EQ(widget->geometry(), QRect(p.left, p.top, p.width, p.height));
}

// The picture across the top, the two lines under it, OK at the bottom.
constexpr Placement kPlacements[] = {
    {"StaticText1", "Label", 20, 302, 385, 20},
    {"StaticText2", "Label", 20, 326, 385, 20},
    {"PushButton1", "PushButton", 172, 400, 80, 22},
    {"ImageWell1", "ImageWell", 0, 0, 425, 290},
};

// One case for each entry of kPlacements, named through casenames::by with Placement::name.
INSTANTIATE_TEST_SUITE_P(Controls,
                         InfoPlacementTest,
                         ::testing::ValuesIn(kPlacements),
                         casenames::by<&Placement::name>);

TEST_F(InfoTest, TheLinesAreCentred)
{
    auto info = about();
    // TextAlign 1 is the value these tests take as centred, and both lines must carry it.
    EXPECT_EQ(NotNil(info->StaticText1())->TextAlign(), 1);
    EXPECT_EQ(NotNil(info->StaticText2())->TextAlign(), 1);
}

TEST_F(InfoTest, OkClosesTheWindowAndTheNextOneIsFresh)
{
    auto first = about();
    auto* button = NotNil(first->PushButton1())->widget();
    // A real mouse click on OK. Posted deferred deletions are then run at once, so the closed
    // window is really gone before the checks.
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(first->IsOpen());
    EXPECT_EQ(Window::WindowCount(), 0);
    // The implicit instance under "Info.Info" is cleared, which is why the next about() builds a
    // new window rather than reusing the closed one.
    EXPECT_EQ(Window::ImplicitWindow("Info.Info"), nullptr);
    // A closed window keeps no controls, so a lookup by name gives null.
    EXPECT_EQ(first->ControlByName("StaticText1"), nullptr);

    auto second = about();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(NotNil(second->StaticText1())->Text(), "Version " + app->ShortVersion());
}

TEST_F(InfoTest, ReturnPressesOk)
{
    auto info = about();
    // No deferred-delete flush here: IsOpen and WindowCount must already have changed by the time
    // the key press returns.
    QTest::keyClick(info->widget(), Qt::Key_Return);
    EXPECT_FALSE(info->IsOpen());
    EXPECT_EQ(Window::WindowCount(), 0);
}

TEST_F(InfoTest, TheCloseButtonClosesItToo)
{
    auto first = about();
    // close() takes the same route as the title bar's close button.
    first->widget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first->IsOpen());
    EXPECT_EQ(Window::ImplicitWindow("Info.Info"), nullptr);

    auto second = about();
    EXPECT_NE(second, first);
    EXPECT_EQ(NotNil(second->StaticText1())->Text(), "Version " + app->ShortVersion());
}

// --- Closing from the keyboard -------------------------------------------------

// A key that closes the About window as a dialog closes: the desktop's cancel
// key, and the Close item's shortcut.
constexpr NamedKey kCloseKeys[] = {
    {"Escape", Qt::Key_Escape, Qt::NoModifier},
    {"CtrlW", Qt::Key_W, Qt::ControlModifier},
};

// One language case: the name used in case names, the language code, and the word the version line
// must start with.
struct Language {
    const char* name;
    const char* code;    // "zz" has no localization: English
    const char* version; // the About window's word before the version
};

void PrintTo(const Language& l, std::ostream* os) { *os << l.name; }

// Two languages; combined with the two keys in kCloseKeys they give four cases.
constexpr Language kLanguages[] = {{"English", "zz", "Version"}, {"Italian", "it", "Versione"}};

// The application as it starts, in a language, with About opened over the
// first-series window as its item opens it.
class AboutOverTheFirstSeries : public AppUiTest, public ::testing::WithParamInterface<std::tuple<Language, NamedKey>> {
protected:
    // The base fixture starts the application in the case's language code.
    std::string language() const override { return std::get<0>(GetParam()).code; }

    void SetUp() override
    {
        // The base SetUp runs first, so the application is started before its first-series window
        // is taken.
        AppUiTest::SetUp();
        first = Window1::implicitInstance();
        ASSERT_TRUE(app->FileInfo_Action());
        about = Info::implicitInstance();
        // Until About is the active window, key presses would not reach it, so the test waits for
        // activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(about->widget()));
        ASSERT_EQ(Window::At(0), about);
        // Baseline for Runtime::QuitCount, so a quit caused by the key shows up as a rise.
        quits = Runtime::QuitCount();
    }

    // The key where the About window has its focus, as a user presses it.
    void press(const NamedKey& k)
    {
        // Sends the key to the focused widget only when it belongs to About's window, and
        // otherwise to About's window itself, so the key lands where a user's would. Deferred
        // deletions are then run, so a closed window is really gone.
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != about->widget())
            target = about->widget();
        QTest::keyClick(target, k.key, k.modifiers);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::shared_ptr<Window1> first;
    std::shared_ptr<Info> about;
    // Quit count taken at the end of SetUp; it is 0 only until SetUp sets it.
    std::int64_t quits = 0;
};

// The key closes About and nothing else: the window behind it stays open and
// comes to the front, and the application does not quit.
TEST_P(AboutOverTheFirstSeries, TheKeyClosesAboutAndOnlyAbout)
{
    press(std::get<1>(GetParam()));
    EXPECT_FALSE(about->IsOpen());
    EXPECT_EQ(Window::ImplicitWindow("Info.Info"), nullptr);
    EXPECT_TRUE(first->IsOpen());
    EXPECT_EQ(Window::At(0), first);
    EXPECT_EQ(Window::WindowCount(), 1);
    EXPECT_EQ(Runtime::QuitCount(), quits);
    // The keyboard goes on in the window behind.
    QCoreApplication::processEvents();
    // Activation changes arrive as events, and the processEvents call above delivers them before
    // the active window is checked.
    EXPECT_EQ(QApplication::activeWindow(), first->widget());
}

// Once closed, About opens again as a fresh window.
TEST_P(AboutOverTheFirstSeries, AboutOpensAgainAfterTheKey)
{
    press(std::get<1>(GetParam()));
    ASSERT_FALSE(about->IsOpen());
    ASSERT_TRUE(app->FileInfo_Action());
    auto again = Info::implicitInstance();
    EXPECT_NE(again, about);
    EXPECT_EQ(Window::At(0), again);
    // In the Italian case the line must read "Versione", a space, then the version.
    EXPECT_EQ(NotNil(again->StaticText1())->Text(),
              std::string(std::get<0>(GetParam()).version) + " " + app->ShortVersion());
}

INSTANTIATE_TEST_SUITE_P(Keys,
                         AboutOverTheFirstSeries,
                         ::testing::Combine(::testing::ValuesIn(kLanguages), ::testing::ValuesIn(kCloseKeys)),
                         [](const auto& info) {
                             // Names each case by key first, then language, for example
                             // Escape_English or CtrlW_Italian.
                             return std::string(std::get<1>(info.param).name) + "_" + std::get<0>(info.param).name;
                         });

TEST_F(InfoTest, WithoutTheApplicationObjectTheVersionLineStaysBare)
{
    // Undoes SetUp's registration, so the window below is built with no application object.
    RegisterAppObject(nullptr);
    const int reported = ReportedExceptionCount();

    // Built directly through implicitInstance; the App's About action is not used here.
    auto info = Info::implicitInstance();

    // The label's Open handler fails; the window is built all the same.
    EXPECT_EQ(ReportedExceptionCount(), reported + 1);
    ASSERT_TRUE(info->IsOpen());
    // The text stays the bare word "Version", with neither a space nor a version after it.
    EXPECT_EQ(NotNil(info->StaticText1())->Text(), "Version");
}

TEST_F(InfoTest, AboutRaisesAnExistingWindowToTheFront)
{
    auto info = about();
    // A second window of another class in front of it.
    class Other : public Window {
    public:
        // A class record name of its own is what makes Other a window of a different class from
        // Info.
        const ClassRecord& classRecord() const override
        {
            static const ClassRecord record("InfoTest.Other");
            return record;
        }
    };
    auto other = std::make_shared<Other>();
    other->Constructor();
    // Shown after About, so Other becomes the front window.
    other->Show();
    ASSERT_EQ(Window::At(0), other);

    // about() returns the window at index 0, so getting info back proves About came to the front
    // again. The count of 2 shows that no new window was made.
    EXPECT_EQ(about(), info);
    EXPECT_EQ(Window::WindowCount(), 2);
}

} // namespace
