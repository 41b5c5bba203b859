/*
 * Turns one task's input record into texts and offers them in two ways. init() resolves the index,
 * fillFromInput() formats the record into a map keyed by the export's names, and showValues()
 * copies some of those texts into labels. The export writes the same map, so labels and file
 * agree. Since only texts are kept, the dialog does not touch the task or its record after init()
 * returns.
 */
#include "ridezuzari/view/FfVideoItemPropertyDlg.h"

#include "ridezuzari/model/FfVideoModel.h"

#include "framework/Framework.h"
#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"
#include "zaruvi/Records.h"

#include "ui_FfVideoItemPropertyDlg.h"

#include <QFile>
#include <QFileDialog>
#include <QTextStream>

namespace {

// The 'g' format writes no trailing zeros, so 1.0 becomes "1" and 0.5 stays "0.5". A plain %1
// ignores the user's locale, so the export has a decimal point everywhere.
QString number(double value)
{
    return QString("%1").arg(value, 0, 'g', -1);
}

QString number(int value)
{
    return QString("%1").arg(value);
}

} // namespace

FfVideoItemPropertyDlg::FfVideoItemPropertyDlg(QWidget* parent)
    : ZyDialogBase(parent), m_pUi(new Ui::FfVideoItemPropertyDlg)
{
    m_pUi->setupUi(this);
    connect(m_pUi->btnExport, &QPushButton::clicked, this, &FfVideoItemPropertyDlg::saveProperty);
    // The four codec labels share one minimum width, scaled by the zoom factor: 150 at 1.0, 225 at
    // 1.5.
    const int width = int(150 * ZyResourceMgr::getZoomDPI());
    for (QLabel* label : {m_pUi->lblVideoCodecTag, m_pUi->lblVideoCodec, m_pUi->lblAudioCodecTag, m_pUi->lblAudioCodec})
        label->setMinimumWidth(width);
    Framework::customStyleNoEtchWin8(m_pUi->zyDialogExClient);
    postCreateDerivedDialog(true, false, nullptr);
}

// Defined here because the header only declares the form class, and unique_ptr needs the complete
// type to delete it.
FfVideoItemPropertyDlg::~FfVideoItemPropertyDlg() = default;

const QStringList& FfVideoItemPropertyDlg::exportKeys()
{
    // The strings must equal the keys used in fillFromInput() letter for letter. A key that
    // differs raises no error; its line is just exported without a value. They are not translated,
    // so the file reads the same in every language.
    static const QStringList keys{"Video Encoder",
                                  "Resolution",
                                  "Frame Rate",
                                  "Video Bitrate",
                                  "Audio Encoder",
                                  "Sample Rate",
                                  "Channels",
                                  "Audio Bitrate",
                                  "In File",
                                  "Trim Length",
                                  "Trim Time Start",
                                  "Trim Time Offset",
                                  "Effect Brightness",
                                  "Effect Contrast",
                                  "Effect Hue",
                                  "Effect Saturation",
                                  "Effect Volume",
                                  "Effect Deinterlace",
                                  "Crop H",
                                  "Crop W",
                                  "Crop X",
                                  "Crop Y",
                                  "Mark Transparency",
                                  "Mark W",
                                  "Mark X",
                                  "Mark Y",
                                  "Mark File",
                                  "Zoom"};
    return keys;
}

bool FfVideoItemPropertyDlg::init(const QModelIndex& index)
{
    // An invalid index has a null model, for which the cast gives null too. An index from a proxy
    // model also fails the cast, so callers must pass one of FfVideoModel's own. On failure,
    // values and labels stay untouched.
    auto* model = qobject_cast<const FfVideoModel*>(index.model());
    FfVideoModelItem* item = index.isValid() && model ? model->itemByModelIndex(index) : nullptr;
    const CIInput* input = item ? item->input() : nullptr;
    if (!input)
        return false;
    fillFromInput(*input);
    showValues();
    return true;
}

QString FfVideoItemPropertyDlg::frameRateText(int numerator, int denominator)
{
    // The engine reports no rate for some streams; a zero denominator says so rather than dividing by it.
    if (denominator == 0)
        return {};
    const double rate = double(numerator) / denominator;
    // Compares the rate in thousandths with its whole part. 25/1 gives 25000 on both sides and
    // shows "25 fps"; 30000/1001 gives 29970 against 29000 and shows "29.970 fps". An excess below
    // a thousandth is ignored, so 300004/10000 shows "30 fps".
    if (int(rate * 1000) == numerator / denominator * 1000)
        return QString("%1 fps").arg(numerator / denominator);
    return QString("%1 fps").arg(rate, 0, 'f', 3);
}

void FfVideoItemPropertyDlg::fillFromInput(const CIInput& in)
{
    // Both are emptied first, because the video and audio values below are only set when the
    // source has such streams; an earlier input's values would otherwise remain in the export.
    m_values.clear();
    m_aspectRatio.clear();
    m_values["Trim Length"] = number(in.trimLength);
    m_values["Trim Time Start"] = number(in.trimStart);
    m_values["Trim Time Offset"] = number(in.trimOffset);
    m_values["Effect Brightness"] = number(in.effect.brightness);
    m_values["Effect Contrast"] = number(in.effect.contrast);
    m_values["Effect Hue"] = number(in.effect.hue);
    m_values["Effect Saturation"] = number(in.effect.saturation);
    m_values["Effect Volume"] = number(in.effect.volume);
    m_values["Effect Deinterlace"] = number(in.effect.deinterlace);
    m_values["Crop H"] = number(in.crop.height);
    m_values["Crop W"] = number(in.crop.width);
    m_values["Crop X"] = number(in.crop.left);
    m_values["Crop Y"] = number(in.crop.top);
    m_values["Mark Transparency"] = number(in.waterMark.transparency);
    m_values["Mark W"] = number(in.waterMark.width);
    m_values["Mark X"] = number(in.waterMark.left);
    m_values["Mark Y"] = number(in.waterMark.top);
    m_values["Zoom"] = number(in.zoomMode);
    m_values["In File"] = uri::pathOf(in);
    m_values["Mark File"] = in.waterMark.file ? in.waterMark.file.path() : QString();

    const AVFileMediaInfo& info = in.mediaInfo;
    // Without video none of these keys is inserted. showValues() relies on that: it takes the
    // presence of "Video Encoder" as the sign that the source has video.
    if (info.videoCount != 0) {
        m_values["Video Encoder"] = record::text(info.videoCodec);
        m_values["Resolution"] = QString("%1*%2").arg(info.width).arg(info.height);
        m_values["Frame Rate"] = frameRateText(info.frameRateNum, info.frameRateDen);
        m_values["Video Bitrate"] = QString("%1 kbps").arg(info.videoBitrate / 1000);
        // A ratio with a zero on either side counts as unknown and stays empty.
        if (info.aspectNum != 0 && info.aspectDen != 0)
            m_aspectRatio = QString("%1:%2").arg(info.aspectNum).arg(info.aspectDen);
    }
    // Limits the reported count to 0 through MaxStreams, so that the loop below can't index beyond
    // that, and a negative count means no sound.
    const int streams = qBound(0, info.audioCount, AVFileMediaInfo::MaxStreams);
    if (streams != 0) {
        // Starts from the first stream and replaces it by the one the task has chosen. With stream
        // ids 1, 2, 3 and a chosen id of 3, the loop ends at i = 2. If no choice was made, or no
        // stream has the chosen id, the first one is described.
        const AVAudioStream* audio = &info.audioStreams[0];
        if (in.audioStreamId != CIInput::NoStream)
            for (int i = 0; i < streams; ++i)
                if (info.audioStreams[i].streamId == in.audioStreamId) {
                    audio = &info.audioStreams[i];
                    break;
                }
        m_values["Audio Encoder"] = record::text(audio->codecName);
        m_values["Sample Rate"] = QString("%1 Hz").arg(audio->sampleRate);
        m_values["Channels"] = record::text(audio->channelLayout);
        m_values["Audio Bitrate"] = QString("%1 kbps").arg(audio->bitrate / 1000);
    }
}

void FfVideoItemPropertyDlg::showValues()
{
    // A label whose value is missing keeps the form's "N/A".
    const auto show = [](QLabel* label, const QString& text) {
        if (!text.isEmpty())
            label->setText(text);
    };
    show(m_pUi->lblVideoCodec, m_values.value("Video Encoder"));
    show(m_pUi->lblResolution, m_values.value("Resolution"));
    show(m_pUi->lblAspectRatio, m_aspectRatio);
    show(m_pUi->lblFrameRate, m_values.value("Frame Rate"));
    // show() skips empty texts, so a video source without a known rate needs its "N/A" written
    // explicitly; otherwise a rate already in the label would stay.
    if (m_values.contains("Video Encoder") && m_values.value("Frame Rate").isEmpty())
        m_pUi->lblFrameRate->setText(tr("N/A"));
    show(m_pUi->lblVideoBitrate, m_values.value("Video Bitrate"));
    show(m_pUi->lblAudioCodec, m_values.value("Audio Encoder"));
    show(m_pUi->lblSampleRate, m_values.value("Sample Rate"));
    show(m_pUi->lblChannels, m_values.value("Channels"));
    show(m_pUi->lblAudioBitrate, m_values.value("Audio Bitrate"));
}

bool FfVideoItemPropertyDlg::writeProperties(const QString& path) const
{
    QFile file(path);
    // Opening for writing empties an existing file. The Text flag turns each line end into the
    // platform's own.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // Goes by the key list, not the map, so each key gets a line in a fixed order. A source
    // without sound still has an "Audio Encoder" line, with nothing after the tab.
    for (const QString& key : exportKeys())
        out << key << '\t' << m_values.value(key) << '\n';
    // The stream buffers its output, so a full disk may show up only when it is flushed. The
    // status must be read after this, not before.
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFile::NoError;
}

void FfVideoItemPropertyDlg::saveProperty()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save"), "property.txt", QString());
    // An empty path means that the user cancelled, which is no error and gets no message.
    if (path.isEmpty())
        return;
    if (!writeProperties(path))
        ZyMessageBox::warning(this, ZyProductInfo::instance()->productName(),
                              tr("The properties could not be written to \"%1\".").arg(path));
}

void FfVideoItemPropertyDlg::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Resets the labels to the form's texts, so the values have to be put back afterwards, not
        // before.
        m_pUi->retranslateUi(this);
        showValues();
    }
}
