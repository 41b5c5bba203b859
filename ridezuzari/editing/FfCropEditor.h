#pragma once

#include "ridezuzari/editing/FfPageGuard.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class FfCropHelper;
class QCheckBox;
class QComboBox;
class QSpinBox;
class ZyVideoOperationViewer;
struct CIInput;

/// The crop page of both edit panels: the crop rectangle in source pixels by spin boxes or by the zone of the
/// source viewer, the aspect ratio that the zone keeps, and the zoom mode.
///
/// It edits the panel's working copies of the input record and the crop record. The rectangle stays inside the
/// source and no smaller than the panel's smallest crop; a value the viewer refuses puts the spin box back.
///
/// The panel connects the controls to its own slots, which hand the change on to the editor; the editor sets the
/// panel's guard while it writes the controls itself.
class FfCropEditor : public QObject {
    Q_OBJECT

public:
    struct Controls {
        QSpinBox* left;
        QSpinBox* top;
        QSpinBox* width;
        QSpinBox* height;
        QCheckBox* keepAspectRatio;
        QComboBox* aspectRatioMode;
        QComboBox* zoomMode;
        ZyVideoOperationViewer* viewer;
    };

    /// The translated names of the lists; each panel translates them in its own context.
    struct ListTexts {
        QString letterbox, medium, panAndScan, full;
        QString original, cropArea;
    };

    FfCropEditor(const Controls& controls, QSize smallest, FfPageGuard guard, QObject* parent);

    /// Fills the two lists with names in the current language, keeping their choices.
    void fillLists(const ListTexts& texts);
    /// Shows the crop of a working copy, which the editor then edits.
    void load(CIInput* input, FfCropHelper* crop);
    /// The whole source, letterboxed, keeping its shape.
    void reset();
    /// Tells the viewer's zone which shape to keep; `quiet` when the zone needn't follow at once.
    void keepAspectRatio(bool quiet);
    QSize smallest() const { return m_smallest; }

    /// One of the four spin boxes took a value.
    void moveEdge(QSpinBox* spin, int value);
    /// The user dragged the viewer's zone.
    void zoneDragged(const QRect& zone);
    void keepAspectRatioChanged(int state);
    void aspectRatioModeChanged(int row);
    /// Takes the zoom mode of a row of the list; false while the panel writes the list itself.
    bool zoomModeChanged(int row);

    /// The keys of a viewer with a zone: the arrows step two spin boxes by a pixel, every other key is taken and does
    /// nothing. False for anything but a key press.
    static bool stepByArrows(QEvent* event, QSpinBox* horizontal, QSpinBox* vertical);
    /// For the panel's event filter: the keys on the source viewer move the crop.
    bool takesKey(QObject* watched, QEvent* event) const;

signals:
    /// The rectangle or the zoom mode changed: a preview takes them.
    void cropChanged();
    /// Only the shape to keep changed.
    void optionChanged();

private:
    void showRect();
    bool ready() const { return m_input && m_crop; }
    bool listening() const { return ready() && !m_guard.quiet(); }

    Controls m_ui;
    QSize m_smallest;
    CIInput* m_input = nullptr;
    FfCropHelper* m_crop = nullptr;
    FfPageGuard m_guard;
};
