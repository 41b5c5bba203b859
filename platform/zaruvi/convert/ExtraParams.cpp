#include "zaruvi/convert/ExtraParams.h"

#include <QRegularExpression>

namespace convert {

ExtraParams ExtraParams::parse(const QString& text)
{
    ExtraParams params;
    const QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        if (!word.startsWith('-') || word.size() < 2 || i + 1 == words.size()) {
            params.strays << word;
            continue;
        }
        Option option{word.mid(1), words[++i]};
        if (option.name == "flags2") {
            // The hardware switches ride on an old flag word; whatever else it carries stays an option.
            QStringList flags = option.value.split(QRegularExpression("(?=[+-])"), Qt::SkipEmptyParts);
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
            if (flags.isEmpty())
                continue;
            option.value = flags.join(QString());
        }
        params.options << option;
    }
    return params;
}

} // namespace convert
