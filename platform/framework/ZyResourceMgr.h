#pragma once

#include <QPointer>
#include <QString>

class QTranslator;

/// Knows where the shipped files and the user's files are, and loads the language and the skin.
///
/// Shipped files are found relative to the program, so a build tree and an installed tree both work from anywhere.
/// A skin is a folder: its `*.qss` files joined in name order are the application's style sheet, `palette.ini` is its
/// palette, and a path that starts with "skin:" names a file in it.
class ZyResourceMgr {
public:
    static ZyResourceMgr* instance();

    /// The factor for every pixel size. Qt scales for the screen by itself, so it is 1 unless a test sets another.
    static double getZoomDPI();
    static void setZoomDPI(double zoom);
    /// A pixel size times the zoom factor, truncated.
    static int scaled(int pixels) { return int(getZoomDPI() * pixels); }

    /// The English name of a language's two- or three-letter code; empty for an unknown one.
    static QString longLanguage(const char* code);

    /// False when there is no such translation; the texts then stay English.
    bool setCurrentLanguage(const QString& language);
    /// False when there is no such skin; the product's default skin is used then.
    bool setCurrentSkin(const QString& skin);

    // Shipped files.
    static QString shareDir();
    QString profileFilePath() const { return shareDir() + "/profiles.db"; }
    QString profileIconsPath() const { return shareDir() + "/profiles/icons"; }

    // The skin's files.
    QString productResourceRoot() const;
    static QString applicationIconPath() { return instance()->productResourceRoot() + "/application.svg"; }
    static QString applicationLargeIconPath() { return applicationIconPath(); }
    static QString splashScreenImagePath(const QString& language);
    QString previewInitPictruePath() const { return productResourceRoot() + "/preview-init.svg"; }
    QString previewAudioPicturePath() const { return productResourceRoot() + "/preview-audio.svg"; }
    /// A window's own picture for a source without pictures, `name` in the skin, when the skin has it; else the
    /// common one.
    QString previewAudioPicturePath(const QString& name) const;

    // The user's files. Their folders are created on demand, except for the test output.
    QString productDataDir() const;
    QString profileUserGroupFilePath() const { return productDataDir() + "/user-profiles.xml"; }
    QString profileRecentUsedGroupFilePath() const { return productDataDir() + "/recent-profiles.xml"; }
    QString convertOutputLogPath() const;
    /// Detailed logs are written only when somebody has created this folder.
    QString testOutputDir() const;

private:
    ZyResourceMgr() = default;

    QString m_skin;
    QPointer<QTranslator> m_translator;
};
