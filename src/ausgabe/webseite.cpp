/*
 * Writes the building as JSON and sets it into the page template together with the scripts and the
 * licence. WebseitenDaten walks the stones once, from the lowest layer up, and fills several
 * tables side by side: the counts, one mesh for each type, the placements for each pair of type
 * and colour, and full meshes for stones that are no copy of their type. Only then are the tables
 * joined into text. The small functions at the top each return a finished piece of JSON or HTML,
 * so their results are joined as they are and must not be escaped again.
 */
#include "ausgabe/webseite.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

#include "ausgabe/utf8_datei.h"
#include "ausgabe/webseite_teile.h"
#include "material/listen.h"
#include "view/sicht.h"

namespace q3d {

namespace {

// Millimetres to a thousandth, as stones are placed; the entries of a turn
// finer, so that a turn by an odd angle stays one (det 1) as the browser
// reads it in single precision.
std::string Zahl(double x, double teile = 1000) {
    // With the default 1000, 12.34567 becomes 12346 and then 12.346.
    x = std::round(x * teile) / teile;
    // Looks idle but turns -0 into 0, so that no "-0" is printed.
    if (x == 0) x = 0;
    char puffer[64];
    // to_chars ignores the locale, so the decimal sign is a point even where the system writes a
    // comma, which would split the number in JSON.
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, x);
    return std::string(puffer, r.ptr);
}

// A JSON string that cannot end the script element it stands in.
std::string Text(const std::string& s) {
    std::string r = "\"";
    for (const char c : s) {
        // Where char is signed, the bytes of an umlaut are negative and would pass for control
        // characters below 0x20; as unsigned they go through unchanged.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            r += '\\';
            r += c;
        } else if (u < 0x20 || c == '<' || c == '>' || c == '&') {
            char e[8];
            std::snprintf(e, sizeof e, "\\u%04x", static_cast<unsigned>(u));
            r += e;
        } else {
            r += c;
        }
    }
    return r + "\"";
}

// Replaces character by character into a new string, so the '&' of an entity just written is not
// escaped a second time.
std::string Html(const std::string& s) {
    std::string r;
    for (const char c : s) {
        if (c == '<') r += "&lt;";
        else if (c == '>') r += "&gt;";
        else if (c == '&') r += "&amp;";
        else if (c == '"') r += "&quot;";
        else r += c;
    }
    return r;
}

// Joins the values with commas, wort giving the JSON of each; an empty vector gives "[]".
template <typename T, typename F>
std::string Liste(const std::vector<T>& werte, F wort) {
    std::string s = "[";
    for (size_t i = 0; i < werte.size(); ++i) s += (i ? "," : "") + wort(werte[i]);
    return s + "]";
}

// Positions (mm, right-handed) and triangle indices of a mesh.
std::string Netzdaten(const Steinnetz& netz, const Ep& ecken) {
    // Both lists are flat: corner v has its coordinates at 3v, 3v+1 and 3v+2 of "p", and three
    // entries of "i" make a triangle.
    const Ep alle = NetzEcken(netz, ecken);
    std::string p, i;
    for (const Punkt& e : alle) {
        const Punkt r = Rechtshaendig(e);
        p += (p.empty() ? "" : ",") + Zahl(r.x) + "," + Zahl(r.y) + "," + Zahl(r.z);
    }
    for (const auto& f : netz.Dreiecke)
        for (const auto& d : f)
            for (const int v : d) i += (i.empty() ? "" : ",") + std::to_string(v);
    // Without braces, so that the caller can set further fields beside these in the same object.
    return "\"p\":[" + p + "],\"i\":[" + i + "]";
}

std::string Farbe(int farbe) {
    const Farbwert c = FarbeBerechnen(farbe, 1, 0);
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", RotVon(c) & 0xff, GruenVon(c) & 0xff, BlauVon(c) & 0xff);
    return s;
}

// Rows [label, colour, count] in catalog order.
std::string Steinliste(const std::map<std::pair<int, int>, int>& anzahl) {
    std::string s = "[";
    bool erste = true;
    // The map sorts by type index first and colour second, which gives the catalog order without a
    // sort.
    for (const auto& [typFarbe, n] : anzahl) {
        s += (erste ? "[" : ",[") + Text(Steinlabel(typFarbe.first, typFarbe.second)) + "," +
             std::to_string(typFarbe.second) + "," + std::to_string(n) + "]";
        erste = false;
    }
    return s + "]";
}

// The template with its places filled in one pass, so that nothing put in
// (a title, a library) is taken for a place.
std::string Ausfuellen(std::string_view vorlage, const std::map<std::string, std::string_view>& plaetze) {
    std::string r;
    size_t i = 0;
    while (i < vorlage.size()) {
        const size_t at = vorlage.find('@', i);
        if (at == std::string_view::npos) break;
        const size_t ende = vorlage.find('@', at + 1);
        const auto it = ende == std::string_view::npos ? plaetze.end()
                                                       : plaetze.find(std::string(vorlage.substr(at + 1, ende - at - 1)));
        // An unknown name, or an '@' without a partner, is plain text. Only the first '@' is
        // passed over, as the second may open a real place: in "a@b@TITEL@" the name "b" is
        // unknown, "a@" is copied, and the search from "b" on finds TITEL.
        if (it == plaetze.end()) {
            r += vorlage.substr(i, at + 1 - i);
            i = at + 1;
            continue;
        }
        r += vorlage.substr(i, at - i);
        r += it->second;
        i = ende + 1;
    }
    r += vorlage.substr(std::min(i, vorlage.size()));
    return r;
}

}  // namespace

std::string WebseitenDaten(const Bauteile& teile, const std::string& titel) {
    Netzvorrat netze;
    struct Gruppe {
        std::string m, lagen;
    };
    std::map<int, std::string> typen;
    // Keyed by type and colour: m collects the matrices of the group's stones one after another,
    // lagen their layers in the same order.
    std::map<std::pair<int, int>, Gruppe> gruppen;
    std::vector<std::string> eigene;
    std::map<std::pair<int, int>, int> gesamt;
    std::vector<std::map<std::pair<int, int>, int>> jeLage(teile.Lagennamen.size());
    // The page shows the layers below the one shown as the first instances
    // of each group: its stones go in by layer, bottom up.
    std::vector<const Bauteil*> vonUnten;
    for (const Bauteil& t : teile.Steine) vonUnten.push_back(&t);
    // Stable, so stones of one layer keep the order they had in teile.
    std::stable_sort(vonUnten.begin(), vonUnten.end(), [](const Bauteil* a, const Bauteil* b) { return a->Lage < b->Lage; });
    for (const Bauteil* stein : vonUnten) {
        const Bauteil& t = *stein;
        ++gesamt[{t.Typ, t.Farbe}];
        // Layers count from 1, the table from 0, so Lage must lie between 1 and the number of
        // layer names. Counting comes before the branch below because stones with their own mesh
        // belong in the lists too.
        ++jeLage[static_cast<size_t>(t.Lage - 1)][{t.Typ, t.Farbe}];
        // Such a stone cannot be had by moving its type's mesh, so its own corners are written and
        // it needs no matrix.
        if (!t.Kopie) {
            eigene.push_back("{\"farbe\":" + std::to_string(t.Farbe) + ",\"lage\":" + std::to_string(t.Lage) + "," +
                             Netzdaten(netze.Netz(*t.Stein), t.Stein->Ecken) + "}");
            continue;
        }
        // The mesh comes from the type's reference stone, not from the stone met first, since
        // Bewegung is applied to it.
        if (!typen.count(t.Typ)) {
            const Netzvorrat::Typ& typ = netze.TypVon(*t.Stein);
            typen[t.Typ] = "{\"name\":" + Text(Katalog()[static_cast<size_t>(t.Typ)].Name) + "," +
                           Netzdaten(typ.Netz, typ.Stein.Ecken) + "}";
        }
        Gruppe& g = gruppen[{t.Typ, t.Farbe}];
        const Lage3 l = RechtshaendigeLage(t.Bewegung);
        for (const double x : l.Drehung) g.m += (g.m.empty() ? "" : ",") + Zahl(x, 1e9);
        // The leading comma needs no test, as the entries of the turn already stand before it.
        g.m += "," + Zahl(l.Versatz.x) + "," + Zahl(l.Versatz.y) + "," + Zahl(l.Versatz.z);
        g.lagen += (g.lagen.empty() ? "" : ",") + std::to_string(t.Lage);
    }
    std::string j = "{\"titel\":" + Text(titel) + ",\"steine\":" + std::to_string(teile.Steine.size()) + ",\"farben\":[";
    for (int c = 0; c < FarbZahl; ++c) j += (c ? ",\"" : "\"") + Farbe(c) + "\"";
    j += "],\"typen\":{";
    bool erste = true;
    for (const auto& [typ, daten] : typen) {
        // JSON allows only strings as keys, hence the quotes round the type number.
        j += (erste ? "\"" : ",\"") + std::to_string(typ) + "\":" + daten;
        erste = false;
    }
    j += "},\"gruppen\":[";
    erste = true;
    for (const auto& [typFarbe, g] : gruppen) {
        j += std::string(erste ? "" : ",") + "{\"typ\":" + std::to_string(typFarbe.first) + ",\"farbe\":" +
             std::to_string(typFarbe.second) + ",\"m\":[" + g.m + "],\"lage\":[" + g.lagen + "]}";
        erste = false;
    }
    // The entries are finished JSON objects and pass through unchanged.
    j += "],\"eigene\":" + Liste(eigene, [](const std::string& s) { return s; });
    j += ",\"lagen\":[";
    // A layer without stones is written too, with an empty list, so that entry k stays layer k +
    // 1.
    for (size_t k = 0; k < jeLage.size(); ++k)
        j += std::string(k ? "," : "") + "{\"name\":" + Text(teile.Lagennamen[k]) + ",\"liste\":" + Steinliste(jeLage[k]) + "}";
    j += "],\"gesamt\":" + Steinliste(gesamt) + "}";
    return j;
}

std::string WebseiteText(Programm& P) {
    Netzvorrat netze;
    // The title is needed in two forms: escaped for HTML here, and raw for WebseitenDaten, which
    // escapes it for JSON itself.
    const std::string titel = Html(P.Titel);
    const std::string daten = WebseitenDaten(BauteileSammeln(P, netze), P.Titel);
    // The map holds only views, so titel and daten must be named strings that live until
    // Ausfuellen returns.
    return Ausfuellen(SeitenVorlage(), {{"TITEL", titel},
                                        {"LIZENZ", DreiLizenz()},
                                        {"DREI", DreiJs()},
                                        {"STEUERUNG", OrbitJs()},
                                        {"DATEN", daten}});
}

bool WebseiteSchreiben(Programm& P, const std::string& pfad, std::string& fehler) {
    return GanzeDateiSchreiben(pfad, WebseiteText(P), fehler);
}

}  // namespace q3d
