#include "folderitem.h"

#include "handlers.h"
#include "private/documentnotice.h"
#include "private/qtconversions.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <mutex>
#include <set>

namespace corvanta {
namespace {
std::mutex& launcherMutex()
{
    static std::mutex m;
    return m;
}
std::function<bool(const std::string&)>& launcherOverride()
{
    static std::function<bool(const std::string&)> launcher;
    return launcher;
}
std::string& openerOverride()
{
    static std::string opener;
    return opener;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The openers that have not answered yet. One still running when the
// application quits is left to run: its QProcess would kill it when
// destroyed, and on some desktops xdg-open waits for the application that
// shows the document. Held where a leak check still reaches them.
std::set<QProcess*>& runningOpeners()
{
    static auto* openers = new std::set<QProcess*>;
    return *openers;
}

// Hands the document to the desktop's opener and watches, from the event
// loop, how it ends; xdg-open exits non-zero when no application takes the
// document. `report` learns that, once. False when there is no opener to
// start.
bool openWithDesktop(const QString& path,
                     const std::string& openerForTesting,
                     const std::function<void(bool opened)>& report)
{
    const QString opener = openerForTesting.empty() ? QStandardPaths::findExecutable(QStringLiteral("xdg-open"))
                                                    : toQString(openerForTesting);
    if (opener.isEmpty() || !QFileInfo(opener).isExecutable()) {
        report(false);
        return false;
    }
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({path});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    runningOpeners().insert(process);
    const auto answered = [process, report](bool opened) {
        if (runningOpeners().erase(process) == 0)
            return; // answered already
        process->deleteLater();
        report(opened);
    };
    // A program that cannot start is not running either: no end follows.
    QObject::connect(process, &QProcess::errorOccurred, process, [answered](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            answered(false);
    });
    QObject::connect(process, &QProcess::finished, process, [answered](int exitCode, QProcess::ExitStatus status) {
        answered(status == QProcess::NormalExit && exitCode == 0);
    });
    process->start();
    // A program that cannot be started may say so at once.
    return runningOpeners().count(process) != 0;
}
#else
bool openWithDesktop(const QString& path, const std::string&, const std::function<void(bool opened)>& report)
{
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    report(opened);
    return opened;
}
#endif
} // namespace

FolderItem::FolderItem(std::string path)
    : path_(path.empty() ? std::string() : toStdString(QDir::cleanPath(toQString(path))))
{
}

std::string FolderItem::NativePath() const { return path_; }

std::string FolderItem::Name() const { return toStdString(QFileInfo(toQString(path_)).fileName()); }

std::shared_ptr<FolderItem> FolderItem::Parent() const
{
    if (path_.empty())
        return nullptr;
    const QString absolute = QDir::cleanPath(QFileInfo(toQString(path_)).absoluteFilePath());
    if (QDir(absolute).isRoot())
        return nullptr;
    return std::make_shared<FolderItem>(toStdString(QFileInfo(absolute).path()));
}

std::shared_ptr<FolderItem> FolderItem::Child(const std::string& name) const
{
    if (path_.empty() || name.empty() || name == "." || name == "..")
        return nullptr;
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return nullptr;
    return std::make_shared<FolderItem>(toStdString(QDir(toQString(path_)).filePath(toQString(name))));
}

bool FolderItem::Exists() const { return !path_.empty() && QFileInfo::exists(toQString(path_)); }

bool FolderItem::Directory() const { return !path_.empty() && QFileInfo(toQString(path_)).isDir(); }

bool FolderItem::Launch(bool activate, std::function<void(bool opened)> answered) const
{
    // The desktop decides whether the opened application comes to the front.
    (void)activate;
    std::function<bool(const std::string&)> launcher;
    std::string opener;
    {
        std::lock_guard lock(launcherMutex());
        launcher = launcherOverride();
        opener = openerOverride();
    }
    if (launcher)
        return launcher(path_);
    RequireUIThread();
    if (path_.empty())
        return false;
    if (!answered)
        answered = [](bool) {};
    return openWithDesktop(toQString(path_), opener, answered);
}

bool FolderItem::Launch(bool activate) const
{
    const QString path = toQString(path_);
    return Launch(activate, [path](bool opened) {
        if (!opened)
            TellDocumentNotOpened(path);
    });
}

int FolderItem::LaunchesInProgress()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    RequireUIThread();
    return static_cast<int>(runningOpeners().size());
#else
    return 0;
#endif
}

void FolderItem::SetLauncherForTesting(std::function<bool(const std::string& path)> launcher)
{
    std::lock_guard lock(launcherMutex());
    launcherOverride() = std::move(launcher);
}

void FolderItem::SetOpenerForTesting(std::string opener)
{
    std::lock_guard lock(launcherMutex());
    openerOverride() = std::move(opener);
}

} // namespace corvanta
