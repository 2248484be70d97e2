// The verdict's label raises its name-changed event once for each change of
// its text, and none when a check gives the same text again, as a screen
// reader receives the events: on a private X server, in a D-Bus session with
// the AT-SPI bus (with_atspi.sh), a listener on that bus (name_changes.py)
// prints each event the application sends.

#include "app_fixture.h"
#include "case_names.h"
#include "checkwindow_road.h"

#include "window1.h"
#include "window2.h"

#include <QAccessible>
#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace corvanta;

namespace {

struct VerdictCase {
    const char* label;
    std::shared_ptr<Window> (*open)();
    const char* letter;
    const char* number;
    const char* otherLetter; // a check with the other verdict
    const char* otherNumber;
};

void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.label; }

std::shared_ptr<Window> firstSeries() { return Window1::implicitInstance(); }
std::shared_ptr<Window> secondSeries() { return Window2::implicitInstance(); }

const VerdictCase kVerdicts[] = {
    {"FirstSeries", &firstSeries, "S", "20731846950", "H", "00000000009"},
    {"SecondSeries", &secondSeries, "X", "A0000000000", "X", "A0000000001"},
};

// One event as the listener printed it: the object it came from, and the new name.
struct NameChange {
    std::string source;
    std::string name;
};

class VerdictAnnouncement : public AppUiTest, public ::testing::WithParamInterface<VerdictCase> {
protected:
    void SetUp() override
    {
        AppUiTest::SetUp();
        // Qt's bridge comes up through the event loop.
        QDeadlineTimer deadline(20000);
        while (!QAccessible::isActive() && !deadline.hasExpired())
            QTest::qWait(50);
        ASSERT_TRUE(QAccessible::isActive())
            << "accessibility is not live: this test needs the xcb platform, a D-Bus session with the AT-SPI bus and "
               "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (tests/atspi/with_atspi.sh sets them up)";

        listener.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(CORVANTA_NAME_CHANGES), QString::number(QCoreApplication::applicationPid())});
        ASSERT_TRUE(awaitLine([](const std::string& line) { return line == "listening"; }))
            << "the listener on the accessibility bus, /usr/bin/python3 " CORVANTA_NAME_CHANGES ", did not start: "
            << listener.errorString().toStdString() << "; " << listener.readAllStandardError().toStdString();

        // The bridge sends an event once it has heard of a listener for it:
        // a label of the test's own is renamed till its event arrives.
        QLabel probe;
        int n = 0;
        const bool heard = awaitLine([](const std::string& line) { return line.find("\tprobe ") != std::string::npos; },
                                     [&] { probe.setText(QStringLiteral("probe %1").arg(++n)); });
        ASSERT_TRUE(heard) << "no name-changed event reached the accessibility bus: "
                           << listener.readAllStandardError().toStdString();
        changes.clear();
    }

    void TearDown() override
    {
        listener.kill();
        listener.waitForFinished();
        AppUiTest::TearDown();
    }

    // Runs the event loop, so the application answers the bus, and reads the
    // listener's lines till one satisfies `wanted`, 20 s at the most; `poke`
    // runs before each wait.
    bool awaitLine(const std::function<bool(const std::string&)>& wanted, const std::function<void()>& poke = {})
    {
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && listener.state() != QProcess::NotRunning) {
            if (poke)
                poke();
            QTest::qWait(50);
            while (listener.canReadLine()) {
                QByteArray raw = listener.readLine();
                if (raw.endsWith('\n'))
                    raw.chop(1);
                const std::string line = raw.toStdString();
                if (const auto tab = line.find('\t'); tab != std::string::npos)
                    changes.push_back({line.substr(0, tab), line.substr(tab + 1)});
                if (wanted(line))
                    return true;
            }
        }
        return false;
    }

    // Waits for the event that renames an object to `text`; that object, or
    // "" when none came.
    std::string awaitRenameTo(const std::string& text)
    {
        std::string source;
        awaitLine([&](const std::string&) {
            if (changes.empty() || changes.back().name != text)
                return false;
            source = changes.back().source;
            return true;
        });
        return source;
    }

    std::size_t changesOf(const std::string& source) const
    {
        return static_cast<std::size_t>(
            std::count_if(changes.begin(), changes.end(), [&](const NameChange& c) { return c.source == source; }));
    }

    // Runs the event loop till `done`, 20 s at the most. With a listener on
    // the bus, Qt's bridge hands each key to the bus first and delivers it
    // once the bus answers, so a key takes effect only in the event loop.
    static bool settle(const std::function<bool()>& done)
    {
        QDeadlineTimer deadline(20000);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(10);
        }
        return true;
    }

    // A check as a user makes it: the letter with the arrow keys, the number
    // typed over the old one, Return; each key once the one before it has
    // taken effect.
    static void check(const Window& w, const std::string& letter, const std::string& number)
    {
        QComboBox* box = road::combo(w);
        ASSERT_NE(box, nullptr);
        const int row = box->findText(QString::fromStdString(letter), Qt::MatchExactly);
        ASSERT_GE(row, 0) << "no row " << letter;
        box->setFocus();
        while (box->currentIndex() != row) {
            const int from = box->currentIndex();
            QTest::keyClick(box, from < row ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_TRUE(settle([&] { return box->currentIndex() != from; })) << "the arrow key did not move the pop-up";
        }

        QLineEdit* field = road::field(w);
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End);
        while (!field->text().isEmpty()) {
            const auto length = field->text().size();
            QTest::keyClick(field, Qt::Key_Backspace);
            ASSERT_TRUE(settle([&] { return field->text().size() < length; })) << "Backspace erased nothing";
        }
        for (const char digit : number) {
            const auto length = field->text().size();
            QTest::keyClick(field, digit);
            ASSERT_TRUE(settle([&] { return field->text().size() > length; }))
                << "typing " << digit << " added nothing";
        }
        ASSERT_EQ(field->text().toStdString(), number);

        // The change of number hid the panel; Return shows it.
        ASSERT_FALSE(road::onScreen(w, "StaticText9"));
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(settle([&] { return road::onScreen(w, "StaticText9"); })) << "Return showed no verdict";
    }

    QProcess listener;
    std::vector<NameChange> changes;
};

TEST_P(VerdictAnnouncement, RaisesANameChangeForEachChangeOfItsText)
{
    const VerdictCase& c = GetParam();
    auto w = c.open();
    ASSERT_NE(w, nullptr);

    ASSERT_NO_FATAL_FAILURE(check(*w, c.letter, c.number));
    const std::string first = road::shown(*w, "StaticText9");
    ASSERT_FALSE(first.empty());
    const std::string verdict = awaitRenameTo(first);
    ASSERT_FALSE(verdict.empty()) << "no name-changed event to \"" << first << "\"";
    EXPECT_EQ(changesOf(verdict), 1u);

    // The same verdict again says nothing new; the other one does. The bus
    // keeps the order the events were sent in, so one the same check raised
    // would have come before the other verdict's.
    ASSERT_NO_FATAL_FAILURE(check(*w, c.letter, c.number));
    ASSERT_NO_FATAL_FAILURE(check(*w, c.otherLetter, c.otherNumber));
    const std::string other = road::shown(*w, "StaticText9");
    EXPECT_NE(other, first);
    EXPECT_EQ(awaitRenameTo(other), verdict) << "no name-changed event of the verdict to \"" << other << "\"";
    EXPECT_EQ(changesOf(verdict), 2u);
}

INSTANTIATE_TEST_SUITE_P(CheckWindows,
                         VerdictAnnouncement,
                         ::testing::ValuesIn(kVerdicts),
                         casenames::by<&VerdictCase::label>);

} // namespace
