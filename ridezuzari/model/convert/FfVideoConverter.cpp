/*
 * Runs the conversion of the current task through an engine object that is made in onConvert() and
 * dropped in onConvertStopped(). setCurrentItem() must come before onConvert(), as it chooses the
 * task and clears the counters of the previous one. The engine's signals come back to the slots
 * here, which set the task's state, update the preview and pass the news on to the host. Failures
 * before the engine starts take the same way out through onConvertStopped(), so `m_bRunning` alone
 * decides whether an end is reported.
 */
#include "ridezuzari/model/convert/FfVideoConverter.h"

#include "ui_FfVideoConverter.h"

#include "ridezuzari/model/FfVideoModel.h"

#include "framework/ZySettings.h"
#include "zaruvi/QFFConverterWrapper.h"

#include <QCoreApplication>
#include <QTimer>

FfVideoConverter::FfVideoConverter(QWidget* parent) : QFrame(parent), m_form(new Ui::FfVideoConverter)
{
    m_form->setupUi(this);
    QPixmap black(m_form->wdgPreview->size());
    black.fill(Qt::black);
    m_form->wdgPreviewBlack->setPixmap(black);
    // Page 0 goes with `m_bPreviewOn`, which starts out true.
    m_form->stackedWidget->setCurrentIndex(0);
}

// The engine is a child of this widget, but QObject deletes children only after the members are
// destroyed, and `m_inputs` is one of them. Hence the explicit delete.
FfVideoConverter::~FfVideoConverter()
{
    // The engine stops and waits for its threads before the records go.
    delete m_pConverter;
}

// Resets the finished seconds, so it belongs before the first task of a batch. Fractions are cut
// off: 90.7 becomes 90.
void FfVideoConverter::setTotalConvertLength(double seconds)
{
    m_nConvertTotal = int(seconds);
    m_nConvertFinish = 0;
}

// An index from another model, such as a proxy, is refused, and the previous task then stays
// current.
bool FfVideoConverter::setCurrentItem(const QModelIndex& index, int outputIndex)
{
    const auto* model = qobject_cast<const FfVideoModel*>(index.model());
    FfVideoModelItem* item = model ? model->itemByModelIndex(index) : nullptr;
    if (!item)
        return false;
    // Without this, the end of an earlier task would mark the new one as gone.
    disconnect(m_itemGone);
    m_pItem = item;
    m_bItemGone = false;
    // A task or model that goes takes its conversion with it, which still ends in convertStopped().
    m_itemGone = connect(item, &QObject::destroyed, this, &FfVideoConverter::onItemDestroyed);
    m_nOutputIndex = outputIndex;
    m_nConvertStart = 0;
    m_nConvertLength = 0;
    // Pending events are handled before the preview is cleared, so that nothing they paint stays
    // in it. The fields are set first because those events can call back into this object.
    QCoreApplication::processEvents();
    m_form->wdgPreview->clearVideo();
    return true;
}

void FfVideoConverter::getOutput3DScreenInfo(int code, bool& is3D, bool& topBottom, bool& half)
{
    const stereo::Flags flags = stereo::flagsOf(code);
    is3D = flags.is3D;
    topBottom = flags.topBottom;
    half = flags.half;
}

void FfVideoConverter::failWithoutStart(const QString& reason)
{
    QPointer<FfVideoConverter> self(this);
    // The delay lets onConvert() return before the host hears of the failure and perhaps starts
    // the next task. As the timer's context is this widget, nothing fires after its destruction.
    QTimer::singleShot(0, this, [self, reason] {
        if (!self)
            return;
        emit self->gotOutputLog(reason + '\n'); // a line of the conversion log, as the engine's are
        // Goes through the slot and not straight to the signal, so that the task's state, the
        // counters and `m_bRunning` are settled as after a real run.
        self->onConvertStopped(true, false);
    });
}

// If a failure is still waiting in the event loop there is no engine to stop, but the flag makes
// that conversion end as stopped too.
void FfVideoConverter::onItemDestroyed()
{
    m_bItemGone = true;
    if (m_pConverter && m_bRunning)
        m_pConverter->Stop();
}

// Without a current task nothing happens, and no convertStopped() follows.
void FfVideoConverter::onConvert()
{
    if (!m_pItem)
        return;
    // Set ahead of every failure exit, since onConvertStopped() reports nothing while this is
    // false.
    m_bRunning = true;
    // The first call only asks for the number of records; the second fills a buffer of that size.
    const int count = m_pItem->inputList(nullptr, 0);
    std::vector<CIInput> inputs(std::max(count, 0));
    if (count > 0)
        m_pItem->inputList(inputs.data(), count);
    const COOutput* output = m_pItem->output(m_nOutputIndex, true);
    if (count == 0 || !output) {
        failWithoutStart(tr("There is nothing to convert in \"%1\".").arg(m_pItem->name()));
        return;
    }

    if (!m_pConverter) {
        m_pConverter = new QFFConverterWrapper(this);
        connect(m_pConverter, &QFFConverterWrapper::gotOutputPicture, this, &FfVideoConverter::onGotOutputPicture);
        connect(m_pConverter, &QFFConverterWrapper::gotOutputLog, this, &FfVideoConverter::gotOutputLog);
        connect(m_pConverter, &QFFConverterWrapper::convertStarted, this, &FfVideoConverter::onConvertStarted);
        connect(m_pConverter, &QFFConverterWrapper::convertPaused, this, &FfVideoConverter::onConvertPaused);
        connect(m_pConverter, &QFFConverterWrapper::convertStopped, this, &FfVideoConverter::onConvertStopped);
        connect(m_pConverter, &QFFConverterWrapper::progressChanged, this, &FfVideoConverter::onProgressChanged);

        // The same picture size goes to the preview widget and to the engine, so both work with
        // one format.
        const QSize hint = m_form->wdgPreview->calcVideoHint(QSize(output->width, output->height), output->aspectWidth,
                                                             output->aspectHeight);
        bool is3D = false, topBottom = false, half = false;
        // In a merge, the first input decides how the preview treats 3D for the whole output.
        getOutput3DScreenInfo(stereo::outputOf(inputs.front()), is3D, topBottom, half);
        m_form->wdgPreview->setInputVideo(hint, is3D, topBottom, half);
        // A failed engine is dropped at once, so that the next onConvert() builds a new one.
        if (!m_pConverter->Init(ZySettings::instance()->ffpresetDir(), m_bPreviewOn, hint, m_nThreadCount)) {
            m_pConverter->deleteLater();
            m_pConverter = nullptr;
            failWithoutStart(tr("The converter could not be prepared."));
            return;
        }
        // The records move into the member before the engine is given pointers to them, because
        // the local vector ends with this block.
        m_inputs = std::move(inputs);
        if (m_inputs.size() == 1)
            m_pConverter->AddTask(output, m_inputs.data());
        else
            m_pConverter->AddMergeTask(output, int(m_inputs.size()), m_inputs.data());
    }
    // Only a fresh start measures the task. The lengths are added up before the fraction is cut:
    // 10.6 and 20.7 seconds give 31, where cutting each first would give 30.
    if (m_pConverter->ffConverterState() == QFFConverterWrapper::Idle) {
        m_nConvertStart = 0;
        double length = 0;
        for (const CIInput& input : m_inputs)
            length += input.trimLength;
        m_nConvertLength = int(length);
    }
    m_pConverter->Start();
}

// Only passes the request on. The task's state changes in onConvertPaused(), when the engine has
// reported the pause.
void FfVideoConverter::onPause()
{
    if (m_pConverter)
        m_pConverter->Pause();
}

void FfVideoConverter::onContinue()
{
    if (m_pConverter)
        m_pConverter->Continue();
}

void FfVideoConverter::onCancel()
{
    if (m_pConverter)
        m_pConverter->Stop();
}

// The choice is kept even without an engine, because the next one receives it in Init().
void FfVideoConverter::showPreview(bool on)
{
    m_bPreviewOn = on;
    m_form->stackedWidget->setCurrentIndex(on ? 0 : 1);
    if (m_pConverter)
        m_pConverter->TogglePreview();
}

// Leaves `m_bPreviewOn` as it is, so that going back from audio restores the page the user had
// chosen.
void FfVideoConverter::showAudioPriview(bool audioOnly)
{
    m_bAudioOnly = audioOnly;
    if (audioOnly) {
        m_form->stackedWidget->setCurrentIndex(1);
        return;
    }
    QCoreApplication::processEvents();
    m_form->wdgPreview->clearVideo();
    m_form->stackedWidget->setCurrentIndex(m_bPreviewOn ? 0 : 1);
}

void FfVideoConverter::clearWidget()
{
    m_form->wdgPreview->clearVideo();
}

// The signal carries no picture; it is fetched here. A notification that comes after the engine
// was dropped is ignored.
void FfVideoConverter::onGotOutputPicture()
{
    if (QImage picture; m_pConverter && m_pConverter->retrieveOutputPicture(picture))
        m_form->wdgPreview->onUpdateVideo(picture);
}

void FfVideoConverter::onConvertStarted()
{
    if (!m_pItem)
        return;
    m_pItem->setProcessState(FfVideoModelItem::ProcessStarted);
    emit convertStarted();
}

void FfVideoConverter::onConvertPaused()
{
    if (!m_pItem)
        return;
    m_pItem->setProcessState(FfVideoModelItem::ProcessPaused);
    emit convertPaused();
}

// Everything is settled before the final signal, because its listener may choose and start the
// next task at once. By then the engine pointer is null, so that task gets an engine of its own.
void FfVideoConverter::onConvertStopped(bool failed, bool stopped)
{
    // The engine is still inside its own notification, so it goes once control is back in the event loop. It took
    // copies of the records when the task was added.
    if (QFFConverterWrapper* converter = std::exchange(m_pConverter, nullptr))
        converter->deleteLater();
    m_inputs.clear();
    // A second end for the same run stops here, which keeps convertStopped() to one per
    // conversion.
    if (!std::exchange(m_bRunning, false))
        return;
    if (m_pItem)
        m_pItem->setProcessState(failed ? FfVideoModelItem::ProcessFailed : FfVideoModelItem::ProcessFinished);
    // Failed tasks count as well, so the total moves on past them. One that failed before it was
    // measured adds 0.
    m_nConvertFinish += m_nConvertLength;
    emit convertStopped(failed, stopped || m_bItemGone);
}

// With 60 seconds finished by earlier tasks and 10 done in this one, the signals carry 10 and 70.
void FfVideoConverter::onProgressChanged(int seconds)
{
    emit progressChanged(seconds);
    emit totalProgressChanged(m_nConvertFinish + seconds - m_nConvertStart);
}

void FfVideoConverter::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
}
