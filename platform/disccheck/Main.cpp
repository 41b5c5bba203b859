// Reads a disc's structure for the engine, which refuses the disc when this program dies or hangs on it.
//
//     vuridod-disc-check dvd|bluray ROOT
//
// The exit code is 0 when the reading ended, whatever it found; 2 for wrong usage.

#include "zaruvi/disc/StructureCheck.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3 || (arguments[1] != "dvd" && arguments[1] != "bluray"))
        return 2;
    disc::setStructureCheck(false);
    disc::readStructure(arguments[1] == "dvd" ? disc::Kind::Dvd : disc::Kind::Bluray, arguments[2]);
    return 0;
}
