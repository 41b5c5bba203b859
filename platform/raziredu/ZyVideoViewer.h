#pragma once

#include <QImage>
#include <QWidget>

/// Shows video frames, or a static picture, at the shape they are meant to be seen in.
///
/// The viewer is told the display size of one eye and how a frame packs its eyes. A frame that holds two eyes side
/// by side (or one above the other) is shown as both eyes next to each other (or stacked), each at the eye's shape,
/// whether the frame holds them at full or at half size. The picture is fitted into the widget, centred, with black
/// around it.
class ZyVideoViewer : public QWidget {
    Q_OBJECT

public:
    explicit ZyVideoViewer(QWidget* parent = nullptr);

    /// The display size of a picture of `size` shown at `aspectNum:aspectDen` (its own shape when either is 0), `width`
    /// wide. Both sides are even.
    static QSize calcVideoHint(int width, const QSize& size, int aspectNum, int aspectDen);
    /// The same, as wide as the viewer is now.
    QSize calcVideoHint(const QSize& size, int aspectNum, int aspectDen) const;

    /// `size` is one eye's display size; the flags say how the frames that follow are packed. Eyes at half size are
    /// shown as those at full size are, at the eye's display size.
    virtual void setInputVideo(const QSize& size, bool is3D, bool topBottom, bool half);
    /// Changes only the packing.
    void update3DInput(bool is3D, bool topBottom, bool half);
    /// Shows each eye at `num:den` whatever its own shape; 0 for either goes back to the eye's own shape.
    void setAspectRatio(int num, int den);

    /// Shows a picture file in place of the video while `show` is true.
    void setShowStaticPicture(bool show, const QString& path);
    bool isShowStaticPicture() const { return m_showStatic; }

    QSize eyeSize() const { return m_eye; }
    bool is3D() const { return m_is3D; }
    /// The frame shown last; null after clearVideo().
    const QImage& currentFrame() const { return m_frame; }

    QSize sizeHint() const override;

public slots:
    void onUpdateVideo(const QImage& frame);
    void clearVideo();

protected:
    void paintEvent(QPaintEvent* event) override;

    /// The shape of the whole picture as shown: the eye, twice over for a frame of two eyes.
    QSize displayShape() const;
    /// Where the picture is drawn in the widget.
    QRect pictureRect() const;
    /// Where the first eye is drawn: the left half, the top half or the whole picture.
    QRect firstEyeRect() const;

private:
    QSize m_eye;
    QSize m_aspect; ///< The shape the eye is shown at; empty for its own.
    bool m_is3D = false;
    bool m_topBottom = false;
    QImage m_frame;
    bool m_showStatic = false;
    QImage m_static;
};
