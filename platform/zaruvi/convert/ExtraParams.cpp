/*
 * Splits the free-form parameter text of an output into options, strays and a hardware encoder
 * name, then sets the options on FFmpeg's contexts. parse() touches no context and reports
 * nothing; applyTo() does both, and writes what it ignores or refuses to the log instead of
 * failing. It never looks at hardwareEncoder, which is left for the caller to read. The contexts
 * have to be allocated for their codec but not yet opened, as encoders take most options only when
 * they open.
 */
#include "zaruvi/convert/ExtraParams.h"
#include "zaruvi/text/Translate.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <map>
#include <vector>

namespace convert {

namespace {

using text::Engine;

} // namespace

ExtraParams ExtraParams::parse(const QString& text)
{
    // The word after a name is its value even if it starts with a dash: "-an -b 500k" gives option
    // "an" with value "-b", and "500k" becomes a stray.
    ExtraParams params;
    const QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        // A lone dash and a name with no word after it are strays too.
        if (!word.startsWith('-') || word.size() < 2 || i + 1 == words.size()) {
            params.strays << word;
            continue;
        }
        Option option{word.mid(1), words[++i]};
        if (option.name == "flags2") {
            // The hardware switches ride on an old flag word; whatever else it carries stays an option.
            QStringList flags = option.value.split(QRegularExpression("(?=[+-])"), Qt::SkipEmptyParts);
            // "+cudae+fast" splits into "+cudae" and "+fast"; the first sets the encoder and goes,
            // the second stays as the value. "-cudae" matches neither test and is kept. If both
            // switches are given, the later one wins.
            for (auto flag = flags.begin(); flag != flags.end();) {
                if (*flag == "cudae" || *flag == "+cudae") {
                    params.hardwareEncoder = "h264_nvenc";
                    flag = flags.erase(flag);
                } else if (*flag == "atie" || *flag == "+atie") {
                    params.hardwareEncoder = "h264_amf";
                    flag = flags.erase(flag);
                } else {
                    ++flag;
                }
            }
            // Nothing but switches was given, so no empty flags2 option is passed on.
            if (flags.isEmpty())
                continue;
            option.value = flags.join(QString());
        }
        params.options << option;
    }
    return params;
}

void ExtraParams::applyTo(AVCodecContext* video, AVCodecContext* sound, AVFormatContext* muxer,
                          const QString& presetFolder, QStringList& log) const
{
    const auto apply = [&](const QString& name, const QString& value) {
        // ":v" and ":a" say which encoder an option is for; the command line's old short names say it by themselves.
        static const std::map<QString, std::pair<char, QString>> aliases = {
            {"vb", {'v', "b"}}, {"ab", {'a', "b"}}, {"qscale", {'v', "qscale"}}, {"q", {'v', "qscale"}}};
        QString option = name;
        char kind = 0;
        if (const qsizetype colon = option.indexOf(':'); colon > 0) {
            kind = option.mid(colon + 1).startsWith('a') ? 'a' : 'v';
            option.truncate(colon);
        }
        // A suffix outweighs the alias: "ab" means the sound encoder's "b", but "ab:v" means the
        // video encoder's.
        if (const auto alias = aliases.find(option); alias != aliases.end()) {
            kind = kind ? kind : alias->second.first;
            option = alias->second.second;
        }
        const QByteArray key = option.toUtf8();
        const QByteArray text = value.toUtf8();
        // Doubles as the "still looking" state: the loop below tries another target only while it
        // holds this value.
        int result = AVERROR_OPTION_NOT_FOUND;
        if (option == "qscale" && video) {
            // A fixed quantiser, in the encoder's units.
            bool ok = false;
            const double scale = value.toDouble(&ok);
            result = ok ? 0 : AVERROR(EINVAL);
            if (ok) {
                video->flags |= AV_CODEC_FLAG_QSCALE;
                // FFmpeg counts quality in lambda units, 118 to one quantiser step, so "-qscale 5"
                // stores 590.
                video->global_quality = int(scale * FF_QP2LAMBDA);
            }
        }
        std::vector<void*> targets;
        if (kind != 'a')
            targets.push_back(video);
        if (kind != 'v')
            targets.push_back(sound);
        if (!kind)
            targets.push_back(muxer);
        // The first context that knows the name takes the option, even if it refuses the value. A
        // plain "-b" therefore goes to the video encoder, and reaches the sound encoder only when
        // there is no video.
        for (void* target : targets) {
            if (target && result == AVERROR_OPTION_NOT_FOUND)
                result = av_opt_set(target, key.constData(), text.constData(), AV_OPT_SEARCH_CHILDREN);
        }
        if (result == AVERROR_OPTION_NOT_FOUND)
            log << Engine::tr("Unknown parameter -%1 is ignored.").arg(name);
        else if (result < 0)
            log << Engine::tr("The value \"%2\" of -%1 is refused (%3).").arg(name, value, av::errorText(result));
    };
    // A preset names a file of name=value lines in the preset folder; the name can't lead out of it.
    const auto applyPreset = [&](AVCodecContext* encoder, const QString& name) {
        static const QRegularExpression plainName("^[A-Za-z0-9_][A-Za-z0-9_.-]*$");
        if (!encoder || !plainName.match(name).hasMatch() || presetFolder.isEmpty()) {
            log << Engine::tr("The preset \"%1\" is ignored.").arg(name);
            return;
        }
        const QDir folder(presetFolder);
        // A preset made for one encoder goes before the general one: for "slow" with libx264,
        // libx264-slow.ffpreset is tried first, then slow.ffpreset.
        QFile file(folder.filePath(QString("%1-%2.ffpreset").arg(encoder->codec->name, name)));
        if (!file.exists())
            file.setFileName(folder.filePath(name + ".ffpreset"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            log << Engine::tr("The preset \"%1\" isn't there; it is ignored.").arg(name);
            return;
        }
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            const qsizetype equals = line.indexOf('=');
            // Skips remarks, lines without an equals sign (-1) and lines with no name before it
            // (0). Only the first equals sign splits, so a value may contain more of them.
            if (line.startsWith('#') || equals <= 0)
                continue;
            const QByteArray key = line.left(equals).trimmed().toUtf8();
            const QByteArray value = line.mid(equals + 1).trimmed().toUtf8();
            // Names go straight to this encoder, without the aliases and suffixes that apply()
            // understands. A refused line is logged and the rest still count.
            if (av_opt_set(encoder, key.constData(), value.constData(), AV_OPT_SEARCH_CHILDREN) < 0)
                log << Engine::tr("The preset \"%1\" sets %2, which %3 refuses.")
                           .arg(name, QString::fromUtf8(key), encoder->codec->name);
        }
    };
    for (const QString& stray : strays)
        log << Engine::tr("Parameter \"%1\" is not a -name value pair and is ignored.").arg(stray);
    // Options run in the order they were written, so a later one overrides an earlier one, and an
    // option after a preset overrides what the preset set.
    for (const Option& option : options) {
        if (option.name == "vpre" || option.name == "fpre")
            applyPreset(video, option.value);
        else if (option.name == "apre")
            applyPreset(sound, option.value);
        else
            apply(option.name, option.value);
    }
}

} // namespace convert
