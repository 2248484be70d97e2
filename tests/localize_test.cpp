/*
 * Checks the Localize constants: each one's key and English default, how a language's translation
 * table is looked for and kept, and how the user's language is chosen. Tables are built as the
 * tests run: writeTable writes a Qt .ts file into a temporary Resources folder the test owns and
 * compiles it with lrelease, and useOwnResources points the lookup at that folder through
 * SetResourcesFolderForTesting. TearDown puts back the bundle's resources folder and clears the
 * language override, so one test's settings do not carry into the next. Choosing the language from
 * the environment is checked by running this same binary again as a child process that prints what
 * it found.
 */
#include "case_names.h"

#include "localize.h"
#include "picture.h"
#include "system.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

using namespace corvanta;

namespace {

// One Localize constant: a name for case names and messages, the function that reads it (an empty
// language means the user's), its key in a table, and its English default.
struct Constant {
    const char* name;
    std::string (*read)(const std::string&);
    const char* key;
    const char* english;
};

// Every constant with its key and English default, written out by hand so a
// slip in either shows up here.
const Constant kConstants[] = {
    {"kArchivio", &Localize::kArchivio, "Localize.kArchivio", "File"},
    {"kChiudi", &Localize::kChiudi, "Localize.kChiudi", "Close"},
    {"kEsci", &Localize::kEsci, "Localize.kEsci", "Quit"},
    {"kCompos", &Localize::kCompos, "Localize.kCompos", "Edit"},
    {"kAnnulla", &Localize::kAnnulla, "Localize.kAnnulla", "Undo"},
    {"kTaglia", &Localize::kTaglia, "Localize.kTaglia", "Cut"},
    {"kCopia", &Localize::kCopia, "Localize.kCopia", "Copy"},
    {"kIncolla", &Localize::kIncolla, "Localize.kIncolla", "Paste"},
    {"kCancella", &Localize::kCancella, "Localize.kCancella", "Clear"},
    {"kSelTutto", &Localize::kSelTutto, "Localize.kSelTutto", "Select all"},
    {"kFinestra", &Localize::kFinestra, "Localize.kFinestra", "Window"},
    {"kPriSer", &Localize::kPriSer, "Localize.kPriSer", "First Series"},
    {"kSecSer", &Localize::kSecSer, "Localize.kSecSer", "Second Series"},
    {"kAiuto", &Localize::kAiuto, "Localize.kAiuto", "Help"},
    {"kCorvantaRead", &Localize::kCorvantaRead, "Localize.kCorvantaRead", "Corvanta Read Me!"},
    {"kInfo", &Localize::kInfo, "Localize.kInfo", "About Corvanta"},
    {"kLett", &Localize::kLett, "Localize.kLett", "Code"},
    {"kNum", &Localize::kNum, "Localize.kNum", "Serial Number"},
    {"kVerifica", &Localize::kVerifica, "Localize.kVerifica", "Test"},
    {"kLaBanc", &Localize::kLaBanc, "Localize.kLaBanc", "The banknote"},
    {"kProvDa", &Localize::kProvDa, "Localize.kProvDa", "comes from"},
    {"kStampIn", &Localize::kStampIn, "Localize.kStampIn", "printed in"},
    {"kELaNum", &Localize::kELaNum, "Localize.kELaNum", "and the numbers"},
    {"kValida", &Localize::kValida, "Localize.kValida", "is Valid"},
    {"kNoValida", &Localize::kNoValida, "Localize.kNoValida", "is INVALID"},
    {"kMal", &Localize::kMal, "Localize.kMal", "Malta"},
    {"kCip", &Localize::kCip, "Localize.kCip", "Cyprus"},
    {"kSlo", &Localize::kSlo, "Localize.kSlo", "Slovenia"},
    {"kFin", &Localize::kFin, "Localize.kFin", "Finland"},
    {"kPor", &Localize::kPor, "Localize.kPor", "Portugal"},
    {"kAus", &Localize::kAus, "Localize.kAus", "Austria"},
    {"kPae", &Localize::kPae, "Localize.kPae", "Netherlands"},
    {"kLus", &Localize::kLus, "Localize.kLus", "Luxembourg"},
    {"kIta", &Localize::kIta, "Localize.kIta", "Italy"},
    {"kIrl", &Localize::kIrl, "Localize.kIrl", "Ireland"},
    {"kFra", &Localize::kFra, "Localize.kFra", "France"},
    {"kSpa", &Localize::kSpa, "Localize.kSpa", "Spain"},
    {"kGer", &Localize::kGer, "Localize.kGer", "Germany"},
    {"kGre", &Localize::kGre, "Localize.kGre", "Greece"},
    {"kBel", &Localize::kBel, "Localize.kBel", "Belgium"},
    {"kPol", &Localize::kPol, "Localize.kPol", "Poland"},
    {"kRegun", &Localize::kRegun, "Localize.kRegun", "United Kingdom"},
    {"kInfoWin1", &Localize::kInfoWin1, "Localize.kInfoWin1", "Version"},
    {"Language", &Localize::Language, "Localize.Language", "en"},
};

// Prints only the constant's name in gtest output.
void PrintTo(const Constant& c, std::ostream* os) { *os << c.name; }

// toHtmlEscaped turns &, <, > and double quotes into entities, so keys and texts can sit inside
// the .ts XML, both as attributes and as element text.
QString xmlEscape(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// Prefers the lrelease beside the Qt libraries in use, then searches PATH under both names.
// Returns empty when none is found, and writeTable then reports failure.
QString lreleasePath()
{
    const QString bundled = QDir(QLibraryInfo::path(QLibraryInfo::BinariesPath)).filePath(QStringLiteral("lrelease"));
    if (QFile::exists(bundled))
        return bundled;
    for (const char* name : {"lrelease", "lrelease-qt6"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

// Writes <resources>/translations/corvanta_<language>.qm holding `texts`
// (key -> translation), compiled with the same tool as the bundle's tables.
bool writeTable(const QString& resources, const std::string& language, const std::map<std::string, std::string>& texts)
{
    // Example: language "xx" gives translations/corvanta_xx.ts, compiled to corvanta_xx.qm beside
    // it. mkpath also creates any missing parent folders.
    const QString dir = QDir(resources).filePath(QStringLiteral("translations"));
    QDir().mkpath(dir);
    const QString base = QDir(dir).filePath(QStringLiteral("corvanta_%1").arg(QString::fromStdString(language)));
    QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                "<TS version=\"2.1\" language=\"%1\">\n<context>\n<name></name>\n")
                     .arg(QString::fromStdString(language));
    // One message for each key, with the key as both id and source; the -idbased option below
    // makes lrelease key the compiled table by id. std::map iterates in sorted key order and holds
    // no duplicate keys.
    for (const auto& [key, text] : texts)
        ts += QStringLiteral("<message id=\"%1\"><source>%1</source><translation>%2</translation></message>\n")
                  .arg(xmlEscape(key), xmlEscape(text));
    ts += QStringLiteral("</context>\n</TS>\n");
    QFile file(base + QStringLiteral(".ts"));
    // A failed open or write returns false at once. Otherwise close() flushes the file before
    // lrelease reads it.
    if (!file.open(QIODevice::WriteOnly) || file.write(ts.toUtf8()) < 0)
        return false;
    file.close();

    const QString tool = lreleasePath();
    if (tool.isEmpty())
        return false;
    QProcess lrelease;
    lrelease.start(tool,
                   {QStringLiteral("-idbased"),
                    QStringLiteral("-silent"),
                    base + QStringLiteral(".ts"),
                    QStringLiteral("-qm"),
                    base + QStringLiteral(".qm")});
    // Success needs all four: the tool finished within 60 seconds, exited normally, returned code
    // 0, and the .qm file is actually present.
    return lrelease.waitForFinished(60000) && lrelease.exitStatus() == QProcess::NormalExit && lrelease.exitCode() == 0
        && QFile::exists(base + QStringLiteral(".qm"));
}

class LocalizeTest : public ::testing::Test {
protected:
    // Runs after every test, failed ones included, so the next test sees the real language and the
    // bundle's resources again.
    void TearDown() override
    {
        SystemClass::SetLanguageForTesting(std::nullopt);
        SetResourcesFolderForTesting(CORVANTA_TEST_RESOURCES_DIR);
    }

    // A Resources folder of the test's own, empty until a test fills it.
    QString useOwnResources()
    {
        // EXPECT, not ASSERT, because ASSERT_* can only be used in functions returning void.
        EXPECT_TRUE(root_.isValid());
        // Resources is a subfolder, so root() stays outside it;
        // LanguageCodesThatAreNotPlainLettersFindNoTable uses this to place a table that the
        // lookup must not reach.
        const QString resources = QDir(root_.path()).filePath(QStringLiteral("Resources"));
        QDir().mkpath(resources);
        SetResourcesFolderForTesting(resources.toStdString());
        return resources;
    }
    // The folder that holds that Resources folder.
    QString root() const { return root_.path(); }

private:
    // QTemporaryDir removes its folder when destroyed, so each test's tables go away with its
    // fixture.
    QTemporaryDir root_;
};

class EveryConstant : public LocalizeTest, public ::testing::WithParamInterface<Constant> {};

// The test's own folder is empty, so there is no Italian table: both reads, through the user's
// language and by name, must give the English default.
TEST_P(EveryConstant, GivesItsEnglishDefaultWithoutATranslation)
{
    const Constant& c = GetParam();
    useOwnResources();
    SystemClass::SetLanguageForTesting("it");
    EXPECT_EQ(c.read({}), c.english);
    EXPECT_EQ(c.read("it"), c.english);
}

// Every key gets a text that names the key itself, so a constant that read another constant's key
// would be caught: kChiudi must give "xx:Localize.kChiudi", not "xx:Localize.kEsci".
TEST_P(EveryConstant, ReadsItsOwnKey)
{
    const Constant& c = GetParam();
    const QString resources = useOwnResources();
    std::map<std::string, std::string> texts;
    for (const Constant& other : kConstants)
        texts[other.key] = std::string("xx:") + other.key;
    ASSERT_TRUE(writeTable(resources, "xx", texts));

    EXPECT_EQ(c.read("xx"), std::string("xx:") + c.key);
    SystemClass::SetLanguageForTesting("xx");
    // Reads through the language override as well as by name.
    EXPECT_EQ(c.read({}), std::string("xx:") + c.key);
}

TEST_P(EveryConstant, LooksUpAgainOnEveryRead)
{
    const Constant& c = GetParam();
    const QString resources = useOwnResources();
    SystemClass::SetLanguageForTesting("xx");
    // LookupCount counts reads, so two reads add two.
    const std::int64_t before = SystemClass::LookupCount();
    EXPECT_EQ(c.read({}), c.english);
    EXPECT_EQ(c.read({}), c.english);
    EXPECT_EQ(SystemClass::LookupCount(), before + 2);

    // Each read is a lookup of its own, but the language's table was looked
    // for once, at the first: one that turns up later is not searched for.
    ASSERT_TRUE(writeTable(resources, "xx", {{c.key, "nuovo"}}));
    // Still English even though an xx table now exists: xx's table was looked for at the first
    // read and not again, yet this read still counts as one more lookup.
    EXPECT_EQ(c.read({}), c.english);
    EXPECT_EQ(SystemClass::LookupCount(), before + 3);
    // Another language's table is looked for at its own first read.
    ASSERT_TRUE(writeTable(resources, "yy", {{c.key, "nuovo"}}));
    SystemClass::SetLanguageForTesting("yy");
    // yy's first read comes after its table was written, so it finds "nuovo".
    EXPECT_EQ(c.read({}), "nuovo");
}

INSTANTIATE_TEST_SUITE_P(Localize, EveryConstant, ::testing::ValuesIn(kConstants), casenames::by<&Constant::name>);

// A language's table is looked for once, at the first read, not at every
// read: the English of the bundle has none, and the user's language may have
// none. Once read, the folder is emptied and the language given a table of
// its own on disk: the reads that follow still give what the first one did.

struct TableSearchCase {
    const char* name;
    const char* language;
    // Fills the test's own Resources folder.
    void (*arrange)(const QString& resources);
    // What Localize::kChiudi must give once arrange has run and the first reads are done.
    const char* chiudi; // what kChiudi reads
};

void PrintTo(const TableSearchCase& c, std::ostream* os) { *os << c.name; }

// Copies each .qm file from the bundle's translations folder into the test's own. Its ASSERTs
// return only from this helper, which is why the caller wraps arrange in ASSERT_NO_FATAL_FAILURE.
void copyTheBundlesTables(const QString& resources)
{
    const QDir from(QDir(QStringLiteral(CORVANTA_TEST_RESOURCES_DIR)).filePath(QStringLiteral("translations")));
    const QDir to(QDir(resources).filePath(QStringLiteral("translations")));
    ASSERT_TRUE(QDir().mkpath(to.path()));
    const QStringList tables = from.entryList({QStringLiteral("*.qm")}, QDir::Files);
    ASSERT_FALSE(tables.isEmpty()) << "the bundle has no table in " << from.path().toStdString();
    for (const QString& name : tables)
        ASSERT_TRUE(QFile::copy(from.filePath(name), to.filePath(name))) << name.toStdString();
}

// A file carrying the table name for "xx" but bytes that are not a table.
void writeJunkTable(const QString& resources)
{
    QDir().mkpath(QDir(resources).filePath(QStringLiteral("translations")));
    QFile file(QDir(resources).filePath(QStringLiteral("translations/corvanta_xx.qm")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a table");
}

// Among the "xx" cases, only a table of xx's own changes kChiudi. A missing folder, a table for
// another language only, or an unreadable file all leave the English default.
const TableSearchCase kTableSearchCases[] = {
    {"EnglishOfTheBundle", "en", copyTheBundlesTables, "Close"},
    {"ItalianOfTheBundle", "it", copyTheBundlesTables, "Chiudi"},
    {"NoTranslationsFolder", "xx", [](const QString&) {}, "Close"},
    {"NoTableInTheFolder",
     "xx",
     [](const QString& resources) { ASSERT_TRUE(writeTable(resources, "yy", {{"Localize.kChiudi", "yy"}})); },
     "Close"},
    {"UnreadableTable", "xx", writeJunkTable, "Close"},
    {"TableOfTheLanguage",
     "xx",
     [](const QString& resources) { ASSERT_TRUE(writeTable(resources, "xx", {{"Localize.kChiudi", "xx"}})); },
     "xx"},
};

class TableSearch : public LocalizeTest, public ::testing::WithParamInterface<TableSearchCase> {
protected:
    // Reads every constant, for the user's language and by name.
    void readAll(int times)
    {
        // Each round reads every constant twice, once through the user's language and once by
        // name: 2 × 44 = 88 reads.
        for (int i = 0; i < times; ++i)
            for (const Constant& c : kConstants) {
                c.read({});
                c.read(GetParam().language);
            }
    }
};

TEST_P(TableSearch, OpensNoMoreTablesHoweverManyTheReads)
{
    const TableSearchCase& c = GetParam();
    const QString resources = useOwnResources();
    // A fatal failure inside arrange only ends the helper; this line stops the test as well.
    ASSERT_NO_FATAL_FAILURE(c.arrange(resources));
    SystemClass::SetLanguageForTesting(c.language);
    readAll(1);
    EXPECT_EQ(Localize::kChiudi(), c.chiudi);

    // The disk now changes under the kept answer: the folder is removed, and a new table with
    // "later" is written for the same language.
    ASSERT_TRUE(QDir(QDir(resources).filePath(QStringLiteral("translations"))).removeRecursively());
    ASSERT_TRUE(writeTable(resources, c.language, {{"Localize.kChiudi", "later"}}));
    const std::int64_t lookupsBefore = SystemClass::LookupCount();
    readAll(5);
    // Every read is still a lookup of its own.
    EXPECT_EQ(SystemClass::LookupCount(), lookupsBefore + 5 * 2 * static_cast<std::int64_t>(std::size(kConstants)));
    EXPECT_EQ(Localize::kChiudi(), c.chiudi);
    // Still the first answer by either route: a table is not looked for again, whether it was
    // found or missing at the first read.
    EXPECT_EQ(Localize::kChiudi(c.language), c.chiudi);
}

INSTANTIATE_TEST_SUITE_P(Localize,
                         TableSearch,
                         ::testing::ValuesIn(kTableSearchCases),
                         casenames::by<&TableSearchCase::name>);

// Adding or removing an entry in kConstants makes this fail until the 44 is changed to match.
TEST(LocalizeTable, ListsFortyFourConstants)
{
    // The table above is the whole module; a constant missing from it would go untested.
    EXPECT_EQ(std::size(kConstants), 44u);
}

// No folder of its own here: the lookup uses the bundle's test resources, which carry an Italian
// table.
TEST_F(LocalizeTest, ItalianTableTranslates)
{
    SystemClass::SetLanguageForTesting("it");
    EXPECT_EQ(Localize::Language(), "it");
    EXPECT_EQ(Localize::kChiudi(), "Chiudi");
    // Asking for Italian by name works whatever the user's language.
    SystemClass::SetLanguageForTesting("en");
    EXPECT_EQ(Localize::Language("it"), "it");
    EXPECT_EQ(Localize::kChiudi("it"), "Chiudi");
    // With no language given, the override "en" decides.
    EXPECT_EQ(Localize::kChiudi(), "Close");
}

TEST_F(LocalizeTest, KeyMissingFromTheItalianTableGivesTheDefault)
{
    // The third argument names the language. An unknown key and an empty key both give the default
    // passed in.
    EXPECT_EQ(System()->GetLocalizedString("Localize.kNoSuchKey", "Default", "it"), "Default");
    EXPECT_EQ(System()->GetLocalizedString("", "Default", "it"), "Default");
}

TEST_F(LocalizeTest, EmptyOrMissingTranslationGivesTheDefault)
{
    const QString resources = useOwnResources();
    ASSERT_TRUE(writeTable(resources, "xx", {{"Localize.kChiudi", ""}, {"Localize.kEsci", "Esci!"}}));
    // An empty translation counts as none and gives "Close". kValida has no entry at all and also
    // gives its default.
    EXPECT_EQ(Localize::kChiudi("xx"), "Close");
    EXPECT_EQ(Localize::kEsci("xx"), "Esci!");
    EXPECT_EQ(Localize::kValida("xx"), "is Valid");
}

TEST_F(LocalizeTest, NonAsciiTranslationComesBackAsUtf8)
{
    const QString resources = useOwnResources();
    ASSERT_TRUE(writeTable(resources, "xx", {{"Localize.kInfo", "Informazioni su Corvanta… è"}}));
    // Non-ASCII text survives XML escaping, lrelease and the lookup, and comes back as the same
    // UTF-8 bytes.
    EXPECT_EQ(Localize::kInfo("xx"), "Informazioni su Corvanta… è");
}

struct CorruptCase {
    const char* name;
    QByteArray bytes;
};

void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class CorruptTable : public LocalizeTest, public ::testing::WithParamInterface<CorruptCase> {};

// Whatever the bytes, the Italian table fails to load. The language then reports "en", and even
// reading "it" by name gives English.
TEST_P(CorruptTable, FallsBackToTheDefaults)
{
    const QString resources = useOwnResources();
    QDir().mkpath(QDir(resources).filePath(QStringLiteral("translations")));
    QFile file(QDir(resources).filePath(QStringLiteral("translations/corvanta_it.qm")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes);
    file.close();

    SystemClass::SetLanguageForTesting("it");
    EXPECT_EQ(Localize::Language(), "en");
    EXPECT_EQ(Localize::kChiudi(), "Close");
    EXPECT_EQ(Localize::kSelTutto("it"), "Select all");
}

// Three ways the file can fail: plain text, zero bytes, and a header followed by 64 bytes of 0xff.
const CorruptCase kCorruptCases[] = {
    {"Junk", QByteArray("this is not a translation table at all")},
    {"Empty", QByteArray()},
    // The right magic number followed by garbage.
    {"BadBody", QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd") + QByteArray(64, '\xff')},
};

INSTANTIATE_TEST_SUITE_P(Localize, CorruptTable, ::testing::ValuesIn(kCorruptCases), casenames::by<&CorruptCase::name>);

TEST_F(LocalizeTest, DirectoryInPlaceOfATableGivesTheDefaults)
{
    const QString resources = useOwnResources();
    // mkpath creates a folder that has the table's file name, and reading through it must not
    // succeed.
    QDir().mkpath(QDir(resources).filePath(QStringLiteral("translations/corvanta_it.qm")));
    EXPECT_EQ(Localize::kChiudi("it"), "Close");
}

TEST_F(LocalizeTest, LanguageCodesThatAreNotPlainLettersFindNoTable)
{
    const QString resources = useOwnResources();
    ASSERT_TRUE(writeTable(resources, "xx", {{"Localize.kChiudi", "Chiudi"}}));
    // A table outside the translations folder must not be reachable through the code.
    ASSERT_TRUE(writeTable(root(), "yy", {{"Localize.kChiudi", "fuori"}}));
    // Codes with path separators, dots or spaces give the default, even one such as "yy/../xx"
    // that would resolve to xx's table.
    for (const char* code : {"../yy", "../../translations/corvanta_yy", "x/x", "..", "x x", "yy/../xx"})
        EXPECT_EQ(Localize::kChiudi(code), "Close") << code;
    // Region and encoding are not part of the table's name.
    EXPECT_EQ(Localize::kChiudi("xx_CH.UTF-8"), "Chiudi");
    EXPECT_EQ(Localize::kChiudi("XX-ch"), "Chiudi");
}

TEST_F(LocalizeTest, EmptyLanguageFollowsTheSeam)
{
    SystemClass::SetLanguageForTesting("it");
    // An empty string counts as no language, so the override decides, and "it_IT" is cut down to
    // "it".
    EXPECT_EQ(Localize::Language(""), "it");
    EXPECT_EQ(Localize::kEsci(), Localize::kEsci("it"));
    SystemClass::SetLanguageForTesting("en");
    EXPECT_EQ(Localize::Language(""), "en");
    EXPECT_EQ(Localize::kEsci(), "Quit");
    SystemClass::SetLanguageForTesting("it_IT");
    EXPECT_EQ(Localize::Language(""), "it");
}

// The user's language from the environment, as a fresh process sees it.
// The parent test below runs this binary again with only this probe.
constexpr const char* kProbeVariable = "CORVANTA_LOCALIZE_PROBE";

// Runs only in the child process, and prints lines that the parent test searches for.
class EnvironmentProbe : public ::testing::Test {
public:
    void TestBody() override
    {
        std::cout << "PROBE Language=" << Localize::Language() << "\n"
                  << "PROBE kChiudi=" << Localize::kChiudi() << "\n";
    }
};

// Runs during static initialization. The Print test is registered only when the probe variable is
// set, so ordinary runs leave it out; the factory makes a new EnvironmentProbe for each run.
const bool probeRegistered = [] {
    if (std::getenv(kProbeVariable))
        ::testing::RegisterTest(
            "LocalizeEnvironmentProbe", "Print", nullptr, nullptr, __FILE__, __LINE__, []() -> ::testing::Test* {
                return new EnvironmentProbe;
            });
    return true;
}();

struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> variables;
    const char* language;
    const char* chiudi;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) { *os << c.name; }

class EmptyLanguage : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(EmptyLanguage, FollowsTheEnvironment)
{
    // Starts from the parent's environment but removes the four locale variables, so only the
    // case's own values decide the language.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    for (const auto& [name, value] : GetParam().variables)
        env.insert(QString::fromStdString(name), QString::fromStdString(value));
    env.insert(QString::fromLatin1(kProbeVariable), QStringLiteral("1"));
    env.insert(QStringLiteral("CORVANTA_TEST_CALLERS_LOCALE"), QStringLiteral("1"));
    // The offscreen platform lets the child start Qt without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess probe;
    probe.setProcessEnvironment(env);
    // Runs the same test binary, filtered down to the probe.
    probe.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=LocalizeEnvironmentProbe.Print")});
    ASSERT_TRUE(probe.waitForFinished(60000));
    // On a non-zero exit, the child's stderr is added to the failure message.
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    const std::string out = probe.readAllStandardOutput().toStdString();
    // The trailing newline stops "it" from matching the start of a longer code.
    EXPECT_NE(out.find(std::string("PROBE Language=") + GetParam().language + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("PROBE kChiudi=") + GetParam().chiudi + "\n"), std::string::npos) << out;
}

// LC_ALL wins over LANG. With LANGUAGE set to "de:it" and no German table, the second choice is
// taken. A German locale or the C locale falls back to English.
const EnvironmentCase kEnvironmentCases[] = {
    {"ItalianLang", {{"LANG", "it_IT.UTF-8"}}, "it", "Chiudi"},
    {"SwissItalianLang", {{"LANG", "it_CH.UTF-8"}}, "it", "Chiudi"},
    {"EnglishLang", {{"LANG", "en_US.UTF-8"}}, "en", "Close"},
    {"LanguageWithoutTable", {{"LANG", "de_DE.UTF-8"}}, "en", "Close"},
    {"LcAllWins", {{"LANG", "en_US.UTF-8"}, {"LC_ALL", "it_IT.UTF-8"}}, "it", "Chiudi"},
    // The first preferred language the bundle has a table for.
    {"PreferenceList", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de:it"}}, "it", "Chiudi"},
    {"CLocale", {{"LANG", "C.UTF-8"}}, "en", "Close"},
};

// Each case is named by EnvironmentCase::name through casenames::by.
INSTANTIATE_TEST_SUITE_P(Localize,
                         EmptyLanguage,
                         ::testing::ValuesIn(kEnvironmentCases),
                         casenames::by<&EnvironmentCase::name>);

} // namespace
