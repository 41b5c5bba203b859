/*
 * Makes a clip that changes colour every second, reads the colours back from converted files, and
 * runs the checked tasks through a conversion. The clip's graph and the colour table keep the same
 * order, so the index of a matching colour is the second of the source.
 */
#include "ridezuzari/Steps.h"

#include "ridezuzari/Tasks.h"

#include "support/Media.h"
#include "support/Support.h"

namespace fixture {

namespace {

const QColor steps[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

} // namespace

QString steppedClip(const QString& name)
{
    QString graph;
    // FFmpeg's lime is the full green of Qt::green; its own green is darker and would not match
    // the table.
    for (const char* colour : {"red", "lime", "blue", "yellow"})
        graph += QString("color=%1:size=160x120:rate=25:duration=1[%1];").arg(colour);
    graph += "[red][lime][blue][yellow]concat=n=4";
    return test::makeClip(name, {.seconds = 4, .video = graph});
}

int secondShown(const QString& file, double at)
{
    const QImage frame = test::frameAt(file, at);
    const QColor seen = test::meanColor(frame, QRect(frame.width() / 2 - 20, frame.height() / 2 - 20, 40, 40));
    for (int second = 0; second < 4; ++second) {
        if (test::distance(seen, steps[second]) < 40)
            return second;
    }
    return -1;
}

QList<int> secondsShown(const QString& file)
{
    QList<int> shown;
    const double length = test::probe(file).duration();
    // Starting at 0.5 keeps each sample away from the colour changes.
    for (double at = 0.5; at < length; ++at)
        shown << secondShown(file, at);
    return shown;
}

double convertChecked(Tasks& tasks, const QString& out)
{
    QDir().mkpath(out);
    QList<QModelIndex> list;
    double seconds = 0;
    EXPECT_TRUE(tasks.model->isAllItemsConvertable(nullptr));
    EXPECT_TRUE(tasks.model->createConvertItemList(list, seconds, nullptr, out));
    for (bool failed : convertAll(*tasks.model, list, seconds))
        EXPECT_FALSE(failed);
    return seconds;
}

} // namespace fixture
