/*
 * Builds each program window as a Qt widget tree and keeps the process-wide list of open windows
 * in front-to-back order, with index 0 the window in front. Constructor puts a window in that
 * list, Show and activated move it to the front, and Close takes it out through shutDown.
 * Per-window state lives in Impl, reached through d, and the property table's setters store into
 * it and reapply it to the widget. The Open and Activate events go through
 * CallWithExceptionHandling; Constructor, Show and activated check activateRaised before raising
 * Activate, so none of them raises it twice for the same window.
 */
#include "window.h"

#include "application.h"
#include "controls.h"
#include "exceptions.h"
#include "handlers.h"
#include "private/accessibility.h"
#include "private/menurenderer.h"
#include "private/propertytypes.h"
#include "private/qtconversions.h"
#include "private/windowimpl.h"
#include "private/windowwidget.h"
#include "runtime.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace corvanta {

// The widget tree is the WindowWidget, a vertical layout with no margins or spacing, and the
// content widget as its only item. A menu bar set later goes into the layout's menu-bar slot above
// the content. applyFlags and applyGeometry show whatever Impl holds at this point.
Window::Window() : d(std::make_unique<Impl>())
{
    RequireUIThread();
    d->widget = new WindowWidget(this);
    // Quitting follows the application's AutoQuit, not Qt's last-window rule.
    d->widget->setAttribute(Qt::WA_QuitOnClose, false);
    d->layout = new QVBoxLayout(d->widget);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->setSpacing(0);
    d->content = new ContentWidget;
    d->content->setObjectName(QStringLiteral("content"));
    d->layout->addWidget(d->content);
    d->applyFlags();
    d->applyGeometry();
}

// Clearing owner stops the widget from calling back into this Window once it is gone, and
// deleteLater leaves any event still running on the widget to finish first.
Window::~Window()
{
    // Without the application the widgets are past saving; the process is ending.
    if (d->widget && QCoreApplication::instance()) {
        d->widget->owner = nullptr;
        d->widget->hide();
        d->widget->deleteLater();
    }
}

// Runs at most once per window, and never on one already closed. keep holds a reference so that
// the window survives when one of its own events closes it and drops the last outside reference.
void Window::Constructor()
{
    RequireUIThread();
    if (d->constructed || d->closed)
        return;
    d->constructed = true;
    const auto keep = shared_from_this();
    d->widget->setObjectName(toQString(classRecord().name()));
    try {
        Layout();
        CreateControls();
        // The controls' Open events, once all of them are built.
        const auto built = d->controls;
        for (const auto& control : built)
            control->raiseOpen();
        // The Open events may still have changed texts and places.
        ConnectLabelsAndTabOrder(d->content);
        AddMenuHandlers(keep);
        d->followAppMenuBar();
    } catch (...) {
        // A window whose build failed is not left behind, open or visible.
        d->shutDown(this);
        throw;
    }
    // An event during the build may already have closed the window; it then never enters the
    // window list.
    if (d->closed)
        return;

    auto& list = windowList();
    // A visible window goes to the front of the list and is shown; a hidden one waits at the back.
    // For example, with [A, B], a visible C gives [C, A, B] and a hidden one gives [A, B, C].
    if (d->visible) {
        list.insert(list.begin(), keep);
        Show();
    } else {
        list.push_back(keep);
    }
    CallWithExceptionHandling([this] { Event_Open(); });
    // The Open handler may have closed or hidden the window, and then Activate is not raised.
    if (d->closed || !d->visible)
        return;
    // Set before the event, so that an activation the window system reports during Activate does
    // not raise it again through activated.
    d->activateRaised = true;
    CallWithExceptionHandling([this] { Event_Activate(); });
}

// Does nothing on a closed window or one without a widget; a window not yet in the list is shown
// but the list keeps its order.
void Window::Show()
{
    RequireUIThread();
    if (d->closed || !d->widget)
        return;
    d->visible = true;
    // A window that appears comes up in front anyway; one already shown is raised.
    const bool wasShown = d->widget->isVisible();
    // Only the window system can bring a minimised window back, and some
    // window managers leave it minimised on a mere activation request; it
    // comes back maximised or full screen when it was.
    if (const Qt::WindowStates state = d->widget->windowState(); state & Qt::WindowMinimized)
        d->widget->setWindowState(state & ~Qt::WindowMinimized);
    if (d->fullScreen)
        d->widget->showFullScreen();
    else
        d->widget->show();
    if (wasShown)
        d->widget->raise();
    d->widget->activateWindow();
    auto& list = windowList();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& w) { return w.get() == this; });
    // Moves this window to index 0 and shifts the windows before it back by one: [A, B, C] with C
    // shown gives [C, A, B].
    if (it != list.end())
        std::rotate(list.begin(), it, it + 1);
}

// Closing twice does nothing the second time. weak_from_this gives no reference, rather than
// throwing, when no shared_ptr owns the window.
void Window::Close()
{
    RequireUIThread();
    if (d->closed)
        return;
    const auto keep = weak_from_this().lock();
    const auto& list = windowList();
    // Both values are taken before shutDown runs. A window that was never in the list leaves the
    // keyboard and AutoQuit alone.
    const bool wasOpen = std::any_of(list.begin(), list.end(), [this](const auto& w) { return w.get() == this; });
    const bool wasActive = d->widget && d->widget->isActiveWindow();
    d->shutDown(this);
    if (!wasOpen)
        return;
    // The keyboard goes on in the window that is now in front, also where no
    // window manager hands it over.
    if (const auto front = At(0); wasActive && front && front->d->widget && front->d->widget->isVisible())
        front->d->widget->activateWindow();
    // With AutoQuit, closing the last open window quits the run.
    auto app = GetAppObject();
    if (app && app->AutoQuit() && WindowCount() == 0)
        Runtime::Quit();
}

bool Window::IsOpen() const
{
    RequireUIThread();
    const auto& list = windowList();
    return std::any_of(list.begin(), list.end(), [this](const auto& w) { return w.get() == this; });
}

std::string Window::Title() const
{
    RequireUIThread();
    return d->title;
}

void Window::SetTitle(const std::string& title)
{
    RequireUIThread();
    d->title = title;
    if (d->widget)
        d->widget->setWindowTitle(toQString(title));
}

std::shared_ptr<Picture> Window::Backdrop() const
{
    RequireUIThread();
    return d->backdrop;
}

void Window::SetBackdrop(const std::shared_ptr<Picture>& picture)
{
    RequireUIThread();
    d->backdrop = picture;
    if (d->content) {
        d->content->backdrop = picture;
        d->content->update();
    }
}

std::shared_ptr<corvanta::MenuBar> Window::MenuBar() const
{
    RequireUIThread();
    return d->menuBar;
}

// Returns early when nothing would change: the same bar that already has its widget, or no bar on
// either side. The same bar without a widget is built again.
void Window::SetMenuBar(const std::shared_ptr<corvanta::MenuBar>& bar)
{
    RequireUIThread();
    if (bar == d->menuBar && (d->menuBarWidget || !bar))
        return;
    d->menuBar = bar;
    if (!d->widget)
        return;
    // The old bar widget leaves the layout's menu-bar slot at once and is deleted later.
    if (d->menuBarWidget) {
        d->layout->setMenuBar(nullptr);
        d->menuBarWidget->hide();
        // Deferred: the bar may be changed from one of its own menu commands.
        d->menuBarWidget->deleteLater();
        d->menuBarWidget = nullptr;
    }
    if (bar) {
        QMenuBar* widget = CreateMenuBarWidget(bar, d->widget);
        d->layout->setMenuBar(widget);
        d->menuBarWidget = widget;
        d->applyMenuBarVisible();
    }
    d->followAppMenuBar();
    d->applyGeometry();
}

std::int64_t Window::Width() const
{
    RequireUIThread();
    return d->width;
}

std::int64_t Window::Height() const
{
    RequireUIThread();
    return d->height;
}

bool Window::Resizeable() const
{
    RequireUIThread();
    return d->resizeable;
}

bool Window::MaximizeButton() const
{
    RequireUIThread();
    return d->maximizeButton;
}

bool Window::Visible() const
{
    RequireUIThread();
    return d->visible;
}

// Each row maps a property name to its setter. Impl::set rows store the value and reapply it with
// the named function, Through rows call the public setter, and StoredWithoutEffect rows accept the
// name without changing anything. Frame is only stored.
void Window::SetProperties(std::string_view list)
{
    RequireUIThread();
    static constexpr PropertyRow<Window> rows[] = {
        {"Width", PropertyType::Integer, Impl::set<&Impl::width, &Impl::applyGeometry>},
        {"Height", PropertyType::Integer, Impl::set<&Impl::height, &Impl::applyGeometry>},
        {"MinWidth", PropertyType::Integer, Impl::set<&Impl::minWidth, &Impl::applyGeometry>},
        {"MinHeight", PropertyType::Integer, Impl::set<&Impl::minHeight, &Impl::applyGeometry>},
        {"MaxWidth", PropertyType::Integer, Impl::set<&Impl::maxWidth, &Impl::applyGeometry>},
        {"MaxHeight", PropertyType::Integer, Impl::set<&Impl::maxHeight, &Impl::applyGeometry>},
        {"Frame", PropertyType::Integer, [](Window& w, const PropertyValue& v) { w.d->frame = v.integer(); }},
        {"MacProcID", PropertyType::Integer, StoredWithoutEffect("the system draws window frames")},
        {"Placement", PropertyType::Integer, StoredWithoutEffect("the system places new windows")},
        {"Title", PropertyType::String, Through<&Window::SetTitle>},
        {"CloseButton", PropertyType::Boolean, Impl::set<&Impl::closeButton, &Impl::applyFlags>},
        {"Resizeable", PropertyType::Boolean, Impl::set<&Impl::resizeable, &Impl::applyGeometry>},
        {"MaximizeButton", PropertyType::Boolean, Impl::set<&Impl::maximizeButton, &Impl::applyFlags>},
        {"MinimizeButton", PropertyType::Boolean, Impl::set<&Impl::minimizeButton, &Impl::applyFlags>},
        {"FullScreenButton", PropertyType::Boolean, Impl::set<&Impl::fullScreenButton, &Impl::applyFlags>},
        {"Composite", PropertyType::Boolean, StoredWithoutEffect("the system composes what windows draw")},
        {"Visible", PropertyType::Boolean, &Impl::setVisible},
        {"LiveResize", PropertyType::Boolean, StoredWithoutEffect("Qt redraws a window while it is resized")},
        {"FullScreen", PropertyType::Boolean, &Impl::setFullScreen},
        {"MenuBarVisible", PropertyType::Boolean, Impl::set<&Impl::menuBarVisible, &Impl::applyMenuBarVisible>},
        {"HasBackColor", PropertyType::Boolean, Impl::set<&Impl::hasBackColor, &Impl::applyBackColor>},
        {"BackColor", PropertyType::Color, Impl::set<&Impl::backColor, &Impl::applyBackColor>},
    };
    ApplyPropertyList(
        list, classRecord().name(), [this](const std::string& name) { return BindRow(*this, rows, name); });
}

// Adding to a closed window raises. The control is adopted only when another window owns it, and
// it is listed once however often it is added. A second control under the same name replaces the
// first in controlsByName while both stay in d->controls.
void Window::AddControl(const std::shared_ptr<RectControl>& control, const std::string& name)
{
    RequireUIThread();
    NotNil(control, "control");
    if (d->closed)
        RaiseNilObjectException("the window is closed");
    if (control->OwnerWindow().get() != this)
        adopt(control);
    control->setName(name);
    if (std::find(d->controls.begin(), d->controls.end(), control) == d->controls.end())
        d->controls.push_back(control);
    d->controlsByName[name] = control;
    control->place();
}

std::shared_ptr<RectControl> Window::ControlByName(const std::string& name) const
{
    RequireUIThread();
    auto it = d->controlsByName.find(name);
    return it == d->controlsByName.end() ? nullptr : it->second;
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler)
{
    RequireUIThread();
    d->menuHandlers[itemName] = std::move(handler);
}

std::function<bool()> Window::MenuHandler(const std::string& itemName) const
{
    RequireUIThread();
    auto it = d->menuHandlers.find(itemName);
    return it == d->menuHandlers.end() ? std::function<bool()>() : it->second;
}

// Index 0 is the front window; any index out of range, negative ones included, gives null.
std::shared_ptr<Window> Window::At(std::int64_t index)
{
    RequireUIThread();
    const auto& list = windowList();
    if (index < 0 || index >= static_cast<std::int64_t>(list.size()))
        return nullptr;
    return list[static_cast<std::size_t>(index)];
}

std::int64_t Window::WindowCount()
{
    RequireUIThread();
    return static_cast<std::int64_t>(windowList().size());
}

// Searches front to back, so when several open windows share the class, the one nearest the front
// is returned.
std::shared_ptr<Window> Window::ImplicitWindow(const std::string& className)
{
    RequireUIThread();
    for (const auto& w : windowList())
        if (w->classRecord().name() == className)
            return w;
    return nullptr;
}

QWidget* Window::widget() const { return d->widget; }

QWidget* Window::contentWidget() const { return d->content; }

void Window::adopt(const std::shared_ptr<RectControl>& control)
{
    RequireUIThread();
    control->setOwner(shared_from_this());
}

// Ignored before Constructor has run, after Close, and for a window missing from the list.
// Otherwise the window moves to the front, and Activate is raised only if it has not been raised
// yet.
void Window::activated()
{
    if (!d->constructed || d->closed)
        return;
    const auto keep = shared_from_this();
    auto& list = windowList();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& w) { return w.get() == this; });
    if (it == list.end())
        return;
    std::rotate(list.begin(), it, it + 1);
    if (d->activateRaised)
        return;
    d->activateRaised = true;
    CallWithExceptionHandling([this] { Event_Activate(); });
}

void Window::closedByUser()
{
    // Close runs under CallWithExceptionHandling, so an exception from it does not leave this
    // call.
    CallWithExceptionHandling([this] { Close(); });
}

void Window::followApplicationMenuBar()
{
    // Loops over a copy of the list, so a change to the list during the loop cannot break it.
    for (const auto& window : std::vector<std::shared_ptr<Window>>(windowList()))
        window->d->followAppMenuBar();
}

} // namespace corvanta
