/*
 * Starts a single-file task, either by probing the file or from media info that was already
 * gathered. Both ways fill the input first, then create the output under a name built from path
 * and profile, and last apply the profile's 3D values to the input.
 */
#include "ridezuzari/model/items/FfVideoItem.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfMediaInputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"

#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"

#include <QFileInfo>

FfVideoItem::FfVideoItem(FfVideoModel* model, QObject* parent) : FfMediaItem(model, parent) {}

QString FfVideoItem::buildOutputBaseName(const QString& path, const QModelIndex& profileIndex) const
{
    QString name = QFileInfo(path).completeBaseName();
    if (path.startsWith(uri::Apple, Qt::CaseInsensitive)) {
        const qsizetype slash = path.lastIndexOf('/');
        const qsizetype dot = path.lastIndexOf('.');
        // A dot before the last slash is no extension: for "apple:/a.b/Song" the length becomes
        // -1, which takes all the rest, "Song".
        name = path.mid(slash + 1, dot > slash ? dot - slash - 1 : -1);
    }
    VavuriduModel* catalogue = model() ? model()->profileModel() : nullptr;
    // Without a model, catalogue or matching profile the plain file name stays. Otherwise "clip"
    // with a profile named "MP4" becomes "clip-MP4".
    if (const VavuriduItem* profile = catalogue ? catalogue->profileByModelIndex(profileIndex) : nullptr;
        m_appendProfileName && profile)
        name = QString("%1-%2").arg(name, profile->name());
    return name;
}

bool FfVideoItem::initFromFile(const QString& path, QString& errorMessage, bool requireAudio,
                               const QModelIndex& profileIndex)
{
    // On failure the output is left untouched and the reason is in `errorMessage`.
    if (!inputItem()->loadFile(path, errorMessage, requireAudio))
        return false;
    firstOutput()->initOutput(profileIndex, buildOutputBaseName(path, profileIndex));
    inputItem()->applyProfile3D(profileIndex, nullptr);
    return true;
}

void FfVideoItem::initFromMediaInfo(const QString& path, const QModelIndex& profileIndex, const AVFileMediaInfo* info,
                                    QImage thumbnail, bool hasThumbnail)
{
    inputItem()->setMediaInfo(path, info, thumbnail, hasThumbnail);
    firstOutput()->initOutput(profileIndex, buildOutputBaseName(path, profileIndex));
    inputItem()->applyProfile3D(profileIndex, nullptr);
}
