#include "zaruvi/Zaruvi.h"

#include "support/Support.h"

#include <QXmlStreamReader>

TEST(Zaruvi, AnEncoderExistsWhenItOpens)
{
    EXPECT_TRUE(Zaruvi::isCPVideoCodecExist("libx264"));
    EXPECT_TRUE(Zaruvi::isCPVideoCodecExist("mpeg4"));
    EXPECT_FALSE(Zaruvi::isCPVideoCodecExist("nosuchencoder"));
    EXPECT_FALSE(Zaruvi::isCPVideoCodecExist("aac")) << "not a video encoder";
    // The hardware queries must answer rather than hang or crash; AMD's encoder opens only on AMD hardware.
    EXPECT_TRUE(!Zaruvi::isATISystemSupported() || Zaruvi::isATIHardwareSupported());
    Zaruvi::isCUDASystemSupported();
}

TEST(Zaruvi, TheEnginesTextsAreGatheredForTranslators)
{
    QFile file(VURIDOD_ENGLISH_TEXTS);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString context;
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source" && context == "Zaruvi")
            texts << xml.readElementText();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Reasons and log lines of every part of the engine, in its one context.
    for (const char* text :
         {"The source has neither pictures nor sound.", "%1 damaged packets were skipped.",
          "\"%1\" can't be previewed: %2", "Title %1 is encrypted, and encrypted discs can't be read.",
          "Out of memory.", "\"%1\" can't be converted: its picture is too small to split into two eyes.",
          "\"%1\" can't be probed: %2"})
        EXPECT_TRUE(texts.contains(text)) << text;
}
