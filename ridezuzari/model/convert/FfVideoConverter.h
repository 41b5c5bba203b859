#pragma once

#include "ridezuzari/model/items/FfVideoModelItem.h"

#include <QFrame>
#include <QModelIndex>
#include <QPointer>

#include <memory>
#include <vector>

class QFFConverterWrapper;
namespace Ui {
class FfVideoConverter;
}

/// Converts one output of one task at a time through the engine, shows the encoder's pictures, and counts the
/// batch's progress in seconds. A host drives it through a convert list: setCurrentItem() and onConvert() for each
/// checked output, then the next once convertStopped() has come.
class FfVideoConverter : public QFrame {
    Q_OBJECT

public:
    explicit FfVideoConverter(QWidget* parent = nullptr);
    ~FfVideoConverter() override;

    void setConvertThreadCount(int count) { m_nThreadCount = count; }
    /// Starts a batch of this many seconds.
    void setTotalConvertLength(double seconds);
    /// The task behind `index`, and which of its checked outputs comes next. False for an index without a task.
    bool setCurrentItem(const QModelIndex& index, int outputIndex);
    void showAudioPriview(bool audioOnly);
    void clearWidget();

    FfVideoModelItem* getm_pFfVMItem() const { return m_pItem; }
    int getm_nConvertStart() const { return m_nConvertStart; }
    int getm_nConvertLength() const { return m_nConvertLength; }
    int getm_nConvertFinish() const { return m_nConvertFinish; }
    int getm_nConvertTotal() const { return m_nConvertTotal; }

signals:
    void convertStarted();
    void convertPaused();
    /// Every onConvert() with a current task ends in exactly one of these.
    void convertStopped(bool failed, bool stopped);
    void progressChanged(int seconds);
    void totalProgressChanged(int seconds);
    void gotOutputLog(const QString& text);

public slots:
    void onConvert();
    void onPause();
    void onContinue();
    void onCancel();
    void onConvertStarted();
    void onConvertPaused();
    void onConvertStopped(bool failed, bool stopped);
    void onProgressChanged(int seconds);
    void showPreview(bool on);
    void onGotOutputPicture();

protected:
    static void getOutput3DScreenInfo(int code, bool& is3D, bool& topBottom, bool& half);
    bool prepareInputs(CIInput*, int, const COOutput*) { return true; }
    void changeEvent(QEvent* event) override;

private:
    /// Ends a conversion that could not start as a failure, from the event loop, so that the host always hears.
    void failWithoutStart(const QString& reason);

    std::unique_ptr<Ui::FfVideoConverter> m_form;
    QPointer<FfVideoModelItem> m_pItem;
    int m_nOutputIndex = 0;
    QFFConverterWrapper* m_pConverter = nullptr;
    int m_nThreadCount = 0;
    int m_nConvertStart = 0;
    int m_nConvertLength = 0;
    int m_nConvertTotal = 0;
    int m_nConvertFinish = 0;
    bool m_bAudioOnly = false;
    bool m_bPreviewOn = true;
    std::vector<CIInput> m_inputs; ///< The running task's records, kept until it stops.
    /// Between an onConvert() and its convertStopped().
    bool m_bRunning = false;
    /// The task went during its conversion.
    bool m_bItemGone = false;
    QMetaObject::Connection m_itemGone;
    /// The current task went: its conversion stops, and ends as stopped.
    void onItemDestroyed();
};
