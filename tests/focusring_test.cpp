// The keyboard focus shows on every control that takes it: the pop-up, the
// Test button and the About window's OK button are painted once with the
// focus and once without, reached with real Tab keys where the window allows,
// and the two paintings must differ clearly. Under a light and a dark palette;
// built twice, once for a screen of ratio 1 and once for one scaled twice
// (the binary sets Qt's scale factor before its QApplication starts).

#include "app_fixture.h"
#include "themes.h"
#include "three_windows.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

using namespace corvanta;

namespace {

#ifndef CORVANTA_SCALE_FACTOR
#error "CORVANTA_SCALE_FACTOR (the screen's device pixel ratio) is not defined"
#endif

// Runs before main, and so before the QApplication reads it.
const bool kScaled = qputenv("QT_SCALE_FACTOR", CORVANTA_SCALE_FACTOR);
const qreal kRatio = std::atof(CORVANTA_SCALE_FACTOR);

using themes::paletteOf;
using themes::Theme;
using threewindows::Which;

// The control as the screen shows it, in device pixels; only its own place,
// since a neighbour two pixels away shows a focus of its own.
QImage shot(QWidget* control)
{
    const QPixmap pixmap = control->parentWidget()->grab(control->geometry());
    EXPECT_EQ(pixmap.devicePixelRatio(), kRatio);
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// A pixel differs clearly when one of its channels moves by this much: far
// beyond what an eye tells apart on a screen, and beyond the smoothing of
// text and rounded corners, which paints the same both times anyway. Fusion's
// focus frame on a dark button face moves its pixels by about 20.
constexpr int kClearMargin = 16;

int clearlyDiffering(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            differing +=
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))})
                >= kClearMargin;
        }
    return differing;
}

QWidget* focus() { return QApplication::focusWidget(); }

std::string nameOf(const QWidget* w) { return w ? w->objectName().toStdString() : std::string("<none>"); }

void pressTab() { QTest::keyClick(focus(), Qt::Key_Tab); }

struct Shots {
    QImage focused, unfocused;
};

// Takes both paintings of `control`, failing when the keys do not move the
// focus as a user would see it move.
using Shoot = Shots (*)(QWidget* control, const char* number);

// The control has the focus as its window opens; Tab takes it on.
Shots focusedAsOpened(QWidget* control, const char*)
{
    Shots shots;
    EXPECT_EQ(nameOf(focus()), nameOf(control)) << "the window opens with the focus elsewhere";
    shots.focused = shot(control);
    pressTab();
    EXPECT_NE(nameOf(focus()), nameOf(control)) << "Tab leaves the focus where it was";
    shots.unfocused = shot(control);
    return shots;
}

// A letter chosen and the number typed, the button is enabled; Tab from the
// field reaches it.
Shots reachedByTab(QWidget* control, const char* number)
{
    Shots shots;
    QTest::keyClick(focus(), Qt::Key_Down);
    pressTab();
    EXPECT_EQ(nameOf(focus()), "EditField1");
    QTest::keyClicks(focus(), QString::fromLatin1(number));
    EXPECT_TRUE(control->isEnabled()) << "the number did not enable the button";
    shots.unfocused = shot(control);
    pressTab();
    EXPECT_EQ(nameOf(focus()), nameOf(control)) << "Tab from the field does not reach the button";
    shots.focused = shot(control);
    return shots;
}

// The only control that takes the focus, given it as the window opens; Tab
// would keep it there, so the painting without it is taken with the focus
// cleared.
Shots onlyStop(QWidget* control, const char*)
{
    Shots shots;
    EXPECT_EQ(nameOf(focus()), nameOf(control)) << "the window opens with the focus elsewhere";
    shots.focused = shot(control);
    control->clearFocus();
    EXPECT_EQ(focus(), nullptr);
    shots.unfocused = shot(control);
    return shots;
}

struct FocusCase {
    const char* label;
    Which which;
    const char* control;
    Shoot shoot;
    const char* number;
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.label; }

const FocusCase kCases[] = {
    {"FirstSeriesPopup", Which::FirstSeries, "PopupMenu1", focusedAsOpened, ""},
    {"SecondSeriesPopup", Which::SecondSeries, "PopupMenu1", focusedAsOpened, ""},
    {"FirstSeriesTestButton", Which::FirstSeries, "PushButton1", reachedByTab, "20731846950"},
    {"SecondSeriesTestButton", Which::SecondSeries, "PushButton1", reachedByTab, "A0000000000"},
    {"AboutOK", Which::About, "PushButton1", onlyStop, ""},
};

class FocusShows : public AppUiTest, public ::testing::WithParamInterface<std::tuple<FocusCase, Theme>> {
protected:
    void SetUp() override
    {
        AppUiTest::SetUp();
        saved = QApplication::palette();
    }

    void TearDown() override
    {
        AppUiTest::TearDown();
        QApplication::setPalette(saved);
    }

    QPalette saved;
};

TEST_P(FocusShows, TheControlLooksDifferentWithTheFocus)
{
    ASSERT_TRUE(kScaled) << "could not set QT_SCALE_FACTOR";
    const auto& [c, theme] = GetParam();
    QApplication::setPalette(paletteOf(theme));
    auto w = threewindows::open(c.which, *app);
    ASSERT_NE(w, nullptr);
    w->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->widget())) << "the window does not become active";
    QWidget* control = w->widget()->findChild<QWidget*>(c.control);
    ASSERT_NE(control, nullptr) << "no " << c.control;

    const Shots shots = c.shoot(control, c.number);
    ASSERT_EQ(shots.focused.size(), shots.unfocused.size());
    // At least a line along the control's width changes.
    const int enough = static_cast<int>(control->width() * kRatio);
    const int differing = clearlyDiffering(shots.focused, shots.unfocused);
    EXPECT_GE(differing, enough) << c.control << " looks the same with and without the focus: " << differing
                                 << " pixels differ clearly";
}

INSTANTIATE_TEST_SUITE_P(Screen,
                         FocusShows,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::ValuesIn(themes::kBoth)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label)
                                 + (std::get<1>(info.param) == Theme::Dark ? "Dark" : "Light") + "Ratio"
                                 + CORVANTA_SCALE_FACTOR;
                         });

} // namespace
