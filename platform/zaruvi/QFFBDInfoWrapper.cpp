#include "zaruvi/QFFBDInfoWrapper.h"

#include "zaruvi/disc/BlurayReader.h"

QFFBDInfoWrapper::QFFBDInfoWrapper(QObject* parent) : QObject(parent) {}
QFFBDInfoWrapper::~QFFBDInfoWrapper() = default;

bool QFFBDInfoWrapper::openBDDisc(const QString&)
{
    return false;
}
int QFFBDInfoWrapper::getPlaylistCount() const
{
    return 0;
}
QString QFFBDInfoWrapper::getPlaylistID(int) const
{
    return {};
}
bool QFFBDInfoWrapper::openPlaylist(const QString&, void*& handle)
{
    handle = nullptr;
    return false;
}
double QFFBDInfoWrapper::getPlaylistDuration(void*) const
{
    return 0;
}
void QFFBDInfoWrapper::closePlaylist(void*) {}
int QFFBDInfoWrapper::getPlaylistVideoStreamCount(void*) const
{
    return 0;
}
int QFFBDInfoWrapper::getPlaylistAudioStreamCount(void*) const
{
    return 0;
}
int QFFBDInfoWrapper::getPlaylistSubtitleStreamCount(void*) const
{
    return 0;
}
bool QFFBDInfoWrapper::getPlaylistAudioStreamInfo(void*, int, StreamInfo_s*) const
{
    return false;
}
bool QFFBDInfoWrapper::getPlaylistSubtitleStreamInfo(void*, int, StreamInfo_s*) const
{
    return false;
}
bool QFFBDInfoWrapper::openBDFile(const QString&, const QString&)
{
    return false;
}
int QFFBDInfoWrapper::getBDFileVideoStreamCount() const
{
    return 0;
}
int QFFBDInfoWrapper::getBDFileAudioStreamCount() const
{
    return 0;
}
int QFFBDInfoWrapper::getBDFileSubtitleStreamCount() const
{
    return 0;
}
bool QFFBDInfoWrapper::getBDFileAudioStreamInfo(int, StreamInfo_s*) const
{
    return false;
}
bool QFFBDInfoWrapper::getBDFileSubtitleStreamInfo(int, StreamInfo_s*) const
{
    return false;
}
void QFFBDInfoWrapper::closeBDFile() {}
bool QFFBDInfoWrapper::isBDEncrypted(const QString&)
{
    return false;
}
void QFFBDInfoWrapper::initBDCache(bool) {}
void QFFBDInfoWrapper::resetBDCache() {}
