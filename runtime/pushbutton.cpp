/*
 * Backs the PushButton control. Its caption and Default and Cancel values are kept in Impl and
 * copied onto the Qt button whenever one exists, so values set before createWidget take effect
 * once the widget is built. createWidget makes a FocusShowingButton, which adds a focus frame to a
 * focused default button, and connects its clicked signal to the control's Action through a weak
 * reference. The property table routes Caption, Default and Cancel through the setters;
 * ButtonStyle is read but changes nothing.
 */
#include "controls.h"

#include "handlers.h"
#include "private/propertytypes.h"
#include "private/qtconversions.h"
#include "private/textstyle.h"

#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace corvanta {

namespace {

// Styles such as Fusion draw a default button in the frame and tint they draw
// a focused one in, so the focus adds nothing to it; the style's focus frame,
// drawn inside, shows it.
class FocusShowingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The style paints the button first. The focus frame is drawn over it only when the button is
    // both focused and default, the one case the style leaves unmarked.
    void paintEvent(QPaintEvent* e) override
    {
        QPushButton::paintEvent(e);
        if (!hasFocus() || !isDefault())
            return;
        QStyleOptionButton button;
        initStyleOption(&button);
        QStyleOptionFocusRect frame;
        // Only the QStyleOption base part of the button option is copied, so the frame is drawn
        // with the button's state, palette and rectangle.
        frame.QStyleOption::operator=(button);
        // The style itself gives where the focus frame goes inside the button.
        frame.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
        QStylePainter painter(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
};

} // namespace

// The control's values, kept whether or not the widget exists; createWidget reads all of them.
struct PushButton::Impl {
    std::string caption;
    bool isDefault = false, cancel = false;
    TextStyle style;

    // For example, "Save & Quit" becomes "Save && Quit", which Qt shows with a single ampersand
    // and no underlined letter.
    static QString shown(const std::string& caption)
    {
        // "&" is a literal character in a caption, not a mnemonic marker.
        return toQString(caption).replace(u'&', QStringLiteral("&&"));
    }
};

PushButton::PushButton() : d(std::make_unique<Impl>()) {}
PushButton::~PushButton() = default;

std::string PushButton::Caption() const
{
    RequireUIThread();
    return d->caption;
}

void PushButton::SetCaption(const std::string& caption)
{
    RequireUIThread();
    d->caption = caption;
    // Before the widget exists, the caption is only stored, and createWidget shows it later.
    if (auto* b = static_cast<QPushButton*>(widget())) {
        b->setText(Impl::shown(caption));
        RefitText(b);
    }
}

bool PushButton::Default() const
{
    RequireUIThread();
    return d->isDefault;
}

void PushButton::SetDefault(bool isDefault)
{
    RequireUIThread();
    d->isDefault = isDefault;
    if (auto* b = static_cast<QPushButton*>(widget()))
        b->setDefault(isDefault);
}

bool PushButton::Cancel() const
{
    RequireUIThread();
    return d->cancel;
}

void PushButton::SetCancel(bool isCancel)
{
    RequireUIThread();
    d->cancel = isCancel;
}

QWidget* PushButton::createWidget(QWidget* parent)
{
    auto* b = new FocusShowingButton(parent);
    // With auto-default off, a button does not become the default merely because it has the focus;
    // only Default decides it.
    b->setAutoDefault(false);
    b->setDefault(d->isDefault);
    b->setText(Impl::shown(d->caption));
    ApplyTextStyle(b, d->style);
    // A weak reference keeps the connection from owning the control, so a click after the control
    // is gone does nothing.
    std::weak_ptr<PushButton> weak = std::static_pointer_cast<PushButton>(shared_from_this());
    QObject::connect(b, &QPushButton::clicked, b, [weak] {
        if (auto self = weak.lock())
            CallWithExceptionHandling([&] {
                if (self->Action)
                    self->Action(self);
            });
    });
    return b;
}

std::optional<BoundProperty> PushButton::property(const std::string& name)
{
    // BindRow looks names up in this table. ButtonStyle is read so that stored lists decode.
    static constexpr PropertyRow<PushButton> rows[] = {
        {"Caption", PropertyType::String, Through<&PushButton::SetCaption>},
        {"Default", PropertyType::Boolean, Through<&PushButton::SetDefault>},
        {"Cancel", PropertyType::Boolean, Through<&PushButton::SetCancel>},
        {"ButtonStyle", PropertyType::Integer, StoredWithoutEffect("every style is drawn as a push button")},
    };
    return BindRow(*this, rows, name);
}

TextStyle* PushButton::textStyle() { return &d->style; }

} // namespace corvanta
