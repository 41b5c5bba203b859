/*
 * Lets a separate program read a disc's structure first, so that files which crash or hang the
 * reading take down that program and not the application. structureIsSafe looks up a fingerprint
 * of the disc's files among the answers it remembers, and otherwise starts the program through
 * survives and judges it by how it ends. readStructure does a full reading in the calling process:
 * it goes through the DVD and Blu-ray wrappers and throws the results away. setStructureCheck
 * switches the check for the whole process.
 */
#include "zaruvi/disc/StructureCheck.h"

#include "zaruvi/QFFBDInfoWrapper.h"
#include "zaruvi/QFFDVDInfoWrapper.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace disc {

namespace {

std::atomic_bool checking = true;

/// A reading of a disc's structure that takes longer than this has hung.
constexpr int TimeoutMs = 30'000;

/// The checking program: in libexec/vuridod beside the folder of the library that holds this function.
QString checker()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&structureIsSafe), &info) || !info.dli_fname)
        return {};
    // For a library in /opt/app/lib this gives /opt/app/libexec/vuridod/vuridod-disc-check. When
    // no such program can be run, the result is empty, and structureIsSafe answers true without a
    // check.
    const QString path = QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() +
                         QStringLiteral("/../libexec/vuridod/vuridod-disc-check");
    return QFileInfo(path).isExecutable() ? QFileInfo(path).canonicalFilePath() : QString();
}

/// What identifies the structure as it is now: its files' names, sizes and times.
QString fingerprint(Kind kind, const QString& root)
{
    // The root alone wouldn't do: another disc at the same mount point must get an answer of its
    // own.
    QString print = QString::number(int(kind)) + root;
    const QStringList folders = kind == Kind::Dvd ? QStringList{"VIDEO_TS", "video_ts"} : QStringList{"BDMV"};
    for (const QString& folder : folders) {
        QDirIterator files(root + '/' + folder, QDir::Files, QDirIterator::Subdirectories);
        QStringList entries;
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            const QString suffix = file.suffix().toLower();
            if (suffix == "vob" || suffix == "m2ts")
                continue; // streams, not structure
            entries << file.filePath() + ':' + QString::number(file.size()) + ':' +
                           QString::number(file.lastModified().toMSecsSinceEpoch());
        }
        // QDirIterator promises no order, and an unchanged disc must give the same string each
        // time.
        entries.sort();
        print += entries.join('|');
    }
    return print;
}

enum class Outcome { Survived, Died, Cancelled };

/// Runs the checking program on the disc, until it ends by itself, hangs, or `cancel` turns true.
Outcome survives(const QString& program, Kind kind, const QString& root, const std::atomic_bool* cancel)
{
    QByteArray path = QFile::encodeName(program);
    QByteArray what = kind == Kind::Dvd ? "dvd" : "bluray";
    QByteArray folder = QFile::encodeName(root);
    char* argv[] = {path.data(), what.data(), folder.data(), nullptr};
    // A sanitized build's program reports the libraries' own leaks on damaged files; those are no crash.
    QList<QByteArray> variables;
    for (char** variable = environ; *variable; ++variable) {
        if (!QByteArray(*variable).startsWith("ASAN_OPTIONS="))
            variables << *variable;
    }
    variables << "ASAN_OPTIONS=detect_leaks=0";
    // The pointers lead into `variables`, which must not change from here until the program has
    // started.
    std::vector<char*> envp;
    for (QByteArray& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    // Without this the program's messages would land in the application's own output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawn(&child, path.constData(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return Outcome::Survived; // nothing to learn from a program that doesn't start

    QElapsedTimer clock;
    clock.start();
    int status = 0;
    for (;;) {
        // Polled rather than waited for, so that a cancel or the time limit is noticed within some
        // 5 ms.
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child)
            break;
        // How the program ended can't be learnt, for instance because the application ignores
        // SIGCHLD: that counts as survived, like a program that didn't start.
        if (ended < 0 && errno != EINTR)
            return Outcome::Survived;
        const bool cancelled = cancel && *cancel;
        if (cancelled || clock.elapsed() > TimeoutMs) {
            kill(child, SIGKILL);
            // The killed program is still waited for, or it would stay as a zombie.
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return cancelled ? Outcome::Cancelled : Outcome::Died;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A crash ends the program by a signal, so WIFEXITED is false; an exit code other than 0
    // counts as died too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::Survived : Outcome::Died;
}

void readDvd(const QString& root)
{
    QFFDVDInfoWrapper dvd;
    if (!dvd.authorizeDVD(root) || !dvd.loadDVD(root))
        return;
    for (const int mode : {dvd::ParseByMenu, dvd::ParseAll, dvd::ParseQuick}) {
        dvd.set_parse_mode(mode);
        // A DVD has at most 99 title sets; the first that doesn't load ends the walk for this
        // mode.
        for (int set = 1; set <= 99 && dvd.load_ifo(set); ++set) {
            dvd_video_info_s video{};
            dvd.get_video_info(&video);
            for (int title = 0; title < dvd.get_title_num(); ++title) {
                dvd.isEncrypted(dvd.get_title_id(title));
                for (int stream = 0; stream < dvd.get_audio_stream_cnt(title); ++stream) {
                    dvd_audio_info_s audio{};
                    dvd.get_audio_stream_info(title, stream, &audio);
                }
                for (int stream = 0; stream < dvd.get_subp_stream_cnt(title); ++stream) {
                    dvd_subtitle_info_s subtitle{};
                    dvd.get_subp_stream_info(title, stream, &subtitle);
                }
            }
        }
    }
}

void readBluray(const QString& root)
{
    QFFBDInfoWrapper disc;
    disc.isBDEncrypted(root);
    if (disc.openBDDisc(root)) {
        for (int index = 0; index < disc.getPlaylistCount(); ++index) {
            void* playlist = nullptr;
            if (!disc.openPlaylist(disc.getPlaylistID(index), playlist))
                continue;
            QFFBDInfoWrapper::StreamInfo_s info{};
            for (int stream = 0; stream < disc.getPlaylistAudioStreamCount(playlist); ++stream)
                disc.getPlaylistAudioStreamInfo(playlist, stream, &info);
            for (int stream = 0; stream < disc.getPlaylistSubtitleStreamCount(playlist); ++stream)
                disc.getPlaylistSubtitleStreamInfo(playlist, stream, &info);
            disc.closePlaylist(playlist);
        }
    }
    // Taken from the folder and not from the playlists, so that files which no playlist names are
    // read too, even when the disc didn't open above.
    const QStringList files =
        QDir(root + "/BDMV/STREAM").entryList({"*.m2ts"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        if (!disc.openBDFile(root, file))
            continue;
        QFFBDInfoWrapper::StreamInfo_s info{};
        for (int stream = 0; stream < disc.getBDFileAudioStreamCount(); ++stream)
            disc.getBDFileAudioStreamInfo(stream, &info);
        disc.closeBDFile();
    }
}

} // namespace

bool structureIsSafe(Kind kind, const QString& root, const std::atomic_bool* cancel)
{
    if (!checking)
        return true;
    static const QString program = checker();
    if (program.isEmpty())
        return true;
    static std::mutex mutex;
    static QHash<QString, bool> known; // Guarded by mutex.
    const QString print = fingerprint(kind, root);
    {
        const std::lock_guard lock(mutex);
        if (const auto found = known.constFind(print); found != known.constEnd())
            return *found;
    }
    // The lock isn't held here, as this can take 30 seconds and would block the checks of other
    // discs. Two threads with the same new disc may both run the program; the later answer then
    // replaces the earlier.
    const Outcome outcome = survives(program, kind, root, cancel);
    // The caller gets false here as for a disc that failed, but nothing is remembered, so the next
    // call checks again.
    if (outcome == Outcome::Cancelled)
        return false; // says nothing of the disc
    const bool safe = outcome == Outcome::Survived;
    const std::lock_guard lock(mutex);
    // A hang is remembered as false just like a crash, until a structure file's name, size or time
    // changes the fingerprint.
    known.insert(print, safe);
    return safe;
}

void readStructure(Kind kind, const QString& root)
{
    if (kind == Kind::Dvd)
        readDvd(root);
    else
        readBluray(root);
}

// The switch is tested before the remembered answers, so turning it off makes structureIsSafe
// answer true even for a disc that failed earlier.
void setStructureCheck(bool enabled)
{
    checking = enabled;
}

} // namespace disc
