#pragma once

#include "focus_in.h"

#include "controls.h"
#include "object.h"
#include "propertylist.h"
#include "window.h"

#include <QLineEdit>

#include <memory>

// A window of no program class: no controls, no menu bar, no handlers until
// the test gives it some.
class BareWindow : public corvanta::Window {
public:
    const corvanta::ClassRecord& classRecord() const override
    {
        static const corvanta::ClassRecord record("Test.BareWindow");
        return record;
    }
};

// A window of neither check class, such as the About window: 200 by 100 and
// shown as soon as it is built, beside or in front of the window under test.
class OtherWindow : public corvanta::Window {
public:
    const corvanta::ClassRecord& classRecord() const override
    {
        static const corvanta::ClassRecord record("OtherWindow.OtherWindow");
        return record;
    }

protected:
    void Layout() override
    {
        SetProperties(corvanta::PropertyList({{"Width", 200}, {"Height", 100}, {"Visible", true}}));
    }
};

// A text field without a mask in a window of the framework's own.
inline std::shared_ptr<corvanta::TextField> addField(BareWindow& window)
{
    auto control = window.New<corvanta::TextField>();
    control->Constructor();
    window.AddControl(control, "Field");
    control->SetProperties(corvanta::PropertyList({{"Width", 120}, {"Height", 22}}));
    return control;
}

// The window made active with the keyboard focus in the field: the field's
// line edit, or nil when the window does not become active.
inline QLineEdit* focusIn(BareWindow& window, corvanta::TextField& field)
{
    return focusIn(window, qobject_cast<QLineEdit*>(field.widget()));
}
