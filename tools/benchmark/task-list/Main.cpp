// Times the task list with many tasks: loading them, and removing them all while they are selected, in list mode
// and in report mode. Prints one line per case.
//
//     task-list-benchmark [--shot FOLDER] [COUNT...]    (default 100 1000 4000)
//
// With --shot, each mode's list is saved as a picture in FOLDER once the last count is loaded, for looking at.
// The tasks are probed before the clock starts; loading is their insertion in one step, until the list has laid
// them out and painted. Removal is the host's removal of the selected tasks, until the list has painted again.

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/model/items/FfVideoModelItemContainer.h"
#include "ridezuzari/view/FfVideoView.h"

#include "vavuridu/FfFileInputFilter.h"
#include "vavuridu/VavuriduModel.h"

#include "framework/Framework.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

/// A second of small video with sound, as the tasks' source.
QString makeClip(const QString& folder)
{
    const QString path = folder + "/clip.mp4";
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25", "-f", "lavfi",
                            "-i", "sine", "-t", "1", "-shortest", path});
    ffmpeg.waitForFinished(60'000);
    return ffmpeg.exitCode() == 0 ? path : QString();
}

/// Lets the list lay out and paint what changed.
void settle(QWidget& view)
{
    QCoreApplication::processEvents();
    view.repaint();
    QCoreApplication::processEvents();
}

struct Host {
    Host(const QString& folder)
    {
        const ZyResourceMgr& resources = *ZyResourceMgr::instance();
        catalogue.loadProfileFromDB(resources.profileFilePath(), 1, resources.profileIconsPath(), folder + "/user.xml",
                                    folder + "/recent.xml");
        filter.loadFileInputFilterFromDB(resources.profileFilePath(), 1);
        const ZyProductInfo& product = *ZyProductInfo::instance();
        profile = catalogue.indexByGroupIDAndProfileID(product.extendParam("profile_group_id").toInt(),
                                                       product.extendParam("profile_item_id").toInt());
        model.setProfileModel(&catalogue);
        model.setFileInputFilter(&filter);
        view.setModel(&model);
        model.setFfVideoView(&view);
        view.resize(640, 420);
        view.show();
        settle(view);
    }

    QList<FfVideoModelItem*> probe(const QString& clip, int count)
    {
        QList<FfVideoModelItem*> tasks;
        for (int i = 0; i < count; ++i) {
            auto* task = new FfVideoItem(&model, &model);
            task->setParentItem(model.virtualRootItem());
            QString message;
            if (!task->initFromFile(clip, message, false, profile)) {
                std::fprintf(stderr, "cannot load the clip: %s\n", qPrintable(message));
                delete task;
                break;
            }
            tasks << task;
        }
        return tasks;
    }

    VavuriduModel catalogue;
    FfFileInputFilter filter;
    QModelIndex profile;
    FfVideoModel model;
    FfVideoView view;
};

double secondsOf(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    // Settings and the catalogue's user files go to a folder of the run's own.
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Framework::init(0, argc, argv);
    ZyResourceMgr::instance()->setCurrentSkin(ZyProductInfo::instance()->defaultSkin());

    QList<int> counts;
    QString shots;
    for (int i = 1; i < argc; ++i) {
        if (QString(argv[i]) == "--shot" && i + 1 < argc)
            shots = argv[++i];
        else
            counts << QString(argv[i]).toInt();
    }
    if (counts.isEmpty())
        counts = {100, 1000, 4000};
    const QString clip = makeClip(home.path());
    if (clip.isEmpty()) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }

    std::printf("%-7s %6s %10s %10s\n", "mode", "tasks", "load s", "remove s");
    for (const int count : counts) {
        for (const FfVideoView::ViewMode mode : {FfVideoView::ListMode, FfVideoView::ReportMode}) {
            Host host(home.path());
            host.view.setViewMode(mode);
            settle(host.view);
            const QList<FfVideoModelItem*> tasks = host.probe(clip, count);

            QElapsedTimer timer;
            timer.start();
            host.model.virtualRootItem()->insertChildren(tasks, -1);
            settle(host.view);
            const double load = secondsOf(timer);
            if (!shots.isEmpty() && count == counts.last())
                host.view.grab().save(QString("%1/task-list-%2-%3.png")
                                          .arg(shots, mode == FfVideoView::ListMode ? "list" : "report")
                                          .arg(count));

            host.view.selectAll();
            settle(host.view);
            timer.restart();
            FfVideoModelItem* next = nullptr;
            host.model.removeIndexes(host.view.selectedItems(), next);
            settle(host.view);
            const double remove = secondsOf(timer);
            std::printf("%-7s %6d %10.3f %10.3f\n", mode == FfVideoView::ListMode ? "list" : "report",
                        int(tasks.size()), load, remove);
            std::fflush(stdout);
        }
    }
    Framework::destroyApplication();
    return 0;
}
