#include "zaruvi/text/Encoding.h"

#include <QStringDecoder>

#include <uchardet.h>

#include <iconv.h>

#include <cerrno>
#include <memory>
#include <optional>

namespace {

/// UTF-16 without a mark: its Latin characters, of which a sheet's keywords and times alone are many, have a zero
/// byte on one side of each pair. Other text has no zero bytes, or a few.
std::optional<QStringConverter::Encoding> utf16ByZeros(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() % 2 != 0)
        return {};
    qsizetype even = 0, odd = 0;
    for (qsizetype n = 0; n + 1 < bytes.size(); n += 2) {
        even += bytes[n] == 0;
        odd += bytes[n + 1] == 0;
    }
    const qsizetype quarter = bytes.size() / 8;
    if (odd >= quarter && odd > 4 * even)
        return QStringConverter::Utf16LE;
    if (even >= quarter && even > 4 * odd)
        return QStringConverter::Utf16BE;
    return {};
}

/// The detector's name for the likeliest code page of `bytes`; empty when it has no guess.
QByteArray detectedCodePage(const QByteArray& bytes)
{
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)> detector(uchardet_new(),
                                                                                                  &uchardet_delete);
    if (!detector || uchardet_handle_data(detector.get(), bytes.constData(), size_t(bytes.size())) != 0)
        return {};
    uchardet_data_end(detector.get());
    QByteArray name = QByteArray(uchardet_get_charset(detector.get())).toUpper();
    // What is written as Latin-1 is nearly always Windows' superset of it, with its quotes and dashes.
    if (name == "ISO-8859-1" || name == "ASCII")
        name = "WINDOWS-1252";
    return name;
}

/// `bytes` converted from `codePage` to UTF-8 by the C library; empty when the code page is unknown there.
std::optional<QString> converted(const QByteArray& bytes, const QByteArray& codePage)
{
    const iconv_t handle = iconv_open("UTF-8", codePage.constData());
    if (handle == iconv_t(-1))
        return {};
    const std::unique_ptr<void, int (*)(iconv_t)> closer(handle, &iconv_close);
    QByteArray in = bytes;
    QByteArray out(in.size() * 4 + 16, Qt::Uninitialized);
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = size_t(in.size()), outLeft = size_t(out.size());
    while (inLeft > 0) {
        if (iconv(handle, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1))
            continue;
        if (errno != EILSEQ && errno != EINVAL)
            return {};
        // A byte that the code page doesn't have is left out, as a reader of the text would pass over it.
        ++inPtr;
        --inLeft;
    }
    out.truncate(outPtr - out.data());
    return QString::fromUtf8(out);
}

} // namespace

QString text::decodedAnyEncoding(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return decoder(bytes.mid(2));
    }
    if (const auto utf16 = utf16ByZeros(bytes)) {
        QStringDecoder decoder(*utf16);
        return decoder(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    if (const QByteArray codePage = detectedCodePage(bytes); !codePage.isEmpty()) {
        if (const auto decoded = converted(bytes, codePage))
            return *decoded;
    }
    return converted(bytes, "WINDOWS-1252").value_or(QString::fromLatin1(bytes));
}
