// A minimised window brought back: the Window menu's items (chosen or by
// their keys), Help > About and a plain Show each take it out of the
// minimised state, keep it maximised when it was, and make it the active,
// front window, whose item the Window menu then ticks.

#include "app_fixture.h"
#include "bare_window.h"
#include "case_names.h"
#include "three_windows.h"

#include "exceptions.h"
#include "menu.h"
#include "menubar1.h"
#include "window.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

using namespace corvanta;
using threewindows::Which;

namespace {

std::shared_ptr<MenuItem> barItem(const char* name) { return NotNil(MenuBar1::implicitInstance()->Lookup(name), name); }

// Ctrl and the key, where the front window has the keyboard.
void pressInFront(Qt::Key key)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr) << "no window has the keyboard";
    QTest::keyClick(target, key, Qt::ControlModifier);
}

enum class Route { CtrlOne, CtrlTwo, FirstSeriesItem, AboutItem, Show };

struct RestoreCase {
    const char* name;
    Which minimised;    // FirstSeries, SecondSeries or About; Show also takes a bare window
    bool bare;          // a plain resizeable window instead of `minimised`
    bool maximised;     // maximised before it was minimised
    Which front;        // the window in front while the other is minimised
    Route route;        // how it is brought back
    const char* ticked; // the Window menu item ticked afterwards, or nullptr
    const char* unticked;
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

const RestoreCase kRestoreCases[] = {
    {"CtrlOneInTheSecondSeries",
     Which::FirstSeries,
     false,
     false,
     Which::SecondSeries,
     Route::CtrlOne,
     "FinestraPrimaSerie",
     "FinestraSecondaSerie"},
    {"CtrlTwoInTheFirstSeries",
     Which::SecondSeries,
     false,
     false,
     Which::FirstSeries,
     Route::CtrlTwo,
     "FinestraSecondaSerie",
     "FinestraPrimaSerie"},
    {"FirstSeriesItemChosen",
     Which::FirstSeries,
     false,
     false,
     Which::SecondSeries,
     Route::FirstSeriesItem,
     "FinestraPrimaSerie",
     "FinestraSecondaSerie"},
    {"AboutItemChosen", Which::About, false, false, Which::FirstSeries, Route::AboutItem, nullptr, nullptr},
    {"ShowKeepsItMaximised", Which::FirstSeries, true, true, Which::SecondSeries, Route::Show, nullptr, nullptr},
};

class RestoreMinimised : public AppUiTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreMinimised, ComesBackActiveInFrontAndTicked)
{
    const RestoreCase& c = GetParam();
    std::shared_ptr<Window> target;
    if (c.bare) {
        target = std::make_shared<BareWindow>();
        target->Constructor();
    } else {
        target = threewindows::open(c.minimised, *app);
    }
    ASSERT_NE(target, nullptr);
    QWidget* widget = target->widget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    if (c.maximised) {
        widget->setWindowState(Qt::WindowMaximized);
        ASSERT_TRUE(QTest::qWaitFor([widget] { return widget->isMaximized(); }));
    }

    auto front = threewindows::open(c.front, *app);
    ASSERT_NE(front, nullptr);
    front->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(front->widget()));

    // Minimised as the window system reports it when the title bar's button is pressed.
    QWindow* handle = widget->windowHandle();
    ASSERT_NE(handle, nullptr);
    handle->setWindowStates(handle->windowStates() | Qt::WindowMinimized);
    ASSERT_TRUE(QTest::qWaitFor([widget] { return widget->isMinimized(); }));
    ASSERT_EQ(widget->isMaximized(), c.maximised);

    switch (c.route) {
    case Route::CtrlOne: ASSERT_NO_FATAL_FAILURE(pressInFront(Qt::Key_1)); break;
    case Route::CtrlTwo: ASSERT_NO_FATAL_FAILURE(pressInFront(Qt::Key_2)); break;
    case Route::FirstSeriesItem: ChooseMenuItem(barItem("FinestraPrimaSerie")); break;
    case Route::AboutItem: ChooseMenuItem(barItem("FileInfo")); break;
    case Route::Show: target->Show(); break;
    }

    ASSERT_TRUE(target->IsOpen());
    EXPECT_TRUE(QTest::qWaitFor([widget] { return !widget->isMinimized(); }))
        << "the window is still minimised (state " << widget->windowState().toInt() << ")";
    EXPECT_EQ(widget->isMaximized(), c.maximised);
    EXPECT_EQ(widget->isFullScreen(), false);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(widget));
    EXPECT_EQ(QApplication::activeWindow(), widget);
    EXPECT_EQ(Window::At(0), target);

    if (c.ticked) {
        barItem(c.ticked)->SetChecked(false);
        barItem(c.unticked)->SetChecked(true);
        RaiseEnableMenuItems();
        EXPECT_TRUE(barItem(c.ticked)->Checked());
        EXPECT_FALSE(barItem(c.unticked)->Checked());
    }
}

INSTANTIATE_TEST_SUITE_P(Routes,
                         RestoreMinimised,
                         ::testing::ValuesIn(kRestoreCases),
                         casenames::by<&RestoreCase::name>);

} // namespace
