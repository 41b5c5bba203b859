/*
 * Keeps one output's conversion record, profile and file name in step, and turns them into a
 * destination path and encoder parameters when conversion is prepared. Two names are held apart:
 * the given name is the wish, the base name is what that wish became once made unique. Choosing a
 * profile fills the record and brings the extension, so it also settles the name again.
 * Preparation comes last and goes output by output, since each one registers its path with the
 * model and later ones are checked against those paths.
 */
#include "ridezuzari/model/items/FfMediaOutputItem.h"

#include "ridezuzari/model/FfConvertFileOverwriteDlg.h"
#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/OutputNames.h"
#include "ridezuzari/model/items/FfMediaInputItem.h"
#include "ridezuzari/model/items/FfMediaItem.h"

#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"

#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZySettings.h"
#include "zaruvi/Zaruvi.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

FfMediaOutputItem::FfMediaOutputItem(FfVideoModel* model, QObject* parent) : FfVideoModelItem(model, parent) {}

// The owner is referenced, not owned. It supplies fallback names, may refuse a profile and tells
// the source's frame rate; without an owner those steps are skipped.
bool FfMediaOutputItem::setOwner(FfVideoModelItem* owner)
{
    m_pOwner = owner;
    return true;
}

QString FfMediaOutputItem::cleanedFileName(const QString& name)
{
    static const QRegularExpression unsafe(R"([?\\/:"|*<>])");
    // Unsafe characters go first, because removing them can bring a dot to the front: "/.clip"
    // becomes ".clip" here and "clip" after the loop.
    QString cleaned = QString(name).remove(unsafe);
    // A leading dot would hide the file, and ".." alone names no file at all.
    while (cleaned.startsWith('.'))
        cleaned.remove(0, 1);
    return cleaned;
}

QString FfMediaOutputItem::usableBaseName(const QString& name) const
{
    // A name that cleans to nothing would give a hidden file named by its extension alone.
    QStringList names = {name};
    // A task reached here must already have its input item, which is asked for both names.
    if (const auto* task = qobject_cast<const FfMediaItem*>(m_pOwner))
        names << task->inputItem()->name() << QFileInfo(task->inputItem()->sourcePath()).completeBaseName();
    if (m_pOwner)
        names << m_pOwner->name();
    for (const QString& candidate : names) {
        // Trimming only serves the test: a name of blanks is passed over, while " clip" is
        // returned with its space.
        if (const QString cleaned = cleanedFileName(candidate); !cleaned.trimmed().isEmpty())
            return cleaned;
    }
    return tr("Output");
}

QString FfMediaOutputItem::wantedName() const
{
    // Going back to the given name keeps suffixes from piling up: when "clip" was given and became
    // "clip(1)", the next search starts from "clip" again. A typed name is stored in the base name
    // itself, so that one is used.
    return m_nameEdited || m_givenBaseName.isEmpty() ? m_baseName : m_givenBaseName;
}

void FfMediaOutputItem::initOutput(const QModelIndex& profileIndex, const QString& baseName)
{
    // Both names must be set before the profile, which starts its search for a unique name from
    // them. The owner isn't asked, and when no profile is found the names stay while the extension
    // and the record are left as they were.
    m_baseName = m_givenBaseName = usableBaseName(baseName);
    QString message;
    setProfileIndex(profileIndex, nullptr, true, true, message);
}

bool FfMediaOutputItem::setOutputName(const QString& name)
{
    const QString cleaned = usableBaseName(name);
    // A name the user typed wins over this one, and the call still returns true. Making the new
    // name unique is left to `settleName` or the next profile change.
    if (cleaned != m_baseName && !m_nameEdited) {
        m_baseName = m_givenBaseName = cleaned;
        if (model())
            model()->itemDataChanged(this, ffvideo_column_output);
    }
    return true;
}

// The edited flag comes along, so the copy of a user-named output also withstands `setOutputName`.
// The owner stays as it was, the copy bears the same file name until it is settled, and no view is
// notified.
bool FfMediaOutputItem::copyFrom(const FfMediaOutputItem* other)
{
    if (!other)
        return false;
    m_output = other->m_output;
    m_profileIndex = other->m_profileIndex;
    m_baseName = other->m_baseName;
    m_givenBaseName = other->m_givenBaseName;
    m_extension = other->m_extension;
    m_extraParams = other->m_extraParams;
    m_renameCounter = other->m_renameCounter;
    m_nameEdited = other->m_nameEdited;
    return true;
}

void FfMediaOutputItem::settleName(OutputNames& taken)
{
    const QString settled = taken.take(wantedName(), m_extension);
    if (settled != m_baseName) {
        m_baseName = settled;
        if (model())
            model()->itemDataChanged(this, ffvideo_column_output);
    }
}

bool FfMediaOutputItem::setProfileIndex(const QModelIndex& profileIndex, const VavuriduItem* profile, bool skipCheck,
                                        bool quiet, QString& message)
{
    VavuriduModel* catalogue = model() ? model()->profileModel() : nullptr;
    // A profile handed in is used as is; otherwise the catalogue is asked. Nothing has changed yet
    // when this lookup or the owner's check fails, so a refused profile leaves the old one whole.
    if (!profile && catalogue)
        profile = catalogue->profileByModelIndex(profileIndex);
    if (!profile)
        return false;
    if (m_pOwner && !skipCheck && !m_pOwner->onPrevOutputItemChanged(this, profile, false, quiet, message))
        return false;

    // Read before the extension is replaced: going from "clip.avi" to ".mp4", the model still gets
    // "clip.avi" as the old name. The extension must bring its own dot, as the two are joined
    // without one.
    const QString before = m_baseName + m_extension;
    m_profileIndex = profileIndex;
    m_extension = profile->formatExt;
    // An output that hasn't been through `initOutput` has no name yet; its first profile names it,
    // after the task's source where there is one.
    if (m_baseName.trimmed().isEmpty())
        m_baseName = m_givenBaseName = usableBaseName(m_baseName);
    // A task that isn't in the tree yet is named when it goes in, against the tree as it is then; its loader may be
    // working on a thread of its own.
    FfVideoModel* tasks = model();
    const FfVideoModelItem* task = m_pOwner ? m_pOwner : this;
    // The search starts from the wanted name, since the new extension may have ended a clash: a
    // "clip(1)" that had to avoid "clip.avi" can become "clip" once the extension is ".mp4".
    if (tasks && tasks->thread() == QThread::currentThread() && tasks->isRow(task))
        m_baseName = tasks->nameOutput(this, before, wantedName(), m_extension);

    const auto text = [](const QString& value) { return value.trimmed(); };
    record::setText(m_output.formatName, text(profile->formatName));
    m_output.audioOnly = profile->audioFormat != 0 ? 1 : 0;
    record::setText(m_output.videoCodec, text(profile->videoCodecName));
    m_output.width = profile->width;
    m_output.height = profile->height;
    m_output.frameRate = profile->frameRate;
    m_output.videoBitrate = profile->videoBitRate;
    m_output.aspectWidth = profile->displayRatioWidth;
    m_output.aspectHeight = profile->displayRatioHeight;
    record::setText(m_output.audioCodec, text(profile->audioCodecName));
    m_output.sampleRate = profile->sampleRate;
    m_output.channels = profile->channel;
    m_output.audioBitrate = profile->audioBitRate;
    // Kept beside the record, whose own copy `prepareConvert` extends with a hardware switch.
    m_extraParams = profile->extraParam;

    if (model()) {
        for (const char* key : {ffvideo_column_profile, ffvideo_column_output, ffvideo_column_3dflags})
            model()->itemDataChanged(this, key);
    }
    return true;
}

int FfMediaOutputItem::outputCount(bool checkedOnly) const
{
    return checkedOnly && checkState() != Qt::Checked ? 0 : 1;
}

COOutput* FfMediaOutputItem::output(int n, bool checkedOnly)
{
    // An output has a single record, so only 0 is a valid number. The pointer leads into this
    // item: it is good while the item lives, and what is written through it changes the output.
    return n != 0 || (checkedOnly && checkState() != Qt::Checked) ? nullptr : &m_output;
}

QVariant FfMediaOutputItem::columnData(const QString& key, int role)
{
    const bool text = role == Qt::DisplayRole || role == Qt::ToolTipRole;
    const QVariant left = int(Qt::AlignLeft | Qt::AlignVCenter);
    if (key == ffvideo_column_name) {
        if (text)
            return name();
        if (role == Qt::DecorationRole)
            return decorationThumbnail();
        if (role == Qt::TextAlignmentRole)
            return left;
        if (role == Qt::CheckStateRole)
            return int(checkState());
    } else if (key == ffvideo_column_resolution) {
        // An unset size gives an empty cell rather than "0*0".
        if (text && m_output.width != 0 && m_output.height != 0)
            return QString("%1*%2").arg(m_output.width).arg(m_output.height);
        if (role == Qt::TextAlignmentRole)
            return left;
    } else if (key == ffvideo_column_profile) {
        VavuriduModel* catalogue = model() ? model()->profileModel() : nullptr;
        if (catalogue && m_profileIndex.isValid())
            return catalogue->data(m_profileIndex, role);
    } else if (key == ffvideo_column_status) {
        if (role == Qt::DisplayRole)
            return 36; // the view's "ready" status
        if (role == Qt::TextAlignmentRole)
            return left;
    } else if (key == ffvideo_column_output) {
        if (text)
            return m_baseName + m_extension;
        // The editor gets the name without its extension, because the extension belongs to the
        // profile.
        if (role == Qt::EditRole)
            return m_baseName;
    }
    return {};
}

bool FfMediaOutputItem::setColumnData(const QString& key, const QVariant& value, int role)
{
    if (key == ffvideo_column_name && role == Qt::CheckStateRole) {
        setCheckState(Qt::CheckState(value.toInt()));
        return true;
    }
    if (key != ffvideo_column_output || role != Qt::EditRole)
        return false;
    // A typed name is cleaned like any other, so that it can't leave the output folder.
    const QString name = cleanedFileName(value.toString());
    // Retyping the current name, or one that cleans to nothing, changes nothing and doesn't count
    // as an edit, yet is reported as handled. Any other name sets the flag that shields it from
    // `setOutputName`.
    if (name != m_baseName && !name.isEmpty()) {
        m_nameEdited = true;
        m_baseName = model() ? model()->buildUsableOutputBaseName(this, name, m_extension) : name;
        if (model())
            model()->itemDataChanged(this, ffvideo_column_output);
    }
    return true;
}

Qt::ItemFlags FfMediaOutputItem::columnFlags(const QString& key)
{
    if (key == ffvideo_column_name)
        return Qt::ItemIsUserCheckable;
    if (key == ffvideo_column_profile || key == ffvideo_column_output)
        return Qt::ItemIsEditable;
    return {};
}

bool FfMediaOutputItem::checkOutputFileNameUsablity(FfVideoModelItem* asking, const QString& fileName) const
{
    // True means no clash. Case is ignored because some file systems take "Clip.mp4" and
    // "clip.mp4" for one file; the asking output is skipped, or it would clash with itself.
    return asking == this || QString::compare(m_baseName + m_extension, fileName, Qt::CaseInsensitive) != 0;
}

bool FfMediaOutputItem::isProfileIndexUsable() const
{
    return m_profileIndex.row() >= 0 && m_profileIndex.column() >= 0 && m_profileIndex.model();
}

void FfMediaOutputItem::renameToFreeName(const QString& outputDir)
{
    // Takes off the suffix of an earlier round: "clip(2)" with the counter at 2 goes back to
    // "clip" instead of growing to "clip(2)(3)". While the counter is 0, a "(2)" at the end is
    // part of the name and stays.
    const QString suffix = QString("(%1)").arg(m_renameCounter);
    if (m_renameCounter > 0 && m_baseName.endsWith(suffix))
        m_baseName.chop(suffix.size());
    FfVideoModel* tasks = model();
    const QString own = m_baseName + m_extension;
    // The unnumbered path is the key for the numbers: when 2 was last noted for it, the search
    // starts at 3.
    const QString wanted = outputDir + "/" + own;
    // Outputs named alike go on from the number the one before took.
    for (int k = tasks ? tasks->lastRenameNumber(wanted) + 1 : 1;; ++k) {
        const QString candidate = QString("%1(%2)").arg(m_baseName).arg(k);
        const QString path = outputDir + "/" + candidate + m_extension;
        m_renameCounter = k;
        // A number is taken only when its name is free in three places: on disk, among the paths
        // of this batch and among the names in the tree.
        if (!QFileInfo::exists(path) && (!tasks || (!tasks->isBatchOutputPath(path) &&
                                                    tasks->isFreeOutputName(this, own, candidate + m_extension))))
            break;
    }
    if (tasks)
        tasks->noteRenameNumber(wanted, m_renameCounter);
    m_baseName = QString("%1(%2)").arg(m_baseName).arg(m_renameCounter);
    if (tasks)
        tasks->itemDataChanged(this, ffvideo_column_output);
}

// False means the output isn't ready: it has no profile, the question was dismissed, the path is
// too long or the catalogue no longer finds the profile. A rename made before such a failure
// stays.
bool FfMediaOutputItem::prepareConvert(const QString& outputDir, QWidget* parent)
{
    if (!isProfileIndexUsable()) {
        ZyMessageBox::critical(parent, tr("Profile"),
                               tr("There are items without profile specified. Please specify profile(s) for them."),
                               ZyMessageBox::Ok);
        return false;
    }
    QString path = outputDir + "/" + m_baseName + m_extension;
    FfVideoModel* tasks = model();
    // The batch is tested before the disk, because an earlier output's file may not have been
    // written yet.
    if (tasks && tasks->isBatchOutputPath(path)) {
        // An earlier output of this batch writes that file: this one never replaces it.
        renameToFreeName(outputDir);
        path = outputDir + "/" + m_baseName + m_extension;
    } else if (QFileInfo::exists(path)) {
        // Left false for a source file, which makes the output take a new name without a question.
        // Otherwise a stored answer or the dialog sets it.
        bool replace = false;
        // A task's own source is never offered for replacing; an earlier "to all" answers without asking.
        const bool ownSource = tasks && tasks->isAddedItemByItemPath(path);
        if (!ownSource && !(tasks && tasks->useGlobalOutputConflictMethod(replace))) {
            FfConvertFileOverwriteDlg dialog(parent);
            dialog.setMessage(tr("File \"%1\" exists, Would you like to replace it?").arg(path));
            const int answer = dialog.exec();
            // Dismissing the dialog is neither yes nor no, so it stops the preparation instead of
            // picking a side.
            if (answer != QDialogButtonBox::Yes && answer != QDialogButtonBox::YesToAll &&
                answer != QDialogButtonBox::No && answer != QDialogButtonBox::NoToAll)
                return false;
            replace = answer == QDialogButtonBox::Yes || answer == QDialogButtonBox::YesToAll;
            if (tasks && (answer == QDialogButtonBox::YesToAll || answer == QDialogButtonBox::NoToAll))
                tasks->setGlobalOutputConflictMethod(true, replace);
        }
        if (!replace) {
            renameToFreeName(outputDir);
            path = outputDir + "/" + m_baseName + m_extension;
        }
    }
    if (!record::setText(m_output.outputUri, uri::ofFile(path))) {
        ZyMessageBox::critical(
            parent, tr("Output"),
            tr("The output path \"%1\" is too long. Please choose a shorter folder or name.").arg(path),
            ZyMessageBox::Ok);
        return false;
    }
    VavuriduModel* catalogue = tasks ? tasks->profileModel() : nullptr;
    const VavuriduItem* profile = catalogue ? catalogue->profileByModelIndex(m_profileIndex) : nullptr;
    if (!profile)
        return false;
    // Registered only when no check is left to fail, so that an abandoned output doesn't hold its
    // path against the others.
    if (tasks)
        tasks->addBatchOutputPath(path);
    // Written afresh each time because the next call appends to it; a second preparation would
    // otherwise carry the switch twice.
    record::setText(m_output.extraParams, m_extraParams.trimmed());
    appendHardwareSwitch(*profile);
    return true;
}

void FfMediaOutputItem::appendHardwareSwitch(const VavuriduItem& profile)
{
    const ZySettings& settings = *ZySettings::instance();
    const ZyProductInfo& product = *ZyProductInfo::instance();
    const QString codec = record::text(m_output.videoCodec);
    QString flag;
    // CUDA decides alone once machine, setting and product allow it: a codec it doesn't support
    // then gets no switch, and ATI isn't tried.
    if (Zaruvi::isCUDASystemSupported() && settings.applicationParam("Conversion/CUDAEnabled", true).toBool() &&
        product.isOn("showCUDAControls")) {
        if (profile.isCUDASupportVideoCodec(codec))
            flag = "-flags2 cudae";
    } else if (Zaruvi::isATISystemSupported() && settings.applicationParam("Conversion/ATIEnabled", true).toBool() &&
               product.isOn("showATIControls") && profile.isATISupportVideoCodec(codec)) {
        // A profile that keeps the source's rate has no rate of its own, so the owner is asked.
        // The switch needs at least 23976; 23975 gets none.
        const int rate = profile.frameRate == COOutput::SourceFrameRate && m_pOwner
                             ? m_pOwner->getKeepOriginalFrameRateValue()
                             : profile.frameRate;
        if (rate >= 23976)
            flag = "-flags2 +atie";
    }
    if (flag.isEmpty())
        return;
    const QString current = record::text(m_output.extraParams);
    const QString joined = current.isEmpty() ? flag : current + " " + flag;
    // A switch that doesn't fit is left out whole rather than cut.
    if (joined.toUtf8().size() < int(sizeof m_output.extraParams))
        record::setText(m_output.extraParams, joined);
}
