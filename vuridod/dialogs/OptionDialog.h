#pragma once

#include "framework/ZyDialogBase.h"

#include <QColor>

#include <memory>

class QAbstractButton;
namespace Ui {
class OptionDialog;
}

/// The preferences: output folder, what to do after a batch, processors, hardware switches and update checks.
/// Nothing is saved before OK, and leaving with changes asks first.
class OptionDialog : public ZyDialogBase {
    Q_OBJECT
    Q_PROPERTY(QColor linkFontColor READ linkFontColor WRITE setLinkFontColor)

public:
    explicit OptionDialog(QWidget* parent = nullptr);
    ~OptionDialog() override;

    bool loadSettings();
    /// Whether the settings were saved, by OK or by the question on leaving.
    bool savedSettings() const { return m_saved; }
    QColor linkFontColor() const { return m_linkFontColor; }
    void setLinkFontColor(const QColor& color);

public slots:
    void accept() override;
    void reject() override;
    void onCUPAffinityStateChanged(int state);
    void onOutputFolderBrowseClicked();
    void onOutputFolderOpenClicked();
    void onChkAutoUpdateStateChanged(int state);
    void onButtonBoxClicked(QAbstractButton* button);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateExtras();
    void updateLinks();
    void setAffinityCheckBoxes(int mask);
    int affinityFromCheckBoxes() const;
    bool applyOutputFolder(const QString& path);
    void rememberInitialValues();
    void saveSettings();
    int askSaveChanges();
    /// Picks the entry whose data is `value`, if any.
    static void selectData(class QComboBox& box, const QVariant& value);

    std::unique_ptr<Ui::OptionDialog> m_form;
    QColor m_linkFontColor;
    QString m_initialOutputFolder;
    int m_initialDoneAction = -1;
    int m_initialAffinity = 0;
    bool m_initialCudaEnabled = false;
    bool m_initialAtiEnabled = false;
    bool m_initialAutoUpdate = false;
    int m_initialUpdateInterval = -1;
    bool m_saved = false;
};
