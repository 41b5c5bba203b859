#pragma once

#include <QImage>
#include <QTreeView>

/// The task list. It also keeps the default pictures of each kind of task, which the skin may replace through the
/// `thumb…Image` properties (file paths); the model asks the view for them.
class FfVideoView : public QTreeView {
    Q_OBJECT
    Q_PROPERTY(QString thumbVideoImage READ thumbVideoImage WRITE setThumbVideoImage)
    Q_PROPERTY(QString thumbAudioImage READ thumbAudioImage WRITE setThumbAudioImage)
    Q_PROPERTY(QString thumbMergeImage READ thumbMergeImage WRITE setThumbMergeImage)
    Q_PROPERTY(QString thumbTrimImage READ thumbTrimImage WRITE setThumbTrimImage)
    Q_PROPERTY(QString thumbTrimMergeImage READ thumbTrimMergeImage WRITE setThumbTrimMergeImage)
    Q_PROPERTY(QString thumbDVDImage READ thumbDVDImage WRITE setThumbDVDImage)
    Q_PROPERTY(QString thumbBDImage READ thumbBDImage WRITE setThumbBDImage)
    Q_PROPERTY(QString thumbCueImage READ thumbCueImage WRITE setThumbCueImage)
    Q_PROPERTY(QString thumbChapterImage READ thumbChapterImage WRITE setThumbChapterImage)
    Q_PROPERTY(QString thumbVideoImageSmall READ thumbVideoImageSmall WRITE setThumbVideoImageSmall)
    Q_PROPERTY(QString thumbAudioImageSmall READ thumbAudioImageSmall WRITE setThumbAudioImageSmall)
    Q_PROPERTY(QString thumbMergeImageSmall READ thumbMergeImageSmall WRITE setThumbMergeImageSmall)
    Q_PROPERTY(QString thumbTrimImageSmall READ thumbTrimImageSmall WRITE setThumbTrimImageSmall)
    Q_PROPERTY(QString thumbTrimMergeImageSmall READ thumbTrimMergeImageSmall WRITE setThumbTrimMergeImageSmall)
    Q_PROPERTY(QString thumbDVDImageSmall READ thumbDVDImageSmall WRITE setThumbDVDImageSmall)
    Q_PROPERTY(QString thumbBDImageSmall READ thumbBDImageSmall WRITE setThumbBDImageSmall)
    Q_PROPERTY(QString thumbCueImageSmall READ thumbCueImageSmall WRITE setThumbCueImageSmall)
    Q_PROPERTY(QString thumbChapterImageSmall READ thumbChapterImageSmall WRITE setThumbChapterImageSmall)

public:
    /// The kinds of default picture, each in a large and a small form.
    enum Thumb { Video, Audio, Merge, Trim, TrimMerge, DVD, BD, Cue, Chapter, ThumbKinds };

    explicit FfVideoView(QWidget* parent = nullptr);
    ~FfVideoView() override;

    /// A kind's picture; loaded from the skin's default file on first use, where the kind has one.
    QImage thumbImage(Thumb kind, bool small);

    QImage imgThumbVideoImage() { return thumbImage(Video, false); }
    QImage imgThumbAudioImage() { return thumbImage(Audio, false); }
    QImage imgThumbMergeImage() { return thumbImage(Merge, false); }
    QImage imgThumbTrimImage() { return thumbImage(Trim, false); }
    QImage imgThumbTrimMergeImage() { return thumbImage(TrimMerge, false); }
    QImage imgThumbDVDImage() { return thumbImage(DVD, false); }
    QImage imgThumbBDImage() { return thumbImage(BD, false); }
    QImage imgThumbCueImage() { return thumbImage(Cue, false); }
    QImage imgThumbChapterImage() { return thumbImage(Chapter, false); }
    QImage imgThumbVideoImageSmall() { return thumbImage(Video, true); }
    QImage imgThumbAudioImageSmall() { return thumbImage(Audio, true); }
    QImage imgThumbMergeImageSmall() { return thumbImage(Merge, true); }
    QImage imgThumbTrimImageSmall() { return thumbImage(Trim, true); }
    QImage imgThumbTrimMergeImageSmall() { return thumbImage(TrimMerge, true); }
    QImage imgThumbDVDImageSmall() { return thumbImage(DVD, true); }
    QImage imgThumbBDImageSmall() { return thumbImage(BD, true); }
    QImage imgThumbCueImageSmall() { return thumbImage(Cue, true); }
    QImage imgThumbChapterImageSmall() { return thumbImage(Chapter, true); }

    // The files that the skin named.
    QString thumbVideoImage() const { return m_paths[Video][0]; }
    QString thumbAudioImage() const { return m_paths[Audio][0]; }
    QString thumbMergeImage() const { return m_paths[Merge][0]; }
    QString thumbTrimImage() const { return m_paths[Trim][0]; }
    QString thumbTrimMergeImage() const { return m_paths[TrimMerge][0]; }
    QString thumbDVDImage() const { return m_paths[DVD][0]; }
    QString thumbBDImage() const { return m_paths[BD][0]; }
    QString thumbCueImage() const { return m_paths[Cue][0]; }
    QString thumbChapterImage() const { return m_paths[Chapter][0]; }
    QString thumbVideoImageSmall() const { return m_paths[Video][1]; }
    QString thumbAudioImageSmall() const { return m_paths[Audio][1]; }
    QString thumbMergeImageSmall() const { return m_paths[Merge][1]; }
    QString thumbTrimImageSmall() const { return m_paths[Trim][1]; }
    QString thumbTrimMergeImageSmall() const { return m_paths[TrimMerge][1]; }
    QString thumbDVDImageSmall() const { return m_paths[DVD][1]; }
    QString thumbBDImageSmall() const { return m_paths[BD][1]; }
    QString thumbCueImageSmall() const { return m_paths[Cue][1]; }
    QString thumbChapterImageSmall() const { return m_paths[Chapter][1]; }

    void setThumbImage(Thumb kind, bool small, const QString& path);
    void setThumbVideoImage(const QString& path) { setThumbImage(Video, false, path); }
    void setThumbAudioImage(const QString& path) { setThumbImage(Audio, false, path); }
    void setThumbMergeImage(const QString& path) { setThumbImage(Merge, false, path); }
    void setThumbTrimImage(const QString& path) { setThumbImage(Trim, false, path); }
    void setThumbTrimMergeImage(const QString& path) { setThumbImage(TrimMerge, false, path); }
    void setThumbDVDImage(const QString& path) { setThumbImage(DVD, false, path); }
    void setThumbBDImage(const QString& path) { setThumbImage(BD, false, path); }
    void setThumbCueImage(const QString& path) { setThumbImage(Cue, false, path); }
    void setThumbChapterImage(const QString& path) { setThumbImage(Chapter, false, path); }
    void setThumbVideoImageSmall(const QString& path) { setThumbImage(Video, true, path); }
    void setThumbAudioImageSmall(const QString& path) { setThumbImage(Audio, true, path); }
    void setThumbMergeImageSmall(const QString& path) { setThumbImage(Merge, true, path); }
    void setThumbTrimImageSmall(const QString& path) { setThumbImage(Trim, true, path); }
    void setThumbTrimMergeImageSmall(const QString& path) { setThumbImage(TrimMerge, true, path); }
    void setThumbDVDImageSmall(const QString& path) { setThumbImage(DVD, true, path); }
    void setThumbBDImageSmall(const QString& path) { setThumbImage(BD, true, path); }
    void setThumbCueImageSmall(const QString& path) { setThumbImage(Cue, true, path); }
    void setThumbChapterImageSmall(const QString& path) { setThumbImage(Chapter, true, path); }

private:
    QImage m_thumbs[ThumbKinds][2]; ///< By kind, then large and small.
    QString m_paths[ThumbKinds][2];
};
