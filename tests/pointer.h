#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

// The mouse as a user's pointer drives it: moved onto the place, then pressed
// and released there, every event going through the window system into the
// window that holds the widget. QTest's widget overloads hand the events to
// the widget directly, so Qt never learns where the pointer is; Qt 6.8's
// QMenu then takes a click just after it opened for a pointer that has not
// moved since, and closes without choosing. The window overloads keep the
// pointer's place as a real one does, on every Qt version.
namespace pointer {

inline void moveTo(QWidget* widget, QPoint at)
{
    QWindow* window = widget->window()->windowHandle();
    ASSERT_NE(window, nullptr) << "the widget is in no shown window";
    QTest::mouseMove(window, widget->mapTo(widget->window(), at));
}

inline void click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    ASSERT_NO_FATAL_FAILURE(moveTo(widget, at));
    QTest::mouseClick(widget->window()->windowHandle(), button, {}, widget->mapTo(widget->window(), at));
}

} // namespace pointer
