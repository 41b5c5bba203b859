#include "ridezuzari/model/items/FfWatermarkHelper.h"

#include "framework/ZySettings.h"
#include "zaruvi/Records.h"

#include <QFile>
#include <QTemporaryFile>

FfWatermarkHelper::FfWatermarkHelper() : font("Arial", 48, QFont::Bold) {}

void FfWatermarkHelper::createTempPictureFile()
{
    if (!tempPictureFile.isEmpty())
        return;
    QTemporaryFile file(ZySettings::instance()->outputTempDir() + "/XXXXXX.png");
    file.setAutoRemove(false);
    if (file.open())
        tempPictureFile = file.fileName();
}

void FfWatermarkHelper::removeTempPictureFile()
{
    if (!tempPictureFile.isEmpty())
        QFile::remove(tempPictureFile);
}

void FfWatermarkHelper::copyPictureFrom(const FfWatermarkHelper& other)
{
    if (other.tempPictureFile.isEmpty() || !QFile::exists(other.tempPictureFile) ||
        other.tempPictureFile == tempPictureFile)
        return;
    createTempPictureFile();
    QFile::remove(tempPictureFile);
    QFile::copy(other.tempPictureFile, tempPictureFile);
}

AVWaterMark FfWatermarkHelper::scaled(const AVWaterMark& mark, double scaleX, double scaleY)
{
    AVWaterMark shown = mark;
    shown.left = int(mark.left * scaleX);
    shown.width = int(mark.width * scaleX);
    shown.top = int(mark.top * scaleY);
    shown.height = int(mark.height * scaleY);
    return shown;
}
