/*
 * Turns command-line text into record fields and a probe's record back into text. The two setters
 * look a name up in a table of small parsers, each bound by reference to one field of the record
 * passed in, so a match writes straight into the caller's record. Input names that take several
 * numbers or touch a second field are handled after the table. loadInput has to come before
 * setInputField, because it blanks the record and would wipe earlier edits.
 */
#include "Fields.h"

#include "zaruvi/QFFPreviewWrapper.h"

#include <QVariant>

#include <cstdio>
#include <functional>
#include <map>

namespace driver {

namespace {

// QString::toInt gives 0 when it fails, so a refused text still overwrites the field with 0.
// Callers have to stop on false rather than go on with the record.
bool toInt(const QString& text, int& value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

bool toDouble(const QString& text, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok;
}

/// Comma-separated whole numbers, exactly `count` of them.
bool toInts(const QString& text, int count, std::vector<int>& values)
{
    const QStringList parts = text.split(',');
    // Splitting keeps empty parts: "1,2,,4" passes as four parts here and is refused below, at the
    // empty one.
    if (parts.size() != count)
        return false;
    values.clear();
    for (const QString& part : parts) {
        int value = 0;
        if (!toInt(part, value))
            return false;
        values.push_back(value);
    }
    return true;
}

// N is deduced from the array, so setText sees the field's real size. The function returned holds
// a reference to that array and must not outlive the record.
template <std::size_t N> std::function<bool(const QString&)> textField(char (&field)[N])
{
    return [&field](const QString& value) { return record::setText(field, value); };
}

std::function<bool(const QString&)> intField(int& field)
{
    return [&field](const QString& value) { return toInt(value, field); };
}

std::function<bool(const QString&)> doubleField(double& field)
{
    return [&field](const QString& value) { return toDouble(value, field); };
}

} // namespace

bool splitField(const QString& argument, QString& name, QString& value)
{
    const qsizetype equals = argument.indexOf('=');
    // Catches both a missing sign (-1) and an empty name (0). Only the first sign splits, so
    // "extraParams=a=b" gives the value "a=b", and "width=" gives an empty value that the number
    // parser then refuses.
    if (equals <= 0)
        return false;
    name = argument.left(equals);
    value = argument.mid(equals + 1);
    return true;
}

bool setOutputField(COOutput& output, const QString& name, const QString& value)
{
    // Built anew on each call, since the entries refer to the fields of this very output.
    const std::map<QString, std::function<bool(const QString&)>> fields = {
        {"formatName", textField(output.formatName)},
        {"audioOnly", intField(output.audioOnly)},
        {"videoCodec", textField(output.videoCodec)},
        {"width", intField(output.width)},
        {"height", intField(output.height)},
        {"frameRate", intField(output.frameRate)},
        {"videoBitrate", intField(output.videoBitrate)},
        {"aspectWidth", intField(output.aspectWidth)},
        {"aspectHeight", intField(output.aspectHeight)},
        {"audioCodec", textField(output.audioCodec)},
        {"sampleRate", intField(output.sampleRate)},
        {"channels", intField(output.channels)},
        {"audioBitrate", intField(output.audioBitrate)},
        {"extraParams", textField(output.extraParams)},
    };
    const auto field = fields.find(name);
    // The end check comes first, so an unknown name never reaches the call.
    return field != fields.end() && field->second(value);
}

bool setInputField(CIInput& input, const QString& name, const QString& value)
{
    // References, not copies: the table's entries must write into the caller's record.
    AVVideo3D& video3D = input.video3D;
    CIEffect& effect = input.effect;
    const std::map<QString, std::function<bool(const QString&)>> fields = {
        {"inputType", intField(video3D.inputType)},
        {"inputAspectNum", intField(video3D.inputAspectNum)},
        {"inputAspectDen", intField(video3D.inputAspectDen)},
        {"depth", intField(video3D.depth)},
        {"switchLR", intField(video3D.switchLR)},
        {"trimOffset", doubleField(input.trimOffset)},
        {"trimStart", doubleField(input.trimStart)},
        {"trimLength", doubleField(input.trimLength)},
        {"zoomMode", intField(input.zoomMode)},
        {"brightness", doubleField(effect.brightness)},
        {"contrast", doubleField(effect.contrast)},
        {"hue", doubleField(effect.hue)},
        {"saturation", doubleField(effect.saturation)},
        {"volume", intField(effect.volume)},
        {"deinterlace", intField(effect.deinterlace)},
        {"audioStreamId", intField(input.audioStreamId)},
        {"subtitleStreamId", intField(input.subtitleStreamId)},
    };
    if (const auto field = fields.find(name); field != fields.end())
        return field->second(value);

    std::vector<int> numbers;
    if (name == "outputType") {
        if (!toInt(value, video3D.outputType))
            return false;
        // The mask bit has to follow the type both ways: a later outputType equal to None takes
        // the part out again. The other bits of the mask stay as they were.
        if (video3D.outputType != stereo::None)
            input.partMask |= CIInput::Video3DPart;
        else
            input.partMask &= ~std::uint32_t(CIInput::Video3DPart);
        return true;
    }
    if (name == "crop") {
        // The numbers go to a temporary list first, so a bad third number leaves the old crop
        // whole.
        if (!toInts(value, 4, numbers))
            return false;
        input.crop = {numbers[0], numbers[1], numbers[2], numbers[3]};
        return true;
    }
    if (name == "waterMark") {
        // The file comes last and may hold commas of its own.
        const QStringList parts = value.split(',');
        // "1,2,3,4,5,a,b.png" splits into seven parts: the first five are the numbers, and the
        // rest are joined again to "a,b.png". Fewer than six parts means that the file is missing.
        if (parts.size() < 6 || !toInts(parts.mid(0, 5).join(','), 5, numbers))
            return false;
        const QString file = parts.mid(5).join(',');
        input.waterMark = {
            PathHandle::fromUtf8(file.toUtf8()), numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
        return true;
    }
    return false;
}

bool loadInput(CIInput& input, const QString& source)
{
    // Starting from a blank record keeps anything of an earlier source from surviving, even when
    // the load then fails.
    input = CIInput{};
    const QString uri = uri::ofSource(source);
    // Preset for the first of the two checks below. The probe runs only when the URI fitted, and
    // is handed the same string for a reason of its own.
    QString reason = "the URI is too long";
    if (!record::setText(input.sourceUri, uri) || !QFFPreviewWrapper::GetFileInfo(source, &input.mediaInfo, reason)) {
        std::fprintf(stderr, "%s can't be probed: %s\n", qPrintable(source), qPrintable(reason));
        return false;
    }
    // Comes after the probe has been given mediaInfo to fill, and before the caller applies typed
    // fields, which would otherwise be reset.
    record::resetAfterLoad(input);
    return true;
}

QStringList describe(const AVFileMediaInfo& info)
{
    QStringList lines;
    // QVariant lets whole numbers, fractions and text share one path to a string.
    const auto add = [&lines](const QString& name, const QVariant& value) { lines << name + '=' + value.toString(); };
    add("duration", info.duration);
    add("videoCount", info.videoCount);
    add("videoStreamId", info.videoStreamId);
    add("width", info.width);
    add("height", info.height);
    add("aspectNum", info.aspectNum);
    add("aspectDen", info.aspectDen);
    add("frameRateNum", info.frameRateNum);
    add("frameRateDen", info.frameRateDen);
    add("videoCodec", record::text(info.videoCodec));
    add("videoBitrate", info.videoBitrate);
    add("interlaced", info.interlaced);
    add("audioCount", info.audioCount);
    // The count decides how many entries are read; with 0 only the audioCount line is printed.
    for (int i = 0; i < info.audioCount; ++i) {
        const AVAudioStream& stream = info.audioStreams[i];
        // Gives names such as "audioStreams[0].sampleRate", so that lines of different streams
        // stay apart.
        const QString prefix = QString("audioStreams[%1].").arg(i);
        add(prefix + "index", stream.index);
        add(prefix + "streamId", stream.streamId);
        add(prefix + "sampleRate", stream.sampleRate);
        add(prefix + "channels", stream.channels);
        add(prefix + "channelLayout", record::text(stream.channelLayout));
        add(prefix + "codecName", record::text(stream.codecName));
        add(prefix + "bitrate", stream.bitrate);
        add(prefix + "language", record::text(stream.language));
    }
    add("subtitleCount", info.subtitleCount);
    for (int i = 0; i < info.subtitleCount; ++i) {
        const AVSubtitleStream& stream = info.subtitleStreams[i];
        const QString prefix = QString("subtitleStreams[%1].").arg(i);
        add(prefix + "index", stream.index);
        add(prefix + "streamId", stream.streamId);
        add(prefix + "language", record::text(stream.language));
    }
    return lines;
}

} // namespace driver
