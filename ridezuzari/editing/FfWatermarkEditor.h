#pragma once

#include <QObject>
#include <QRect>

class FfWatermarkHelper;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QToolButton;
class ZyVideoOperationViewer;
struct AVWaterMark;
struct CIInput;
struct COOutput;

/// The watermark page of both edit panels: a text or a picture over the output, its area in output pixels by spin
/// boxes or by the zone of the output viewer, and its transparency.
///
/// It edits the panel's working copies of the input record and the watermark record. A text is rendered into the
/// watermark record's own temporary picture, which is the panel's, never the task's.
class FfWatermarkEditor : public QObject {
    Q_OBJECT

public:
    struct Controls {
        QCheckBox* enable;
        QRadioButton* text;
        QRadioButton* picture;
        QLineEdit* textEdit;
        QToolButton* font;
        QToolButton* colour;
        QLineEdit* pictureEdit;
        QToolButton* pictureChoice;
        QSpinBox* left;
        QSpinBox* top;
        QSpinBox* width;
        QSpinBox* height;
        QSpinBox* transparency;
        ZyVideoOperationViewer* viewer;
    };

    FfWatermarkEditor(const Controls& controls, QObject* parent);

    /// Shows the watermark of a working copy, placed in a frame of `area`, for `output`.
    void load(CIInput* input, FfWatermarkHelper* watermark, const COOutput* output, QSize area);
    /// No watermark: off, an empty text in the default font, transparency 50.
    void reset();
    /// Points the record's watermark at the picture in use, or at none.
    void activateFile();
    /// The area's fractions of the frame, from its pixels; nothing while the frame has no size.
    void updateFractions();
    /// The record's watermark as the preview takes it: in the pixels of its rendered picture.
    AVWaterMark scaled(double scaleX, double scaleY) const;
    void updateUsability();

signals:
    void changed();

protected:
    /// The arrows move the zone by a pixel; Return in the text doesn't reach the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void renderText(bool keepArea);
    void fitToPicture();
    void setArea(int width, int height);
    void areaEdited(QSpinBox* spin);
    void zoneDragged(const QRect& zone);
    void chooseFont();
    void chooseColour();
    void choosePicture();
    /// The record changed: the file follows, and the panel hears of it.
    void edited();
    bool ready() const { return m_input && m_watermark; }

    Controls m_ui;
    CIInput* m_input = nullptr;
    FfWatermarkHelper* m_watermark = nullptr;
    const COOutput* m_output = nullptr;
    QSize m_area;
    bool m_updating = false; ///< Set while the editor writes its own controls.
};
