/*
 * Finds the program's shared files and applies the skin and language chosen from them to the whole
 * application. Paths start at shareDir(), which needs no instance; ZyProductInfo relies on that
 * while it is being built. The current skin then selects the folder for pictures, colours and
 * style sheets, with the product's default skin standing in when none is set. Data and log paths
 * lie in the user's own folders.
 */
#include "framework/ZyResourceMgr.h"

#include "framework/ZyFileUtils.h"
#include "framework/ZyProductInfo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMetaEnum>
#include <QPalette>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

#include <dlfcn.h>

namespace {

double zoomFactor = 1.0;

QString skinFolder(const QString& skin)
{
    return ZyResourceMgr::shareDir() + "/skins/" + skin;
}

QString logFolder()
{
    return qEnvironmentVariable("XDG_STATE_HOME", QDir::homePath() + "/.local/state") + "/vuridod";
}

QString readStyleSheet(const QDir& skin)
{
    QString sheet;
    // Sorting by name fixes the order of the sheets; of two equally specific rules, the later one
    // wins.
    for (const QFileInfo& entry : skin.entryInfoList({"*.qss"}, QDir::Files, QDir::Name)) {
        if (QFile file(entry.filePath()); file.open(QIODevice::ReadOnly))
            sheet += QString::fromUtf8(file.readAll());
    }
    return sheet;
}

QPalette readPalette(const QDir& skin)
{
    const QSettings file(skin.filePath("palette.ini"), QSettings::IniFormat);
    const auto roles = QMetaEnum::fromType<QPalette::ColorRole>();
    QPalette palette;
    for (int i = 0; i < roles.keyCount(); ++i) {
        const auto role = QPalette::ColorRole(roles.value(i));
        // The general colour is set first because it covers every group; the one for disabled
        // widgets then replaces its share. Keys are Qt's role names, as in "Palette/WindowText",
        // and a missing or invalid colour keeps the default.
        for (const auto& [section, group] : {std::pair{"Palette/", QPalette::All}, {"Disabled/", QPalette::Disabled}}) {
            if (const QColor color(file.value(section + QString(roles.key(i))).toString()); color.isValid())
                palette.setColor(group, role, color);
        }
    }
    return palette;
}

} // namespace

ZyResourceMgr* ZyResourceMgr::instance()
{
    static ZyResourceMgr manager;
    return &manager;
}

double ZyResourceMgr::getZoomDPI()
{
    return zoomFactor;
}

void ZyResourceMgr::setZoomDPI(double zoom)
{
    zoomFactor = zoom;
}

QString ZyResourceMgr::longLanguage(const char* code)
{
    const QLocale::Language language = QLocale::codeToLanguage(QString::fromLatin1(code).toLower());
    // "de" gives "German"; an unknown code or "und", for undetermined, gives an empty string.
    return language == QLocale::AnyLanguage || qstricmp(code, "und") == 0 ? QString()
                                                                          : QLocale::languageToString(language);
}

bool ZyResourceMgr::setCurrentLanguage(const QString& language)
{
    delete m_translator; // It takes itself out of the application.
    m_translator = new QTranslator(qApp);
    // When loading fails, the old translator is already gone, so the texts appear in their source
    // language.
    return m_translator->load(language, shareDir() + "/languages") && QApplication::installTranslator(m_translator);
}

bool ZyResourceMgr::setCurrentSkin(const QString& skin)
{
    // An unknown skin still gets the default one applied below; only the result tells the caller.
    const bool found = !skin.isEmpty() && QDir(skinFolder(skin)).exists();
    m_skin = found ? skin : QString();

    const QDir folder(productResourceRoot());
    // Names that start with "skin:" now resolve in this folder, both in the style sheet and in
    // ZyMessageBox.
    QDir::setSearchPaths("skin", {folder.path()});
    QApplication::setStyle("Fusion");
    QApplication::setPalette(readPalette(folder));
    qApp->setStyleSheet(readStyleSheet(folder));
    return found;
}

QString ZyResourceMgr::shareDir()
{
    // Start from this library, which lies in lib/ beside the program's bin/: a host's program may be anywhere.
    static const QString folder = [] {
        Dl_info library{};
        // Any address inside this library would do. For /opt/app/lib/libx.so the result is
        // /opt/app/share/vuridod, with symbolic links resolved first.
        dladdr(&zoomFactor, &library);
        return QDir::cleanPath(QFileInfo(QFile::decodeName(library.dli_fname)).canonicalPath() + "/../share/vuridod");
    }();
    return folder;
}

QString ZyResourceMgr::productResourceRoot() const
{
    return skinFolder(m_skin.isEmpty() ? ZyProductInfo::instance()->defaultSkin() : m_skin);
}

QString ZyResourceMgr::previewAudioPicturePath(const QString& name) const
{
    const QString own = productResourceRoot() + '/' + name;
    // A skin without a picture of its own falls back to the common one.
    return QFile::exists(own) ? own : previewAudioPicturePath();
}

QString ZyResourceMgr::splashScreenImagePath(const QString& language)
{
    const QString root = instance()->productResourceRoot();
    const QString translated = root + "/splash-" + language + ".svg";
    // The plain splash is returned without a check that it exists.
    return QFile::exists(translated) ? translated : root + "/splash.svg";
}

QString ZyResourceMgr::productDataDir() const
{
    return ZyFileUtils::createdFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                      "/vuridod");
}

QString ZyResourceMgr::convertOutputLogPath() const
{
    // Creates the folder, but not the log file.
    return ZyFileUtils::createdFolder(logFolder()) + "/conversion.log";
}

QString ZyResourceMgr::testOutputDir() const
{
    // Unlike the log's folder, this one is not created here.
    return logFolder() + "/test-output";
}
