// Runs the readers of sheets, discs and profile files over one input, asking each for everything it offers, so
// that the abuse tool can feed them damaged copies.
//
//     abuse-readers cue SHEET
//     abuse-readers dvd FOLDER
//     abuse-readers bluray FOLDER
//     abuse-readers profiles DATABASE USER_FILE RECENT_FILE
//
// Prints what was read. The exit code is 0 when the input was read, 1 when it was refused, 2 for wrong usage.

#include "vavuridu/VavuriduModel.h"
#include "zaruvi/QFFBDInfoWrapper.h"
#include "zaruvi/QFFCUEInfoWrapper.h"
#include "zaruvi/QFFDVDInfoWrapper.h"

#include <QApplication>
#include <QTextStream>

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

int readSheet(const QString& path)
{
    const QFFCUEInfoWrapper sheet(path);
    for (int track = 0; track < sheet.getTrackNumber(); ++track) {
        out() << sheet.getTrackFileName(track) << ' ' << sheet.getTrackStart(track) << ' '
              << sheet.getTrackLength(track) << ' ' << sheet.getTrackLastLength(track) << ' '
              << sheet.getTitlePerformer(track, 0) << ' ' << sheet.getTitlePerformer(track, 1) << '\n';
    }
    return sheet.isValid() ? 0 : 1;
}

int readDvd(const QString& folder)
{
    QFFDVDInfoWrapper dvd;
    if (!dvd.authorizeDVD(folder) || !dvd.loadDVD(folder))
        return 1;
    for (int mode : {1, 2, 3}) {
        dvd.set_parse_mode(mode);
        for (int set = 1; set <= 99 && dvd.load_ifo(set); ++set) {
            dvd_video_info_s video{};
            dvd.get_video_info(&video);
            for (int title = 0; title < dvd.get_title_num(); ++title) {
                const int number = dvd.get_title_id(title);
                out() << "title " << number << ' ' << dvd.get_title_time(title) << ' ' << dvd.isEncrypted(number);
                for (int stream = 0; stream < dvd.get_audio_stream_cnt(title); ++stream) {
                    dvd_audio_info_s audio{};
                    out() << " audio " << dvd.get_audio_stream_info(title, stream, &audio);
                }
                for (int stream = 0; stream < dvd.get_subp_stream_cnt(title); ++stream) {
                    dvd_subtitle_info_s subtitle{};
                    out() << " subtitle " << dvd.get_subp_stream_info(title, stream, &subtitle);
                }
                for (int part = 0; part < dvd.get_title_parts_num(title); ++part)
                    out() << " part " << dvd.get_title_part_time(title, part);
                out() << '\n';
            }
        }
    }
    dvd.releaseSrc();
    return 0;
}

int readBluray(const QString& folder)
{
    QFFBDInfoWrapper disc;
    out() << "encrypted " << disc.isBDEncrypted(folder) << '\n';
    const bool opened = disc.openBDDisc(folder);
    for (int index = 0; opened && index < disc.getPlaylistCount(); ++index) {
        void* playlist = nullptr;
        if (!disc.openPlaylist(disc.getPlaylistID(index), playlist))
            continue;
        out() << disc.getPlaylistID(index) << ' ' << disc.getPlaylistDuration(playlist) << ' '
              << disc.getPlaylistVideoStreamCount(playlist);
        QFFBDInfoWrapper::StreamInfo_s info{};
        for (int stream = 0; stream < disc.getPlaylistAudioStreamCount(playlist); ++stream)
            out() << " audio " << disc.getPlaylistAudioStreamInfo(playlist, stream, &info);
        for (int stream = 0; stream < disc.getPlaylistSubtitleStreamCount(playlist); ++stream)
            out() << " subtitle " << disc.getPlaylistSubtitleStreamInfo(playlist, stream, &info);
        out() << '\n';
        disc.closePlaylist(playlist);
    }
    for (int number = 0; number < 20; ++number) {
        const QString file = QString("%1.m2ts").arg(number, 5, 10, QChar('0'));
        if (!disc.openBDFile(folder, file))
            continue;
        out() << file << ' ' << disc.getBDFileVideoStreamCount();
        QFFBDInfoWrapper::StreamInfo_s info{};
        for (int stream = 0; stream < disc.getBDFileAudioStreamCount(); ++stream)
            out() << " audio " << disc.getBDFileAudioStreamInfo(stream, &info);
        for (int stream = 0; stream < disc.getBDFileSubtitleStreamCount(); ++stream)
            out() << " subtitle " << disc.getBDFileSubtitleStreamInfo(stream, &info);
        out() << '\n';
        disc.closeBDFile();
    }
    return opened ? 0 : 1;
}

int readProfiles(const QString& database, const QString& users, const QString& recent)
{
    VavuriduModel catalogue;
    if (!catalogue.loadProfileFromDB(database, 1, QString(), users, recent))
        return 1;
    for (int group = 0; group < catalogue.rowCount(); ++group)
        out() << catalogue.rowCount(catalogue.index(group, 0)) << ' ';
    out() << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The catalogue makes icons, which want a display; none is needed to read.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const QString kind = arguments.value(0);
    int result = 2;
    if (kind == "cue" && arguments.size() == 2)
        result = readSheet(arguments[1]);
    else if (kind == "dvd" && arguments.size() == 2)
        result = readDvd(arguments[1]);
    else if (kind == "bluray" && arguments.size() == 2)
        result = readBluray(arguments[1]);
    else if (kind == "profiles" && arguments.size() == 4)
        result = readProfiles(arguments[1], arguments[2], arguments[3]);
    else
        QTextStream(stderr) << "usage: abuse-readers cue SHEET | dvd FOLDER | bluray FOLDER | "
                               "profiles DATABASE USER_FILE RECENT_FILE\n";
    out().flush();
    return result;
}
