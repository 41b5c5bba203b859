// Times the task model on lists of many tasks of one file name, as a folder of camera clips gives them:
//
//     model-benchmark [N ...]        (default 100 1000 4000)
//
// For each N it loads N files named clip.mp4 from N folders, loads the same files again (each of the second N
// names meets its first N, which is where naming costs), lists every output for conversion into a folder where a
// file of each name already exists (each output is renamed to a free name), and removes every task at once. It
// prints the milliseconds of each step, and each step's time divided by N log2 N, which stays flat for a cost that
// grows no faster than that. The files are hard links of one small clip made with the ffmpeg program; everything
// happens in a temporary folder, with a home folder of its own.

#include "ridezuzari/model/FfConvertFileOverwriteDlg.h"
#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"

#include "vavuridu/FfFileInputFilter.h"
#include "vavuridu/VavuriduModel.h"

#include "framework/Framework.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>

#include <unistd.h>

namespace {

/// Answers the first question about an existing output with "rename this and every following one".
class RenameAll : public QObject {
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (auto* dialog = qobject_cast<FfConvertFileOverwriteDlg*>(object); dialog && event->type() == QEvent::Show)
            QTimer::singleShot(0, dialog, [dialog] { dialog->done(QDialogButtonBox::NoToAll); });
        return false;
    }
};

/// Runs the event loop until the model has loaded what it was asked for.
void load(FfVideoModel& model, const QStringList& paths, const QModelIndex& profile)
{
    bool done = false;
    const QMetaObject::Connection connection =
        QObject::connect(&model, &FfVideoModel::filesAppended, [&done] { done = true; });
    model.appendFiles(paths, false, profile, nullptr);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QObject::disconnect(connection);
}

double perNLogN(qint64 ms, int n)
{
    return double(ms) * 1000.0 / (n * std::log2(double(n)));
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir work;
    qputenv("HOME", QFile::encodeName(work.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(work.path()));
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(name);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false"); // the offscreen windows' complaints
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS", "PULSE_SERVER"})
        qputenv(name, "unix:path=/nonexistent");
    Framework::init(0, argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    RenameAll renameAll;
    qApp->installEventFilter(&renameAll);

    QList<int> sizes;
    for (int k = 1; k < argc; ++k)
        sizes << QString(argv[k]).toInt();
    if (sizes.isEmpty())
        sizes = {100, 1000, 4000};

    const QString clip = work.filePath("clip.mp4");
    if (QProcess::execute("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25", "-f",
                                     "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t", "2", "-c:v",
                                     "libx264", "-c:a", "aac", clip}) != 0) {
        std::fprintf(stderr, "the ffmpeg program could not make the clip\n");
        return 1;
    }

    const ZyResourceMgr& resources = *ZyResourceMgr::instance();
    const ZyProductInfo& product = *ZyProductInfo::instance();
    VavuriduModel catalogue;
    FfFileInputFilter filter;
    catalogue.loadProfileFromDB(resources.profileFilePath(), 1, resources.profileIconsPath(), work.filePath("user.xml"),
                                work.filePath("recent.xml"));
    filter.loadFileInputFilterFromDB(resources.profileFilePath(), 1);
    const QModelIndex profile = catalogue.indexByGroupIDAndProfileID(product.extendParam("profile_group_id").toInt(),
                                                                     product.extendParam("profile_item_id").toInt());
    catalogue.setDefaultIndex(profile);

    std::printf("| Tasks | Load | Load again | List | Remove | per n log2 n, µs: load, again, list, remove |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const int n : sizes) {
        const QString folder = work.filePath(QString("n%1").arg(n));
        QStringList paths;
        for (int k = 0; k < n; ++k) {
            const QString path = QString("%1/%2/clip.mp4").arg(folder).arg(k);
            QDir().mkpath(QFileInfo(path).path());
            if (::link(QFile::encodeName(clip).constData(), QFile::encodeName(path).constData()) != 0)
                return 1;
            paths << path;
        }
        FfVideoModel model;
        model.setProfileModel(&catalogue);
        model.setFileInputFilter(&filter);

        QElapsedTimer clock;
        clock.start();
        load(model, paths, profile);
        const qint64 loaded = clock.restart();
        load(model, paths, profile);
        const qint64 again = clock.elapsed();

        // A file of every name the outputs have, so that each is renamed while the list is made.
        const QString out = folder + "/out";
        QDir().mkpath(out);
        for (int row = 0; row < model.rowCount(); ++row) {
            for (const FfMediaOutputItem* output :
                 model.itemByModelIndex(model.index(row, 0))->findChildren<FfMediaOutputItem*>()) {
                QFile file(out + '/' + output->baseName() + output->extension());
                file.open(QIODevice::WriteOnly);
            }
        }
        QList<QModelIndex> list;
        double seconds = 0;
        clock.restart();
        model.createConvertItemList(list, seconds, nullptr, out);
        const qint64 listed = clock.elapsed();

        QList<QModelIndex> rows;
        for (int row = 0; row < model.rowCount(); ++row)
            rows << model.index(row, 0);
        FfVideoModelItem* next = nullptr;
        clock.restart();
        model.removeIndexes(rows, next);
        const qint64 removed = clock.elapsed();

        std::printf("| %d | %lld ms | %lld ms | %lld ms | %lld ms | %.0f, %.0f, %.1f, %.1f |\n", n, loaded, again,
                    listed, removed, perNLogN(loaded, n), perNLogN(again, n), perNLogN(listed, n),
                    perNLogN(removed, n));
        std::fflush(stdout);
        if (list.size() != 2 * n || model.rowCount() != 0) {
            std::fprintf(stderr, "listed %lld of %d outputs, %d tasks left\n", qlonglong(list.size()), 2 * n,
                         model.rowCount());
            return 1;
        }
    }
    Framework::destroyApplication();
    return 0;
}
