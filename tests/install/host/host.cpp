// Sets up what a host program sets up, from the installed headers alone, and probes a file.

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/view/FfVideoPlayer.h"
#include "ridezuzari/view/FfVideoView.h"
#include "vavuridu/VavuriduModel.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FfVideoModel model;
    FfVideoView view;
    view.setModel(&model);
    FfVideoPlayer player;
    AVFileMediaInfo info{};
    if (argc < 2 || !QFFPreviewWrapper::GetFileInfo(QString::fromLocal8Bit(argv[1]), &info))
        return 1;
    return info.videoCount == 1 ? 0 : 1;
}
