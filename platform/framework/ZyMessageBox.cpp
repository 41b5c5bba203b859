/*
 * Shows a text, a picture and standard buttons in a generated form and reports the pressed button
 * as the dialog's result. The static functions lead to message(), which fills a box on the stack
 * and blocks in exec(). Button values pass between QMessageBox and QDialogButtonBox as integers,
 * which works because both classes use the same ones.
 */
#include "framework/ZyMessageBox.h"

#include "ui_ZyMessageBox.h"

#include <QPushButton>

namespace {

constexpr int IconSize = 36;
constexpr int NarrowestText = 220;
// A text that is wider than this on its own lines is wrapped.
constexpr int WidestText = 440;

} // namespace

ZyMessageBox::ZyMessageBox(QWidget* parent) : ZyDialogBase(parent), m_form(std::make_unique<Ui::ZyMessageBox>())
{
    m_form->setupUi(this);
    // done() makes the button's value the result of exec(), in place of QDialog's Accepted or
    // Rejected.
    connect(m_form->buttonBox, &QDialogButtonBox::clicked, this,
            [this](QAbstractButton* button) { done(m_form->buttonBox->standardButton(button)); });
    setIcon(NoIcon);
    postCreateDerivedDialog();
}

// The form's full type is known only here, and the unique_ptr needs it for the deletion.
ZyMessageBox::~ZyMessageBox() = default;

void ZyMessageBox::setLabelInfo(const QString& text)
{
    QLabel* label = m_form->lblInfo;
    label->setText(text);
    // Wrapping and minimum width left by an earlier text are cleared, and the skin's font applied,
    // so that the hint is this text's own width. A width of 100 then gives a minimum of 220
    // without wrapping, 300 stays 300, and 900 gives 440 with wrapping.
    label->setWordWrap(false);
    label->setMinimumWidth(0);
    label->ensurePolished();
    const int width = label->sizeHint().width();
    label->setWordWrap(width > WidestText);
    label->setMinimumWidth(std::clamp(width, NarrowestText, WidestText));
}

QString ZyMessageBox::labelInfo() const
{
    return m_form->lblInfo->text();
}

void ZyMessageBox::setIcon(Icon icon)
{
    // The order must follow the Icon enum: Question is 4 and gives "skin:icons/question.svg".
    // Critical and Failure share a picture.
    static const QStringList names{"", "information", "warning", "critical", "question", "success", "critical"};
    const QString file = "skin:icons/" + names.value(icon) + ".svg";
    // The "skin:" prefix is resolved through the search path that ZyResourceMgr::setCurrentSkin()
    // sets. A picture missing there leaves a null icon, which hides the label.
    setIconPicture(QFile::exists(file) ? QIcon(file) : QIcon());
}

void ZyMessageBox::setIconPicture(const QIcon& picture)
{
    m_form->lblIcon->setPixmap(picture.pixmap(IconSize));
    m_form->lblIcon->setVisible(!picture.isNull());
}

void ZyMessageBox::setButtons(StandardButtons buttons)
{
    m_form->buttonBox->setStandardButtons(QDialogButtonBox::StandardButtons::fromInt(buttons.toInt()));
}

QPushButton* ZyMessageBox::button(StandardButton which) const
{
    // Null when the box does not show this button.
    return m_form->buttonBox->button(QDialogButtonBox::StandardButton(which));
}

void ZyMessageBox::setDefaultButton(StandardButton which)
{
    // Has an effect only for a button already in the box, so setButtons() must come first.
    // NoButton matches none and leaves the choice to Qt.
    if (QPushButton* chosen = button(which)) {
        chosen->setDefault(true);
        chosen->setFocus();
    }
}

ZyMessageBox::StandardButton ZyMessageBox::message(QWidget* parent, const QString& title, const QString& text,
                                                   Icon icon, StandardButtons buttons, StandardButton defaultButton,
                                                   StandardButton escapeButton)
{
    ZyMessageBox box(parent);
    box.setMsgTitle(title);
    box.setLabelInfo(text);
    box.setIcon(icon);
    box.setButtons(buttons);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    return StandardButton(box.exec());
}

ZyMessageBox::StandardButton ZyMessageBox::information(QWidget* parent, const QString& title, const QString& text,
                                                       StandardButtons buttons, StandardButton defaultButton,
                                                       StandardButton escapeButton)
{
    // This function and the three below differ only in the icon they pass on.
    return message(parent, title, text, Information, buttons, defaultButton, escapeButton);
}

ZyMessageBox::StandardButton ZyMessageBox::warning(QWidget* parent, const QString& title, const QString& text,
                                                   StandardButtons buttons, StandardButton defaultButton,
                                                   StandardButton escapeButton)
{
    return message(parent, title, text, Warning, buttons, defaultButton, escapeButton);
}

ZyMessageBox::StandardButton ZyMessageBox::critical(QWidget* parent, const QString& title, const QString& text,
                                                    StandardButtons buttons, StandardButton defaultButton,
                                                    StandardButton escapeButton)
{
    return message(parent, title, text, Critical, buttons, defaultButton, escapeButton);
}

ZyMessageBox::StandardButton ZyMessageBox::question(QWidget* parent, const QString& title, const QString& text,
                                                    StandardButtons buttons, StandardButton defaultButton,
                                                    StandardButton escapeButton)
{
    return message(parent, title, text, Question, buttons, defaultButton, escapeButton);
}
