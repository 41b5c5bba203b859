#pragma once

#include "raziredu/ZyPreviewTransport.h"

#include "zaruvi/Records.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QPointer>

#include <memory>

class FfFileInputFilter;
class QRegularExpressionValidator;
class VavuriduItem;
class FfVideoModel;
class FfVideoModelItem;
class MainWindowBase;
class QFFPreviewWrapper;
class QTimer;
class ZyPreviewSound;
class VavuriduModel;
namespace Ui {
class MainWindow;
}

/// The one working window: a wizard of three modes (2D to 3D, 3D to 3D, 3D to 2D) over at most one source task,
/// with the profile catalogue, the live preview and the conversion launch.
///
/// The class has several subjects, one file each: the structure and wizard pages here, the source task, the output
/// profile and destination, the 3D settings, the live preview and the conversion launch.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    enum Mode { NoMode = 0, Mode2DTo3D = 1, Mode3DTo3D = 2, Mode3DTo2D = 3 };
    /// Which 3D buttons show.
    enum Panel { NoPanel = 0, EyePanel = 1, OutputPanel = 2, SourcePanel = 4 };

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void setFrame(MainWindowBase* frame) { m_pFrame = frame; }
    int taskCount() const;
    FfFileInputFilter* inputFilter() const { return m_pInputFilter; }
    bool is3DDefaultsSet() const { return m_b3DDefaultsSet; }
    /// The zoom mode of the profile in the picker: a user profile's own, else letterbox.
    int currentProfileZoomMode() const;
    QString windowTitleText() const;
    void loadPreviewVolume();
    void savePreviewVolume();
    /// Writes the user's profiles and remembers the picked one. A failure to write is told unless `tellFailure` is
    /// false.
    void saveProfileState(bool tellFailure = true);
    FfVideoModel* videoModel() const { return m_pVideoModel; }

    /// The disc's root above or at a path, ending with "/": the folder that holds "BDMV" (or "VIDEO_TS"). Empty when
    /// there is none.
    static QString findBlurayRoot(const QString& path);
    static QString findDvdRoot(const QString& path);
    static QString lastVideoFilePath();
    static void setLastVideoFilePath(const QString& path);
    static QString lastSelectedDVDFolder();
    static void setLastSelectedDVDFolder(const QString& folder);
    static int dvdLoadingMode();
    static bool isDVDModeSelectionShown();

signals:
    void stateConvertChanged(bool converting);
    void editSettingChanged();
    void windowFlagChangeSetTitleBtn(int);

public slots:
    void onStateConvertChanged(bool converting);
    void onBtnDestinationFolderOpenClicked();
    void onbtn2Dto3DEditClicked();
    void onbtn3Dto3DEditClicked();
    void onbtn3Dto2DEditClicked();
    void oninternalWindowTitleChanged();
    void setShowMessageBox() { m_bShowMessageBox = true; }
    void onbtnProfileClicked() {}
    void onbtnOutputfileClicked() {}
    QString lastSelectedBDFolder();
    void setLastSelectedBDFolder(const QString& folder);
    QString lastSelectedBDPlaylist();
    void setLastSelectedBDPlaylist(const QString& playlist);
    void onActionOptionsClicked();
    // Mouse tracking on the two output combos makes a release elsewhere commit their edit; the event filter turns
    // it on and off with the focus, these do the same on request.
    void StartOutputAspectRatiomousetracking();
    void FinishOutputAspectRatiomousetracking();
    void StartDisplayResolutionmousetracking();
    void FinishDisplayResolutionmousetracking();

protected slots:
    void onTypeBtnClicked();
    void onbtn_NextClicked();
    void onbtn_BackClicked();

    // The source task.
    void onbtn_AddClicked();
    void onFilesAppended();
    // Loading a disc in place of a file: from a drive that holds one, else from a folder that the user picks.
    void onBtnLoadBD();
    void onActLoadBDFolder();
    void onBtnLoadDVD();
    void onActLoadDVDFolder();
    void updataCbbAudioTitle();
    void onAudioTrackSelectChanged(int row);
    void onSubtitleSelectChanged(int row);
    void onModelEditDataChanged(const QModelIndex& index);
    void onModelEditDataChangedReplay();

    // The profile and the destination.
    void onProfileItemChanged(const QModelIndex& index);
    void onbtnProfileSettingClicked();
    void onBtnDestinationBrowseClicked();

    // The 3D settings.
    void on3DSettingOutbtnClick();
    void onAnaglyphActionSelect();
    void on3DSettingInbtnClick();
    void onIn3DSettingChanged(int code);
    void onOut3DSettingChanged();
    void onSlider3DDepthChanged(int value);
    void onSpin3DDepthChanged(int value);
    void onSrc3DSettingChanged();
    void updatefrmOutVV3DInput();

    // The live preview.
    void onbtnPlayClicked();
    void onbtnPauseClicked();
    void onbtnStopClicked();
    void onPlaySeekingBarPlayPosPreChanged(int);
    void onPlaySeekingBarPlayPosChanged(int value);
    void onPreviewVolumeChanged();
    // The sound buttons are wired by the shared sound controls; these give the same effect by name.
    void onbtnSpeakerOnClicked();
    void onbtnSpeakerOffClicked();
    void onGotOutputOriginal();
    void onGotOutputRender();
    void onPreviewStarted();
    void onPreviewPaused();
    void onPreviewStopped(bool failed);
    void onProgressChanged(int seconds);

    // Output size and aspect.
    void setFileOutputDisplayResolution();
    void setFileOutputAspectRatio();
    void setFileInputAspectRatio();

    void onbtn_ConvertClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    void showModePage();
    void show3DPanel();
    void updateStepLabels();
    bool confirmBackToStart();
    void resetToStart();
    void layout2Dto3D();
    void layoutSourceFormat();
    void layout3Dto3DOutput();
    void layout3Dto2DOutput();
    void updateAbout3DLink();
    void updateWindowTitle();
    void selectStartProfile();
    QModelIndex currentOrDefaultProfileIndex() const;
    /// The profile in the picker; null without a task.
    VavuriduItem* currentProfile() const;
    bool isProfileUsableForTask(VavuriduItem* profile);
    /// Why the task's source can't be converted into a file whose container needs sound (`needsSound`), by that video
    /// encoder, at that size with that 3D output; empty when it can. The engine would refuse only at the end.
    QString unwritableReason(bool needsSound, const QString& videoCodec, QSize size, int output3D) const;
    /// The same for a profile as the catalogue holds it, and for the task's output at another size or 3D output.
    QString unwritableReason(const VavuriduItem& profile, int output3D) const;
    QString unwritableOutputReason(QSize size, int output3D) const;
    /// Tells a reason that isn't empty; true when it did.
    bool refuseUnwritable(const QString& reason);
    static bool checkProfileUsableCallBack(void* window, VavuriduItem* profile);
    QString outputFileFilter() const;

    void addSourceFile(const QModelIndex& profileIndex);
    /// Enables the File menu's ways to add a source together.
    void setAddActionsEnabled(bool enabled);
    /// The first optical drive that holds such a disc.
    static bool findBlurayDrive(QString& drive);
    static bool findDvdDrive(QString& drive);
    bool loadBluray(const QString& path, int mode);
    bool loadDvdDisc(const QString& drive);
    /// What the window showed when a disc began to load: its task, and the tasks, which stay until the disc has
    /// loaded, so that a cancelled or failed load leaves the window as it was.
    struct DiscLoad {
        bool showedTask = false;
        QList<QPointer<FfVideoModelItem>> previous;
    };
    /// Makes way for a disc: stops the preview.
    DiscLoad prepareForDisc();
    /// Takes a loaded disc: removes the tasks that were there before it and takes the disc's as a file's is taken.
    /// After a failed load it forgets the task shown only when the model dropped it. Returns `loaded`.
    bool finishDiscLoad(const DiscLoad& load, bool loaded);
    /// The row that the window works on inside a sheet or a disc, which arrive as containers without an input
    /// record: a sheet's first track, or a disc's longest title, the only one of the disc left checked.
    FfVideoModelItem* taskInside(FfVideoModelItem* container);
    /// Gives the other tracks of a sheet the window's profile, so that every track converts as the window shows.
    void applyProfileToSheet();
    bool syncInputFromTask();
    /// The base name of the file that the task writes.
    QString taskOutputName() const;
    bool taskInputOutput(FfVideoModelItem* item, CIInput*& input, COOutput*& output);
    void retranslateSourceCombos(FfVideoModelItem* item);
    void fillTrackCombos(FfVideoModelItem* item, bool offerNoAudio);

    QList<QAction*> anaglyphActions() const;
    void refresh3DButtons();
    void refreshAnaglyphMenu();
    void update3DControlsEnabled();
    void showDepthAndSwap(int outputCode, int depth, int swap);
    /// A source layout's flags, and the per-eye aspect that shows the whole frame.
    static void inputLayoutFlags(int code, bool& is3D, bool& topBottom, bool& half, int& num, int& den);
    static void outputLayoutFlags(int code, bool& is3D, bool& topBottom, bool& half);

    bool createPreview();
    bool initPreview();
    void destroyPreview();
    void loadPreviewItem(bool clear);
    void updateSourceViewer(bool is3D, bool topBottom, bool half, int num, int den);
    void showSourceInfo(const CIInput* input);
    void showPlayPosition(int position, int duration);
    /// The effect as the preview plays it: the task's volume scaled by the slider, silent while muted.
    CIEffect previewEffect() const;

    void updataCmbOrgRatio();
    /// The source's display aspect, and the entries the per-eye aspect can take: the whole frame's, and for a full
    /// layout that of one eye.
    static QList<QSize> eyeAspectChoices(const CIInput& input);
    /// The per-eye aspect a source starts with: its own, except that a full layout whose frame is clearly two eyes
    /// wide (wider than 3:1) or high (narrower than 1:1) starts with one eye's.
    static QSize startingEyeAspect(const CIInput& input);
    void fillDisplayResolutions(const VavuriduItem* profile, const COOutput* output);
    void fillOutputAspectRatios();
    void showOutputInfo(const CIInput* input, const COOutput* output);
    bool applyDisplayResolution();
    bool applyOutputAspectRatio();
    static bool reduceRatio(int& a, int& b);
    /// Commits a typed resolution or aspect when the mouse is released outside its combo box.
    void commitEditsOnRelease(QPoint position);

    bool checkDiskSpace(const QString& folder, const QList<QModelIndex>& list);
    /// The destination line: the output folder, with the task's file name when there is a task.
    void updateDestinationText();

private:
    void connect3DAndOutputControls();
    void connectPreviewControls();
    /// Puts the 3D buttons in their start states.
    void reset3DButtons();
    /// The start page's mode button whose row holds a label, or null: a click on a mode's title or text picks it too.
    QToolButton* modeButtonOfLabel(const QObject* label) const;
    /// Sets what each page layout shows: true shows, false hides, no value leaves it.
    struct Visibility;
    void applyLayout(const Visibility& visibility);

    std::unique_ptr<Ui::MainWindow> ui;
    MainWindowBase* m_pFrame = nullptr;
    QFFPreviewWrapper* m_pPreview = nullptr;
    ZyPreviewSound* m_pSound = nullptr;
    ZyPreviewTransport m_transport;
    QPointer<FfVideoModelItem> m_pTaskItem; ///< The model owns it, and may drop it, as a disc load can.
    FfVideoModel* m_pVideoModel = nullptr;
    std::unique_ptr<CIInput> m_pInput;
    COOutput* m_pOutput = nullptr;
    bool m_bShowMessageBox = true;
    QString m_strOutputFilePath;
    QString m_strOutputName;
    bool m_bUpdatingControls = false;
    bool m_bUpdatingOrgAspect = false;
    bool m_bSeeking = false;
    /// The preview ran when an edit came: its replay plays.
    bool m_bReplayPlays = false;
    QSize m_sizeSourceView;
    QSize m_sizeRenderView;
    QSize m_sizeSourceFrame;
    QTimer* m_replayTimer = nullptr;
    FfFileInputFilter* m_pInputFilter = nullptr;
    VavuriduModel* m_pProfileModel = nullptr;
    bool m_bCheckProfileChange = true;
    bool m_b3DDefaultsSet = false;
    int m_nMode = NoMode;
    int m_nPage = 0;
    int m_n3DPanel = NoPanel;
    int m_nOutput3DFormat = 0;
    int m_nInput3DFormat = 0;
    int m_nLastAnaglyphType = stereo::RedCyanColor;
    QRegularExpressionValidator* m_aspectValidator = nullptr;
    QRegularExpressionValidator* m_resolutionValidator = nullptr;
};
