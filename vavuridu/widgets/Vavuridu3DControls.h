#pragma once

class QCheckBox;
class QString;
class QComboBox;
class QRadioButton;
class QSlider;
class QSpinBox;

/// The controls of a 3D output choice, as the profile settings dialog's 3D page shows them and the task editors show
/// them again: 3D on or off, anaglyph (with its variant) or split screen (with its layout), depth and left/right swap.
///
/// The controls belong to the form that holds them; this reads and writes the choice through them, so that every
/// page of the kind behaves alike. It connects nothing: each owner reacts to its controls itself.
class Vavuridu3DControls {
public:
    QCheckBox* enable = nullptr;
    QRadioButton* anaglyph = nullptr;
    QComboBox* anaglyphs = nullptr;
    QRadioButton* splitScreen = nullptr;
    QRadioButton* sideBySide = nullptr;
    QRadioButton* sideBySideHalf = nullptr;
    QRadioButton* topBottom = nullptr;
    QRadioButton* topBottomHalf = nullptr;
    QSlider* depthSlider = nullptr;
    QSpinBox* depthSpin = nullptr;
    QCheckBox* switchLR = nullptr;

    /// Lists the anaglyph variants, translated in `context`. The choice shown falls back to the first.
    void fillAnaglyphs(const char* context) const;
    /// The output code shown; 0 while 3D is off, unless `ignoreSwitch`.
    int outputType(int& depth, bool& swap, bool ignoreSwitch = false) const;
    /// Shows a choice. Off shows full-colour red/cyan and half-width side by side at a middle depth; a code that is
    /// neither an anaglyph nor a layout leaves the kind shown as it was.
    void setOutputType(int code, int depth, bool swap) const;
    /// Enables what the choice shown allows.
    void updateState() const;

    /// The link to the product's page about 3D formats, showing `text` (translated by the page's owner).
    static QString about3DLink(const QString& text);
};
