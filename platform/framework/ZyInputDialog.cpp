/*
 * Wires a generated form to the dialog's accept() and reject(), and passes the prompt, the length
 * limit and the text through to its widgets.
 */
#include "framework/ZyInputDialog.h"

#include "ui_ZyInputDialog.h"

ZyInputDialog::ZyInputDialog(QWidget* parent) : ZyDialogBase(parent), m_form(std::make_unique<Ui::ZyInputDialog>())
{
    m_form->setupUi(this);
    connect(m_form->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_form->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    postCreateDerivedDialog();
}

// Defined here because deleting the form needs its full type, which the header only declares.
ZyInputDialog::~ZyInputDialog() = default;

void ZyInputDialog::setLabelText(const QString& text)
{
    m_form->lblPrompt->setText(text);
}

void ZyInputDialog::setMaxInputLength(int length)
{
    m_form->editText->setMaxLength(length);
}

void ZyInputDialog::setTextValue(const QString& text)
{
    m_form->editText->setText(text);
    // Typing then replaces the suggested text at once.
    m_form->editText->selectAll();
}

QString ZyInputDialog::textValue() const
{
    return m_form->editText->text();
}
