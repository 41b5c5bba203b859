/*
 * Declares a message box for use through one static call, or step by step with setters followed by
 * exec(). Results are QMessageBox button values, so callers compare them with Yes, No or Ok and
 * not with QDialog's codes. Closing the box without a button goes through reject(), which reports
 * the escape button.
 */
#pragma once

#include "framework/ZyDialogBase.h"

#include <QMessageBox>

#include <memory>

namespace Ui {
class ZyMessageBox;
}

/// A message box in the skin's look. exec() returns the button that was pressed, or the escape button when the box
/// was closed in another way; that one need not be among the buttons shown.
class ZyMessageBox : public ZyDialogBase {
    Q_OBJECT

public:
    using StandardButton = QMessageBox::StandardButton;
    using StandardButtons = QMessageBox::StandardButtons;
    using enum QMessageBox::StandardButton;

    // The values index the list of picture names in setIcon(), so a new one needs its entry at the
    // same position.
    enum Icon { NoIcon, Information, Warning, Critical, Question, Success, Failure };

    explicit ZyMessageBox(QWidget* parent = nullptr);
    ~ZyMessageBox() override;

    void setMsgTitle(const QString& title) { setWindowTitle(title); }
    void setLabelInfo(const QString& text);
    QString labelInfo() const;
    void setIcon(Icon icon);
    void setIconPicture(const QIcon& picture);
    // Replaces the standard buttons shown, so a default button must be chosen afterwards.
    void setButtons(StandardButtons buttons);
    QPushButton* button(StandardButton which) const;
    void setDefaultButton(StandardButton which);
    void setEscapeButton(StandardButton which) { m_escapeButton = which; }

    // QDialog calls this for the Escape key and for the window's close button.
    void reject() override { done(m_escapeButton); }

    // With the default arguments the box shows only Ok, yet returns Cancel when it is closed by
    // Escape.
    static StandardButton message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                                  StandardButtons buttons = Ok, StandardButton defaultButton = NoButton,
                                  StandardButton escapeButton = Cancel);
    static StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                      StandardButtons buttons = Ok, StandardButton defaultButton = NoButton,
                                      StandardButton escapeButton = Cancel);
    static StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                  StandardButtons buttons = Ok, StandardButton defaultButton = NoButton,
                                  StandardButton escapeButton = Cancel);
    static StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                   StandardButtons buttons = Ok, StandardButton defaultButton = NoButton,
                                   StandardButton escapeButton = Cancel);
    // With the default arguments there are three outcomes: Yes, No, and Cancel for Escape. A
    // caller that tests only for No does not catch the last.
    static StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                   StandardButtons buttons = Yes | No, StandardButton defaultButton = Yes,
                                   StandardButton escapeButton = Cancel);

private:
    std::unique_ptr<Ui::ZyMessageBox> m_form;
    StandardButton m_escapeButton = Cancel;
};
