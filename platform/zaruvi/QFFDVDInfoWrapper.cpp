#include "zaruvi/QFFDVDInfoWrapper.h"

#include "zaruvi/disc/DvdReader.h"

QFFDVDInfoWrapper::QFFDVDInfoWrapper(QObject* parent) : QObject(parent) {}
QFFDVDInfoWrapper::~QFFDVDInfoWrapper() = default;

bool QFFDVDInfoWrapper::authorizeDVD(const QString&)
{
    return false;
}
bool QFFDVDInfoWrapper::loadDVD(const QString&)
{
    return false;
}
void QFFDVDInfoWrapper::set_parse_mode(int) {}
bool QFFDVDInfoWrapper::load_ifo(int)
{
    return false;
}
int QFFDVDInfoWrapper::get_title_num() const
{
    return 0;
}
int QFFDVDInfoWrapper::get_title_id(int) const
{
    return -1;
}
double QFFDVDInfoWrapper::get_title_time(int) const
{
    return 0;
}
bool QFFDVDInfoWrapper::isEncrypted(int)
{
    return false;
}
bool QFFDVDInfoWrapper::get_video_info(dvd_video_info_s*) const
{
    return false;
}
int QFFDVDInfoWrapper::get_audio_stream_cnt(int) const
{
    return 0;
}
bool QFFDVDInfoWrapper::get_audio_stream_info(int, int, dvd_audio_info_s*) const
{
    return false;
}
int QFFDVDInfoWrapper::get_subp_stream_cnt(int) const
{
    return 0;
}
bool QFFDVDInfoWrapper::get_subp_stream_info(int, int, dvd_subtitle_info_s*) const
{
    return false;
}
int QFFDVDInfoWrapper::get_title_parts_num(int) const
{
    return 0;
}
double QFFDVDInfoWrapper::get_title_part_time(int, int) const
{
    return 0;
}
void QFFDVDInfoWrapper::setUserCanceled(bool) {}
void QFFDVDInfoWrapper::releaseSrc() {}
