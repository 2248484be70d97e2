#pragma once

#include "window.h"

#include <QLineEdit>
#include <QTest>

// The window made active with the keyboard focus in `edit`, one of its line
// edits: the edit, or nil when there is none or the window does not become
// active.
inline QLineEdit* focusIn(const corvanta::Window& window, QLineEdit* edit)
{
    window.widget()->activateWindow();
    if (!edit || !QTest::qWaitForWindowActive(window.widget()))
        return nullptr;
    edit->setFocus();
    return edit;
}
