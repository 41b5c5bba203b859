#include "zaruvi/QFFPreviewWrapper.h"

#include "zaruvi/source/Probe.h"

QFFPreviewWrapper::QFFPreviewWrapper(QObject* parent) : QObject(parent) {}

QFFPreviewWrapper::~QFFPreviewWrapper() = default;

bool QFFPreviewWrapper::GetFileInfo(const QString& path, AVFileMediaInfo* info)
{
    if (!info)
        return false;
    QString error;
    return source::Probe::describe(uri::ofSource(path), *info, error);
}

bool QFFPreviewWrapper::GetFileInfoAndThumbnail(const QString& path, AVFileMediaInfo* info, QSize size,
                                                QImage& thumbnail, bool& gotThumbnail)
{
    gotThumbnail = false;
    if (!info)
        return false;
    QString error;
    if (!source::Probe::describe(uri::ofSource(path), *info, size, thumbnail, error))
        return false;
    gotThumbnail = !thumbnail.isNull();
    return true;
}
