/*
 * Tests for the framework's services: FolderItem paths, and launching a document through a
 * replaceable launcher or opener; System's Gestalt, with its call count and replaceable answerer;
 * and Application menu handlers, properties, the registered app object, and its icon loaded from a
 * resources folder. Also tested are Runtime's initializer and finalizer lists, Init, the Run, Quit
 * and Exit cycle, and the text written for unhandled exceptions. Many of these hooks are
 * process-wide statics, so each fixture's TearDown puts them back: clearing the launcher, opener
 * and Gestalt seams, the registered app object, the late-start callback and the resources folder.
 * This keeps one test's replacement out of the next. Opener tests spin the event loop because a
 * launch's end arrives later through it.
 */
#include "case_names.h"

#include "application.h"
#include "exceptions.h"
#include "folderitem.h"
#include "handlers.h"
#include "menu.h"
#include "picture.h"
#include "runtime.h"
#include "system.h"
#include "window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace corvanta;

namespace {

// ---- FolderItem ----------------------------------------------------------

class FolderItemTest : public ::testing::Test {
protected:
    // Builds a bundle-shaped tree in a fresh temporary folder: Contents/MacOS/Corvanta and
    // Contents/Resources/Corvanta Read Me!.rtf, both empty files created by opening them for
    // writing.
    void SetUp() override
    {
        ASSERT_TRUE(temp_.isValid());
        root_ = QDir(temp_.path()).filePath(QStringLiteral("Contents"));
        ASSERT_TRUE(QDir().mkpath(QDir(root_).filePath(QStringLiteral("MacOS"))));
        ASSERT_TRUE(QDir().mkpath(QDir(root_).filePath(QStringLiteral("Resources"))));
        QFile exe(QDir(root_).filePath(QStringLiteral("MacOS/Corvanta")));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
        QFile readMe(QDir(root_).filePath(QStringLiteral("Resources/Corvanta Read Me!.rtf")));
        ASSERT_TRUE(readMe.open(QIODevice::WriteOnly));
    }
    // Puts both static launch seams back so a fake launcher or opener never reaches a later test.
    void TearDown() override
    {
        FolderItem::SetLauncherForTesting(nullptr);
        FolderItem::SetOpenerForTesting({});
    }

    // Turns a path relative to root_ into a native string; the Parent walk compares path("")
    // against the Contents item.
    std::string path(const char* relative) const
    {
        return QDir(root_).filePath(QString::fromUtf8(relative)).toStdString();
    }

    // Removed with everything under it when the fixture is destroyed.
    QTemporaryDir temp_;
    QString root_;
};

TEST_F(FolderItemTest, WalksFromTheExecutableToTheReadMe)
{
    // The road the read-me command takes: executable, its folder, the bundle's
    // Contents folder, Resources, the document.
    const auto exe = std::make_shared<FolderItem>(path("MacOS/Corvanta"));
    const auto macos = NotNil(exe->Parent());
    EXPECT_EQ(macos->Name(), "MacOS");
    EXPECT_TRUE(macos->Directory());
    const auto contents = NotNil(macos->Parent());
    EXPECT_EQ(contents->NativePath(), path(""));
    const auto readMe = NotNil(NotNil(contents->Child("Resources"))->Child("Corvanta Read Me!.rtf"));
    EXPECT_TRUE(readMe->Exists());
    EXPECT_FALSE(readMe->Directory());
    EXPECT_EQ(readMe->Name(), "Corvanta Read Me!.rtf");
    EXPECT_EQ(readMe->NativePath(), path("Resources/Corvanta Read Me!.rtf"));
}

TEST_F(FolderItemTest, MissingChildIsAnItemThatDoesNotExist)
{
    const auto resources = std::make_shared<FolderItem>(path("Resources"));
    // The name is valid but nothing by it exists in Resources.
    const auto missing = resources->Child("Corvanta Leggimi!.rtf");
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->Exists());
    EXPECT_FALSE(missing->Directory());
    // The child of something missing is still just a path.
    const auto deeper = NotNil(missing->Child("x"));
    EXPECT_FALSE(deeper->Exists());
}

TEST_F(FolderItemTest, ParentEndsAtTheRoot)
{
    // Walks Parent until it gives nullptr; the 100-step cap stops the test if Parent never ended.
    auto item = std::make_shared<FolderItem>(path("Resources/Corvanta Read Me!.rtf"));
    int steps = 0;
    while (auto parent = item->Parent()) {
        item = parent;
        ASSERT_LT(++steps, 100);
    }
    // The last item with a parent chain is the file-system root, and "/" itself has no parent.
    EXPECT_EQ(item->NativePath(), QDir::rootPath().toStdString());
    EXPECT_EQ(std::make_shared<FolderItem>("/")->Parent(), nullptr);
}

TEST_F(FolderItemTest, PathIsKeptInCleanForm)
{
    // The ".." and the trailing slash are folded away when the item is made; Directory is true
    // because Resources exists on disk.
    const FolderItem item(path("MacOS/../Resources/"));
    EXPECT_EQ(item.NativePath(), path("Resources"));
    EXPECT_EQ(item.Name(), "Resources");
    EXPECT_TRUE(item.Directory());
}

class ChildGuard : public FolderItemTest, public ::testing::WithParamInterface<const char*> {};

// Child must refuse, with nullptr, any name that is not a single plain entry of this folder.
TEST_P(ChildGuard, NameThatWouldLeaveTheFolderGivesNil)
{
    const auto resources = std::make_shared<FolderItem>(path("Resources"));
    EXPECT_EQ(resources->Child(GetParam()), nullptr);
}

// Parent references, separators of either kind, absolute paths, the dot names, the empty name and
// a trailing slash; "../Resources" is refused even though it leads back to the same folder.
constexpr const char* kLeavingNames[] = {
    "../x",
    "a/b",
    ".",
    "..",
    "",
    "a\\b",
    "/etc",
    "../Resources",
    "x/",
};

INSTANTIATE_TEST_SUITE_P(Services, ChildGuard, ::testing::ValuesIn(kLeavingNames));

TEST_F(FolderItemTest, LaunchHandsThePathToTheLauncher)
{
    std::vector<std::string> launched;
    // The fake launcher records what it was given and reports success.
    FolderItem::SetLauncherForTesting([&](const std::string& p) {
        launched.push_back(p);
        return true;
    });
    const FolderItem readMe(path("Resources/Corvanta Read Me!.rtf"));
    EXPECT_TRUE(readMe.Launch(true));
    // Launch reaches the launcher with either argument, and the launcher gets the item's native
    // path.
    EXPECT_TRUE(readMe.Launch(false));
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0], path("Resources/Corvanta Read Me!.rtf"));

    // The launcher's false becomes Launch's false.
    FolderItem::SetLauncherForTesting([](const std::string&) { return false; });
    EXPECT_FALSE(readMe.Launch());
}

// Launch hands the document over and returns at once: the opener's end, and
// the message when it failed, come later through the event loop. False only
// when there was no opener to start.
TEST_F(FolderItemTest, LaunchWaitsForNoOpenerAndIsFalseOnlyWithoutOne)
{
    const FolderItem readMe(path("Resources/Corvanta Read Me!.rtf"));
    // Counts the document-not-opened message windows now visible; each bool adds 0 or 1.
    const auto messages = [] {
        int shown = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            shown += widget->objectName() == QStringLiteral("DocumentNotOpenedMessage") && widget->isVisible();
        return shown;
    };

    // With no opener at that path, Launch fails at once, counts nothing as running and shows one
    // message.
    FolderItem::SetOpenerForTesting(path("no-such-opener"));
    EXPECT_FALSE(readMe.Launch(true));
    EXPECT_EQ(FolderItem::LaunchesInProgress(), 0);
    EXPECT_EQ(messages(), 1);

    // A shell script that always exits with status 3, made executable for its owner only, stands
    // in for an opener that fails.
    const QString failing = QDir(root_).filePath(QStringLiteral("opener"));
    QFile script(failing);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 3\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    FolderItem::SetOpenerForTesting(failing.toStdString());
    EXPECT_TRUE(readMe.Launch(false));
    // Launch returned while the script still counted as running, so it did not wait for the opener
    // to end.
    EXPECT_EQ(FolderItem::LaunchesInProgress(), 1) << "Launch waited for the opener";
    EXPECT_EQ(messages(), 1);
    // qWaitFor keeps the event loop turning for up to 60 seconds; only once the opener has ended
    // does the second message appear.
    EXPECT_TRUE(QTest::qWaitFor([] { return FolderItem::LaunchesInProgress() == 0; }, 60000))
        << "the opener never ended";
    EXPECT_EQ(messages(), 2);

    // Closing the messages and flushing deferred deletes keeps them from showing up in later
    // tests, which expect no visible message.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("DocumentNotOpenedMessage"))
            widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What the desktop answered, as Launch reports it: once, whether an opener
// took the document, failed, or could not start at all (none at that path,
// a file that is no program, a script whose interpreter is not there), and
// nothing is left counted as running. Telling the user is not this call's
// job: no message.
struct DesktopAnswer {
    const char* name;
    // Null means no opener file is written at all.
    const char* script; // the opener's text; nullptr: no file there
    // Whether the opener file gets the owner's execute permission.
    bool executable;
    // The single answer the Launch callback must receive.
    bool opened;
};

void PrintTo(const DesktopAnswer& c, std::ostream* os) { *os << c.name; }

// Only a script that exits 0 and is executable counts as opened. Failing, missing, non-executable
// and uninterpretable openers all answer false.
const DesktopAnswer kDesktopAnswers[] = {
    {"OpenerTakesIt", "#!/bin/sh\nexit 0\n", true, true},
    {"OpenerFails", "#!/bin/sh\nexit 3\n", true, false},
    {"NoOpener", nullptr, false, false},
    {"OpenerIsNoProgram", "#!/bin/sh\nexit 0\n", false, false},
    {"OpenerCannotStart", "#!/no/such/interpreter\nexit 0\n", true, false},
};

class LaunchAnswer : public FolderItemTest, public ::testing::WithParamInterface<DesktopAnswer> {};

TEST_P(LaunchAnswer, ComesOnceAndLeavesNoOpenerRunning)
{
    const DesktopAnswer& c = GetParam();
    const QString opener = QDir(root_).filePath(QStringLiteral("opener"));
    // Writes the opener only when the case has a script; its permissions are owner read/write,
    // plus execute when the case asks.
    if (c.script) {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(c.script);
        script.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (c.executable)
            permissions |= QFile::ExeOwner;
        ASSERT_TRUE(script.setPermissions(permissions));
    }
    FolderItem::SetOpenerForTesting(opener.toStdString());

    std::vector<bool> answers;
    const FolderItem readMe(path("Resources/Corvanta Read Me!.rtf"));
    // The callback form of Launch reports the desktop's answer later through the event loop.
    readMe.Launch(false, [&answers](bool opened) { answers.push_back(opened); });
    EXPECT_TRUE(QTest::qWaitFor([] { return FolderItem::LaunchesInProgress() == 0; }, 60000))
        << "the opener is still counted as running";
    // Delivers anything posted as the opener ended, so a late second answer or message would be
    // caught.
    QCoreApplication::processEvents();

    // Exactly one answer, matching the case.
    EXPECT_EQ(answers, std::vector<bool>{c.opened});
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->objectName() == QStringLiteral("DocumentNotOpenedMessage") && widget->isVisible())
            << "a message was shown";
}

INSTANTIATE_TEST_SUITE_P(Openers,
                         LaunchAnswer,
                         ::testing::ValuesIn(kDesktopAnswers),
                         casenames::by<&DesktopAnswer::name>);

// ---- System --------------------------------------------------------------

class GestaltTest : public ::testing::Test {
protected:
    // Clearing the seam makes Gestalt ask the real system again in the next test.
    void TearDown() override { SystemClass::SetGestaltForTesting(nullptr); }
};

TEST_F(GestaltTest, RealSystemVersion)
{
    const std::int64_t before = SystemClass::GestaltCount();
    // The -7 sentinel shows whether a failed call wrote to its output.
    std::int64_t major = -7, minor = -7, third = -7;
#ifdef Q_OS_MACOS
    ASSERT_TRUE(System()->Gestalt("sys1", major));
    EXPECT_GE(major, 10);
    EXPECT_TRUE(System()->Gestalt("sys2", minor));
    EXPECT_TRUE(System()->Gestalt("sys3", third));
#else
    // Nothing else has a Macintosh system version to give.
    EXPECT_FALSE(System()->Gestalt("sys1", major));
    EXPECT_FALSE(System()->Gestalt("sys2", minor));
    EXPECT_FALSE(System()->Gestalt("sys3", third));
    EXPECT_EQ(major, -7);
    EXPECT_EQ(minor, -7);
    EXPECT_EQ(third, -7);
#endif
    std::int64_t unknown = -7;
    EXPECT_FALSE(System()->Gestalt("xyzw", unknown));
    EXPECT_FALSE(System()->Gestalt("", unknown));
    EXPECT_EQ(unknown, -7);
    // Every call is counted, failed ones too: three version selectors plus two unknown ones give
    // 5.
    EXPECT_EQ(SystemClass::GestaltCount(), before + 5);
}

TEST_F(GestaltTest, SeamAnswersInsteadOfTheSystem)
{
    std::vector<std::string> asked;
    // The replacement records each selector it is asked, answers sys1 and sys2, and refuses
    // anything else.
    SystemClass::SetGestaltForTesting([&](const std::string& selector, std::int64_t& result) {
        asked.push_back(selector);
        if (selector == "sys1")
            result = 10;
        else if (selector == "sys2")
            result = 7;
        else
            return false;
        return true;
    });
    const std::int64_t before = SystemClass::GestaltCount();
    std::int64_t major = 0, minor = 0, third = 0;
    EXPECT_TRUE(System()->Gestalt("sys1", major));
    EXPECT_TRUE(System()->Gestalt("sys2", minor));
    EXPECT_FALSE(System()->Gestalt("sys3", third));
    EXPECT_EQ(major, 10);
    EXPECT_EQ(minor, 7);
    // The refused selector left its output untouched at 0.
    EXPECT_EQ(third, 0);
    EXPECT_EQ(asked, (std::vector<std::string>{"sys1", "sys2", "sys3"}));
    // Calls answered by the seam still count, 3 here.
    EXPECT_EQ(SystemClass::GestaltCount(), before + 3);

    SystemClass::SetGestaltForTesting(nullptr);
#ifndef Q_OS_MACOS
    // With the seam gone the real answer returns, which outside macOS is a failure.
    EXPECT_FALSE(System()->Gestalt("sys1", major));
#endif
}

TEST(SystemObject, IsTheOneObject)
{
    ASSERT_NE(System(), nullptr);
    // Repeated calls give one shared object.
    EXPECT_EQ(System().get(), System().get());
}

// ---- Application ---------------------------------------------------------

class TestApp : public Application {
public:
    // One static class record per process, named for this test subclass.
    const ClassRecord& classRecord() const override
    {
        static const ClassRecord record("TestApp");
        return record;
    }
    // Counts Open events and runs an optional hook, so tests can act from inside the event.
    void Event_Open() override
    {
        ++opened;
        if (onOpen)
            onOpen();
    }
    int opened = 0;
    std::function<void()> onOpen;
};

class ApplicationTest : public ::testing::Test {
protected:
    // Clears the registered app object; RegisteredObjectUntilCleared expects none at its start.
    void TearDown() override { RegisterAppObject(nullptr); }
};

TEST_F(ApplicationTest, MenuHandlersByName)
{
    auto app = std::make_shared<TestApp>();
    std::vector<std::string> ran;
    app->AddMenuHandler("FileInfo", [&] {
        ran.push_back("FileInfo");
        return true;
    });
    app->AddMenuHandler("HelpCorvantaLeggimi", [&] {
        ran.push_back("HelpCorvantaLeggimi");
        return false;
    });

    ASSERT_TRUE(app->MenuHandler("FileInfo"));
    // Calling a found handler returns that handler's own result.
    EXPECT_TRUE(app->MenuHandler("FileInfo")());
    ASSERT_TRUE(app->MenuHandler("HelpCorvantaLeggimi"));
    EXPECT_FALSE(app->MenuHandler("HelpCorvantaLeggimi")());
    EXPECT_EQ(ran, (std::vector<std::string>{"FileInfo", "HelpCorvantaLeggimi"}));

    // An unregistered, differently cased or empty name gives an empty function, which tests false.
    EXPECT_FALSE(app->MenuHandler("FinestraPrimaSerie"));
    EXPECT_FALSE(app->MenuHandler("fileinfo")) << "names are matched exactly";
    EXPECT_FALSE(app->MenuHandler(""));

    // Registering a name again replaces its handler.
    app->AddMenuHandler("FileInfo", [] { return false; });
    EXPECT_FALSE(app->MenuHandler("FileInfo")());
}

TEST_F(ApplicationTest, AddMenuHandlerOffTheUIThreadRaises)
{
    auto app = std::make_shared<TestApp>();
    bool raised = false;
    // The call runs on a second thread and the exception is caught there, since it cannot cross
    // back to this one.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            app->AddMenuHandler("FileInfo", [] { return true; });
        } catch (const ThreadAccessingUIException&) {
            raised = true;
        }
    }));
    thread->start();
    ASSERT_TRUE(thread->wait());
    EXPECT_TRUE(raised);
    // The refused registration left no handler behind.
    EXPECT_FALSE(app->MenuHandler("FileInfo"));
}

TEST_F(ApplicationTest, PropertiesAndTheirDefaults)
{
    auto app = std::make_shared<TestApp>();
    // AutoQuit starts false and MenuBar starts unset.
    EXPECT_FALSE(app->AutoQuit());
    app->SetAutoQuit(true);
    EXPECT_TRUE(app->AutoQuit());
    app->SetAutoQuit(false);
    EXPECT_FALSE(app->AutoQuit());

    EXPECT_EQ(app->MenuBar(), nullptr);
    auto bar = std::make_shared<MenuBar>();
    app->SetMenuBar(bar);
    EXPECT_EQ(app->MenuBar().get(), bar.get());

    // ShortVersion must be three dot-separated numbers, such as 1.2.3.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                    .match(QString::fromStdString(app->ShortVersion()))
                    .hasMatch())
        << app->ShortVersion();
}

TEST_F(ApplicationTest, ExecutableFileIsThisProgram)
{
    auto app = std::make_shared<TestApp>();
    const auto exe = NotNil(app->ExecutableFile());
    EXPECT_TRUE(exe->Exists());
    EXPECT_FALSE(exe->Directory());
    // Canonical paths resolve links on both sides before comparing; the parent is compared as
    // given.
    EXPECT_EQ(QFileInfo(QString::fromStdString(exe->NativePath())).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    EXPECT_EQ(NotNil(exe->Parent())->NativePath(), QCoreApplication::applicationDirPath().toStdString());
}

TEST_F(ApplicationTest, RegisteredObjectUntilCleared)
{
    // Nothing is registered at the start, because the fixture clears it after each test.
    EXPECT_EQ(GetAppObject(), nullptr);
    auto app = std::make_shared<TestApp>();
    RegisterAppObject(app);
    EXPECT_EQ(GetAppObject().get(), app.get());
    std::weak_ptr<TestApp> weak = app;
    app.reset();
    // Registering keeps a strong reference, so dropping the test's own pointer does not free the
    // object.
    EXPECT_NE(weak.lock(), nullptr) << "the framework keeps the registered object";
    RegisterAppObject(nullptr);
    EXPECT_EQ(GetAppObject(), nullptr);
    // Clearing the registration released the last reference.
    EXPECT_EQ(weak.lock(), nullptr);
}

TEST_F(ApplicationTest, OpenEventFailureIsReportedAndContained)
{
    auto app = std::make_shared<TestApp>();
    // The Open hook throws, standing in for a nil object use inside the event.
    app->onOpen = [] { RaiseNilObjectException("UntitledSeparator2"); };
    const int reported = ReportedExceptionCount();
    ::testing::internal::CaptureStderr();
    // raiseOpen catches the exception, counts it as reported and writes its class and message to
    // stderr.
    EXPECT_NO_THROW(app->raiseOpen());
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The handler did run before throwing.
    EXPECT_EQ(app->opened, 1);
    EXPECT_EQ(ReportedExceptionCount(), reported + 1);
    EXPECT_NE(err.find("Unhandled NilObjectException: nil object used: UntitledSeparator2"), std::string::npos) << err;
}

// A minimal Window subclass, used to check that a new window gets the application's icon.
class IconWindow : public Window {
public:
    const ClassRecord& classRecord() const override
    {
        static const ClassRecord record("IconWindow.IconWindow");
        return record;
    }
};

// The application's icon comes from a Resources folder of the test's own.
class ApplicationIcon : public ApplicationTest {
protected:
    // Starts each test with no window icon and with resources in an empty folder of its own, so
    // TestApp finds only what the test places there.
    void SetUp() override
    {
        ASSERT_TRUE(resources_.isValid());
        QGuiApplication::setWindowIcon(QIcon());
        SetResourcesFolderForTesting(resources_.path().toStdString());
    }
    // Restores the shared test resources folder, clears the icon, then runs the base teardown that
    // unregisters the app object.
    void TearDown() override
    {
        SetResourcesFolderForTesting(CORVANTA_TEST_RESOURCES_DIR);
        QGuiApplication::setWindowIcon(QIcon());
        ApplicationTest::TearDown();
    }
    QString resourcesPath(const char* name) const { return QDir(resources_.path()).filePath(QString::fromUtf8(name)); }

    QTemporaryDir resources_;
};

TEST_F(ApplicationIcon, IsTheBundlesIconForEveryNewWindow)
{
    // Copies the bundled picture into the test's resources folder before the application is built.
    ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(CORVANTA_TEST_RESOURCES_DIR)).filePath(QStringLiteral("corvanta.png")),
                            resourcesPath("corvanta.png")));
    // Constructing the application is what loads the icon and sets it for the whole app.
    auto app = std::make_shared<TestApp>();
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(256, 256)}) << "not the bundle's 256 x 256 picture";

    auto window = std::make_shared<IconWindow>();
    window->Constructor();
    EXPECT_FALSE(window->widget()->windowIcon().isNull());
    // An equal cacheKey shows the window got the application's icon object.
    EXPECT_EQ(window->widget()->windowIcon().cacheKey(), icon.cacheKey());
    window->Close();
}

struct IconFileCase {
    const char* label;
    // Null means no file is written; the empty string creates an empty file.
    const char* content; // nullptr: no file at all
};

void PrintTo(const IconFileCase& c, std::ostream* os) { *os << c.label; }

class ApplicationWithoutIcon : public ApplicationIcon, public ::testing::WithParamInterface<IconFileCase> {};

// Like any other picture that yields nothing: start-up goes on, no icon is
// set and nothing is reported.
TEST_P(ApplicationWithoutIcon, StartsWithNoneAndReportsNothing)
{
    // FileMissing writes nothing, FileEmpty creates a file with no bytes, and FileNotAPicture
    // writes plain text.
    if (GetParam().content) {
        QFile file(resourcesPath("corvanta.png"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(GetParam().content);
    }
    const int reported = ReportedExceptionCount();
    ::testing::internal::CaptureStderr();
    std::shared_ptr<TestApp> app;
    // The constructor must not throw; app stays non-null and the icon stays unset.
    EXPECT_NO_THROW(app = std::make_shared<TestApp>());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(app, nullptr);
    EXPECT_TRUE(QGuiApplication::windowIcon().isNull());
    EXPECT_EQ(ReportedExceptionCount(), reported);
    // Nothing at all reaches stderr.
    EXPECT_EQ(err, "");
}

constexpr IconFileCase kIconFileCases[] = {
    {"FileMissing", nullptr},
    {"FileEmpty", ""},
    {"FileNotAPicture", "not a PNG"},
};

INSTANTIATE_TEST_SUITE_P(Application,
                         ApplicationWithoutIcon,
                         ::testing::ValuesIn(kIconFileCases),
                         casenames::by<&IconFileCase::label>);

// ---- Runtime -------------------------------------------------------------

TEST(RuntimeLists, InitializersAndFinalizersRunOnceInTheOrderAdded)
{
    std::vector<std::string> order;
    // The lists are process-wide; these entries are added and then performed by this test.
    Runtime::AddInitializer([&] { order.push_back("App.ctblinit"); });
    Runtime::AddInitializer([&] { order.push_back("Window1.ctblinit"); });
    Runtime::AddInitializer([&] { order.push_back("Window2.ctblinit"); });
    Runtime::AddFinalizer([&] { order.push_back("final 1"); });
    Runtime::AddFinalizer([&] { order.push_back("final 2"); });

    Runtime::PerformInitializers();
    EXPECT_EQ(order, (std::vector<std::string>{"App.ctblinit", "Window1.ctblinit", "Window2.ctblinit"}));
    // A second PerformInitializers runs none of them again.
    Runtime::PerformInitializers();
    EXPECT_EQ(order.size(), 3u) << "initializers run once";

    Runtime::PerformFinalizers();
    Runtime::PerformFinalizers();
    // Finalizers run once and in the order added, after all the initializers.
    EXPECT_EQ(order,
              (std::vector<std::string>{"App.ctblinit", "Window1.ctblinit", "Window2.ctblinit", "final 1", "final 2"}));
}

TEST(RuntimeLists, FailingInitializerEndsTheList)
{
    std::vector<int> ran;
    Runtime::AddInitializer([&] { ran.push_back(1); });
    // The exception leaves PerformInitializers, and nothing after the failing entry runs.
    Runtime::AddInitializer([] { throw NilObjectException("class record"); });
    Runtime::AddInitializer([&] { ran.push_back(3); });
    EXPECT_THROW(Runtime::PerformInitializers(), NilObjectException);
    EXPECT_EQ(ran, std::vector<int>{1});
}

TEST(RuntimeInit, KeepsTheExistingApplicationAndLeavesQuittingToAutoQuit)
{
    QCoreApplication* existing = QCoreApplication::instance();
    char name[] = "services_test";
    char* argv[] = {name, nullptr};
    // Set to true first, so the false seen after Init is Init's doing.
    QApplication::setQuitOnLastWindowClosed(true);
    Runtime::Init(1, argv);
    // Init keeps the QApplication already made by the test program and creates no other.
    EXPECT_EQ(QCoreApplication::instance(), existing);
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Corvanta"));
    // The application version is the same text as ShortVersion.
    EXPECT_EQ(QCoreApplication::applicationVersion().toStdString(), TestApp().ShortVersion());
}

class RuntimeRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Should a test fail to end the loop, this ends it with a code of its own.
        safety_.setSingleShot(true);
        // Exits the loop with 99 after 10 seconds; tests that expect 0 from Exit thereby tell a
        // hung loop from a quit.
        QObject::connect(&safety_, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        safety_.start(10000);
    }
    // Stops the safety timer and clears the app object and the late-start callback for the next
    // test.
    void TearDown() override
    {
        safety_.stop();
        RegisterAppObject(nullptr);
        Runtime::RunFrameworkInitialization(nullptr);
    }

    QTimer safety_;
};

TEST_F(RuntimeRunTest, LateStartupThenOpenThenTheLoopUntilQuit)
{
    std::vector<std::string> order;
    auto app = std::make_shared<TestApp>();
    app->onOpen = [&] {
        order.push_back("open");
        // Quit from inside the running loop.
        QTimer::singleShot(0, [&] {
            order.push_back("loop");
            Runtime::Quit();
        });
    };
    RegisterAppObject(app);
    int lateCalls = 0;
    Runtime::RunFrameworkInitialization([&] {
        ++lateCalls;
        order.push_back("late");
    });
    const std::int64_t quits = Runtime::QuitCount();

    Runtime::Run();
    // Run calls the late-start callback, then raises Open, then runs the loop.
    EXPECT_EQ(order, (std::vector<std::string>{"late", "open", "loop"}));
    EXPECT_EQ(Runtime::Exit(), 0);
    // Quit is counted once per call.
    EXPECT_EQ(Runtime::QuitCount(), quits + 1);

    // The callback belongs to start-up: a second run does not call it again.
    app->onOpen = [] { QTimer::singleShot(0, [] { Runtime::Quit(); }); };
    // A second Run raises Open again (opened reaches 2) but skips the late-start callback.
    Runtime::Run();
    EXPECT_EQ(lateCalls, 1);
    EXPECT_EQ(app->opened, 2);
    EXPECT_EQ(Runtime::Exit(), 0);
}

TEST_F(RuntimeRunTest, QuitBeforeTheLoopStillEndsIt)
{
    auto app = std::make_shared<TestApp>();
    // Quit is called from the Open event, before the loop has started.
    app->onOpen = [] { Runtime::Quit(); };
    RegisterAppObject(app);
    Runtime::Run();
    EXPECT_EQ(app->opened, 1);
    EXPECT_EQ(Runtime::Exit(), 0) << "99 means the loop was never told to quit";
}

TEST_F(RuntimeRunTest, LateStartupFailureIsReportedAndTheLoopDoesNotRun)
{
    auto app = std::make_shared<TestApp>();
    RegisterAppObject(app);
    // The late-start callback throws, so start-up fails before Open.
    Runtime::RunFrameworkInitialization([] { throw IllegalCastException("object cannot be cast to Window1"); });
    bool loopRan = false;
    QTimer::singleShot(0, [&] { loopRan = true; });

    ::testing::internal::CaptureStderr();
    // Run catches and reports the failure instead of letting it out.
    EXPECT_NO_THROW(Runtime::Run());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Unhandled IllegalCastException: object cannot be cast to Window1"), std::string::npos) << err;
    EXPECT_EQ(app->opened, 0);
    // The loop never ran, so the zero-delay timer did not fire.
    EXPECT_FALSE(loopRan);
    EXPECT_EQ(Runtime::Exit(), 1) << "a start-up that failed is no success";
    // Delivers the pending timer now, while loopRan still exists, rather than in a later test's
    // loop.
    QCoreApplication::processEvents();
}

TEST_F(RuntimeRunTest, QuitWithoutARunningLoopWaitsForTheNextRun)
{
    const std::int64_t quits = Runtime::QuitCount();
    // Quit with no loop running is counted and remembered.
    Runtime::Quit();
    EXPECT_EQ(Runtime::QuitCount(), quits + 1);
    // A quit that Qt's own exit would have dropped: the loop ends at once.
    Runtime::Run();
    EXPECT_EQ(Runtime::Exit(), 0);
    // And no quit is left over for a later loop.
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        Runtime::Quit();
    });
    // This loop needed its own Quit, so the remembered one was used up by the earlier Run.
    Runtime::Run();
    EXPECT_TRUE(ran);
    EXPECT_EQ(Runtime::Exit(), 0);
}

struct ReportCase {
    const char* name;
    std::exception_ptr error;
    // The exact text expected on stderr, empty when nothing is written.
    const char* expected;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class UnhandledExceptionOutput : public ::testing::TestWithParam<ReportCase> {};

TEST_P(UnhandledExceptionOutput, NamesTheClassAndTheMessage)
{
    ::testing::internal::CaptureStderr();
    // Writes "Unhandled ", the exception's class name, ": ", its message and a newline.
    Runtime::UnhandledException(GetParam().error);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, GetParam().expected);
}

// Three framework exception classes, plus a null exception_ptr, for which nothing is written.
const ReportCase kReportCases[] = {
    {"NilObject",
     std::make_exception_ptr(NilObjectException("nil object used")),
     "Unhandled NilObjectException: nil object used\n"},
    {"ThreadAccessingUI",
     std::make_exception_ptr(ThreadAccessingUIException("not the main thread")),
     "Unhandled ThreadAccessingUIException: not the main thread\n"},
    {"KeyNotFound", std::make_exception_ptr(KeyNotFoundException("Foo")), "Unhandled KeyNotFoundException: Foo\n"},
    {"Nothing", std::exception_ptr(), ""},
};

INSTANTIATE_TEST_SUITE_P(Services,
                         UnhandledExceptionOutput,
                         ::testing::ValuesIn(kReportCases),
                         casenames::by<&ReportCase::name>);

} // namespace
