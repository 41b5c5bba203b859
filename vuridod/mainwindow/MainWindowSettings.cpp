// What the window remembers between runs: the preview's sound and the folders and discs last opened.
#include "vuridod/mainwindow/MainWindow.h"

#include "raziredu/ZyPreviewSound.h"

#include "framework/ZySettings.h"

namespace {

// Each reader passes its own default along, so a default and its key stand together in one place.
// A getter and its setter must use the same key text, or the value written is never read again.
QVariant setting(const char* key, const QVariant& defaultValue)
{
    return ZySettings::instance()->applicationParam(key, defaultValue);
}

void setSetting(const char* key, const QVariant& value)
{
    ZySettings::instance()->setApplicationParam(key, value);
}

} // namespace

void MainWindow::loadPreviewVolume()
{
    // The fallbacks are sound on at 50 percent. savePreviewVolume() writes the same two keys from
    // the same object.
    m_pSound->set(setting("Preview/enableVolume", true).toBool(), setting("Preview/volume", 50).toInt());
}

void MainWindow::savePreviewVolume()
{
    setSetting("Preview/enableVolume", m_pSound->isSoundOn());
    setSetting("Preview/volume", m_pSound->percent());
}

QString MainWindow::lastVideoFilePath()
{
    // May be empty; addSourceFile() passes it through dialogStart() and stores the new path once a
    // file is chosen.
    return setting("Edit/LastVideoFilePath", "").toString();
}

void MainWindow::setLastVideoFilePath(const QString& path)
{
    setSetting("Edit/LastVideoFilePath", path);
}

QString MainWindow::lastSelectedDVDFolder()
{
    return setting("Edit/LastDVDFolder", "").toString();
}

void MainWindow::setLastSelectedDVDFolder(const QString& folder)
{
    setSetting("Edit/LastDVDFolder", folder);
}

int MainWindow::dvdLoadingMode()
{
    // toInt() gives 0, not the default 1, for a stored value that isn't a number.
    return setting("DVD/DVDLoadingMode", 1).toInt();
}

bool MainWindow::isDVDModeSelectionShown()
{
    return setting("DVD/ShowModeSel", true).toBool();
}

QString MainWindow::lastSelectedBDFolder()
{
    return setting("Edit/LastBDFolder", "").toString();
}

void MainWindow::setLastSelectedBDFolder(const QString& folder)
{
    setSetting("Edit/LastBDFolder", folder);
}

QString MainWindow::lastSelectedBDPlaylist()
{
    return setting("Edit/LastBDPlaylist", "").toString();
}

void MainWindow::setLastSelectedBDPlaylist(const QString& playlist)
{
    setSetting("Edit/LastBDPlaylist", playlist);
}
