// The part of the profile settings dialog that turns a profile into choices and the choices back into a profile.

#include "vavuridu/widgets/VavuriduSettingDlg.h"

#include "vavuridu/DisplayRatio.h"
#include "vavuridu/EncoderLimits.h"

#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"

#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "zaruvi/Records.h"

#include "ui_VavuriduSettingDlg.h"

#include <QStandardItemModel>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

/// One entry of a "value$label" choice list.
struct Choice {
    // What is stored as the row's data and compared when a profile's value is looked up.
    QString value;
    // What the user sees; the same as the value when the entry has no label.
    QString label;
};

// Splits at commas, then at the dollar sign: "128000$128 kbps,6" gives the value 128000 labelled
// "128 kbps", and 6 labelled "6". An empty list still gives one choice, with an empty value and
// label, because split returns one empty part.
QList<Choice> choicesOf(const QString& list)
{
    QList<Choice> choices;
    for (const QString& entry : list.split(',')) {
        const QStringList parts = entry.split('$');
        choices.append({parts.value(0), parts.value(1, parts.value(0))});
    }
    return choices;
}

// Says whether a row keeps its value as a string or as an int. Codec names are Text; rates,
// bitrates and channel counts are Number, where a value that is no integer becomes 0.
enum class ValueKind { Text, Number };

/// Fills a box from a choice list and selects the row of a value; no row is current when none holds it.
void fillChoices(QComboBox* box, const QString& list, ValueKind kind, const QVariant& selected,
                 const std::function<QString(const Choice&)>& labelOf = {})
{
    box->clear();
    for (const Choice& choice : choicesOf(list)) {
        const QVariant value = kind == ValueKind::Text ? QVariant(choice.value) : QVariant(choice.value.toInt());
        box->addItem(labelOf ? labelOf(choice) : choice.label, value);
    }
    // Qt makes the first row added to an empty box current. This call must therefore run even when
    // the value is missing: findData then gives -1, which clears the selection instead of passing
    // row 0 off as the profile's value.
    box->setCurrentIndex(box->findData(selected, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

/// Selects the row that holds a text, or types the text into the editable box.
void selectOrType(QComboBox* box, const QString& text)
{
    // Typing changes only the edit line and leaves the current row as it was. That is why
    // retriveSettingValue reads the shown text of these boxes and not the row's data.
    if (const int row = box->findData(text); row >= 0)
        box->setCurrentIndex(row);
    else
        box->setEditText(text);
}

// Selects among the rows already there, and leaves no row current if the value is not found.
void selectValue(QComboBox* box, const QVariant& value)
{
    box->setCurrentIndex(box->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Returns the stored value, not the visible label. An empty string means that no row is current.
QString currentText(const QComboBox* box)
{
    return box->currentIndex() < 0 ? QString() : box->currentData().toString();
}

// The number form of currentText. Here 0 stands for "nothing chosen", and the checks on rates and
// channels below have to cope with it.
int currentNumber(const QComboBox* box)
{
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

/// The MP3 encoder's range of bitrates at a sample rate, in kbps: MPEG-1's at 32 kHz and above, MPEG-2's below.
std::optional<std::pair<int, int>> mp3Range(int sampleRate)
{
    if (sampleRate == 32000 || sampleRate == 44100 || sampleRate == 48000)
        return std::pair{32, 320};
    if (sampleRate == 8000 || sampleRate == 11025 || sampleRate == 12000 || sampleRate == 16000 ||
        sampleRate == 22050 || sampleRate == 24000)
        return std::pair{8, 160};
    // Other rates, including the 0 of an empty choice, have no known range. Callers take that as
    // "no limit" and not as an error.
    return std::nullopt;
}

} // namespace

// Fills the controls from the profile at the index; where an output is given, its values are
// selected instead of the profile's, while the lists still come from the profile. Without a model
// or a profile it returns false and leaves the controls untouched.
bool VavuriduSettingDlg::loadProfileItemData(const QModelIndex& index, const CIInput* input, const COOutput* output)
{
    VavuriduItem* profile = m_model ? m_model->profileByModelIndex(index) : nullptr;
    if (!profile)
        return false;
    initcmbVideoCodecs(profile, output);
    initcmbResolutions(profile, output);
    initcmbOutputAspectRatio(profile, output);
    initcmbFrameRates(profile, output);
    initcmbVideoBitrates(profile, output);
    if (m_zoomSettingEnabled)
        initcmbZoomMode(profile, input, output);
    initcmbAudioCodecs(profile, output);
    initcmbSampleRates(profile, output);
    initcmbChannels(profile, output);
    // Has to come after the audio codec and the sample rate, because it ends by reading both boxes
    // to decide which bitrates can be chosen.
    initcmbAudioBitrates(profile, output);
    init3DSettingsData(profile, input, output);
    return true;
}

// An audioFormat of 0 marks a profile with video. For others the box is left empty, so that no
// codec of an earlier profile remains; the other video boxes follow the same rule.
void VavuriduSettingDlg::initcmbVideoCodecs(VavuriduItem* profile, const COOutput* output)
{
    m_form->cmbVideoCodecs->clear();
    if (profile->audioFormat == 0)
        fillChoices(m_form->cmbVideoCodecs, profile->videoCodecs, ValueKind::Text,
                    output ? record::text(output->videoCodec) : profile->videoCodecName);
}

void VavuriduSettingDlg::initcmbResolutions(VavuriduItem* profile, const COOutput* output)
{
    QComboBox* box = m_form->cmbResolutions;
    box->clear();
    if (profile->audioFormat != 0)
        return;
    // The text serves as label and as data, so selectOrType can find "1280*720" as a row. A size
    // that is not in the list is typed into the edit line.
    for (const QString& size : profile->resolutions.split(','))
        box->addItem(size, size);
    selectOrType(box, output ? QString("%1*%2").arg(output->width).arg(output->height)
                             : QString("%1*%2").arg(profile->width).arg(profile->height));
}

void VavuriduSettingDlg::initcmbOutputAspectRatio(VavuriduItem* profile, const COOutput* output)
{
    QComboBox* box = m_form->cmbOutputAspectRatio;
    box->clear();
    if (profile->audioFormat != 0)
        return;
    // Auto is stored as the ratio 0:0. A profile with 0 and 0 therefore finds this row, while
    // 21:9, which has no row, is typed in as text.
    box->addItem(tr("Auto"), "0:0");
    box->addItem("4:3", "4:3");
    box->addItem("16:9", "16:9");
    selectOrType(box, output ? QString("%1:%2").arg(output->aspectWidth).arg(output->aspectHeight)
                             : QString("%1:%2").arg(profile->displayRatioWidth).arg(profile->displayRatioHeight));
}

void VavuriduSettingDlg::initcmbFrameRates(VavuriduItem* profile, const COOutput* output)
{
    m_form->cmbFrameRates->clear();
    if (profile->audioFormat == 0)
        fillChoices(m_form->cmbFrameRates, profile->frameRates, ValueKind::Number,
                    output ? output->frameRate : profile->frameRate, [this](const Choice& choice) {
                        // Only this label is translated. It is compared in the exact form it has
                        // in the profile's list; other labels are shown as they come.
                        return choice.label == "Keep Original" ? tr("Keep Original") : choice.label;
                    });
}

void VavuriduSettingDlg::initcmbVideoBitrates(VavuriduItem* profile, const COOutput* output)
{
    m_form->cmbVideoBitrates->clear();
    if (profile->audioFormat == 0)
        fillChoices(m_form->cmbVideoBitrates, profile->videoBitRates, ValueKind::Number,
                    output ? output->videoBitrate : profile->videoBitRate);
}

void VavuriduSettingDlg::initcmbZoomMode(VavuriduItem* profile, const CIInput* input, const COOutput*)
{
    QComboBox* box = m_form->cmbZoomMode;
    box->clear();
    if (profile->audioFormat != 0)
        return;
    box->addItem(tr("Letterbox"), int(zoom::Letterbox));
    box->addItem(tr("Medium"), int(zoom::Medium));
    box->addItem(tr("Pan & Scan"), int(zoom::PanAndScan));
    box->addItem(tr("Full"), int(zoom::Full));
    // Later sources win: the first row by default, then the mode kept with a user profile, then
    // the input's mode. A mode that matches no row gives -1 and leaves nothing selected.
    int row = 0;
    if (m_model->isUserProfile(profile))
        row = box->findData(m_model->getprofileextdata(profile->profileID()));
    if (input)
        row = box->findData(input->zoomMode);
    box->setCurrentIndex(row);
}

// The audio boxes are filled for every profile, with or without video, so there is no test of
// audioFormat here.
void VavuriduSettingDlg::initcmbAudioCodecs(VavuriduItem* profile, const COOutput* output)
{
    fillChoices(m_form->cmbAudioCodecs, profile->audioCodecs, ValueKind::Text,
                output ? record::text(output->audioCodec) : profile->audioCodecName);
}

void VavuriduSettingDlg::initcmbSampleRates(VavuriduItem* profile, const COOutput* output)
{
    fillChoices(m_form->cmbSampleRates, profile->sampleRates, ValueKind::Number,
                output ? output->sampleRate : profile->sampleRate);
}

void VavuriduSettingDlg::initcmbChannels(VavuriduItem* profile, const COOutput* output)
{
    fillChoices(m_form->cmbChannels, profile->channels, ValueKind::Number, output ? output->channels : profile->channel,
                [this](const Choice& choice) {
                    // The label depends on the number of channels: 6 reads as 5.1. Other counts
                    // keep the label from the list.
                    switch (choice.value.toInt()) {
                    case 1:
                        return tr("1 Channel Mono");
                    case 2:
                        return tr("2 Channels Stereo");
                    case 6:
                        return tr("5.1 Channels");
                    default:
                        return choice.label;
                    }
                });
}

void VavuriduSettingDlg::initcmbAudioBitrates(VavuriduItem* profile, const COOutput* output)
{
    fillChoices(m_form->cmbAudioBitrates, profile->audioBitRates, ValueKind::Number,
                output ? output->audioBitrate : profile->audioBitRate);
    // The rows were just built anew and are all enabled, so the limits must be applied again.
    offerWrittenAudioBitrates();
}

// Disables the bitrates that the chosen codec and sample rate cannot give, and moves the selection
// off a disabled row. It reads both from their boxes, so it must run after any change to them.
void VavuriduSettingDlg::offerWrittenAudioBitrates()
{
    // Only the MP3 encoder writes fewer bits than it is asked for without saying so; the others refuse.
    QComboBox* box = m_form->cmbAudioBitrates;
    // Single rows can be disabled only through the standard item model; with another model the box
    // stays as it is.
    auto* rows = qobject_cast<QStandardItemModel*>(box->model());
    if (!rows)
        return;
    // For other codecs there is no range, and the loop then enables each row again that was
    // disabled for MP3.
    const std::optional<std::pair<int, int>> range = currentText(m_form->cmbAudioCodecs) == "libmp3lame"
                                                         ? mp3Range(currentNumber(m_form->cmbSampleRates))
                                                         : std::nullopt;
    int fallback = -1;
    for (int row = 0; row < box->count(); ++row) {
        const int kbps = box->itemData(row).toInt() / 1000;
        const bool offered = !range || (kbps >= range->first && kbps <= range->second);
        rows->item(row)->setEnabled(offered);
        if (offered)
            fallback = row; // the highest offered, as the lists go up
    }
    // At 22050 Hz the range is 8 to 160 kbps, so a current 192000 is disabled and the choice moves
    // to the last offered row, say 160000. If no row is offered, fallback is still -1 and the box
    // ends up without a choice.
    if (box->currentIndex() >= 0 && !rows->item(box->currentIndex())->isEnabled())
        box->setCurrentIndex(fallback);
}

// Reads and checks all values before it writes the first one, so a false result leaves the item
// unchanged. The item's audioFormat must be set beforehand, as it decides whether the video
// controls are read at all.
bool VavuriduSettingDlg::retriveSettingValue(VavuriduItem* out, bool showMessages)
{
    if (!out)
        return false;
    const Ui::VavuriduSettingDlg& ui = *m_form;
    const auto refuse = [&](const QString& text, bool show) {
        if (show)
            ZyMessageBox::information(this, windowTitle(), text, ZyMessageBox::Ok, ZyMessageBox::NoButton,
                                      ZyMessageBox::Cancel);
        return false;
    };

    const bool video = out->audioFormat == 0;
    int width = 0, height = 0, ratioWidth = 0, ratioHeight = 0;
    if (video) {
        const std::optional<QSize> size = displayratio::parseResolution(ui.cmbResolutions->currentText());
        if (!size)
            return refuse(tr("Please input valid resolution. Both width and height must be multiples of 2, and range "
                             "from 64*64 to 1920*1280."),
                          showMessages);
        width = size->width();
        height = size->height();

        const QString ratio = ui.cmbOutputAspectRatio->currentText();
        // For Auto both numbers stay 0, the form in which initcmbOutputAspectRatio recognizes it.
        // The comparison uses the translated word, because the shown text is what is read.
        if (ratio != tr("Auto")) {
            const std::optional<QSize> parsed = displayratio::parse(ratio);
            if (!parsed)
                return refuse(tr("Please input valid output aspect ratio. Valid input like \"16:9\", \"1.77:1\" or "
                                 "\"1.77\"."),
                              showMessages);
            ratioWidth = parsed->width();
            ratioHeight = parsed->height();
        }
    }

    int depth = 0;
    bool swap = false;
    // Passing false lets the 3D switch count, unlike in the preview. This has to be read before
    // the encoder check, which needs the layout.
    const int output3D = video ? get3DOutputType(depth, swap, false) : 0;
    if (video) {
        // The encoder is held to the frame size that stereo::frameSize gives for the 3D layout,
        // not to the bare resolution. An empty text means the encoder accepts it.
        const QString refusal =
            encoderlimits::frameRefusal(currentText(ui.cmbVideoCodecs), stereo::frameSize({width, height}, output3D));
        if (!refusal.isEmpty())
            return refuse(refusal, showMessages);
    }

    const QString audioCodec = currentText(ui.cmbAudioCodecs);
    const int sampleRate = currentNumber(ui.cmbSampleRates);
    const int channels = currentNumber(ui.cmbChannels);
    const int audioBitrate = currentNumber(ui.cmbAudioBitrates);
    if (QString message; !isAudioParameterValid(audioCodec, sampleRate, channels, audioBitrate, message))
        return refuse(message, true);

    // All checks have passed. For an audio profile the item's video and 3D fields keep their
    // values.
    if (video) {
        out->videoCodecName = currentText(ui.cmbVideoCodecs);
        out->width = width;
        out->height = height;
        out->frameRate = currentNumber(ui.cmbFrameRates);
        out->videoBitRate = currentNumber(ui.cmbVideoBitrates);
        out->displayRatioWidth = ratioWidth;
        out->displayRatioHeight = ratioHeight;
        out->a3DOutput = output3D;
        out->a3DDepth = depth;
        out->a3DSwitchLR = swap;
    }
    out->audioCodecName = audioCodec;
    out->sampleRate = sampleRate;
    out->audioBitRate = audioBitrate;
    out->channel = channels;
    return true;
}

// Checks the bitrate, in bits per second, against the codec's limits at the sample rate. The
// message is set only when the result is false. Codecs and sample rates without an entry pass, so
// a new codec is unchecked until it gets a branch.
bool VavuriduSettingDlg::isAudioParameterValid(const QString& codec, int sampleRate, int channels, int bitrate,
                                               QString& message)
{
    // Always returns false, so a branch can set the message and refuse in one statement.
    const auto larger = [&](int kbps) {
        message = tr("Audio Bitrate is larger than %1 kbps.").arg(kbps);
        return false;
    };
    const auto smaller = [&](int kbps) {
        message = tr("Audio Bitrate is smaller than %1 kbps.").arg(kbps);
        return false;
    };

    if (codec == "libfaac") {
        static const QMap<int, int> perChannelKbps = {
            {16000, 96}, {22050, 132}, {32000, 192}, {44100, 264}, {48000, 288}};
        // An unlisted sample rate gives 0, which turns the check off. At 44100 Hz the limit is 264
        // kbps a channel: stereo at 529000 makes 264500 each and is refused, with 528 kbps named
        // as the limit.
        const int limit = perChannelKbps.value(sampleRate);
        // Without channels there is no per-channel rate to hold to.
        if (limit && channels > 0 && bitrate / channels > limit * 1000)
            return larger(limit * channels);
    } else if (codec == "ac3") {
        // Both stay 0 at other sample rates, which skips the two checks. The limits are for the
        // whole stream, whatever the number of channels.
        int minimum = 0, maximum = 0;
        if (sampleRate == 16000 || sampleRate == 22050)
            minimum = 16, maximum = 224;
        else if (sampleRate == 32000 || sampleRate == 44100 || sampleRate == 48000)
            minimum = 32, maximum = 448;
        if (maximum && bitrate > maximum * 1000)
            return larger(maximum);
        if (minimum && bitrate < minimum * 1000)
            return smaller(minimum);
    } else if (codec == "libvorbis") {
        // What the encoder's modes cover, by sample rate: the most for each channel, and the least for mono,
        // stereo and more channels.
        struct Range {
            // In kbps; multiplied by the channel count before it is compared.
            int maximumPerChannel;
            // In kbps for the whole stream, so it is not multiplied by the channels.
            int minimum[3];
        };
        static const QMap<int, Range> ranges = {{22050, {90, {16, 30, 96}}},
                                                {32000, {190, {30, 36, 180}}},
                                                {44100, {240, {32, 45, 84}}},
                                                {48000, {240, {32, 45, 84}}}};
        // The test for channels also protects the array access below, where a count of 0 would
        // give the index -1.
        if (const auto range = ranges.constFind(sampleRate); range != ranges.cend() && channels > 0) {
            if (bitrate > range->maximumPerChannel * channels * 1000)
                return larger(range->maximumPerChannel * channels);
            // Three or more channels share the last entry. With 6 channels at 44100 Hz the index
            // is 2 and the least is 84 kbps, while the most is 240 * 6 = 1440.
            const int minimum = range->minimum[std::min(channels, 3) - 1];
            if (bitrate < minimum * 1000)
                return smaller(minimum);
        }
    } else if (codec == "libopus") {
        // In kbps. Only an upper limit is checked, the same at each sample rate: stereo may have
        // up to 512 kbps.
        constexpr int MaximumPerChannel = 256;
        if (channels > 0 && bitrate > MaximumPerChannel * channels * 1000)
            return larger(MaximumPerChannel * channels);
    } else if (codec == "libmp3lame") {
        // Uses the same table as offerWrittenAudioBitrates, so a change to the range reaches both
        // the offered rows and this check.
        if (const std::optional<std::pair<int, int>> range = mp3Range(sampleRate)) {
            if (bitrate > range->second * 1000)
                return larger(range->second);
            if (bitrate < range->first * 1000)
                return smaller(range->first);
        }
    } else if (codec == "mp2") {
        const auto notMultiple = [&] {
            message = tr("Audio Bitrate must be multiples of 16.");
            return false;
        };
        if (sampleRate == 16000 || sampleRate == 22050) {
            // Below 64 kbps steps of 8 are enough, from there on it takes steps of 16: 56000
            // passes and 72000 does not.
            if (bitrate % (bitrate < 64000 ? 8000 : 16000))
                return notMultiple();
            if (bitrate > 160000) {
                message = tr("Audio Bitrate is larger than 160 kbps.");
                return false;
            }
            // An empty choice arrives as 0, which passes the test for multiples and is caught only
            // here.
            if (bitrate < 8000) {
                message = tr("Audio Bitrate is smaller than 8 kbps.");
                return false;
            }
        } else if (sampleRate == 32000 || sampleRate == 44100 || sampleRate == 48000) {
            if (bitrate % 16000)
                return notMultiple();
            if (bitrate > 384000) {
                message = tr("Audio Bitrate is larger than 384 kbps.");
                return false;
            }
            // This also catches 0 and 16000, which are both multiples of 16000.
            if (bitrate < 32000) {
                message = tr("Audio Bitrate is smaller than 32 kbps.");
                return false;
            }
        }
    }
    return true;
}

bool VavuriduSettingDlg::CalcPrimeNumber(int& a, int& b)
{
    return displayratio::reduce(a, b);
}

// Tells whether the controls differ from the input and output the dialog was given, by reading
// them into a temporary item. The profile itself is not changed.
bool VavuriduSettingDlg::isModified()
{
    const VavuriduItem* profile = currentProfile();
    VavuriduItem copy(profile, nullptr);
    // The result is not looked at. If a value is refused, nothing is written, and the comparison
    // below uses the item as it was constructed.
    retriveSettingValue(&copy, false);
    if (!m_input || !m_output)
        return false;
    // Another profile counts as a change even if all its values happen to be equal.
    if (m_form->cmbProfile->currentItemIndex() != m_initialIndex)
        return true;
    if (m_zoomSettingEnabled && m_form->cmbZoomMode->isEnabled() && getzoomSetting() != m_input->zoomMode)
        return true;
    const COOutput& out = *m_output;
    if (record::text(out.videoCodec) != copy.videoCodecName || out.width != copy.width || out.height != copy.height ||
        out.frameRate != copy.frameRate || out.videoBitrate != copy.videoBitRate ||
        out.aspectWidth != copy.displayRatioWidth || out.aspectHeight != copy.displayRatioHeight ||
        record::text(out.audioCodec) != copy.audioCodecName || out.sampleRate != copy.sampleRate ||
        out.audioBitrate != copy.audioBitRate || out.channels != copy.channel)
        return true;
    if (m_input->partMask & CIInput::Video3DPart) {
        // When the product does not show the 3D settings, a difference in them is not counted as a
        // change.
        if (!ZyProductInfo::instance()->isOn("enableShow3DSettings"))
            return false;
        const AVVideo3D& stereo = m_input->video3D;
        return stereo.outputType != copy.a3DOutput || stereo.depth != copy.a3DDepth ||
               stereo.switchLR != (copy.a3DSwitchLR ? 1 : 0);
    }
    // The input carries no 3D data, so choosing any 3D type is a change.
    return copy.a3DOutput != 0;
}

// Goes back to the values of the current profile, not to those the dialog was opened with. The
// lists are kept and only the selections move.
void VavuriduSettingDlg::restoreDefaultSettings()
{
    const VavuriduItem* profile = currentProfile();
    if (!profile)
        return;
    Ui::VavuriduSettingDlg& ui = *m_form;
    if (profile->audioFormat == 0) {
        selectValue(ui.cmbVideoCodecs, profile->videoCodecName);
        selectValue(ui.cmbFrameRates, profile->frameRate);
        selectValue(ui.cmbVideoBitrates, profile->videoBitRate);
        selectOrType(ui.cmbResolutions, QString("%1*%2").arg(profile->width).arg(profile->height));
        selectOrType(ui.cmbOutputAspectRatio,
                     QString("%1:%2").arg(profile->displayRatioWidth).arg(profile->displayRatioHeight));
        set3DOutputType(profile->a3DOutput, profile->a3DDepth, profile->a3DSwitchLR);
    }
    selectValue(ui.cmbAudioCodecs, profile->audioCodecName);
    selectValue(ui.cmbSampleRates, profile->sampleRate);
    selectValue(ui.cmbChannels, profile->channel);
    selectValue(ui.cmbAudioBitrates, profile->audioBitRate);
    // The codec and the sample rate may have changed, so the rows are enabled anew. It comes last
    // because it may move the restored bitrate to an offered row.
    offerWrittenAudioBitrates();
    ui.cmbZoomMode->setCurrentIndex(0);
}

// Keeps the channels and the bitrates in line with a new codec, moving to another row without
// asking.
void VavuriduSettingDlg::onCmbAudioCodecsChanged(int index)
{
    QComboBox* channels = m_form->cmbChannels;
    const QString codec = m_form->cmbAudioCodecs->itemData(index).toString();
    const int row = channels->currentIndex();
    const int count = currentNumber(channels);
    // Takes the row before 5.1, or the one after it if 5.1 comes first. With the list 1, 2, 6 the
    // choice falls from row 2 to row 1, stereo.
    if (count == 6 && !allows51(codec))
        channels->setCurrentIndex(row > 0 ? row - 1 : row + 1);
    else if (count == 1 && codec == "wmapro_dmo")
        channels->setCurrentIndex(row + 1);
    // The range of bitrates depends on the codec, so this runs whether or not the channels had to
    // move.
    offerWrittenAudioBitrates();
}

// The counterpart of onCmbAudioCodecsChanged: here the codec stays, and the channel count just
// picked is refused with a warning.
void VavuriduSettingDlg::onCmbChannelsChanged(int index)
{
    QComboBox* channels = m_form->cmbChannels;
    const QString codec = currentText(m_form->cmbAudioCodecs);
    // With no row current, index is -1 and the count reads as 0, which passes without a warning.
    const int count = channels->itemData(index).toInt();
    const bool refused51 = count == 6 && !allows51(codec);
    if (!refused51 && !(count == 1 && codec == "wmapro_dmo"))
        return;
    ZyMessageBox::warning(this, windowTitle(), tr("The Channels you selected does not support the Audio Encoder."),
                          ZyMessageBox::Ok, ZyMessageBox::NoButton, ZyMessageBox::Cancel);
    // In the list 1, 2, 6 a refused 5.1 at row 2 goes to row 1, and a refused mono at row 0 also
    // goes to row 1, so both end at stereo.
    channels->setCurrentIndex(refused51 && index >= 1 ? index - 1 : index + 1);
}
