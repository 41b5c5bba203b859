// Whether a source can be converted with a profile, or into an output record that is already filled.

#include "ridezuzari/model/items/FfMediaInputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"

#include "vavuridu/VavuriduItem.h"

#include "framework/ZyMessageBox.h"

#include <QCoreApplication>

/// What the rules look at of a profile or an output record.
struct FfMediaInputItem::CheckTarget {
    // Compared with its dot and case-sensitively, as in ".mp4" and ".dv".
    QString extension;
    QString formatName;
    // True for a target without a picture. A profile says so by a non-zero audio format, an output
    // record by its flag being 1.
    bool audioOnly;
    // 1 brings in the wmapro_dmo rule and anything above 2 the matching-track rule; 2 meets
    // neither.
    int channels;
};

/// The texts of a refusal, which differ a little between the two kinds of check.
struct FfMediaInputItem::CheckTexts {
    // Each text has one place, "%1", for the source's name. The two tables below fill these fields
    // by position, so a field moved here must move in both.
    const char* psp;
    const char* wmaPro;
    const char* dv;
    const char* audio;
    const char* channels;
};

namespace {

// The macros only mark the texts for extraction and leave plain literals, which is why the table
// can be constexpr. The context has to be the class name, because tr() in the members below looks
// them up under it.
constexpr FfMediaInputItem::CheckTexts ProfileRefusals{
    QT_TRANSLATE_NOOP("FfMediaInputItem", "\"%1\" doesn't have a video stream or audio stream, so it cann't be "
                                          "converted with PSP/PS3 mp4 profiles."),
    QT_TRANSLATE_NOOP("FfMediaInputItem",
                      "For \"%1\", its current audio stream codec is wmapro_dmo and its channel is 5.1 Channels, you "
                      "cannot specify 1 Channel with the profile output audio.Please click \"Settings\" button and "
                      "make sure the \"Channels\" option is not 1 Channel."),
    QT_TRANSLATE_NOOP("FfMediaInputItem", "The file \"%1\" doesn't have video stream, DV Profile needs video stream "
                                          "exsiting, so it can't be converted."),
    QT_TRANSLATE_NOOP("FfMediaInputItem",
                      "\"%1\" doesn't have a audio stream, so it cann't be converted with a audio output profile."),
    QT_TRANSLATE_NOOP("FfMediaInputItem", "For \"%1\". Make sure your selected audio track input has the same "
                                          "channels when using 5.1 channels or higher audio output."),
};

constexpr FfMediaInputItem::CheckTexts OutputRefusals{
    QT_TRANSLATE_NOOP("FfMediaInputItem", "\"%1\" doesn't have a video stream or audio stream, so it can't be "
                                          "converted with PSP/PS3 mp4 profiles."),
    QT_TRANSLATE_NOOP("FfMediaInputItem",
                      "For \"%1\", its current audio stream codec is wmapro_dmo and its channel is 5.1 Channels, you "
                      "cannot specify 1 Channel with the profile output audio. Please click Settings and make sure "
                      "the Channel is not 1 Channel."),
    QT_TRANSLATE_NOOP("FfMediaInputItem", "The file \"%1\" doesn't have video stream, DV Profile needs video stream "
                                          "exsiting, so it can't be converted."),
    QT_TRANSLATE_NOOP("FfMediaInputItem",
                      "\"%1\" doesn't have a audio stream, so it can't be converted with a audio output profile."),
    QT_TRANSLATE_NOOP("FfMediaInputItem", "For \"%1\". make sure your selected audio track input has the same "
                                          "channels when using 5.1 channels or higher audio output."),
};

FfMediaInputItem::CheckTarget targetOf(const VavuriduItem& profile)
{
    // Also filled by position, in the order of the fields of CheckTarget.
    return {profile.formatExt, profile.formatName, profile.audioFormat != 0, profile.channel};
}

} // namespace

// The rules run in a fixed order and the first one broken gives the text, so a source that breaks
// several reports only one. The result is an untranslated literal with "%1" still in it; callers
// pass it through tr() and arg().
const char* FfMediaInputItem::refusalFor(const CheckTarget& target, const CheckTexts& texts, bool pickTrack)
{
    const AVFileMediaInfo& info = m_input.mediaInfo;
    const bool video = info.videoCount != 0, audio = info.audioCount != 0;
    // The psp format needs both streams, so lacking either one is enough for a refusal.
    if (target.extension == ".mp4" && target.formatName == "psp" && (!video || !audio))
        return texts.psp;
    // Judges the track that conversion would take, which is the first one when no choice is found.
    // The comparison is bounded by the size of the field, so it never reads past the end of the
    // name.
    if (const AVAudioStream* selected = selectedAudioStream();
        audio && selected && qstrncmp(selected->codecName, "wmapro_dmo", sizeof selected->codecName) == 0 &&
        target.channels == 1)
        return texts.wmaPro;
    if (target.extension == ".dv" && !video)
        return texts.dv;
    if (target.audioOnly && !audio)
        return texts.audio;
    if (target.channels <= 2)
        return nullptr;
    // The first track with the right number of channels becomes the chosen one, so this path
    // writes to the input record. With 6 wanted and tracks of 2, 6 and 6, the second is taken. If
    // none matches, the choice stays and the source still passes.
    if (pickTrack) {
        const int count = std::clamp(info.audioCount, 0, AVFileMediaInfo::MaxStreams);
        for (int i = 0; i < count; ++i) {
            if (info.audioStreams[i].channels == target.channels) {
                m_input.audioStreamId = info.audioStreams[i].streamId;
                break;
            }
        }
        return nullptr;
    }
    // Looks up the choice alone, without falling back to the first track: a stereo choice is
    // refused for a 6-channel target, but an id without an entry passes.
    const AVAudioStream* chosen = audioStream(m_input.audioStreamId);
    return chosen && chosen->channels != target.channels ? texts.channels : nullptr;
}

// A null profile gives false with `message` untouched; a broken rule fills it whether or not the
// box is shown. With `adjustAudioTrack` set, a passing check may have changed the chosen audio
// track.
bool FfMediaInputItem::checkProfileUsablity(VavuriduItem* profile, bool adjustAudioTrack, bool showMessage,
                                            QString& message)
{
    if (!profile)
        return false;
    const char* refusal = refusalFor(targetOf(*profile), ProfileRefusals, adjustAudioTrack);
    if (!refusal)
        return true;
    message = tr(refusal).arg(name());
    if (showMessage)
        ZyMessageBox::critical(nullptr, tr("Profile"), message, ZyMessageBox::Ok);
    return false;
}

bool FfMediaInputItem::onPrevOutputItemChanged(FfVideoModelItem* output, const VavuriduItem* profile,
                                               bool adjustAudioTrack, bool quiet, QString& message)
{
    // The profile is checked before the watermark is touched, so a refused one leaves the
    // rectangle as it was. `quiet` is the reverse of the check's `showMessage`.
    if (!output || !profile ||
        !checkProfileUsablity(const_cast<VavuriduItem*>(profile), adjustAudioTrack, !quiet, message))
        return false;
    if (hasVideo() && m_input.waterMark.file) {
        // An audio profile has no picture size to fit to, so the source's own size is used.
        const bool audioOnly = profile->audioFormat != 0;
        placeWatermark(audioOnly ? m_input.mediaInfo.width : profile->width,
                       audioOnly ? m_input.mediaInfo.height : profile->height);
    }
    return true;
}

void FfMediaInputItem::placeWatermark(int outputWidth, int outputHeight)
{
    AVWaterMark& mark = m_input.waterMark;
    // Computed from the stored fractions each time, never from the previous rectangle, so repeated
    // changes of profile don't add up rounding errors. A width of 0.25 gives 320 pixels on a
    // 1280-wide output and 160 on a 640-wide one.
    mark.left = int(outputWidth * m_watermark.x);
    mark.width = int(outputWidth * m_watermark.width);
    mark.top = int(outputHeight * m_watermark.y);
    mark.height = int(outputHeight * m_watermark.height);
}

bool FfMediaInputItem::checkOutputExecutable(FfVideoModelItem* outputItem, QString& message)
{
    // The cast gives null for a null item as well as for one of another class. Both end in false
    // without a message, so a caller can't count on a text.
    auto* item = qobject_cast<FfMediaOutputItem*>(outputItem);
    const COOutput* record = item ? item->output(0, false) : nullptr;
    if (!record)
        return false;
    const CheckTarget target{item->extension(), record::text(record->formatName), record->audioOnly == 1,
                             record->channels};
    // `pickTrack` is false here, so this check only reads: a mismatched track is refused instead
    // of being replaced.
    if (const char* refusal = refusalFor(target, OutputRefusals, false)) {
        message = tr(refusal).arg(name());
        return false;
    }
    return true;
}
