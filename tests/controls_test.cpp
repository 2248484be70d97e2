/*
 * Tests the window controls (labels, text fields, popup menus, push buttons, rectangles, canvases
 * and image wells) with GoogleTest inside a Qt application. Each test gets a fresh PlainWindow
 * from the Controls fixture and adds controls by name through add, which creates the control,
 * fetches it back and applies a property list. Tests then find the Qt widget by object name and
 * send it synthetic key, mouse or context-menu events, checking both the control's own properties
 * and the widget's state. Parameterised suites take case tables and name each case from a label
 * field. MaskedField and FieldClicks build on Controls with a masked field or a field whose
 * MouseDown handler records every click.
 */
#include "case_names.h"
#include "controls.h"
#include "exceptions.h"
#include "menu.h"
#include "picture.h"
#include "propertylist.h"
#include "text.h"
#include "ui_fixture.h"
#include "window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace corvanta;

namespace {

// A non-resizable window whose Layout sets only window properties, so each test starts with an
// empty content area and adds its own controls.
class PlainWindow : public Window {
public:
    const ClassRecord& classRecord() const override
    {
        // The function-local static means every call returns the same record, so the returned
        // reference stays valid.
        static const ClassRecord record("ControlsTest.PlainWindow");
        return record;
    }

protected:
    void Layout() override
    {
        SetProperties(PropertyList({{"Width", 611}, {"Height", 328}, {"Resizeable", false}, {"Title", "Test"}}));
    }
};

// Returns the four position properties as one serialized list. Tests join it to other lists with
// +, putting it before or after InitialParent to check that the order does not matter.
std::string geometry(int left, int top, int width, int height)
{
    return PropertyList({{"Left", left}, {"Top", top}, {"Width", width}, {"Height", height}});
}

class Controls : public UiTest {
protected:
    void SetUp() override
    {
        // A fresh window for every test, constructed before any control is added to it.
        window = std::make_shared<PlainWindow>();
        window->Constructor();
    }

    template <class T>
    std::shared_ptr<T> add(const std::string& name, const std::string& list = {})
    {
        // Registered throws on a missing name or a wrong class (see the lookup test), so a failed
        // creation stops the test here. An empty list skips SetProperties, leaving the defaults,
        // which are 80 by 20.
        window->CreateControl<T>(name);
        auto control = window->Registered<T>(name);
        if (!list.empty())
            control->SetProperties(list);
        return control;
    }

    // Maps the widget's origin into contentWidget coordinates. That is what Left and Top report,
    // even when the widget's Qt parent is a Rectangle.
    QPoint inWindow(QWidget* w) const { return w->mapTo(window->contentWidget(), QPoint(0, 0)); }

    std::shared_ptr<PlainWindow> window;
};

// ------------------------------------------------------------------ placement

TEST_F(Controls, ControlPlacedInARectangleKeepsItsWindowCoordinates)
{
    // The label at 308,140 goes inside the rectangle at 297,126, so its Qt position is 308-297 =
    // 11 by 140-126 = 14, while Left and Top still give 308 and 140.
    auto rect = add<Rectangle>("Rectangle1", geometry(297, 126, 282, 131));
    auto label =
        add<Label>("StaticText3", PropertyList({{"InitialParent", "Rectangle1"}}) + geometry(308, 140, 92, 20));
    auto canvas = add<Canvas>("Canvas1", PropertyList({{"InitialParent", "Rectangle1"}}) + geometry(405, 181, 20, 13));

    EXPECT_EQ(label->widget()->parentWidget(), rect->widget());
    EXPECT_EQ(inWindow(label->widget()), QPoint(308, 140));
    EXPECT_EQ(label->widget()->pos(), QPoint(11, 14));
    EXPECT_EQ(label->widget()->size(), QSize(92, 20));
    EXPECT_EQ(inWindow(canvas->widget()), QPoint(405, 181));
    EXPECT_EQ(label->Left(), 308);
    EXPECT_EQ(label->Top(), 140);

    // Moving the panel takes its controls along; their window coordinates follow.
    rect->SetLeft(300);
    // The rectangle moved from 297 to 300, so the label's window Left moves by the same 3, from
    // 308 to 311.
    EXPECT_EQ(label->Left(), 311);
    label->SetTop(150);
    EXPECT_EQ(inWindow(label->widget()), QPoint(311, 150));
}

// The position records may come before the InitialParent record or after it.
TEST_F(Controls, PositionBeforeTheParentRecordIsKeptInWindowCoordinates)
{
    add<Rectangle>("Rectangle1", geometry(100, 100, 200, 100));
    // Geometry comes before InitialParent here, yet the values are still read as window
    // coordinates. The expected point is the same as when the parent comes first.
    auto label = add<Label>("Label1", geometry(150, 120, 40, 20) + PropertyList({{"InitialParent", "Rectangle1"}}));
    EXPECT_EQ(inWindow(label->widget()), QPoint(150, 120));
}

TEST_F(Controls, HidingTheRectangleHidesTheControlsPlacedInIt)
{
    auto rect = add<Rectangle>("Rectangle1", geometry(297, 126, 282, 131));
    auto label =
        add<Label>("StaticText3", PropertyList({{"InitialParent", "Rectangle1"}}) + geometry(308, 140, 92, 20));
    auto outside = add<Label>("StaticText1", geometry(10, 10, 50, 20));
    QWidget* top = window->widget();
    EXPECT_TRUE(label->widget()->isVisibleTo(top));

    // Qt visibility follows the parent, so the label disappears without its own Visible flag
    // changing. Showing the rectangle again brings it back without touching the label.
    rect->SetVisible(false);
    EXPECT_FALSE(label->widget()->isVisibleTo(top));
    EXPECT_FALSE(label->widget()->isVisible());
    EXPECT_TRUE(label->Visible()); // its own flag stays
    EXPECT_TRUE(outside->widget()->isVisible());

    rect->SetVisible(true);
    EXPECT_TRUE(label->widget()->isVisible());
}

// Stored hidden, as the result panel is: its controls are stored visible.
TEST_F(Controls, RectangleStoredHiddenHidesControlsAddedToItLater)
{
    add<Rectangle>("Rectangle1", geometry(0, 0, 100, 100) + PropertyList({{"Visible", false}}));
    // The label's own Visible is true, yet it stays hidden inside the hidden rectangle. Order of
    // creation does not undo the parent's state.
    auto label = add<Label>("Label1", PropertyList({{"InitialParent", "Rectangle1"}, {"Visible", true}}));
    EXPECT_FALSE(label->widget()->isVisibleTo(window->widget()));
}

TEST_F(Controls, UnknownParentNameRaises)
{
    auto label = add<Label>("Label1");
    // The unknown parent raises KeyNotFoundException, and the label stays under the content widget
    // instead of losing its parent.
    EXPECT_THROW(label->SetProperties(PropertyList({{"InitialParent", "Rectangle9"}})), KeyNotFoundException);
    EXPECT_EQ(label->widget()->parentWidget(), window->contentWidget());
}

TEST_F(Controls, WidgetsAreNamedAfterTheirControls)
{
    add<Label>("StaticText1");
    add<TextField>("EditField1");
    add<PopupMenu>("PopupMenu1");
    add<PushButton>("PushButton1");
    // Each Qt widget's object name is its control's name. The rest of the tests find widgets this
    // way.
    EXPECT_NE(window->widget()->findChild<QLabel*>("StaticText1"), nullptr);
    EXPECT_NE(window->widget()->findChild<QLineEdit*>("EditField1"), nullptr);
    EXPECT_NE(window->widget()->findChild<QComboBox*>("PopupMenu1"), nullptr);
    EXPECT_NE(window->widget()->findChild<QPushButton*>("PushButton1"), nullptr);
}

// A control is found by its name as its class: nil when missing, a failed cast
// for another class; a build step's lookup raises on a missing one.
TEST_F(Controls, ControlsAreFoundByNameAsTheirClass)
{
    add<Label>("StaticText1");
    add<PushButton>("PushButton1");
    EXPECT_EQ(window->ControlNamed<Label>("StaticText1")->Name(), "StaticText1");
    EXPECT_EQ(window->ControlNamed<Label>("StaticText1"), window->ControlByName("StaticText1"));
    // A missing name gives nullptr from ControlNamed, but throws NilObjectException from
    // Registered. A name of another class throws IllegalCastException from both.
    EXPECT_EQ(window->ControlNamed<Label>("StaticText2"), nullptr);
    EXPECT_THROW(window->ControlNamed<Label>("PushButton1"), IllegalCastException);
    EXPECT_EQ(window->Registered<PushButton>("PushButton1"), window->ControlByName("PushButton1"));
    EXPECT_THROW(window->Registered<Label>("StaticText2"), NilObjectException);
    EXPECT_THROW(window->Registered<Label>("PushButton1"), IllegalCastException);
}

// A control made without a size is 80 by 20, whatever its class.
struct MadeControl {
    // A captureless lambda converts to this function pointer, so the table can be a plain constant
    // array.
    const char* name;
    void (*make)(Window& window, const std::string& name);
};

// GoogleTest finds this overload by argument lookup and prints a parameter by its name in failure
// messages.
void PrintTo(const MadeControl& c, std::ostream* os) { *os << c.name; }

const MadeControl kMadeControls[] = {
    {"Label", [](Window& w, const std::string& n) { w.CreateControl<Label>(n); }},
    {"TextField", [](Window& w, const std::string& n) { w.CreateControl<TextField>(n); }},
    {"PopupMenu", [](Window& w, const std::string& n) { w.CreateControl<PopupMenu>(n); }},
    {"PushButton", [](Window& w, const std::string& n) { w.CreateControl<PushButton>(n); }},
    {"Rectangle", [](Window& w, const std::string& n) { w.CreateControl<Rectangle>(n); }},
    {"Canvas", [](Window& w, const std::string& n) { w.CreateControl<Canvas>(n); }},
    {"ImageWell", [](Window& w, const std::string& n) { w.CreateControl<ImageWell>(n); }},
};

class WithoutASize : public Controls, public ::testing::WithParamInterface<MadeControl> {};

TEST_P(WithoutASize, AControlIs80By20)
{
    // Creates the control with no properties, so its width, height and widget size are the class's
    // defaults.
    GetParam().make(*window, "Control1");
    auto control = window->ControlByName("Control1");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Width(), 80);
    EXPECT_EQ(control->Height(), 20);
    EXPECT_EQ(control->widget()->size(), QSize(80, 20));
}

// Passed as the test-name generator, given the member that holds each case's name.
INSTANTIATE_TEST_SUITE_P(Classes, WithoutASize, ::testing::ValuesIn(kMadeControls), casenames::by<&MadeControl::name>);

TEST_F(Controls, ControlWithoutAWindowCannotBeConstructed)
{
    // The Label is made directly instead of through Window::CreateControl, so it has no window and
    // Constructor throws NilObjectException.
    auto orphan = std::make_shared<Label>();
    EXPECT_THROW(orphan->Constructor(), NilObjectException);
}

// ---------------------------------------------------------------------- masks

struct MaskCase {
    const char* label;
    // The Mask property applied to the field.
    const char* mask;
    // The characters sent one by one as key presses.
    const char* typed;
    // The text expected in both the control and the Qt widget afterwards.
    const char* text;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.label; }

// Types each character as a key press, also those QTest::keyClicks cannot.
void typeText(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        // The key code is the upper-cased character, which for ASCII letters and digits equals
        // Qt's key code. The event text carries the character itself, so lower case and non-ASCII
        // letters arrive as typed.
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

class MaskedTyping : public Controls, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskedTyping, KeepsWhatTheMaskAdmits)
{
    const auto& c = GetParam();
    auto field = add<TextField>("EditField1", geometry(395, 45, 127, 22) + PropertyList({{"Mask", c.mask}}));
    auto* edit = window->widget()->findChild<QLineEdit*>("EditField1");
    ASSERT_NE(edit, nullptr);
    typeText(edit, QString::fromUtf8(c.typed));
    // Three checks: the control's Text, the widget's text and the length as Len counts it. The
    // widget must hold exactly what the program reads.
    EXPECT_EQ(field->Text(), c.text);
    EXPECT_EQ(edit->text().toStdString(), c.text);
    EXPECT_EQ(Len(field->Text()), Len(c.text));
}

// From the cases, a "9" place admits one digit and an "A" place one ASCII letter of either case. A
// refused character is dropped and typing goes on. Example: with "A9999999999", typing "XY12"
// drops Y and keeps "X12". Characters past the last place are dropped, and an empty mask admits
// anything, blanks included.
constexpr MaskCase kMaskCases[] = {
    {"LettersRefused", "99999999999", "abcXYZ", ""},
    {"ElevenDigitsThenNoMore", "99999999999", "123456789012", "12345678901"},
    {"LettersAmongDigitsDropped", "99999999999", "1a2 3-4", "1234"},
    {"PartialNumber", "99999999999", "123", "123"},
    {"FirstLetterLowerCaseKept", "A9999999999", "x1234567890", "x1234567890"},
    {"FirstLetterUpperCase", "A9999999999", "X1234567890", "X1234567890"},
    {"FirstDigitRefused", "A9999999999", "1", ""},
    {"SecondLetterRefused", "A9999999999", "XY12", "X12"},
    {"TwelfthRefused", "A9999999999", "X12345678901", "X1234567890"},
    {"NonAsciiLetterRefused", "A9999999999", "\303\2501", ""}, // "è1", the letter in UTF-8
    {"NoMaskTakesAnything", "", "ab 12", "ab 12"},
};

INSTANTIATE_TEST_SUITE_P(TextField, MaskedTyping, ::testing::ValuesIn(kMaskCases), casenames::by<&MaskCase::label>);

class MaskedField : public Controls {
protected:
    void SetUp() override
    {
        // The base SetUp must run first so that window exists before the field is added. The
        // ASSERT stops the test if the widget cannot be found.
        Controls::SetUp();
        field = add<TextField>("EditField1",
                               geometry(395, 45, 127, 22) + PropertyList({{"Mask", "99999999999"}, {"Text", ""}}));
        edit = window->widget()->findChild<QLineEdit*>("EditField1");
        ASSERT_NE(edit, nullptr);
    }
    std::shared_ptr<TextField> field;
    QLineEdit* edit = nullptr;
};

TEST_F(MaskedField, EmptyFieldGivesTheEmptyText)
{
    EXPECT_EQ(field->Text(), "");
    EXPECT_EQ(Len(field->Text()), 0);
}

// What the user sees is what the program reads: deleting closes up the text.
TEST_F(MaskedField, DeletingInTheMiddleClosesUp)
{
    // "12345", then Home and two Rights put the cursor after "2". Backspace removes it, leaving
    // "1345" with no gap in the display.
    QTest::keyClicks(edit, "12345");
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(field->Text(), "1345");
    EXPECT_EQ(edit->displayText(), "1345");
}

TEST_F(MaskedField, PasteIsCutToWhatFitsOrRefused)
{
    // Fifteen digits are cut to the mask's eleven. "12a34" is then refused whole, unlike SetText,
    // which keeps the admitted beginning.
    QGuiApplication::clipboard()->setText("123456789012345");
    field->Paste();
    EXPECT_EQ(field->Text(), "12345678901");

    field->SetText("");
    QGuiApplication::clipboard()->setText("12a34");
    field->Paste();
    EXPECT_EQ(field->Text(), "");
}

// Blanks are dropped only where a mask holds the field to its places.
TEST_F(Controls, PasteIntoAFieldWithoutAMaskKeepsItsBlanks)
{
    auto field = add<TextField>("EditField1", geometry(395, 45, 127, 22));
    // Space and tab survive here. In a masked field they would be refused like any non-digit.
    QGuiApplication::clipboard()->setText("12 34\t5");
    field->Paste();
    EXPECT_EQ(field->Text(), "12 34\t5");
}

TEST_F(MaskedField, SetTextKeepsTheAdmittedBeginning)
{
    // "12ab34" stops at the first refused character, giving "12". The later "34" is not picked up
    // as it is when typing.
    field->SetText("12ab34");
    EXPECT_EQ(field->Text(), "12");
    field->SetText("1234567890123");
    EXPECT_EQ(field->Text(), "12345678901");
}

TEST_F(MaskedField, EditCommandsActOnTheField)
{
    QTest::keyClicks(edit, "123");
    // Cut empties the field and puts "123" on the clipboard. Paste restores it, and Undo reverses
    // only the paste, back to "".
    field->SelectAll();
    field->Cut();
    EXPECT_EQ(field->Text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "123");
    field->Paste();
    EXPECT_EQ(field->Text(), "123");
    field->Undo();
    EXPECT_EQ(field->Text(), "");

    field->SetText("456");
    field->SelectAll();
    field->Copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "456");
    // Clear deletes only the selection. After SelectAll everything goes; with nothing selected,
    // nothing does.
    field->Clear();
    EXPECT_EQ(field->Text(), "");
    // Clear without a selection removes nothing.
    field->SetText("78");
    field->Clear();
    EXPECT_EQ(field->Text(), "78");
}

TEST_F(Controls, SecondSeriesMaskRefusesDeletingTheLetterAloneBeforeDigits)
{
    auto field = add<TextField>("EditField1", PropertyList({{"Mask", "A9999999999"}}));
    auto* edit = window->widget()->findChild<QLineEdit*>("EditField1");
    QTest::keyClicks(edit, "X12");
    QTest::keyClick(edit, Qt::Key_Home);
    // Delete at the start would leave "12", putting a digit in the letter's place, so the field
    // keeps "X12". Deleting everything is allowed because the empty text is admitted.
    QTest::keyClick(edit, Qt::Key_Delete);
    // "12" would put a digit in the letter's place.
    EXPECT_EQ(field->Text(), "X12");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(field->Text(), "");
}

TEST_F(Controls, LimitTextBoundsAFieldWithoutAMask)
{
    // With no mask, LimitText caps typed input at 4 characters, so "ef" is dropped.
    auto field = add<TextField>("EditField1", PropertyList({{"LimitText", 4}}));
    QTest::keyClicks(window->widget()->findChild<QLineEdit*>("EditField1"), "abcdef");
    EXPECT_EQ(field->Text(), "abcd");
}

// ------------------------------------------------------------- change events

TEST_F(MaskedField, TextChangeFiresOnEveryChangeAndNotOnRefusedKeys)
{
    std::vector<std::string> seen;
    field->TextChange = [&seen](const std::shared_ptr<TextField>& f) { seen.push_back(f->Text()); };
    // "1" fires with "1", the refused "a" fires nothing, "2" fires with "12", and Backspace fires
    // with "1". SetText fires as well, as the last check shows.
    QTest::keyClicks(edit, "1a2");
    QTest::keyClick(edit, Qt::Key_Backspace);
    const std::vector<std::string> expected = {"1", "12", "1"};
    EXPECT_EQ(seen, expected);
    field->SetText("");
    EXPECT_EQ(seen.back(), "");
}

TEST_F(Controls, ThrowingTextChangeIsReportedAndTypingGoesOn)
{
    auto field = add<TextField>("EditField1");
    int calls = 0;
    // The handler throws on every call. The field reports the exception on stderr and keeps both
    // keys, so calls is 2 and the text is "ab". Stderr is captured before typing so the message
    // can be searched.
    field->TextChange = [&calls](const std::shared_ptr<TextField>&) {
        ++calls;
        throw NilObjectException("PushButton1");
    };
    ::testing::internal::CaptureStderr();
    QTest::keyClicks(window->widget()->findChild<QLineEdit*>("EditField1"), "ab");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(field->Text(), "ab");
    EXPECT_NE(err.find("Unhandled NilObjectException: PushButton1"), std::string::npos);
}

struct RowsCase {
    // The name of the case.
    const char* label;
    // The InitialValue text that is split into rows.
    const char* initialValue;
    // The rows expected in both the control and the combo box.
    std::vector<std::string> rows;
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.label; }

class PopupRows : public Controls, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(PopupRows, AreThePiecesBetweenLineEnds)
{
    const auto& c = GetParam();
    auto popup = add<PopupMenu>("PopupMenu1", PropertyList({{"InitialValue", c.initialValue}}));
    // The row count is checked on both the control and the Qt combo box before each row is
    // compared.
    ASSERT_EQ(popup->ListCount(), static_cast<std::int64_t>(c.rows.size()));
    auto* combo = window->widget()->findChild<QComboBox*>("PopupMenu1");
    ASSERT_EQ(combo->count(), static_cast<int>(c.rows.size()));
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        EXPECT_EQ(popup->List(static_cast<std::int64_t>(i)), c.rows[i]);
        EXPECT_EQ(combo->itemText(static_cast<int>(i)).toStdString(), c.rows[i]);
    }
}

// A row ends at \r, \r\n or \n. A leading line end gives a blank first row and a trailing one a
// blank last row. An empty value gives no rows at all, not one blank row.
const RowsCase kRowsCases[] = {
    {"BlankFirstRow", "\rH\rL", {"", "H", "L"}},
    {"Empty", "", {}},
    {"SingleRow", "H", {"H"}},
    {"TrailingLineEndGivesBlankLastRow", "H\rL\r", {"H", "L", ""}},
    {"OtherLineEnds", "H\r\nL\nM", {"H", "L", "M"}},
    {"FirstSeriesLetters",
     "\rH\rL\rM\rN\rP\rS\rT\rU\rV\rX\rY\rZ",
     {"", "H", "L", "M", "N", "P", "S", "T", "U", "V", "X", "Y", "Z"}},
};

INSTANTIATE_TEST_SUITE_P(PopupMenu, PopupRows, ::testing::ValuesIn(kRowsCases), casenames::by<&RowsCase::label>);

TEST_F(Controls, PopupSelectsTheStoredRowAndChangesOnUserChoice)
{
    // As stored: ListIndex before InitialValue.
    auto popup = add<PopupMenu>(
        "PopupMenu1", geometry(328, 45, 63, 20) + PropertyList({{"ListIndex", 0}, {"InitialValue", "\rH\rL\rM"}}));
    EXPECT_EQ(popup->ListIndex(), 0);
    EXPECT_EQ(popup->Text(), "");

    std::vector<std::int64_t> changes;
    popup->Change = [&changes](const std::shared_ptr<PopupMenu>& p) { changes.push_back(p->ListIndex()); };
    auto* combo = window->widget()->findChild<QComboBox*>("PopupMenu1");
    // Each Down key moves the selection by one row, 0 to 1 to 2, and raises Change. Row 2 of "",
    // H, L, M is "L".
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(popup->ListIndex(), 2);
    EXPECT_EQ(popup->Text(), "L");
    EXPECT_EQ(changes, (std::vector<std::int64_t>{1, 2}));

    // Setting the index from code also raises Change. Index 9 is out of range for four rows and
    // clears the selection to -1. List(9) returns "" rather than throwing.
    popup->SetListIndex(0);
    EXPECT_EQ(changes.back(), 0);
    EXPECT_EQ(popup->Text(), "");
    popup->SetListIndex(9);
    EXPECT_EQ(popup->ListIndex(), -1);
    EXPECT_EQ(popup->Text(), "");
    EXPECT_EQ(popup->List(9), "");
}

TEST_F(Controls, NewRowsRaiseOneChangeWhenTheSelectionMoves)
{
    auto popup = add<PopupMenu>("PopupMenu1", PropertyList({{"InitialValue", "A\rB\rC"}, {"ListIndex", 2}}));
    int changes = 0;
    popup->Change = [&changes](const std::shared_ptr<PopupMenu>&) { ++changes; };
    // Index 2 is still valid among four new rows, so it now shows "F" and no Change fires. With
    // the single row "X", index 2 is out of range, so it drops to -1 and raises one Change.
    popup->SetInitialValue("D\rE\rF\rG");
    EXPECT_EQ(popup->ListIndex(), 2);
    EXPECT_EQ(popup->Text(), "F");
    EXPECT_EQ(changes, 0);
    popup->SetInitialValue("X");
    EXPECT_EQ(popup->ListIndex(), -1);
    EXPECT_EQ(changes, 1);
}

// -------------------------------------------------------------- mouse-downs

class FieldClicks : public Controls {
protected:
    void SetUp() override
    {
        // The base SetUp must run first so that window exists before the field is added.
        Controls::SetUp();
        field = add<TextField>("EditField1", geometry(395, 45, 127, 22));
        edit = window->widget()->findChild<QLineEdit*>("EditField1");
        ASSERT_NE(edit, nullptr);
        // Records whether each click was contextual and where it fell in widget coordinates. Its
        // return value is handleContextual or handleOthers; true marks the click as handled and
        // keeps it from the field.
        field->MouseDown = [this](const std::shared_ptr<TextField>& f, std::int64_t x, std::int64_t y) {
            EXPECT_EQ(f, field);
            clicks.push_back({IsContextualClick(), QPoint(static_cast<int>(x), static_cast<int>(y))});
            return IsContextualClick() ? handleContextual : handleOthers;
        };
    }
    struct Click {
        bool contextual;
        QPoint pos;
    };
    std::shared_ptr<TextField> field;
    QLineEdit* edit = nullptr;
    std::vector<Click> clicks;
    bool handleContextual = true;
    bool handleOthers = false;
};

TEST_F(FieldClicks, RightClickIsContextualAndLeftIsNot)
{
    // Positions are local to the QLineEdit and are passed to the handler unchanged.
    QTest::mouseClick(edit, Qt::RightButton, Qt::NoModifier, QPoint(7, 5));
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(9, 6));
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(clicks[0].contextual);
    EXPECT_EQ(clicks[0].pos, QPoint(7, 5));
    EXPECT_FALSE(clicks[1].contextual);
    EXPECT_EQ(clicks[1].pos, QPoint(9, 6));
    // Outside a mouse-down there is no contextual click.
    EXPECT_FALSE(IsContextualClick());
}

TEST_F(FieldClicks, ControlWithLeftButtonIsContextual)
{
#ifdef Q_OS_MACOS
    const auto control = Qt::MetaModifier;
#else
    const auto control = Qt::ControlModifier;
#endif
    QTest::mouseClick(edit, Qt::LeftButton, control, QPoint(5, 5));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(clicks[0].contextual);
}

// True keeps the click from the field: the cursor stays where it was.
TEST_F(FieldClicks, HandledClickIsNotSeenByTheField)
{
    // With the cursor at the end, a handled click at x=3 leaves it at 5. The same click left to
    // the field moves it to the start.
    field->SetText("12345");
    edit->setCursorPosition(5);
    handleOthers = true;
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(3, 5));
    EXPECT_EQ(edit->cursorPosition(), 5);
    handleOthers = false;
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(3, 5));
    EXPECT_EQ(edit->cursorPosition(), 0);
}

TEST_F(FieldClicks, ContextMenuEventRaisesConstructContextualMenuAndNoQtMenu)
{
    // The handler receives an empty base menu and returns false, so no menu is shown. The loop
    // checks that no visible top-level QMenu exists, which rules out the QLineEdit's own menu too.
    handleContextual = false;
    std::shared_ptr<MenuItem> given;
    field->ConstructContextualMenu =
        [&given](const std::shared_ptr<TextField>&, const std::shared_ptr<MenuItem>& base, std::int64_t, std::int64_t) {
            given = base;
            return false;
        };
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &event);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->Count(), 0);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMenu*>(top) && top->isVisible());
}

TEST_F(FieldClicks, BaseMenuWithItemsIsPoppedUpWhenTheHandlerSaysSo)
{
    handleContextual = false;
    field->ConstructContextualMenu =
        [](const std::shared_ptr<TextField>&, const std::shared_ptr<MenuItem>& base, std::int64_t, std::int64_t) {
            auto item = std::make_shared<MenuItem>();
            item->Constructor();
            item->SetName("Extra");
            item->SetText("Extra");
            base->Append(item);
            return true;
        };
    std::shared_ptr<MenuItem> shown;
    // The chooser stands in for the real pop-up so no menu blocks the test. It records the menu
    // and returns an empty item, meaning no choice. It is reset after the event so later tests get
    // the normal behaviour.
    MenuItem::SetPopUpChooserForTesting([&shown](const std::shared_ptr<MenuItem>& menu) {
        shown = menu;
        return std::shared_ptr<MenuItem>();
    });
    // A keyboard-caused context menu event also raises ConstructContextualMenu. The handler's true
    // return makes the base menu pop up with its one added item.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &event);
    MenuItem::SetPopUpChooserForTesting({});
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Count(), 1);
    EXPECT_EQ(shown->Item(0)->Name(), "Extra");
}

// --------------------------------------------------------- buttons and labels

TEST_F(Controls, PushButtonActsOnClickAndShowsItsCaptionLiterally)
{
    // QPushButton treats "&" as a mnemonic marker, so the widget holds "&&" to show one ampersand
    // literally, while Caption returns the text as set. A disabled button raises no Action.
    auto button = add<PushButton>("PushButton1", geometry(495, 94, 80, 20));
    button->SetCaption("Save & Test");
    int actions = 0;
    button->Action = [&actions](const std::shared_ptr<PushButton>&) { ++actions; };
    auto* qtButton = window->widget()->findChild<QPushButton*>("PushButton1");
    QTest::mouseClick(qtButton, Qt::LeftButton);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(button->Caption(), "Save & Test");
    EXPECT_EQ(qtButton->text(), "Save && Test");

    button->SetEnabled(false);
    QTest::mouseClick(qtButton, Qt::LeftButton);
    EXPECT_EQ(actions, 1);
}

struct AlignCase {
    std::int64_t code;
    Qt::Alignment horizontal;
};

class LabelAlignment : public Controls, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LabelAlignment, FollowsTheCode)
{
    // TextAlign codes 0, 1 and 2 give left, centre and right. The vertical alignment bits are
    // masked off before comparing.
    auto label = add<Label>("Label1", PropertyList({{"TextAlign", static_cast<int>(GetParam().code)}}));
    auto* qtLabel = window->widget()->findChild<QLabel*>("Label1");
    EXPECT_EQ(qtLabel->alignment() & Qt::AlignHorizontal_Mask, GetParam().horizontal);
    EXPECT_EQ(label->TextAlign(), GetParam().code);
}

constexpr AlignCase kAlignCases[] = {
    {0, Qt::AlignLeft},
    {1, Qt::AlignHCenter},
    {2, Qt::AlignRight},
};

// Names each case "Code" followed by its code, such as Code1.
INSTANTIATE_TEST_SUITE_P(Label, LabelAlignment, ::testing::ValuesIn(kAlignCases), [](const auto& info) {
    return "Code" + std::to_string(info.param.code);
});

TEST_F(Controls, LabelShowsTextColourAndBold)
{
    // Font "System" at size 0 is checked to give the application font's family and pixel size. The
    // plain text format keeps label text from being read as markup.
    auto label = add<Label>(
        "Label1",
        geometry(10, 10, 120, 20)
            + PropertyList({{"TextFont", "System"}, {"TextSize", 0.0f}, {"TextUnit", Byte{0}}, {"Text", "is Valid"}}));
    auto* qtLabel = window->widget()->findChild<QLabel*>("Label1");
    EXPECT_EQ(qtLabel->text(), "is Valid");
    EXPECT_EQ(qtLabel->textFormat(), Qt::PlainText);
    // "System" at size 0 is the desktop's font; this text fits at the desktop's size.
    EXPECT_EQ(qtLabel->font().family(), QApplication::font().family());
    EXPECT_EQ(QFontInfo(qtLabel->font()).pixelSize(), QFontInfo(QApplication::font()).pixelSize());

    // Color 0x00FF00 is compared as QColor(0, 255, 0) in the label's WindowText palette role.
    label->SetTextColor(Color{0x00FF00});
    label->SetBold(true);
    EXPECT_EQ(qtLabel->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_TRUE(qtLabel->font().bold());
    EXPECT_EQ(label->TextColor(), Color{0x00FF00});
    EXPECT_TRUE(label->Bold());

    // SetProperties on an existing control updates it in place: font size 18 points, italic and
    // the tooltip.
    label->SetProperties(PropertyList({{"TextSize", 18.0f}, {"Italic", true}, {"HelpTag", "tip"}}));
    EXPECT_EQ(qtLabel->font().pointSizeF(), 18.0);
    EXPECT_TRUE(qtLabel->font().italic());
    EXPECT_EQ(qtLabel->toolTip(), "tip");
}

// ----------------------------------------------------------------- painting

TEST_F(Controls, RectanglePaintsFillAndBorderEdges)
{
    // A 40 by 30 rectangle with a 2-pixel border. The top and left edges take TopLeftColor (pixels
    // 10,0 and 1,15). The bottom and right edges take BottomRightColor: row 29 is the last row and
    // column 38 lies in the right edge's columns 38 and 39. Pixel 2,2 is just inside the border
    // and has the fill.
    auto rect = add<Rectangle>("Rectangle1",
                               geometry(10, 10, 40, 30)
                                   + PropertyList({{"FillColor", Color{0xFFFBC6}},
                                                   {"BorderWidth", 2},
                                                   {"TopLeftColor", Color{0xFF0000}},
                                                   {"BottomRightColor", Color{0x0000FF}}}));
    const QImage shot = rect->widget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, 15), QColor(0xFF, 0xFB, 0xC6));
    EXPECT_EQ(shot.pixelColor(10, 0), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(1, 15), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(20, 29), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(38, 15), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(0xFF, 0xFB, 0xC6));

    // With no border, even the corner pixel 0,0 shows the fill colour.
    rect->SetBorderWidth(0);
    EXPECT_EQ(rect->widget()->grab().toImage().pixelColor(0, 0), QColor(0xFF, 0xFB, 0xC6));
}

TEST_F(Controls, CanvasPaintsItsBackdropScaledToItsSize)
{
    // A 2 by 2 green image is stretched over the 20 by 13 canvas, so corners and centre are all
    // green. The Backdrop itself keeps its 2-pixel width, since scaling happens only when
    // painting.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 0));
    auto canvas = add<Canvas>("Canvas1", geometry(405, 181, 20, 13));
    canvas->SetBackdrop(std::make_shared<Picture>(image));
    const QImage shot = canvas->widget()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(20, 13));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(0, 128, 0));
    EXPECT_EQ(shot.pixelColor(19, 12), QColor(0, 128, 0));
    EXPECT_EQ(shot.pixelColor(10, 6), QColor(0, 128, 0));
    EXPECT_EQ(canvas->Backdrop()->Width(), 2);
}

TEST_F(Controls, ImageWellCentresItsImage)
{
    // A 10 by 10 image centred in 30 by 30 covers pixels 10 to 19 each way, so 15,15 is red and
    // 2,2 is not. The image is not scaled, keeping width 10.
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(QColor(200, 0, 0));
    auto well = add<ImageWell>("ImageWell1", geometry(0, 0, 30, 30));
    well->SetImage(std::make_shared<Picture>(image));
    const QImage shot = well->widget()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(15, 15), QColor(200, 0, 0));
    EXPECT_NE(shot.pixelColor(2, 2), QColor(200, 0, 0));
    EXPECT_EQ(well->Image()->Width(), 10);
}

} // namespace
