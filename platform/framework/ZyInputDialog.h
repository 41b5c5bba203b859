/*
 * Declares a prompt dialog that is filled through its setters, run with exec() and then read with
 * textValue().
 */
#pragma once

#include "framework/ZyDialogBase.h"

#include <memory>

namespace Ui {
class ZyInputDialog;
}

/// Asks for one line of text.
class ZyInputDialog : public ZyDialogBase {
    Q_OBJECT

public:
    explicit ZyInputDialog(QWidget* parent = nullptr);
    ~ZyInputDialog() override;

    void setLabelText(const QString& text);
    void setMaxInputLength(int length);
    void setTextValue(const QString& text);
    QString textValue() const;

private:
    // Lives as long as the dialog, so the text can be read after exec().
    std::unique_ptr<Ui::ZyInputDialog> m_form;
};
