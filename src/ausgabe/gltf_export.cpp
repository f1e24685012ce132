/*
 * Writes the building as a binary glTF file: one JSON chunk and, if there is geometry, one binary
 * chunk. GlbDaten walks the parts; FlachesNetz turns a solid into positions, normals and indices,
 * which Glb appends to the binary data and describes in its JSON lists. Copies of a type share
 * their geometry and get a matrix on their node, while other stones bring a mesh already in place.
 * The lists refer to one another by position, so entries are only appended. Layer nodes follow
 * once the stones' nodes are known, and the chunks are joined last, when their lengths are fixed.
 */
#include "ausgabe/gltf_export.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>

#include "ausgabe/utf8_datei.h"
#include "view/sicht.h"

namespace q3d {

namespace {

constexpr double Meter = 0.001;  // glTF's unit, per millimetre

std::string Zahl(double x) {
    // Turns -0 into 0, which would otherwise be written as "-0". The number must be finite, as
    // JSON knows neither infinity nor NaN.
    if (x == 0) x = 0;
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, x);
    return std::string(puffer, r.ptr);
}

// A JSON string: names come from the user (alias names of layers).
std::string Text(const std::string& s) {
    std::string r = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            r += '\\';
            r += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            r += u;
        } else {
            r += c;
        }
    }
    return r + "\"";
}

template <typename T>
void Anhaengen(std::string& bin, const std::vector<T>& werte) {
    // The padding below keeps the start of each block on a multiple of 4, as the accessors need:
    // three 16-bit indices take 6 bytes and are filled up to 8. The values are copied as they lie
    // in memory, while glTF wants little-endian data.
    const size_t alt = bin.size();
    bin.resize(alt + werte.size() * sizeof(T));
    if (!werte.empty()) std::memcpy(bin.data() + alt, werte.data(), werte.size() * sizeof(T));
    while (bin.size() % 4) bin += '\0';
}

void Wort(std::string& s, std::uint32_t w) {
    // Lowest byte first, whatever the machine's own order: 0x46546C67 comes out as the letters g,
    // l, T, F.
    for (int i = 0; i < 4; ++i) s += static_cast<char>((w >> (8 * i)) & 0xff);
}

// The JSON arrays and the binary chunk as they grow.
struct Glb {
    std::string bin;
    std::vector<std::string> bufferViews, accessors, meshes, nodes;

    int Ansicht(size_t anfang, size_t laenge, int ziel) {
        // The length is that of the data alone, without the padding bytes that Anhaengen adds
        // after it.
        bufferViews.push_back("{\"buffer\":0,\"byteOffset\":" + std::to_string(anfang) +
                              ",\"byteLength\":" + std::to_string(laenge) + ",\"target\":" + std::to_string(ziel) + "}");
        return static_cast<int>(bufferViews.size()) - 1;
    }

    // The values come in threes. With grenzen there must be at least one triple, since the bounds
    // start from the first; glTF demands them for positions.
    int Vektoren(const std::vector<float>& v, bool grenzen) {
        const size_t anfang = bin.size();
        Anhaengen(bin, v);
        const int ansicht = Ansicht(anfang, v.size() * sizeof(float), 34962);
        std::string a = "{\"bufferView\":" + std::to_string(ansicht) + ",\"componentType\":5126,\"count\":" +
                        std::to_string(v.size() / 3) + ",\"type\":\"VEC3\"";
        if (grenzen) {
            std::array<float, 3> lo{v[0], v[1], v[2]}, hi = lo;
            for (size_t i = 0; i < v.size(); ++i) {
                lo[i % 3] = std::min(lo[i % 3], v[i]);
                hi[i % 3] = std::max(hi[i % 3], v[i]);
            }
            // The bounds as the float values they are, so that they match.
            a += ",\"min\":[" + Zahl(lo[0]) + "," + Zahl(lo[1]) + "," + Zahl(lo[2]) + "],\"max\":[" + Zahl(hi[0]) + "," +
                 Zahl(hi[1]) + "," + Zahl(hi[2]) + "]";
        }
        accessors.push_back(a + "}");
        return static_cast<int>(accessors.size()) - 1;
    }

    int Indizes(const std::vector<std::uint32_t>& i, size_t ecken) {
        const size_t anfang = bin.size();
        // With 65535 corners the highest index is 65534. The 16-bit value 65535 itself may not be
        // used as an index in glTF.
        const bool kurz = ecken <= 65535;
        if (kurz) Anhaengen(bin, std::vector<std::uint16_t>(i.begin(), i.end()));
        else Anhaengen(bin, i);
        const int ansicht = Ansicht(anfang, i.size() * (kurz ? 2 : 4), 34963);
        accessors.push_back("{\"bufferView\":" + std::to_string(ansicht) + ",\"componentType\":" +
                            (kurz ? "5123" : "5125") + ",\"count\":" + std::to_string(i.size()) + ",\"type\":\"SCALAR\"}");
        return static_cast<int>(accessors.size()) - 1;
    }
};

struct Zugriffe {
    // Accessor numbers, so a mesh can refer to the same geometry again without copying it.
    int position = 0, normale = 0, indizes = 0;
};

// The faces with flat normals: each face has its own copies of its corners.
Zugriffe FlachesNetz(Glb& g, const Steinnetz& netz, const Ep& ecken) {
    const Ep alle = NetzEcken(netz, ecken);
    std::vector<float> pos, nor;
    std::vector<std::uint32_t> idx;
    for (size_t f = 0; f < netz.Flaechen.size(); ++f) {
        // Made anew per face: the triangles of one face share corners, but neighbouring faces do
        // not, as their normals differ. A cube thus gets 6 * 4 = 24 corners and 36 indices.
        std::map<int, std::uint32_t> lokal;
        Punkt n{};  // Newell's normal of the polygon
        const auto& poly = netz.Flaechen[f];
        for (size_t j = 0; j < poly.size(); ++j) {
            const Punkt a = Rechtshaendig(alle[static_cast<size_t>(poly[j])]);
            const Punkt b = Rechtshaendig(alle[static_cast<size_t>(poly[(j + 1) % poly.size()])]);
            // The sum over the edges works for concave faces and for corners in one line too. The
            // square (0,0), (1,0), (1,1), (0,1) at z = 0 gives (0, 0, 2): twice the area, towards
            // the side from which the corners run counterclockwise.
            n = {n.x + (a.y - b.y) * (a.z + b.z), n.y + (a.z - b.z) * (a.x + b.x), n.z + (a.x - b.x) * (a.y + b.y)};
        }
        const double l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // A face without area keeps the zero normal instead of being divided by zero.
        if (l > 0) n = {n.x / l, n.y / l, n.z / l};
        for (const auto& d : netz.Dreiecke[f])
            for (const int v : d) {
                // The number offered is that of the next free corner; emplace ignores it when v
                // already has one in this face.
                auto [it, neu] = lokal.emplace(v, static_cast<std::uint32_t>(pos.size() / 3));
                if (neu) {
                    const Punkt p = Rechtshaendig(alle[static_cast<size_t>(v)]);
                    pos.insert(pos.end(), {static_cast<float>(p.x * Meter), static_cast<float>(p.y * Meter),
                                           static_cast<float>(p.z * Meter)});
                    nor.insert(nor.end(), {static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z)});
                }
                idx.push_back(it->second);
            }
    }
    Zugriffe z;
    z.position = g.Vektoren(pos, true);
    z.normale = g.Vektoren(nor, false);
    z.indizes = g.Indizes(idx, pos.size() / 3);
    return z;
}

// Millimetres to a thousandth as metres, without the binary rest of
// multiplying by 0.001.
double Metergenau(double mm) { return std::round(mm * 1000) / 1e6; }

std::string Matrix16(const Lage3& welt) {
    // The rotation has no unit; only the translation goes to metres, to match the positions, which
    // FlachesNetz has already scaled.
    const Lage3 l = RechtshaendigeLage(welt);
    const auto& r = l.Drehung;
    // Column by column, the translation in metres last.
    const double m[16] = {r[0], r[3], r[6], 0, r[1], r[4], r[7], 0, r[2], r[5], r[8], 0,
                          Metergenau(l.Versatz.x), Metergenau(l.Versatz.y), Metergenau(l.Versatz.z), 1};
    std::string s = "[";
    for (int i = 0; i < 16; ++i) s += (i ? "," : "") + Zahl(m[i]);
    return s + "]";
}

bool OhneBewegung(const Lage3& l) {
    // Compared exactly: a motion that is off by a rounding error merely gets its matrix written
    // out. A node without a matrix stands unmoved in glTF.
    return l.Drehung == std::array<double, 9>{1, 0, 0, 0, 1, 0, 0, 0, 1} && l.Versatz == Punkt{};
}

std::string Liste(const std::vector<std::string>& teile) {
    std::string s = "[";
    for (size_t i = 0; i < teile.size(); ++i) s += (i ? "," : "") + teile[i];
    return s + "]";
}

}  // namespace

std::array<double, 3> LineareFarbe(int farbe) {
    const Farbwert c = FarbeBerechnen(farbe, 1, 0);
    const auto linear = [](int k) {
        const double s = k / 255.0;
        // glTF expects the base colour in linear light, so the sRGB curve is undone: 255 gives 1,
        // 128 gives 0.2159.
        const double l = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        return std::round(l * 1e4) / 1e4;
    };
    return {linear(RotVon(c)), linear(GruenVon(c)), linear(BlauVon(c))};
}

std::string GlbDaten(const Bauteile& teile, const std::string& titel) {
    Glb g;
    Netzvorrat netze;
    std::map<int, Zugriffe> typen;             // the geometry of a type, once
    std::map<std::pair<int, int>, int> netzVon;  // (type, colour) -> mesh
    std::map<int, int> materialVon;             // colour -> material
    std::vector<std::string> materialien;
    std::vector<std::vector<int>> kinder(teile.Lagennamen.size());

    const auto material = [&](int farbe) {
        // The number is the place the material will take below, so only colours that occur get an
        // entry.
        auto [it, neu] = materialVon.emplace(farbe, static_cast<int>(materialien.size()));
        if (neu) {
            const auto c = LineareFarbe(farbe);
            // Plastic: not metallic, medium rough.
            materialien.push_back("{\"name\":" + Text(FarbNamen[static_cast<size_t>(farbe)]) +
                                  ",\"pbrMetallicRoughness\":{\"baseColorFactor\":[" + Zahl(c[0]) + "," + Zahl(c[1]) + "," +
                                  Zahl(c[2]) + ",1],\"metallicFactor\":0,\"roughnessFactor\":0.5}}");
        }
        return it->second;
    };
    const auto netz = [&](const std::string& name, const Zugriffe& z, int farbe) {
        g.meshes.push_back("{\"name\":" + Text(name) + ",\"primitives\":[{\"attributes\":{\"POSITION\":" +
                           std::to_string(z.position) + ",\"NORMAL\":" + std::to_string(z.normale) +
                           "},\"indices\":" + std::to_string(z.indizes) + ",\"material\":" +
                           std::to_string(material(farbe)) + ",\"mode\":4}]}");
        return static_cast<int>(g.meshes.size()) - 1;
    };

    for (const Bauteil& t : teile.Steine) {
        std::string knoten = "{\"name\":" + Text(t.Name);
        if (t.Kopie) {
            // The material belongs to the mesh in glTF, so each colour needs a mesh of its own
            // over the shared geometry: three red and two blue copies of one type make one
            // geometry, two meshes and five nodes.
            auto it = netzVon.find({t.Typ, t.Farbe});
            if (it == netzVon.end()) {
                auto zt = typen.find(t.Typ);
                if (zt == typen.end()) {
                    const Netzvorrat::Typ& typ = netze.TypVon(*t.Stein);
                    // Built from the type's own corners, not the stone's; the node's matrix then
                    // carries it to its place.
                    zt = typen.emplace(t.Typ, FlachesNetz(g, typ.Netz, typ.Stein.Ecken)).first;
                }
                const std::string name = Katalog()[static_cast<size_t>(t.Typ)].Name + " " + FarbNamen[static_cast<size_t>(t.Farbe)];
                it = netzVon.emplace(std::pair{t.Typ, t.Farbe}, netz(name, zt->second, t.Farbe)).first;
            }
            knoten += ",\"mesh\":" + std::to_string(it->second);
            if (!OhneBewegung(t.Bewegung)) knoten += ",\"matrix\":" + Matrix16(t.Bewegung);
        } else {
            // A stone that is no copy of its type keeps a mesh of its own.
            const Zugriffe z = FlachesNetz(g, netze.Netz(*t.Stein), t.Stein->Ecken);
            knoten += ",\"mesh\":" + std::to_string(netz(t.Name, z, t.Farbe));
        }
        g.nodes.push_back(knoten + "}");
        // Lage must lie between 1 and the number of layer names, which BauteileSammeln ensures by
        // clamping.
        kinder[static_cast<size_t>(t.Lage - 1)].push_back(static_cast<int>(g.nodes.size()) - 1);
    }
    std::vector<std::string> wurzeln;
    for (size_t k = 0; k < kinder.size(); ++k) {
        if (kinder[k].empty()) continue;  // an empty layer would be an empty node
        std::vector<std::string> nummern;
        for (const int n : kinder[k]) nummern.push_back(std::to_string(n));
        // The layer nodes come after the stones' nodes: five stones in one layer are nodes 0 to 4,
        // and the layer is node 5, the scene's only root.
        g.nodes.push_back("{\"name\":" + Text(teile.Lagennamen[k]) + ",\"children\":" + Liste(nummern) + "}");
        wurzeln.push_back(std::to_string(g.nodes.size() - 1));
    }

    std::string json = "{\"asset\":{\"version\":\"2.0\",\"generator\":\"Quirlo3D\"},\"scene\":0,\"scenes\":[{\"name\":" +
                       Text(titel) + ",\"nodes\":" + Liste(wurzeln) + "}]";
    if (!g.nodes.empty()) json += ",\"nodes\":" + Liste(g.nodes);
    // Without a mesh no binary chunk is written either, so there must be no buffer that refers to
    // it.
    if (!g.meshes.empty()) {
        json += ",\"meshes\":" + Liste(g.meshes) + ",\"materials\":" + Liste(materialien) +
                ",\"accessors\":" + Liste(g.accessors) + ",\"bufferViews\":" + Liste(g.bufferViews) +
                ",\"buffers\":[{\"byteLength\":" + std::to_string(g.bin.size()) + "}]";
    }
    // The blanks added below bring the chunk to a multiple of 4 bytes, as the container demands;
    // the binary data is already padded by Anhaengen.
    json += "}";
    while (json.size() % 4) json += ' ';

    std::string glb;
    const bool mitBin = !g.bin.empty();
    Wort(glb, 0x46546C67);  // "glTF"
    Wort(glb, 2);
    // The file header of 12 bytes, then 8 bytes before each chunk: with 400 bytes of JSON and 96
    // of geometry the total is 12 + 8 + 400 + 8 + 96 = 524. The field has 32 bits, which bounds
    // the file's size.
    Wort(glb, static_cast<std::uint32_t>(12 + 8 + json.size() + (mitBin ? 8 + g.bin.size() : 0)));
    Wort(glb, static_cast<std::uint32_t>(json.size()));
    Wort(glb, 0x4E4F534A);  // "JSON"
    glb += json;
    if (mitBin) {
        Wort(glb, static_cast<std::uint32_t>(g.bin.size()));
        Wort(glb, 0x004E4942);  // "BIN"
        glb += g.bin;
    }
    return glb;
}

bool GlbSchreiben(Programm& P, const std::string& pfad, std::string& fehler) {
    // Serves only to recognise the copies; GlbDaten builds its meshes from a store of its own. The
    // parts point into P.Bauwerk and are used up before P can change.
    Netzvorrat netze;
    return GanzeDateiSchreiben(pfad, GlbDaten(BauteileSammeln(P, netze), P.Titel), fehler);
}

}  // namespace q3d
