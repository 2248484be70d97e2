/*
 * Keeps the state every control shares (place, size, visibility, enabling, tab stop, tool tip,
 * enclosing control) and mirrors it onto the Qt widget that a subclass's createWidget builds in
 * Constructor. Left and Top are stored in window coordinates, relative to the owning window's
 * content widget. place converts them to the parent's coordinates, so a control moved into another
 * control keeps its window position. While the widget sits in the content area, the getters read
 * its live position, and the setters first copy that position back into storage. SetProperties
 * asks the subclass's property, then its text style, then the base table here.
 */
#include "controls.h"

#include "exceptions.h"
#include "handlers.h"
#include "private/propertytypes.h"
#include "private/qtconversions.h"
#include "private/textstyle.h"
#include "window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace corvanta {

struct RectControl::Impl {
    // Weak, so this does not keep the window alive; once the window is gone, content() is nil.
    std::weak_ptr<Window> owner;
    // QPointer becomes nil when Qt deletes the widget, which is why every use checks it.
    QPointer<QWidget> widget;
    std::string name;
    std::string initialParent;
    std::string helpTag;
    // Window coordinates of the top-left corner, and the size; the size is 80 by 20 until it is
    // set.
    std::int64_t left = 0, top = 0, width = 80, height = 20;
    bool visible = true, enabled = true, tabStop = true;
    // Set by raiseOpen so that the Open event runs at most once.
    bool opened = false;
    // The focus policy the created widget came with; applyFocus derives the policy in effect from
    // it and from TabStop.
    Qt::FocusPolicy focusPolicy = Qt::NoFocus;

    QWidget* content() const
    {
        auto window = owner.lock();
        return window ? window->contentWidget() : nullptr;
    }

    // The widget's position in window coordinates, however deep it is placed.
    std::optional<QPoint> livePosition() const
    {
        QWidget* area = content();
        // There is no live position when the widget is gone, the window is closed, or the widget
        // is outside the content area.
        if (!widget || !area || !area->isAncestorOf(widget))
            return std::nullopt;
        return widget->mapTo(area, QPoint(0, 0));
    }

    // Copies the live position into left and top, so that a setter changing one value keeps the
    // others where the widget actually is rather than at stale stored values.
    void syncPosition()
    {
        if (auto pos = livePosition()) {
            left = pos->x();
            top = pos->y();
        }
    }

    // Sets the widget's geometry from the stored window coordinates.
    void place()
    {
        if (!widget)
            return;
        QPoint offset(0, 0);
        QWidget* parent = widget->parentWidget();
        QWidget* area = content();
        // The offset applies only to a parent nested inside the content area. For example, a
        // control at window (120, 50) inside a parent at (100, 40) gets geometry (20, 10).
        if (parent && area && parent != area && area->isAncestorOf(parent))
            offset = parent->mapTo(area, QPoint(0, 0));
        widget->setGeometry(
            toCoordinate(left - offset.x()), toCoordinate(top - offset.y()), toPixels(width), toPixels(height));
        // A hidden widget hears of its new size only when it shows.
        RefitText(widget);
    }

    // Moves the widget into the control named by InitialParent (or back onto
    // the window for an empty name), keeping its window coordinates.
    void reparent(const RectControl* self)
    {
        // Raises when the window is gone or closed, when no control has the InitialParent name, or
        // when that control has no widget yet.
        auto window = NotNil(owner.lock(), "the control's window");
        QWidget* target = window->contentWidget();
        if (!target)
            RaiseNilObjectException("the control's window is closed");
        if (!initialParent.empty()) {
            auto enclosing = window->ControlByName(initialParent);
            if (!enclosing)
                throw KeyNotFoundException("there is no control \"" + initialParent + "\" to place \"" + name
                                           + "\" in");
            // A control that names itself as its parent stays on the content area.
            if (enclosing.get() != self) {
                target = enclosing->widget();
                if (!target)
                    RaiseNilObjectException("the control \"" + initialParent + "\" has not been constructed");
            }
        }
        // Returns when the widget is already there, and refuses a target that lies inside the
        // widget, since that would nest the widget in itself.
        if (widget->parentWidget() == target || widget->isAncestorOf(target))
            return;
        // The window position is read before setParent so that place can restore it under the new
        // parent.
        syncPosition();
        widget->setParent(target);
        place();
        // A new parent hides the widget.
        widget->setVisible(visible);
    }

    void applyFocus()
    {
        if (!widget)
            return;
        Qt::FocusPolicy policy = focusPolicy;
        // With TabStop off, Tab skips the widget: a policy that includes Tab focus keeps only its
        // click focus, if it has one. StrongFocus becomes ClickFocus, and TabFocus becomes
        // NoFocus.
        if (!tabStop && (policy & Qt::TabFocus))
            policy = (policy & Qt::ClickFocus) ? Qt::ClickFocus : Qt::NoFocus;
        widget->setFocusPolicy(policy);
    }
};

RectControl::RectControl() : d(std::make_unique<Impl>()) {}

// Without an application, no event loop remains to run a deferred delete, so the widget is left
// alone.
RectControl::~RectControl()
{
    // Deferred: the control may go while one of its widget's events is running.
    if (d->widget && QCoreApplication::instance())
        d->widget->deleteLater();
}

// Builds the widget only once; later calls return at once. Raises when the window is gone or
// closed.
void RectControl::Constructor()
{
    RequireUIThread();
    if (d->widget)
        return;
    auto window = NotNil(d->owner.lock(), "the control's window");
    QWidget* area = window->contentWidget();
    if (!area)
        RaiseNilObjectException("the control's window is closed");
    QWidget* w = createWidget(area);
    d->widget = w;
    // Records the subclass's own focus policy before applyFocus may narrow it for TabStop.
    d->focusPolicy = w->focusPolicy();
    if (!d->name.empty())
        w->setObjectName(toQString(d->name));
    w->setEnabled(d->enabled);
    w->setToolTip(toQString(d->helpTag));
    d->applyFocus();
    // Placed first: moving into the enclosing control keeps the place the
    // widget has, which is then the stored one.
    d->place();
    if (!d->initialParent.empty())
        d->reparent(this);
    // Visibility is set last, after placing and reparenting, because a new parent hides the
    // widget.
    w->setVisible(d->visible);
}

std::string RectControl::Name() const
{
    RequireUIThread();
    return d->name;
}

std::shared_ptr<Window> RectControl::OwnerWindow() const
{
    RequireUIThread();
    return d->owner.lock();
}

// Returns the live position while the widget is in the window, and otherwise the stored one, as
// before construction or after the widget is gone.
std::int64_t RectControl::Left() const
{
    RequireUIThread();
    if (auto pos = d->livePosition())
        return pos->x();
    return d->left;
}

std::int64_t RectControl::Top() const
{
    RequireUIThread();
    if (auto pos = d->livePosition())
        return pos->y();
    return d->top;
}

std::int64_t RectControl::Width() const
{
    RequireUIThread();
    return d->width;
}

std::int64_t RectControl::Height() const
{
    RequireUIThread();
    return d->height;
}

// Before construction only the stored value changes. Afterwards the other values are first taken
// from where the widget stands, and then the widget is placed again.
void RectControl::SetLeft(std::int64_t v)
{
    RequireUIThread();
    d->syncPosition();
    d->left = v;
    d->place();
}

void RectControl::SetTop(std::int64_t v)
{
    RequireUIThread();
    d->syncPosition();
    d->top = v;
    d->place();
}

void RectControl::SetWidth(std::int64_t v)
{
    RequireUIThread();
    d->syncPosition();
    d->width = v;
    d->place();
}

void RectControl::SetHeight(std::int64_t v)
{
    RequireUIThread();
    d->syncPosition();
    d->height = v;
    d->place();
}

bool RectControl::Visible() const
{
    RequireUIThread();
    return d->visible;
}

void RectControl::SetVisible(bool v)
{
    RequireUIThread();
    d->visible = v;
    if (d->widget)
        d->widget->setVisible(v);
}

bool RectControl::Enabled() const
{
    RequireUIThread();
    return d->enabled;
}

void RectControl::SetEnabled(bool v)
{
    RequireUIThread();
    d->enabled = v;
    if (d->widget)
        d->widget->setEnabled(v);
}

void RectControl::SetProperties(std::string_view list)
{
    RequireUIThread();
    using Row = PropertyRow<RectControl>;
    // Shared reasons for rows that are read but change nothing.
    static constexpr StoredWithoutEffect keepsItsPlace("a control keeps its place and size when its window is resized");
    static constexpr StoredWithoutEffect tabInReadingOrder("Tab follows the controls in reading order");
    static constexpr Row rows[] = {
        {"InitialParent",
         PropertyType::String,
         [](RectControl& c, const PropertyValue& v) {
             // Reparents at once when the widget exists; otherwise Constructor does it.
             c.d->initialParent = v.text();
             if (c.d->widget)
                 c.d->reparent(&c);
         }},
        {"Index", PropertyType::Integer, StoredWithoutEffect("controls are found by name, never by index")},
        {"Name",
         PropertyType::String,
         [](RectControl& c, const PropertyValue& v) {
             // The name the control was registered under stays its name.
             if (c.d->name.empty())
                 c.setName(v.text());
         }},
        {"Left", PropertyType::Integer, Through<&RectControl::SetLeft>},
        {"Top", PropertyType::Integer, Through<&RectControl::SetTop>},
        {"Width", PropertyType::Integer, Through<&RectControl::SetWidth>},
        {"Height", PropertyType::Integer, Through<&RectControl::SetHeight>},
        {"Visible", PropertyType::Boolean, Through<&RectControl::SetVisible>},
        {"Enabled", PropertyType::Boolean, Through<&RectControl::SetEnabled>},
        {"AutoDeactivate",
         PropertyType::Boolean,
         StoredWithoutEffect("a control looks the same whether or not its window is in front")},
        {"HelpTag",
         PropertyType::String,
         [](RectControl& c, const PropertyValue& v) {
             c.d->helpTag = v.text();
             if (c.d->widget)
                 c.d->widget->setToolTip(toQString(c.d->helpTag));
         }},
        {"TabStop",
         PropertyType::Boolean,
         [](RectControl& c, const PropertyValue& v) {
             c.d->tabStop = v.boolean();
             c.d->applyFocus();
         }},
        {"TabIndex", PropertyType::Integer, tabInReadingOrder},
        {"TabPanelIndex", PropertyType::Integer, tabInReadingOrder},
        {"LockLeft", PropertyType::Boolean, keepsItsPlace},
        {"LockTop", PropertyType::Boolean, keepsItsPlace},
        {"LockRight", PropertyType::Boolean, keepsItsPlace},
        {"LockBottom", PropertyType::Boolean, keepsItsPlace},
    };
    // The subclass's own rows win, then the text style's rows, then this base table. A name none
    // of them knows gets no type from find, and nothing is applied for it.
    ApplyPropertyList(list, className(), [this](const std::string& name) {
        if (auto own = property(name))
            return own;
        if (TextStyle* style = textStyle())
            if (auto font = style->property(name, *this))
                return font;
        return BindRow(*this, rows, name);
    });
}

QWidget* RectControl::widget() const { return d->widget; }

// The base class has no rows of its own; the rows of a subclass come from its own property.
std::optional<BoundProperty> RectControl::property(const std::string&) { return std::nullopt; }

void RectControl::setOwner(const std::shared_ptr<Window>& window) { d->owner = window; }

void RectControl::setName(const std::string& name)
{
    d->name = name;
    // The Qt object name follows the control's name once the widget exists; Constructor sets it
    // otherwise.
    if (d->widget)
        d->widget->setObjectName(toQString(name));
}

void RectControl::raiseOpen()
{
    if (d->opened)
        return;
    d->opened = true;
    // Exceptions from opened are handled here rather than passed to the caller.
    CallWithExceptionHandling([this] { opened(); });
}

void RectControl::place() { d->place(); }

} // namespace corvanta
