/*
 * Turns decoded channel rows and image differences into indented JSON text. TabelJson makes one
 * object per row, keyed by the names from KolomNamen, and VerschillenLijst makes one object per
 * difference whose keys depend on its kind. VerschillenJson and TabelJson both serialise their
 * array through Document, so every output has the same indented layout.
 */
#include "JsonUitvoer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "KanaalCsv.h"

namespace cli {
namespace {

// The length is passed explicitly, so a view that is not null-terminated, or one that holds a null
// byte, still converts in full.
QString Tekst(std::string_view t) {
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

std::string Document(const QJsonArray& lijst) {
    return QJsonDocument(lijst).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace

std::string TabelJson(const std::vector<eeprom::ChannelRow>& rijen) {
    const auto& namen = eeprom::KolomNamen();
    QJsonArray lijst;
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        QJsonObject o;
        // namen[0] is the position key, so KolomNamen needs kColumns + 1 names; the first row gets
        // position 1, not 0.
        o.insert(Tekst(namen[0]), static_cast<qint64>(i + 1));
        for (std::size_t c = 0; c < eeprom::kColumns; ++c) {
            // Column c is stored under name c + 1 because the position key takes name 0.
            o.insert(Tekst(namen[c + 1]), Tekst(rijen[i][c]));
        }
        lijst.append(o);
    }
    return Document(lijst);
}

QJsonArray VerschillenLijst(const std::vector<listing::Verschil>& verschillen) {
    using Soort = listing::Verschil::Soort;
    QJsonArray lijst;
    for (const listing::Verschil& v : verschillen) {
        QJsonObject o;
        // Each kind adds only its own keys: "veld" for a setting or channel, "positie" only for a
        // channel, and "adres" only for a bare address.
        switch (v.soort) {
            case Soort::Grootte:
                o.insert(QStringLiteral("soort"), QStringLiteral("grootte"));
                break;
            case Soort::Instelling:
                o.insert(QStringLiteral("soort"), QStringLiteral("instelling"));
                o.insert(QStringLiteral("veld"), Tekst(v.veld));
                break;
            case Soort::Kanaal:
                o.insert(QStringLiteral("soort"), QStringLiteral("kanaal"));
                o.insert(QStringLiteral("positie"), v.positie);
                o.insert(QStringLiteral("veld"), Tekst(v.veld));
                break;
            case Soort::Adres:
                o.insert(QStringLiteral("soort"), QStringLiteral("adres"));
                o.insert(QStringLiteral("adres"), Tekst(listing::AdresNaam(v.adres)));
                break;
        }
        // Every kind ends with "a" and "b", the two compared values, added after the switch.
        o.insert(QStringLiteral("a"), Tekst(v.a));
        o.insert(QStringLiteral("b"), Tekst(v.b));
        lijst.append(o);
    }
    return lijst;
}

std::string VerschillenJson(const std::vector<listing::Verschil>& verschillen) {
    return Document(VerschillenLijst(verschillen));
}

}  // namespace cli
