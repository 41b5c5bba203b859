#pragma once

#include <QCoreApplication>
#include <QTranslator>

namespace fixture {

/// A translation that brackets every text asked for in one context and knows no other, so that a test sees in which
/// context a window looks its texts up. It is in force while it lives.
class ContextMarker : public QTranslator {
public:
    explicit ContextMarker(const char* context) : m_context(context) { QCoreApplication::installTranslator(this); }
    ~ContextMarker() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return m_context == context ? QString("[%1]").arg(QString::fromUtf8(source)) : QString();
    }

private:
    QByteArray m_context;
};

} // namespace fixture
