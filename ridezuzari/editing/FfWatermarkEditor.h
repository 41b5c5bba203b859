#pragma once

#include "ridezuzari/editing/FfPageGuard.h"

#include <QObject>
#include <QRect>
#include <QString>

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
///
/// The panel connects the controls to its own slots, which hand the change on to the editor; the editor sets the
/// panel's guard while it writes the controls itself, and the panel's keep-area flag while a new colour draws the
/// text again.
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

    /// The translated texts of the picture dialog; each panel translates them in its own context.
    struct PictureTexts {
        QString caption;
        QString all, jpeg, png, bmp, gif, tif, tga;
    };

    FfWatermarkEditor(const Controls& controls, FfPageGuard guard, bool& keepArea, QObject* parent);

    /// Shows the watermark of a working copy, placed in a frame of `area`, for `output`.
    void load(CIInput* input, FfWatermarkHelper* watermark, const COOutput* output, QSize area);
    /// Lets go of the output record, which is the task's: a text then keeps its area as it is.
    void forgetOutput() { m_output = nullptr; }
    /// No watermark: off, an empty text in the default font, transparency 50.
    void reset();
    /// Points the record's watermark at the picture in use, or at none.
    void activateFile();
    /// The area's fractions of the frame, from its pixels; nothing while the frame has no size.
    void updateFractions();
    /// The record's watermark as the preview takes it: in the pixels of its rendered picture.
    AVWaterMark scaled(double scaleX, double scaleY) const;
    void updateUsability();

    void enableChanged(int state);
    void textToggled(bool on);
    void pictureToggled(bool on);
    void textEdited(const QString& text);
    void chooseFont();
    void chooseColour();
    void choosePicture(const PictureTexts& texts);
    /// One of the four area spin boxes took a value.
    void areaEdited(QSpinBox* spin);
    void transparencyChanged(int value);
    /// The user dragged the viewer's zone.
    void zoneDragged(const QRect& zone);
    /// Draws the text into the picture; the area follows its size unless the keep-area flag is set.
    void renderText();
    /// The area takes the picture's size, within a quarter of the frame.
    void fitToPicture();

    /// For the panel's event filter: the arrows on the output viewer move the zone by a pixel, and Return in the text
    /// doesn't reach the dialog.
    bool takesKey(QObject* watched, QEvent* event) const;

signals:
    void changed();

private:
    void setArea(int width, int height);
    /// The record changed: the file follows, and the panel hears of it.
    void edited();
    bool ready() const { return m_input && m_watermark; }
    bool listening() const { return ready() && !m_guard.quiet(); }

    Controls m_ui;
    CIInput* m_input = nullptr;
    FfWatermarkHelper* m_watermark = nullptr;
    const COOutput* m_output = nullptr;
    QSize m_area;
    FfPageGuard m_guard;
    bool& m_keepArea;
};
