/*
 * Runs a conversion batch one output at a time, driven by the converter's signals. startNextItem
 * finds the first valid index and startOutput hands it to the converter. When an output stops,
 * onItemConvertStopped goes on to the item's next output, then to the next valid item, and at the
 * end calls finishConversion and closes the dialog. A 200 ms timer and the pause and stop handlers
 * share one clock through measureLap. The stop button, reject and the window's close all go
 * through confirmStop, and an output that ends while its question is open has its finish put off.
 */
#include "vuridod/dialogs/VideoConverterDlg.h"

#include "ui_VideoConverterDlg.h"

#include "vuridod/dialogs/AutoShutDownDlg.h"
#include "vuridod/dialogs/ConversionSettings.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/convert/FfVideoConverter.h"

#include "raziredu/ZyClockText.h"

#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"
#include "framework/desktop/Desktop.h"

#include <QCloseEvent>
#include <QDir>

namespace {

QString timeText(double seconds)
{
    // The fraction is cut, not rounded, so 59.9 seconds shows as 59.
    return zyClockText(int(seconds));
}

QString outputPath(FfVideoModelItem* item, int output)
{
    // A null item or a missing output record gives an empty path, so callers can pass on whatever
    // the model lookup returned.
    const COOutput* record = item ? item->output(output, true) : nullptr;
    return record ? uri::pathOf(*record) : QString();
}

} // namespace

VideoConverterDlg::VideoConverterDlg(QWidget* parent) : ZyDialogBase(parent), m_form(new Ui::VideoConverterDlg)
{
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Applies to the whole process, not just this dialog, which is why the destructor undoes it.
    applyProcessAffinity(cpuAffinitySetting());
    m_form->setupUi(this);
    m_converter = m_form->ffVideoConverter;
    m_form->progressTotal->setRange(0, 100);
    m_form->progressTotal->setValue(0);
    // Set before stateChanged is connected further down, so this does not call showPreview.
    m_form->chkPreview->setChecked(true);
    m_form->lblConvertTime->setText(tr("Elapsed time: %1 / Remaining time: %2").arg(timeText(0), timeText(0)));
    m_form->lblCurrentLength->setText(
        tr("Converted length of the current file: %1 / %2").arg(timeText(0), timeText(0)));
    m_form->chkShutdown->setChecked(isShutdownDoneAction());
    m_converter->setConvertThreadCount(convertThreadCount());
    m_converter->setTotalConvertLength(0.0);

    m_outputLog.setFileName(ZyResourceMgr::instance()->convertOutputLogPath());
    // Opening with WriteOnly alone empties the log of the previous batch. The second open then
    // appends to the empty file for as long as the batch runs.
    if (m_outputLog.open(QIODevice::WriteOnly))
        m_outputLog.close();
    m_outputLog.open(QIODevice::Append | QIODevice::Text | QIODevice::WriteOnly);

    connect(m_converter, &FfVideoConverter::gotOutputLog, this, &VideoConverterDlg::onGotOutputLog);
    connect(m_converter, &FfVideoConverter::convertStarted, this, &VideoConverterDlg::onItemConvertStarted);
    connect(m_converter, &FfVideoConverter::convertPaused, this, &VideoConverterDlg::onItemConvertPaused);
    connect(m_converter, &FfVideoConverter::convertStopped, this, &VideoConverterDlg::onItemConvertStopped);
    connect(this, &VideoConverterDlg::progressChanged, this, &VideoConverterDlg::onItemProgressChanged);
    connect(this, &VideoConverterDlg::totalProgressChanged, this, &VideoConverterDlg::onTotalProgressChanged);
    connect(m_converter, &FfVideoConverter::progressChanged, this, &VideoConverterDlg::onProgressChanged);
    connect(m_form->chkPreview, &QCheckBox::stateChanged, this, &VideoConverterDlg::showPreview);
    connect(m_form->btnConvertPause, &QPushButton::clicked, this, &VideoConverterDlg::cmdConvertPause);
    connect(m_form->btnConvertContinue, &QPushButton::clicked, this, &VideoConverterDlg::cmdConvertContinue);
    connect(m_form->btnConvertStop, &QPushButton::clicked, this, &VideoConverterDlg::onConvertCanceled);
    m_form->btnConvertPause->setEnabled(true);

    // Stopping and closing stay locked until the converter reports its first progress;
    // onProgressChanged then unlocks both through updateStopState.
    m_stopEnabled = false;
    m_form->btnConvertStop->setEnabled(false);
    setWindowFlagsEx(windowFlagsEx() | CloseDisabled);

    // The timing log is kept only when the test output folder exists. Otherwise the file stays
    // closed, and onItemConvertStopped checks for that before writing.
    if (const QString folder = ZyResourceMgr::instance()->testOutputDir(); QDir(folder).exists()) {
        m_convertLog.setFileName(folder + "/convert_log.txt");
        if (m_convertLog.open(QIODevice::WriteOnly | QIODevice::Text))
            m_convertLogStream.setDevice(&m_convertLog);
    }
    postCreateDerivedDialog(true, false, nullptr);
}

VideoConverterDlg::~VideoConverterDlg()
{
    restoreProcessAffinity();
}

int VideoConverterDlg::setConvertList(const QList<QModelIndex>& list)
{
    m_convertList = list;
    return int(m_convertList.size());
}

// Uses up the list from the front, dropping indexes whose item is no longer valid, and starts the
// found item at its first output. Without a model it empties the list and returns false.
bool VideoConverterDlg::takeNextValidItem()
{
    while (!m_convertList.isEmpty()) {
        m_currentIndex = m_convertList.takeFirst();
        m_outputIndex = 0;
        if (m_model && m_model->isItemValid(m_model->itemByModelIndex(m_currentIndex)))
            return true;
    }
    return false;
}

void VideoConverterDlg::startOutput()
{
    m_converter->setCurrentItem(m_currentIndex, m_outputIndex);
    FfVideoModelItem* item = m_model ? m_model->itemByModelIndex(m_currentIndex) : nullptr;
    const QString name = QFileInfo(outputPath(item, m_outputIndex)).fileName();
    QLabel& label = *m_form->lblCreatingFile;
    // A long name is shortened in the middle, which keeps its extension readable, while the
    // tooltip holds the full name. The label's maximum width counts only if one was set, as
    // startNextItem does; otherwise the current width is used.
    label.setText(
        label.fontMetrics().elidedText(tr("Creating File: %1").arg(name), Qt::ElideMiddle,
                                       label.maximumWidth() < QWIDGETSIZE_MAX ? label.maximumWidth() : label.width()));
    label.setToolTip(name);
    m_lastFileName = name;
    const COOutput* output = item ? item->output(m_outputIndex, true) : nullptr;
    // An output with sound only has no picture to preview, so the check box is disabled for it and
    // enabled again for the next output that has one.
    const bool audioOnly = output && output->audioOnly == 1;
    m_converter->showAudioPriview(audioOnly);
    m_form->chkPreview->setEnabled(!audioOnly);
    m_converter->onConvert();
}

// Call it after setModel, setConvertList and setTotalLength, since the item lookup and the overall
// progress depend on them.
void VideoConverterDlg::startNextItem()
{
    if (m_convertList.isEmpty())
        return;
    if (!takeNextValidItem()) {
        done(0);
        return;
    }
    m_form->lblCreatingFile->setMaximumWidth(m_converter->width());
    startOutput();
}

void VideoConverterDlg::measureLap()
{
    // restart returns the milliseconds since the last start and begins a new lap in one step, so
    // no time is counted twice or lost between laps. A clock that never ran adds 0.
    const qint64 lap = m_clock.isValid() ? m_clock.restart() : 0;
    m_itemElapsedMs += lap;
    m_elapsedSeconds += lap / 1000.0;
}

void VideoConverterDlg::onItemConvertStarted()
{
    // After a pause the clock restarts and its reading is thrown away, which keeps the break out
    // of both totals: 10 s of work, a 60 s pause and 5 s more give 15 s. A fresh output also
    // resets its own time, and the first one starts the timer.
    if (m_resumePending) {
        m_clock.restart();
    } else {
        m_clock.start();
        m_itemElapsedMs = 0;
        if (!m_timerId)
            m_timerId = startTimer(200);
    }
    m_form->btnConvertContinue->hide();
    m_form->btnConvertPause->show();
    m_form->btnConvertStop->show();
    m_resumePending = false;
}

void VideoConverterDlg::onItemConvertPaused()
{
    // Books the time worked up to the pause before the clock is restarted on resuming.
    measureLap();
    m_resumePending = true;
    m_form->btnConvertPause->hide();
    m_form->btnConvertContinue->show();
    m_form->btnConvertStop->show();
}

void VideoConverterDlg::updateStopState()
{
    m_form->btnConvertStop->setEnabled(true);
    setWindowFlagsEx(windowFlagsEx() & ~CloseDisabled);
}

void VideoConverterDlg::onProgressChanged(int seconds)
{
    if (!m_stopEnabled) {
        m_stopEnabled = true;
        updateStopState();
    }
    FfVideoModelItem* item = m_converter->getm_pFfVMItem();
    if (!item)
        return;
    const int start = m_converter->getm_nConvertStart();
    const int length = m_converter->getm_nConvertLength();
    const int finish = m_converter->getm_nConvertFinish();
    // Positions count from the start of the converted section. With seconds 40, start 10 and
    // length 120, the item stands at 30 * 100 / 120 = 25 percent. With 60 already finished and a
    // total of 300, the batch stands at 90 * 100 / 300 = 30 percent. The checks for zero lengths
    // prevent a division by zero.
    m_itemConvertedSeconds = seconds - start;
    if (length > 0)
        item->setProcessPercentage((seconds - start) * 100 / length);
    if (m_totalLength > 0)
        m_form->progressTotal->setValue(std::min(100, int((seconds - start + finish) * 100 / m_totalLength)));
    emit progressChanged(seconds);
    emit totalProgressChanged(seconds - start + finish);
}

void VideoConverterDlg::onGotOutputLog(const QString& text)
{
    // finishConversion closes the log, so text that arrives later is dropped here.
    if (m_outputLog.isOpen() && m_outputLog.isWritable()) {
        m_outputLog.write(text.toUtf8());
        m_outputLog.flush();
    }
}

void VideoConverterDlg::timerEvent(QTimerEvent* event)
{
    // Ticks during a user's pause are skipped; otherwise measureLap would count the break as
    // working time.
    if (event->timerId() != m_timerId || m_userPaused)
        return;
    updateTimeLabels();
}

void VideoConverterDlg::updateTimeLabels()
{
    measureLap();
    // Assumes the rest goes at the average speed so far: with 150 of 600 seconds converted in 60
    // seconds, 450 * 60 / 150 gives 180 seconds left. Before any progress it shows 0 instead of
    // dividing by zero.
    const double rest = m_totalLength - m_doneLength;
    const double remaining = rest > 0 && m_doneLength > 0 ? rest * m_elapsedSeconds / m_doneLength : 0;
    m_form->lblConvertTime->setText(
        tr("Elapsed time: %1 / Remaining time: %2").arg(timeText(m_elapsedSeconds), timeText(remaining)));
    m_form->lblCurrentLength->setText(
        tr("Converted length of the current file: %1 / %2")
            .arg(timeText(m_itemConvertedSeconds), timeText(m_converter->getm_nConvertLength())));
}

void VideoConverterDlg::onItemConvertStopped(bool failed, bool aborted)
{
    measureLap();
    FfVideoModelItem* item = m_model ? m_model->itemByModelIndex(m_currentIndex) : nullptr;
    // One failure marks the whole batch but does not end it; the remaining outputs still run.
    if (failed)
        m_anyFailed = true;
    if (m_convertLog.isOpen()) {
        m_convertLogStream
            << outputPath(item, m_outputIndex)
            << QString(": %1.%2s\n").arg(m_itemElapsedMs / 1000).arg(m_itemElapsedMs % 1000, 3, 10, QChar('0'));
        m_convertLogStream.flush();
    }
    ++m_outputIndex;
    m_itemElapsedMs = 0;
    if (!m_stopRequested) {
        // Validity is checked again because the item may have left the model during the
        // conversion; its remaining outputs are then skipped.
        if (item && m_model->isItemValid(item) && m_outputIndex < item->outputCount(true))
            return startOutput();
        if (takeNextValidItem())
            return startOutput();
    }
    // The stop question is still open, so finishing now would put a second dialog over it. The
    // outcome is stored and confirmStop finishes after the answer.
    if (m_stopQuestionDepth > 0) {
        m_finishPending = true;
        m_finishPendingAborted = aborted;
        return;
    }
    finishConversion(m_anyFailed, aborted);
    done(m_resultCode);
}

void VideoConverterDlg::finishConversion(bool anyFailed, bool aborted)
{
    // The closing steps run once, however many paths lead here.
    if (m_finished)
        return;
    m_finished = true;
    if (m_timerId)
        killTimer(std::exchange(m_timerId, 0));
    m_outputLog.close();

    bool countdownShown = false;
    if (!anyFailed && !aborted && m_form->chkShutdown->isChecked()) {
        m_form->progressTotal->setValue(100);
        AutoShutDownDlg countdown(this);
        countdown.setCount(20);
        // An accepted countdown with a successful shutdown skips everything below. If the
        // countdown is refused or the shutdown fails, the question about another file is left out
        // and the result stays 0.
        if (countdown.exec() == QDialog::Accepted && Desktop::instance().shutDown())
            return;
        countdownShown = true;
    }
    // Brings a minimized window back so that the question below can be seen.
    window()->showNormal();
    if (m_form->chkOpenOutput->isChecked())
        onBtnDestinationFolderOpenClicked();
    if (!aborted && !countdownShown) {
        m_form->progressTotal->setValue(100);
        const bool failed = anyFailed;
        const QString text = failed ? tr("Conversion is failed.\nDo you want to convert another?")
                                    : tr("Conversion completed.\nContinue to convert another?");
        if (ZyMessageBox::message(this, ZyProductInfo::instance()->productName(), text,
                                  failed ? ZyMessageBox::Failure : ZyMessageBox::Success,
                                  ZyMessageBox::Yes | ZyMessageBox::No, ZyMessageBox::Yes,
                                  ZyMessageBox::Cancel) == ZyMessageBox::Yes)
            m_resultCode = 1;
    }
    m_form->btnConvertPause->setEnabled(false);
    m_form->btnConvertStop->setEnabled(false);
}

void VideoConverterDlg::onBtnDestinationFolderOpenClicked()
{
    // The path goes to the file manager as data, never inside a command line.
    Desktop::instance().revealFile(QDir(m_outputFolder).filePath(m_lastFileName));
}

void VideoConverterDlg::cmdConvertPause()
{
    // Set before the converter is told, so timer ticks stop adding laps at once.
    m_userPaused = true;
    m_converter->onPause();
}

void VideoConverterDlg::cmdConvertContinue()
{
    m_userPaused = false;
    m_converter->onContinue();
}

// Pauses a running conversion while the user decides. It returns false, leaving the dialog open,
// as long as no progress has been reported.
bool VideoConverterDlg::confirmStop()
{
    if (!m_stopEnabled)
        return false;
    // The visible Pause button stands for a running conversion. One the user had already paused is
    // therefore not resumed when the answer is No.
    const bool wasRunning = m_form->btnConvertPause->isVisible();
    if (wasRunning) {
        m_userPaused = true;
        m_converter->onPause();
    }
    // finishConversion disables the button at the end, so there is nothing left to ask about and
    // the dialog just closes.
    if (!m_form->btnConvertStop->isEnabled()) {
        done(0);
        return true;
    }
    ++m_stopQuestionDepth;
    const auto answer =
        ZyMessageBox::question(this, ZyProductInfo::instance()->productName(), tr("Are you sure to stop conversion?"),
                               ZyMessageBox::Yes | ZyMessageBox::No, ZyMessageBox::Yes, ZyMessageBox::Cancel);
    --m_stopQuestionDepth;
    if (answer == ZyMessageBox::Yes) {
        // Must come before onCancel, so that the stop signal it leads to does not start the next
        // output.
        m_stopRequested = true;
        m_converter->onCancel();
        m_convertList.clear();
        done(0);
        return true;
    }
    if (m_finishPending) {
        finishConversion(m_anyFailed, m_finishPendingAborted);
        done(m_resultCode);
    }
    if (wasRunning) {
        m_userPaused = false;
        m_converter->onContinue();
    }
    return false;
}

void VideoConverterDlg::onConvertCanceled()
{
    confirmStop();
}

void VideoConverterDlg::reject()
{
    // The base class is not called, as that would close the dialog without asking; confirmStop
    // closes it through done.
    confirmStop();
}

void VideoConverterDlg::closeEvent(QCloseEvent* event)
{
    if (confirmStop())
        event->accept();
    else
        event->ignore();
}

void VideoConverterDlg::cmdConvertStop()
{
    // Stops without a question. The dialog then ends through onItemConvertStopped, which starts
    // nothing more once the flag is set.
    m_stopRequested = true;
    m_converter->onCancel();
}

void VideoConverterDlg::onbtnConvertAnotherclicked()
{
    cmdConvertStop();
    m_convertList.clear();
    // accept gives the result 1, the same value finishConversion sets when the user wants another
    // file.
    accept();
}

void VideoConverterDlg::onMin()
{
    window()->showMinimized();
}

void VideoConverterDlg::showPreview(int state)
{
    m_converter->showPreview(state == Qt::Checked);
}

void VideoConverterDlg::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
}
