// Runs the engine's public classes without a window:
//
//     engine-driver probe URI
//     engine-driver convert FILE [field=value ...] -i URI [field=value ...] [-i URI ...]
//     engine-driver preview URI [size=WxH] [field=value ...]
//
// The log goes to standard error, after a line that says how long loading the inputs took. The exit code is 0 on
// success, 1 on failure and 2 for wrong usage.

#include "ExitCode.h"
#include "Fields.h"
#include "Preview.h"

#include "framework/desktop/Desktop.h"
#include "zaruvi/QFFConverterWrapper.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <vector>

/// What the system's libraries keep until the process ends; a sanitizer build must not fail on it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libx265\n";
}

namespace {

using driver::Failed;
using driver::Succeeded;
using driver::WrongUsage;

int usage(const QString& problem = {})
{
    if (!problem.isEmpty())
        std::fprintf(stderr, "engine-driver: %s\n", qPrintable(problem));
    std::fputs("usage: engine-driver probe URI\n"
               "       engine-driver convert FILE [field=value ...] -i URI [field=value ...] [-i URI ...]\n"
               "       engine-driver preview URI [size=WxH] [field=value ...]\n",
               stderr);
    return WrongUsage;
}

int probe(const QString& source)
{
    CIInput input{};
    if (!driver::loadInput(input, source))
        return Failed;
    for (const QString& line : driver::describe(input.mediaInfo))
        std::printf("%s\n", qPrintable(line));
    return Succeeded;
}

int runConversion(QCoreApplication& application, const QStringList& arguments)
{
    COOutput output{};
    if (!record::setText(output.outputUri, uri::ofFile(arguments.value(0))))
        return usage("the output path is too long");
    output.frameRate = COOutput::SourceFrameRate;
    int threads = 8;
    std::vector<CIInput> inputs;
    // The program loads a file when it is added and converts it later; the time it spent loading says how much of
    // this run was not converting.
    QElapsedTimer loading;
    qint64 loadedIn = 0;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "-i") {
            if (++i == arguments.size())
                return usage("-i needs a URI");
            inputs.emplace_back();
            loading.start();
            if (!driver::loadInput(inputs.back(), arguments[i]))
                return Failed;
            loadedIn += loading.nsecsElapsed();
            continue;
        }
        QString name, value;
        if (!driver::splitField(argument, name, value))
            return usage("not a field=value pair: " + argument);
        bool ok = false;
        if (inputs.empty() && name == "threads")
            threads = value.toInt(&ok);
        else
            ok = inputs.empty() ? driver::setOutputField(output, name, value)
                                : driver::setInputField(inputs.back(), name, value);
        if (!ok)
            return usage("unknown field or bad value: " + argument);
    }
    if (inputs.empty())
        return usage("no input");
    std::fprintf(stderr, "Loaded the input%s in %.3f s.\n", inputs.size() == 1 ? "" : "s", double(loadedIn) / 1e9);

    QFFConverterWrapper converter;
    int exitCode = Failed;
    QObject::connect(&converter, &QFFConverterWrapper::gotOutputLog, &application,
                     [](const QString& line) { std::fputs(qPrintable(line), stderr); });
    QObject::connect(&converter, &QFFConverterWrapper::convertStopped, &application, [&](bool failed, bool stopped) {
        exitCode = failed || stopped ? Failed : Succeeded;
        application.quit();
    });
    if (!converter.Init({}, false, {}, threads))
        return Failed;
    if (!(inputs.size() == 1 ? converter.AddTask(&output, inputs.data())
                             : converter.AddMergeTask(&output, int(inputs.size()), inputs.data())) ||
        !converter.Start())
        return Failed;
    application.exec();
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    // Text subtitles are drawn with Qt's fonts, which need a GUI application; this tool has no window.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // A probe that fails is said once, with its reason, by this tool itself.
    QLoggingCategory::setFilterRules("vuridod.engine.probe.warning=false");
    // Interrupted, a conversion stops as the converter's destructor stops it, and leaves no temporary file.
    Desktop::endOnTerminationSignals();
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 2 && arguments[0] == "probe")
        return probe(arguments[1]);
    if (arguments.size() >= 2 && arguments[0] == "convert")
        return runConversion(application, arguments.mid(1));
    if (arguments.size() >= 2 && arguments[0] == "preview")
        return driver::measurePreview(arguments.mid(1));
    return usage();
}
