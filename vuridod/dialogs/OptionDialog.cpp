/*
 * Edits the program's settings in a dialog: loadSettings() fills the controls and records where
 * they started, and changes stay in the controls until saveSettings() writes them. OK saves
 * directly, while Cancel and closing the window first compare the controls with the recorded
 * values and ask if they differ. loadSettings() therefore has to run before the user can leave the
 * dialog. The processor check boxes are found by object name, whose number is also the processor's
 * bit in the mask.
 */
#include "vuridod/dialogs/OptionDialog.h"

#include "ui_OptionDialog.h"

#include "vuridod/dialogs/ConversionSettings.h"

#include "framework/Framework.h"
#include "framework/ZyFileUtils.h"
#include "framework/ZyMessageBox.h"
#include "framework/ZyProductInfo.h"
#include "framework/ZyResourceMgr.h"
#include "framework/ZySettings.h"
#include "zaruvi/Zaruvi.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QPushButton>
#include <QUrl>

namespace {

/// Processors past this can't be chosen singly; choosing all of them still frees them all.
constexpr int ChoosableProcessors = 32;

} // namespace

// Builds and hides the controls according to the product and the machine, but reads no stored
// settings.
OptionDialog::OptionDialog(QWidget* parent) : ZyDialogBase(parent), m_form(new Ui::OptionDialog)
{
    m_form->setupUi(this);
    Framework::customStyleNoEtchWin8(m_form->zyDialogExClient);
    const ZyProductInfo& product = *ZyProductInfo::instance();
    if (!product.isUpdateEnabled())
        m_form->groupUpdateSetting->hide();

    const int count = std::min(processorCount(), ChoosableProcessors);
    // Box 0 comes with the form, so the loop starts at 1. Four boxes make a row: box 5 lands in
    // row 1, column 1.
    for (int i = 1; i < count; ++i) {
        auto* box = new QCheckBox(m_form->groupBoxCPU);
        // The name is the only link between box and processor: the label and the mask functions
        // all look the box up by it.
        box->setObjectName(QString("chkCPUAffinity%1").arg(i));
        connect(box, &QCheckBox::stateChanged, this, &OptionDialog::onCUPAffinityStateChanged);
        m_form->layoutCPUAffinity->addWidget(box, i / 4, i % 4);
    }
    // Has to follow the loop, as it labels the new boxes.
    retranslateExtras();
    m_form->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);

    if (!product.isOn("showCPUAccelControls"))
        m_form->groupBoxCPU->hide();
    const bool cuda = product.isOn("showCUDAControls"), ati = product.isOn("showATIControls");
    // If the product wants neither kind of control the whole group goes. Otherwise the product
    // decides what is visible and the system's support decides what is enabled, so a check box can
    // be shown but greyed out.
    if (!cuda && !ati) {
        m_form->grpCUDASetting->hide();
    } else {
        for (QWidget* widget : {static_cast<QWidget*>(m_form->chkCUDAFlag), static_cast<QWidget*>(m_form->lblCUDALogo),
                                static_cast<QWidget*>(m_form->lblCUDALink)})
            widget->setVisible(cuda);
        m_form->chkCUDAFlag->setEnabled(Zaruvi::isCUDASystemSupported());
        for (QWidget* widget : {static_cast<QWidget*>(m_form->chkATIFlag), static_cast<QWidget*>(m_form->lblATILogo),
                                static_cast<QWidget*>(m_form->lblATILink)})
            widget->setVisible(ati);
        m_form->chkATIFlag->setEnabled(Zaruvi::isATISystemSupported());
    }
    if (!product.isSupportAutoUpdate())
        m_form->groupUpdateSetting->hide();

    // The widths are for zoom 1 and scaled from there: at 1.25, 580 becomes 725.
    const double zoom = ZyResourceMgr::getZoomDPI();
    m_form->label->setMinimumWidth(int(zoom * 100));
    m_form->label_5->setMinimumWidth(int(zoom * 100));
    setMinimumWidth(int(zoom * 580));

    connect(m_form->btnOutputFolderBrowse, &QPushButton::clicked, this, &OptionDialog::onOutputFolderBrowseClicked);
    connect(m_form->btnOutputFolderOpen, &QPushButton::clicked, this, &OptionDialog::onOutputFolderOpenClicked);
    connect(m_form->chkCPUAffinity0, &QCheckBox::stateChanged, this, &OptionDialog::onCUPAffinityStateChanged);
    connect(m_form->chkAutoUpdate, &QCheckBox::stateChanged, this, &OptionDialog::onChkAutoUpdateStateChanged);
    connect(m_form->buttonBox, &QDialogButtonBox::clicked, this, &OptionDialog::onButtonBoxClicked);
    connect(m_form->buttonBox, &QDialogButtonBox::accepted, this, &OptionDialog::accept);
    connect(m_form->buttonBox, &QDialogButtonBox::rejected, this, &OptionDialog::reject);
    postCreateDerivedDialog(true, false, nullptr);
}

OptionDialog::~OptionDialog() = default;

// Selects by the item's data, which doesn't depend on the language. A value that no item has gives
// index -1, which leaves the box without a selection.
void OptionDialog::selectData(QComboBox& box, const QVariant& value)
{
    box.setCurrentIndex(box.findData(value));
}

void OptionDialog::retranslateExtras()
{
    // Refilling must not lose what the user chose: a change of language is no change of settings.
    const QVariant doneAction = m_form->cmbConvertionDoneAction->currentData();
    // currentData() is invalid if no item is selected; then there is no choice to put back after
    // refilling.
    const QVariant interval = m_form->cmbUpdateInterval->currentData();
    m_form->cmbConvertionDoneAction->clear();
    // The text is translated, but the data is the fixed English string that gets saved, so the
    // setting survives a change of language.
    m_form->cmbConvertionDoneAction->addItem(tr("No Action"), "No Action");
    m_form->cmbConvertionDoneAction->addItem(tr("Shut Down"), "Shut Down");
    if (doneAction.isValid())
        selectData(*m_form->cmbConvertionDoneAction, doneAction);
    updateLinks();
    for (QCheckBox* box : m_form->groupBoxCPU->findChildren<QCheckBox*>()) {
        // The number comes from the name: "chkCPUAffinity5" is labelled "CPU 5". Box 0, which the
        // form supplies, is passed over and keeps its text.
        if (const int number = box->objectName().mid(QString("chkCPUAffinity").size()).toInt(); number > 0)
            box->setText(tr("CPU %1").arg(number));
    }
    m_form->cmbUpdateInterval->clear();
    // The data is the interval in days, the number that is saved.
    m_form->cmbUpdateInterval->addItem(tr("Every Day"), 1);
    m_form->cmbUpdateInterval->addItem(tr("Every Week"), 7);
    m_form->cmbUpdateInterval->addItem(tr("Every Month"), 30);
    if (interval.isValid())
        selectData(*m_form->cmbUpdateInterval, interval);
}

// An invalid colour takes the links back to their default look.
void OptionDialog::setLinkFontColor(const QColor& color)
{
    m_linkFontColor = color;
    updateLinks();
}

void OptionDialog::updateLinks()
{
    const ZyProductInfo& product = *ZyProductInfo::instance();
    // Escaping keeps a quote in the address from ending the attribute. All parts go into one arg()
    // call, so a percent sequence inside the address isn't taken for a placeholder.
    const auto link = [this](const QString& url) {
        return m_linkFontColor.isValid()
                   ? QString("<a href=\"%1\" style=\"color:%2\">%3</a>")
                         .arg(url.toHtmlEscaped(), m_linkFontColor.name(), tr("Learn more..."))
                   : QString("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), tr("Learn more..."));
    };
    const QString root = ZyResourceMgr::instance()->productResourceRoot();
    const QString cuda = product.extendParam("aboutCUDAUrl", ""), ati = product.extendParam("aboutATIUrl", "");
    m_form->lblCUDALogo->setText(
        QString("<a href=\"%1\"><img src=\"%2/about_cuda.png\" /></a>").arg(cuda.toHtmlEscaped(), root));
    m_form->lblCUDALink->setText(link(cuda));
    m_form->lblATILogo->setText(
        QString("<a href=\"%1\"><img src=\"%2/about_ati.png\" /></a>").arg(ati.toHtmlEscaped(), root));
    m_form->lblATILink->setText(link(ati));
}

// Brings the controls in line with the stored settings. Returns true in every case.
bool OptionDialog::loadSettings()
{
    const ZySettings& settings = *ZySettings::instance();
    m_form->editOutputFolder->setText(ZyFileUtils::makeOSLikePath(settings.outputVideoDir()));
    m_form->editOutputFolder->setCursorPosition(0);
    selectData(*m_form->cmbConvertionDoneAction, settings.applicationParam("Conversion/DoneAction", "No Action"));
    setAffinityCheckBoxes(cpuAffinitySetting());
    // Only an enabled check box takes over its stored value.
    if (m_form->chkCUDAFlag->isEnabled())
        m_form->chkCUDAFlag->setChecked(cudaEnabledSetting());
    if (m_form->chkATIFlag->isEnabled())
        m_form->chkATIFlag->setChecked(atiEnabledSetting());
    m_form->chkAutoUpdate->setChecked(settings.appAutoUpdateEnabled());
    // Set directly, because setChecked() sends no stateChanged if the box already has that state.
    m_form->cmbUpdateInterval->setEnabled(settings.appAutoUpdateEnabled());
    selectData(*m_form->cmbUpdateInterval, settings.appUpdateCheckInterval());
    // Comes last, so that what it records is the state just loaded.
    rememberInitialValues();
    return true;
}

// The values that askSaveChanges() compares with. The combo boxes are kept by index, which still
// holds after a change of language because retranslateExtras() adds the items in the same order.
void OptionDialog::rememberInitialValues()
{
    m_initialOutputFolder = m_form->editOutputFolder->text();
    m_initialDoneAction = m_form->cmbConvertionDoneAction->currentIndex();
    m_initialAffinity = cpuAffinitySetting();
    m_initialCudaEnabled = m_form->chkCUDAFlag->isChecked();
    m_initialAtiEnabled = m_form->chkATIFlag->isChecked();
    m_initialAutoUpdate = m_form->chkAutoUpdate->isChecked();
    m_initialUpdateInterval = m_form->cmbUpdateInterval->currentIndex();
}

// Bit i goes to box i: mask 5 asks for boxes 0 and 2 to be ticked. Bits past the last box are
// passed over.
void OptionDialog::setAffinityCheckBoxes(int mask)
{
    for (int i = 0; i < std::min(processorCount(), ChoosableProcessors); ++i) {
        if (auto* box = m_form->groupBoxCPU->findChild<QCheckBox*>(QString("chkCPUAffinity%1").arg(i)))
            box->setChecked(unsigned(mask) >> i & 1u);
    }
}

// The reverse of setAffinityCheckBoxes(): with boxes 0, 1 and 3 ticked out of eight the result is
// 11. Bits are collected unsigned, since bit 31 is the sign bit of an int.
int OptionDialog::affinityFromCheckBoxes() const
{
    unsigned mask = 0;
    const int count = std::min(processorCount(), ChoosableProcessors);
    for (int i = 0; i < count; ++i) {
        const auto* box = m_form->groupBoxCPU->findChild<QCheckBox*>(QString("chkCPUAffinity%1").arg(i));
        if (box && box->isChecked())
            mask |= 1u << i;
    }
    // Every box ticked means every processor, also those that have no box.
    return mask == unsigned(allProcessorsMask()) || (count == ChoosableProcessors && mask == ~0u) ? allProcessorsMask()
                                                                                                  : int(mask);
}

// Keeps at least one processor chosen. Unticking the last box makes the mask 0, so the box that
// sent the signal is ticked again. That calls this slot once more, now with a mask that isn't 0,
// and it ends there.
void OptionDialog::onCUPAffinityStateChanged(int)
{
    if (affinityFromCheckBoxes() == 0) {
        if (auto* box = qobject_cast<QCheckBox*>(sender()))
            box->setChecked(true);
    }
}

void OptionDialog::onChkAutoUpdateStateChanged(int state)
{
    // The interval means something only while automatic updates are on.
    m_form->cmbUpdateInterval->setEnabled(state == Qt::Checked);
}

void OptionDialog::onOutputFolderOpenClicked()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_form->editOutputFolder->text()));
}

void OptionDialog::onOutputFolderBrowseClicked()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Select Output Folder"), ZyFileUtils::dialogStart(m_form->editOutputFolder->text()),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // An empty path means that the user cancelled the folder dialog; the field then keeps its
    // folder.
    if (!folder.isEmpty())
        applyOutputFolder(folder);
}

// Puts a folder into the field, not yet into the settings, and returns true only if the field
// changed. An empty path or the folder already there is turned down silently, an unwritable one
// with a message.
bool OptionDialog::applyOutputFolder(const QString& path)
{
    // Converted before the comparison, because the field's text was put into this form by
    // loadSettings() as well.
    const QString folder = ZyFileUtils::makeOSLikePath(path);
    if (folder.isEmpty() || folder == m_form->editOutputFolder->text())
        return false;
    if (ZyFileUtils::isFolderPathWritable(folder)) {
        m_form->editOutputFolder->setText(folder);
        return true;
    }
    ZyMessageBox::information(this, ZyProductInfo::instance()->productName(),
                              tr("\"%1\" is not writable, please select another one.").arg(folder), ZyMessageBox::Ok,
                              ZyMessageBox::NoButton, ZyMessageBox::Cancel);
    return false;
}

// The box reports every button here. OK and Cancel are handled by accept() and reject(), so only
// Restore Defaults goes on. It changes the controls alone; the settings follow when the user
// saves.
void OptionDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (m_form->buttonBox->standardButton(button) != QDialogButtonBox::RestoreDefaults)
        return;
    // Takes the same path as a folder chosen by hand, so a default folder that can't be written to
    // brings the message and leaves the field as it was.
    applyOutputFolder(ZySettings::instance()->defaultOutputRootDir() + "/Video");
    selectData(*m_form->cmbConvertionDoneAction, "No Action");
    setAffinityCheckBoxes(allProcessorsMask());
    if (m_form->chkCUDAFlag->isEnabled())
        m_form->chkCUDAFlag->setChecked(true);
    if (m_form->chkATIFlag->isEnabled())
        m_form->chkATIFlag->setChecked(true);
    m_form->chkAutoUpdate->setChecked(true);
    // 7 is the data of "Every Week".
    selectData(*m_form->cmbUpdateInterval, 7);
}

void OptionDialog::saveSettings()
{
    ZySettings& settings = *ZySettings::instance();
    settings.setOutputVideoDir(m_form->editOutputFolder->text());
    settings.setApplicationParam("Conversion/DoneAction", m_form->cmbConvertionDoneAction->currentData().toString());
    setCpuAffinitySetting(affinityFromCheckBoxes());
    setCudaEnabledSetting(m_form->chkCUDAFlag->isChecked());
    setAtiEnabledSetting(m_form->chkATIFlag->isChecked());
    settings.setAppAutoUpdateEnabled(m_form->chkAutoUpdate->isChecked());
    // With automatic updates off, the stored interval stays as it was.
    if (m_form->chkAutoUpdate->isChecked())
        settings.setAppUpdateCheckInterval(m_form->cmbUpdateInterval->currentData().toInt());
    settings.setApplicationParam("DVD/ShowModeSel", true);
    settings.setApplicationParam("DVD/DVDLoadingMode", 1);
    m_saved = true;
}

void OptionDialog::accept()
{
    // Saves without asking, even if nothing was changed.
    saveSettings();
    ZyDialogBase::accept();
}

// Answers with a message box button. Unchanged settings give No without a question, so the callers
// leave without saving just as if the user had said so.
int OptionDialog::askSaveChanges()
{
    // The interval counts only if automatic updates were on at the start. If they were off,
    // switching them on is a change already.
    const bool changed = m_form->editOutputFolder->text() != m_initialOutputFolder ||
                         m_form->cmbConvertionDoneAction->currentIndex() != m_initialDoneAction ||
                         affinityFromCheckBoxes() != m_initialAffinity ||
                         m_form->chkCUDAFlag->isChecked() != m_initialCudaEnabled ||
                         m_form->chkATIFlag->isChecked() != m_initialAtiEnabled ||
                         m_form->chkAutoUpdate->isChecked() != m_initialAutoUpdate ||
                         (m_initialAutoUpdate && m_form->cmbUpdateInterval->currentIndex() != m_initialUpdateInterval);
    if (!changed)
        return ZyMessageBox::No;
    return ZyMessageBox::question(
        this, tr("Preferences"), tr("You have changed some settings. Do you want to save the changes before exiting?"),
        ZyMessageBox::Yes | ZyMessageBox::No | ZyMessageBox::Cancel, ZyMessageBox::Yes, ZyMessageBox::Cancel);
}

// Yes saves, and both Yes and No then close the dialog as rejected. Cancel falls to the default
// case, where nothing is done and the dialog stays open.
void OptionDialog::reject()
{
    switch (askSaveChanges()) {
    case ZyMessageBox::Yes:
        saveSettings();
        ZyDialogBase::reject();
        break;
    case ZyMessageBox::No:
        ZyDialogBase::reject();
        break;
    default:
        break;
    }
}

// The same question for closing the window itself, answered through the event: ignoring it keeps
// the window open. The base class isn't called, as QDialog's own handler goes through reject(),
// which would ask a second time.
void OptionDialog::closeEvent(QCloseEvent* event)
{
    switch (askSaveChanges()) {
    case ZyMessageBox::Yes:
        saveSettings();
        event->accept();
        break;
    case ZyMessageBox::No:
        event->accept();
        break;
    default:
        event->ignore();
        break;
    }
}

void OptionDialog::changeEvent(QEvent* event)
{
    ZyDialogBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        // Comes after retranslateUi(), so that the links, processor labels and list items made in
        // code are the last to be set.
        retranslateExtras();
    }
}
