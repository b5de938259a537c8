#include "xml/xmlbuilder.h"

#include "infra/teklabuilder.h"
#include "record/kairaus.h"

namespace xmlexport {

QDomDocument soundingDocument(const Kairaus& record) {
    QDomDocument document;
    QDomElement root =
        document.appendChild(document.createElement(QStringLiteral("VornU"))).toElement();
    QDomElement job = root.appendChild(document.createElement(QStringLiteral("Job"))).toElement();
    job.setAttribute(QStringLiteral("jobnumber"), record.header(HeaderLine::Job));
    return document;
}

void doXML(Kairaus& record, const ExportSettings& settings, const CodeTables& tables) {
    constexpr exporttext::TextShape shape{
        .layout = ExportLayout::Tekla,
        .commentsFirst = false,
        .vibratoryRows = false,
    };
    std::optional<QString> text = exporttext::shapedText(record, shape, settings, tables);
    if (!text)
        return;
    // The document lives for this build only: nothing stores or writes it yet, so the record's
    // XML text stays empty.
    const QDomDocument document = soundingDocument(record);
    record.xmldata.clear();
    record.tekla = std::move(*text);
}

} // namespace xmlexport
