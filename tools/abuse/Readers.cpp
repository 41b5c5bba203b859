// Runs the readers of sheets, discs and profile files over one input, asking each for everything it offers, so
// that the abuse tool can feed them damaged copies.
//
//     abuse-readers cue SHEET
//     abuse-readers dvd FOLDER
//     abuse-readers bluray FOLDER
//     abuse-readers profiles DATABASE USER_FILE RECENT_FILE
//
// Prints what a sheet or the catalogue held. The exit code is 0 when the input was read, 1 when it was refused, 2 for
// wrong usage.

#include "vavuridu/VavuriduModel.h"
#include "zaruvi/QFFCUEInfoWrapper.h"
#include "zaruvi/disc/StructureCheck.h"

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

/// Every structure read that loading and converting a disc do, through the engine's guard against the discs that
/// crash the disc libraries.
int readDisc(disc::Kind kind, const QString& folder)
{
    if (!disc::structureIsSafe(kind, folder))
        return 1;
    disc::readStructure(kind, folder);
    return 0;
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
    else if ((kind == "dvd" || kind == "bluray") && arguments.size() == 2)
        result = readDisc(kind == "dvd" ? disc::Kind::Dvd : disc::Kind::Bluray, arguments[1]);
    else if (kind == "profiles" && arguments.size() == 4)
        result = readProfiles(arguments[1], arguments[2], arguments[3]);
    else
        QTextStream(stderr) << "usage: abuse-readers cue SHEET | dvd FOLDER | bluray FOLDER | "
                               "profiles DATABASE USER_FILE RECENT_FILE\n";
    out().flush();
    return result;
}
