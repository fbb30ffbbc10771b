/*
 * Turns the command line's texts, channel tables and lists of differences into Qt JSON values and
 * indented documents. Every program text passes through JsonTekst, which reads it as UTF-8.
 * TabelJson and VerschillenLijst build arrays of objects from those texts, and both JsonDocument
 * overloads serialize the result.
 */
#include "JsonUitvoer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "KanaalCsv.h"

namespace cli {

QString JsonTekst(std::string_view tekst) {
    // The size is passed explicitly, so a string_view that is not null-terminated, or that holds
    // NUL bytes, is converted exactly.
    return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

QJsonValue JsonTekstOfNull(const std::string& tekst) {
    // An empty text becomes JSON null, not an empty string.
    return tekst.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(JsonTekst(tekst));
}

std::string JsonDocument(const QJsonArray& lijst) {
    return QJsonDocument(lijst).toJson(QJsonDocument::Indented).toStdString();
}

std::string JsonDocument(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

std::string TabelJson(const std::vector<eeprom::ChannelRow>& rijen) {
    const auto& namen = eeprom::KolomNamen();
    QJsonArray lijst;
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        QJsonObject o;
        // The first column name carries the position, counted from 1, so the first row gets 1;
        // cells take names[c + 1], so namen must hold at least kColumns + 1 names.
        o.insert(JsonTekst(namen[0]), static_cast<qint64>(i + 1));
        for (std::size_t c = 0; c < eeprom::kColumns; ++c) {
            o.insert(JsonTekst(namen[c + 1]), JsonTekst(rijen[i][c]));
        }
        lijst.append(o);
    }
    return JsonDocument(lijst);
}

QJsonArray VerschillenLijst(const std::vector<listing::Verschil>& verschillen) {
    using Soort = listing::Verschil::Soort;
    QJsonArray lijst;
    for (const listing::Verschil& v : verschillen) {
        QJsonObject o;
        // Only the kind-specific keys are set in the switch; "a" and "b" are added below for every
        // kind.
        switch (v.soort) {
            case Soort::Grootte:
                o.insert(QStringLiteral("soort"), QStringLiteral("grootte"));
                break;
            case Soort::Instelling:
                o.insert(QStringLiteral("soort"), QStringLiteral("instelling"));
                o.insert(QStringLiteral("veld"), JsonTekst(v.veld));
                break;
            case Soort::Kanaal:
                o.insert(QStringLiteral("soort"), QStringLiteral("kanaal"));
                // The position is stored as a JSON number, while every other value is a string.
                o.insert(QStringLiteral("positie"), v.positie);
                o.insert(QStringLiteral("veld"), JsonTekst(v.veld));
                break;
            case Soort::Adres:
                o.insert(QStringLiteral("soort"), QStringLiteral("adres"));
                o.insert(QStringLiteral("adres"), JsonTekst(listing::AdresNaam(v.adres)));
                break;
        }
        o.insert(QStringLiteral("a"), JsonTekst(v.a));
        o.insert(QStringLiteral("b"), JsonTekst(v.b));
        lijst.append(o);
    }
    return lijst;
}

std::string VerschillenJson(const std::vector<listing::Verschil>& verschillen) {
    return JsonDocument(VerschillenLijst(verschillen));
}

}  // namespace cli
